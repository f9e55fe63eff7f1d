// The level map as a player meets it: the room of a ward with its trail of
// level buttons, dragged and flung by the pointer, paged at its ends and by
// its doors, a tapped level asked for, and the characters' files fetched once.
#include <gtest/gtest.h>

#include "core/Metadata.h"
#include "core/Session.h"
#include "core/login/FacebookSession.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/NPC.h"
#include "gui/components/WheelButton.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MapFixture.h"
#include "gui/screens/PlayerAvatar.h"
#include "gui/screens/menu_screen/MapRoomBuilder.h"
#include "gui/screens/menu_screen/TutorialText.h"
#include "ostrel/Node.h"
#include "ostrel/Sprite.h"

namespace guitest {
namespace {

class MenuScreenTest : public MapFixture {
protected:
    void onSelect(int p_disease, int p_level, bool p_check) { selected.push_back({p_disease, p_level, p_check}); }
    void listen() { map->signalOnSelectLevel.add(this, &MenuScreenTest::onSelect); }
    std::size_t characterRequests() const {
        std::size_t count = 0;
        for (const auto& request : device->scriptedHttp().requests()) {
            if (request.url.find("DISEASES/") != std::string::npos) ++count;
        }
        return count;
    }
    struct Selection {
        int disease;
        int level;
        bool check;
    };
    std::vector<Selection> selected;
};

TEST_F(MenuScreenTest, TheCharactersOfAWardComeOnceAtlasPageThenEachClip) {
    makeMap(0);
    build(1);
    const auto& requests = device->scriptedHttp().requests();
    std::vector<std::string> asked;
    for (const auto& request : requests) {
        if (request.url.find("DISEASES/") != std::string::npos) asked.push_back(request.url);
    }
    const std::string query = "?v=13.9.5.5029";
    ASSERT_EQ(asked.size(), 6u);
    EXPECT_EQ(asked[0], "exports/ANIMATION/DISEASES/01/1_Sleeping_Sickness.atlas" + query);
    EXPECT_EQ(asked[1], "exports/ANIMATION/DISEASES/01/1_Sleeping_Sickness.png" + query);
    EXPECT_NE(asked[2].find("Knight"), std::string::npos);
    EXPECT_NE(asked[5].find("Cat"), std::string::npos);
    // Every patient and the door got a clip that draws.
    ASSERT_EQ(map->characters().size(), 5u);
    for (const auto& npc : map->characters()) EXPECT_FALSE(npc->animation()->getAllSymbols().empty());
    ASSERT_NE(map->nextDoor(), nullptr);
}

TEST_F(MenuScreenTest, RebuildingTheShownWardFetchesItsReleasedPageAgain) {
    makeMap(0);
    build(1);
    const std::size_t before = characterRequests();
    // The page was let go after the build; a rebuild without reload brings
    // back the page only, and the characters draw again.
    build(1);
    EXPECT_EQ(characterRequests(), before + 2);
    for (const auto& npc : map->characters()) EXPECT_FALSE(npc->animation()->getAllSymbols().empty());
    // With the page in hand nothing is fetched.
    gui::NPCLoader& loader = map->npcLoader();
    bool done = false;
    loader.signalOnAllLoaded.addOnce(this, [&done](int) { done = true; });
    loader.loadDisease(1);
    EXPECT_FALSE(done);  // the page was released again after the second build
    steps(10);
    EXPECT_TRUE(done);
}

TEST_F(MenuScreenTest, ButtonStatesFollowTheCompletedLevel) {
    struct Case {
        int completed;
        int current;  // 0: none on this ward
    };
    for (const Case& c : {Case{0, 1}, Case{7, 8}, Case{15, 0}}) {
        SCOPED_TRACE(c.completed);
        makeMap(c.completed);
        build(1);
        ASSERT_EQ(map->levelButtons().size(), 15u);
        for (const auto& button : map->levelButtons()) {
            const int level = std::any_cast<int>(button->userData());
            EXPECT_EQ(button->selected(), level <= c.completed + 1) << level;
            EXPECT_EQ(button->shining(), level == c.current) << level;
        }
        EXPECT_EQ(map->shine()->visible(), c.current != 0);
        // Patients' levels wear hearts.
        EXPECT_EQ(map->levelButton(6)->doneAsset(), "Gr_Ui_Map_Level_Heart_Done.png");
        EXPECT_EQ(map->levelButton(7)->doneAsset(), "Gr_Ui_Map_Level_Button_Done.png");
        map = nullptr;
    }
}

TEST_F(MenuScreenTest, TheRoomLoadedSignalFollowsTheDiseaseLoadedOne) {
    makeMap(0);
    std::vector<std::string> order;
    map->signalOnDiseaseLoaded.add(this, [&order] { order.push_back("disease"); });
    map->signalOnRoomLoaded.add(this, [&order] { order.push_back("room"); });
    build(1);
    EXPECT_EQ(order, (std::vector<std::string>{"disease", "room"}));
}

TEST_F(MenuScreenTest, APointerDragMovesTheRoomAndItsFlingStopsAtTheBound) {
    makeMap(1);
    build(1);
    map->show(guiLayer());
    listen();
    steps(2);
    const double start = map->roomX();
    ASSERT_EQ(start, map->mapEndX());
    const double cy = stageHeight / 2.0;
    // One pointer event arrives per frame: the press, three moves, the release.
    device->drag({{300, cy}, {260, cy}, {220, cy}, {180, cy}});
    steps(4);
    const double scale = renderer->screen()->transformScale();
    EXPECT_NEAR(map->roomX(), start - 120 / scale, 1);
    EXPECT_FALSE(map->flinging());
    step();
    EXPECT_TRUE(map->flinging());
    // A long fast fling to the left ends exactly on the right bound.
    device->drag({{400, cy}, {0, cy}, {-3000, cy}});
    steps(200);
    EXPECT_FALSE(map->flinging());
    EXPECT_EQ(map->roomX(), map->mapStartX());
    EXPECT_TRUE(selected.empty());  // a drag that ends on a button opens nothing
}

TEST_F(MenuScreenTest, ASwipeAtTheEndPagesOnlyPastTheWardsLastLevel) {
    for (const int completed : {14, 15}) {
        SCOPED_TRACE(completed);
        // The third patient's story was told already.
        core::Metadata::setText(gui::MenuScreen::TUTORIAL_TEXT_7, 1);
        makeMap(completed);
        build(1);
        map->show(guiLayer());
        steps(2);
        const double slop = 5 * renderer->screen()->dpi() / 72 * renderer->screen()->transformScale();
        map->scrollToLevel(false, true, false, false);
        ASSERT_EQ(map->roomX(), map->mapStartX());
        const double cy = stageHeight / 2.0;
        // Exactly the slop does nothing; more pages.
        device->drag({{200, cy}, {200 - slop, cy}});
        steps(2);
        EXPECT_FALSE(map->lockedByLoading());
        device->drag({{200, cy}, {200 - slop - 2, cy}});
        steps(2);
        EXPECT_EQ(map->lockedByLoading(), completed == 15);
        for (int frame = 0; frame < 120 && map->currentDisease() == 1; ++frame) step();
        EXPECT_EQ(map->currentDisease(), completed == 15 ? 2 : 1);
        map = nullptr;
    }
}

TEST_F(MenuScreenTest, ATappedLevelIsAskedForUnlessTheMapIsLocked) {
    makeMap(3);
    build(1);
    map->show(guiLayer());
    listen();
    steps(2);
    gui::LevelButton* three = nullptr;
    three = map->levelButton(3);
    ASSERT_NE(three, nullptr);
    auto [x, y] = screenPoint(three->x(), three->y());
    tapAt(x, y);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].disease, 1);
    EXPECT_EQ(selected[0].level, 3);
    EXPECT_TRUE(selected[0].check);
    // Under the loading veil, or while the map is covered, a tap does nothing.
    map->showLoading();
    EXPECT_EQ(tutorial.veil, "black");
    tapAt(x, y);
    map->hideLoading(false);
    map->setIsMapActive(false);
    tapAt(x, y);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(MenuScreenTest, ScrollingToTheNextLevelCentresItsButton) {
    makeMap(7);
    build(1);
    map->show(guiLayer());
    map->scrollToLevel(true);
    steps(60);
    const auto* eight = map->levelButton(8);
    const double gui = renderer->screen()->guiScale();
    EXPECT_NEAR(map->roomX() + eight->x() * gui, map->centerX(), 1);
    // The avatar walked to the level to play.
    ASSERT_NE(map->avatar(), nullptr);
    EXPECT_EQ(map->avatar()->x(), eight->x());
}

}  // namespace

