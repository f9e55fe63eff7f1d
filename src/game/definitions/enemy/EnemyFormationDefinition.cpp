/*
 * Turns the text pieces of a resistance list into the pawn ids isResistant searches.
 */
#include "game/definitions/enemy/EnemyFormationDefinition.h"

#include "base/Numbers.h"

namespace game {

void EnemyFormationDefinition::setResistance(const std::vector<std::string>& p_pieces) {
    for (const std::string& piece : p_pieces) resistance.push_back(base::textToInt(piece));
}

}  // namespace game
