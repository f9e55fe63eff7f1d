#include "game/parts/LevelPlayerInput.h"

namespace game {

LevelPlayerInput::LevelPlayerInput(const PlayerInputHost::Services& p_host, const UnitServices& p_units)
    : m_host(base::makeOwned<PlayerInputHost>(p_host)), m_units(p_units) {
    m_host->setInput(this);
}

LevelPlayerInput::~LevelPlayerInput() = default;

void LevelPlayerInput::start(PlayerInput::Services p_services, std::unique_ptr<iStreamEffect> p_stream) {
    p_services.host = m_host.get();
    p_services.units = &m_units;
    initialize(p_services, std::move(p_stream));
}

void LevelPlayerInput::_destroy() {
    // The board goes first: its last reports may still reach the host.
    PlayerInput::_destroy();
    m_host = nullptr;
}

}  // namespace game
