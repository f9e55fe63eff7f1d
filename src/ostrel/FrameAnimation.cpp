/*
 * Turns elapsed milliseconds into whole frame steps and puts the resulting texture on the node's
 * Sprite. Attaching subscribes to the current engine's frame signal, which drives advance() while
 * the component and its node are active; destroying unsubscribes.
 */
#include "ostrel/FrameAnimation.h"

#include <cmath>

#include "ostrel/Engine.h"
#include "ostrel/Sprite.h"
#include "ostrel/TextureStore.h"

namespace ostrel {

FrameAnimation::FrameAnimation(std::vector<TexturePtr> p_frames, double p_frameRate, bool p_repeat)
    : m_frames(std::move(p_frames)),
      m_frameRate(p_frameRate > 0 ? p_frameRate : DEFAULT_FRAME_RATE),
      m_repeat(p_repeat) {}

std::vector<TexturePtr> FrameAnimation::lookUp(const TextureStore& p_store, const std::vector<std::string>& p_ids) {
    std::vector<TexturePtr> result;
    result.reserve(p_ids.size());
    for (const std::string& id : p_ids) result.push_back(p_store.get(id));
    return result;
}

void FrameAnimation::setFrameRate(double p_framesPerSecond) {
    if (p_framesPerSecond > 0) m_frameRate = p_framesPerSecond;
}

void FrameAnimation::gotoAndPlay(std::size_t p_frame) {
    if (m_frames.empty()) return;
    m_current = p_frame % m_frames.size();
    m_elapsed = 0;
    m_playing = true;
    show();
}

void FrameAnimation::gotoFrame(std::size_t p_frame) {
    if (m_frames.empty()) return;
    m_current = std::min(p_frame, m_frames.size() - 1);
    m_elapsed = 0;
    show();
}

void FrameAnimation::advance(double p_milliseconds) {
    // The negated test also turns away NaN, which would otherwise stay in m_elapsed.
    if (!m_playing || m_frames.size() < 2 || !(p_milliseconds > 0)) return;
    m_elapsed += p_milliseconds;
    const double period = 1000.0 / m_frameRate;
    if (m_elapsed < period) return;
    // At 25 frames a second the period is 40 ms: 100 ms elapsed gives 2 steps and carries 20 ms
    // over.
    const auto steps = static_cast<std::size_t>(std::floor(m_elapsed / period));
    m_elapsed -= static_cast<double>(steps) * period;
    const std::size_t last = m_frames.size() - 1;
    if (m_repeat) {
        m_current = (m_current + steps) % m_frames.size();
        show();
        return;
    }
    // The end comes on reaching the last frame, not after its period has passed. All state is
    // settled before the signal, so a listener may call gotoAndPlay() without having its choice
    // overwritten.
    if (m_current + steps >= last) {
        m_current = last;
        m_playing = false;
        m_elapsed = 0;
        show();
        signalOnEnd.dispatch();
        return;
    }
    m_current += steps;
    show();
}

void FrameAnimation::show() {
    if (node() == nullptr || m_frames.empty()) return;
    if (Sprite* sprite = node()->component<Sprite>()) sprite->setTexture(m_frames[m_current]);
}

void FrameAnimation::onAttach() {
    show();
    m_engine = Engine::current();
    if (m_engine != nullptr) m_engine->signalOnFrame.add(this, &FrameAnimation::onFrame);
}

void FrameAnimation::onFrame(double p_milliseconds) {
    if (!active() || node() == nullptr || !node()->active()) return;
    advance(p_milliseconds);
}

void FrameAnimation::_destroy() {
    // The stored pointer is used only while it is still the current engine.
    if (m_engine != nullptr && Engine::current() == m_engine)
        m_engine->signalOnFrame.remove(this, &FrameAnimation::onFrame);
    m_engine = nullptr;
    signalOnEnd.removeAll();
    Component::_destroy();
}

}  // namespace ostrel
