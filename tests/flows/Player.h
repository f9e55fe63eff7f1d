// A player on the shipped game: looks at what the screen shows and answers it
// with real taps and drags through the driver, as a person would. It ends the
// intro, lets the doctors speak, draws the longest chain it sees on the board,
// picks a box, closes the result and taps levels on the map. It also reads the
// log for what a player would see as broken: a missing picture, clip or text.
//
// Header-only: it needs the program itself, which only the whole-game tests link.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "FaultPlay.h"
#include "core/render/iScreen.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GameSystem.h"
#include "game/grid/GridItem.h"
#include "game/input/PlayerInput.h"
#include "game/input/TutorialBoard.h"
#include "game/progress/Progress.h"
#include "gui/GUISystem.h"
#include "gui/components/objects/DailyClaimBox.h"
#include "gui/popups/BuyEnergyPopup.h"
#include "gui/popups/BuyMovesPopup.h"
#include "gui/popups/EventPopup.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/MissingResourcesPopup.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/popups/news_popup/NewsPopup.h"
#include "gui/screens/DailyScreen.h"
#include "gui/screens/GameScreen.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/ResultScreen.h"
#include "gui/screens/cards_screen/CardsScreen.h"
#include "gui/screens/doctors_screen/DoctorCard.h"
#include "gui/screens/doctors_screen/DoctorsScreen.h"
#include "gui/tutorial/Tutorial.h"
#include "ostrel/Engine.h"
#include "ostrel/Text.h"
#include "support/GameDriver.h"

namespace flows {

class Player {
public:
    // How long a player waits for the screen to answer before giving up.
    static constexpr int PATIENCE_FRAMES = 60 * 60;
    // A level has stopped answering when no turn ends for this long: a turn,
    // with its chain, the germs' orders and the refill, takes seconds. A long
    // level is play going on, however many turns it takes.
    static constexpr int TURN_PATIENCE_FRAMES = PATIENCE_FRAMES * 2;
    // Past this a level is given up even while its turns still end.
    static constexpr int LEVEL_PATIENCE_FRAMES = PATIENCE_FRAMES * 40;
    // How long a dialog over the board is read before it is tapped away.
    static constexpr int READING_FRAMES = 120;
    // How long a player lets a new screen or popup come in before tapping it.
    static constexpr int SETTLE_FRAMES = 40;
    static constexpr int MAP_WATCH_FRAMES = 240;
    // More answers than this without a level played to its end: the road goes round.
    static constexpr int MAX_ANSWERS_PER_LEVEL = 200;
    // A level lost this often in a row is beyond the player. Every few losses
    // the game grants the level more moves, so a fair one is won long before.
    static constexpr int MAX_TRIES_PER_LEVEL = 150;
    // How long a player out of energy stays away: enough for a full refill.
    static constexpr double ENERGY_REFILL_MS = 6.0 * 3600 * 1000;

    explicit Player(support::GameDriver& p_driver) : m_driver(p_driver) {}

    support::GameDriver& driver() { return m_driver; }
    gui::GUISystem* gui() { return guiOf(m_driver); }
    game::GameSystem* game() {
        core::Application* application = m_driver.application();
        return application != nullptr ? dynamic_cast<game::GameSystem*>(application->gameSystem()) : nullptr;
    }
    gui::MenuScreen* map() {
        gui::GUISystem* controller = gui();
        return controller != nullptr ? dynamic_cast<gui::MenuScreen*>(controller->menuScreen()) : nullptr;
    }
    gui::Tutorial* guide() { return guideOf(m_driver); }
    game::Progress* progress() {
        game::GameSystem* system = game();
        return system != nullptr ? system->gameProgress() : nullptr;
    }
    int completedLevel() {
        game::Progress* saved = progress();
        return saved != nullptr ? saved->completed_level() : -1;
    }
    bool errorScreenShown() { return m_driver.main().errorScreen().shown(); }

    // --- the start and the intro ---
    bool waitForIntro() {
        return m_driver.waitForStartUp() &&
               m_driver.waitUntil([&] { return m_driver.application()->intro() != nullptr || errorScreenShown(); },
                                  PATIENCE_FRAMES) &&
               !errorScreenShown();
    }
    // A tap anywhere ends the intro, which asks for the first level.
    bool endIntro() {
        if (!waitForIntro()) return false;
        m_driver.advance(1000);
        m_driver.tap(160, 300);
        return m_driver.application()->intro() == nullptr;
    }

