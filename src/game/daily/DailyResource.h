// A daily reward of a resource (gold, gems, energy...).
#pragma once

#include "game/daily/IDailyItem.h"
#include "game/definitions/BoxDefinition.h"

namespace game {

class DailyResource : public IDailyItem {
public:
    // Also the "type" text in the save, which DailyItemParser matches exactly.
    static constexpr const char* NAME = "resource";

    explicit DailyResource(int p_typeId, int p_count = 1) : m_typeId(p_typeId), m_count(p_count) {}

    std::string type() const override { return NAME; }
    int typeId() const override { return m_typeId; }
    int count() const override { return m_count; }
    // Changes the queued reward in memory only; it reaches the store at the next
    // ProgressDaily::save().
    void setTypeId(int p_typeId) { m_typeId = p_typeId; }
    void setCount(int p_count) { m_count = p_count; }
    // Empty for ids other than 1, 2 and 3.
    std::string assetName() const { return BoxDefinition::getAssetByResource(m_typeId); }

private:
    int m_typeId;
    int m_count;
};

}  // namespace game
