/*
 * Runs a doctor's page, with a training tab and a boosts tab over one shared panel, and carries
 * out the upgrades bought there. show binds the page to a doctor, hands that doctor to both cards
 * and listens to its damage and essences, so later changes arrive through onChangeDamage and
 * onChangeEssences. Training is paid and applied at once in onBtnUpgrade, while a boost upgrade is
 * first announced by a signal and applied in onUpgradeBoostConfirmed. The tutorial runs across
 * both: checkTutorial locks the page after a training, and the confirmed boost upgrade unlocks it.
 * For its steps a button is moved to the tutorial's layer by lift and must come home through
 * putBack.
 */
#include "gui/screens/doctors_screen/DoctorCard.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/Tween.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/SoundsSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "game/StatsSystem.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"
#include "gui/components/ClipSource.h"
#include "gui/effects/FireWorkEffect.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {
namespace {

using core::LocalizationSystem;

// The resource id under which the price of a training is checked and charged.
constexpr int GEMS = 2;
constexpr const char* REASON_TRAINING = "upgrade_doctor";
constexpr ClipSource UPGRADE_SOURCE{DoctorCard::UPGRADE_CLIP, DoctorCard::UPGRADE_CLIP_PAGE,
                                    DoctorCard::UPGRADE_CLIP_ATLAS, DoctorCard::UPGRADE_CLIP_JSON};

}  // namespace

// Members are initialised in the order the class declares them, so m_popupWidth has to be declared
// before m_popupHeight and m_fit, which are computed from it. m_fit shrinks and never enlarges:
// room for 270 and a panel of 300 give 0.9, room for 400 gives 1. The lower bound of 1 avoids a
// division by zero.
DoctorCard::DoctorCard(GuiRequirements* p_modules, double p_width, double p_height, core::iDisplayObject* p_strip)
    : QMGuiElement(p_modules),
      m_cardHeight(p_height),
      m_parentContainer(p_strip),
      m_popupWidth(base::truncate(p_height * PANEL_SHARE)),
      m_popupHeight(base::truncate(m_popupWidth * PANEL_RATIO)),
      m_fit(std::min(1.0, (p_width - 2 * NARROW_MARGIN) / std::max(1, m_popupWidth))) {}

// Null when there is no tutorial; the callers test for it.
iTutorial* DoctorCard::guide() const { return modules() != nullptr ? modules()->tutorial() : nullptr; }

