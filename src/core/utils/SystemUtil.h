// Platform questions, the count-down texts of the interface, small list
// helpers, and opening the support, rating and store pages outside the game.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/ProcessState.h"

namespace runtime {
class iDevice;
}

namespace core {

class SystemUtil {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    // The device that opens pages; without it nothing is opened.
    static void init(runtime::iDevice& p_device) { s_device = &p_device; }
    static void reset() { s_device = nullptr; }

    static bool isAndroid();
    static bool isIOS();
    static bool isWindows();
    static bool isMobile() { return isAndroid() || isIOS(); }
    // The desktop game in its own window: neither a phone nor a canvas page.
    // What only phones have (their stores, social kit and settings) is named
    // as missing there.
    static bool isDesktop();
    // "ios", "android" or "emulator".
    static std::string getDevicePlatform();

    // "hh:mm:ss" by default; from three days on the localized days text.
    static std::string formatTime(double p_seconds, const std::string& p_pattern = "hh:mm:ss");
    // "3d 4h", "1h 1m", "59 secs", "7 days"...: fixed English unit letters.
    static std::string convertTime(double p_seconds);
    // Minutes and padded seconds: "7:05".
    static std::string convertTime2(double p_seconds);
    // "1:02:05" when the hours within the day are not 0, else convertTime2.
    static std::string convertTime3(double p_seconds);
    // A count-down that may run past a day: convertTime3 below a day, where it
    // would drop the days, all the hours ("27:00:00"), and from three days on
    // the localized days text.
    static std::string convertTimeWithDays(double p_seconds);

    template <class T>
    static bool addObjToArray(std::vector<T>& p_list, const T& p_item, bool p_unique = false) {
        if (p_unique && std::find(p_list.begin(), p_list.end(), p_item) != p_list.end()) return false;
        p_list.push_back(p_item);
        return true;
    }
    // 1 when the first occurrence was removed, -1 when absent or no list.
    template <class T>
    static int removeObjFromArray(std::vector<T>* p_list, const T& p_item) {
        if (p_list == nullptr) return -1;
        const auto it = std::find(p_list->begin(), p_list->end(), p_item);
        if (it == p_list->end()) return -1;
        p_list->erase(it);
        return 1;
    }

    // Opens an http(s) address outside the game, posting the form fields where
    // the device can. Any other scheme is refused: the address may come from the
    // server, and it never reaches a shell.
    static bool openUrl(const std::string& p_url, const FormFields& p_fields = {});
    static void openSupport();
    // The device's most wanted language tag ("en-US"), empty when it names none.
    static std::string firstPreferredLanguage();
    static void openRate();
    static void openStore();

private:
    static void fillScratch(double p_seconds);
    static inline runtime::iDevice* s_device = nullptr;
    // Weeks, days in the week, hours in the day, minutes, seconds.
    static inline std::array<int, 5> s_scratch{};

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::SystemUtil", [] {
                                                                    s_device = nullptr;
                                                                    s_scratch = {};
                                                                }};
};

}  // namespace core