    // --- the map ---
    // The map is shown, open to taps and not loading, with nothing over it.
    bool mapReady() {
        gui::MenuScreen* shown = map();
        gui::GUISystem* controller = gui();
        return shown != nullptr && controller != nullptr && shown->active() && shown->roomBuilt() &&
               !shown->isLocked() && !shown->lockedByLoading() && controller->gameScreen() == nullptr &&
               !controller->menuScreenLoading();
    }
    // Waits for the map, tapping away what a player reads over it: the doctors'
    // dialogs on the map and the automatic popups.
    bool waitForMap() {
        int waited = 0;
        return m_driver.waitUntil(
                   [&] {
                       if (errorScreenShown()) return true;
                       if (mapReady() && !dialogOverMap()) return true;
                       if (dialogOverMap() && ++waited % READING_FRAMES == 0) tapDarkLayer();
                       return false;
                   },
                   PATIENCE_FRAMES) &&
               !errorScreenShown();
    }
    bool tapLevel(int p_level) {
        gui::MenuScreen* shown = map();
        gui::LevelButton* button = shown != nullptr ? shown->levelButton(p_level) : nullptr;
        return button != nullptr && button->container() != nullptr && m_driver.tapOn(*button->container());
    }
    bool waitForLevel(int p_level) {
        return m_driver.waitUntil(
                   [&] {
                       game::GameSystem* system = game();
                       return errorScreenShown() ||
                              (system != nullptr && system->game() != nullptr && system->currentLevel() != nullptr &&
                               system->currentLevel()->id() == p_level);
                   },
                   PATIENCE_FRAMES) &&
               !errorScreenShown();
    }

    bool boostChoiceShown() {
        gui::GUISystem* controller = gui();
        if (controller == nullptr) return false;
        for (const auto& element : controller->elements()) {
            if (dynamic_cast<gui::SelectBoostsPopup*>(element.get()) != nullptr && element->active()) return true;
        }
        return false;
    }

    // --- a level ---
    // Plays the running level to its end: the longest chain on the board each
    // turn, the doctors' dialogs read and tapped away, more moves declined.
    // Gives the result, or "" when the level stopped answering.
    std::string playLevel() {
        m_guided.clear();
        int stillFrames = 0;
        int readFrames = 0;
        LevelPlay play;
        int turn = -1;
        int turnFrames = 0;
        bool stalled = false;
        const bool ended = m_driver.waitUntil(
            [&] {
                game::GameSystem* system = game();
                if (errorScreenShown() || system == nullptr) return true;
                game::Game* level = system->game();
                if (level == nullptr || level->finished()) return true;
                ++play.frames;
                if (level->turn() != turn) {
                    turn = level->turn();
                    turnFrames = 0;
                    ++play.turns;
                } else if (++turnFrames > TURN_PATIENCE_FRAMES) {
                    stalled = true;
                    return true;
                }
                play.slowestTurnFrames = std::max(play.slowestTurnFrames, turnFrames);
                noteGuide();
                if (declineMoves()) return false;
                // A player reads what the doctor says before drawing.
                if (guide() != nullptr && guide()->inGameDialog() != 0 && ++readFrames < READING_FRAMES) return false;
                if (drawLongestChain(*level)) {
                    readFrames = 0;
                    stillFrames = 0;
                    return false;
                }
                // The board waits for the player's touch: a dialog or a hand.
                if (++stillFrames % READING_FRAMES == 0) answerGuide();
                return false;
            },
            LEVEL_PATIENCE_FRAMES);
        m_plays.push_back(play);
        game::GameSystem* system = game();
        if ((stalled || !ended) && !errorScreenShown()) {
            dumpLog();
            ADD_FAILURE() << "the level stopped answering after " << play.frames << " frames and " << play.turns
                          << " turns on " << describe();
            return "";
        }
        if (!ended || errorScreenShown() || system == nullptr) return "";
        if (system->game() != nullptr) {
            const std::string result = system->game()->result();
            return result;
        }
        return system->lastResult();
    }

