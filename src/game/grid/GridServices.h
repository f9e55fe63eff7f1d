// The services every part of the board borrows: the render system and screen
// it draws with, the sounds and clips it plays, and the running level's turn
// state. The level owns them; the board hands the same bag to its tiles,
// obstacles, walls and portals.
#pragma once

#include <string>

#include "base/Object.h"

namespace core {
class iPuppet;
class iRenderSystem;
class iScreen;
}  // namespace core

namespace game {

struct GameTurn;
class GridEffectClip;
class iParticlePresets;

// The sounds of the board. The application's sound system implements it.
class iGridSounds {
public:
    virtual ~iGridSounds() = default;
    // With p_allowMultiple false a new play restarts one still playing.
    virtual void playFx(const std::string& p_id, double p_volume = 1, bool p_allowMultiple = true) = 0;
    // A tile landed: one click is queued, unless one is already waiting.
    virtual void requestLandingClick() = 0;
};

// Where the board's clips come from: the compiled-in atlas and data of a clip
// and its page bitmap from the level's graphics.
class iGridClips {
public:
    virtual ~iGridClips() = default;
    // Loads the clip into the puppet; p_folder is the page's folder ("UNITS/",
    // "BOOSTS/", "ENEMY/", "OBSTACLE/"), p_page the page's name when it differs
    // from the clip's. False (logged) when anything is missing; the puppet
    // then stays empty.
    virtual bool loadClip(core::iPuppet& p_puppet, const std::string& p_clip, const std::string& p_folder,
                          const std::string& p_page = "") = 0;
};

struct GridServices {
    // Null for planning copies, whose items draw nothing.
    core::iRenderSystem* renderSystem = nullptr;
    const core::iScreen* screen = nullptr;
    iGridSounds* sounds = nullptr;
    iGridClips* clips = nullptr;
    // The compiled-in particle presets of the boost effects' bursts.
    iParticlePresets* presets = nullptr;
    GameTurn* gameTurn = nullptr;
    // The board's one-shot clips; set by the board for everything it makes.
    base::Ref<GridEffectClip> effectClips;

    // The scale art is drawn at; 0.5 without a screen.
    double assetsScale() const;
};

}  // namespace game
