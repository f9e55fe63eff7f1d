/*
 * Turns a request for a numbered step into either an animated hand over the board or a bobbing
 * arrow at a point, and manages the dimming layers behind them. A request is counted in the
 * statistics, ends the running step, may wait for a delay, and then startStep picks the hand or
 * the arrow. Hand and arrow are shared sprites in one layer that may be lent to the requester's
 * container, so stopTutorialStep must bring the layer home and restore the sprites before the next
 * step. _init has to run before steps can draw, as it builds that layer.
 */
#include "gui/tutorial/Tutorial.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/AppServices.h"
#include "core/Debug.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "core/render/iSprite.h"
#include "core/server/stats/iStatsSystem.h"
#include "core/tweens/Actuators.h"
#include "core/tweens/QMActuator.h"
#include "game/PrerequisitesSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/grid/Grid.h"
#include "game/grid/effects/GridConnectLines.h"
#include "game/progress/Progress.h"
#include "gui/tutorial/GridHandPath.h"
#include "gui/tutorial/GridHandPowerUp.h"
#include "gui/tutorial/GridHandTiles.h"

namespace gui {

namespace {

constexpr double LAYER_MARGIN = 1.1;  // the dimming layers reach 10 % beyond the screen
constexpr double BAND_SHARE = 0.45;   // of the screen's height, from the top
constexpr double BOB = 20;            // how far the arrow travels
constexpr double HAND_BASE_SCALE = 0.5;

// Where the arrow rests relative to the requested point and which way it bobs; the switch in
// startArrow gives these names their meaning.
enum class Form { None, Down, LeftTowards, RightMirrored, LeftAway, Hand };

// One row per step number. lift and dx are read by the Down form alone; the sideways forms work
// from the point and BOB.
struct ArrowForm {
    int step;
    Form form;
    double lift = 0;
    double dx = 0;
    bool moved = false;     // the arrow layer goes into the requester's container
    bool unscaled = false;  // the arrow's scale is divided by the GUI scale
    double rotation = 0;
};

// Half a turn in radians, the unit of the rotation column.
constexpr double DOWN = 3.14;
constexpr ArrowForm ARROWS[] = {
    {2, Form::Down, 18, 0, true, true, DOWN},
    {3, Form::Down, 18, 0, false, false, DOWN},
    {4, Form::Down, 36, 0, false, false, DOWN},
    {6, Form::Down, 36, 0, false, false, DOWN},
    {7, Form::Down, 0, 0, false, false, DOWN},
    {8, Form::Down, 36, 0, false, false, DOWN},
    {9, Form::Down, 18, 20, false, false, DOWN},
    {10, Form::Down, 36, 0, false, false, DOWN},
    {11, Form::Down, 36, 0, false, false, DOWN},
    {12, Form::Down, 18, -8, false, false, DOWN},
    {13, Form::Down, 36, 0, false, false, DOWN},
    {14, Form::RightMirrored, 0, 0, true, false, 1.57},
    {15, Form::Down, 36, 0, false, false, DOWN},
    {16, Form::Down, 18, -8, false, false, DOWN},
    {24, Form::LeftTowards, 0, 0, false, false, -1.57},
    {25, Form::Down, 18, 0, true, true, DOWN},
    {29, Form::Down, 36, 0, false, false, DOWN},
    {30, Form::RightMirrored, 0, 0, false, false, std::numbers::pi / 2},
    {31, Form::LeftAway, 0, 0, false, false, 1.5 * std::numbers::pi},
    {32, Form::Down, 36, 0, false, false, DOWN},
    {33, Form::Down, 36, 0, false, false, DOWN},
    {34, Form::Down, 36, 0, false, false, DOWN},
};

// Returns null for a step without a row, such as 5, and startArrow then draws nothing. The first
// match wins, so a step number must not appear twice.
const ArrowForm* arrowForm(int p_step) {
    for (const ArrowForm& form : ARROWS) {
        if (form.step == p_step) return &form;
    }
    return nullptr;
}

// The cells of the first and second hand of level 1, (row, column).
constexpr std::array<std::pair<int, int>, 3> L1S1_CELLS{{{3, 2}, {3, 3}, {3, 4}}};
// The order is the order of the chain: the hand visits the cells from left to right in this list,
// and a line joins each one to its predecessor.
constexpr std::array<std::pair<int, int>, 4> L1S2_CELLS{{{2, 2}, {3, 2}, {4, 3}, {4, 4}}};

// Keeps one entry per cell, null where the grid is missing, so positions in the result match
// positions in p_cells. GridHandTiles checks for the null entries itself.
template <std::size_t N>
std::vector<game::GridTilePtr> tilesAt(const game::Grid* p_grid, const std::array<std::pair<int, int>, N>& p_cells) {
    std::vector<game::GridTilePtr> tiles;
    tiles.reserve(N);
    for (const auto& [r, c] : p_cells)
        tiles.push_back(p_grid != nullptr ? p_grid->getTileOnPosition(r, c, 0) : nullptr);
    return tiles;
}

core::iDisplayObject* asObject(core::iSprite* p_sprite) { return p_sprite; }

}  // namespace

Tutorial::Tutorial(core::iRenderSystem* p_graphicsSystem, const core::iScreen* p_screen,
                   core::iStatsSystem* p_statsSystem, core::iDefinitionsSystem* p_definitionsSystem)
    : m_renderSystem(p_graphicsSystem), m_screen(p_screen), m_statsSystem(p_statsSystem) {
    // The cast also yields null for a null pointer, and then there is no prerequisites system; its
    // later uses test for that.
    if (auto* definitions = dynamic_cast<game::DefinitionsSystem*>(p_definitionsSystem)) {
        m_prerequisitesSystem = std::make_unique<game::PrerequisitesSystem>(*definitions);
    }
    m_actuators = base::makeOwned<core::Actuators>();
    // Without a render system the containers and sprites stay null, which is why most methods
    // below test them before use.
    if (m_renderSystem == nullptr) return;
    m_container = m_renderSystem->createContainer();
    m_blackContainer = m_renderSystem->createContainer();
    m_container->add(m_blackContainer.get());
    m_handParentContainer = m_renderSystem->createContainer();
    m_container->add(m_handParentContainer.get());
    m_graphicsBlack = m_renderSystem->createSprite();
    m_graphicsBlackFade = m_renderSystem->createSprite();
}

Tutorial::~Tutorial() { destroy(); }

// Constructs the object without calling init, so the layers are still empty of textures when the
// caller receives it.
std::unique_ptr<Tutorial> Tutorial::create(const core::AppServices& p_services) {
    return std::make_unique<Tutorial>(p_services.renderSystem, p_services.screen, p_services.stats,
                                      p_services.definitions);
}

void Tutorial::init() { AbstractClass::init(); }

void Tutorial::_init() {
    if (m_renderSystem == nullptr || m_screen == nullptr || !m_container) return;
    const double g = m_screen->guiScale();
    const double W = m_screen->appWidth();
    const double H = m_screen->appHeight();

    buildArrowLayer();

    // Textured at scale 1 first, so the sprite's size is the texture's.
    m_graphicsBlack->initialize(BLACK_TEXTURE);
    // At least 1, so that a texture reporting no size cannot cause a division by zero. For a
    // screen 1000 wide, a texture 100 wide and a GUI scale of 2, the horizontal scale is 1000 /
    // 100 * 2 * 1.1 = 22.
    const double blackWidth = std::max(1, m_graphicsBlack->width());
    const double blackHeight = std::max(1, m_graphicsBlack->height());
    m_graphicsBlack->setScale(W / blackWidth * g * LAYER_MARGIN, H / blackHeight * g * LAYER_MARGIN);
    m_graphicsBlack->setAlpha(0.5);
    m_graphicsBlack->setVisible(false);
    // The size is read again after scaling. Positions are centres, so half the size minus 2 puts
    // the left and top edges at -2, and the margin of the layer spills over the right and bottom.
    m_graphicsBlack->setPosition(m_graphicsBlack->width() / 2.0 - 2, m_graphicsBlack->height() / 2.0 - 2);
    m_graphicsBlack->addToContainer(m_blackContainer.get());
    m_graphicsBlack->setMouseEnabled(true);
    if (core::MouseSignal* click = m_graphicsBlack->signalOnMouseClick()) click->add(this, &Tutorial::onBlackClick);

    m_graphicsBlackFade->initialize(FADE_TEXTURE);
    const double fadeWidth = std::max(1, m_graphicsBlackFade->width());
    m_fadeTextureHeight = std::max(1, m_graphicsBlackFade->height());
    m_blackFadeScaleX = W / fadeWidth * g * LAYER_MARGIN;
    // The band covers 45 % of the height before the margin: with a height of 800, a texture 100
    // high and a GUI scale of 1 this is 800 * 0.45 / 100 * 1.1 = 3.96. Both scales are kept
    // because showBlackInGame applies them again.
    m_blackFadeScaleY = H * BAND_SHARE / m_fadeTextureHeight * g * LAYER_MARGIN;
    m_graphicsBlackFade->setScale(m_blackFadeScaleX, m_blackFadeScaleY);
    m_graphicsBlackFade->setVisible(false);
    m_graphicsBlackFade->setPosition(m_graphicsBlackFade->width() / 2.0 - 2, m_graphicsBlackFade->height() / 2.0 - 2);
    m_graphicsBlackFade->addToContainer(m_blackContainer.get());
    m_graphicsBlackFade->setMouseEnabled(true);
    if (core::MouseSignal* click = m_graphicsBlackFade->signalOnMouseClick()) {
        click->add(this, &Tutorial::onBlackFadeClick);
    }
}

// The arrow layer with its hand and arrow and the board hands that share them;
// made again when a container it was lent to took it down with itself.
void Tutorial::buildArrowLayer() {
    m_handContainer = m_renderSystem->createContainer();
    // Takes over the current visibility, so a layer rebuilt while the guide is hidden does not
    // appear by itself.
    m_handContainer->setVisible(m_container->visible());
    m_handParentContainer->add(m_handContainer.get());
    m_handGraphics = m_renderSystem->createSprite();
    m_handGraphics->initialize(HAND_TEXTURE);
    m_handGraphics->setScale(HAND_BASE_SCALE, HAND_BASE_SCALE);
    m_handGraphics->setVisible(false);
    m_handGraphics->addToContainer(m_handContainer.get());
    m_arrowGraphics = m_renderSystem->createSprite();
    m_arrowGraphics->initialize(ARROW_TEXTURE);
    m_arrowGraphics->setScale(HAND_BASE_SCALE, HAND_BASE_SCALE);
    m_arrowGraphics->setVisible(false);
    m_arrowGraphics->addToContainer(m_handContainer.get());
    // Read back after scaling as the resting sizes; stopTutorialStep returns the sprites to these
    // values, and the arrow's unscaled form starts from its own.
    m_basicScale = m_handGraphics->scaleX();
    m_arrowBasicScale = m_arrowGraphics->scaleX();

    // All the hands below hold this one sprite by plain pointer. They therefore cannot play at the
    // same time, and they must be remade together with the sprite whenever the layer is rebuilt.
    core::iSprite* hand = m_handGraphics.get();
    // The first hand of level 1 runs on the game tick, the others on the tween clock.
    m_gridHandL1S1 = base::makeOwned<GridHandTiles>(m_screen, hand, &m_tweens, true);
    m_gridHandL1S2 = base::makeOwned<GridHandTiles>(m_screen, hand, &m_tweens, false);
    using Leg = GridHandPath::Leg;
    // The index is the step number minus STEP_GRID_HAND_L2S1, as handOf computes it, so the order
    // of these five entries must follow the order of the step constants.
    m_pathHands[0] = base::makeOwned<GridHandPath>(
        m_screen, hand, &m_tweens, 0, 1, std::vector<Leg>{{0, 5, 1.2}, {4, 5, 1.2}, {4, 1, 1.2}, {1, 1, 0.9}});
    m_pathHands[1] = base::makeOwned<GridHandPath>(
        m_screen, hand, &m_tweens, 0, 1,
        std::vector<Leg>{{2, 1, 0.9}, {3, 2, 0.6}, {3, 4, 0.9}, {2, 5, 0.6}, {0, 5, 0.9}});
    m_pathHands[2] = base::makeOwned<GridHandPath>(m_screen, hand, &m_tweens, 0, 3, std::vector<Leg>{{2, 3, 0.9}});
    m_pathHands[3] = base::makeOwned<GridHandPath>(m_screen, hand, &m_tweens, 4, 0, std::vector<Leg>{{6, 0, 0.9}});
    m_pathHands[4] = base::makeOwned<GridHandPath>(
        m_screen, hand, &m_tweens, 2, 1, std::vector<Leg>{{3, 2, 0.6}, {4, 3, 0.6}, {3, 4, 0.6}, {2, 5, 0.6}});
    using Kind = GridHandPowerUp::Kind;
    // The power-up hands also receive the render system and the arrow layer's container, so they
    // too are tied to this layer and have to be replaced with it.
    m_gridHandL8S1 = base::makeOwned<GridHandPowerUp>(Kind::Damage, m_renderSystem, m_screen, hand,
                                                      m_handContainer.get(), &m_tweens);
    m_gridHandL19S1 = base::makeOwned<GridHandPowerUp>(Kind::Recolor, m_renderSystem, m_screen, hand,
                                                       m_handContainer.get(), &m_tweens);
    m_gridHandL26S1 =
        base::makeOwned<GridHandPowerUp>(Kind::Bomb, m_renderSystem, m_screen, hand, m_handContainer.get(), &m_tweens);
}

void Tutorial::setProgress(game::Progress* p_progress) {
    m_progress = p_progress;
    if (m_prerequisitesSystem) m_prerequisitesSystem->setProgress(p_progress);
}

// Without progress the level counts as 0.
int Tutorial::completedLevel() const { return m_progress != nullptr ? m_progress->completed_level() : 0; }

void Tutorial::onTick(int p_delta) {
    if (m_destroyed) return;
    if (HeroDialog* dialog = m_menuHeroDialog.get()) dialog->onUpdate(p_delta);
    // A delayed step starts from inside this call, before the first hand of level 1 is ticked
    // below, so that hand already receives the time of the tick it starts in.
    if (m_actuators) m_actuators->onUpdate(p_delta);
    if (HeroDialog* dialog = m_heroDialog.get()) dialog->onUpdate(p_delta);
    if (m_gridHandL1S1) m_gridHandL1S1->onUpdate(p_delta);
}

// --- Layers -------------------------------------------------------------------

void Tutorial::show() {
    if (m_container) m_container->setVisible(true);
    // Set separately, because the arrow layer may be lent to another container and then does not
    // follow m_container's visibility.
    if (m_handContainer) m_handContainer->setVisible(true);
}

void Tutorial::hide() {
    if (m_container) m_container->setVisible(false);
    if (m_handContainer) m_handContainer->setVisible(false);
}

void Tutorial::showBlackFull() {
    if (!m_graphicsBlack) return;
    // The black and the white veil are one sprite, so texture and alpha are both set on each
    // switch. The last call wins, and hideBlackFull serves both.
    m_graphicsBlack->setTexture(BLACK_TEXTURE);
    m_graphicsBlack->setAlpha(0.5);
    m_graphicsBlack->setVisible(true);
}

void Tutorial::showWhiteFull() {
    if (!m_graphicsBlack) return;
    m_graphicsBlack->setTexture(WHITE_TEXTURE);
    m_graphicsBlack->setAlpha(1);
    m_graphicsBlack->setVisible(true);
}

void Tutorial::hideBlackFull() {
    // A doctor speaking on the map keeps the screen dimmed behind him, and his
    // taps on it, whatever veil the map lifts meanwhile.
    if (m_menuDimmed) {
        // This also turns a white veil back into the half-transparent black one, so a call to hide
        // can end with the sprite visible.
        showBlackFull();
        return;
    }
    if (m_graphicsBlack) m_graphicsBlack->setVisible(false);
}

void Tutorial::showBlackInGame() {
    if (!m_graphicsBlackFade) return;
    // The scale goes first, since the position is derived from the height it produces: a band 396
    // high gets its centre at 196.
    m_graphicsBlackFade->setScale(m_blackFadeScaleX, m_blackFadeScaleY);
    m_graphicsBlackFade->setY(m_graphicsBlackFade->height() / 2.0 - 2);
    m_graphicsBlackFade->setAlpha(1);
    m_graphicsBlackFade->setVisible(true);
}

void Tutorial::hideBlackInGame() {
    if (m_graphicsBlackFade) m_graphicsBlackFade->setVisible(false);
}

void Tutorial::addToBlackContainer(core::iDisplayObject* p_element) {
    if (m_blackContainer && p_element != nullptr) m_blackContainer->add(p_element);
}

void Tutorial::removeFromBlackContainer(core::iDisplayObject* p_element) {
    if (m_blackContainer && p_element != nullptr) m_blackContainer->remove(p_element);
}

void Tutorial::keepDialogClearOf(double p_left, double p_right, double p_top) {
    // Concerns the dialog held in m_menuHeroDialog; the one in m_heroDialog is left where it is.
    if (m_menuHeroDialog) m_menuHeroDialog->keepClearOf(p_left, p_right, p_top);
}

void Tutorial::onBlackClick(const core::MouseEvent&) {
    // While locked the veil still receives the click, but nobody is told about it.
    if (!m_locked) signalBlackClick.dispatch();
}

void Tutorial::onBlackFadeClick(const core::MouseEvent&) {
    if (!m_locked) signalBlackFadeClick.dispatch();
}

// --- Steps --------------------------------------------------------------------

void Tutorial::showTutorialStep(const std::string& p_action, int p_stageId, int p_order, int p_step, double p_x,
                                double p_y) {
    Step step;
    // Borrowed for the length of this call; the overload below copies the text before any delay
    // begins. Fields not set here keep the defaults of Step.
    step.action = p_action.c_str();
    step.stageId = p_stageId;
    step.order = p_order;
    step.step = p_step;
    step.x = p_x;
    step.y = p_y;
    showTutorialStep(step);
}

void Tutorial::showTutorialStep(const Step& p_step) {
    // Repeating the running step changes nothing, so its animation does not start over. While a
    // delay is pending m_currentStep is 0, so the same request passes this test and starts the
    // delay afresh. A request for step 0 is ignored when no step is running.
    if (p_step.step == m_currentStep || m_destroyed) return;
    const std::string action = p_step.action != nullptr ? p_step.action : "level";
    // Identifies a hint for counting, for example "level.3.1" for stage 3, order 1. The step
    // number is not part of it, so two steps that share action, stage and order are counted once.
    const std::string key = fmt::format("{}.{}.{}", action, p_step.stageId, p_step.order);
    // The insertion is evaluated first, so the key is remembered even when there is no statistics
    // system.
    if (m_stats.insert(key).second && m_statsSystem != nullptr) {
        m_statsSystem->addStats("stats:act_client", {{"action", "ui"},
                                                     {"data",
                                                      {{"stage_category", action},
                                                       {"stage_id", p_step.stageId},
                                                       {"action", "hint"},
                                                       {"order_id", p_step.order}}}});
    }
    // Zero stops whatever is running and also cancels a start that is still waiting, so two
    // requests cannot overlap.
    stopTutorialStep(0);
    // What the request points at may go before a delayed start: it is held weakly.
    Request request{p_step, action, p_step.grid, p_step.connectLines, p_step.container};
    // The plain pointers are cleared in the stored copy, leaving startStep with the weak
    // references and the copied action text, which stay usable after the caller's objects are
    // gone.
    request.step.action = nullptr;
    request.step.grid = nullptr;
    request.step.connectLines = nullptr;
    request.step.container = nullptr;
    if (p_step.delay > 0) {
        m_delay_actuator = m_actuators->addActuator(p_step.delay);
        if (core::Actuator* timer = m_delay_actuator.get()) timer->onComplete(this, &Tutorial::startStep, request);
        return;
    }
    startStep(request);
}

// A null result means that the step is shown with an arrow, which is how startStep chooses between
// the two.
GridHand* Tutorial::handOf(int p_step) const {
    switch (p_step) {
        case STEP_GRID_HAND_L1S1:
            return m_gridHandL1S1.get();
        case STEP_GRID_HAND_L1S2:
            return m_gridHandL1S2.get();
        case STEP_GRID_HAND_L8S1:
            return m_gridHandL8S1.get();
        case STEP_GRID_HAND_L19S1:
            return m_gridHandL19S1.get();
        case STEP_GRID_HAND_L26S1:
            return m_gridHandL26S1.get();
        default:
            if (p_step >= STEP_GRID_HAND_L2S1 && p_step <= STEP_GRID_HAND_L6S1) {
                // Works because the steps from L2S1 to L6S1 are taken as one unbroken run: L2S1
                // gives index 0, the next number index 1. A new constant inside that range would
                // shift the hands.
                return m_pathHands[static_cast<std::size_t>(p_step - STEP_GRID_HAND_L2S1)].get();
            }
            return nullptr;
    }
}

// Takes the request by value, so it holds its own copy when the timer that delivered it is let go
// below.
void Tutorial::startStep(Request p_request) {
    if (m_destroyed) return;
    m_delay_actuator = nullptr;
    const Step& step = p_request.step;
    if (GridHand* hand = handOf(step.step)) {
        // Either reference may have expired during the delay. A missing grid yields null tiles and
        // missing lines are skipped by GridHandTiles, so both cases are passed on as null.
        game::Grid* grid = p_request.grid.live();
        game::GridConnectLines* lines = p_request.lines.live();
        if (step.step == STEP_GRID_HAND_L1S1) {
            m_gridHandL1S1->show(lines, tilesAt(grid, L1S1_CELLS));
        } else if (step.step == STEP_GRID_HAND_L1S2) {
            m_gridHandL1S2->show(lines, tilesAt(grid, L1S2_CELLS));
        } else if (auto* powerUp = dynamic_cast<GridHandPowerUp*>(hand)) {
            // The level matters to the L8S1 hand; the other power-up hands get 0.
            powerUp->show(step.step == STEP_GRID_HAND_L8S1 ? step.level : 0);
        } else if (auto* path = dynamic_cast<GridHandPath*>(hand)) {
            path->show();
        }
        m_currentHand = hand;
    } else {
        startArrow(p_request);
    }
    // Recorded even when startArrow found no row for the step, so a repeated request for it is
    // ignored until the step is stopped.
    m_currentStep = step.step;
    core::Debug::debug(fmt::format("showTutorialStep: {}", step.step));
}

// Moves the target to the given values and back again without an end of its own. The reference
// kept in m_tweens is what lets stopTutorialStep remove the movement.
void Tutorial::bob(core::iDisplayObject* p_target, std::vector<base::TweenValue> p_values) {
    base::Ref<core::QMActuator> made = core::QMActuator::create(p_target, ARROW_SPEED, std::move(p_values));
    if (core::QMActuator* tween = made.live()) {
        tween->resetAfterStop();
        tween->repeat().reflect();
        m_tweens.push_back(made);
    }
}

void Tutorial::startArrow(const Request& p_request) {
    const Step& step = p_request.step;
    const ArrowForm* form = arrowForm(step.step);
    if (form == nullptr || !m_arrowGraphics) return;
    core::iSprite& arrow = *m_arrowGraphics;
    // The layer moves when the row asks for it and the container is still alive; otherwise it
    // stays at home and the arrow is placed there. m_secondContainer remembers the loan so that
    // stopping can reverse it.
    if (core::iDisplayObject* carrier = p_request.container.live(); form->moved && carrier != nullptr) {
        carrier->add(m_handContainer.get());
        m_secondContainer = carrier;
    }
    if (form->unscaled && m_screen != nullptr) {
        // Cancels the GUI scale for a carrier that brings its own: a resting scale of 0.5 at a GUI
        // scale of 2 becomes 0.25.
        const double scale = m_arrowBasicScale / m_screen->guiScale();
        arrow.setScale(scale, scale);
    }
    arrow.setVisible(true);
    arrow.setRotation(form->rotation);
    const double x = step.x;
    const double y = step.y;
    core::iDisplayObject* target = asObject(&arrow);
    // For the point (100, 200): Down with a lift of 18 bobs between y 182 and 162, LeftTowards
    // between x 120 and 100, RightMirrored between 80 and 60, LeftAway between 120 and 140.
    switch (form->form) {
        case Form::Down:
            arrow.setPosition(x + form->dx, y - form->lift);
            bob(target, {base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, y - form->lift - BOB)});
            break;
        case Form::LeftTowards:
            arrow.setPosition(x + BOB, y);
            bob(target, {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, x)});
            break;
        case Form::RightMirrored:
            // Flips whatever sign is there, so it relies on the positive scale that
            // stopTutorialStep restored before this start; a second flip would turn the arrow
            // back.
            arrow.setScaleX(-arrow.scaleX());
            arrow.setPosition(x - BOB, y);
            bob(target, {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, x - 2 * BOB)});
            break;
        case Form::LeftAway:
            arrow.setPosition(x + BOB, y);
            bob(target, {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, x + 2 * BOB)});
            break;
        default:
            break;
    }
}

