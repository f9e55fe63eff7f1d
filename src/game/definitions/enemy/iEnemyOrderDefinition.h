// An enemy order as the board sees it: which obstacle to put on a cell, at which
// level and with which countdown, or whether to put the item to sleep or
// recolour it instead.
#pragma once

namespace game {

class iEnemyOrderDefinition {
public:
    virtual ~iEnemyOrderDefinition() = default;
    virtual int id_obstacle() const = 0;
    virtual int level() const = 0;
    virtual int moves() const = 0;
    virtual bool showSleepAnimation() const = 0;
    virtual bool recolor() const = 0;
};

}  // namespace game
