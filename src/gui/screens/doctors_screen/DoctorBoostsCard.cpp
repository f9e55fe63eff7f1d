/*
 * Fills and redraws a panel in which a row of selectors picks one boost slot and the large view
 * below shows its state. setDoctor sorts the doctor's slots into m_boosts, where a slot's index
 * equals the id of its selector, and then calls refresh, which picks the first selector. From
 * there onBtnBoost does the drawing: it looks up the slot and its progress, updates pips,
 * selectors and icon, and takes the sentence and gain from describe. The panel must be initialised
 * before setDoctor, refresh or onBtnBoost is called, since these use the parts made in _init
 * without null checks. isOpen is static, so that the page applies the same opening rule before it
 * spends anything.
 */
#include "gui/screens/doctors_screen/DoctorBoostsCard.h"

#include <array>
#include <utility>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"

namespace gui {
namespace {

using core::LocalizationSystem;

// The unit names of a tile colour: one unit, several units.
struct UnitNames {
    int colour;
    const char* one;
    const char* several;
};
// Keyed by colour 5 to 9; unitName turns a colour outside this list into an empty string.
constexpr std::array<UnitNames, 5> UNIT_NAMES{{{5, "main196", "main201"},
                                               {6, "main199", "main204"},
                                               {7, "main200", "main205"},
                                               {8, "main197", "main202"},
                                               {9, "main198", "main203"}}};

std::string unitName(int p_colour, bool p_several) {
    for (const UnitNames& names : UNIT_NAMES) {
        if (names.colour == p_colour) return LocalizationSystem::trans(p_several ? names.several : names.one);
    }
    return {};
}

// How many tiles a recolouring boost turns, by level; its grade's power is not used.
constexpr std::array<int, 5> RECOLOR_COUNTS{8, 12, 16, 20, 24};
// Must equal the distance between neighbours in RECOLOR_COUNTS (12 - 8 = 4), because describe
// reports it as the gain instead of subtracting the counts.
constexpr int RECOLOR_STEP = 4;

}  // namespace

DoctorBoostsCard::DoctorBoostsCard(GuiRequirements* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules), m_panelWidth(p_width), m_panelHeight(p_height) {}

// A positive unlock_level is compared with the level about to be played, so a slot of level 10
// opens once level 9 is completed. p_boost matters just for slots unlocked by purchase and may be
// null.
bool DoctorBoostsCard::isOpen(const game::DoctorBoostDefinition& p_slot, int p_completedLevel,
                              game::ProgressBoost* p_boost) {
    if (p_slot.unlock_level > 0) return p_slot.unlock_level <= p_completedLevel + 1;
    return p_slot.unlock_level == game::DoctorBoostDefinition::UNLOCK_BY_PURCHASE && p_boost != nullptr &&
           p_boost->bought() == 1;
}

// Works from its arguments and the tables above alone. An unknown type returns an empty text and
// no gain, and onBtnBoost then hides both lines.
DoctorBoostsCard::Description DoctorBoostsCard::describe(const std::string& p_type, int p_level, int p_power,
                                                         int p_nextPower, double p_multiplier, double p_nextMultiplier,
                                                         int p_colour) {
    const std::string power = std::to_string(p_power);
    if (p_type == "horizontal")
        return {LocalizationSystem::trans("main470", {power, power}), double(p_nextPower - p_power)};
    if (p_type == "vertical")
        return {LocalizationSystem::trans("main471", {power, power}), double(p_nextPower - p_power)};
    // The count comes from the level, not from p_power. Level 2 reads index 1 and gives 12 tiles
    // with a gain of 4; level 5 gives 24 tiles and a gain of 0, as the table ends there.
    if (p_type == "randomrecolor" || p_type == "reassembly") {
        // Keeps at() within the table, since it throws on a bad index; a level outside 1 to 5
        // shows a count of 0.
        const bool known = p_level >= 1 && p_level <= static_cast<int>(RECOLOR_COUNTS.size());
        const int count = known ? RECOLOR_COUNTS.at(p_level - 1) : 0;
        const bool last = p_level >= static_cast<int>(RECOLOR_COUNTS.size());
        return {LocalizationSystem::trans("main474", {std::to_string(count), unitName(p_colour, false)}),
                last ? 0.0 : RECOLOR_STEP};
    }
    // This type grows by its multiplier, so both the text and the gain leave the power aside.
    if (p_type == "pill") {
        return {LocalizationSystem::trans("main472", {base::numberToText(p_multiplier)}),
                double(base::truncate(p_nextMultiplier - p_multiplier))};
    }
    // These two name their tiles in the form for several units, while the recolouring types use
    // the form for one.
    if (p_type == "activator" || p_type == "picker") {
        return {LocalizationSystem::trans("main473", {power, unitName(p_colour, true)}), double(p_nextPower - p_power)};
    }
    return {};
}

// The base init goes first because what follows hangs its parts on m_container. Sprites and labels
// are owned by this class; selectors, box and upgrade button are kept as plain pointers.
void DoctorBoostsCard::_init() {
    QMGuiElement::_init();
    GuiRequirements* bag = modules();
    core::iRenderSystem* render = bag->renderSystem();
    const double art = bag->screen()->assetsScale();

    for (int i = 0; i < SELECTORS; ++i) {
        // The id given here is the position in the row, and onBtnBoost uses it as an index into
        // m_boosts.
        auto button = base::makeOwned<DoctorBoostButton>(i, bag);
        button->addToContainer(m_container.get());
        button->setVisible(false);
        button->signalOnMouseClick.add(this, &DoctorBoostsCard::onBtnBoost);
        m_boostButtons.at(i) = addElement(std::move(button));
    }

    auto box = base::makeOwned<BlueBox>(bag, true, BOX_HEIGHT);
    box->init();
    // Stretches the box sideways to the panel's width less 24: a panel of 324 and a box of 200
    // give a scale of 1.5. A box without width keeps scale 1, which avoids a division by zero.
    const double boxScale = box->width() > 0 ? (m_panelWidth - 24) / box->width() : 1;
    box->setScale(boxScale, 1);
    box->setPosition(0, BOX_TOP);
    box->addToContainer(m_container.get());
    m_blueBox = addElement(std::move(box));

    // x = 0 is the middle of the panel, so the left edge lies half a width to the negative side.
    const double left = -m_panelWidth / 2;
    m_boostIcon = render->createSprite();
    // Starts without a texture; onBtnBoost sets the picture of the picked boost.
    m_boostIcon->initialize(std::nullopt);
    m_boostIcon->setPreMultiplied(false);
    m_boostIcon->setPosition(left + 52, BOX_TOP + 42);
    m_boostIcon->addToContainer(m_container.get());
    m_boostLock = render->createSprite();
    m_boostLock->initialize(DoctorBoostButton::LOCK);
    m_boostLock->setScale(art, art);
    // A quarter of the icon's size, 60 / 4 = 15, moves the padlock right and down from the icon's
    // centre.
    m_boostLock->setPosition(left + 52 + LARGE_ICON_SIZE / 4, BOX_TOP + 42 + LARGE_ICON_SIZE / 4);
    m_boostLock->setVisible(false);
    m_boostLock->addToContainer(m_container.get());
    m_boostLevelBG = render->createSprite();
    m_boostLevelBG->initialize(LEVEL_BADGE);
    m_boostLevelBG->setScale(art, art);
    m_boostLevelBG->setPosition(left + 52, BOX_TOP + 88);
    m_boostLevelBG->addToContainer(m_container.get());
    m_boostLevelLbl = base::makeOwned<core::Label>();
    // Its place depends on the size of its text, so onBtnBoost positions it after setting the
    // level.
    m_boostLevelLbl->init(0, 0, m_container.get(), "", render);
    m_boostLevelLbl->setFontSize(0.5);
    m_boostLevelLbl->setColor(BADGE_COLOUR);

    m_boostDescLbl = base::makeOwned<core::Label>();
    m_boostDescLbl->init(left + 100, BOX_TOP + 14, m_container.get(), "", render);
    m_boostDescLbl->setFontSize(DESCRIPTION_FONT_SIZE);
    m_boostUpgradeLbl = base::makeOwned<core::Label>();
    m_boostUpgradeLbl->init(left + 100, BOX_TOP + 80, m_container.get(), "", render);
    m_boostUpgradeLbl->setFontSize(DESCRIPTION_FONT_SIZE);
    m_boostUpgradeLbl->setColor(INCREASE_COLOUR);

    const double pipsY = BOX_TOP + BOX_HEIGHT + PIPS_GAP;
    m_levelsBG = render->createSprite();
    m_levelsBG->initialize(PIPS_BG);
    m_levelsBG->setScale(art, art);
    m_levelsBG->setPosition(0, pipsY);
    m_levelsBG->addToContainer(m_container.get());
    for (int i = 0; i < TOP_LEVEL; ++i) {
        auto& pip = m_levelIcons.at(i);
        pip = render->createSprite();
        pip->initialize(PIP_OFF);
        pip->setScale(art, art);
        // Centres the row on x = 0: with five pips and a step of 26 they stand at -52, -26, 0, 26
        // and 52. Dividing by 2.0 would keep an even number centred as well.
        pip->setPosition((i - (TOP_LEVEL - 1) / 2.0) * PIP_STEP, pipsY);
        pip->addToContainer(m_container.get());
    }

    m_btnUpgrade = addButton("upgradeBoost", UPGRADE_FACE, m_container.get());
    const double buttons = bag->screen()->buttonsScale();
    m_btnUpgrade->setFaceScale(buttons, buttons);
    m_btnUpgrade->setLabel();
    m_btnUpgrade->setFontSize(0.9);
    m_btnUpgrade->setColor(FontColor::BUTTON_TEXT);
    m_btnUpgrade->setPosition(0, m_panelHeight - UPGRADE_BOTTOM);
    drawUpgradePrice();
}

void DoctorBoostsCard::drawUpgradePrice() {
    if (m_btnUpgrade != nullptr) m_btnUpgrade->setText(LocalizationSystem::trans(UPGRADE_TEXT));
}

// The level about to be played, one above the last completed. Without modules or progress it is 1,
// as for a player who has completed nothing.
int DoctorBoostsCard::nextLevel() const {
    const GuiRequirements* bag = modules();
    return bag != nullptr && bag->progress() != nullptr ? bag->progress()->completed_level() + 1 : 1;
}

// Null stands for no progress to show, either because the slot has no boost definition or because
// none was found; callers have to test for it.
game::ProgressBoost* DoctorBoostsCard::progressOf(const game::DoctorBoostDefinition& p_slot) const {
    if (!p_slot.boostDefinition || modules() == nullptr) return nullptr;
    return modules()->progress()->boosts().getBoost(p_slot.boostDefinition->id_def());
}

// Accepts null, which empties the list and hides the selectors. The selection is reset in either
// case, as refresh picks the first selector again.
void DoctorBoostsCard::setDoctor(game::ProgressDoctor* p_doctor) {
    m_doctor = p_doctor;
    m_boosts.clear();
    if (m_doctor != nullptr) {
        const int completed = nextLevel() - 1;
        // Slots keep the doctor's order within their group.
        std::vector<std::shared_ptr<game::DoctorBoostDefinition>> open, bought, locked;
        for (const auto& slot : m_doctor->boosts()) {
            if (!slot) continue;
            game::ProgressBoost* boost = progressOf(*slot);
            // A slot offered for purchase and not yet bought goes into no group and so gets no
            // selector. An index in m_boosts is therefore not an index in the doctor's own list.
            if (slot->unlock_level > 0) {
                (isOpen(*slot, completed, boost) ? open : locked).push_back(slot);
            } else if (slot->unlock_level == game::DoctorBoostDefinition::UNLOCK_BY_PURCHASE && boost != nullptr &&
                       boost->bought() == 1) {
                bought.push_back(slot);
            }
        }
        // Open first, then the bought ones, then the locked; five selectors at most.
        for (auto* group : {&open, &bought, &locked}) {
            // With three open, one bought and three locked slots, the first locked one takes the
            // fifth place and the other two are left out.
            for (auto& slot : *group) {
                if (m_boosts.size() < SELECTORS) m_boosts.push_back(slot);
            }
        }
    }
    // The first selector's width stands for the others, so the row relies on equal widths.
    const double step = (m_boostButtons.front()->width() + SELECTOR_GAP);
    const double shown = static_cast<double>(m_boosts.size());
    for (int i = 0; i < SELECTORS; ++i) {
        DoctorBoostButton* button = m_boostButtons.at(i);
        if (i >= static_cast<int>(m_boosts.size())) {
            button->setVisible(false);
            continue;
        }
        const auto& slot = m_boosts.at(i);
        button->setIcon(slot->boostDefinition ? slot->boostDefinition->asset_file() : std::string());
        if (game::ProgressBoost* boost = progressOf(*slot)) button->setLevel(boost->level());
        // Centres the shown selectors on x = 0: with a step of 60, two stand at -30 and 30, three
        // at -60, 0 and 60.
        button->setPosition((i - (shown - 1) / 2) * step, SELECTORS_Y);
        button->setVisible(true);
    }
    refresh();
}

void DoctorBoostsCard::refresh() { onBtnBoost(m_boostButtons.front(), true); }

// The first selector stays picked even when the doctor has no slots, so its id is checked against
// the list before it is used.
std::shared_ptr<game::DoctorBoostDefinition> DoctorBoostsCard::getSelectedBoost() const {
    if (m_selectedButton == nullptr || m_selectedButton->id() >= static_cast<int>(m_boosts.size())) return nullptr;
    return m_boosts.at(m_selectedButton->id());
}

// Redraws the whole card for the picked selector. It serves the selectors' click signal, refresh,
// and the page after a confirmed upgrade; p_unlocked decides between the description and the
// locked view.
void DoctorBoostsCard::onBtnBoost(DoctorBoostButton* p_button, bool p_unlocked) {
    if (p_button == nullptr || modules() == nullptr) return;
    // Clearing the old mark before setting the new one lets a second pick of the same selector end
    // up marked.
    if (m_selectedButton != nullptr) m_selectedButton->setSelected(false);
    p_button->setSelected(true);
    m_selectedButton = p_button;

    const int n = nextLevel();
    // Both stay null when the list is empty; the steps below then hide the pips, icon and
    // sentence.
    std::shared_ptr<game::DoctorBoostDefinition> slot;
    game::ProgressBoost* boost = nullptr;
    if (p_button->id() < static_cast<int>(m_boosts.size())) {
        slot = m_boosts.at(p_button->id());
        boost = progressOf(*slot);
    }

    for (int i = 0; i < TOP_LEVEL; ++i) {
        core::iSprite* pip = m_levelIcons.at(i).get();
        pip->setVisible(boost != nullptr);
        // Pip i stands for level i + 1, so level 3 lights the pips 0, 1 and 2.
        if (boost != nullptr) pip->setTexture(boost->level() >= i + 1 ? PIP_ON : PIP_OFF);
    }
    // Goes over the whole row and not just the picked selector, so levels and locks are current
    // after an upgrade or a completed level.
    for (std::size_t i = 0; i < m_boosts.size(); ++i) {
        DoctorBoostButton* button = m_boostButtons.at(i);
        game::ProgressBoost* shown = progressOf(*m_boosts.at(i));
        if (shown != nullptr) button->setLevel(shown->level());
        const int unlock = m_boosts.at(i)->unlock_level;
        // A slot of level 10 is locked while the next level is 9 or lower. A boost already bought
        // stays usable before its level, and a negative unlock level never locks a selector here.
        const bool locked = unlock >= 0 && n < unlock && (shown == nullptr || shown->bought() != 1);
        if (locked) {
            button->disable();
        } else {
            button->enable();
        }
    }

    std::string text;
    double increase = 0;
    if (slot) {
        const bool payable = m_doctor != nullptr && m_doctor->essences() / game::ConfigDefinition::ESSENCES_RATIO > 0;
        // isOpen expects the completed level, hence the step back from the next one.
        m_btnUpgrade->setEnabled(payable && isOpen(*slot, n - 1, boost));
        const auto& definition = slot->boostDefinition;
        if (definition) {
            const double art = modules()->screen()->assetsScale();
            m_boostIcon->setTexture(definition->asset_file());
            // The plain scale is set first because the test below measures the icon at that scale.
            // At a scale of 0.5 and a measured width of 80, the icon is redrawn at 0.5 * 60 / 80 =
            // 0.375.
            m_boostIcon->setScale(art, art);
            if (m_boostIcon->width() > LARGE_ICON_SIZE) {
                const double fit = art * LARGE_ICON_SIZE / m_boostIcon->width();
                m_boostIcon->setScale(fit, fit);
            }
            // A slot without progress is described as if at level 1.
            const int level = boost != nullptr ? boost->level() : 1;
            const Description description =
                describe(definition->type(), level, definition->getPowerByGrade(level),
                         definition->getPowerByGrade(level + 1), definition->getMultiplierByGrade(level),
                         definition->getMultiplierByGrade(level + 1), definition->id_pawn);
            text = description.text;
            increase = description.increase;
        }
    }
    m_boostIcon->setVisible(slot != nullptr);
    if (boost != nullptr) {
        m_boostLevelLbl->setText(LocalizationSystem::trans(LEVEL_TEXT, {std::to_string(boost->level())}));
        // Half the text's size is taken off so that the number is centred on the badge.
        m_boostLevelLbl->setPosition(m_boostLevelBG->x() - m_boostLevelLbl->width() / 2.0,
                                     m_boostLevelBG->y() - m_boostLevelLbl->height() / 2.0);
    }
    m_boostLevelLbl->setVisible(p_unlocked);
    m_boostLevelBG->setVisible(p_unlocked);
    m_boostLock->setVisible(!p_unlocked && slot != nullptr);
    if (!p_unlocked) {
        // Replaces the description built above, so a locked boost shows the level it needs instead
        // of what it does.
        text = slot ? LocalizationSystem::trans(LOCKED_TEXT, {std::to_string(slot->unlock_level)}) : std::string();
        // One sprite serves every slot, so the silhouette has to be taken off again when an
        // unlocked boost is picked.
        m_boostIcon->setFilter(DoctorBoostButton::silhouette());
    } else {
        m_boostIcon->resetFilter();
    }
    m_boostDescLbl->setVisible(!text.empty());
    if (!text.empty()) core::Label::setText(text, DESCRIPTION_WRAP, *m_boostDescLbl);

    // A next grade weaker than the present one would give a negative gain; as 0 it hides the line
    // below.
    if (increase < 0) increase = 0;
    m_boostUpgradeLbl->setText(LocalizationSystem::trans(INCREASE_TEXT, {base::numberToText(increase)}));
    // Depends on the height of the wrapped description, so it has to follow the setText above.
    m_boostUpgradeLbl->setY(m_boostDescLbl->y() + m_boostDescLbl->height() + 4);
    m_boostUpgradeLbl->setVisible(p_unlocked && increase > 0);

    if (boost != nullptr) {
        // The boost's own definition sets the top level, with TOP_LEVEL as the fallback. Once that
        // level is reached the upgrade button disappears.
        const int grades = boost->boostDefinition() ? boost->boostDefinition()->maxLevel() : TOP_LEVEL;
        m_btnUpgrade->setVisible(boost->level() < grades);
    }
}

// p_count is the number of upgrades the essences pay for, not the essences themselves; the page
// divides before calling. It touches the dots on the selectors and leaves the selection alone.
void DoctorBoostsCard::onChangeEssences(int p_count) {
    const int completed = nextLevel() - 1;
    for (std::size_t i = 0; i < m_boosts.size(); ++i) {
        const auto& slot = m_boosts.at(i);
        game::ProgressBoost* boost = progressOf(*slot);
        const bool dot =
            p_count > 0 && boost != nullptr && boost->level() < TOP_LEVEL && isOpen(*slot, completed, boost);
        if (dot) {
            m_boostButtons.at(i)->showNotification();
        } else {
            m_boostButtons.at(i)->hideNotification();
        }
    }
}

// Releases the sprites and labels while m_container, in which they hang, still exists; the base
// class cleans up last.
void DoctorBoostsCard::_destroy() {
    for (auto& pip : m_levelIcons) pip = nullptr;
    m_levelsBG = nullptr;
    m_boostIcon = nullptr;
    m_boostLock = nullptr;
    m_boostLevelBG = nullptr;
    m_boostLevelLbl = nullptr;
    m_boostDescLbl = nullptr;
    m_boostUpgradeLbl = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
