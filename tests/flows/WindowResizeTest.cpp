// The player resizes the game's window at any moment: as the day's reward comes
// in and while it flies, on the map, as the boost choice pops in, in a level,
// while a chain's units fly and as the pause popup pops in. After every resize the picture of the whole window shows
// every button of the screens on top inside the window and drawn there (not on the bars beside the stage), the board's
// seven rows on the stage, and the controls still answer taps. The pictures go to <build>/screenshots/resize_<first
// window>_<scene>_<window>.png.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Player.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/popups/pause_popup/PausePopup.h"
#include "support/Pixels.h"
#include "support/ShownOnStage.h"

namespace flows {
namespace {

using support::GameDriver;

struct Window {
    int width, height;
};
// The sizes a player drags the window to, the last one the usual window again.
constexpr Window WINDOWS[] = {{360, 800}, {1280, 720}, {459, 814}};

std::string sizeName(Window p_window) { return fmt::format("{}x{}", p_window.width, p_window.height); }
void PrintTo(Window p_window, std::ostream* p_out) { *p_out << sizeName(p_window); }

bool within(const ostrel::Node& p_node, const ostrel::Node* p_ancestor) {
    for (const ostrel::Node* node = &p_node; node != nullptr; node = node->parent()) {
        if (node == p_ancestor) return true;
    }
    return false;
}

class WindowResize : public ::testing::TestWithParam<Window> {
protected:
    WindowResize() : m_driver(options()), m_player(m_driver) {}

    static GameDriver::Options options() {
        GameDriver::Options options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.prepare = veteranSave;
        return options;
    }

    // The buttons of every shown screen and popup, and of the map's menu bar;
    // not those of the map's room, which scrolls past the window's edges.
    std::vector<const core::Button*> shownButtons() {
        std::vector<const core::Button*> buttons;
        gui::GUISystem* gui = m_player.gui();
        for (const auto& element : gui->elements()) {
            if (element->active()) support::addShownButtons(*element, buttons);
        }
        if (gui::MenuScreen* map = m_player.map(); map != nullptr && map->active()) {
            support::addShownButtons(*map, buttons);
            for (const core::Button* button :
                 {map->btnDoctors(), map->btnCards(), map->btnGifts(), map->btnSettings(), map->btnOffer()}) {
                if (button != nullptr) buttons.push_back(button);
            }
        }
        const ostrel::Node* room = nullptr;
        if (gui::MenuScreen* map = m_player.map(); map != nullptr && map->mapContainer() != nullptr) {
            room = core::nodeOf(map->mapContainer());
        }
        std::erase_if(buttons, [&](const core::Button* p_button) {
            const ostrel::Node* node = p_button->container() != nullptr ? core::nodeOf(p_button->container()) : nullptr;
            return node == nullptr || !node->shownInTree() || node->worldColour().a <= 0 || within(*node, room);
        });
        return buttons;
    }

    // Resizes the window, lets a few frames pass and looks at the picture.
    void resizeAndLook(Window p_window, const std::string& p_scene, int p_frames = 3) {
        m_driver.device().resizeWindow(p_window.width, p_window.height);
        m_driver.step(p_frames);
        expectButtonsInWindow(p_scene + "_" + sizeName(p_window));
    }

    // Every shown button lies on the stage, inside the window, and the picture
    // shows it there: most of its box is drawn, none of it the bars' black.
    void expectButtonsInWindow(const std::string& p_name) {
        SCOPED_TRACE(p_name);
        const std::string path = GameDriver::screenshotPath(fmt::format("resize_{}_{}", sizeName(GetParam()), p_name));
        ASSERT_TRUE(m_driver.screenshot(path));
        const support::VirtualStage& stage = m_driver.device().virtualStage();
        const std::vector<std::uint8_t> pixels = stage.gl()->readPixels();
        const int windowWidth = stage.surfaceWidth(), windowHeight = stage.surfaceHeight();
        // The stage keeps the first window's shape and fills the window one way.
        EXPECT_NEAR(static_cast<double>(stage.height()) / stage.width(),
                    static_cast<double>(GetParam().height) / GetParam().width, 0.01);
        EXPECT_TRUE(stage.width() == windowWidth || stage.height() == windowHeight);
        const support::Picture picture = support::pictureOf(stage, pixels);
        const std::vector<const core::Button*> buttons = shownButtons();
        EXPECT_GE(buttons.size(), 3u) << "the screen on top shows its buttons";
        for (const core::Button* button : buttons) {
            const auto rect = m_driver.rectOnStage(*core::nodeOf(button->container()), true);
            if (!rect) continue;
            SCOPED_TRACE(button->name());
            // The energy counter stands one unit past the right edge in every window.
            const double SLACK = 1 + m_driver.main().renderer()->screen()->appScale();
            EXPECT_TRUE(support::drawnInside(picture, *rect, SLACK)) << "the button is drawn where it stands";
        }
    }

