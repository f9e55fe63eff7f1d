// The one track of a clip object: which animation plays, on what clock, and the
// reports of its start, each completed run and its end. Setting an animation
// replaces the current one at once; there is no queue and no mixing.
#pragma once

#include <memory>
#include <string>

#include "clip/AnimationStateData.h"
#include "clip/ClipEvent.h"
#include "clip/Listeners.h"
#include "clip/TrackEntry.h"

namespace clip {

class ClipStructure;

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> p_data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Advances the track by p_delta seconds, kept in whole milliseconds. A track
    // that does not loop ends on the first update after it was applied at its end.
    void update(double p_delta);
    // Poses the structure for the track's time and reports a completed run.
    void apply(ClipStructure& p_structure);
    // Ends the current track; its end is reported after it is gone, so a
    // listener may start another animation here.
    void clearTrack();
    // Fails with "Animation not found: " and the name; the track stays as it was.
    std::shared_ptr<TrackEntry> setAnimationByName(const std::string& p_animationName, bool p_loop);
    std::shared_ptr<TrackEntry> setAnimation(std::shared_ptr<Animation> p_animation, bool p_loop);
    // The current entry whatever the index: there is one track.
    TrackEntry* getCurrent(int p_trackIndex = 0) const { return m_current.get(); }

    const std::shared_ptr<AnimationStateData>& data() const { return m_data; }
    double timeScale = 1;
    Listeners<int> onStart;
    Listeners<int> onEnd;
    Listeners<int, int> onComplete;  // track index, runs completed
    Listeners<int, const Event&> onEvent;

    std::string toString() const { return {}; }
    bool disposed() const { return m_disposed; }
    void dispose();

private:
    std::shared_ptr<AnimationStateData> m_data;
    std::shared_ptr<TrackEntry> m_current;
    bool m_disposed = false;
};

}  // namespace clip
