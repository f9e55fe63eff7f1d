/*
 * Puts together the offer panel from a picture, a sale badge and one package tile, and reports a
 * purchase by signal without carrying it out. A tap goes from the tile through onBuyTap() to
 * signalOnBuyPackage, and consumePackage() later sends the rewards flying. The tutorial is hidden
 * while the popup shows. The offer atlas is held from _init() until hideEnd() or _destroy(),
 * whichever comes first.
 */
#include "gui/popups/offer_popup/OfferPopup.h"

#include <any>
#include <numbers>

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/shop/PackageStore.h"
#include "gui/FontColor.h"
#include "gui/popups/OfferAtlas.h"
#include "gui/popups/PackageFlights.h"
#include "gui/popups/PanelSize.h"
#include "gui/popups/StoreNotice.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {
constexpr double degrees(double p_degrees) { return p_degrees * std::numbers::pi / 180; }
}  // namespace

void OfferPopup::_init() {
    // Taken before any sprite is created, and noted in m_holdsAtlas ahead of the early return
    // below, so the hold is given back even when no renderer was found.
    OfferAtlas::acquire();
    m_holdsAtlas = true;
    core::iRenderSystem* render = initCounterPanel(HEIGHT_FACTOR);
    if (render == nullptr) return;
    const double scale = artScale();

    m_picture = render->createSprite();
    m_picture->initialize(PICTURE);
    m_picture->setScale(scale, scale);
    m_picture->setPosition(0, PICTURE_Y);
    m_picture->addToContainer(m_panelContainer.get());

    m_badge = render->createSprite();
    m_badge->initialize(BADGE);
    m_badge->setScale(scale, scale);
    // setRotation gets radians, 45 degrees being about 0.785, while the label below takes its
    // angle in degrees.
    m_badge->setRotation(degrees(BADGE_DEGREES));
    m_badge->setPosition(BADGE_X, BADGE_Y);
    m_badge->addToContainer(m_panelContainer.get());
    auto badgeText = base::makeOwned<core::ShadowLabel>(m_modules, BADGE_TEXT);
    badgeText->setFontSize(BADGE_FONT_SIZE);
    badgeText->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
    badgeText->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    badgeText->setPosition(BADGE_X, BADGE_Y);
    badgeText->setDegRotation(BADGE_TEXT_DEGREES);
    badgeText->addToContainer(m_panelContainer.get());
    m_badgeText = addElement(std::move(badgeText));

    GuiRequirements* bag = modules();
    std::shared_ptr<game::PaymentPackageDefinition> offer;
    if (bag != nullptr && bag->definitionsSystem() != nullptr &&
        bag->definitionsSystem()->paymentPackageDefinitions() != nullptr) {
        offer = bag->definitionsSystem()->paymentPackageDefinitions()->get(SPECIAL_OFFER_ID);
    }
    // Without definitions, or without this offer among them, the panel has no tile; m_tile stays
    // null and later uses check it.
    if (offer) {
        auto tile = base::makeOwned<PaymentMultiPackageWrap>(m_modules, m_panelContainer.get(), offer, true);
        tile->init();
        // Leaves 14 units between the tile and the panel's bottom edge: a panel 600 high puts the
        // tile at 300 - 14 = 286 minus its own height.
        tile->setPosition(0, m_popupHeight / 2.0 - PaymentMultiPackageWrap::HEIGHT - TILE_BOTTOM);
        tile->signalOnBuy.add(this, &OfferPopup::onBuyTap);
        m_tile = addElement(std::move(tile));
        // Where the offer cannot be bought, the line stands where its button would.
        if (StoreNotice::closed(bag) && m_tile->buyButton() != nullptr) {
            m_notice = addElement(StoreNotice::line(m_modules, StoreNotice::text(NOT_FOR_SALE), NOTICE_FONT_SIZE,
                                                    NOTICE_WIDTH, FontColor::ON_FILL, true));
            // Placed in the tile's own container, so the button's coordinates can be used as they
            // are.
            m_notice->addToContainer(m_tile->container());
            m_notice->setPosition(m_tile->buyButton()->x(), m_tile->buyButton()->y());
        }
    }
    // The close button stays above the tile.
    placeCloseButton();
    // The next renewal of the quotes, once.
    if (bag != nullptr && bag->packageStore() != nullptr) {
        bag->packageStore()->signalOnPricesRenewed.add(this, &OfferPopup::onPricesRenewed);
    }
}