// Builds the parts once and fills in no doctor; that is left to show. The closing showTrainingTab
// needs both cards, the shade and the dots, so it stands at the end.
void DoctorCard::_init() {
    QMGuiElement::_init();
    // A screen narrower than the panel draws the whole page smaller.
    setScale(m_fit, m_fit);
    GuiRequirements* bag = modules();
    core::iRenderSystem* render = bag->renderSystem();
    const double art = bag->screen()->assetsScale();
    // The panel's top edge in the page's own coordinates. What hangs in the page itself adds it,
    // while children of the two panel containers count from 0.
    m_panelTop = m_cardHeight - m_popupHeight - PANEL_BOTTOM_GAP;

    m_heroSprite = render->createSprite();
    m_heroSprite->initialize(std::nullopt);
    m_heroSprite->addToContainer(m_container.get());
    m_lblHeroName = base::makeOwned<core::Label>();
    m_lblHeroName->init(0, 0, m_container.get(), "", render);
    m_lblHeroName->setFontSize(NAME_FONT_SIZE);
    m_lblHeroName->setColor(FontColor::ON_PALE);
    m_lblHeroLevel = base::makeOwned<core::Label>();
    m_lblHeroLevel->init(0, 0, m_container.get(), "", render);
    m_lblHeroLevel->setFontSize(LEVEL_FONT_SIZE);
    m_lblHeroLevel->setColor(FontColor::ON_PALE);

    // The panel: a stretched centre piece between its top and bottom pieces.
    auto piece = [&](const char* p_texture) {
        auto made = render->createSprite();
        made->initialize(p_texture);
        made->addToContainer(m_container.get());
        return made;
    };
    m_panelTopBG = piece(PANEL_TOP);
    m_panelCenterBG = piece(PANEL_CENTER);
    m_panelBottomBG = piece(PANEL_BOTTOM);
    auto fit = [&](core::iSprite& p_sprite, double p_height, double p_y) {
        p_sprite.setScale(art, art);
        // The sprite is measured at the art scale and then stretched to the wanted size: measured
        // 100 wide at a scale of 0.5, it needs 1.5 to span a panel of 300. A size of 0 keeps the
        // art scale.
        const double scaleX = p_sprite.width() > 0 ? art * m_popupWidth / p_sprite.width() : art;
        const double scaleY = p_sprite.height() > 0 ? art * p_height / p_sprite.height() : art;
        p_sprite.setScale(scaleX, scaleY);
        p_sprite.setPosition(0, m_panelTop + p_y + p_height / 2);
    };
    // The bottom piece is measured before fitting, since its height decides how much is left for
    // the centre.
    m_panelBottomBG->setScale(art, art);
    const double bottomHeight = m_panelBottomBG->height();
    // One unit taller than the room left, so the pieces overlap without a gap: in a panel of 400
    // with a bottom of 60, the centre ends at 341 and the bottom begins at 340.
    fit(*m_panelCenterBG, m_popupHeight - bottomHeight + 1, 0);
    fit(*m_panelBottomBG, bottomHeight, m_popupHeight - bottomHeight);
    m_panelTopBG->setScale(art, art);
    // Stands above the panel and reaches one unit into it, again to close the seam.
    fit(*m_panelTopBG, m_panelTopBG->height(), -m_panelTopBG->height() + 1.0);
    // Shown with the info view, where the tabs that otherwise cover this edge are hidden.
    m_panelTopBG->setVisible(false);

    // Tabs and cards get separate containers at the panel's top, so their children use panel
    // coordinates and setInfoView can hide them in two calls.
    m_buttonsContainer = render->createContainer();
    m_buttonsContainer->setPosition(0, m_panelTop);
    m_container->add(m_buttonsContainer.get());
    m_upgradeContainer = render->createContainer();
    m_upgradeContainer->setPosition(0, m_panelTop);
    m_container->add(m_upgradeContainer.get());

    // Tabs stand on the panel's top edge.
    auto tab = [&](const char* p_name, const char* p_face, double p_x) {
        core::Button* made = addButton(p_name, p_face, m_buttonsContainer.get());
        made->setFaceScale(art, art);
        made->scaleEffect = false;
        made->faceEffect = false;
        made->setLabel();
        made->setFontSize(TAB_FONT_SIZE);
        // Half the height lifts the tab onto the edge and the 2 lets it dip slightly into the
        // panel.
        made->setPosition(p_x, -made->faceHeight() / 2.0 + 2);
        return made;
    };
    m_btnDoctor = tab("tabTraining", TAB_TRAINING, -m_popupWidth / 4.0);
    m_btnBoosts = tab("tabBoosts", TAB_BOOSTS, m_popupWidth / 4.0);
    m_btnDoctor->signalOnMouseClick.add(this, &DoctorCard::onBtnDoctor);
    m_btnBoosts->signalOnMouseClick.add(this, &DoctorCard::onBtnBoosts);
    // The shade lies over the tab behind, under its caption, which stays legible.
    m_iconShadow = render->createSprite();
    m_iconShadow->initialize(TAB_SHADOW);
    m_iconShadow->addToContainer(m_btnBoosts->faceContainer());
    m_iconShadow->setScale(-art, art);
    // Keeps the shade from taking the clicks meant for the tab under it.
    m_iconShadow->setMouseEnabled(false);

    auto upgrade = base::makeOwned<DoctorUpgradeCard>(bag, m_popupWidth, m_popupHeight);
    upgrade->init();
    upgrade->addToContainer(m_upgradeContainer.get());
    m_doctorCard = addElement(std::move(upgrade));
    m_doctorCard->signalOnBtnDetail.add(this, &DoctorCard::onInfo);
    // The boost button on the training card opens the boosts tab through the same handler as the
    // tab itself.
    m_doctorCard->btnUpgradeBoost()->signalOnMouseClick.add(this, &DoctorCard::onBtnBoosts);
    m_doctorCard->btnUpgrade()->signalOnMouseClick.add(this, &DoctorCard::onBtnUpgrade);
    auto boosts = base::makeOwned<DoctorBoostsCard>(bag, m_popupWidth, m_popupHeight);
    // Has to come before the click is connected below, because the card's upgrade button does not
    // exist until then.
    boosts->init();
    boosts->addToContainer(m_upgradeContainer.get());
    boosts->setVisible(false);
    m_boostCard = addElement(std::move(boosts));
    m_boostCard->btnUpgrade()->signalOnMouseClick.add(this, &DoctorCard::onBtnUpgradeBoostRequest);

    auto dot = [&](core::Button& p_tab) {
        auto made = render->createSprite();
        made->initialize(NOTIFICATION);
        made->setScale(art * 1.2, art * 1.2);
        // The tab's upper right corner, moved 8 inwards and 6 down so that the dot overlaps the
        // face.
        made->setPosition(p_tab.x() + p_tab.faceWidth() / 2.0 - 8, p_tab.y() - p_tab.faceHeight() / 2.0 + 6);
        made->addToContainer(m_buttonsContainer.get());
        made->setMouseEnabled(false);
        return made;
    };
    m_iconNotificationDoctor = dot(*m_btnDoctor);
    m_iconNotificationDoctor->setVisible(false);
    m_iconNotificationBoost = dot(*m_btnBoosts);
    m_iconNotificationBoost->setVisible(false);

    // Hangs in m_upgradeContainer, so it disappears with the cards in the info view;
    // removeBtnCloseToBlackContainer returns it to the same parent.
    m_btnClose = addButton("close", CLOSE_FACE, m_upgradeContainer.get());
    const double buttons = bag->screen()->buttonsScale();
    m_btnClose->setFaceScale(buttons, buttons);
    m_btnClose->setPosition(m_popupWidth / 2.0 - 6, m_popupHeight - 4.0);
    m_btnClose->signalOnMouseClick.add(this, &DoctorCard::onBtnClose);

    auto info = base::makeOwned<BlueBox>(bag, true, INFO_BOX_HEIGHT);
    info->init();
    info->setScale(INFO_BOX_SCALE, INFO_BOX_SCALE);
    // Its position is its top edge; it stands in the middle of the panel.
    info->setPosition(0, m_panelTop + (m_popupHeight - INFO_BOX_HEIGHT * INFO_BOX_SCALE) / 2);
    info->addToContainer(m_container.get());
    info->setVisible(false);
    m_infoBG = addElement(std::move(info));
    m_bubbleText = base::makeOwned<core::Label>();
    m_bubbleText->init(0, 0, m_container.get(), "", render);
    m_bubbleText->setFontSize(INFO_FONT_SIZE);
    m_bubbleText->setVisible(false);
    m_btnInfoClose = addButton("infoClose", INFO_CLOSE_FACE, m_container.get());
    core::Button* info0 = m_doctorCard->btnInfo();
    m_btnInfoClose->setFaceScale(art, art);
    if (m_btnInfoClose->faceWidth() > 0) {
        // Makes the closing button as wide as the info button whose place it takes. It is measured
        // at the art scale set just before.
        const double scale = art * info0->faceWidth() / m_btnInfoClose->faceWidth();
        m_btnInfoClose->setFaceScale(scale, scale);
    }
    // The info button counts from the panel's top but this one hangs in the page, so m_panelTop is
    // added.
    m_btnInfoClose->setPosition(info0->x(), m_panelTop + info0->y());
    m_btnInfoClose->setVisible(false);
    m_btnInfoClose->signalOnMouseClick.add(this, &DoctorCard::onInfoClose);

    // Both get their words in localize and stay hidden until rise starts them.
    for (auto* rising : {&m_lblDamageUp, &m_lblLevelUp}) {
        *rising = base::makeOwned<core::Label>();
        (*rising)->init(0, 0, m_container.get(), "", render);
        (*rising)->setFontSize(1);
        (*rising)->setVisible(false);
    }
    showTrainingTab();
}

