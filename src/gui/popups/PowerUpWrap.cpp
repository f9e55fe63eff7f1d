/*
 * Builds a shop row entirely in its constructor and takes it apart in _destroy(). The row's origin
 * is the panel's left edge, so child x values run rightwards from there.
 * PowerUpsPopup::setPowerUp() creates the rows, reads buyButton() to listen for clicks and gets
 * the pack back through the button's user data. Sprites, the glow and the sale container are owned
 * here, while labels, the clip and the button come from the add calls and are kept as plain
 * pointers.
 */
#include "gui/popups/PowerUpWrap.h"

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/components/ClipSource.h"
#include "gui/components/PowerUpBombPuppet.h"
#include "gui/components/PowerUpDamagePuppet.h"
#include "gui/components/PowerUpRecolorPuppet.h"

namespace gui {

namespace {

constexpr ClipSource YELLOW_GLOW{"An_Ui_Resources_Light_Yellow", "UI/An_Ui/An_Ui",
                                 "exports/ANIMATION/UI/An_Ui/An_Ui.atlas",
                                 "exports/ANIMATION/UI/An_Ui/An_Ui_Resources_Light_Yellow.json"};

}  // namespace

PowerUpWrap::PowerUpWrap(core::iGuiModules* p_modules, core::iDisplayObject* p_parent, int p_popupWidth,
                         int p_popupHeight, std::unique_ptr<game::PowerUpPackage> p_pack)
    : QMGuiElement(p_modules, WIDTH, HEIGHT), m_pack(std::move(p_pack)) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // After this return buyButton() and clip() stay null, so callers must check them; pack() may
    // be called only when a pack was passed in.
    if (render == nullptr || !m_pack) return;
    const core::CoreScreen* metrics = m_modules->screen();
    const double art = metrics != nullptr ? metrics->assetsScale() : 1;
    const double buttons = metrics != nullptr ? metrics->buttonsScale() : 1;
    // x counts from the panel's left edge, y from its top edge.
    const double left = -p_popupWidth / 2.0;
    // Positions count from 1: in a panel 400 high the first row lies at -200 + 85 + 62 = -53, the
    // second at 9 and the third at 71.
    const double rowY = -p_popupHeight / 2.0 + 85 + HEIGHT * m_pack->position;
    addToContainer(p_parent);
    setPosition(left, rowY);

    m_background = render->createSprite();
    m_background->initialize(BACKGROUND);
    m_background->setScale(art, art);
    m_background->setPosition(p_popupWidth / 2.0, 0);
    m_background->addToContainer(m_container.get());

    m_amount = addLabel("amount");
    m_amount->setFontSize(AMOUNT_FONT_SIZE);
    m_amount->setText(std::to_string(m_pack->amount));
    m_amount->addToContainer(m_container.get());
    m_amount->setPosition(AMOUNT_X, 0);

    m_glow = render->createPuppet();
    m_glow->addToContainer(m_container.get());
    YELLOW_GLOW.build(*m_glow, YELLOW_GLOW.loadedPage(false), std::string(YELLOW_GLOW.id), true, true, GLOW_SCALE);
    m_glow->setPosition(CLIP_X * art, 0);

    base::Owned<PowerUpPuppet> clip;
    // An id outside 1 to 3 gives a row without a clip, and clip() returns null; the glow is still
    // there.
    switch (m_pack->id_power_up) {
        case 1:
            clip = base::makeOwned<PowerUpRecolorPuppet>(m_modules);
            break;
        case 2:
            clip = base::makeOwned<PowerUpBombPuppet>(m_modules);
            break;
        case 3:
            clip = base::makeOwned<PowerUpDamagePuppet>(m_modules);
            break;
        default:
            break;
    }
    if (clip) {
        m_clip = addElement(std::move(clip));
        m_clip->addToContainer(m_container.get());
        m_clip->setPosition(CLIP_X * art, 0);
    }

    // The badge lies on the sale frame.
    if (m_pack->sale != 0) {
        m_saleFrame = render->createSprite();
        m_saleFrame->initialize(SALE_FRAME);
        m_saleFrame->setScale(art, art);
        m_saleFrame->setPosition(CLIP_X * art + SALE_FRAME_SHIFT, 0);
        m_saleFrame->addToContainer(m_container.get());
    }
    // The tilt belongs to the container, so the label inside turns with it. Both are built even
    // without a sale; only the label's visibility depends on it.
    m_saleContainer = render->createContainer();
    m_container->add(m_saleContainer.get());
    m_saleContainer->setPosition(WIDTH / 2.0 + SALE_BADGE_SHIFT, 0);
    m_saleContainer->setRotation(SALE_TILT);
    m_sale = addLabel("sale");
    m_sale->setFontSize(SALE_FONT_SIZE);
    m_sale->setShadowColor(0, 0, 0);
    m_sale->setShadowOffset(1, 1);
    m_sale->setText(core::LocalizationSystem::trans(SALE_TEXT, {std::to_string(m_pack->sale)}));
    m_sale->addToContainer(m_saleContainer.get());
    m_sale->setVisible(m_pack->sale != 0);

    m_buy = addButton("buy", BUY_FACE, m_container.get());
    m_buy->setFaceScale(buttons * BUY_SCALE, buttons * BUY_SCALE);
    m_buy->setLabel();
    m_buy->setFontSize(PRICE_FONT_SIZE);
    m_buy->setText(std::to_string(m_pack->price));
    m_buy->setLabelOffsetX(PRICE_SHIFT);
    m_buy->setSoundEnabled(true);
    // The type stored must stay a plain PowerUpPackage pointer, because onBuy() casts to exactly
    // that type. The pointer is borrowed from m_pack and is good only while the row keeps the
    // pack.
    m_buy->setUserData(m_pack.get());
    // With a panel 300 wide and a face 80 wide the button goes to 300 - 10 - 40 = 250.
    m_buy->setPosition(p_popupWidth - BUY_INSET - m_buy->faceWidth() / 2.0, 0);
    m_goldIcon = render->createSprite();
    m_goldIcon->initialize(GOLD_ICON);
    m_goldIcon->setScale(art * ICON_SCALE, art * ICON_SCALE);
    // The icon is a child of the button, so its x counts from the button and not from the row.
    m_goldIcon->setPosition(m_buy->faceWidth() / 2.0 - m_goldIcon->width() / 2.0 - 6, 0);
    m_goldIcon->addToContainer(m_buy->container());
}

void PowerUpWrap::_destroy() {
    // The icon hangs in the buy button's container, so it is released before destroyChildren()
    // takes the button.
    m_goldIcon = nullptr;
    m_saleFrame = nullptr;
    m_glow = nullptr;
    m_background = nullptr;
    // The sale label hangs in the sale container.
    destroyChildren();
    m_saleContainer = nullptr;
    if (m_pack) m_pack->destroy();
    QMGuiElement::_destroy();
}

}  // namespace gui