    // The guide's steps and in-level dialogs seen while levels were played.
    const std::set<int>& stepsSeen() const { return m_stepsSeen; }
    const std::set<int>& dialogsSeen() const { return m_dialogsSeen; }

    // --- the result ---
    gui::ResultScreen* resultScreen() {
        gui::GUISystem* controller = gui();
        if (controller == nullptr) return nullptr;
        for (const gui::GuiScreen* element : rawElements(*controller)) {
            auto* screen = dynamic_cast<gui::ResultScreen*>(const_cast<gui::GuiScreen*>(element));
            if (screen != nullptr && screen->active()) return screen;
        }
        return nullptr;
    }
    bool waitForResult() {
        return m_driver.waitUntil([&] { return resultScreen() != nullptr || errorScreenShown(); }, PATIENCE_FRAMES) &&
               !errorScreenShown();
    }
    // Taps the middle one of the three boxes once they stand, and waits until it
    // has opened and its rewards have flown.
    bool pickBox() {
        gui::ResultScreen* screen = resultScreen();
        if (screen == nullptr) return false;
        if (!m_driver.waitUntil([&] { return screen->boxOffered() && m_driver.placeOnStage(*screen->boxPlace(1)); },
                                PATIENCE_FRAMES)) {
            return false;
        }
        m_driver.advance(500);
        if (!m_driver.tapOn(*screen->boxPlace(1))) return false;
        if (screen->opening() == 0) return false;
        ++m_boxesOpened;
        m_driver.advance(4000);
        return true;
    }
    int boxesOpened() const { return m_boxesOpened; }
    // Taps the close button once it shows.
    bool closeResult() {
        gui::ResultScreen* screen = resultScreen();
        if (screen == nullptr || screen->closing()) return false;
        core::Button* close = screen->closeButton();
        if (!m_driver.waitUntil(
                [&] { return close != nullptr && close->visible() && m_driver.placeOnStage(*close->container()); },
                PATIENCE_FRAMES)) {
            return false;
        }
        m_driver.advance(300);
        return m_driver.tapOn(*close->container()) && screen->closing();
    }