// The null checks allow a call before the parts are built.
void DoctorCard::localize() {
    if (m_lblDamageUp)
        m_lblDamageUp->setText(LocalizationSystem::trans(DAMAGE_UP_TEXT, {std::to_string(TRAINING_DAMAGE)}));
    if (m_lblLevelUp) m_lblLevelUp->setText(LocalizationSystem::trans(LEVEL_UP_TEXT));
    if (m_btnDoctor != nullptr) m_btnDoctor->setText(LocalizationSystem::trans(TRAINING_TEXT));
    if (m_btnBoosts != nullptr) m_btnBoosts->setText(LocalizationSystem::trans(BOOSTS_TEXT));
}

// Can be called again for the same or another doctor. An unknown doctor is allowed: the texts are
// emptied and the page is hidden. m_doctor has to be set before the handlers below run, as they
// read it.
void DoctorCard::show(int p_doctorId, double p_x, double p_y) {
    GuiRequirements* bag = modules();
    if (bag == nullptr) return;
    m_heroID = p_doctorId;
    m_doctor = bag->progress()->doctors().getDoctor(p_doctorId);
    m_doctorCard->setDoctor(m_doctor);
    m_boostCard->setDoctor(m_doctor);
    // A smaller page stands in the middle of the screen's height.
    setPosition(p_x, p_y + (1 - m_fit) * m_cardHeight / 2);

    const double art = bag->screen()->assetsScale();
    // The portrait fits between the name lines and the tabs.
    const double nameY = NAME_TOP;
    m_lblHeroName->setText(m_doctor != nullptr ? LocalizationSystem::trans(m_doctor->name()) : std::string());
    m_lblHeroName->setPosition(-m_lblHeroName->width() / 2.0, nameY);
    const double top = nameY + PORTRAIT_GAP;
    const double bottom = m_panelTop - TAB_ROOM;
    if (m_doctor != nullptr) {
        m_heroSprite->setTexture(m_doctor->asset_file());
        m_heroSprite->setScale(1, 1);
        // Read at scale 1, so that a scale left by the last doctor does not distort the fit. With
        // 200 units of room and a picture 500 high the fit is 0.4, and PORTRAIT_SCALE caps it for
        // small pictures.
        const double natural = m_heroSprite->height();
        const double fit = natural > 0 ? (bottom - top) / natural : art;
        const double scale = std::min(PORTRAIT_SCALE, fit);
        m_heroSprite->setScale(scale, scale);
    }
    m_heroSprite->setPosition(0, (top + bottom) / 2);

    if (m_doctor != nullptr) {
        // A second show adds no second listener.
        m_doctor->signalOnChangeDamage.add(this, &DoctorCard::onChangeDamage);
        m_doctor->signalOnChangeEssences.add(this, &DoctorCard::onChangeEssences);
        // The signals report later changes, so the present values are pushed through the same
        // handlers once. The name must already be set, since the level line is placed below it.
        onChangeDamage(m_doctor->damage());
        onChangeEssences(m_doctor->essences());
    }
    m_doctorCard->drawUpgradePrice();
    // The tab left open at the last visit stays open, its caption lit.
    m_btnDoctor->setColor(boostsShown() ? FontColor::TAB_INACTIVE : FontColor::BUTTON_TEXT);
    m_btnBoosts->setColor(boostsShown() ? FontColor::BUTTON_TEXT : FontColor::TAB_INACTIVE);

    // The conditional yields a temporary vector, which the reference keeps alive to the end of the
    // method.
    const auto& slots =
        m_doctor != nullptr ? m_doctor->boosts() : std::vector<std::shared_ptr<game::DoctorBoostDefinition>>{};
    const int next = bag->progress()->completed_level() + 1;
    // The page appears once the doctor's first slot is within reach: an unlock level of 8 shows it
    // after level 7 is completed. An empty list or an empty first slot hides it.
    setVisible(!slots.empty() && slots.front() && next >= slots.front()->unlock_level);

    const std::string description = m_doctor != nullptr && m_doctor->definition()
                                        ? LocalizationSystem::trans(m_doctor->definition()->desc)
                                        : std::string();
    // The wrapping sets the text's size, which the next step needs to centre it in the info box.
    core::Label::setText(description, INFO_WRAP, *m_bubbleText);
    m_bubbleText->setPosition(-m_bubbleText->width() / 2.0,
                              m_infoBG->y() + INFO_BOX_HEIGHT * INFO_BOX_SCALE / 2 - m_bubbleText->height() / 2.0);
}

