// The starter offer: one bundle at a tenth of its worth for players who have
// never paid, under a picture of the doctors and a "-90%" star. Its buy button
// stays grey after a tap until the offer closes; the bought rewards fly out of
// the offer and credit themselves.
#pragma once

#include <vector>

#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "game/definitions/PaymentPackageDefinition.h"
#include "gui/popups/Popup.h"
#include "gui/popups/container/PaymentMultiPackageWrap.h"

namespace gui {

class OfferPopup : public Popup {
public:
    static constexpr const char* NAME = "offer_popup";
    static constexpr int SPECIAL_OFFER_ID = 11;
    static constexpr int START_LEVEL = 8;
    static constexpr int SHOW_TIMES = 7;
    static constexpr const char* TITLE = "main555";
    static constexpr const char* PICTURE = "Starter_pack_popup_doctors.png";
    static constexpr const char* BADGE = "Gr_Ui_Frame_Sale_1.png";
    static constexpr const char* BADGE_TEXT = "-90%";
    static constexpr double HEIGHT_FACTOR = 1.45;
    static constexpr double PICTURE_Y = -40;
    static constexpr double BADGE_X = 78;
    static constexpr double BADGE_Y = -70;
    static constexpr double BADGE_DEGREES = 45;
    static constexpr double BADGE_TEXT_DEGREES = -15;
    static constexpr double BADGE_FONT_SIZE = 1.5;
    static constexpr double TILE_BOTTOM = 14;
    // Where the offer cannot be bought: the words in its button's place.
    static constexpr const char* NOT_FOR_SALE = "main954";
    static constexpr double NOTICE_FONT_SIZE = 0.8;
    static constexpr double NOTICE_WIDTH = 96;
    static constexpr double FLIGHT_LEFT = 80;
    static constexpr unsigned KEY_BACK_DEVICE = 16777238;
    static constexpr unsigned KEY_ESCAPE = 27;
    static constexpr unsigned KEY_BACKSPACE = 8;

    explicit OfferPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void localize() override;
    void onKeyUp(unsigned p_code) override;
    // Flies the bought rewards from the tile; they credit themselves.
    void consumePackage(int p_packageId, const std::vector<game::PaymentPackageDefinition::Reward>& p_rewards);

    PaymentMultiPackageWrap* tile() const { return m_tile; }
    core::ShadowLabel* notice() const { return m_notice; }
    core::iSprite* badge() const { return m_badge.get(); }

    base::Signal<int> signalOnBuyPackage;

protected:
    void _init() override;
    void _destroy() override;
    void hideEnd() override;

private:
    void onBuyTap(core::Button* p_button);
    void onPricesRenewed();

    base::Owned<core::iSprite> m_picture;
    base::Owned<core::iSprite> m_badge;
    core::ShadowLabel* m_badgeText = nullptr;
    PaymentMultiPackageWrap* m_tile = nullptr;
    core::ShadowLabel* m_notice = nullptr;
    bool m_holdsAtlas = false;
};

}  // namespace gui
