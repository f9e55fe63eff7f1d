// The screens the map opens between levels, through the controller and the
// real guide: the guided first visits of the cards and the doctors, the daily
// calendar's rule, the treasure kits, and the back key over several of them.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/GfxLoader.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/GameLevel.h"
#include "game/daily/DailyPowerUp.h"
#include "game/daily/ProgressDaily.h"
#include "game/definitions/PrerequisiteDefinitions.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/disease/DiseaseDefinitions.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"
#include "game/progress/ProgressCards.h"
#include "game/progress/ProgressDoctors.h"
#include "game/progress/ProgressResources.h"
#include "gui/components/PowerUpBombPuppet.h"
#include "gui/controller/ControllerFixture.h"
#include "gui/controller/MetaScreensFlow.h"
#include "gui/controller/ShopFlow.h"
#include "gui/popups/BuyEnergyPopup.h"
#include "gui/popups/buy_box_popup/BuyBoxPopup.h"
#include "gui/popups/level_locked_popup/LevelLockedPopup.h"
#include "gui/popups/npc_info_popup/NpcInfoPopup.h"
#include "gui/popups/settings/SettingsPopup.h"
#include "gui/screens/DailyScreen.h"
#include "gui/screens/boxes_screen/BoxesScreen.h"
#include "gui/screens/cards_screen/CardSetItem.h"
#include "gui/screens/cards_screen/CardsScreen.h"
#include "gui/screens/doctors_screen/DoctorCard.h"
#include "gui/screens/doctors_screen/DoctorsScreen.h"

namespace guitest {
namespace {

using gui::TutorialSteps;

class MetaScreensFlowTest : public ControllerFixture {
protected:
    gui::MetaScreensFlow& meta() { return gui->metaScreens(); }
    // A tap on the dark layer, away from any control, as a player closes a dialog.
    void tapDarkLayer() {
        tapAt(stageWidth / 2.0, stageHeight * 0.15);
        run(0.05);
    }
    // The popup up last, none when none is.
    gui::Popup* activePopup() const {
        gui::Popup* shown = nullptr;
        for (const auto& element : gui->elements()) {
            if (auto* popup = dynamic_cast<gui::Popup*>(element.get()); popup != nullptr && popup->active()) {
                shown = popup;
            }
        }
        return shown;
    }
    // Level four of the first ward, as the game system holds it once it plays.
    base::Owned<game::GameLevel> runningLevel() {
        pugi::xml_document file;
        EXPECT_TRUE(file.load_string(bakedFile("definitions/" + game::LevelDefinitions::levelPath(1, 4)).c_str()));
        auto definition = std::make_shared<game::LevelDefinition>(*definitions);
        definition->load(file);
        auto level = base::makeOwned<game::GameLevel>(definition, *progress->levels().getLevel(4), *progress);
        gui->setLevelInstance(level.get());
        return level;
    }
};

TEST_F(MetaScreensFlowTest, TheFirstVisitOfTheCardsIsGuidedByTheTutorialToTheFirstSetAndBack) {
    progress->setCompleted_level(6);
    map->signalOnCards.dispatch();
    gui::CardsScreen* cards = meta().cardsScreen();
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->active());
    EXPECT_FALSE(map->active());
    EXPECT_EQ(tutorial->dialog(), gui::CardsScreen::DIALOG_WELCOME);
    ASSERT_NE(tutorial->menuDialog(), nullptr) << "the guide opened its welcome dialog";
    run(3);
    picture("cards_guided");
    ASSERT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_CARD_DETAIL);

    // The lifted first set, tapped where the player sees it.
    gui::CardSetItem* first = cards->categories().at(0)->cardItems().at(0);
    const ostrel::Affine where = core::nodeOf(first->picture())->worldTransform();
    tapUi(where.tx, where.ty);
    run(0.05);
    EXPECT_TRUE(cards->popupVisible());
    EXPECT_TRUE(progress->cards().hasCard(1));
    EXPECT_EQ(tutorial->dialog(), gui::CardsScreen::DIALOG_FOUND);
    run(1);
    tapDarkLayer();
    run(1);
    EXPECT_EQ(tutorial->dialog(), 0);
    EXPECT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_CARDS_BACK);
    ASSERT_TRUE(cards->closeButton()->visible());

    // Back: the set first, then the collection, and the map is there again.
    cards->onBtnClose();
    tapOn(cards->closeButton());
    EXPECT_FALSE(cards->active());
    EXPECT_TRUE(map->active());
    EXPECT_TRUE(map->mapActive);
    EXPECT_EQ(map->state, gui::GUISystem::STATE_BACK);
    EXPECT_EQ(tutorial->step(), 0);
}