void Tutorial::stopTutorialStep(int p_step) {
    // Zero means any step; another number counts only if it is the current one, so a late stop for
    // an old step cannot end its successor. A step still waiting for its delay is not current yet
    // and is cancelled with 0.
    if (p_step != 0 && p_step != m_currentStep) return;
    if (core::Actuator* timer = m_delay_actuator.get()) timer->stop();
    m_delay_actuator = nullptr;
    if (m_secondContainer) {
        // Null here means that a loan was recorded but the container has since been destroyed,
        // which the two branches below tell apart.
        core::iDisplayObject* moved = m_secondContainer.live();
        m_secondContainer = nullptr;
        if (moved != nullptr) {
            moved->remove(m_handContainer.get());
            if (m_handParentContainer) m_handParentContainer->add(m_handContainer.get());
        } else if (m_renderSystem != nullptr && m_screen != nullptr) {
            // The map's content went with the arrow layer inside: a new one takes its place.
            if (m_currentHand != nullptr) m_currentHand->stop();
            // The hands are replaced by the rebuild, so this pointer must be dropped before it
            // would dangle; the stop near the end of the method then has nothing left to do.
            m_currentHand = nullptr;
            m_tweens.clear();
            buildArrowLayer();
        }
    }
    if (m_handGraphics) {
        m_handGraphics->setScale(m_basicScale, m_basicScale);
        m_handGraphics->setRotation(0);
        m_handGraphics->setVisible(false);
    }
    // References to movements that have already gone give null and are skipped. Removal comes
    // before the arrow is reset, so no running movement can write over the restored values.
    for (base::Ref<core::QMActuator>& tween : m_tweens) {
        if (core::QMActuator* running = tween.live()) running->remove();
    }
    m_tweens.clear();
    if (m_arrowGraphics) {
        m_arrowGraphics->setTexture(ARROW_TEXTURE);
        m_arrowGraphics->setScale(m_arrowBasicScale, m_arrowBasicScale);
        m_arrowGraphics->setRotation(0);
        m_arrowGraphics->setVisible(false);
    }
    // Back to 0, so the same step can be requested again.
    m_currentStep = 0;
    if (m_currentHand != nullptr) m_currentHand->stop();
    m_currentHand = nullptr;
    core::Debug::debug(fmt::format("stopTutorial: {}", p_step));
}