void OfferPopup::localize() { setTitle(core::LocalizationSystem::trans(TITLE), PanelSize::titleWrap(m_popupWidth)); }

void OfferPopup::onPricesRenewed() {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->packageStore() == nullptr) return;
    // Unsubscribes at the first renewal, so later ones no longer reach this popup.
    bag->packageStore()->signalOnPricesRenewed.removeReceiver(this);
    if (m_tile != nullptr) m_tile->updatePrice(bag->packageStore()->price(SPECIAL_OFFER_ID));
}

void OfferPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    // Paired with the show() in hide(), which brings the tutorial back before the popup starts to
    // close.
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) bag->tutorial()->hide();
}

void OfferPopup::hide(bool p_withFade) {
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) bag->tutorial()->show();
    Popup::hide(p_withFade);
}

void OfferPopup::onKeyUp(unsigned p_code) {
    const bool back = p_code == KEY_BACK_DEVICE || p_code == KEY_ESCAPE || p_code == KEY_BACKSPACE;
    // The three keys act like the close button, and do nothing while the popup may not be closed.
    if (back && canBeClosed()) onBtnClose(nullptr);
}

void OfferPopup::onBuyTap(core::Button* p_button) {
    // The pointer form of any_cast gives null and does not throw when the button carries no int,
    // so such a tap is ignored.
    const int* id = p_button != nullptr ? std::any_cast<int>(&p_button->userData()) : nullptr;
    if (id == nullptr) return;
    // One purchase per showing.
    if (m_tile != nullptr) m_tile->setEnabled(false);
    signalOnBuyPackage.dispatch(*id);
}

void OfferPopup::consumePackage(int, const std::vector<game::PaymentPackageDefinition::Reward>& p_rewards) {
    // Without a panel there is no place to fly from, and the flights are not started.
    if (!m_panelContainer) return;
    // The start lies 80 units in from the panel's left edge: for a panel 400 wide, -200 + 80 =
    // -120, which screenX then converts.
    const PackageFlights::Point start{screenX(-m_popupWidth / 2.0 + FLIGHT_LEFT),
                                      screenY(PaymentMultiPackageWrap::HEIGHT / 2)};
    const PackageFlights::Point centre{m_width / 2, m_panelContainer->y()};
    // Gems and gold head for their counters, or for 0, 0 if a counter has no group. Power-ups go
    // to a point POWER_UP_RISE above the panel's centre.
    const PackageFlights::Targets targets{{gems().group ? gems().group->x() : 0, gems().group ? gems().group->y() : 0},
                                          {gold().group ? gold().group->x() : 0, gold().group ? gold().group->y() : 0},
                                          {centre.x, centre.y - PackageFlights::POWER_UP_RISE}};
    PackageFlights::fly(modules(), m_topContainer.get(), start, PackageFlights::cut(p_rewards), targets);
}

void OfferPopup::hideEnd() {
    Popup::hideEnd();
    // exchange reads the flag and clears it in one step. hideEnd() and _destroy() can both run for
    // one popup, and the second finds false, so one acquire gets one release.
    if (std::exchange(m_holdsAtlas, false)) OfferAtlas::release();
}

// The sprites and the base's parts go first and the atlas last, so it is not released while they
// still exist.
void OfferPopup::_destroy() {
    m_picture = nullptr;
    m_badge = nullptr;
    Popup::_destroy();
    if (std::exchange(m_holdsAtlas, false)) OfferAtlas::release();
}

}  // namespace gui