// The player's picture and the banner, apart from the map.
class MapWidgetsTest : public MapFixture {};

TEST_F(MapWidgetsTest, ThePlayersPictureComesOnlyFromTheWebAndIsSharedByLaterArrivals) {
    gui::PlayerAvatar::reset();
    core::FacebookSession::avatar = "file:/etc/passwd";
    auto local = base::makeOwned<gui::PlayerAvatar>(bag.get());
    local->init();
    local->show();
    EXPECT_FALSE(local->downloading());

    core::FacebookSession::avatar = "https://pictures.test/me.png";
    runtime::HttpResponse picture;
    picture.status = 200;
    picture.body = bakedFile("default/LoadingBar1.png");
    device->scriptedHttp().route("https://pictures.test/", picture);
    auto first = base::makeOwned<gui::PlayerAvatar>(bag.get());
    auto second = base::makeOwned<gui::PlayerAvatar>(bag.get());
    for (auto* avatar : {first.get(), second.get()}) {
        avatar->init();
        avatar->show();
        EXPECT_TRUE(avatar->downloading());
    }
    steps(4);
    ASSERT_NE(gui::PlayerAvatar::texture(), nullptr);
    // The answer that came second shows the shared picture too.
    const auto shown = [](gui::PlayerAvatar& p_avatar) {
        return core::nodeOf(p_avatar.picture())->component<ostrel::Sprite>()->texture();
    };
    EXPECT_EQ(shown(*first), gui::PlayerAvatar::texture());
    EXPECT_EQ(shown(*second), gui::PlayerAvatar::texture());
    auto later = base::makeOwned<gui::PlayerAvatar>(bag.get());
    later->init();
    later->show();
    EXPECT_FALSE(later->downloading());
    core::FacebookSession::avatar.clear();
    gui::PlayerAvatar::reset();
}

