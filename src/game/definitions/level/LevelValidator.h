// Checks a level file whole before any of it reaches the game: the board
// cannot hold a cell outside 7 by 7, every boost, order, portal, formation,
// goal and pre-set tile must name something the catalogues have, and its moves
// and germs' health must be ones the game can play to an end.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>

namespace game {

class DefinitionsSystem;

class LevelValidator {
public:
    // The first fault found, in words; nothing for a sound level.
    static std::optional<std::string> check(const pugi::xml_document& p_document,
                                            const DefinitionsSystem& p_definitions);
};

}  // namespace game