// Redraws the level as well, because the page listens to no separate signal for it.
void DoctorCard::onChangeDamage(int p_damage) {
    m_doctorCard->onChangeDamage(p_damage);
    const int level = m_doctor != nullptr ? m_doctor->level() : 1;
    m_lblHeroLevel->setText(LocalizationSystem::trans(LEVEL_TEXT, {std::to_string(level)}));
    m_lblHeroLevel->setPosition(-m_lblHeroLevel->width() / 2.0, NAME_TOP + m_lblHeroName->height() + 2.0);
}

// Looks at levels and opening rules but not at essences; the caller combines it with what can be
// paid.
bool DoctorCard::hasUpgradableSlot() const {
    if (m_doctor == nullptr || modules() == nullptr) return false;
    game::Progress* progress = modules()->progress();
    for (const auto& slot : m_doctor->boosts()) {
        if (!slot || !slot->boostDefinition) continue;
        game::ProgressBoost* boost = progress->boosts().getBoost(slot->boostDefinition->id_def());
        if (boost != nullptr && boost->level() < TOP_BOOST_LEVEL &&
            DoctorBoostsCard::isOpen(*slot, progress->completed_level(), boost)) {
            return true;
        }
    }
    return false;
}

// Turns essences into whole upgrades, dropping the remainder: two and a half times ESSENCES_RATIO
// counts as 2, anything less than one ratio as 0. Both cards receive this count.
void DoctorCard::onChangeEssences(int p_essences) {
    const int payable = p_essences / game::ConfigDefinition::ESSENCES_RATIO;
    m_doctorCard->onChangeEssences(payable);
    // Comes after the card's own update so that the hold has the last word on this button.
    if (m_heldForTraining) m_doctorCard->btnUpgradeBoost()->setEnabled(false);
    m_boostCard->onChangeEssences(payable);
    m_iconNotificationBoost->setVisible(payable > 0 && hasUpgradableSlot());
}

// Asks about m_heroID, so it is meaningful after show has set the doctor.
void DoctorCard::refreshNotificationIcon() {
    const bool can = modules() != nullptr && modules()->progress()->canUpgradeDoctor(m_heroID);
    m_iconNotificationDoctor->setVisible(can);
}

// Reads the dots as last drawn and computes nothing, so it is as current as the latest refresh of
// each.
bool DoctorCard::isNotification() const {
    return m_iconNotificationDoctor->visible() || m_iconNotificationBoost->visible();
}

// --- tabs and the info view ---

void DoctorCard::onBtnBoosts(core::Button*) {
    // With the tab already open nothing happens, and the tutorial step below does not run a second
    // time.
    if (boostsShown()) return;
    showBoostsTab();
    iTutorial* steps = guide();
    if (steps == nullptr || steps->step() != TutorialSteps::STEP_BTN_BOOSTS) return;
    // The button returns to its card before its step is stopped; afterwards the boosts card's
    // upgrade button is pointed at and lifted for the next step.
    removeBtnUpgradeBoostFromBlackContainer();
    modules()->tutorial()->stopTutorialStep(TutorialSteps::STEP_BTN_BOOSTS);
    core::Button* buy = m_boostCard->btnUpgrade();
    // Taken before the lift, which rewrites the button's position in screen coordinates. The point
    // lies to the left of the button's centre and level with its top edge.
    const double x = screenX(buy->x() - POINT_LEFT);
    const double y = screenY(m_panelTop + buy->y() - buy->faceHeight() / 2.0);
    modules()->tutorial()->showTutorialStep("scene", modules()->progress()->completed_level() + 1, ORDER_UPGRADE_BOOST,
                                            TutorialSteps::STEP_BTN_UPGRADE_BOOST, x, y);
    addBtnBuyUpgradeBoostToBlackContainer();
}

void DoctorCard::onBtnDoctor(core::Button*) {
    if (!boostsShown()) return;
    showTrainingTab();
}

void DoctorCard::showBoostsTab() {
    m_doctorCard->setVisible(false);
    m_boostCard->setVisible(true);
    // Adding the tab again places it after the other one, in front. The dots are added again at
    // the end for the same reason, or the tab would cover them.
    m_buttonsContainer->add(m_btnBoosts->container());
    // Opening the tab starts from the first slot, whatever was picked earlier.
    m_boostCard->refresh();
    m_iconShadow->addToContainer(m_btnDoctor->faceContainer());
    // The sign of the scale mirrors the shade for the tab it now covers. Taking the absolute value
    // first keeps repeated switches from flipping it back.
    m_iconShadow->setScale(-std::abs(m_iconShadow->scaleX()), m_iconShadow->scaleY());
    m_btnDoctor->setColor(FontColor::TAB_INACTIVE);
    m_btnBoosts->setColor(FontColor::BUTTON_TEXT);
    m_buttonsContainer->add(m_iconNotificationDoctor.get());
    m_buttonsContainer->add(m_iconNotificationBoost.get());
}