    // --- on through the game ---
    // Plays on from wherever the game stands, answering each screen as it
    // comes, until the given level is won and the map is back. The map's guide
    // is followed where it points; the daily reward is claimed, offers are
    // closed, boxes picked. False when the game stops answering, with what the
    // screen showed.
    bool playOn(int p_completed) {
        int idle = 0;
        int answers = 0;
        int completed = completedLevel();
        std::size_t played = m_results.size();
        std::size_t playedAtWin = played;
        while (!errorScreenShown()) {
            if (completedLevel() != completed) {
                completed = completedLevel();
                playedAtWin = m_results.size();
            }
            // A level lost and tried again is play going on, not the road going round.
            if (m_results.size() != played) {
                played = m_results.size();
                answers = 0;
            }
            if (answers > MAX_ANSWERS_PER_LEVEL || played - playedAtWin > MAX_TRIES_PER_LEVEL) {
                ADD_FAILURE() << "going round at completed level " << completed << " after " << played - playedAtWin
                              << " tries on " << describe();
                dumpLog();
                return false;
            }
            if (completedLevel() >= p_completed && mapReady() && !dialogOverMap() && !guidePoints()) return true;
            m_driver.step();
            // What comes on screen moves in first; a player answers what stands still.
            if (idle >= SETTLE_FRAMES && answer(idle)) {
                idle = 0;
                ++answers;
                continue;
            }
            if (++idle > PATIENCE_FRAMES) {
                std::string recent;
                const auto& lines = m_driver.log();
                for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) {
                    recent += lines[i] + "\n";
                }
                dumpLog();
                ADD_FAILURE() << "stuck at completed level " << completedLevel() << " on " << describe() << "\n"
                              << recent;
                return false;
            }
        }
        ADD_FAILURE() << "error screen: " << m_driver.main().errorScreen().message();
        return false;
    }
    // The whole log of the run into the file QUILLOMAR_FLOW_LOG names, if any:
    // a failure's message holds only its end.
    void dumpLog() const {
        const char* path = std::getenv("QUILLOMAR_FLOW_LOG");
        if (path == nullptr) return;
        std::ofstream out(path);
        for (const auto& line : m_driver.log()) out << line << "\n";
    }
    // What is shown now, for a failure's message.
    std::string describe() {
        std::string text;
        if (gui::GUISystem* controller = gui()) {
            for (const auto& element : controller->elements()) {
                if (element && element->active()) text += std::string(typeid(*element).name()) + " ";
            }
        }
        if (game::GameSystem* system = game(); system != nullptr && system->game() != nullptr) {
            text += "[" + system->game()->describeLock() + "] ";
        }
        if (auto* level = gui() != nullptr ? dynamic_cast<gui::GameScreen*>(gui()->gameScreen()) : nullptr) {
            text += std::string("level screen") + (level->isPausePopupActive() ? " pause" : "") +
                    (level->isPowerUpsPopupActive() ? " power-ups" : "") +
                    (level->buyMovesPopup() != nullptr ? " moves offer" : "") +
                    (level->goalsTableShown() ? " goals" : "") + " ";
        }
        if (const ostrel::Node* lifted = liftedControl()) {
            const auto place = m_driver.placeOnStage(*lifted);
            text += "lifted at " + std::to_string(place->first) + "," + std::to_string(place->second) + " ";
        }
        if (gui::Tutorial* tutorial = guide()) {
            text += "step " + std::to_string(tutorial->step()) + " dialog " + std::to_string(tutorial->dialog()) +
                    " level dialog " + std::to_string(tutorial->inGameDialog());
        }
        if (gui::MenuScreen* shown = map()) {
            text += std::string(" map ") + (shown->active() ? "shown" : "hidden") +
                    (shown->isLocked() ? " locked" : "") + (shown->lockedByLoading() ? " loading" : "") +
                    (shown->storyCard() != nullptr ? " story" : "") + (shown->autoPlayArmed() ? " auto-play" : "") +
                    (shown->roomBuilt() ? "" : " unbuilt");
            const int next = completedLevel() + 1;
            const gui::LevelButton* button = shown->levelButton(next);
            const auto place = button != nullptr ? m_driver.placeOnStage(*button->container()) : std::nullopt;
            text += " disease " + std::to_string(shown->currentDisease()) + " with " +
                    std::to_string(shown->levelButtons().size()) + " buttons, level " + std::to_string(next) +
                    (button == nullptr ? std::string(" has no button")
                     : place           ? " at " + std::to_string(place->first) + "," + std::to_string(place->second)
                                       : std::string(" not shown"));
        }
        text += "\nlast answers:";
        for (const std::string& action : m_actions) text += " " + action;
        return text;
    }
    // Levels played, and how they ended.
    const std::vector<std::pair<int, std::string>>& results() const { return m_results; }
    // How long each level played took, in frames, beside its result.
    struct LevelPlay {
        int frames = 0;
        int turns = 0;
        int slowestTurnFrames = 0;
    };
    const std::vector<LevelPlay>& plays() const { return m_plays; }

    // --- what the log tells ---
    // Lines a player would notice as broken: an error other than the missing
    // server, or a warning about a missing picture, clip or text.
    std::vector<std::string> faults() const {
        std::vector<std::string> found;
        for (const std::string& line : m_driver.log()) {
            if (isFault(line)) found.push_back(line);
        }
        return found;
    }
    static bool isFault(const std::string& p_line) {
        const bool error = p_line.starts_with("[ERROR]") || p_line.starts_with("[CRITICAL]");
        if (error) {
            for (const char* server : SERVER_SIGNS) {
                if (p_line.find(server) != std::string::npos) return false;
            }
            return true;
        }
        for (const char* missing : MISSING_SIGNS) {
            if (p_line.find(missing) != std::string::npos) return true;
        }
        return false;
    }

