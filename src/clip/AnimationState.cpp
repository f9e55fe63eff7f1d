/*
 * Runs a single animation track through alternating update and apply calls. update moves the
 * entry's clock, while apply poses the structure, reports completion and records the time it
 * reached. That recorded time lets the next update end a finished track, so the final pose is
 * applied before the end is reported.
 */
#include "clip/AnimationState.h"

#include <cmath>

#include "clip/ClipErrors.h"
#include "clip/ClipStructure.h"
#include "clip/TimelineClock.h"

namespace clip {

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> p_data) : m_data(std::move(p_data)) {
    if (!m_data) throw ArgumentError("data cannot be null.");
}

void AnimationState::update(double p_delta) {
    const double delta = p_delta * timeScale;
    const std::shared_ptr<TrackEntry> entry = m_current;
    if (!entry) return;
    entry->time = TimelineClock::roundToMillis(entry->time + delta * entry->timeScale);
    // Tests lastTime, not the new time. With an end of 1, a step from 0.98 to 1.03 does not end
    // the track; apply poses it at 1 and stores 1.03, and the following update ends it.
    if (!entry->loop && entry->lastTime >= entry->endTime) {
        entry->time = entry->endTime;
        clearTrack();
    }
}

void AnimationState::apply(ClipStructure& p_structure) {
    // Held here: a completion listener may replace the track.
    const std::shared_ptr<TrackEntry> entry = m_current;
    if (!entry || !entry->animation) return;
    double time = entry->time;
    if (!entry->loop && time > entry->endTime) time = entry->endTime;
    entry->animation->apply(p_structure, entry->lastTime, time, entry->loop, entry->endTime);

    const double end = entry->endTime;
    // fmod keeps the dividend's sign, so the starting -1 never completes; a
    // duration of 0 gives NaN and a looping track never completes either.
    const bool complete =
        entry->loop ? std::fmod(entry->lastTime, end) > std::fmod(time, end) : entry->lastTime < end && end <= time;
    // Looping with an end of 1, going from 0.95 to 1.02 drops the remainder from 0.95 to 0.02, so
    // one completed run is reported.
    if (complete) {
        const double runs = std::trunc(time / end);
        // A zero-length animation that does not loop completes with 0 / 0, and converting that NaN
        // to int would be undefined.
        const int count = std::isfinite(runs) ? static_cast<int>(runs) : 0;
        if (entry->onComplete) entry->onComplete(0, count);
        onComplete.invoke(0, count);
    }
    // Written to the held entry, so a track set by a listener keeps its own lastTime.
    entry->lastTime = entry->time;
}

void AnimationState::clearTrack() {
    const std::shared_ptr<TrackEntry> entry = m_current;
    if (!entry) return;
    if (entry->onEnd) entry->onEnd(0);
    // Drops only the entry being ended, not one that its onEnd handler put in its place.
    if (m_current == entry) m_current.reset();
    onEnd.invoke(0);
}

std::shared_ptr<TrackEntry> AnimationState::setAnimationByName(const std::string& p_animationName, bool p_loop) {
    std::shared_ptr<Animation> animation =
        m_data->structureData() ? m_data->structureData()->getAnimation(p_animationName) : nullptr;
    if (!animation) throw ArgumentError("Animation not found: " + p_animationName);
    return setAnimation(std::move(animation), p_loop);
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(std::shared_ptr<Animation> p_animation, bool p_loop) {
    auto entry = std::make_shared<TrackEntry>();
    // Must be read before p_animation is moved away below. A null animation gets an end of 0 and
    // is never posed.
    entry->endTime = p_animation ? p_animation->duration : 0;
    entry->animation = std::move(p_animation);
    entry->loop = p_loop;
    // The old entry is still current while its end is reported; the new one takes over before its
    // start is. A start listener may replace it in turn, so the returned entry need not be
    // current.
    if (const std::shared_ptr<TrackEntry> old = m_current) {
        if (old->onEnd) old->onEnd(0);
        onEnd.invoke(0);
    }
    m_current = entry;
    if (entry->onStart) entry->onStart(0);
    onStart.invoke(0);
    return entry;
}

void AnimationState::dispose() {
    m_disposed = true;
    // This also drops the data's structure, so a later setAnimationByName fails as not found. The
    // track goes without an end report.
    if (m_data) m_data->dispose();
    m_current.reset();
    onStart.dispose();
    onEnd.dispose();
    onComplete.dispose();
    onEvent.dispose();
}

}  // namespace clip