TEST_F(MetaScreensFlowTest, TheFirstTrainingIsGuidedByTheTutorialAndTheMapHearsOfIt) {
    progress->setCompleted_level(7);
    progress->resources().setResource(2, 10);
    map->signalOnDoctors.dispatch();
    // The screen opens once the cards atlas of its boost strips is in.
    EXPECT_EQ(meta().doctorsScreen(), nullptr);
    run(0.5);
    gui::DoctorsScreen* doctors = meta().doctorsScreen();
    ASSERT_NE(doctors, nullptr);
    EXPECT_TRUE(doctors->active());
    EXPECT_FALSE(map->active());
    EXPECT_EQ(tutorial->dialog(), gui::DoctorsScreen::DIALOG_FIRST_TRAINING);
    EXPECT_FALSE(doctors->canBeClosed());
    run(2.5);
    picture("doctors_guided");
    gui::DoctorCard* first = doctors->card(1);
    ASSERT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_BUY_UPGRADE);
    ASSERT_TRUE(first->btnUpgrade()->enabled());

    tapOn(first->btnUpgrade());
    EXPECT_EQ(progress->doctors().getDoctor(1)->level(), 2);
    EXPECT_GT(particleEmitters(), 0) << "the training is celebrated with fireworks";
    EXPECT_EQ(progress->resources().gems(), 0);
    EXPECT_EQ(map->doctorMarks, 1);
    EXPECT_EQ(tutorial->dialog(), gui::DoctorsScreen::DIALOG_AFTER_TRAINING);
    run(3);
    ASSERT_TRUE(first->btnClose()->enabled());
    EXPECT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_CARDS_BACK);

    tapOn(first->btnClose());
    EXPECT_FALSE(doctors->active());
    EXPECT_TRUE(map->active());
    EXPECT_EQ(tutorial->step(), 0);
}

TEST_F(MetaScreensFlowTest, AShopClosedOverTheDoctorsKeepsTheMapBeneathFromTakingTaps) {
    progress->setCompleted_level(30);
    map->signalOnDoctors.dispatch();
    run(0.5);
    gui::DoctorsScreen* doctors = meta().doctorsScreen();
    ASSERT_NE(doctors, nullptr);
    doctors->signalOnBuyGems.dispatch();
    run(0.5);
    // The gems shop, or the welcome a first shop visit shows before it.
    gui::Popup* shop = activePopup();
    ASSERT_NE(shop, nullptr);
    shop->onBtnClose();
    run(0.5);
    ASSERT_TRUE(doctors->active());
    EXPECT_FALSE(map->mapActive) << "a level tap would start a level under the doctors";

    doctors->signalOnClose.dispatch();
    EXPECT_TRUE(map->mapActive);
}

TEST_F(MetaScreensFlowTest, TheDailyScreenOpensOncePerRunFromLevelThreeAndGoesAfterItsBurst) {
    progress->setCompleted_level(2);
    meta().showDailyScreen();
    EXPECT_EQ(meta().dailyScreen(), nullptr) << "too early in the game";

    progress->setCompleted_level(3);
    meta().showDailyScreen();
    gui::DailyScreen* daily = meta().dailyScreen();
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(map->active());
    EXPECT_FALSE(gui->topContainer()->visible());
    run(1);
    EXPECT_TRUE(daily->active()) << "up once its pictures are in";
    picture("daily");

    daily->signalOnFunctionClose.dispatch(0.5);
    run(0.3);
    EXPECT_NE(meta().dailyScreen(), nullptr) << "the burst is still flying";
    run(0.5);
    EXPECT_EQ(meta().dailyScreen(), nullptr);
    EXPECT_EQ(element<gui::DailyScreen>(), nullptr) << "it left the list";
    EXPECT_TRUE(map->active());
    EXPECT_TRUE(gui->topContainer()->visible());

    meta().showDailyScreen();
    EXPECT_EQ(meta().dailyScreen(), nullptr) << "visited in this run";
}

