// quillomar-start-boards: boots the game on the tests' virtual device with an
// off-screen GL ES surface, opens every level of the campaign in turn the way
// the developer panel's level button does, waits for its first board to come
// to rest, and draws it through the level screen into one contact sheet.
//
//   quillomar-start-boards [--first 1] [--last 120] [--columns 10] [--cell 128] [--out FILE]
//
// Needs an EGL display: Mesa's llvmpipe under Xvfb or with no display at all.
// Exit status 0 when every asked level was drawn, 1 when some could not be
// opened, 2 on a usage error.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "StartBoardSheet.h"
#include "core/render/iScreen.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GameSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/grid/Grid.h"
#include "game/input/PlayerInput.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"
#include "gui/GUISystem.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/ResultScreen.h"
#include "support/GameDriver.h"

namespace {

constexpr int EXIT_MISSED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int FIRST_LEVEL = 1;
constexpr int LAST_LEVEL = game::DefinitionsSystem::LAST_LEVEL;
constexpr int DEFAULT_CELL_PIXELS = 128;
// Frames a level may take to open and settle, and a start-up to finish.
constexpr int LEVEL_PATIENCE_FRAMES = 60 * 40;
constexpr int START_PATIENCE_FRAMES = 60 * 120;
constexpr double FADE_IN_MS = 1500;
constexpr int INTRO_PATIENCE_FRAMES = 60 * 10;
constexpr double INTRO_WATCH_MS = 1000;
constexpr double INTRO_TAP_X = 160;
constexpr double INTRO_TAP_Y = 300;
// The board's frame around its 7 x 7 cells, in cells.
constexpr double BOARD_MARGIN_CELLS = 0.1;
constexpr int BOARD_CELLS = 7;

class Opener {
public:
    explicit Opener(support::GameDriver& p_driver) : m_driver(p_driver) {}

    game::GameSystem* game() {
        core::Application* application = m_driver.application();
        return application != nullptr ? dynamic_cast<game::GameSystem*>(application->gameSystem()) : nullptr;
    }
    gui::GUISystem* gui() {
        core::Application* application = m_driver.application();
        return application != nullptr ? dynamic_cast<gui::GUISystem*>(application->guiSystem()) : nullptr;
    }

    // The map is built and done loading, with no level on screen; popups over
    // it go when the level is asked for.
    bool mapReady() {
        gui::GUISystem* controller = gui();
        auto* map = controller != nullptr ? dynamic_cast<gui::MenuScreen*>(controller->menuScreen()) : nullptr;
        return map != nullptr && map->roomBuilt() && !map->lockedByLoading() && controller->gameScreen() == nullptr &&
               !controller->menuScreenLoading();
    }
    // A level is running on its screen.
    bool levelShown() {
        game::GameSystem* system = game();
        gui::GUISystem* controller = gui();
        return system != nullptr && system->game() != nullptr && controller != nullptr &&
               controller->gameScreen() != nullptr;
    }

    // Opens the level and waits for its first board to rest with the player to move.
    bool open(int p_level) {
        // A level on its way to the screen (the intro opens the first) is left first.
        if (!m_driver.waitUntil([&] { return mapReady() || levelShown() || errorShown(); }, LEVEL_PATIENCE_FRAMES)) {
            return false;
        }
        if (levelShown()) close();
        if (!m_driver.waitUntil([&] { return mapReady() || errorShown(); }, LEVEL_PATIENCE_FRAMES) || errorShown()) {
            return false;
        }
        game::GameSystem* system = game();
        if (system == nullptr || system->gameProgress() == nullptr) return false;
        // Energy is no object on a contact sheet.
        game::ProgressResources& resources = system->gameProgress()->resources();
        resources.addResource(game::ProgressResources::ID_ENERGY, game::Progress::START_ENERGY, std::nullopt);
        system->onTesterPlayLevel(p_level);
        if (!m_driver.waitUntil([&] { return boardReady(p_level) || errorShown(); }, LEVEL_PATIENCE_FRAMES) ||
            errorShown()) {
            return false;
        }
        // What the level places on its board fades in.
        m_driver.advance(FADE_IN_MS);
        return boardReady(p_level);
    }
    // Leaves the level for the map again, closing the failed screen that follows.
    void close() {
        if (game::GameSystem* system = game(); system != nullptr && system->game() != nullptr) {
            system->onBtnEndGame(game::GameSystem::RESULT_EXIT);
        }
        m_driver.waitUntil([&] { return mapReady() || resultShown() != nullptr || errorShown(); },
                           LEVEL_PATIENCE_FRAMES);
        if (gui::ResultScreen* result = resultShown()) result->onBtnClose();
    }
    gui::ResultScreen* resultShown() {
        gui::GUISystem* controller = gui();
        if (controller == nullptr) return nullptr;
        for (const auto& element : controller->elements()) {
            auto* screen = dynamic_cast<gui::ResultScreen*>(element.get());
            if (screen != nullptr && screen->active() && !screen->closing()) return screen;
        }
        return nullptr;
    }
    bool errorShown() { return m_driver.main().errorScreen().shown(); }

private:
    bool boardReady(int p_level) {
        game::GameSystem* system = game();
        gui::GUISystem* controller = gui();
        if (system == nullptr || controller == nullptr) return false;
        game::Game* level = system->game();
        if (level == nullptr || system->currentLevel() == nullptr || system->currentLevel()->id() != p_level) {
            pressPlay(*controller);
            return false;
        }
        auto* input = dynamic_cast<game::PlayerInput*>(&level->playerInput());
        if (controller->gameScreen() == nullptr || input == nullptr || level->locked() || level->finished()) {
            return false;
        }
        if (input->state() != game::iPlayerInput::State::Waiting) return false;
        for (const auto& row : input->grid().grid()) {
            for (const game::GridTilePtr& tile : row) {
                if (tile && tile->tween()) return false;
            }
        }
        return true;
    }
    // The boosts' choice before a level: played as it comes.
    void pressPlay(gui::GUISystem& p_controller) {
        for (const auto& element : p_controller.elements()) {
            auto* choice = dynamic_cast<gui::SelectBoostsPopup*>(element.get());
            if (choice == nullptr || !choice->active() || choice->playButton() == nullptr) continue;
            if (choice->playButton()->visible() && choice->playButton()->container() != nullptr) {
                m_driver.tapOn(*choice->playButton()->container());
            }
        }
    }

