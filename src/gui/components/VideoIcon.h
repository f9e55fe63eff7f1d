// The video mark of a claim button that pays out after a watched video,
// loaded on demand.
#pragma once

#include "gui/components/DynamicSprite.h"

namespace gui {

class VideoIcon : public DynamicSprite {
public:
    static constexpr const char* NAME = "icon_moves_reward";
    explicit VideoIcon(core::iGuiModules* p_modules) : DynamicSprite(p_modules, NAME) {}
};

}  // namespace gui
