// A text with a soft shadow: a white text over a half-transparent black copy
// 2 units right and down, placed around its origin by a horizontal and a
// vertical alignment. Changes of size, wrap width, shadow or alignment within
// one tick cost one layout, on the render system's next update.
#pragma once

#include <array>
#include <string>

#include "core/gui/GuiElement.h"
#include "core/gui/components/Label.h"

namespace core {

class ShadowLabel : public GuiElement {
public:
    static constexpr const char* TEXT_ALIGN_LEFT = "left";
    static constexpr const char* TEXT_ALIGN_RIGHT = "right";
    static constexpr const char* TEXT_ALIGN_CENTER = "center";
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr std::array<const char*, 3> ALLOWED_TEXT_ALIGNS = {TEXT_ALIGN_LEFT, TEXT_ALIGN_RIGHT,
                                                                       TEXT_ALIGN_CENTER};
    static constexpr std::array<const char*, 3> ALLOWED_VERTICAL_ALIGNS = {VERTICAL_ALIGN_TOP, VERTICAL_ALIGN_BOTTOM,
                                                                           VERTICAL_ALIGN_MIDDLE};
    static constexpr double SHADOW_OFFSET = 2;
    static constexpr double SHADOW_ALPHA = 0.5;

    explicit ShadowLabel(iGuiModules* p_modules, const std::string& p_text = "");

    // Lays out at once.
    void setText(const std::string& p_text);
    std::string text() const { return m_text ? m_text->text() : ""; }
    void setFontSize(double p_value);
    // The raw text scale of both texts.
    void setSize(double p_value);
    double fontSize() const { return m_text ? m_text->fontSize() : 1; }
    // 0 to 255 each.
    void setColor(int p_red, int p_green, int p_blue);
    void setFontColor(double p_red, double p_green, double p_blue);
    void setShadowColor(int p_red, int p_green, int p_blue, double p_alpha = 1);
    // 0: no wrapping.
    void setWidth(double p_value);
    void setShadowOffset(double p_x, double p_y);
    void hideShadow() { setShadowOffset(0, 0); }
    // Throws std::invalid_argument for a value not allowed, changing nothing.
    void setTextAlign(const std::string& p_value);
    void setVerticalAlign(const std::string& p_value);
    // Schedules one layout at the next update.
    void invalidate();
    // Lays out now.
    void render();
    bool dirty() const { return m_isDirty; }

    // The front text's size times the absolute scale of the element's container.
    double width() const override;
    double height() const override;

    Label* front() const { return m_text.get(); }
    Label* shadow() const { return m_shadow.get(); }

protected:
    void _destroy() override;

private:
    void align();
    void onRenderUpdate();

    base::Owned<Label> m_text;
    base::Owned<Label> m_shadow;
    double m_shadowOffsetX = SHADOW_OFFSET;
    double m_shadowOffsetY = SHADOW_OFFSET;
    std::string m_text_align = TEXT_ALIGN_CENTER;
    std::string m_vertical_align = VERTICAL_ALIGN_MIDDLE;
    double m_max_width = 0;
    bool m_isDirty = false;
};

}  // namespace core
