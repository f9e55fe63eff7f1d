// What a package's buy button reads for the store's quote. A formatted price is
// shown as the store gives it only when the game's font can draw it: digits,
// separators, spaces and the euro, dollar and pound signs.
#pragma once

#include <string>

#include "runtime/iPaymentStore.h"

namespace gui {

struct PriceCaption {
    static constexpr const char* UNKNOWN = "???";
    static constexpr const char* PRICE_KEY = "main469";

    static bool drawable(const std::string& p_formatted);
    // "€", "$", "£", else the code itself.
    static std::string currencySign(const std::string& p_code);
    // The caption of a slim tile.
    static std::string slim(const runtime::PriceRecord& p_record);
    // The caption of a tall tile, in its special-offer form or not.
    static std::string tall(const runtime::PriceRecord& p_record, bool p_specialOffer);

private:
    // "amount sign", or none when the record has no code.
    static std::string withCode(const std::string& p_amount, const runtime::PriceRecord& p_record);
};

}  // namespace gui
