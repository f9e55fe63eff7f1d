// One picture or skeletal clip that other records name by id, with the scale at
// which it is drawn.
#pragma once

#include <string>

#include "core/definitions/Definition.h"

namespace game {

class AssetDefinition : public core::Definition {
public:
    std::string category;
    // The picture's name in a loaded atlas, or the clip's name.
    std::string file;
    std::string type;
    double scale = 0;

    // Fall back to scale while unset (0).
    double scaleX() const { return m_scaleX != 0 ? m_scaleX : scale; }
    double scaleY() const { return m_scaleY != 0 ? m_scaleY : scale; }
    void setScaleX(double p_value) { m_scaleX = p_value; }
    void setScaleY(double p_value) { m_scaleY = p_value; }

private:
    double m_scaleX = 0;
    double m_scaleY = 0;
};

}  // namespace game
