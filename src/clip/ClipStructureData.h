// One clip file as read: its bounds and pivots, its bones in set-up pose, its
// skins and its animations. Read once per clip id and shared by every clip
// object that shows that id.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clip/AttachmentsBase.h"
#include "clip/ClipEvent.h"
#include "clip/SymbolData.h"

namespace clip {

class Animation;

struct ClipPoint {
    double x = 0;
    double y = 0;
};

class ClipStructureData {
public:
    explicit ClipStructureData(std::string p_name);
    ~ClipStructureData();
    ClipStructureData(const ClipStructureData&) = delete;
    ClipStructureData& operator=(const ClipStructureData&) = delete;

    std::string name;
    AttachmentsBase* defaultAttachmentBase = nullptr;  // the skin named "default", one of `skins`
    double width = 0;
    double height = 0;
    std::string version;
    std::string hash;
    int boundsX = 0;
    int boundsY = 0;
    int boundsW = 0;
    int boundsH = 0;
    std::vector<ClipPoint> pivots;
    std::vector<std::unique_ptr<SymbolData>> symbols;
    std::vector<std::unique_ptr<AttachmentsBase>> skins;
    std::vector<EventData> events;  // the format has no events
    std::vector<std::shared_ptr<Animation>> animations;

    // The first of that name, or nullptr / -1.
    SymbolData* getSymbol(std::string_view p_name) const;
    int getSymbolIndex(std::string_view p_name) const;
    std::shared_ptr<Animation> getAnimation(std::string_view p_name) const;

    bool disposed() const { return m_disposed; }
    void dispose();

private:
    bool m_disposed = false;
};

}  // namespace clip
