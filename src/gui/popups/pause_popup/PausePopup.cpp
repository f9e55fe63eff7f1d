/*
 * Builds all of the popup's parts once in _init() and refills them at each showFromGame(). One
 * index ties a doctor's panel to its boost item, the level's slot and the player's choice, and a
 * click on a boost swaps the visible panel. setLevel() has to come before showFromGame() for the
 * pause statistic to carry the right level id, because sendStats() reads the stored level. The
 * sound switches act on the settings directly, while restart and give up only report and dispatch.
 */
#include "gui/popups/pause_popup/PausePopup.h"

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/SoundsSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/hero/DoctorDefinitions.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"
#include "gui/popups/ButtonCaption.h"
#include "gui/popups/LevelUiStats.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

PausePopup::PausePopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

void PausePopup::_init() {
    const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
    if (metrics != nullptr) {
        // The width comes from the screen's height: 1000 at scale 1 gives 1000 / 1.85, cut to 540,
        // and the height is then 540 * 1.6 = 864. Both are set before Popup::_init() runs.
        m_popupWidth = base::truncate(base::truncate(metrics->appHeight() * metrics->guiScale()) / WIDTH_RATIO);
        m_popupHeight = base::truncate(m_popupWidth * HEIGHT_FACTOR);
    }
    Popup::_init();
    if (!m_panelContainer) return;
    core::iRenderSystem* render = m_modules->renderSystem();
    const double art = metrics != nullptr ? metrics->assetsScale() : 1;
    const double buttons = metrics != nullptr ? metrics->buttonsScale() : 1;
    // The continue button below takes over closing, through onBtnClose.
    closeButton()->setVisible(false);
    if (core::Label* shadow = titleShadow()) shadow->setVisible(true);

    m_lblLevelName = base::makeOwned<core::Label>();
    m_lblLevelName->init(0, 0, m_panelContainer.get(), "", render);
    m_lblLevelName->setFontSize(LEVEL_NAME_FONT_SIZE);
    m_lblLevelName->setColor(FontColor::LEVEL_NAME);

    // Doctor k goes with boost item k, slot k and choice k: the catalogue
    // lists the doctors by id.
    game::DefinitionsSystem* definitions = modules() != nullptr ? modules()->definitionsSystem() : nullptr;
    // Stays empty without a catalogue, and the popup then has no doctors and no boosts.
    std::vector<std::shared_ptr<game::DoctorDefinition>> doctors;
    if (definitions != nullptr && definitions->doctorDefinitions() != nullptr) {
        doctors = definitions->doctorDefinitions()->all();
    }
    int k = 0;
    for (const std::shared_ptr<game::DoctorDefinition>& doctor : doctors) {
        // addElement() takes the ownership and hands back a plain pointer, so m_doctors only
        // refers to the panels, while m_boosts owns its items.
        DoctorItem* item = addElement(base::makeOwned<DoctorItem>(doctor, m_modules, m_popupWidth));
        item->init();
        item->addToContainer(m_panelContainer.get());
        m_doctors.push_back(item);
        auto boost = base::makeOwned<BoostItem>(doctor, k, m_modules);
        if (boost->container() != nullptr) {
            m_panelContainer->add(boost->container());
            // The place follows the doctor's id, not k: ids 1 to 5 stand at -90, -45, 0, 45 and
            // 90.
            boost->container()->setPosition((doctor->id_def() - 3) * BOOST_STEP, BOOST_ROW_Y);
        }
        boost->onBoostClick.add(this, &PausePopup::onBoostClick);
        m_boosts.push_back(std::move(boost));
        ++k;
    }
    // The size check covers an empty catalogue. The missing count is still 0 here; showFromGame()
    // supplies the real one.
    if (m_selectedDoctorNum < static_cast<int>(m_doctors.size())) m_doctors[m_selectedDoctorNum]->show();

    const double bottomY = m_popupHeight / 2.0 - BOTTOM_ROW_RISE;
    m_btnSound = makeSwitch("sound", EFFECTS_ICON);
    m_btnSound->signalOnMouseClick.add(this, &PausePopup::onBtnSound);
    m_btnMusic = makeSwitch("music", MUSIC_ICON);
    m_btnMusic->signalOnMouseClick.add(this, &PausePopup::onBtnMusic);
    // The button's outer edge keeps ROW_INSET from the panel's side: in a 540 wide panel a face 60
    // wide is centred at -270 + 20 + 30 = -220. The face scale must be set first, as faceWidth()
    // enters the sum.
    m_btnSound->setPosition(-m_popupWidth / 2.0 + ROW_INSET + m_btnSound->faceWidth() / 2.0, bottomY);
    m_btnMusic->setPosition(m_btnSound->x() + m_btnSound->faceWidth() + 8, bottomY);
    m_btnContinue = addButton("continue", CONTINUE_FACE, m_panelContainer.get());
    m_btnContinue->setFaceScale(art, art);
    m_btnContinue->setSoundEnabled(true);
    m_btnContinue->setPosition(m_popupWidth / 2.0 - ROW_INSET - m_btnContinue->faceWidth() / 2.0, bottomY);
    m_btnContinue->signalOnMouseClick.add(this, &PausePopup::onBtnClose);

    m_btnGiveUp = addButton("giveup", GIVE_UP_FACE, m_panelContainer.get());
    m_btnGiveUp->setFaceScale(buttons, buttons);
    m_btnGiveUp->setLabel();
    m_btnGiveUp->setFontSize(CAPTION_FONT_SIZE);
    m_btnGiveUp->setSoundEnabled(true);
    // The two stand a small gap apart about the centre, clear of the panel's rim.
    const double middleX = m_btnGiveUp->faceWidth() / 2.0 + MIDDLE_ROW_GAP / 2;
    m_btnGiveUp->setPosition(-middleX, MIDDLE_ROW_Y);
    m_btnGiveUp->signalOnMouseClick.add(this, &PausePopup::onBtnGiveUp);
    m_btnRestart = addButton("restart", RESTART_FACE, m_panelContainer.get());
    m_btnRestart->setFaceScale(buttons, buttons);
    m_btnRestart->setLabel();
    m_btnRestart->setFontSize(CAPTION_FONT_SIZE);
    m_btnRestart->setSoundEnabled(true);
    // Uses the offset worked out from the give-up face, so the gap of 10 holds only while both
    // faces are equally wide. At 150 wide the centres are -80 and 80.
    m_btnRestart->setPosition(middleX, MIDDLE_ROW_Y);
    m_btnRestart->signalOnMouseClick.add(this, &PausePopup::onBtnRestart);
    m_iconEnergy = render->createSprite();
    m_iconEnergy->initialize(ENERGY_ICON);
    m_iconEnergy->setScale(art * ICON_SCALE, art * ICON_SCALE);
    // The icon and the price hang in the restart button's container, so they move with it and are
    // placed relative to it.
    m_iconEnergy->addToContainer(m_btnRestart->container());
    m_lblLevelPrice = base::makeOwned<core::Label>();
    m_lblLevelPrice->init(0, 0, m_btnRestart->container(), "0", render);
    m_lblLevelPrice->setFontSize(CAPTION_FONT_SIZE);
    // Comes last because placePrice() returns without doing anything until the button, the icon
    // and the price label all exist.
    localize();
}

