/*
 * Builds a slim shop row for one package: a glow and picture at the left, the amount in the middle
 * and the buy button at the right. The button is placed before the amount and the note, because
 * both are kept clear of its left edge. A gem package takes its caption from its own gold price
 * and never asks the store, while other packages go through askStorePrice and updatePrice. The
 * bonus and note labels exist only for some packages and get their words in localize, after which
 * fitNote sizes the note's tag to the translated text.
 */
#include "gui/popups/container/PaymentPackageWrap.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/PaymentPackageDefinition.h"
#include "gui/components/ClipSource.h"
#include "gui/popups/container/PriceCaption.h"

namespace gui {

namespace {
// The two glows share one atlas and differ in their id and their json.
constexpr ClipSource LIGHT_PURPLE{"An_Ui_Resources_Light_Purple", "UI/An_Ui/An_Ui",
                                  "exports/ANIMATION/UI/An_Ui/An_Ui.atlas",
                                  "exports/ANIMATION/UI/An_Ui/An_Ui_Resources_Light_Purple.json"};
constexpr ClipSource LIGHT_YELLOW{"An_Ui_Resources_Light_Yellow", "UI/An_Ui/An_Ui",
                                  "exports/ANIMATION/UI/An_Ui/An_Ui.atlas",
                                  "exports/ANIMATION/UI/An_Ui/An_Ui_Resources_Light_Yellow.json"};

// How far the glow grows with the package's place: both ways, or only wider.
struct LightGrowth {
    double x = 1;
    double y = 1;
};
constexpr LightGrowth growthAt(int p_position) {
    switch (p_position) {
        case 2:
            return {1.3, 1.3};
        case 3:
            return {1.5, 1};
        case 4:
            return {1.75, 1};
        case 5:
            return {2, 1};
        default:
            // The empty braces take the defaults of LightGrowth, so a position outside 2 to 5
            // keeps the glow at its plain size.
            return {};
    }
}
}  // namespace

PaymentPackageWrap::PaymentPackageWrap(core::iGuiModules* p_modules, core::iDisplayObject* p_parent,
                                       std::shared_ptr<const game::PaymentPackageDefinition> p_package)
    : PaymentPackageRow(p_modules, WIDTH, HEIGHT, std::move(p_package)) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // From here on the package is read unchecked, also by addBuyButton. After this early return
    // the pointers stay null, and the methods below test for that.
    if (render == nullptr || !m_package) return;
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;

    auto box = base::makeOwned<BlueBox>(m_modules, false, HEIGHT);
    box->init();
    // The box's ends alone are taller than a row: squeezed to the row's height,
    // the rows stand 60 apart without covering each other's frames.
    const double squeeze = box->height() > HEIGHT ? HEIGHT / box->height() : 1;
    // A box a quarter taller than the row is squeezed by 1 / 1.25 = 0.8; a lower one keeps its
    // height. The width test avoids dividing by zero.
    if (box->width() > 0) box->setScale(WIDTH / box->width(), squeeze);
    box->setPosition(0, 0);
    box->addToContainer(m_container.get());
    m_box = addElement(std::move(box));

    // 1. The glow behind the picture.
    const double imageX = -WIDTH / 2 + IMAGE_LEFT;
    const ClipSource& light = gemPackage() ? LIGHT_PURPLE : LIGHT_YELLOW;
    m_light = render->createPuppet();
    m_light->addToContainer(m_container.get());
    light.build(*m_light, light.loadedPage(), std::string(light.id), true, true, scale * LIGHT_SCALE);
    const LightGrowth growth = growthAt(m_package->position);
    // This has to come after build, which is given the even scale: here the position's growth is
    // put on top. At position 3 the glow is 1.5 times as wide and no taller.
    m_light->setScale(scale * LIGHT_SCALE * growth.x, scale * LIGHT_SCALE * growth.y);
    m_light->setPosition(imageX, HEIGHT / 2);
    m_image = render->createSprite();
    m_image->initialize(m_package->image);
    m_image->setScale(scale, scale);
    m_image->setPosition(imageX, HEIGHT / 2);
    m_image->addToContainer(m_container.get());

