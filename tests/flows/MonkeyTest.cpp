// A seeded monkey plays the whole game through its real start: random taps,
// drags, back keys, window sizes and focus losses on every screen it comes to.
// Nothing it does may end on the error screen or in a state the player cannot
// leave for the map. The run here is short; QUILLOMAR_MONKEY_EVENTS sets a long
// one (and QUILLOMAR_MONKEY_SEED its seed) for a run by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "FaultPlay.h"
#include "game/GameSystem.h"
#include "game/progress/Progress.h"
#include "gui/controller/MetaScreensFlow.h"
#include "gui/popups/CardDetailPopup.h"
#include "gui/popups/Popup.h"
#include "gui/popups/pause_popup/PausePopup.h"
#include "gui/screens/GameScreen.h"
#include "gui/screens/ResultScreen.h"
#include "gui/screens/cards_screen/CardsScreen.h"

namespace {

using support::GameDriver;

constexpr int SHORT_RUN_EVENTS = 400;
// Events between two walks home; a walk home ends every run.
constexpr int EVENTS_BETWEEN_WALKS = 150;
// The rounds a walk home may take: each presses the back key, closes what is
// closable and lets a second and a half pass.
constexpr int WALK_ROUNDS = 40;
// A long run says how far it has come.
constexpr int LONG_RUN_REPORT = 10000;
constexpr double WALK_ROUND_MS = 1500;

std::uint64_t fromEnvironment(const char* p_name, std::uint64_t p_default) {
    const char* value = std::getenv(p_name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : p_default;
}

class Monkey {
public:
    Monkey(GameDriver& p_driver, std::uint64_t p_seed) : m_driver(p_driver), m_random(p_seed) {}

    // One random event; false once the game has shown its error screen.
    bool act() {
        ++m_events;
        const int width = m_driver.device().virtualStage().width();
        const int height = m_driver.device().virtualStage().height();
        const int kind = pick(0, 99);
        if (kind < 55) {
            m_driver.tap(pickReal(0, width), pickReal(0, height), GameDriver::Space::Device);
        } else if (kind < 75) {
            std::vector<std::pair<double, double>> points;
            const int count = pick(2, 7);
            for (int i = 0; i < count; ++i) points.emplace_back(pickReal(0, width), pickReal(0, height));
            m_driver.drag(points, GameDriver::Space::Device);
        } else if (kind < 83) {
            constexpr unsigned KEYS[] = {gui::GUISystem::KEY_BACK_DEVICE, gui::GUISystem::KEY_ESCAPE,
                                         gui::GUISystem::KEY_BACKSPACE};
            m_driver.key(static_cast<int>(KEYS[pick(0, 2)]));
        } else if (kind < 87) {
            m_driver.device().resizeWindow(pick(240, 1600), pick(320, 1600));
            m_driver.step(2);
        } else if (kind < 90) {
            m_driver.device().focus(false);
            m_driver.step(pick(1, 30));
            m_driver.device().focus(true);
            m_driver.step(2);
        } else {
            m_driver.advance(pickReal(100, 4000));
        }
        return healthy();
    }

    // The error screen stayed away and nothing escaped the frame loop.
    bool healthy() const {
        return !m_driver.main().errorScreen().shown() && m_driver.device().uncaughtErrors().empty();
    }

    // The map must come within the rounds allowed, by the player's road home.
    bool walkHome() {
        if (!healthy()) return false;
        if (flows::walkHome(m_driver, WALK_ROUNDS, WALK_ROUND_MS) && healthy()) return true;
        if (!healthy()) return false;
        // A picture of where the player was left, for whoever mends it.
        m_driver.screenshot(GameDriver::screenshotPath("monkey-stranded"));
        return false;
    }

    // What was open when the map could not be reached.
    std::string describe() const {
        gui::GUISystem* gui = this->gui();
        if (gui == nullptr) return "no interface";
        std::string text = "open:";
        for (const auto& element : gui->elements()) {
            if (element->active()) text += " " + element->name() + (element->locked() ? "(locked)" : "");
        }
        if (gui::CardsScreen* cards = gui->metaScreens().cardsScreen(); cards != nullptr && cards->active()) {
            const gui::CardDetailPopup* detail = cards->detailPopup();
            text += std::string(" [cards: set ") + (cards->popupVisible() ? "open" : "closed");
            if (detail != nullptr) {
                text += std::string(detail->active() ? " shown" : " hidden") + (detail->locked() ? " locked" : "") +
                        (detail->rewardsHelper()->shown() != nullptr ? " with its set card" : "");
            }
            text += "]";
        }
        for (const auto& element : gui->elements()) {
            const auto* result = dynamic_cast<const gui::ResultScreen*>(element.get());
            if (result == nullptr || !result->active()) continue;
            text += std::string(" [result: box ") + (result->boxOffered() ? "offered" : "none") +
                    (result->opening() != 0 ? ", opened" : "") +
                    (result->boxContainer()->visible() ? ", places shown" : ", places hidden") +
                    (result->closeButton() != nullptr && result->closeButton()->visible() ? ", close shown" : "") +
                    (result->closing() ? ", closing" : "") + "]";
        }
        if (gui->level() != nullptr) text += " [level running]";
        if (core::iGameSystem* game = m_driver.application()->gameSystem(); game != nullptr && game->lockedInput()) {
            text += " [input locked]";
        }
        if (auto* game = dynamic_cast<game::GameSystem*>(m_driver.application()->gameSystem());
            game != nullptr && game->currentLevel() != nullptr) {
            text += " [game has a level]";
        }
        if (auto* game = dynamic_cast<game::GameSystem*>(m_driver.application()->gameSystem());
            game != nullptr && game->gameProgress() != nullptr) {
            const game::Progress& progress = *game->gameProgress();
            text += " [completed level " + std::to_string(progress.completed_level()) + ", " +
                    std::to_string(progress.resources().gems()) + " gems]";
        }
        if (gui::Tutorial* guide = flows::guideOf(m_driver); guide != nullptr && guide->step() != 0) {
            text += " [guide at step " + std::to_string(guide->step()) +
                    (flows::liftedControl(m_driver) != nullptr ? ", pointing]" : ", pointing at nothing]");
        }
        const auto& stage = m_driver.device().virtualStage();
        text += " [window " + std::to_string(stage.surfaceWidth()) + "x" + std::to_string(stage.surfaceHeight()) +
                ", stage " + std::to_string(stage.width()) + "x" + std::to_string(stage.height()) + "]";
        if (gui->lockedForLoad()) text += " [loading a level]";
        if (gui->menuScreenLoading()) text += " [loading the map]";
        return text;
    }

    int events() const { return m_events; }

private:
    gui::GUISystem* gui() const { return flows::guiOf(m_driver); }
    int pick(int p_low, int p_high) { return std::uniform_int_distribution<int>(p_low, p_high)(m_random); }
    double pickReal(double p_low, double p_high) {
        return std::uniform_real_distribution<double>(p_low, p_high)(m_random);
    }

    GameDriver& m_driver;
    std::mt19937_64 m_random;
    int m_events = 0;
};

// Runs the monkey and checks after every event, and at every walk home.
void runMonkey(GameDriver& p_driver, std::uint64_t p_seed, int p_events) {
    ASSERT_TRUE(p_driver.waitForStartUp());
    Monkey monkey(p_driver, p_seed);
    for (int i = 1; i <= p_events; ++i) {
        ASSERT_TRUE(monkey.act()) << "seed " << p_seed << ", event " << i << ": "
                                  << p_driver.main().errorScreen().message();
        if (i % LONG_RUN_REPORT == 0)
            std::fprintf(stderr, "monkey seed %llu: %d events\n", static_cast<unsigned long long>(p_seed), i);
        if (i % EVENTS_BETWEEN_WALKS == 0 || i == p_events) {
            ASSERT_TRUE(monkey.walkHome())
                << "seed " << p_seed << ", after event " << i << " the map cannot be reached; " << monkey.describe();
        }
    }
}

struct MonkeyCase {
    const char* name;
    bool veteran;
    std::uint64_t seed;
    int events = SHORT_RUN_EVENTS;
};

void PrintTo(const MonkeyCase& p_case, std::ostream* p_out) { *p_out << p_case.name << " seed " << p_case.seed; }

class MonkeyTest : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyTest, RandomPlayNeverBreaksTheGameOrStrandsThePlayer) {
    const MonkeyCase& monkeyCase = GetParam();
    GameDriver::Options options;
    options.seed = fromEnvironment("QUILLOMAR_MONKEY_SEED", monkeyCase.seed);
    if (monkeyCase.veteran) options.prepare = flows::veteranSave;
    GameDriver driver(options);
    const int events = static_cast<int>(fromEnvironment("QUILLOMAR_MONKEY_EVENTS", monkeyCase.events));
    runMonkey(driver, options.seed, events);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyTest,
                         // The two training cases open the doctors screen into
                         // the first training, which holds it until the player
                         // trains; the second in a tall narrow window, where the
                         // guide's dialog stands over the lifted train button.
                         // The box case wins level 1 again, and its box is picked
                         // after the window was resized. The wheel case closes
                         // the wheel, opened from the energy shop over the boost
                         // choice, and goes on tapping the map under the choice
                         // and the level after it.
                         ::testing::Values(MonkeyCase{"NewPlayer", false, 11}, MonkeyCase{"Veteran", true, 29},
                                           MonkeyCase{"VeteranIntoTheFirstTraining", true, 29, 1800},
                                           MonkeyCase{"VeteranIntoTheFirstTrainingInANarrowWindow", true, 2001, 1200},
                                           MonkeyCase{"VeteranWinsABoxAfterAResize", true, 203, 3450},
                                           MonkeyCase{"VeteranOpensTheWheelOverTheBoostChoice", true, 204, 9570}),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

}  // namespace
