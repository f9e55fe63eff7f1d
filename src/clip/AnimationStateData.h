// What an animation state plays from: the parsed clip whose animations it sets
// by name, shared by every clip object of the id.
#pragma once

#include <memory>

#include "clip/ClipStructureData.h"

namespace clip {

class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<ClipStructureData> p_structureData)
        : m_structureData(std::move(p_structureData)) {}

    const std::shared_ptr<ClipStructureData>& structureData() const { return m_structureData; }

    // Disposes the parsed clip unless that has happened; a second call does nothing.
    void dispose() {
        if (!m_structureData) return;
        m_structureData->dispose();
        m_structureData.reset();
    }

private:
    std::shared_ptr<ClipStructureData> m_structureData;
};

}  // namespace clip
