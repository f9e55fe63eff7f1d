// Lets the player choose the language of the game's texts from a short list
// that can be pulled and springs back. The popup stays open after a change,
// its own title already in the new language.
#pragma once

#include <array>
#include <vector>

#include "gui/DragController.h"
#include "gui/popups/LanguagesElement.h"
#include "gui/popups/Popup.h"

namespace gui {

class LanguagesPopup : public Popup {
public:
    static constexpr double HEIGHT_FACTOR = 1.5;
    static constexpr const char* TITLE = "main110";
    static constexpr int ROW_HEIGHT = 70;
    static constexpr int POOL = 7;
    // Five and a half rows show.
    static constexpr int WINDOW = 385;
    static constexpr double ROWS_TOP = 60;
    // The clip starts a little above the rows, so a pressed button is not cut.
    static constexpr int MASK_RAISE = 4;

    explicit LanguagesPopup(core::iGuiModules* p_modules) : Popup(p_modules, "LanguagesPopup") {}

    // Binds the pooled rows to the entries in view; while dragging, only when
    // the first row in view changed.
    void invalidate(bool p_dragging = true);
    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;
    void onUpdate(int p_milliseconds) override;
    void localize() override;

    const std::vector<LanguageEntry>& languages() const { return m_languages; }
    const std::vector<LanguagesElement*>& rows() const { return m_rows; }
    core::iDisplayObject* dragContainer() const { return m_dragContainer.get(); }

protected:
    void _init() override;
    void _destroy() override;

private:
    void onChangeLanguage(int p_index);
    void onDrag() { invalidate(true); }

    std::vector<LanguageEntry> m_languages;
    std::vector<LanguagesElement*> m_rows;
    base::Owned<core::iDisplayObject> m_rowsContainer;
    base::Owned<core::iDisplayObject> m_dragContainer;
    base::Owned<DragController> m_drag;
    int m_firstIndex = 0;
};

}  // namespace gui