// The counterpart of showBoostsTab, with the shade moved to the boosts tab and mirrored the other
// way. It leaves the selected boost as it is.
void DoctorCard::showTrainingTab() {
    m_boostCard->setVisible(false);
    m_doctorCard->setVisible(true);
    m_buttonsContainer->add(m_btnDoctor->container());
    m_iconShadow->addToContainer(m_btnBoosts->faceContainer());
    m_iconShadow->setScale(std::abs(m_iconShadow->scaleX()), m_iconShadow->scaleY());
    m_btnDoctor->setColor(FontColor::BUTTON_TEXT);
    m_btnBoosts->setColor(FontColor::TAB_INACTIVE);
    m_buttonsContainer->add(m_iconNotificationDoctor.get());
    m_buttonsContainer->add(m_iconNotificationBoost.get());
}

void DoctorCard::onInfo() {
    setInfoView(true);
    // m_tutorialHidden records that this page hid the tutorial, so hide and show stay paired even
    // when the info view and a boost request both ask for it.
    if (modules()->tutorial() != nullptr && !m_tutorialHidden) {
        modules()->tutorial()->hide();
        m_tutorialHidden = true;
    }
}

void DoctorCard::onInfoClose(core::Button*) {
    setInfoView(false);
    if (modules()->tutorial() != nullptr && m_tutorialHidden) {
        modules()->tutorial()->show();
        m_tutorialHidden = false;
    }
}

void DoctorCard::setInfoView(bool p_shown) {
    m_infoBG->setVisible(p_shown);
    m_bubbleText->setVisible(p_shown);
    m_btnInfoClose->setVisible(p_shown);
    m_panelTopBG->setVisible(p_shown);
    // The panels with the close button, and the tabs, make way for the story.
    m_upgradeContainer->setVisible(!p_shown);
    m_buttonsContainer->setVisible(!p_shown);
}

// --- training ---

const game::BoostLevelDefinition* DoctorCard::nextTraining() const {
    GuiRequirements* bag = modules();
    if (bag == nullptr || m_doctor == nullptr) return nullptr;
    const auto* tables = bag->definitionsSystem()->boostUpgradesDefinitions();
    const auto training = tables != nullptr ? tables->get(DoctorUpgradeCard::TRAINING_TABLE) : nullptr;
    // The table has one row per level to reach. With ten rows, a doctor at level 9 gets row 10 and
    // one at level 10 gets null, which means fully trained.
    if (!training || m_doctor->level() >= static_cast<int>(training->levels.size())) return nullptr;
    return training->getLevelByID(m_doctor->level() + 1);
}

// A row is returned only when modules exist, so the test for null also covers the use of modules()
// after it.
bool DoctorCard::canPayTraining() const {
    const game::BoostLevelDefinition* row = nextTraining();
    return row != nullptr && modules()->progress()->resources().isEnoughResource(GEMS, row->gems);
}

void DoctorCard::onBtnUpgrade(core::Button*) {
    // The row is read before the level goes up and gives the price of this step; a later call
    // would give the next one.
    const game::BoostLevelDefinition* row = nextTraining();
    if (row == nullptr) return;
    game::Progress* progress = modules()->progress();
    // Too few gems lead to the signal for buying them, and neither gems nor level change.
    if (!progress->resources().isEnoughResource(GEMS, row->gems)) {
        signalOnBuyGems.dispatch();
        return;
    }
    // A free step writes no resource entry of 0.
    if (row->gems != 0)
        progress->resources().addResource(GEMS, -row->gems, core::ReasonStat(REASON_TRAINING, m_heroID));
    progress->doctors().updateLevel(m_heroID);
    // Sent after the update, so the event carries the level reached and the damage that goes with
    // it.
    sendStats("upgrade_doctor", {{"doctor_id", m_heroID},
                                 {"doctor_name", LocalizationSystem::trans(m_doctor->name())},
                                 {"level", m_doctor->level()},
                                 {"damage", m_doctor->damage()},
                                 {"essence_left", m_doctor->essences()}});
    afterTraining();
}

// Follows a training already paid and applied, so nothing here can refuse it. The tutorial check
// comes last because it may disable the buttons that the earlier steps redraw.
void DoctorCard::afterTraining() {
    GuiRequirements* bag = modules();
    if (bag->soundSystem() != nullptr) bag->soundSystem()->playFx(UPGRADE_SOUND);
    fireWork(-100);
    syncProgress();
    m_doctorCard->drawUpgradePrice();
    rise(*m_lblDamageUp);
    // Starts the second label later, so that the two do not rise on top of each other.
    addActuator(LEVEL_UP_DELAY)->onComplete(this, &DoctorCard::startLevelUp);
    playUpgradeClip();
    signalOnUpgradeDoctor.dispatch();
    checkTutorial();
}

void DoctorCard::startLevelUp() { rise(*m_lblLevelUp); }

