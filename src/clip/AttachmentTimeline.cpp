/*
 * Picks the key that holds at a given time and sets the symbol's attachment from it, with no
 * blending between keys. The looping variant first turns the time into the symbol's local time,
 * folds it into the span of the keys and then hands over to the plain one.
 */
#include "clip/AttachmentTimeline.h"

#include "clip/Animation.h"
#include "clip/ClipStructure.h"

namespace clip {

// Both lists get the same length, as one key index addresses them both.
AttachmentTimeline::AttachmentTimeline(int p_frameCount)
    : frames(static_cast<std::size_t>(p_frameCount), 0), attachmentNames(static_cast<std::size_t>(p_frameCount)) {}

void AttachmentTimeline::setFrame(int p_frameIndex, double p_time, std::optional<std::string> p_attachmentName) {
    frames[static_cast<std::size_t>(p_frameIndex)] = p_time;
    attachmentNames[static_cast<std::size_t>(p_frameIndex)] = std::move(p_attachmentName);
}

void AttachmentTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                               double p_endTime) {
    Symbol* symbol = symbolAt(p_structure, symbolIndex);
    if (symbol == nullptr || frames.empty()) return;
    int key = 0;
    if (p_time >= frames.back()) {
        key = static_cast<int>(frames.size()) - 1;
    } else {
        // The floor of 0 keeps the index valid when the search returns 0.
        key = std::max(Animation::binarySearch1(frames, p_time) - 1, 0);
    }
    const std::optional<std::string>& name = attachmentNames[static_cast<std::size_t>(key)];
    if (!name) {
        symbol->attachment.reset();
        return;
    }
    // A name the default skin lacks yields nullptr, which shows nothing, just like a key without a
    // name.
    symbol->attachment = p_structure.getAttachmentForSymbolIndex(symbolIndex, *name);
}

void AttachmentTimeline::dispose() {
    frames.clear();
    attachmentNames.clear();
}

void GAttachmentTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                                double p_endTime) {
    const Symbol* symbol = symbolAt(p_structure, symbolIndex);
    // The base class makes the same check, but the clock needs the symbol and frames.back() needs
    // a key before control gets there.
    if (symbol == nullptr || frames.empty()) return;
    double local = m_clock.localTime(*symbol, p_time);
    const double span = frames.back();
    if (local > span) local = TimelineClock::wrap(local, span);
    AttachmentTimeline::apply(p_structure, p_lastTime, local, p_alpha, p_endTime);
}

}  // namespace clip
