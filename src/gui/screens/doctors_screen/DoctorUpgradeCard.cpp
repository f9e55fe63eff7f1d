/*
 * Builds and updates the training panel: a damage row, an essence bar with the boosts button, a
 * price row and the train button. _init creates the parts and must run before setDoctor, the
 * onChange methods or drawUpgradePrice, since these use the parts without checking them. setDoctor
 * stores the doctor and picks its unit picture and bar colour, but redraws no numbers. Damage and
 * the badge count arrive as arguments of the onChange methods, while drawUpgradePrice reads level
 * and essences from the stored doctor, so it has to be called again after either changes.
 */
#include "gui/screens/doctors_screen/DoctorUpgradeCard.h"

#include <array>

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/ProgressDoctor.h"
#include "gui/FontColor.h"

namespace gui {
namespace {

using core::LocalizationSystem;

// What a doctor fights with, and the colour of its essence bar.
struct DoctorColour {
    const char* unit;
    // Channels run from 0 to 255 and are divided by CHANNEL when applied, so a green of 115
    // becomes about 0.45.
    double red, green, blue;
};
// The order is significant: setDoctor reads the entry at doctor id minus one, so id 1 is the green
// row and id 5 the red one.
constexpr std::array<DoctorColour, 5> DOCTOR_COLOURS{{{"Gr_Unit_Green_1.png", 115, 224, 0},
                                                      {"Gr_Unit_Violet_1.png", 178, 21, 248},
                                                      {"Gr_Unit_Yellow_1.png", 255, 215, 46},
                                                      {"Gr_Unit_Blue_1.png", 17, 217, 247},
                                                      {"Gr_Unit_Red_1.png", 255, 25, 0}}};
constexpr double CHANNEL = 255;

}  // namespace

DoctorUpgradeCard::DoctorUpgradeCard(GuiRequirements* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules), m_panelWidth(p_width), m_panelHeight(p_height) {}

// p_scale stretches the width only; the height stays at the art scale. Callers that need both axes
// changed call setScale again afterwards. The caller has to keep the returned owner, as the sprite
// is released with it.
base::Owned<core::iSprite> DoctorUpgradeCard::sprite(const char* p_texture, double p_x, double p_y, double p_scale) {
    const double art = modules()->screen()->assetsScale();
    auto made = modules()->renderSystem()->createSprite();
    // A null name becomes an empty optional, because building a std::string from a null pointer is
    // undefined. The unit picture starts this way and gets its texture in setDoctor.
    made->initialize(p_texture != nullptr ? std::optional<std::string>(p_texture) : std::nullopt);
    made->setScale(art * p_scale, art);
    made->setPosition(p_x, p_y);
    made->addToContainer(m_container.get());
    return made;
}

// The label starts empty at the origin. Labels are placed by their top left corner and sprites by
// their centre, which is why label positions subtract half the text's size. Text must therefore be
// set before the label is placed.
base::Owned<core::Label> DoctorUpgradeCard::label(double p_size) {
    auto made = base::makeOwned<core::Label>();
    made->init(0, 0, m_container.get(), "", modules()->renderSystem());
    made->setFontSize(p_size);
    return made;
}

// Later parts draw over earlier ones, so creation order is part of the layout: backgrounds come
// before their contents and each shadow label before the label it belongs to.
void DoctorUpgradeCard::_init() {
    QMGuiElement::_init();
    const double art = modules()->screen()->assetsScale();
    const double buttons = modules()->screen()->buttonsScale();

    m_damageBG = sprite(ROW_BG, 15, DAMAGE_Y);
    m_damageBG->setScale(art * DAMAGE_ROW_SHARE, art * DAMAGE_ROW_HEIGHT);
    m_btnInfo = addButton("info", INFO_FACE, m_container.get());
    m_btnInfo->setFaceScale(art, art);
    // The panel's middle is x = 0, so minus half the width is its left edge. On a panel 400 wide
    // the button's centre lands at -168.
    m_btnInfo->setPosition(-m_panelWidth / 2 + 32, DAMAGE_Y);
    m_btnInfo->signalOnMouseClick.add(this, &DoctorUpgradeCard::onInfo);
    m_infoIcon = modules()->renderSystem()->createSprite();
    m_infoIcon->initialize(INFO_ICON);
    m_infoIcon->setScale(art, art);
    m_infoIcon->addToContainer(m_btnInfo->container());
    // The icon lies on top of the info button and must not take the mouse from it.
    m_infoIcon->setMouseEnabled(false);
    // Measured from the left end of the damage row, so the row's final scale has to be set first.
    m_unit = sprite(nullptr, m_damageBG->x() - m_damageBG->width() / 2.0 + 26, DAMAGE_Y);
    m_unit->setScale(art * UNIT_SCALE, art * UNIT_SCALE);
    m_lblDamageShadow = label(0.9);
    m_lblDamageShadow->setColor(FontColor::H2_SHADOW);
    m_lblDamage = label(0.9);

    m_thermometer = sprite(ROW_BG, 0, ESSENCE_Y);
    m_upgBarBottom = sprite(BAR_BACK, -m_panelWidth / 2 + 90, ESSENCE_Y);
    // The fill goes between back and frame, so the frame covers its edges. Its size and position
    // here are provisional until drawUpgradePrice sets them.
    m_upgBarEssence = sprite(BAR_FILL, m_upgBarBottom->x(), ESSENCE_Y);
    m_upgBarTop = sprite(BAR_FRAME, m_upgBarBottom->x(), ESSENCE_Y);
    m_btnUpgradeBoost = addButton("boosts", BOOSTS_FACE, m_container.get());
    m_btnUpgradeBoost->setFaceScale(buttons * 0.8, buttons * 0.8);
    m_btnUpgradeBoost->setLabel();
    m_btnUpgradeBoost->setFontSize(0.7);
    m_btnUpgradeBoost->setColor(FontColor::BUTTON_TEXT);
    m_btnUpgradeBoost->setPosition(m_panelWidth / 2 - 68, ESSENCE_Y);
    // The badge sits on the button's top right corner, which is known only once the button has its
    // face scale and position.
    const double badgeX = m_btnUpgradeBoost->x() + m_btnUpgradeBoost->faceWidth() / 2.0 - 4;
    const double badgeY = ESSENCE_Y - m_btnUpgradeBoost->faceHeight() / 2.0 + 2;
    m_cntBG = sprite(BADGE, badgeX, badgeY);
    m_cntBG->setMouseEnabled(false);
    m_lblEssences = label(0.6);

    m_priceBG = sprite(ROW_BG, 0, PRICE_ROW_Y);
    // Over the price row, which would otherwise hide it.
    m_lblSubTitle = label(0.8);
    m_lblSubTitle->setColor(SUBTITLE_COLOUR);
    m_spriteExperiences = sprite(EXPERIENCE_ICON, -50, PRICE_Y, 0.6);
    m_lbl_price_experiences_shadow = label(0.9);
    m_lbl_price_experiences_shadow->setColor(FontColor::H2_SHADOW);
    m_lbl_price_experiences = label(0.9);
    m_spriteTheory = sprite(GEMS_ICON, -20, PRICE_Y, 0.6);
    // Sets both axes to keep the icon's proportions. The price layout measures these widths, so
    // the scale also affects where the amounts land.
    m_spriteTheory->setScale(art * 0.6, art * 0.6);
    m_spriteExperiences->setScale(art * 0.6, art * 0.6);
    m_lbl_price_theory_shadow = label(0.9);
    m_lbl_price_theory_shadow->setColor(FontColor::H2_SHADOW);
    m_lbl_price_theory = label(0.9);

    m_btnUpgrade = addButton("train", TRAIN_FACE, m_container.get());
    m_btnUpgrade->setFaceScale(buttons, buttons);
    m_btnUpgrade->setLabel();
    m_btnUpgrade->setFontSize(0.9);
    m_btnUpgrade->setColor(FontColor::BUTTON_TEXT);
    m_btnUpgrade->setPosition(0, m_panelHeight - TRAIN_BOTTOM);
    // Starts with the badge hidden and the boosts button disabled until a real count comes in.
    onChangeEssences(0);
    onChangeDamage(0);
}

// The checks let this run while the parts do not exist. The subtitle is centred after its text is
// set, because its width depends on the language.
void DoctorUpgradeCard::localize() {
    if (m_lblSubTitle) {
        m_lblSubTitle->setText(LocalizationSystem::trans(SUBTITLE_TEXT));
        m_lblSubTitle->setPosition(-m_lblSubTitle->width() / 2.0, SUBTITLE_Y - m_lblSubTitle->height() / 2.0);
    }
    if (m_btnUpgrade != nullptr) m_btnUpgrade->setText(LocalizationSystem::trans(TRAIN_TEXT));
    if (m_btnUpgradeBoost != nullptr) m_btnUpgradeBoost->setText(LocalizationSystem::trans(BOOSTS_TEXT));
}

void DoctorUpgradeCard::setDoctor(game::ProgressDoctor* p_doctor) {
    m_doctor = p_doctor;
    const int id = m_doctor != nullptr ? m_doctor->id_def() : 0;
    // No doctor counts as id 0 and ends here too, with the unit hidden and the bar white. The
    // check also keeps the table lookup below in range.
    if (id < 1 || id > static_cast<int>(DOCTOR_COLOURS.size())) {
        m_unit->setVisible(false);
        m_upgBarEssence->setColor(1, 1, 1);
        return;
    }
    const DoctorColour& colour = DOCTOR_COLOURS.at(id - 1);
    m_unit->setTexture(colour.unit);
    m_unit->setVisible(true);
    m_upgBarEssence->setColor(colour.red / CHANNEL, colour.green / CHANNEL, colour.blue / CHANNEL);
}

// Changes the texts only; callers place both labels afterwards, the shadow offset by
// SHADOW_OFFSET.
void DoctorUpgradeCard::setShadowed(core::Label& p_label, core::Label& p_shadow, const std::string& p_text) {
    p_label.setText(p_text);
    p_shadow.setText(p_text);
}

void DoctorUpgradeCard::onChangeDamage(int p_damage) {
    const std::string text = LocalizationSystem::trans(DAMAGE_TEXT) + " " + std::to_string(p_damage);
    setShadowed(*m_lblDamage, *m_lblDamageShadow, text);
    // Right-aligned against the row's right end.
    const double right = m_damageBG->x() + m_damageBG->width() / 2.0 - 12;
    const double y = DAMAGE_Y - m_lblDamage->height() / 2.0;
    // With the right limit at 100, a text 80 wide starts at 20, so longer numbers grow to the
    // left.
    m_lblDamage->setPosition(right - m_lblDamage->width(), y);
    m_lblDamageShadow->setPosition(m_lblDamage->x() + SHADOW_OFFSET, y + SHADOW_OFFSET);
}

void DoctorUpgradeCard::onChangeEssences(int p_count) {
    const bool some = p_count > 0;
    m_cntBG->setVisible(some);
    m_lblEssences->setVisible(some);
    m_btnUpgradeBoost->setEnabled(some);
    // A count of zero or less leaves the old text in place, hidden along with the badge.
    if (!some) return;
    m_lblEssences->setText(std::to_string(p_count));
    m_lblEssences->setPosition(m_cntBG->x() - m_lblEssences->width() / 2.0,
                               m_cntBG->y() - m_lblEssences->height() / 2.0);
}

// The width a full bar would have, or 0 while the bar does not exist.
double DoctorUpgradeCard::fullFillWidth() const { return m_upgBarBottom ? m_upgBarBottom->width() - FILL_INSET : 0; }

// Everything in the price row is hidden first, so a missing doctor, a missing table or a fully
// trained doctor leaves it empty.
void DoctorUpgradeCard::drawUpgradePrice() {
    for (core::iSprite* icon : {m_spriteExperiences.get(), m_spriteTheory.get()}) icon->setVisible(false);
    for (core::Label* amount : {m_lbl_price_experiences.get(), m_lbl_price_experiences_shadow.get(),
                                m_lbl_price_theory.get(), m_lbl_price_theory_shadow.get()}) {
        amount->setVisible(false);
    }
    const auto* table = modules()->definitionsSystem()->boostUpgradesDefinitions();
    const auto training = table != nullptr ? table->get(TRAINING_TABLE) : nullptr;
    // The row wanted is the one for the next level. With 10 levels in the table, a doctor at level
    // 9 gets row 10 and one at level 10 gets none.
    if (training && m_doctor != nullptr && m_doctor->level() < static_cast<int>(training->levels.size())) {
        if (const game::BoostLevelDefinition* row = training->getLevelByID(m_doctor->level() + 1)) {
            // Shown amounts sit side by side, centred in the row.
            std::vector<std::pair<core::iSprite*, std::pair<core::Label*, core::Label*>>> shown;
            if (row->exps > 0) {
                setShadowed(*m_lbl_price_experiences, *m_lbl_price_experiences_shadow, std::to_string(row->exps));
                shown.push_back(
                    {m_spriteExperiences.get(), {m_lbl_price_experiences.get(), m_lbl_price_experiences_shadow.get()}});
            }
            if (row->tgems > 0) {
                setShadowed(*m_lbl_price_theory, *m_lbl_price_theory_shadow, std::to_string(row->tgems));
                shown.push_back({m_spriteTheory.get(), {m_lbl_price_theory.get(), m_lbl_price_theory_shadow.get()}});
            }
            double total = 0;
            // An icon 30 wide with a label 40 wide takes 90. Two such amounts take 180, so the
            // first starts at -90 and the second at 0.
            for (const auto& [icon, labels] : shown) total += icon->width() + 4 + labels.first->width() + 16;
            double x = -total / 2;
            for (const auto& [icon, labels] : shown) {
                icon->setPosition(x + icon->width() / 2.0, PRICE_Y);
                icon->setVisible(true);
                x += icon->width() + 4;
                const double y = PRICE_Y - labels.first->height() / 2.0;
                labels.first->setPosition(x, y);
                labels.second->setPosition(x + SHADOW_OFFSET, y + SHADOW_OFFSET);
                labels.first->setVisible(true);
                labels.second->setVisible(true);
                x += labels.first->width() + 16;
            }
            m_btnUpgrade->setText(LocalizationSystem::trans(TRAIN_TEXT));
        }
    }

    // The fill grows from the back's left end in fifths.
    const int essences = m_doctor != nullptr ? m_doctor->essences() : 0;
    const int ratio = game::ConfigDefinition::ESSENCES_RATIO;
    // The remainder of a negative number is negative in C++, so the ratio is added and the
    // remainder taken again. With a ratio of 5, 7 essences give 2, 10 give 0 and -1 gives 4.
    const int part = ((essences % ratio) + ratio) % ratio;
    const double art = modules()->screen()->assetsScale();
    // Back to the plain scale before measuring; otherwise the width left by the previous call
    // would be taken for the natural one.
    m_upgBarEssence->setScale(art, art);
    const double natural = m_upgBarEssence->width();
    const double fullHeight = m_upgBarBottom->height() - FILL_INSET;
    const double scaleY =
        natural > 0 && m_upgBarEssence->height() > 0 ? art * fullHeight / m_upgBarEssence->height() : art;
    // With 200 of usable width, a part of 2 and a ratio of 5, the fill is 80 wide. A part of 0
    // hides it.
    const double width = fullFillWidth() * part / ratio;
    m_upgBarEssence->setVisible(part > 0);
    if (natural > 0) m_upgBarEssence->setScale(art * width / natural, scaleY);
    const double left = m_upgBarBottom->x() - m_upgBarBottom->width() / 2.0 + FILL_INSET / 2;
    // The sprite is placed by its centre, so half the width is added to hold the left end still as
    // the fill grows.
    m_upgBarEssence->setPosition(left + width / 2, ESSENCE_Y);
}

// Sprites and labels are released before the base class tears down. Once they are null,
// fullFillWidth returns 0 and localize skips the subtitle.
void DoctorUpgradeCard::_destroy() {
    for (auto* owned : {&m_damageBG, &m_infoIcon, &m_unit, &m_thermometer, &m_upgBarBottom, &m_upgBarEssence,
                        &m_upgBarTop, &m_cntBG, &m_priceBG, &m_spriteExperiences, &m_spriteTheory}) {
        *owned = nullptr;
    }
    for (auto* owned : {&m_lblDamage, &m_lblDamageShadow, &m_lblEssences, &m_lblSubTitle, &m_lbl_price_experiences,
                        &m_lbl_price_experiences_shadow, &m_lbl_price_theory, &m_lbl_price_theory_shadow}) {
        *owned = nullptr;
    }
    QMGuiElement::_destroy();
}

}  // namespace gui
