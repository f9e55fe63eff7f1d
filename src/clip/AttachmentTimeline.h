// Swaps the image a symbol shows, by name from the "default" skin, or shows
// none. GAttachmentTimeline adds the hidden-symbol clock and loops past its last
// key, so that key shows only at a time exactly equal to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clip/Timeline.h"
#include "clip/TimelineClock.h"

namespace clip {

class AttachmentTimeline : public Timeline {
public:
    explicit AttachmentTimeline(int p_frameCount);

    int symbolIndex = 0;
    std::vector<double> frames;
    std::vector<std::optional<std::string>> attachmentNames;
    int frameCount() const { return static_cast<int>(frames.size()); }
    // Reports no symbol, as the format's slot timelines always have.
    int getSymbolIndex() const override { return -1; }
    void setFrame(int p_frameIndex, double p_time, std::optional<std::string> p_attachmentName);
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;
    void dispose() override;
};

class GAttachmentTimeline : public AttachmentTimeline {
public:
    using AttachmentTimeline::AttachmentTimeline;
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;

private:
    TimelineClock m_clock;
};

}  // namespace clip
