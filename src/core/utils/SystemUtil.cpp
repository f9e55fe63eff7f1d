/*
 * Answers platform questions from Session and the device, turns seconds into count-down texts, and
 * opens web pages through the device. The convertTime functions share one scratch array: each
 * calls fillScratch first and reads the parts before anything else can overwrite them, so they are
 * not meant to run on several threads at once. The support, rating and store pages go through
 * openUrl, which checks the address before the device sees it.
 */
#include "core/utils/SystemUtil.h"

#include <cmath>

#include <fmt/format.h>
#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/platform/Platform.h"
#include "core/utils/MathUtil.h"
#include "runtime/Device.h"

namespace core {

namespace {

std::string padded(const std::string& p_text) { return p_text.size() < 2 ? "0" + p_text : p_text; }
std::string padded(int p_value) { return padded(std::to_string(p_value)); }

// Leaves the text alone when the token is absent, so a pattern may omit units.
void replaceFirst(std::string& p_text, std::string_view p_what, const std::string& p_with) {
    const std::size_t at = p_text.find(p_what);
    if (at != std::string::npos) p_text.replace(at, p_what.size(), p_with);
}

bool isWebAddress(const std::string& p_url) {
    std::string scheme;
    for (char c : p_url.substr(0, 8)) scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return (scheme.starts_with("https://") && p_url.size() > 8) || (scheme.starts_with("http://") && p_url.size() > 7);
}

}  // namespace

bool SystemUtil::isAndroid() { return Session::isAndroid(); }
bool SystemUtil::isIOS() { return Session::isIOS(); }
bool SystemUtil::isDesktop() {
    return s_device != nullptr && s_device->system().os == runtime::OperatingSystem::Desktop && !isMobile() &&
           Platform::IS_PLATFORM_DEVICE();
}

bool SystemUtil::isWindows() {
    return s_device != nullptr && s_device->system().osText.find("Windows") != std::string::npos;
}

std::string SystemUtil::getDevicePlatform() {
    if (isIOS()) return "ios";
    if (isAndroid()) return "android";
    return "emulator";
}

// Splits the absolute value, so -90 and 90 give the same parts. 93784 seconds become 0 weeks, 1
// day, 2 hours, 3 minutes and 4 seconds.
void SystemUtil::fillScratch(double p_seconds) {
    const double v = std::abs(p_seconds);
    s_scratch[0] = MathUtil::floor(v / Now::WEEK);
    s_scratch[1] = MathUtil::floor(v / Now::DAY) % 7;
    s_scratch[2] = MathUtil::floor(v / Now::HOUR) % 24;
    s_scratch[3] = MathUtil::floor(v / 60) % 60;
    s_scratch[4] = MathUtil::floor(v) % 60;
}

std::string SystemUtil::formatTime(double p_seconds, const std::string& p_pattern) {
    constexpr double THREE_DAYS = 259200;
    if (p_seconds >= THREE_DAYS) {
        // Days are rounded up: exactly 259200 seconds show 3, one second more shows 4.
        return LocalizationSystem::trans("SHME55", {base::numberToText(MathUtil::ceil(p_seconds / Now::DAY))});
    }
    const std::string seconds = padded(base::numberToText(std::fmod(p_seconds, 60)));
    const std::string minutes = padded(MathUtil::floor(p_seconds / 60) % 60);
    // Hours are not wrapped at 24, since no days are shown here: 97200 seconds give 27.
    const std::string hours = padded(MathUtil::floor(p_seconds / Now::HOUR));
    std::string text = p_pattern;
    replaceFirst(text, "hh", hours);
    replaceFirst(text, "HH", hours);
    replaceFirst(text, "mm", minutes);
    replaceFirst(text, "ss", seconds);
    return text;
}

std::string SystemUtil::convertTime(double p_seconds) {
    fillScratch(p_seconds);
    // A copy of the scratch array, so later calls cannot change these parts.
    const auto [weeks, days, hours, minutes, seconds] = s_scratch;
    (void)weeks;
    // Rounded up as well: a week and one second gives "8 days".
    if (p_seconds >= Now::WEEK) return std::to_string(MathUtil::ceil(p_seconds / Now::DAY)) + " days";
    // Joins the two largest units and leaves out a second one that is 0: 3605 seconds give "1h",
    // as the minutes are 0 and the seconds are not looked at.
    auto pair = [](int p_a, const char* p_unitA, int p_b, const char* p_unitB) {
        std::string text = std::to_string(p_a) + p_unitA;
        if (p_b != 0) text += fmt::format(" {}{}", p_b, p_unitB);
        return text;
    };
    if (days != 0) return pair(days, "d", hours, "h");
    if (hours != 0) return pair(hours, "h", minutes, "m");
    if (minutes != 0) return pair(minutes, "m", seconds, "s");
    if (seconds != 0) return std::to_string(seconds) + (seconds == 1 ? " sec" : " secs");
    return "0 secs";
}

// Shows the minutes within the hour; convertTime3 comes here when its hours part is 0.
std::string SystemUtil::convertTime2(double p_seconds) {
    fillScratch(p_seconds);
    return std::to_string(s_scratch[3]) + ":" + padded(s_scratch[4]);
}

std::string SystemUtil::convertTime3(double p_seconds) {
    fillScratch(p_seconds);
    if (s_scratch[2] == 0) return convertTime2(p_seconds);
    return std::to_string(s_scratch[2]) + ":" + padded(s_scratch[3]) + ":" + padded(s_scratch[4]);
}

std::string SystemUtil::convertTimeWithDays(double p_seconds) {
    return std::abs(p_seconds) < Now::DAY ? convertTime3(p_seconds) : formatTime(std::abs(p_seconds));
}

bool SystemUtil::openUrl(const std::string& p_url, const FormFields& p_fields) {
    // Tested before the device, so a bad address is logged and refused even when no device is set.
    if (!isWebAddress(p_url)) {
        Debug::warning("[Sys] refused to open an address that is not http(s): " + p_url);
        return false;
    }
    if (s_device == nullptr) return false;
    return p_fields.empty() ? s_device->openUrl(p_url) : s_device->openUrlWithForm(p_url, p_fields);
}

void SystemUtil::openSupport() {
    const std::string url = Session::fresh_desk_url();
    if (url.empty()) return;
    FormFields fields;
    const base::json::Json& data = Session::fresh_desk_data();
    // Data that is not an object adds no fields, and openUrl then opens the page without a form.
    if (data.is_object()) {
        for (const auto& [key, value] : data.items()) fields.emplace_back(key, base::json::toText(value));
    }
    openUrl(url, fields);
}

void SystemUtil::openRate() { openUrl(Session::GOOGLE_RATE_URL + "#details-reviews"); }

void SystemUtil::openStore() {
    // Does nothing on other platforms, as the address is the Android store's.
    if (Session::isAndroid()) openUrl(Session::GOOGLE_RATE_URL);
}

std::string SystemUtil::firstPreferredLanguage() {
    if (s_device == nullptr || s_device->system().languages.empty()) return "";
    return s_device->system().languages.front();
}

}  // namespace core
