// Why a resource, a box or a power-up changed ("level_win", "buy_gems"...), and
// which item it was; the resource statistics start their data from it.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace core {

class ReasonStat {
public:
    explicit ReasonStat(std::string p_category, int p_itemId = 0, int p_itemCount = 1)
        : category(std::move(p_category)), itemId(p_itemId), itemCount(p_itemCount) {}

    // {category}, with item_id and item_count when there is an item.
    nlohmann::ordered_json toObject() const;

    std::string category;
    int itemId = 0;
    int itemCount = 1;
};

}  // namespace core
