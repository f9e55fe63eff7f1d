// One reward of the daily calendar: a resource or a power-up, and how many.
#pragma once

#include <string>

namespace game {

class IDailyItem {
public:
    virtual ~IDailyItem() = default;
    virtual std::string type() const = 0;
    virtual int typeId() const = 0;
    virtual int count() const = 0;
};

}  // namespace game
