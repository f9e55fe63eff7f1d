// One of the three short texts on the patient tablet: a separator line, a
// small light-blue title under its left end and a description wrapped to the
// line's width. It lays itself out once the line's picture has arrived.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "gui/DynamicContainer.h"

namespace gui {

class TabletLine;

class TabletTextBox : public DynamicContainer {
public:
    static constexpr double TITLE_FONT_SIZE = 0.6;
    static constexpr double DESCRIPTION_FONT_SIZE = 0.7;
    static constexpr core::TextColor TITLE_COLOR{123 / 255.0, 180 / 255.0, 1};
    static constexpr int WRAP_INSET = 20;
    static constexpr double GAP = 4;

    explicit TabletTextBox(core::iGuiModules* p_modules);

    void setTitle(const std::string& p_text);
    void setDescription(const std::string& p_text);
    // The line's width; 0 until it has arrived.
    double width() const override;
    double height() const override;

    core::Label* title() const { return m_title.get(); }
    core::Label* description() const { return m_description.get(); }

protected:
    void handleOnLoaded() override;
    void _destroy() override;

private:
    void wrapDescription();

    TabletLine* m_line = nullptr;
    base::Owned<core::Label> m_title;
    base::Owned<core::Label> m_description;
    std::string m_descriptionText;
};

}  // namespace gui