    // The board's seven rows and columns lie on the stage.
    void expectBoardOnStage() {
        game::Game* level = m_player.game()->game();
        ASSERT_NE(level, nullptr);
        auto* input = dynamic_cast<game::PlayerInput*>(&level->playerInput());
        ASSERT_NE(input, nullptr);
        const core::CoreScreen* screen = m_driver.main().renderer()->screen();
        const support::VirtualStage& stage = m_driver.device().virtualStage();
        const double half = game::Grid::tileSize / 2.0 * screen->appScale();
        // Seven tiles may be a unit wider than the 320 units across.
        const double slack = 1 + screen->appScale();
        for (int row = 0; row < game::Grid::HEIGHT; ++row) {
            for (int column = 0; column < game::Grid::WIDTH; ++column) {
                const game::GridTilePtr tile = input->grid().getTileOnPosition(row, column, 0);
                if (!tile) continue;
                const auto [x, y] = m_driver.toDevice(tile->icon_x(), tile->icon_y() - screen->gameOffsetY());
                EXPECT_GE(x - half, -slack) << row << ", " << column;
                EXPECT_LE(x + half, stage.width() + slack) << row << ", " << column;
                EXPECT_GE(y - half, -slack) << row << ", " << column;
                EXPECT_LE(y + half, stage.height() + slack) << row << ", " << column;
            }
        }
    }

    bool boardWaits() {
        game::Game* level = m_player.game() != nullptr ? m_player.game()->game() : nullptr;
        return level != nullptr && !level->locked() && !level->paused() &&
               level->playerInput().state() == game::iPlayerInput::State::Waiting;
    }

    gui::SelectBoostsPopup* boostChoice() {
        for (const auto& element : m_player.gui()->elements()) {
            auto* popup = dynamic_cast<gui::SelectBoostsPopup*>(element.get());
            if (popup != nullptr && popup->active()) return popup;
        }
        return nullptr;
    }

