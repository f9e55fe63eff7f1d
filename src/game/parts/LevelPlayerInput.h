// The player's input of one played level together with what it borrows from
// the level and nobody else keeps: the preview and army host it asks, and the
// maker of the unit groups its released tiles send.
#pragma once

#include <memory>

#include "game/input/PlayerInput.h"
#include "game/parts/PlayerInputHost.h"
#include "game/units/UnitsFactory.h"

namespace game {

class LevelPlayerInput : public PlayerInput {
public:
    LevelPlayerInput(const PlayerInputHost::Services& p_host, const UnitServices& p_units);
    ~LevelPlayerInput() override;

    // p_services' host and unit maker are this input's own.
    void start(PlayerInput::Services p_services, std::unique_ptr<iStreamEffect> p_stream);

    PlayerInputHost& host() { return *m_host; }

protected:
    void _destroy() override;

private:
    base::Owned<PlayerInputHost> m_host;
    UnitsFactory m_units;
};

}  // namespace game
