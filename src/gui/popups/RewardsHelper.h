// Announces a completed card set with its reward card and the fireworks, and
// reports when the player closes the card. It credits nothing and leaves the
// closed card to its listener, which fades and destroys it.
#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/render/iDisplayObject.h"
#include "gui/GuiRequirements.h"
#include "gui/popups/EventPopup.h"

namespace game {
class CardSetDefinition;
}

namespace gui {

class RewardsHelper : public base::Object {
public:
    static constexpr const char* SET_TEXT = "main21";
    static constexpr double PICTURE_SHARE = 0.5;
    static constexpr int FIREWORK_RAISE = 100;

    RewardsHelper(GuiRequirements* p_modules, double p_width, double p_height, double p_centerX, double p_centerY,
                  core::iDisplayObject* p_layer);

    // Shows the completed set's card; the card belongs to the listener once closed.
    void flyCardSet(int p_setId);

    // The closed card, handed to whoever fades it out; none for another card.
    base::Owned<EventPopup> take(EventPopup* p_popup);
    EventPopup* shown() const { return m_popup.get(); }

    // (the set, the closed card)
    base::Signal<std::shared_ptr<game::CardSetDefinition>, EventPopup*> signalOnCloseCardSet;

protected:
    void _destroy() override;

private:
    void onClose(EventPopup* p_popup);

    GuiRequirements* m_modules;
    double m_width, m_height, m_centerX, m_centerY;
    base::Ref<core::iDisplayObject> m_layer;
    std::shared_ptr<game::CardSetDefinition> m_set;
    base::Owned<EventPopup> m_popup;
};

}  // namespace gui
