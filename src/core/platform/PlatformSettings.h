// The social network's, the push service's and the attribution service's ids
// and addresses for each environment, and the desktop's social-network test
// account. They are build settings: the entry point overwrites these from them
// (set). The attribution developer key is a secret and has no built-in value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ProcessState.h"
#include "core/Switches.h"

namespace core {

struct PlatformSettings {
    static inline std::string FB_APP_ID_LIVE = "810000000000001";
    static inline std::string FB_APP_ID_TEST = "810000000000002";
    static inline std::string FB_APP_ID_DEV = "810000000000003";
    // The game-request dialogs send this object; "" outside the three environments.
    static inline std::string FB_GIFT_OBJECT_LIVE = "920000000000001";
    static inline std::string FB_GIFT_OBJECT_TEST = "920000000000002";
    static inline std::string FB_GIFT_OBJECT_DEV = "920000000000003";
    // The game's canvas pages; each ends with "?" so parameters can follow.
    static inline std::string CANVAS_PAGE_LIVE = "https://apps.social.invalid/quillomar/?";
    static inline std::string CANVAS_PAGE_TEST = "https://apps.social.invalid/quillomar-test/?";
    static inline std::string CANVAS_PAGE_DEV = "https://apps.social.invalid/quillomar-dev/?";
    static inline std::string CANVAS_PAGE_LOCALHOST = "https://apps.social.invalid/quillomar-local/?";
    // The push service's cloud projects.
    static inline std::string PUSH_SENDER_LIVE = "310000000001";
    static inline std::string PUSH_SENDER_DEV = "310000000002";
    static inline std::string ATTRIBUTION_DEV_KEY;
    static inline std::string ATTRIBUTION_APP_ID_LIVE = "id1500000001";
    static inline std::string ATTRIBUTION_APP_ID_DEV = "id1500000002";
    // The social-network account a desktop build signs in with, as it has no
    // kit to ask. Development and test fall back on a built-in test account;
    // production signs in only with one that the settings name.
    static inline std::string DESKTOP_FB_UID;
    static inline std::string DESKTOP_FB_NAME;
    static inline std::string DESKTOP_FB_TOKEN;
    static constexpr const char* TEST_FB_UID = "100000000000042";
    static constexpr const char* TEST_FB_NAME = "Desktop Tester";
    static constexpr const char* TEST_FB_TOKEN = "desktop-test-token";

    struct SocialIdentity {
        std::string userId;
        std::string name;
        std::string token;
    };
    // The account of this environment; none in production without a setting.
    static std::optional<SocialIdentity> desktopIdentity() {
        if (!DESKTOP_FB_UID.empty()) return SocialIdentity{DESKTOP_FB_UID, DESKTOP_FB_NAME, DESKTOP_FB_TOKEN};
        if (Switches::isProduction()) return std::nullopt;
        return SocialIdentity{TEST_FB_UID, TEST_FB_NAME, TEST_FB_TOKEN};
    }

    // The value of the current environment among "production", "test" and
    // "development"; p_other for any other environment.
    static const std::string& byEnvironment(const std::string& p_live, const std::string& p_test,
                                            const std::string& p_dev, const std::string& p_other) {
        if (Switches::ENVIRONMENT == Switches::PRODUCTION) return p_live;
        if (Switches::ENVIRONMENT == Switches::TEST) return p_test;
        if (Switches::ENVIRONMENT == Switches::DEVELOPMENT) return p_dev;
        return p_other;
    }
    // Every setting with its name ("ATTRIBUTION_DEV_KEY").
    using Field = std::pair<const char*, std::string*>;
    static std::vector<Field> fields() {
        return {
            {"FB_APP_ID_LIVE", &FB_APP_ID_LIVE},
            {"FB_APP_ID_TEST", &FB_APP_ID_TEST},
            {"FB_APP_ID_DEV", &FB_APP_ID_DEV},
            {"FB_GIFT_OBJECT_LIVE", &FB_GIFT_OBJECT_LIVE},
            {"FB_GIFT_OBJECT_TEST", &FB_GIFT_OBJECT_TEST},
            {"FB_GIFT_OBJECT_DEV", &FB_GIFT_OBJECT_DEV},
            {"CANVAS_PAGE_LIVE", &CANVAS_PAGE_LIVE},
            {"CANVAS_PAGE_TEST", &CANVAS_PAGE_TEST},
            {"CANVAS_PAGE_DEV", &CANVAS_PAGE_DEV},
            {"CANVAS_PAGE_LOCALHOST", &CANVAS_PAGE_LOCALHOST},
            {"PUSH_SENDER_LIVE", &PUSH_SENDER_LIVE},
            {"PUSH_SENDER_DEV", &PUSH_SENDER_DEV},
            {"ATTRIBUTION_DEV_KEY", &ATTRIBUTION_DEV_KEY},
            {"ATTRIBUTION_APP_ID_LIVE", &ATTRIBUTION_APP_ID_LIVE},
            {"ATTRIBUTION_APP_ID_DEV", &ATTRIBUTION_APP_ID_DEV},
            {"DESKTOP_FB_UID", &DESKTOP_FB_UID},
            {"DESKTOP_FB_NAME", &DESKTOP_FB_NAME},
            {"DESKTOP_FB_TOKEN", &DESKTOP_FB_TOKEN},
        };
    }
    // Sets a value by its field's name; false for a name that is none of them.
    static bool set(const std::string& p_name, const std::string& p_value) {
        for (const auto& [name, field] : fields()) {
            if (p_name != name) continue;
            *field = p_value;
            return true;
        }
        return false;
    }

    static std::string giftObjectId() {
        return byEnvironment(FB_GIFT_OBJECT_LIVE, FB_GIFT_OBJECT_TEST, FB_GIFT_OBJECT_DEV, "");
    }

private:
    static std::vector<std::string> values() {
        std::vector<std::string> values;
        for (const auto& field : fields()) values.push_back(*field.second);
        return values;
    }
    // The built-in values, as the program starts with them.
    static inline const std::vector<std::string> s_builtIn = values();
    // Puts the built-in values back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::PlatformSettings", [] {
                                                                    const std::vector<Field> all = fields();
                                                                    for (std::size_t i = 0; i < all.size(); ++i)
                                                                        *all[i].second = s_builtIn[i];
                                                                }};
};

}  // namespace core