// Floats a label up over the portrait while it changes size and fades, then hides it.
void DoctorCard::rise(core::Label& p_label) {
    const double start = m_heroSprite->y();
    // The last run left the label at its final size and alpha, so both are reset before its width
    // is used for centring.
    p_label.setFontSize(1);
    p_label.setAlpha(1);
    p_label.setVisible(true);
    p_label.setPosition(-p_label.width() / 2.0, start);
    // Travels the portrait's height less 20: from y = 300 with a portrait 220 high, the label ends
    // at 100.
    const double end = start - (m_heroSprite->height() - 20);
    auto tween =
        base::TweenClock::shared().start(&p_label, RISE_SECONDS,
                                         {base::prop(&core::Label::y, &core::Label::setY, end),
                                          base::prop(&core::Label::fontSize, &core::Label::setFontSize, RISE_FONT_SIZE),
                                          base::prop(&core::Label::alpha, &core::Label::setAlpha, RISE_ALPHA)});
    // The callbacks outlive this call, so they keep a copy of the pointer; _destroy stops the
    // tween before the label goes.
    core::Label* label = &p_label;
    // Kept centred on the card while it grows.
    tween->onUpdate(label, [label] { label->setX(-label->width() / 2.0); });
    tween->onComplete(label, [label] { label->setVisible(false); });
}

void DoctorCard::playUpgradeClip() {
    // A second training during the clip drops the running one and starts afresh.
    if (m_upgradeClip) m_upgradeClip = nullptr;
    const auto page = UPGRADE_SOURCE.loadedPage(false);
    // The clip is decoration: when its page is not loaded it is skipped, and the training stands.
    if (!page) return;
    m_upgradeClip = modules()->renderSystem()->createPuppet();
    m_upgradeClip->addToContainer(m_container.get());
    UPGRADE_SOURCE.build(*m_upgradeClip, page, UPGRADE_CLIP, false, true,
                         modules()->screen()->assetsScale() * UPGRADE_CLIP_SCALE);
    m_upgradeClip->setPosition(m_heroSprite->x(), m_heroSprite->y());
    m_upgradeClip->addOnEndCallback(this, [this](core::iPuppet&) { onUpgradeClipEnd(*m_upgradeClip); });
}

// Released inside its own end callback; freed at the end of the frame.
void DoctorCard::onUpgradeClipEnd(core::iPuppet&) { m_upgradeClip = nullptr; }

// --- boost upgrades ---

void DoctorCard::onBtnUpgradeBoostRequest(core::Button*) {
    // Asks without spending: the selected slot is sent out by signal, and the answer comes back as
    // onUpgradeBoostConfirmed or onUpgradeBoostCanceled. If the slot cannot be upgraded, no signal
    // is sent.
    const auto slot = m_boostCard->getSelectedBoost();
    if (!slot || !slot->boostDefinition || m_doctor == nullptr) return;
    game::Progress* progress = modules()->progress();
    game::ProgressBoost* boost = progress->boosts().getBoost(slot->boostDefinition->id_def());
    if (m_doctor->essences() < game::ConfigDefinition::ESSENCES_RATIO || boost == nullptr ||
        boost->level() >= TOP_BOOST_LEVEL || !DoctorBoostsCard::isOpen(*slot, progress->completed_level(), boost)) {
        return;
    }
    signalOnUpgradeBoost.dispatch(slot);
    // Clears the tutorial away while the question is open; both answers bring it back.
    if (modules()->tutorial() != nullptr && !m_tutorialHidden) {
        modules()->tutorial()->hide();
        m_tutorialHidden = true;
    }
}

void DoctorCard::onUpgradeBoostConfirmed(const std::shared_ptr<game::DoctorBoostDefinition>&) {
    GuiRequirements* bag = modules();
    if (bag == nullptr || m_doctor == nullptr) return;
    // The confirmation always answers the selected slot.
    const auto slot = m_boostCard->getSelectedBoost();
    // Done before the checks, so that an early return does not leave the tutorial hidden.
    if (m_tutorialHidden && bag->tutorial() != nullptr) {
        bag->tutorial()->show();
        m_tutorialHidden = false;
    }
    if (!slot || !slot->boostDefinition) return;
    game::Progress* progress = bag->progress();
    game::ProgressBoost* boost = progress->boosts().getBoost(slot->boostDefinition->id_def());
    // Checked again: the popup may answer after the state moved on.
    if (m_doctor->essences() < game::ConfigDefinition::ESSENCES_RATIO || boost == nullptr ||
        boost->level() >= TOP_BOOST_LEVEL || !DoctorBoostsCard::isOpen(*slot, progress->completed_level(), boost)) {
        return;
    }
    // The level rises before the essences are taken, so a handler reacting to the new essences
    // already finds the boost at its new level.
    progress->boosts().updateLevel(boost->id_def());
    progress->doctors().removeEssences(m_heroID);
    sendStats("upgrade_boost", {{"boost_id", boost->id_def()},
                                {"boost_level", boost->level()},
                                {"doctor_id", m_heroID},
                                {"doctor_name", LocalizationSystem::trans(m_doctor->name())},
                                {"essence_left", m_doctor->essences()}});
    if (bag->soundSystem() != nullptr) bag->soundSystem()->playFx(UPGRADE_SOUND);
    fireWork(0);
    syncProgress();
    // Redraws the slot in view; refresh would jump back to the first one.
    if (m_boostCard->selectedButton() != nullptr) m_boostCard->onBtnBoost(m_boostCard->selectedButton(), true);

    iTutorial* steps = guide();
    if (steps != nullptr && steps->step() == TutorialSteps::STEP_BTN_UPGRADE_BOOST) {
        // Ends the guide begun in checkTutorial: the button goes home, the step and its dialog
        // close, and the buttons disabled there work again.
        removeBuyBtnUpgradeBoostFromBlackContainer();
        bag->tutorial()->stopTutorialStep(TutorialSteps::STEP_BTN_UPGRADE_BOOST);
        steps->closeSpecialDialog(true);
        m_locked = false;
        m_btnClose->setEnabled(true);
        m_btnDoctor->setEnabled(true);
        enableUpgradeBtn();
    }
}