// The calendar's power-up icons fetch their own pages over the map, and the
// calendar goes only after its burst: the next level's pictures may have come
// by then, and they keep the pages the icons let go.
TEST_F(MetaScreensFlowTest, TheDailyScreenGoingAfterItsBurstLeavesTheLevelItsPowerUpPages) {
    progress->setCompleted_level(12);
    progress->daily().generateWithReset(1);
    progress->daily().data().front() =
        std::make_unique<game::DailyPowerUp>(definitions->powerUpsDefinitions()->get(2), 1);
    meta().showDailyScreen();
    ASSERT_NE(meta().dailyScreen(), nullptr);
    run(1);
    const std::string bomb = gui::PowerUpBombPuppet::NAME;
    ASSERT_NE(core::GfxLoader::getAnimationGfx(bomb, false), nullptr) << "fetched for the calendar";

    core::GfxLoader::loadAnimationGfx(bomb);  // the level's set
    meta().dailyScreen()->signalOnFunctionClose.dispatch(0.5);
    run(1);
    EXPECT_EQ(meta().dailyScreen(), nullptr);
    EXPECT_NE(core::GfxLoader::getAnimationGfx(bomb, false), nullptr);
}

// The player may start a level while the reward's burst still flies. The
// screen's end must not bring the map back under the level, where the board's
// drags would scroll it and walk through its doors.
TEST_F(MetaScreensFlowTest, TheDailyScreensEndLeavesTheMapAwayFromALevelStartedDuringItsBurst) {
    progress->setCompleted_level(3);
    meta().showDailyScreen();
    ASSERT_NE(meta().dailyScreen(), nullptr);
    run(1);
    meta().dailyScreen()->signalOnFunctionClose.dispatch(0.5);

    base::Owned<game::GameLevel> level = runningLevel();
    run(1);
    EXPECT_EQ(meta().dailyScreen(), nullptr) << "the screen went";
    EXPECT_FALSE(map->active());
    EXPECT_FALSE(map->mapActive);
    EXPECT_TRUE(gui->topContainer()->visible());
}

// The level's own buttons open the shops over the board (a restart without
// energy, gems or gold from its bar); closing one leaves the map away beneath it.
TEST_F(MetaScreensFlowTest, AShopClosedOverARunningLevelLeavesTheMapAway) {
    progress->setCompleted_level(30);
    base::Owned<game::GameLevel> level = runningLevel();
    map->mapActive = false;
    gui::ShopFlow& shops = gui->shops();
    const std::pair<const char*, void (gui::ShopFlow::*)()> openers[] = {{"energy", &gui::ShopFlow::onBtnBuyEnergy},
                                                                         {"gems", &gui::ShopFlow::onBtnBuyGems},
                                                                         {"gold", &gui::ShopFlow::onBtnBuyGold}};
    for (const auto& [name, open] : openers) {
        (shops.*open)();
        finishLoading();
        run(0.5);
        gui::Popup* shop = activePopup();
        ASSERT_NE(shop, nullptr) << name;
        shop->onBtnClose();
        run(0.5);
        EXPECT_EQ(activePopup(), nullptr) << name;
        EXPECT_FALSE(map->mapActive) << name << ": the board's drags would reach the map";
    }

    level = nullptr;  // the level is over: a shop on the map gives it its taps back
    run(0.1);
    shops.onBtnBuyEnergy();
    run(0.5);
    ASSERT_NE(activePopup(), nullptr);
    activePopup()->onBtnClose();
    run(0.5);
    EXPECT_TRUE(map->mapActive);
}

TEST_F(MetaScreensFlowTest, TheKitsComeUpOverTheTopLayerAndTheirCloseBringsTheMapsGuidanceBack) {
    progress->setCompleted_level(5);
    progress->resources().addBox(7, 1, true, std::nullopt);
    map->signalOnBoxes.dispatch();
    finishLoading();
    gui::BoxesScreen* boxes = meta().boxesScreen();
    ASSERT_NE(boxes, nullptr);
    EXPECT_TRUE(boxes->active());
    EXPECT_FALSE(map->active());
    run(1);
    picture("boxes");
    boxes->signalOnClose.dispatch();
    EXPECT_FALSE(boxes->active());
    EXPECT_TRUE(map->active());
    EXPECT_TRUE(map->showTutorial);
}

TEST_F(MetaScreensFlowTest, OneBackKeyClosesTheEnergyShopAndTheSettingsBeneathIt) {
    map->signalOnSettings.dispatch();
    map->signalOnBuyEnergy.dispatch();
    run(0.5);
    ASSERT_TRUE(meta().settingsPopup()->active());
    ASSERT_TRUE(gui->shops().energyPopup()->active());
    gui->onKeyUp(gui::GUISystem::KEY_ESCAPE);
    run(0.5);
    EXPECT_FALSE(meta().settingsPopup()->active());
    EXPECT_FALSE(gui->shops().energyPopup()->active());
    EXPECT_TRUE(map->mapActive);
}

