/*
 * Looks up a card set, flies its reward card in and passes the closing on with the set. The helper
 * owns the card from flyCardSet() on; a listener of signalOnCloseCardSet gets a bare pointer and
 * calls take() with it to become the owner. A card nobody takes stays here until the next one
 * replaces it or the helper is destroyed.
 */
#include "gui/popups/RewardsHelper.h"

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "game/definitions/DefinitionsSystem.h"
#include "gui/effects/FireWorkEffect.h"
#include "gui/popups/RewardEventPopup.h"

namespace gui {

RewardsHelper::RewardsHelper(GuiRequirements* p_modules, double p_width, double p_height, double p_centerX,
                             double p_centerY, core::iDisplayObject* p_layer)
    : m_modules(p_modules),
      m_width(p_width),
      m_height(p_height),
      m_centerX(p_centerX),
      m_centerY(p_centerY),
      m_layer(p_layer) {}

void RewardsHelper::flyCardSet(int p_setId) {
    m_set = m_modules->definitionsSystem()->cardSetDefinitions()->get(p_setId);
    if (!m_set) return;
    const std::string name = core::LocalizationSystem::trans(m_set->name);
    const std::string picture = m_set->asset ? m_set->asset->file : std::string();
    // A missing or zero asset scale counts as 1 and gives 0.5; an asset scale of 0.8 gives 0.4.
    const double scale = (m_set->asset && m_set->asset->scale != 0 ? m_set->asset->scale : 1) * PICTURE_SHARE;
    auto popup = base::makeOwned<RewardEventPopup>(0, m_modules, m_width, m_height, std::nullopt,
                                                   core::LocalizationSystem::trans(SET_TEXT, {name}), picture, scale,
                                                   m_set->rewards);
    popup->init();
    popup->setPosition(m_centerX, m_centerY);
    popup->signalOnClose.add(this, &RewardsHelper::onClose);
    // The layer belongs to someone else and may be gone by now; the card is then left without a
    // parent.
    if (core::iDisplayObject* layer = m_layer.live()) popup->addToContainer(layer);
    popup->fly();
    // A card still up from an earlier set goes now.
    m_popup = base::Owned<EventPopup>(std::move(popup));
    if (FireWorkEffect* fireWork = m_modules->fireWork()) {
        const core::CoreScreen* screen = m_modules->screen();
        // On a screen of 800 by 600 the burst is at 400, 200, above the middle.
        fireWork->burst(screen->appWidth() / 2, screen->appHeight() / 2 - FIREWORK_RAISE);
    }
}

void RewardsHelper::onClose(EventPopup* p_popup) {
    if (p_popup == nullptr || p_popup != m_popup.get()) return;
    // Reported once: further taps on the closing card reach nobody.
    p_popup->signalOnClose.remove(this, &RewardsHelper::onClose);
    // The set is moved out before the dispatch, so a listener that starts the next card at once
    // does not change the set being reported.
    auto set = std::move(m_set);
    signalOnCloseCardSet.dispatch(set, p_popup);
}

base::Owned<EventPopup> RewardsHelper::take(EventPopup* p_popup) {
    // Only the card held now can be taken; a late call for a replaced card gets null and leaves
    // the current one alone.
    if (p_popup == nullptr || p_popup != m_popup.get()) return nullptr;
    return std::move(m_popup);
}

void RewardsHelper::_destroy() {
    // A card still shown hangs in another's layer: it goes now, not at the frame's end.
    m_popup = nullptr;
}

}  // namespace gui