// Nothing was spent when the question was asked, so there is just the tutorial to bring back.
void DoctorCard::onUpgradeBoostCanceled() { restoreTutorialLayer(); }

// Keeps the player on the training tab. The flag is stored first because onChangeEssences reads
// it, both during the hold and when it is released.
void DoctorCard::holdForTraining(bool p_held) {
    m_heldForTraining = p_held;
    m_btnBoosts->setEnabled(!p_held);
    m_doctorCard->btnInfo()->setEnabled(!p_held);
    if (p_held) {
        // The last visit may have left the boosts tab or the info view open.
        if (boostsShown()) showTrainingTab();
        // onInfoClose ignores its argument, so null will do.
        if (m_infoBG->visible()) onInfoClose(nullptr);
        m_doctorCard->btnUpgradeBoost()->setEnabled(false);
    } else if (m_doctor != nullptr) {
        // Recomputes whether the boost button may be used, as the hold had switched it off
        // whatever the essences.
        onChangeEssences(m_doctor->essences());
    }
}

// Does nothing unless this page hid the tutorial, so it can be called more than once.
void DoctorCard::restoreTutorialLayer() {
    if (m_tutorialHidden && modules() != nullptr && modules()->tutorial() != nullptr) {
        modules()->tutorial()->show();
        m_tutorialHidden = false;
    }
}

// --- the boost-upgrade guide ---

void DoctorCard::checkTutorial() {
    iTutorial* steps = guide();
    if (steps == nullptr || m_doctor == nullptr) return;
    // The guide starts when one boost upgrade can be paid and no value is stored for its dialog
    // yet.
    if (m_doctor->essences() < game::ConfigDefinition::ESSENCES_RATIO ||
        core::Metadata::getDialog(BOOST_GUIDE_DIALOG) != 0) {
        return;
    }
    // Closes the other ways off the training tab until the boost upgrade is confirmed. The boost
    // button is off just until showBoostStep lifts it.
    m_locked = true;
    disableUpgradeBtn();
    m_doctorCard->btnUpgradeBoost()->setEnabled(false);
    m_btnClose->setEnabled(false);
    m_btnDoctor->setEnabled(false);
    steps->showMenuDialog(GUIDE_DIALOG_DELAY, BOOST_GUIDE_DIALOG);
    // The dialog has its own delay, and the pointing step follows on this timer.
    addActuator(GUIDE_STEP_DELAY)->onComplete(this, &DoctorCard::showBoostStep);
}

void DoctorCard::showBoostStep() {
    core::Button* boosts = m_doctorCard->btnUpgradeBoost();
    // Both coordinates are taken before the lift, since lift overwrites the button's position with
    // its place on the screen.
    const double x = screenX(boosts->x());
    const double y = screenY(m_panelTop + boosts->y() - boosts->faceHeight() / 2.0);
    modules()->tutorial()->showTutorialStep("scene", modules()->progress()->completed_level() + 1, ORDER_BOOSTS,
                                            TutorialSteps::STEP_BTN_BOOSTS, x, y);
    addBtnUpgradeBoostToBlackContainer();
}

// --- tutorial getters and lifts ---

double DoctorCard::screenX(double p_x) const {
    // From the page's coordinates to the screen's: with the page at 100, a fit of 0.5 and the
    // strip at -20, a point at 40 lands on 100 + 20 - 20 = 100. If the strip no longer exists, its
    // shift counts as 0.
    const core::iDisplayObject* strip = m_parentContainer.live();
    return x() + m_fit * p_x + (strip != nullptr ? strip->x() : 0);
}
double DoctorCard::screenY(double p_y) const {
    const core::iDisplayObject* strip = m_parentContainer.live();
    return y() + m_fit * p_y + (strip != nullptr ? strip->y() : 0);
}
// Points to the left of the button's centre by POINT_LEFT, which is counted before the page's
// scale is applied.
double DoctorCard::btnUpgradeX() const { return screenX(btnUpgrade()->x() - POINT_LEFT); }
double DoctorCard::btnUpgradeY() const {
    return screenY(m_panelTop + btnUpgrade()->y() - btnUpgrade()->faceHeight() / 2.0);
}
double DoctorCard::btnCloseX() const { return screenX(m_btnClose->x()); }
double DoctorCard::btnCloseY() const { return screenY(m_panelTop + m_btnClose->y() - m_btnClose->faceHeight() / 2.0); }
void DoctorCard::disableUpgradeBtn() { btnUpgrade()->setEnabled(false); }
void DoctorCard::enableUpgradeBtn() { btnUpgrade()->setEnabled(true); }