    // Texts on the screen now that name a key the texts lack: the player would
    // read "<!key!>" or "??key??".
    std::vector<std::string> missingTexts() const {
        std::vector<std::string> found;
        const ostrel::Engine* engine = ostrel::Engine::current();
        if (engine == nullptr) return found;
        const std::function<void(const ostrel::Node&)> walk = [&](const ostrel::Node& p_node) {
            if (!p_node.visible() || !p_node.active()) return;
            for (const auto& component : p_node.components()) {
                const auto* text = dynamic_cast<const ostrel::Text*>(component.get());
                if (text == nullptr) continue;
                const std::string& shown = text->text();
                if (shown.find("<!") != std::string::npos || shown.find("??") != std::string::npos) {
                    found.push_back(shown);
                }
            }
            for (const auto& child : p_node.children()) walk(*child);
        };
        walk(const_cast<ostrel::Engine*>(engine)->root());
        return found;
    }
    // What the player has seen so far is whole: no fault in the log, no
    // missing text on the screen.
    void expectWhole(const std::string& p_where) {
        for (const std::string& line : faults()) {
            if (m_reported.insert(line).second) ADD_FAILURE() << p_where << ": " << line;
        }
        for (const std::string& text : missingTexts()) ADD_FAILURE() << p_where << ": text " << text;
    }