    // 2, 3. The buy button: a gem package shows its gold price, others the store's.
    addBuyButton(BUY_FACE, scale, CAPTION_FONT_SIZE);
    // The position is the button's centre, so half its width is taken off to keep the right edge
    // BUTTON_RIGHT inside the row. The width is read after addBuyButton has set the face scale.
    m_buy->setPosition(WIDTH / 2 - m_buy->width() / 2 - BUTTON_RIGHT, HEIGHT / 2);
    // This branch skips askStorePrice, so a gem package keeps its button even where the store is
    // closed.
    if (gemPackage()) {
        m_goldIcon = render->createSprite();
        m_goldIcon->initialize(GOLD_ICON);
        m_goldIcon->setScale(scale * GOLD_ICON_SCALE, scale * GOLD_ICON_SCALE);
        m_goldIcon->addToContainer(m_buy->faceContainer());
        m_buy->setFontSize(m_package->goldPrice >= SMALL_CAPTION_FROM ? SMALL_CAPTION_FONT_SIZE : CAPTION_FONT_SIZE);
        m_buy->setText(std::to_string(m_package->goldPrice));
        // The coin's left edge stands 6 inside the face. On a face 80 wide a coin 20 wide is
        // centred at -40 + 10 + 6 = -24 and covers -34 to -14.
        m_goldIcon->setPosition(-m_buy->faceWidth() / 2.0 + m_goldIcon->width() / 2.0 + 6, 0);
        // The caption moves right by half the coin and a gap, cut to a whole number, so that coin
        // and price look centred together.
        m_buy->setLabelOffsetX(base::truncate(m_goldIcon->width() / 2.0 + GOLD_ICON_GAP));
    } else {
        askStorePrice();
    }

    // 4. The amount.
    m_count = addLabel("count");
    m_count->setFontSize(COUNT_FONT_SIZE);
    m_count->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
    m_count->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    m_count->setPosition(COUNT_X, HEIGHT / 2 + 4);
    // Only the first reward is counted; a package without rewards shows an empty amount.
    m_count->setText(m_package->rewards.empty() ? "" : std::to_string(m_package->rewards.front().cnt));
    // A long amount moves left rather than run into the button.
    const double buttonLeft = m_buy->x() - m_buy->faceWidth() / 2.0;
    // The width is that of the text set above, so the test must follow it. If the amount has to
    // end at 56 and is 50 wide, its centre goes to 56 - 25 = 31 and its right edge lands on 56.
    if (COUNT_X + m_count->width() / 2 > buttonLeft - COUNT_GAP) {
        m_count->setPosition(buttonLeft - COUNT_GAP - m_count->width() / 2, HEIGHT / 2 + 4);
    }

    // 5. The bonus, at the lower left.
    if (m_package->bonus > 0) {
        // Without a bonus the label is never made, and localize skips it by its null pointer.
        m_bonus = addLabel("bonus");
        m_bonus->setFontSize(BONUS_FONT_SIZE);
        m_bonus->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
        m_bonus->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_BOTTOM);
        m_bonus->setPosition(-WIDTH / 2 + BONUS_LEFT, HEIGHT - BONUS_BOTTOM / 2);
        m_bonus->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    }
    // 6. The note above the amount, on its tag.
    if (m_package->position == 3 || m_package->position == 5) {
        m_noteTag = render->createSprite();
        m_noteTag->initialize(NOTE_TAG);
        // A first place only: fitNote moves tag and note together once the text is known.
        m_noteTag->setPosition(COUNT_X, NOTE_Y);
        m_noteTag->addToContainer(m_container.get());
        m_note = addLabel("note");
        m_note->setFontSize(NOTE_FONT_SIZE);
        m_note->setColor(255, 230, 90);
        m_note->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
        m_note->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
        m_note->setPosition(COUNT_X, NOTE_Y);
    }
    if (p_parent != nullptr) addToContainer(p_parent);
}