    support::GameDriver& m_driver;
};

// The stage's pixels as the next drawn frame shows them.
report::StartBoardSheet::Picture drawFrame(support::GameDriver& p_driver) {
    report::StartBoardSheet::Picture picture;
    support::GlTestContext* gl = p_driver.device().virtualStage().gl();
    if (gl == nullptr) return picture;
    p_driver.main().setDrawFrames(true);
    p_driver.step();
    p_driver.main().setDrawFrames(false);
    picture.width = p_driver.device().virtualStage().width();
    picture.height = p_driver.device().virtualStage().height();
    picture.pixels = gl->readPixels();
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws the first board of every level into one contact sheet.");
    int first = FIRST_LEVEL;
    int last = LAST_LEVEL;
    int columns = 10;
    int cell = DEFAULT_CELL_PIXELS;
    std::string out = "levels-start-boards.png";
    app.add_option("--first", first, "first level")->check(CLI::Range(FIRST_LEVEL, LAST_LEVEL));
    app.add_option("--last", last, "last level")->check(CLI::Range(FIRST_LEVEL, LAST_LEVEL));
    app.add_option("--columns", columns, "boards a row")->check(CLI::Range(1, 20));
    app.add_option("--cell", cell, "pixels a board's side")->check(CLI::Range(32, 480));
    app.add_option("--out", out, "the PNG to write");
    CLI11_PARSE(app, argc, argv);
    if (last < first) {
        std::cerr << "quillomar-start-boards: --last is before --first\n";
        return EXIT_USAGE;
    }
    // The virtual device finds the baked content of this build.
    setenv("QUILLOMAR_BUILD_DIR", QUILLOMAR_BUILD_DIR, 0);

    support::GameDriver::Options options;
    options.graphics = true;
    support::GameDriver driver(options);
    if (!driver.waitForStartUp(START_PATIENCE_FRAMES)) {
        std::cerr << "quillomar-start-boards: the game did not start\n";
        return EXIT_MISSED;
    }
    // A tap ends the first run's intro, as a player's does.
    if (driver.waitUntil([&] { return driver.application()->intro() != nullptr; }, INTRO_PATIENCE_FRAMES)) {
        driver.advance(INTRO_WATCH_MS);
        driver.tap(INTRO_TAP_X, INTRO_TAP_Y);
    }
    // The first run's guide would lie over the boards of the first levels.
    driver.main().renderer()->tutorialContainer()->setActive(false);
    Opener opener(driver);
    report::StartBoardSheet sheet(columns, cell);
    int missed = 0;
    for (int level = first; level <= last; ++level) {
        if (!opener.open(level) && !opener.open(level) && !opener.levelShown()) {
            std::cerr << "level " << level << ": its board did not open\n";
            for (const std::string& line : driver.log()) {
                if (line.starts_with("[ERROR]") || line.starts_with("[CRITICAL]")) std::cerr << "  " << line << "\n";
            }
            ++missed;
            sheet.add(level, {}, 0, 0, 0);
            opener.close();
            continue;
        }
        const report::StartBoardSheet::Picture screen = drawFrame(driver);
        // The board's square, from the cells' centres through the screen's scale.
        const double scale = driver.main().renderer()->screen()->appScale();
        const double offset = driver.main().renderer()->screen()->gameOffsetY();
        const double margin = (BOARD_MARGIN_CELLS + 0.5) * game::Grid::tileSize;
        const double left = (game::Grid::cellX(0) - margin) * scale;
        const double top = (game::Grid::cellY(0) - offset - margin) * scale;
        const double size = ((BOARD_CELLS - 1) * game::Grid::tileSize + 2 * margin) * scale;
        sheet.add(level, screen, static_cast<int>(left), static_cast<int>(top), static_cast<int>(size));
        opener.close();
        std::fprintf(stderr, "level %d drawn\n", level);
    }
    if (!sheet.writePng(out)) {
        std::cerr << "quillomar-start-boards: could not write " << out << "\n";
        return EXIT_MISSED;
    }
    return missed == 0 ? 0 : EXIT_MISSED;
}
