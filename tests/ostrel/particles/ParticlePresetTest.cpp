/*
 * These tests feed emitter descriptions to the preset parser as XML text and check the settings
 * that come back. Attributes given in the text replace the defaults and the rest keep theirs. A
 * value that cannot be used makes the whole parse fail, with a message when the caller passes a
 * string for it.
 */
#include <gtest/gtest.h>

#include "ostrel/particles/ParticlePreset.h"

namespace ostrel {
namespace {

TEST(ParticlePresetTest, ReadsEverySettingAndKeepsDefaultsForTheRest) {
    const auto preset = ParticlePreset::parse(R"(<SimpleEmitter texture="@particle" blendMode="ADD" emit="false"
        burst="1" useWorldSpace="true" emission="20" emissionVariance="2" emissionTime="10" emissionDelay="0.5"
        energy="-6" energyVariance="16" initialVelocity="132" dispersionAngle="-1.5" initialScale="3"
        endScale="0" initialColor="0xEBFCA9" endColor="16711680" endRedVariance="0.5" endAlpha="-4"
        maxParticles="300"/>)");
    // The result converts to false on failure, so it must be checked before the reads below.
    ASSERT_TRUE(preset);
    // The leading "@" of the attribute is dropped from the texture id.
    EXPECT_EQ(preset->texture, "particle");
    EXPECT_EQ(preset->blendMode, BlendMode::Add);
    EXPECT_FALSE(preset->emit);
    // Flags are read from "1" as well as from "true" and "false".
    EXPECT_TRUE(preset->burst);
    EXPECT_TRUE(preset->useWorldSpace);
    EXPECT_FALSE(preset->paused);
    EXPECT_EQ(preset->emission, 20);
    EXPECT_EQ(preset->emissionVariance, 2);
    EXPECT_EQ(preset->emissionTime, 10);
    EXPECT_EQ(preset->emissionDelay, 0.5);
    // Negative values are kept as written. With a variance of 16 on top, an energy of -6 leaves
    // some particles with no life at all.
    EXPECT_EQ(preset->energy, -6);
    EXPECT_EQ(preset->energyVariance, 16);
    EXPECT_EQ(preset->initialVelocity, 132);
    EXPECT_EQ(preset->dispersionAngle, -1.5);
    EXPECT_EQ(preset->initialScale, 3);
    EXPECT_EQ(preset->endScale, 0);
    EXPECT_EQ(preset->initialColor, 0xEBFCA9u);
    // Plain decimal is accepted for a colour: 16711680 is 255 * 65536, which is 0xFF0000.
    EXPECT_EQ(preset->endColor, 0xFF0000u);
    EXPECT_EQ(preset->endRedVariance, 0.5);
    // Alpha is not clamped to 0..1 on reading.
    EXPECT_EQ(preset->endAlpha, -4);
    EXPECT_EQ(preset->maxParticles, 300);
    EXPECT_EQ(preset->initialAlpha, 1);  // not given
    EXPECT_EQ(preset->endGreenVariance, 0);

    const auto bare = ParticlePreset::parse("<SimpleEmitter/>");
    ASSERT_TRUE(bare);
    // The emission time is optional, and being unset differs from being zero.
    EXPECT_FALSE(bare->emissionTime);  // emits for ever
    EXPECT_TRUE(bare->emit);
    EXPECT_EQ(bare->maxParticles, ParticlePreset::DEFAULT_MAX_PARTICLES);
}

TEST(ParticlePresetTest, ColoursInEveryWrittenForm) {
    // All four spell one colour: 0xEB * 65536 + 0xFC * 256 + 0xA9 = 15465641. The prefix and the
    // digits may be in either case.
    for (const char* text : {"0xEBFCA9", "0XebFcA9", "#EBFCA9", "15465641"}) {
        const auto preset = ParticlePreset::parse(std::string("<SimpleEmitter initialColor=\"") + text + "\"/>");
        ASSERT_TRUE(preset) << text;
        EXPECT_EQ(preset->initialColor, 0xEBFCA9u) << text;
    }
}

TEST(ParticlePresetTest, RefusesWhatWouldMakeTheEmitterMisbehave) {
    const char* bad[] = {
        "<SimpleEmitter",                                // not XML
        "",                                              // no element
        R"(<SimpleEmitter emission="nan"/>)",            // NaN spreads into every particle
        R"(<SimpleEmitter energy="inf"/>)",              //
        R"(<SimpleEmitter blendMode="GLOW"/>)",          // no such mode
        R"(<SimpleEmitter initialColor="0x1000000"/>)",  // beyond 0xFFFFFF
        R"(<SimpleEmitter endColor="red"/>)",            //
        R"(<SimpleEmitter maxParticles="-1"/>)",         //
        R"(<SimpleEmitter maxParticles="100000000"/>)",  // a store that size is a typo
    };
    for (const char* text : bad) {
        // A fresh string for each input, so that a message left by an earlier failure cannot pass
        // for this one's.
        std::string error;
        EXPECT_FALSE(ParticlePreset::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace ostrel