// Both faces use the same image, so only the icon's alpha tells on from off. The icon sprites are
// kept in m_switchIcons, which owns them until _destroy().
core::Button* PausePopup::makeSwitch(const char* p_name, const char* p_icon) {
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    core::Button* button = addButton(p_name, SWITCH_FACE, m_panelContainer.get());
    button->addFaceSelected(SWITCH_FACE);
    button->setFaceScale(art, art);
    button->setToggle(true);
    button->setSoundEnabled(true);
    // The icon shows fully on the "on" face and faded on the "off" one.
    for (const bool on : {true, false}) {
        base::Owned<core::iSprite> icon = m_modules->renderSystem()->createSprite();
        icon->initialize(p_icon);
        icon->setScale(art, art);
        icon->setAlpha(on ? 1 : SWITCH_OFF_ALPHA);
        icon->addToContainer(on ? button->faceSelectedContainer() : button->faceContainer());
        m_switchIcons.push_back(std::move(icon));
    }
    return button;
}

void PausePopup::setLevel(game::GameLevel& p_level) {
    // Stored before the early return, so a level set before _init() is not lost: localize() at the
    // end of _init() comes back here and writes the name.
    m_level = base::Ref<game::GameLevel>(&p_level);
    if (!m_lblLevelName || title() == nullptr) return;
    const std::string name =
        std::to_string(p_level.id()) + ": " + core::LocalizationSystem::trans(p_level.definition().name());
    core::Label::setText(name, LEVEL_NAME_WRAP, *m_lblLevelName);
    const double titleCentre = title()->y() + title()->height() / 2.0;
    // The text must be set first, as half its width centres the label. The name hangs
    // LEVEL_NAME_DROP below the title's middle, whatever the title's height.
    m_lblLevelName->setPosition(-m_lblLevelName->width() / 2.0, titleCentre + LEVEL_NAME_DROP);
}

