// A group of units in the order they joined: the units one released tile
// sends, the player's army in battle, or the germs of one enemy formation. The
// group owns its units; a unit leaves it by being killed, reset or handed to
// another group.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "game/units/Actor.h"
#include "game/units/UnitServices.h"

namespace game {

class PlayerActor;

// The base is virtual: the player's army is also what the level sees of it.
class Actors : public virtual core::AbstractClass {
public:
    Actors();
    // New units take these services.
    explicit Actors(const UnitServices& p_services);
    ~Actors() override;

    // A new player's unit, listed, initialised and given the group's services;
    // it is not yet a member (no parent group).
    virtual PlayerActor& create();
    // The same for any kind of unit.
    template <class T, class... A>
    T& createActor(A&&... p_args) {
        auto unit = base::makeOwned<T>(std::forward<A>(p_args)...);
        T& made = *unit;
        made.setServices(m_services);
        m_actors.push_back(std::move(unit));
        return made;
    }

    void add(base::Owned<Actor> p_actor);
    // The unit leaves the list; the caller holds it now (dropping it destroys it).
    base::Owned<Actor> remove(Actor& p_actor);
    bool contains(const Actor& p_actor) const;

    // Ticks every unit in order, unless paused.
    virtual void onTick(int p_milliseconds);
    bool paused = false;

    // The first unit standing exactly there; null if none.
    Actor* getActorOnPosition(int p_x, int p_y) const;
    // Hands every unit, in order, to p_group: the callback (when given) sees each
    // unit before it joins and takes p_group as its group. This list ends empty.
    void transferTo(Actors& p_group, const std::function<void(Actor&)>& p_callback = {});
    // Empties the list. With destroy each unit is destroyed; without, the units
    // are handed back alive.
    std::vector<base::Owned<Actor>> reset(bool p_withDestroy);

    const std::vector<base::Owned<Actor>>& actors() const { return m_actors; }
    std::size_t size() const { return m_actors.size(); }
    bool empty() const { return m_actors.empty(); }
    const UnitServices& services() const { return m_services; }
    void setServices(const UnitServices& p_services) { m_services = p_services; }

protected:
    void _init() override;
    // Units still listed go with the group: nothing is left drawn or moving.
    void _destroy() override;

    std::vector<base::Owned<Actor>> m_actors;

private:
    UnitServices m_services;
};

}  // namespace game
