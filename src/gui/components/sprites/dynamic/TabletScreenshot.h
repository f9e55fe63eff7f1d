// The patient's picture on the tablet's screen, loaded on demand and drawn a
// quarter larger than the art.
#pragma once

#include <string>

#include "gui/components/DynamicSprite.h"

namespace gui {

class TabletScreenshot : public DynamicSprite {
public:
    static constexpr double SCALE = 1.25;  // of the art scale

    // The patients' file names carry the picture's extension; the loader adds its own.
    TabletScreenshot(core::iGuiModules* p_modules, const std::string& p_screenshot)
        : DynamicSprite(p_modules, withoutExtension(p_screenshot)) {}

    static std::string withoutExtension(const std::string& p_name) {
        constexpr std::string_view PNG = ".png";
        if (p_name.size() >= PNG.size() && p_name.compare(p_name.size() - PNG.size(), PNG.size(), PNG) == 0) {
            return p_name.substr(0, p_name.size() - PNG.size());
        }
        return p_name;
    }

protected:
    void handleOnLoaded() override;
};

}  // namespace gui