void PausePopup::localize() {
    Popup::localize();
    if (!m_panelContainer) return;
    // The title is set before setLevel(), which places the level's name by the title's position
    // and height.
    setTitle(core::LocalizationSystem::trans("main132"));
    if (m_btnGiveUp != nullptr) m_btnGiveUp->setText(core::LocalizationSystem::trans("main115"));
    if (game::GameLevel* level = m_level.live()) setLevel(*level);
    placePrice();
}

// Reads the mode from the energy icon's visibility, so a caller must set that, and the price text,
// before calling.
void PausePopup::placePrice() {
    if (!m_lblLevelPrice || m_btnRestart == nullptr || !m_iconEnergy) return;
    const std::string caption = core::LocalizationSystem::trans("main134");
    if (!m_iconEnergy->visible()) {
        // Unlimited energy: the caption alone, near the middle, wrapped to the face.
        if (core::ShadowLabel* label = m_btnRestart->caption()) {
            label->setWidth(m_btnRestart->faceWidth() - 2 * ButtonCaption::INNER_MARGIN);
        }
        ButtonCaption::fit(*m_btnRestart, caption, CAPTION_FONT_SIZE);
        m_btnRestart->setLabelOffsetX(RESTART_CAPTION_FREE);
        return;
    }
    // The last argument lifts the price by half its height and half of PRICE_RISE: a label 20 high
    // gives -10 - 3.5 = -13.5.
    ButtonCaption::fitBesidePrice(*m_btnRestart, caption, CAPTION_FONT_SIZE, *m_iconEnergy, *m_lblLevelPrice,
                                  -m_lblLevelPrice->height() / 2.0 - PRICE_RISE / 2);
}

void PausePopup::show(core::iDisplayObject*) { core::Debug::error(SHOW_ERROR); }

