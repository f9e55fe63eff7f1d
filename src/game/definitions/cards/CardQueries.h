// The questions the card screens and the map ask of the card catalogues: the
// cards of a set, how many are collectable by a level, the next card to hand
// out, a set's last card, and the sets of a category.
#pragma once

#include <memory>
#include <vector>

#include "game/definitions/cards/CardDefinitions.h"
#include "game/definitions/cards/CardSetDefinitions.h"

namespace game {

class ProgressCards;

class CardQueries {
public:
    static std::vector<std::shared_ptr<CardDefinition>> getCardsInSet(const CardDefinitions& p_cards, int p_setId);
    static std::vector<std::shared_ptr<CardDefinition>> getDefinitionsBySet(const CardDefinitions& p_cards,
                                                                            int p_setId) {
        return getCardsInSet(p_cards, p_setId);
    }
    static int getNumberOfCardsInSet(const CardDefinitions& p_cards, int p_setId);
    static int getNumberOfCompleted(const CardDefinitions& p_cards, int p_setId, int p_level);
    // The first card in file order that the player lacks and that the level allows.
    static std::shared_ptr<CardDefinition> getDefinitionByLevel(const CardDefinitions& p_cards, int p_level,
                                                                const ProgressCards& p_owned);
    // The set's card of the highest order (the first of equals); 0 when none.
    static int getLastCard(const CardDefinitions& p_cards, int p_setId);
    static std::vector<std::shared_ptr<CardSetDefinition>> getAllByCategory(const CardSetDefinitions& p_sets,
                                                                            int p_categoryId);
};

}  // namespace game
