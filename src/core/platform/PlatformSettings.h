// The social network's, the push service's and the attribution service's ids
// and addresses for each environment. They are build settings: the entry point
// overwrites these from them. The attribution developer key is a secret and
// has no built-in value.
#pragma once

#include <string>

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

    // The value of the current environment among "production", "test" and
    // "development"; p_other for any other environment.
    static const std::string& byEnvironment(const std::string& p_live, const std::string& p_test,
                                            const std::string& p_dev, const std::string& p_other) {
        if (Switches::ENVIRONMENT == Switches::PRODUCTION) return p_live;
        if (Switches::ENVIRONMENT == Switches::TEST) return p_test;
        if (Switches::ENVIRONMENT == Switches::DEVELOPMENT) return p_dev;
        return p_other;
    }
    static std::string giftObjectId() {
        return byEnvironment(FB_GIFT_OBJECT_LIVE, FB_GIFT_OBJECT_TEST, FB_GIFT_OBJECT_DEV, "");
    }
};

}  // namespace core