// --- Life's end ---------------------------------------------------------------

void Tutorial::_destroy() {
    // Goes first, so that no delayed step can start while the parts it needs are being taken down.
    if (m_actuators) m_actuators->destroy();
    m_actuators = nullptr;
    for (base::Ref<core::QMActuator>& tween : m_tweens) {
        if (core::QMActuator* running = tween.live()) running->remove();
    }
    // The hands go before the sprites, because they hold the hand sprite by plain pointer and may
    // still use it while they end.
    m_gridHandL1S1 = nullptr;
    m_gridHandL1S2 = nullptr;
    for (auto& hand : m_pathHands) hand = nullptr;
    m_gridHandL8S1 = nullptr;
    m_gridHandL19S1 = nullptr;
    m_gridHandL26S1 = nullptr;
    m_heroDialog = nullptr;
    m_menuHeroDialog = nullptr;
    // A layer moved into the map's content comes home first, so it goes with the guide.
    if (core::iDisplayObject* moved = m_secondContainer.live()) moved->remove(m_handContainer.get());
    // Sprites are released before the containers they were added to, and inner containers before
    // m_container, which holds them.
    m_handGraphics = nullptr;
    m_arrowGraphics = nullptr;
    m_graphicsBlack = nullptr;
    m_graphicsBlackFade = nullptr;
    m_blackContainer = nullptr;
    m_handContainer = nullptr;
    m_handParentContainer = nullptr;
    m_container = nullptr;
    if (m_prerequisitesSystem) m_prerequisitesSystem->destroy();
    m_prerequisitesSystem = nullptr;
    AbstractClass::_destroy();
}

}  // namespace gui
