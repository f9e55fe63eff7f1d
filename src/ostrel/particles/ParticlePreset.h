// The settings of a simple particle emitter, as a preset file gives them: how
// many particles it makes and when, how long they live, how they start to move,
// and how their size, colour and alpha run from birth to death. A "variance"
// adds a random share of itself (from 0 up to it) and only counts when positive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ostrel/BlendMode.h"

namespace ostrel {

struct ParticlePreset {
    BlendMode blendMode = BlendMode::Normal;
    bool burst = false;          // when emitting, make one burst and stop
    bool emit = true;            // emitting from the start
    bool paused = false;         // does nothing at all while set
    bool useWorldSpace = false;  // particles stay where they were born while the emitter moves
    std::string texture;         // texture id (the file's "@" taken off)

    double emission = 0, emissionVariance = 0;  // particles per second, or per burst
    // Emitting phase and pause of the emission cycle, seconds; no phase means for ever.
    std::optional<double> emissionTime;
    double emissionDelay = 0;

    double energy = 1, energyVariance = 0;                                  // life, seconds
    double initialVelocity = 0, initialVelocityVariance = 0;                // units per second
    double initialAcceleration = 0, initialAccelerationVariance = 0;        // units per second per millisecond
    double initialAngularVelocity = 0, initialAngularVelocityVariance = 0;  // radians per millisecond
    double dispersionAngle = 0, dispersionAngleVariance = 0;                // radians, from the emitter's x axis
    double dispersionXVariance = 0, dispersionYVariance = 0;                // width and height of the birth area, units
    double initialAngle = 0, initialAngleVariance = 0;                      // radians

    double initialScale = 1, initialScaleVariance = 0;
    double endScale = 1, endScaleVariance = 0;
    std::uint32_t initialColor = 0xFFFFFF, endColor = 0xFFFFFF;  // 0xRRGGBB
    double initialRedVariance = 0, initialGreenVariance = 0, initialBlueVariance = 0;
    double endRedVariance = 0, endGreenVariance = 0, endBlueVariance = 0;
    // Alpha may run below 0: the particle is then unseen before it dies.
    double initialAlpha = 1, initialAlphaVariance = 0;
    double endAlpha = 1, endAlphaVariance = 0;

    // At most this many live at once; births beyond it are dropped.
    int maxParticles = DEFAULT_MAX_PARTICLES;
    static constexpr int DEFAULT_MAX_PARTICLES = 4096;
    static constexpr int LIMIT_MAX_PARTICLES = 65536;

    // Reads a preset document: one element whose attributes are the settings
    // above; absent or unreadable attributes keep their defaults. nullopt, with
    // the reason in p_error, when the text is no XML document or a value would
    // make the emitter misbehave (a number that is not finite, a blend mode or
    // colour it does not know).
    static std::optional<ParticlePreset> parse(std::string_view p_text, std::string* p_error = nullptr);
};

}  // namespace ostrel
