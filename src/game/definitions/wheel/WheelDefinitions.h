// The "wheel" file: one wheel of fortune.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/wheel/WheelDefinition.h"

namespace game {

class WheelDefinitions : public TypedDefinitions<WheelDefinition> {
public:
    void init(const pugi::xml_node& p_root, const BoxDefinitions& p_boxes);
    std::shared_ptr<WheelDefinition> getWheel() const { return m_wheel; }
    void destroy() override {
        m_wheel.reset();
        m_boxes = nullptr;
        TypedDefinitions::destroy();
    }

private:
    std::shared_ptr<WheelDefinition> m_wheel;
    // Kept for the sectors' payout; the wheel screen looks boxes up there.
    const BoxDefinitions* m_boxes = nullptr;
};

}  // namespace game