TEST_F(MapWidgetsTest, TheBannerNamesThePatientAboveAndEndsAtItsPulseSize) {
    auto banner = base::makeOwned<gui::TutorialText>(bag.get(), 320, 560);
    banner->init();
    banner->showTutorialText("is cured!", "Whiskers");
    EXPECT_EQ(banner->upper()->text(), "Whiskers");
    EXPECT_EQ(banner->lower()->text(), "is cured!");
    const double before = banner->upper()->x();
    tick();
    EXPECT_EQ(banner->upper()->x(), before);  // nothing moves without the owner's updates
    for (int i = 0; i < 200; ++i) banner->onUpdate(17);
    EXPECT_DOUBLE_EQ(banner->upper()->fontSize(), gui::TutorialText::PULSE_SIZE);
    EXPECT_DOUBLE_EQ(banner->lowerShadow()->fontSize(), gui::TutorialText::PULSE_SIZE);
    EXPECT_GT(banner->upper()->x(), 320);
    EXPECT_LT(banner->lower()->x(), 0);
}

}  // namespace guitest

namespace guitest {
namespace {

class MenuBarTest : public MapFixture {
public:
    void onSelect(int, int p_level, bool p_check) {
        levels.push_back(p_level);
        checked = p_check;
    }

protected:
    std::vector<int> levels;
    bool checked = false;
};

TEST_F(MenuBarTest, TheLeftGroupPacksTheButtonsTheLevelHasOpened) {
    struct Case {
        int completed;
        bool doctors, cards, wheel;
        double cardsX;
    };
    for (const Case& c : {Case{5, false, false, false, 0}, Case{6, false, true, false, 40},
                          Case{7, true, true, false, 100}, Case{15, true, true, true, 100}}) {
        SCOPED_TRACE(c.completed);
        core::Metadata::setText(gui::MenuScreen::TUTORIAL_TEXT_7, 1);
        makeMap(c.completed);
        build(1);
        map->setShowState("back");
        map->show(guiLayer());
        EXPECT_EQ(map->btnDoctors()->visible(), c.doctors);
        EXPECT_EQ(map->btnCards()->visible(), c.cards);
        EXPECT_EQ(map->btnWheel()->visible(), c.wheel);
        EXPECT_TRUE(map->btnGifts()->visible());
        EXPECT_TRUE(map->btnSettings()->visible());
        if (c.cards) {
            EXPECT_EQ(map->btnCards()->x(), c.cardsX);
        }
        if (c.wheel) {
            // Five slots do not fit 60 apart on this narrow stage: they share its width.
            EXPECT_GT(map->btnWheel()->x(), map->btnCards()->x());
            EXPECT_LT(map->btnWheel()->x(), map->btnGifts()->x());
        }
        map = nullptr;
    }
}

// A 360 x 800 phone is 255 units wide: five slots 60 apart inside 40-unit
// margins would put the wheel on the gifts button.
using NarrowMenuBarTest = OnANarrowPhone<MenuBarTest>;

TEST_F(NarrowMenuBarTest, OnANarrowPhoneTheFiveBarButtonsShareTheWidthWithoutTouching) {
    makeMap(15);
    build(1);
    map->setShowState("back");
    map->show(guiLayer());
    const double width = map->width();
    ASSERT_LT(width, 260);
    const double xs[] = {map->btnDoctors()->x(), map->btnCards()->x(), map->btnWheel()->x(), map->btnGifts()->x(),
                         map->btnSettings()->x()};
    // A bar button's face is 48 units across.
    constexpr double FACE = 48;
    EXPECT_GE(xs[0], FACE / 2);
    EXPECT_LE(xs[4], width - FACE / 2);
    for (int i = 1; i < 5; ++i) EXPECT_GE(xs[i] - xs[i - 1], FACE) << i;
}

TEST_F(MenuBarTest, TheOfferShowsForANonPayerUntilItWasOfferedSevenTimesAndGoesWithAPurchase) {
    core::Session::setUser_rate(0);
    for (const int times : {6, 7}) {
        core::Session::setOffer_times(times);
        makeMap(8);
        build(1);
        map->setShowState("back");
        map->show(guiLayer());
        EXPECT_EQ(map->btnOffer()->visible(), times < 7) << times;
        map->onPackageConsumed(3);
        EXPECT_FALSE(map->btnOffer()->visible());
        map = nullptr;
    }
    core::Session::setOffer_times(0);
}

TEST_F(MenuBarTest, GiftsWithoutASocialLinkOpenTheSocialLogin) {
    makeMap(9);
    build(1);
    map->setShowState("back");
    map->show(guiLayer());
    int logins = 0, inboxes = 0;
    map->signalOnFacebook.add(this, [&logins] { ++logins; });
    map->signalOnGiftBox.add(this, [&inboxes] { ++inboxes; });
    steps(2);
    const double scale = renderer->screen()->transformScale();
    tapAt(map->btnGifts()->x() * scale, map->btnGifts()->y() * scale);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(inboxes, 0);
}

TEST_F(MenuBarTest, AnUnlockedLevelBurstsOpenAndIsThenAskedFor) {
    makeMap(3);
    build(1);
    map->show(guiLayer());
    map->signalOnSelectLevel.add(this, &MenuBarTest::onSelect);
    progress->setCompleted_level(4);
    progress->unlockLevel(5);
    EXPECT_TRUE(map->levelButton(5)->shining());
    for (int frame = 0; frame < 300 && levels.empty(); ++frame) step();
    EXPECT_EQ(levels, std::vector<int>{5});
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace guitest

namespace guitest {
namespace {

class MenuDoorTest : public MapFixture {};

TEST_F(MenuDoorTest, TappingTheOpenDoorLeadsIntoTheNextWard) {
    core::Metadata::setText(gui::MenuScreen::TUTORIAL_TEXT_7, 1);
    makeMap(15);
    build(1);
    map->show(guiLayer());
    map->scrollToLevel(false, true, false, false);
    steps(2);
    EXPECT_EQ(map->nextDoor()->animation()->state(), "shine");
    // The door's invisible touch area, beside the door itself.
    core::Button* area = map->nextDoorArea();
    auto [x, y] = screenPoint(area->x(), area->y() + 60 * map->objectsScale());
    tapAt(x, y);
    EXPECT_TRUE(map->lockedByLoading());
    for (int frame = 0; frame < 120 && map->currentDisease() == 1; ++frame) step();
    EXPECT_EQ(map->currentDisease(), 2);
    EXPECT_FALSE(map->lockedByLoading());
    EXPECT_EQ(map->levelButtons().size(), 20u);
    // The new ward opens at its first level.
    const double first = map->roomX() + map->levelButton(16)->x() * renderer->screen()->guiScale();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, map->centerX() + 1);
}

// The previous door's touch area follows the shift that the room's own next
// door gives; a room without a next door has none, whatever room came before.
TEST_F(MenuDoorTest, ThePreviousDoorTakesTapsWhereItsOwnRoomPutsIt) {
    makeMap(60);
    const auto prevAreaShift = [this] { return map->prevDoor()->x() - map->prevDoorArea()->x(); };
    build(4);
    ASSERT_NE(map->prevDoor(), nullptr);
    ASSERT_EQ(map->nextDoor(), nullptr);
    const double alone = prevAreaShift();
    EXPECT_NEAR(alone, gui::MapRoomBuilder::DOOR_HIT_SHIFT * map->objectsScale(), 1e-9);
    build(3);
    ASSERT_NE(map->nextDoor(), nullptr);
    build(4);
    EXPECT_NEAR(prevAreaShift(), alone, 1e-9);
}

}  // namespace
}  // namespace guitest
