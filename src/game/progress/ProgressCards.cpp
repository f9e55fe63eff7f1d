/*
 * Keeps the owned card ids in a plain list, where adding and resetting save at once but loading
 * only replaces what is in memory.
 */
#include "game/progress/ProgressCards.h"

#include <algorithm>

namespace game {

void ProgressCards::parse(const base::json::Json& p_ids) {
    m_cards.clear();
    if (!p_ids.is_array()) return;
    for (const base::json::Json& id : p_ids) m_cards.push_back(base::json::toInt(id));
}

void ProgressCards::addCard(int p_cardId) {
    // A card already owned leaves the list and the store untouched, so collecting it again adds no
    // second id.
    if (hasCard(p_cardId)) return;
    m_cards.push_back(p_cardId);
    save();
}

bool ProgressCards::hasCard(int p_cardId) const {
    return std::find(m_cards.begin(), m_cards.end(), p_cardId) != m_cards.end();
}

void ProgressCards::reset() {
    m_cards.clear();
    save();
}

base::json::Json ProgressCards::exportData() const {
    base::json::Json array = base::json::Json::array();
    for (const int id : m_cards) array.push_back(id);
    return array;
}

void ProgressCards::save() { m_store.set(KEY, base::json::dump(exportData())); }

}  // namespace game