TEST_F(MetaScreensFlowTest, TheLockedLevelsHelpAtLevelElevenGuidesTheDoctorsScreenToItsDoctor) {
    progress->setCompleted_level(11);
    progress->doctors().getDoctor(1)->setLevel(2);  // past the first training
    map->signalOnDoctors.dispatch();
    run(0.5);
    gui::DoctorsScreen* doctors = meta().doctorsScreen();
    ASSERT_NE(doctors, nullptr);
    EXPECT_EQ(tutorial->dialog(), 0) << "an ordinary visit is not guided";
    // Hidden during its close pointer, the screen asks for the popup of the next level.
    doctors->signalOnOpenLockPopup.dispatch();
    run(0.5);
    gui::LevelLockedPopup* locked = meta().levelLockedPopup();
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->active());
    picture("level_locked");

    auto prerequisite = definitions->prerequisitesDefinitions()->all().front();
    ASSERT_GT(prerequisite->doctor_id, 1);
    locked->signalOnBtnHelp.dispatch(*prerequisite);
    run(0.5);
    EXPECT_FALSE(locked->active());
    EXPECT_TRUE(doctors->active());
    EXPECT_EQ(tutorial->dialog(), gui::DoctorsScreen::DIALOG_HELP_PAGE) << "the help for that doctor runs";
    EXPECT_NE(tutorial->step(), TutorialSteps::STEP_BTN_NEXT_DOCTOR) << "the arrow waits for the dialog";
    run(1);
    EXPECT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_NEXT_DOCTOR) << "then points the way to the doctor";
}

// Each request of the map opens its screen or popup over it, as the player sees it.
struct MapRequest {
    const char* name;
    base::Signal<> gui::iMenuScreen::*signal;
};

class MapRequests : public MetaScreensFlowTest, public testing::WithParamInterface<MapRequest> {};

TEST_P(MapRequests, OpenTheirScreenOverAnInactiveMap) {
    progress->setCompleted_level(20);
    progress->resources().setResource(3, 500);
    core::Metadata::setItem(gui::CardsScreen::GUIDE_FLAG, gui::CardsScreen::GUIDE_DONE);
    const std::size_t before = gui->elements().size();
    (map->*GetParam().signal).dispatch();
    finishLoading();
    run(1);
    ASSERT_GT(gui->elements().size(), before);
    EXPECT_TRUE(gui->elements().back()->active());
    EXPECT_FALSE(map->mapActive);
    picture(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(MetaScreensFlow, MapRequests,
                         testing::Values(MapRequest{"settings", &gui::iMenuScreen::signalOnSettings},
                                         MapRequest{"energy_shop", &gui::iMenuScreen::signalOnBuyEnergy},
                                         MapRequest{"gems_shop", &gui::iMenuScreen::signalOnBuyGems},
                                         MapRequest{"offer", &gui::iMenuScreen::signalOnOffer},
                                         MapRequest{"rate", &gui::iMenuScreen::signalShowRatePopup},
                                         MapRequest{"cards", &gui::iMenuScreen::signalOnCards},
                                         MapRequest{"doctors", &gui::iMenuScreen::signalOnDoctors}),
                         [](const testing::TestParamInfo<MapRequest>& p_info) {
                             return std::string(p_info.param.name);
                         });

TEST_F(MetaScreensFlowTest, ThePatientsTabletAndTheKitShopOpenFromTheirScreens) {
    auto disease = definitions->diseaseDefinitions()->getDiseaseByLevel(1, true);
    ASSERT_TRUE(disease);
    ASSERT_FALSE(disease->infoButtons().empty());
    map->signalShowNpcPopup.dispatch(&disease->infoButtons().front());
    finishLoading();
    run(1);
    ASSERT_NE(meta().npcInfoPopup(), nullptr);
    EXPECT_TRUE(meta().npcInfoPopup()->active());
    picture("patient");
    meta().npcInfoPopup()->onBtnClose();
    EXPECT_FALSE(meta().npcInfoPopup()->active());
    EXPECT_TRUE(map->mapActive);

    // The last kit gone, closing the kit shop closes the kits as well.
    progress->setCompleted_level(10);
    map->signalOnBoxes.dispatch();
    finishLoading();
    meta().boxesScreen()->signalOnBuyBox.dispatch();
    run(1);
    ASSERT_NE(meta().buyBoxPopup(), nullptr);
    EXPECT_TRUE(meta().buyBoxPopup()->active());
    picture("kit_shop");
    meta().buyBoxPopup()->onBtnClose();
    run(0.5);
    EXPECT_FALSE(meta().buyBoxPopup()->active());
    EXPECT_FALSE(meta().boxesScreen()->active());
    EXPECT_TRUE(map->active());
}

}  // namespace
}  // namespace guitest