bool PaymentPackageWrap::gemPackage() const {
    // A missing package counts as not a gem package, so updatePrice can ask before it has tested
    // anything else.
    return m_package && m_package->packType == game::PaymentPackageDefinition::PACK_TYPE_GEM;
}

void PaymentPackageWrap::localize() {
    if (!m_package) return;
    if (m_bonus != nullptr) {
        const bool gold = m_package->packType == game::PaymentPackageDefinition::PACK_TYPE_GOLD;
        m_bonus->setText(
            core::LocalizationSystem::trans(gold ? BONUS_GOLD : BONUS_OTHER, {std::to_string(m_package->bonus)}));
    }
    if (m_note != nullptr) {
        // The note exists only at positions 3 and 5, so whatever is not 3 here is 5.
        m_note->setText(core::LocalizationSystem::trans(m_package->position == 3 ? NOTE_POSITION_3 : NOTE_POSITION_5));
        // Comes after setText, because the fit is measured on the translated words.
        fitNote();
    }
}

void PaymentPackageWrap::fitNote() {
    // Tag and note are made together, and the amount is needed as the place to stand over.
    if (m_note == nullptr || !m_noteTag || m_count == nullptr) return;
    // A long word in another language is written smaller rather than run out of its tag.
    m_note->setFontSize(NOTE_FONT_SIZE);
    const double room = NOTE_MAX_WIDTH - 2 * NOTE_TAG_PADDING;
    // The width is measured at the full font size, restored above so that an earlier, longer text
    // leaves no trace. With room for 60, a note 80 wide is written at 60 / 80 = 0.75 of that size.
    if (m_note->width() > room) m_note->setFontSize(NOTE_FONT_SIZE * room / m_note->width());
    // The tag may still carry the scale of an earlier call. Back at 1 it reports its picture's own
    // size, which the divisions below rely on.
    m_noteTag->setScale(1, 1);
    const double tagWidth = m_noteTag->width();
    const double tagHeight = m_noteTag->height();
    // A picture without size cannot be scaled to fit, so tag and note stay where they were.
    if (tagWidth <= 0 || tagHeight <= 0) return;
    // Measured again, since the note may have been written smaller just above; the cap keeps the
    // tag within NOTE_MAX_WIDTH.
    const double width = std::min(NOTE_MAX_WIDTH, m_note->width() + 2 * NOTE_TAG_PADDING);
    m_noteTag->setScale(width / tagWidth, NOTE_TAG_HEIGHT / tagHeight);
    // Over the amount; a wide tag leans left, clear of the button.
    const double buttonLeft = m_buy != nullptr ? m_buy->x() - m_buy->faceWidth() / 2.0 : WIDTH / 2;
    // The amount's centre may already have been moved left by the constructor. With the amount at
    // 31 and a limit of 56, a tag 70 wide goes to min(31, 56 - 35) = 21, while one 40 wide stays
    // at 31.
    const double x = std::min(m_count->x(), buttonLeft - COUNT_GAP - width / 2);
    m_noteTag->setPosition(x, NOTE_Y);
    m_note->setPosition(x, NOTE_Y);
}

void PaymentPackageWrap::updatePrice(const std::optional<runtime::PriceRecord>& p_record) {
    // A gem package keeps its gold price.
    if (!p_record || m_buy == nullptr || gemPackage()) return;
    m_buy->setText(PriceCaption::slim(*p_record));
}

void PaymentPackageWrap::_destroy() {
    // These four are owned by the row directly, not through the element list, and are released
    // before the base class takes down the rest.
    m_light = nullptr;
    m_image = nullptr;
    m_goldIcon = nullptr;
    m_noteTag = nullptr;
    PaymentPackageRow::_destroy();
}

}  // namespace gui