void PausePopup::showFromGame(core::iDisplayObject* p_parent, game::Game& p_game) {
    game::GameLevel& level = p_game.level();
    sendStats("pause");
    game::Progress& progress = p_game.progress();
    const auto& slots = level.boostSlots();
    // Stops at the shorter of the two lists, so one index is valid for both.
    for (std::size_t k = 0; k < m_doctors.size() && k < m_boosts.size(); ++k) {
        // A target of 20 with 13 collected leaves 7. An absent or null slot counts as nothing
        // missing.
        const int missing = k < slots.size() && slots[k] ? slots[k]->targetCnt - slots[k]->currentCnt : 0;
        m_doctors[k]->showInit(missing, level.id(), progress.doctors());
        // Choices are stored from 1 and the boost item takes them from 0: a stored 3 is passed as
        // 2, and an absent choice counts as 1 and is passed as 0.
        const int choice = k < level.selectedBoosts.size() ? level.selectedBoosts[k] : 1;
        m_boosts[k]->showInit(choice - 1, progress.boosts(), progress.completed_level());
    }
    // The qualified call goes past this class's own show(), which only logs an error.
    Popup::show(p_parent);
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) tutorial->hide();
    if (core::SoundsSystem* sounds = m_modules->soundSystem()) {
        // Read again at each opening, so the switches follow changes made elsewhere.
        m_btnSound->setSelected(sounds->gfx());
        m_btnMusic->setSelected(sounds->active());
    }
    const bool unlimited = progress.unlimitedEnergy();
    m_lblLevelPrice->setVisible(!unlimited);
    m_iconEnergy->setVisible(!unlimited);
    if (!unlimited) {
        // A restart costs nothing while the move counter still equals the level's full number: 25
        // of 25 gives price 0, and 24 of 25 gives the level's energy cost.
        const int price = level.current_moves() == level.moves() ? 0 : level.definition().energy();
        m_lblLevelPrice->setText(std::to_string(price));
    }
    placePrice();
}

// Brings back the tutorial that showFromGame() hid, so the two calls must stay paired.
void PausePopup::hide(bool p_withFade) {
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) tutorial->show();
    Popup::hide(p_withFade);
}

void PausePopup::onBoostClick(int p_doctorNum) {
    if (p_doctorNum < 0 || p_doctorNum >= static_cast<int>(m_doctors.size())) return;
    // The old panel is hidden before the new one is shown. A second click on the same doctor
    // therefore leaves the panel visible; the other order would hide it.
    if (m_selectedDoctorNum < static_cast<int>(m_doctors.size())) m_doctors[m_selectedDoctorNum]->hide();
    m_doctors[p_doctorNum]->show();
    m_selectedDoctorNum = p_doctorNum;
}

void PausePopup::onBtnSound(core::Button*) {
    if (GuiRequirements* bag = modules()) bag->toggleEffects();
}

void PausePopup::onBtnMusic(core::Button*) {
    core::SoundsSystem* sounds = m_modules != nullptr ? m_modules->soundSystem() : nullptr;
    if (sounds == nullptr) return;
    sounds->toggle();
    if (sounds->active()) {
        // The previous loop is stopped before the next one starts. The track depends on whether
        // the sound system is in its menu state.
        sounds->stopLastLoop();
        sounds->startLoop(core::SoundsSystem::inMenu ? MENU_MUSIC : LEVEL_MUSIC);
    } else {
        sounds->stopAll();
    }
    // Saved after switching in either direction, but not when there is no sound system, since the
    // method has already returned.
    if (modules() != nullptr) modules()->saveSettings();
}

void PausePopup::onBtnRestart(core::Button*) {
    // Sent before the signal, so the level's id is read before a listener can act on the level.
    sendStats("restart");
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) tutorial->closeInGameDialog();
    signalOnRestart.dispatch();
}

void PausePopup::onBtnGiveUp(core::Button*) {
    sendStats("giveup");
    signalOnGiveUp.dispatch();
}

void PausePopup::sendStats(const char* p_type) {
    game::GameLevel* level = m_level.live();
    // Id 0 stands for no level, either never set or no longer alive.
    LevelUiStats::send(modules(), level != nullptr ? level->id() : 0, p_type);
}

// Releases what this class owns while the panel and buttons that hold it still exist; the base
// class then takes those down.
void PausePopup::_destroy() {
    m_boosts.clear();
    m_switchIcons.clear();
    m_iconEnergy = nullptr;
    m_lblLevelPrice = nullptr;
    m_lblLevelName = nullptr;
    Popup::_destroy();
}

}  // namespace gui
