/*
 * Lays out a bundle in one pass of the constructor: the frames first, then the picture and the buy
 * button at the right, the rewards in a grid, and the title. The number of reward rows decides the
 * inner frame's top and height, and the grid is cut from that same frame. Captions come later by
 * two paths, the title through localize and the price through updatePrice, which the base row also
 * calls while asking the store.
 */
#include "gui/popups/container/PaymentMultiPackageWrap.h"

#include <algorithm>

#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/PaymentPackageDefinition.h"
#include "gui/popups/container/PriceCaption.h"

namespace gui {

PaymentMultiPackageWrap::PaymentMultiPackageWrap(core::iGuiModules* p_modules, core::iDisplayObject* p_parent,
                                                 std::shared_ptr<const game::PaymentPackageDefinition> p_package,
                                                 bool p_specialOffer)
    : PaymentPackageRow(p_modules, WIDTH, HEIGHT, std::move(p_package)), m_specialOffer(p_specialOffer) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // The base row's button code reads the package unchecked, so a missing package must stop here.
    // The members then stay null, which the methods below test for.
    if (render == nullptr || !m_package) return;
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;

    // 1. The frames and the picture.
    auto outer = base::makeOwned<BlueBox>(m_modules, false, HEIGHT, m_specialOffer, true);
    outer->init();
    if (outer->width() > 0) outer->setScale(WIDTH / outer->width(), 1);
    outer->setPosition(0, 0);
    outer->addToContainer(m_container.get());
    m_outer = addElement(std::move(outer));
    // One row of rewards fits below the title strip, so the well clears it;
    // two rows need the well's full height and reach up into the strip.
    const int rows =
        std::max<int>(1, (static_cast<int>(m_package->rewards.size()) + ICONS_PER_ROW - 1) / ICONS_PER_ROW);
    // The row count is rounded up: 4 rewards give (4 + 3 - 1) / 3 = 2. An empty bundle gives 0,
    // raised to 1 so that the cell height below has a divisor.
    const double wellTop = rows == 1 ? std::max(INNER_TOP, m_outer->topHeight()) : INNER_TOP;
    // What the top gives up is taken from the height, so the lower edge stays at 32 + 104 = 136. A
    // title strip 40 tall gives a top of 40 and a height of 96.
    const double wellHeight = INNER_HEIGHT - (wellTop - INNER_TOP);
    auto inner = base::makeOwned<BlueBox>(m_modules, true, wellHeight, m_specialOffer);
    inner->init();
    if (inner->width() > 0) inner->setScale(INNER_WIDTH / inner->width(), 1);
    inner->setPosition(-WIDTH / 2 + INNER_LEFT + INNER_WIDTH / 2, wellTop);
    inner->addToContainer(m_container.get());
    m_inner = addElement(std::move(inner));

    const double rightX = WIDTH / 2 - RIGHT_COLUMN;
    m_image = render->createSprite();
    m_image->initialize(m_package->image);
    m_image->setScale(scale * IMAGE_SCALE, scale * IMAGE_SCALE);
    m_image->setPosition(rightX, IMAGE_Y - 12);
    m_image->setVisible(!m_specialOffer);
    m_image->addToContainer(m_container.get());

    // 2. The buy button; the offer's is larger and takes the picture's place.
    const double buttonScale = scale * BUTTON_SCALE * (m_specialOffer ? OFFER_BUTTON_SCALE : 1);
    // Leaving the assets scale aside, the offer's button is 0.62 * 1.6 = 0.992 with a caption of
    // 0.75 * 1.6 = 1.2; the plain row has 0.62 and 0.9 * 0.85 = 0.765.
    addBuyButton(BUY_FACE, buttonScale,
                 m_specialOffer ? OFFER_CAPTION_FONT_SIZE * OFFER_BUTTON_SCALE : CAPTION_FONT_SIZE * 0.85);
    m_buy->setPosition(m_specialOffer ? rightX - 8 : rightX, m_specialOffer ? IMAGE_Y + 6 : BUTTON_Y);
    m_buy->setEnabled(true);
    // This must follow addBuyButton, as it uses m_buy. It calls the virtual updatePrice, which
    // reaches this class's override because the base constructor has already finished.
    askStorePrice();

    // 3. The rewards, three to a row inside the inner frame.
    const double cellWidth = INNER_WIDTH / ICONS_PER_ROW;
    const double cellHeight = wellHeight / rows;
    for (std::size_t i = 0; i < m_package->rewards.size(); ++i) {
        const auto& reward = m_package->rewards[i];
        auto icon = base::makeOwned<PackRewardIcon>(m_modules, reward.cnt, reward.type, reward.id_reward);
        icon->init();
        icon->setScale(ICON_SCALE, ICON_SCALE);
        const int column = static_cast<int>(i) % ICONS_PER_ROW;
        const int row = static_cast<int>(i) / ICONS_PER_ROW;
        // With 5 rewards the one at index 4 falls in column 1, row 1: x is -142.5 + 8 + 57.33 *
        // 1.5 = -48.5, and y is 32 + 52 + 52 * 0.42 = 53.84 + 52 = 105.84.
        icon->setPosition(-WIDTH / 2 + INNER_LEFT + cellWidth * (column + 0.5),
                          wellTop + cellHeight * row + cellHeight * 0.42);
        icon->addToContainer(m_container.get());
        m_icons.push_back(addElement(std::move(icon)));
    }

    // 4. The title.
    m_title = addLabel("title");
    m_title->setFontSize(TITLE_FONT_SIZE);
    m_title->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
    m_title->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    m_title->setPosition(0, TITLE_TOP);

    // 5. Power-up clips not in memory yet arrive with the loader.
    core::GfxLoader::start();
    if (p_parent != nullptr) addToContainer(p_parent);
}

void PaymentMultiPackageWrap::localize() {
    if (m_title != nullptr && m_package) m_title->setText(core::LocalizationSystem::trans(m_package->title));
}

void PaymentMultiPackageWrap::updatePrice(const std::optional<runtime::PriceRecord>& p_record) {
    // An absent record leaves the caption as it was: the unknown mark at first, later the last
    // known price.
    if (!p_record || m_buy == nullptr) return;
    m_buy->setText(PriceCaption::tall(*p_record, m_specialOffer));
}

void PaymentMultiPackageWrap::setEnabled(bool p_enabled) {
    if (m_buy != nullptr) m_buy->setEnabled(p_enabled);
}

void PaymentMultiPackageWrap::_destroy() {
    m_image = nullptr;
    PaymentPackageRow::_destroy();
}

}  // namespace gui
