/*
 * Plays the dragging of a power-up as a loop: cycle places the enlarged hand and hides the clip,
 * press shrinks the hand, showClip reveals the clip, drag moves both, lift enlarges the hand again
 * and rest leads back to cycle. The clip is made in the first round of a show, reused by the
 * following rounds and released by stop. The drag's two points are computed anew in each round
 * from the screen, the level and the multipack state.
 */
#include "gui/tutorial/GridHandPowerUp.h"

#include <cmath>

#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/Session.h"
#include "core/render/iPuppet.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "core/render/iSprite.h"
#include "game/grid/Grid.h"

namespace gui {

namespace {
constexpr double DRAG_SECONDS = 2 * GridHand::HAND_SPEED;
constexpr int LATE_DAMAGE_LEVEL = 19;  // above it the damage button stands left of the centre
}  // namespace

GridHandPowerUp::GridHandPowerUp(Kind p_kind, core::iRenderSystem* p_renderSystem, const core::iScreen* p_screen,
                                 core::iSprite* p_hand, core::iDisplayObject* p_handContainer, TutorialTweens* p_tweens)
    : GridHand(p_screen, p_hand, p_tweens),
      m_kind(p_kind),
      m_renderSystem(p_renderSystem),
      m_handContainer(p_handContainer) {}

const char* GridHandPowerUp::clipName(Kind p_kind) {
    switch (p_kind) {
        case Kind::Damage:
            return "An_Powerup_Damage";
        case Kind::Recolor:
            return "An_Powerup_Recolor";
        case Kind::Bomb:
            return "An_Powerup_Bomb";
    }
    return "";
}

std::pair<double, double> GridHandPowerUp::startPoint() const {
    const double g = m_screen->guiScale();
    const double t = game::Grid::tileSize;
    const double centre = m_screen->appWidth() / 2.0 * g;
    const bool multipack = core::Session::bought_multipack() == 1;
    double x = centre;
    switch (m_kind) {
        case Kind::Damage:
            // With an app width of 400, tiles of 40 and a gui scale of 1, level 19 starts at x 200
            // and level 20 at 160; a multipack gives 160 at any level.
            if (multipack || m_level > LATE_DAMAGE_LEVEL) x = centre - t * g;
            break;
        case Kind::Recolor:
            // The fixed 25 here and 50 below are added after scaling, unlike the offsets in tiles,
            // which are multiplied by the gui scale.
            x = multipack ? centre : centre + 25;
            break;
        case Kind::Bomb:
            x = centre + 50;
            break;
    }
    // Seven tiles above the bottom edge: a height of 800 with tiles of 40 gives 520 at scale 1.
    return {x, std::floor(m_screen->appHeight() - 7 * t) * g};
}

std::pair<double, double> GridHandPowerUp::endPoint() const {
    const double g = m_screen->guiScale();
    const double t = game::Grid::tileSize;
    // The end is built on the start, so a change to the start moves the whole drag. In the same
    // example the bomb goes from (250, 520) to (202, 660), and the damage hand straight down to
    // 580.
    const auto [x, y] = startPoint();
    const bool multipack = core::Session::bought_multipack() == 1;
    switch (m_kind) {
        case Kind::Damage:
            return {x, y + 1.5 * t * g};
        case Kind::Recolor:
            return {multipack ? x : x - 0.7 * t * g, y + 3.5 * t * g};
        case Kind::Bomb:
            return {x - 1.2 * t * g, y + 3.5 * t * g};
    }
    return {x, y};
}

void GridHandPowerUp::show(int p_level) {
    // Set before cycle, which reads the level through startPoint at once.
    m_level = p_level;
    begin();
    cycle();
}

void GridHandPowerUp::makeClip() {
    // Later rounds keep the clip of the first one.
    if (m_clip || m_renderSystem == nullptr) return;
    const std::string name = clipName(m_kind);
    m_clip = m_renderSystem->createPuppet();
    const std::string folder = std::string(core::GfxLoader::ANIMATION_FOLDER) + "POWERUPS/" + name + "/" + name;
    const auto atlas = core::GfxLoader::embeddedFile(folder + ".atlas");
    const auto json = core::GfxLoader::embeddedFile(folder + ".json");
    auto page = core::GfxLoader::getAnimationGfx("POWERUPS/" + name + "/" + name);
    // If any of the three is absent the clip stays empty but still exists, so the hand plays its
    // loop without a picture and the warning comes once per show, not once per round.
    if (atlas && json && page) {
        m_clip->load(name, std::string(*atlas), page, std::string(*json));
        m_clip->setState("idle", true);
        m_clip->playAnimation();
    } else {
        core::Debug::warning("[Tuto] the clip " + name + " is not loaded");
    }
    m_clip->setScale(CLIP_SCALE, CLIP_SCALE);
    // Index 0 puts the clip beneath the layer's other children.
    if (core::iDisplayObject* layer = m_handContainer.live()) layer->add(m_clip.get(), 0);
}

void GridHandPowerUp::cycle() {
    if (m_screen == nullptr) return;
    makeClip();
    const auto [x, y] = startPoint();
    // The round opens with the lifted size: a pressed size of 0.5 gives 0.6.
    placeHand(x, y, m_basicScale * HAND_SCALE);
    if (m_clip) {
        m_clip->setPosition(x, y - CLIP_LIFT);
        m_clip->setVisible(false);
    }
    wait(REST, static_cast<Phase>(&GridHandPowerUp::press));
}

void GridHandPowerUp::press() {
    if (!goesOn()) return;
    tween(handObject(), HAND_SPEED, scaleTo(m_basicScale), static_cast<Phase>(&GridHandPowerUp::showClip));
}

void GridHandPowerUp::showClip() {
    if (!goesOn()) return;
    if (m_clip) m_clip->setVisible(true);
    wait(REST, static_cast<Phase>(&GridHandPowerUp::drag));
}

void GridHandPowerUp::drag() {
    if (!goesOn()) return;
    const auto [x, y] = endPoint();
    // Both moves last 0.6 seconds, so the clip keeps its distance of 32 above the hand. The clip's
    // tween has no next phase; if it had one, lift would be run twice.
    if (m_clip) tween(m_clip.get(), DRAG_SECONDS, moveTo(x, y - CLIP_LIFT), nullptr);
    tween(handObject(), DRAG_SECONDS, moveTo(x, y), static_cast<Phase>(&GridHandPowerUp::lift));
}

void GridHandPowerUp::lift() {
    if (!goesOn()) return;
    tween(handObject(), HAND_SPEED, scaleTo(m_basicScale * HAND_SCALE), static_cast<Phase>(&GridHandPowerUp::rest));
}

void GridHandPowerUp::rest() {
    if (!goesOn()) return;
    wait(REST, static_cast<Phase>(&GridHandPowerUp::cycle));
}

void GridHandPowerUp::stop() {
    // The base class goes first: once the cycle number is raised, no later phase can use the clip
    // released below.
    GridHand::stop();
    m_clip = nullptr;
}

void GridHandPowerUp::_destroy() {
    m_clip = nullptr;
    GridHand::_destroy();
}

}  // namespace gui
