// Steps the texture of the sprite on its node through a list of frames at a
// frame rate: once (stopping on the last frame, then signalling the end) or
// round and round.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "ostrel/Component.h"
#include "ostrel/Texture.h"

namespace ostrel {

class Engine;
class TextureStore;

class FrameAnimation : public Component {
public:
    static constexpr double DEFAULT_FRAME_RATE = 25;

    // A missing texture (nullptr) is a frame that shows nothing.
    explicit FrameAnimation(std::vector<TexturePtr> p_frames, double p_frameRate = DEFAULT_FRAME_RATE,
                            bool p_repeat = false);
    // Looks the ids up exactly as given.
    static std::vector<TexturePtr> lookUp(const TextureStore& p_store, const std::vector<std::string>& p_ids);

    std::size_t numFrames() const { return m_frames.size(); }
    std::size_t currentFrame() const { return m_current; }
    bool playing() const { return m_playing; }
    bool repeat() const { return m_repeat; }
    void setRepeat(bool p_repeat) { m_repeat = p_repeat; }
    double frameRate() const { return m_frameRate; }
    void setFrameRate(double p_framesPerSecond);

    // Shows the frame (wrapping around the count) and plays on.
    void gotoAndPlay(std::size_t p_frame);
    // Shows the frame (past the end: the last) and keeps playing or not.
    void gotoFrame(std::size_t p_frame);
    void play() { m_playing = true; }
    void stop() { m_playing = false; }

    // Advances by that many milliseconds (the engine calls it every frame).
    void advance(double p_milliseconds);

    // A non-repeating animation reached its last frame.
    base::Signal<> signalOnEnd;

protected:
    void onAttach() override;
    void _destroy() override;

private:
    void onFrame(double p_milliseconds);
    void show();

    std::vector<TexturePtr> m_frames;
    double m_frameRate;
    bool m_repeat;
    bool m_playing = true;
    std::size_t m_current = 0;
    double m_elapsed = 0;
    Engine* m_engine = nullptr;
};

}  // namespace ostrel
