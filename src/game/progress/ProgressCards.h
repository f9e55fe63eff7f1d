// The cards the player owns, in the order they were collected; saved under
// "cards" as a plain list of ids.
#pragma once

#include <vector>

#include "base/Json.h"
#include "game/progress/ProgressStore.h"

namespace game {

class ProgressCards {
public:
    static constexpr const char* KEY = "cards";

    explicit ProgressCards(ProgressStore& p_store) : m_store(p_store) {}

    // A progress without a card list owns no cards.
    void parse(const base::json::Json& p_ids);
    void addCard(int p_cardId);
    bool hasCard(int p_cardId) const;
    void reset();
    base::json::Json exportData() const;
    const std::vector<int>& cards() const { return m_cards; }
    void destroy() { m_cards.clear(); }

private:
    void save();

    ProgressStore& m_store;
    std::vector<int> m_cards;
};

}  // namespace game