    GameDriver m_driver;
    Player m_player;
};

TEST_P(WindowResize, EveryControlStaysInTheWindowAndAnswersWhateverTheMomentOfTheResize) {
    ASSERT_TRUE(m_driver.waitForStartUp());

    // The day's reward greets the returning player: resized as it comes in,
    // claimed in a wide window and resized again while the reward flies.
    gui::DailyScreen* daily = nullptr;
    ASSERT_TRUE(m_driver.waitUntil(
        [&] {
            for (const auto& element : m_player.gui()->elements()) {
                if (auto* screen = dynamic_cast<gui::DailyScreen*>(element.get()); screen && screen->active())
                    daily = screen;
            }
            return daily != nullptr;
        },
        Player::PATIENCE_FRAMES));
    for (const Window window : WINDOWS) resizeAndLook(window, "daily", 1);
    m_driver.advance(1000);
    m_driver.device().resizeWindow(1280, 720);
    m_driver.step(3);
    ASSERT_NE(daily->plainBox(), nullptr);
    ASSERT_TRUE(m_driver.tapOn(*daily->plainBox()->container()));
    EXPECT_TRUE(daily->claimed()) << "the claim answered in the wide window";
    for (const Window window : WINDOWS) resizeAndLook(window, "daily_flight", 10);

    // The popups that open by themselves over the map, each resized and
    // closed by its own close button in a narrow window.
    const auto popupOverMap = [&]() -> gui::Popup* {
        for (const auto& element : m_player.gui()->elements()) {
            auto* popup = dynamic_cast<gui::Popup*>(element.get());
            if (popup != nullptr && popup->active() && popup->closeButton() != nullptr &&
                popup->closeButton()->visible())
                return popup;
        }
        return nullptr;
    };
    int popups = 0;
    while (
        m_driver.waitUntil([&] { return popupOverMap() != nullptr || m_player.mapReady(); }, Player::PATIENCE_FRAMES) &&
        popupOverMap() != nullptr && popups < 3) {
        gui::Popup* popup = popupOverMap();
        const std::string name = "popup" + std::to_string(++popups);
        for (const Window window : WINDOWS) resizeAndLook(window, name, 1);
        m_driver.advance(1000);
        m_driver.device().resizeWindow(360, 800);
        m_driver.step(3);
        ASSERT_TRUE(m_driver.tapOn(*popup->closeButton()->container()));
        m_driver.advance(500);
        // A closed popup may already be gone from the interface: look it up
        // among what is there rather than through the old pointer.
        const bool stillOpen =
            std::any_of(m_player.gui()->elements().begin(), m_player.gui()->elements().end(),
                        [&](const auto& element) { return element.get() == popup && popup->active(); });
        EXPECT_FALSE(stillOpen) << name << " closed by its button in the narrow window";
    }
    ASSERT_TRUE(m_player.playOn(m_player.completedLevel()));

    // The map, and a level's button on it.
    for (const Window window : WINDOWS) resizeAndLook(window, "map");
    const int next = m_player.completedLevel() + 1;
    m_driver.device().resizeWindow(1280, 720);
    m_driver.step(3);
    ASSERT_TRUE(m_player.tapLevel(next)) << "the level's button is on the stage";
    ASSERT_TRUE(m_driver.waitUntil([&] { return boostChoice() != nullptr; }, Player::PATIENCE_FRAMES));

    // The boost choice, resized while it pops in; its Start starts the level.
    for (const Window window : WINDOWS) resizeAndLook(window, "boost_choice", 1);
    m_driver.advance(1000);
    m_driver.device().resizeWindow(360, 800);
    m_driver.step(3);
    ASSERT_TRUE(m_driver.tapOn(*boostChoice()->playButton()->container()));
    ASSERT_TRUE(m_player.waitForLevel(next));
    ASSERT_TRUE(m_driver.waitUntil([&] { return boardWaits(); }, Player::PATIENCE_FRAMES));

    // The level: its heads-up display and the whole board.
    for (const Window window : WINDOWS) {
        resizeAndLook(window, "level");
        expectBoardOnStage();
    }

    // A chain sent, and the window resized while its units fly: the turn ends
    // and the board takes the next chain.
    game::Game* level = m_player.game()->game();
    const int turn = level->turn();
    m_driver.device().resizeWindow(1280, 720);
    m_driver.step(3);
    ASSERT_TRUE(m_player.drawLongestChain(*level));
    EXPECT_FALSE(boardWaits()) << "the board took the chain drawn in the wide window";
    for (const Window window : WINDOWS) resizeAndLook(window, "flight", 10);
    ASSERT_TRUE(m_driver.waitUntil([&] { return boardWaits() || m_player.game()->game() == nullptr; },
                                   Player::PATIENCE_FRAMES));
    ASSERT_NE(m_player.game()->game(), nullptr);
    EXPECT_GT(m_player.game()->game()->turn(), turn);
    expectBoardOnStage();

    // The pause popup, opened in a narrow window and resized as it pops in;
    // continue closes it in the wide one.
    auto* screen = dynamic_cast<gui::GameScreen*>(m_player.gui()->gameScreen());
    ASSERT_NE(screen, nullptr);
    m_driver.device().resizeWindow(360, 800);
    m_driver.step(3);
    ASSERT_TRUE(m_driver.tapOn(*screen->pauseButton()->container()));
    ASSERT_TRUE(screen->isPausePopupActive()) << "the pause button answered";
    for (const Window window : WINDOWS) resizeAndLook(window, "pause", 1);
    m_driver.device().resizeWindow(1280, 720);
    m_driver.advance(1000);
    expectButtonsInWindow("pause_settled_1280x720");
    ASSERT_TRUE(m_driver.tapOn(*screen->pausePopup()->continueButton()->container()));
    EXPECT_FALSE(screen->isPausePopupActive()) << "continue answered";
    EXPECT_FALSE(m_player.errorScreenShown());
}

// The usual window, and one started narrower than the game, whose stage keeps
// that shape: a level there started at 360 x 800 once showed half its board
// after a resize.
INSTANTIATE_TEST_SUITE_P(FirstWindow, WindowResize, ::testing::Values(Window{459, 814}, Window{360, 800}),
                         [](const auto& p_info) { return sizeName(p_info.param); });

}  // namespace
}  // namespace flows