    // A dialog over the board ends with a tap on its band, a hand with a touch
    // of the board.
    void answerGuide() {
        gui::Tutorial* tutorial = guide();
        if (tutorial != nullptr && tutorial->band() != nullptr && m_driver.tapOn(*tutorial->band())) return;
        if (tapDarkLayer()) return;
        m_driver.tap(160, 450);
    }
    // Draws the longest chain of the open board, tile by tile; false while the
    // board takes no chain. A chain the board let fall back is drawn another
    // way on the next try of the same turn.
    bool drawLongestChain(game::Game& p_level) {
        if (p_level.locked() || p_level.paused() || p_level.finished()) return false;
        auto* input = dynamic_cast<game::PlayerInput*>(&p_level.playerInput());
        if (input == nullptr || input->state() != game::iPlayerInput::State::Waiting) return false;
        const std::pair<int, int> turn{p_level.level().definition().id_def(), p_level.gameTurn().turn};
        if (turn != m_refusedOn) {
            m_refusedOn = turn;
            m_refusals = 0;
        }
        std::vector<game::GridTilePtr> trail = guidedChain(p_level);
        if (trail.empty()) trail = chainToTry(*input);
        if (trail.size() < static_cast<std::size_t>(game::PlayerInput::SHORTEST_SENT)) return false;
        const core::iScreen* screen = m_driver.main().renderer()->screen();
        const double offset = screen != nullptr ? screen->gameOffsetY() : 0;
        std::vector<std::pair<double, double>> points;
        for (const game::GridTilePtr& tile : trail) points.emplace_back(tile->icon_x(), tile->icon_y() - offset);
        m_driver.drag(points);
        // The chain went if the board stopped waiting for a touch.
        game::GameSystem* system = game();
        game::Game* level = system != nullptr ? system->game() : nullptr;
        const bool waiting = level != nullptr && !level->finished() &&
                             level->playerInput().state() == game::iPlayerInput::State::Waiting;
        m_refusals = waiting ? m_refusals + 1 : 0;
        return true;
    }

private:
    // Answers one thing the screen shows; false when there is nothing to answer yet.
    bool answer(int p_idleFrames) {
        const bool answered = answerScreen(p_idleFrames);
        if (answered) {
            m_actions.push_back(m_action);
            if (m_actions.size() > 12) m_actions.pop_front();
        }
        return answered;
    }
    bool answerScreen(int p_idleFrames) {
        game::GameSystem* system = game();
        gui::GUISystem* controller = gui();
        if (system == nullptr || controller == nullptr) return false;
        if (system->game() != nullptr && !system->game()->finished() && controller->gameScreen() != nullptr) {
            const int id = system->currentLevel() != nullptr ? system->currentLevel()->id() : 0;
            m_action = "level " + std::to_string(id);
            m_results.emplace_back(id, playLevel());
            return true;
        }
        if (gui::ResultScreen* screen = resultScreen()) {
            if (screen->closing()) return false;
            m_action = "result";
            if (screen->boxOffered() && screen->opening() == 0) return pickBox();
            return closeResult();
        }
        // The guide's arrow first: a doctor may go on talking beside it.
        m_action = "lifted step " + std::to_string(guide() != nullptr ? guide()->step() : 0);
        if (tapLifted()) return true;
        m_action = "dialog";
        if (dialogOverMap()) return tapDarkLayer();
        // A patient's story card on the map.
        if (gui::MenuScreen* shown = map(); shown != nullptr && shown->storyCard() != nullptr) {
            gui::EventPopup* card = shown->storyCard();
            if (card->locked() || card->doneButton() == nullptr) return false;
            m_action = "story";
            return tapButton(card->doneButton());
        }
        // Short of energy the shop opens over what asked for it: the player
        // closes it and comes back once the energy has refilled.
        for (const auto& element : controller->elements()) {
            auto* shop = dynamic_cast<gui::BuyEnergyPopup*>(element.get());
            if (shop == nullptr || !shop->active()) continue;
            m_action = "energy shop";
            if (!tapButton(shop->closeButton())) return false;
            m_driver.device().advance(ENERGY_REFILL_MS);
            return true;
        }
        // The one on top first: what lies under it takes no tap.
        const auto& elements = controller->elements();
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            const auto& element = *it;
            if (!element || !element->active()) continue;
            m_action = typeid(*element).name();
            if (answerElement(*element)) return true;
        }
        // A player looks at the map a moment before choosing: it may have a story to tell.
        m_action = "map";
        if (mapReady() && !guidePoints() && p_idleFrames >= MAP_WATCH_FRAMES) return tapLevel(completedLevel() + 1);
        return false;
    }
    // The screens and popups that ask the player something.
    bool answerElement(gui::GuiScreen& p_element) {
        if (auto* boosts = dynamic_cast<gui::SelectBoostsPopup*>(&p_element)) return tapButton(boosts->playButton());
        if (auto* daily = dynamic_cast<gui::DailyScreen*>(&p_element)) {
            if (daily->claimed() || daily->plainBox() == nullptr) return false;
            return tapWidget(daily->plainBox()->container());
        }
        if (auto* missing = dynamic_cast<gui::MissingResourcesPopup*>(&p_element))
            return tapButton(missing->payButton());
        if (auto* news = dynamic_cast<gui::NewsPopup*>(&p_element)) return tapButton(news->continueButton());
        if (auto* info = dynamic_cast<gui::InfoPopup*>(&p_element)) {
            return tapButton(info->okButton()) || tapButton(info->closeButton());
        }
        if (auto* cards = dynamic_cast<gui::CardsScreen*>(&p_element)) {
            if (guidePoints()) return false;
            return tapButton(cards->closeButton());
        }
        if (auto* doctors = dynamic_cast<gui::DoctorsScreen*>(&p_element)) {
            if (guidePoints() || doctors->locked()) return false;
            return doctors->currentCard() != nullptr && tapButton(doctors->currentCard()->btnClose());
        }
        if (auto* popup = dynamic_cast<gui::Popup*>(&p_element)) return tapButton(popup->closeButton());
        return false;
    }
    // Once its pop-in is over, a tap on a shown button.
    bool tapButton(core::Button* p_button) {
        return p_button != nullptr && p_button->visible() && tapWidget(p_button->container());
    }
    bool tapWidget(core::iDisplayObject* p_object) { return p_object != nullptr && m_driver.tapOn(*p_object); }
    // The guide points at a control it has lifted above its dark layer.
    bool guidePoints() {
        gui::Tutorial* tutorial = guide();
        return tutorial != nullptr && tutorial->step() != 0 && liftedControl() != nullptr;
    }
    const ostrel::Node* liftedControl() { return flows::liftedControl(m_driver); }
    bool tapLifted() {
        const ostrel::Node* control = liftedControl();
        return control != nullptr && m_driver.tapOn(*control);
    }

    // What the game logs when nobody answers at the server's address.
    static constexpr const char* SERVER_SIGNS[] = {"[Netw]", "[Stat]", "Couldn't connect", "connect"};
    // Missing pictures, clips and texts.
    static constexpr const char* MISSING_SIGNS[] = {
        "chyba textura", "textura nie je loadnuta", "nepodarilo",         "load puppet ",
        "setupLoaded ",  "addStructureLoaded ",     "setActiveStructure "};

    static std::vector<const gui::GuiScreen*> rawElements(const gui::GUISystem& p_controller) {
        std::vector<const gui::GuiScreen*> elements;
        for (const auto& element : p_controller.elements()) elements.push_back(element.get());
        return elements;
    }

    void noteGuide() {
        if (gui::Tutorial* tutorial = guide()) {
            if (tutorial->step() != 0) m_stepsSeen.insert(tutorial->step());
            if (tutorial->inGameDialog() != 0) m_dialogsSeen.insert(tutorial->inGameDialog());
        }
    }
    bool dialogOverMap() {
        gui::Tutorial* tutorial = guide();
        return tutorial != nullptr && tutorial->menuDialog() != nullptr;
    }
    bool tapDarkLayer() {
        gui::Tutorial* tutorial = guide();
        return tutorial != nullptr && tutorial->darkLayer() != nullptr && m_driver.tapOn(*tutorial->darkLayer());
    }
    // The out-of-moves offer is declined: it has no close, the player gives up.
    bool declineMoves() {
        gui::GUISystem* controller = gui();
        auto* screen = controller != nullptr ? dynamic_cast<gui::GameScreen*>(controller->gameScreen()) : nullptr;
        gui::BuyMovesPopup* offer = screen != nullptr ? screen->buyMovesPopup() : nullptr;
        if (offer == nullptr || !offer->active()) return false;
        // The offer stands still before it is read.
        if (++m_offerFrames < SETTLE_FRAMES) return true;
        m_offerFrames = 0;
        tapButton(offer->giveUpButton());
        return true;
    }
    // The chain to draw after the board let the last ones fall back: a boost
    // joining it may recolour the tiles further along (the boosts its reach
    // sets off show their paint at once), so the same chain is drawn from its
    // other end, the boost joining last, and then the longest chain of each
    // colour either way, round again.
    std::vector<game::GridTilePtr> chainToTry(game::PlayerInput& p_input) {
        std::vector<game::GridTilePtr> longest = p_input.findLongestTrail(0);
        if (m_refusals == 0 || longest.empty()) return longest;
        std::vector<std::vector<game::GridTilePtr>> ways;
        const auto addBothWays = [&ways](std::vector<game::GridTilePtr> p_chain) {
            if (p_chain.size() < static_cast<std::size_t>(game::PlayerInput::SHORTEST_SENT)) return;
            for (const auto& way : ways) {
                if (way == p_chain) return;
            }
            std::vector<game::GridTilePtr> reversed(p_chain.rbegin(), p_chain.rend());
            ways.push_back(std::move(p_chain));
            ways.push_back(std::move(reversed));
        };
        addBothWays(std::move(longest));
        for (int colour = game::GridItem::FIRST_COLOUR; colour <= game::GridItem::LAST_COLOUR; ++colour) {
            addBothWays(p_input.findLongestTrail(colour));
        }
        return ways[static_cast<std::size_t>(m_refusals) % ways.size()];
    }

    // The chain the guide's hand draws on a board of the first levels, once per
    // board; empty elsewhere, or when the board does not hold it.
    std::vector<game::GridTilePtr> guidedChain(game::Game& p_level) {
        const int level = p_level.level().definition().id_def();
        const int board = p_level.gameTurn().generateStep;
        if (!m_guided.insert({level, board}).second) return {};
        const game::TutorialBoard* hand = game::TutorialBoard::find(level, board);
        if (hand == nullptr) return {};
        auto* input = dynamic_cast<game::PlayerInput*>(&p_level.playerInput());
        std::vector<game::GridTilePtr> tiles;
        for (const auto& [r, c] : hand->cells) {
            game::GridTilePtr tile = input->grid().getTileOnPosition(r, c, 0);
            if (!tile || (!tiles.empty() && tile->connectID() != tiles.front()->connectID())) return {};
            tiles.push_back(std::move(tile));
        }
        return tiles;
    }

    support::GameDriver& m_driver;
    std::set<std::pair<int, int>> m_guided;
    // The level and turn of the chains the board let fall back, and how many in a row.
    std::pair<int, int> m_refusedOn{0, -1};
    int m_refusals = 0;
    std::set<std::string> m_reported;
    std::set<int> m_stepsSeen;
    std::set<int> m_dialogsSeen;
    std::vector<std::pair<int, std::string>> m_results;
    std::vector<LevelPlay> m_plays;
    int m_boxesOpened = 0;
    int m_offerFrames = 0;
    std::string m_action;
    std::deque<std::string> m_actions;
};

}  // namespace flows
