/*
 * Answers questions about cards and sets by scanning the catalogues anew on each call, keeping no
 * state. The per-set answers build on getCardsInSet, while the search for the next card walks the
 * whole catalogue and asks the player's progress what is owned.
 */
#include "game/definitions/cards/CardQueries.h"

#include "game/progress/ProgressCards.h"

namespace game {

std::vector<std::shared_ptr<CardDefinition>> CardQueries::getCardsInSet(const CardDefinitions& p_cards, int p_setId) {
    std::vector<std::shared_ptr<CardDefinition>> out;
    for (const auto& card : p_cards.all()) {
        if (card->id_card_set == p_setId) out.push_back(card);
    }
    return out;
}

int CardQueries::getNumberOfCardsInSet(const CardDefinitions& p_cards, int p_setId) {
    return static_cast<int>(getCardsInSet(p_cards, p_setId).size());
}

int CardQueries::getNumberOfCompleted(const CardDefinitions& p_cards, int p_setId, int p_level) {
    int count = 0;
    // Only the level counts, not ownership: card levels 3, 8 and 12 at level 8 give 2.
    for (const auto& card : getCardsInSet(p_cards, p_setId)) count += card->level <= p_level ? 1 : 0;
    return count;
}

std::shared_ptr<CardDefinition> CardQueries::getDefinitionByLevel(const CardDefinitions& p_cards, int p_level,
                                                                  const ProgressCards& p_owned) {
    for (const auto& card : p_cards.all()) {
        // File order decides, not the lowest level, so moving cards in the file changes which one
        // is handed out next.
        if (!p_owned.hasCard(card->id_def()) && card->level <= p_level) return card;
    }
    return nullptr;
}

int CardQueries::getLastCard(const CardDefinitions& p_cards, int p_setId) {
    // Starting from 0 with a strict comparison, orders 1, 3, 3 give the first 3, and orders of 0
    // or less never win.
    int highest = 0;
    int id = 0;
    for (const auto& card : getCardsInSet(p_cards, p_setId)) {
        if (card->order > highest) {
            highest = card->order;
            id = card->id_def();
        }
    }
    return id;
}

std::vector<std::shared_ptr<CardSetDefinition>> CardQueries::getAllByCategory(const CardSetDefinitions& p_sets,
                                                                              int p_categoryId) {
    std::vector<std::shared_ptr<CardSetDefinition>> out;
    for (const auto& set : p_sets.all()) {
        if (set->id_card_category == p_categoryId) out.push_back(set);
    }
    return out;
}

}  // namespace game
