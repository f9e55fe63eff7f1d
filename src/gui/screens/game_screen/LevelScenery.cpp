/*
 * Sets up the board art and the animated background for a level, and plays the background's
 * reaction to a hit and the zoom after a move. Sizes come from artScale, which ties the art to the
 * grid's tile size; buildBoardArt also writes the shared Grid::gridScale from it. The background
 * rests in a looping idle state, goes to hit when an enemy is struck, and returns to idle through
 * the clip's end callback.
 */
#include "gui/screens/game_screen/LevelScenery.h"

#include <cmath>
#include <string>

#include "base/Numbers.h"
#include "core/GfxLoader.h"
#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "gui/GuiRequirements.h"
#include "gui/components/ClipSource.h"
#include "gui/screens/game_screen/iLevelHost.h"

namespace gui {

namespace {

// One disease's animated background: four skeletons sharing one page.
constexpr const char* BACKGROUND_PAGES[] = {
    "INGAME/An_Ingame_Background_1/An_Ingame_Background_1", "INGAME/An_Ingame_Background_2/An_Ingame_Background_2",
    "INGAME/An_Ingame_Background_3/An_Ingame_Background_3", "INGAME/An_Ingame_Background_4/An_Ingame_Background_4"};

std::string backgroundClip(int p_disease) { return "An_Ingame_Background_" + std::to_string(p_disease); }

// The background the level id picks: 1 -> the first skeleton ... 0 -> the fourth.
std::string backgroundSkeleton(int p_disease, int p_levelId) {
    // The skeletons repeat every four levels: level 6 gives 6 % 4 = 2 and file 2, while level 8
    // gives 0 and therefore file 4.
    const int mod = p_levelId % 4;
    const int file = mod == 0 ? 4 : mod;
    return "exports/ANIMATION/INGAME/" + backgroundClip(p_disease) + "/" + backgroundClip(p_disease) + "_" +
           std::to_string(file) + ".json";
}

}  // namespace

// The scale at which the art's full width covers ART_COLUMNS tiles.
double LevelScenery::artScale() { return game::Grid::tileSize * ART_COLUMNS / ART_WIDTH; }

void LevelScenery::buildBoardArt(int p_diseaseId) {
    const double scale = artScale();
    if (m_host.hud() && m_host.containers() != nullptr) {
        // The y lies half the scaled height above the bottom, rounded up to a whole unit. For
        // example, a game height of 600 and art scaled to 301 give 600 - 150.5 = 449.5, so 450.
        m_gridElement =
            m_host.hud()->makeBoardArt(p_diseaseId, m_host.containers()->containerGridBackground, scale,
                                       m_host.gameWidth() / 2, std::ceil(m_host.gameHeight() - ART_HEIGHT * scale / 2));
    }
    // Written even when no art could be made, so the grid scale does not depend on the factory or
    // the containers.
    game::Grid::gridScale = 2 * scale;
}

void LevelScenery::buildBackground(int p_diseaseId, int p_levelId) {
    // The old clip goes first, so each early return below leaves the level with no background
    // instead of the previous one.
    m_backgroundAnim = nullptr;
    // The range check also protects the lookup in BACKGROUND_PAGES, which has four entries reached
    // by p_diseaseId - 1.
    if (p_diseaseId < 1 || p_diseaseId > 4 || m_host.containers() == nullptr) return;
    const std::string clip = backgroundClip(p_diseaseId);
    const std::string atlas = "exports/ANIMATION/INGAME/" + clip + "/" + clip + ".atlas";
    const std::string skeleton = backgroundSkeleton(p_diseaseId, p_levelId);
    const ClipSource source{clip, BACKGROUND_PAGES[p_diseaseId - 1], atlas, skeleton};
    core::GfxLoader::BitmapPtr page = source.loadedPage(false);
    // No puppet is created unless its page is at hand.
    if (!page) return;
    m_backgroundAnim = m_host.engine()->renderSystem()->createPuppet();
    source.build(*m_backgroundAnim, page, "idle", true, core::Switches::EFFECTS_ENABLED, BACKGROUND_SCALE);
    m_backgroundAnim->addToContainer(m_host.containers()->backgroundContainer);
    m_backgroundAnim->setPosition(m_host.gameWidth() / 2,
                                  base::truncate((m_host.appHeight() - BACKGROUND_ART_HEIGHT * artScale()) / 2));
}

void LevelScenery::onEnemyHit() {
    // A hit starts only from idle, so further hits during the animation are ignored and do not add
    // a second callback or restart it.
    if (!m_backgroundAnim || !core::Switches::EFFECTS_ENABLED || m_backgroundAnim->state() != "idle") return;
    m_backgroundAnim->addOnEndCallback(this, [this](core::iPuppet& p_clip) { onBackgroundHitEnd(&p_clip); });
    m_backgroundAnim->setState("hit", false);
}

void LevelScenery::onBackgroundHitEnd(core::iPuppet* p_clip) {
    if (p_clip == nullptr) return;
    // Removed before idle starts, so that the looping state does not report back here; the next
    // hit adds the callback again.
    p_clip->removeEndCallback();
    p_clip->setState("idle", true);
}

void LevelScenery::playMoveAnimation() {
    game::GraphicContainers* layers = m_host.containers();
    if (!core::Switches::isGRAPHIC_ON || layers == nullptr) return;
    layers->toggleContainers(m_host.spawnX(), m_host.spawnY());
    // Read after the toggle, because the toggle may change which container is current, and the
    // tween has to move the one now in use to position 0, 0 and scale 1.
    core::iDisplayObject* actors = layers->currentContainerActors();
    if (actors == nullptr) return;
    core::QMActuator::create(actors, MOVE_ZOOM_S,
                             {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, 0.0),
                              base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, 0.0),
                              base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, 1.0),
                              base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, 1.0)});
}

void LevelScenery::onUpdate(int p_milliseconds) {
    if (m_gridElement) m_gridElement.api->onUpdate(p_milliseconds);
}

// Releases the background and the board art, but Grid::gridScale keeps its value until the next
// buildBoardArt.
void LevelScenery::endLevel() {
    m_backgroundAnim = nullptr;
    m_gridElement = HudPart<iBoardArt>{};
}

}  // namespace gui