// A lifted button keeps its place and size on the screen, the page's scale included.
void DoctorCard::lift(core::Button* p_button, core::iDisplayObject* p_panel) {
    iTutorial* steps = guide();
    if (steps == nullptr || p_button == nullptr) return;
    // A null panel means that the button hangs directly in m_upgradeContainer, as the close button
    // does, so no card offset is added.
    const double panelX = p_panel != nullptr ? p_panel->x() : 0;
    const double panelY = m_panelTop + (p_panel != nullptr ? p_panel->y() : 0);
    // The tutorial's layer does not share the page's place and scale, so both are worked into the
    // button itself.
    steps->addToBlackContainer(p_button->container());
    p_button->setPosition(screenX(panelX + p_button->x()), screenY(panelY + p_button->y()));
    p_button->setScale(m_fit, m_fit);
    // The doctor who talks about it stands aside.
    const double halfWidth = m_fit * p_button->faceWidth() / 2.0;
    // Gives the button's left, right and top edges as they now stand on the screen.
    steps->keepDialogClearOf(p_button->x() - halfWidth, p_button->x() + halfWidth,
                             p_button->y() - m_fit * p_button->faceHeight() / 2.0);
}

void DoctorCard::putBack(core::Button* p_button, core::iDisplayObject* p_home, core::iDisplayObject* p_panel) {
    iTutorial* steps = guide();
    if (steps == nullptr || p_button == nullptr || p_home == nullptr) return;
    const double panelX = p_panel != nullptr ? p_panel->x() : 0;
    const double panelY = m_panelTop + (p_panel != nullptr ? p_panel->y() : 0);
    steps->removeFromBlackContainer(p_button->container());
    p_home->add(p_button->container());
    // Undoes the conversion in lift: with the page at 100, the strip at 0, a fit of 0.5 and no
    // panel offset, a button at 40 was moved to 120, and (120 - 100) / 0.5 is 40 again. This holds
    // as long as page and strip have not moved in between.
    p_button->setPosition((p_button->x() - screenX(0)) / m_fit - panelX, (p_button->y() - screenY(0)) / m_fit - panelY);
    p_button->setScale(1, 1);
}

// The card's container is both the panel whose offset is added and, on the way back, the parent to
// return to.
void DoctorCard::addBtnUpgradeToBlackContainer() { lift(btnUpgrade(), m_doctorCard->container()); }
void DoctorCard::removeBtnUpgradeFromBlackContainer() {
    putBack(btnUpgrade(), m_doctorCard->container(), m_doctorCard->container());
}
void DoctorCard::addBtnUpgradeBoostToBlackContainer() {
    // checkTutorial switched this button off, and the step needs it to be clicked.
    m_doctorCard->btnUpgradeBoost()->setEnabled(true);
    lift(m_doctorCard->btnUpgradeBoost(), m_doctorCard->container());
}
void DoctorCard::removeBtnUpgradeBoostFromBlackContainer() {
    putBack(m_doctorCard->btnUpgradeBoost(), m_doctorCard->container(), m_doctorCard->container());
}
void DoctorCard::addBtnBuyUpgradeBoostToBlackContainer() { lift(m_boostCard->btnUpgrade(), m_boostCard->container()); }
void DoctorCard::removeBuyBtnUpgradeBoostFromBlackContainer() {
    putBack(m_boostCard->btnUpgrade(), m_boostCard->container(), m_boostCard->container());
}
void DoctorCard::addBtnCloseToBlackContainer() { lift(m_btnClose, nullptr); }
// Home is m_upgradeContainer with no panel offset, matching the null given to lift.
void DoctorCard::removeBtnCloseToBlackContainer() { putBack(m_btnClose, m_upgradeContainer.get(), nullptr); }

// --- services ---

void DoctorCard::sendStats(const std::string& p_action, nlohmann::ordered_json p_data) const {
    game::StatsSystem* stats = modules()->statsSystem();
    if (stats == nullptr) return;
    stats->addStats(game::StatsSystem::ACTION_CLIENT, {{"action", p_action}, {"data", std::move(p_data)}});
}

void DoctorCard::syncProgress() const {
    // Exports the progress as it is at this moment, so callers change it first and sync
    // afterwards.
    if (modules()->networkSystem() != nullptr) modules()->networkSystem()->sync(modules()->progress()->exportData());
}

void DoctorCard::fireWork(double p_yShift) const {
    FireWorkEffect* effect = modules()->fireWork();
    if (effect == nullptr) return;
    const core::CoreScreen* screen = modules()->screen();
    // Placed by the screen and not by the page: a negative shift moves the burst up, so a training
    // bursts 100 above the middle and a boost upgrade in the middle.
    effect->burst(screen->appWidth() / 2, base::truncate(screen->appHeight() / 2.0 + p_yShift));
}

void DoctorCard::_destroy() {
    // The tweens hold plain pointers to these labels and must stop before the labels are released
    // below.
    for (core::Label* rising : {m_lblDamageUp.get(), m_lblLevelUp.get()}) {
        if (rising != nullptr) base::TweenClock::shared().stopTarget(rising);
    }
    m_upgradeClip = nullptr;
    m_lblDamageUp = nullptr;
    m_lblLevelUp = nullptr;
    m_bubbleText = nullptr;
    // The shade hangs in the face of one of the tabs, so it goes before destroyChildren.
    m_iconShadow = nullptr;
    m_iconNotificationDoctor = nullptr;
    m_iconNotificationBoost = nullptr;
    m_heroSprite = nullptr;
    m_lblHeroName = nullptr;
    m_lblHeroLevel = nullptr;
    // Runs before the panel containers are released, as the cards, the tabs and the close button
    // hang in them.
    destroyChildren();
    m_panelTopBG = nullptr;
    m_panelCenterBG = nullptr;
    m_panelBottomBG = nullptr;
    m_upgradeContainer = nullptr;
    m_buttonsContainer = nullptr;
    m_parentContainer = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
