/*
 * Turns a store's quote into a buy button's caption. Both captions take the store's own formatted
 * price when every character of it passes the font check, and otherwise build one from the bare
 * amount, adding a currency sign when the record has a code. They differ in how that fallback
 * amount is written and in what stands there without a code.
 */
#include "gui/popups/container/PriceCaption.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "core/LocalizationSystem.h"

namespace gui {

namespace {
// The no-break space counts as a sign here because the plain-character test knows only the
// ordinary space.
constexpr std::array<char32_t, 4> SIGNS = {U'\u00A0', U'€', U'$', U'£'};
}

bool PriceCaption::drawable(const std::string& p_formatted) {
    if (p_formatted.empty()) return false;
    // "4,99 €" passes whole, while "4,99 zł" fails at the z.
    for (const char32_t c : base::utf8::decode(p_formatted)) {
        const bool plain = (c >= U'0' && c <= U'9') || c == U'.' || c == U',' || c == U' ';
        if (plain) continue;
        bool sign = false;
        for (const char32_t allowed : SIGNS) sign = sign || c == allowed;
        if (!sign) return false;
    }
    return true;
}

std::string PriceCaption::currencySign(const std::string& p_code) {
    if (p_code == "EUR") return "€";
    if (p_code == "USD") return "$";
    if (p_code == "GBP") return "£";
    return p_code;
}

std::string PriceCaption::withCode(const std::string& p_amount, const runtime::PriceRecord& p_record) {
    return p_amount + " " + currencySign(p_record.priceCurrencyCode);
}

std::string PriceCaption::slim(const runtime::PriceRecord& p_record) {
    if (drawable(p_record.formattedPrice)) return p_record.formattedPrice;
    if (!p_record.priceCurrencyCode.empty()) return withCode(p_record.price, p_record);
    return p_record.price;
}

std::string PriceCaption::tall(const runtime::PriceRecord& p_record, bool p_specialOffer) {
    if (drawable(p_record.formattedPrice)) return p_record.formattedPrice;
    // The tall tile reads the amount as a number: "4.990" shows as 4.99.
    const double number = base::textToNumber(p_record.price, std::numeric_limits<double>::quiet_NaN());
    // Text that is no number comes back as NaN and is then shown as the store wrote it.
    const std::string amount = std::isnan(number) ? p_record.price : base::numberToText(number);
    if (!p_record.priceCurrencyCode.empty()) return withCode(amount, p_record);
    if (p_specialOffer) return amount;
    return core::LocalizationSystem::trans(PRICE_KEY) + "\n" + amount;
}

}  // namespace gui
