/*
 * Turns the XML text of a preset into a ParticlePreset, or into nullopt and a reason. Plain
 * numbers and flags run through two tables that pair an attribute name with a struct field; the
 * settings that need checks of their own follow one by one. Values go into a local preset that
 * starts from the struct's defaults, and the first refused value ends the parse, so a caller never
 * receives a half-read preset.
 */
#include "ostrel/particles/ParticlePreset.h"

#include <cmath>
#include <pugixml.hpp>

#include "base/Xml.h"

namespace ostrel {

namespace {

// The member pointer lets one loop read and write whichever double the row names.
struct NumberField {
    const char* name;
    double ParticlePreset::*field;
};

// The number loop reads only attributes with a row here, so a new plain number needs both a field
// and a row. emissionTime stays out because its field is an optional, which a pointer to a double
// member cannot address.
constexpr NumberField NUMBERS[] = {
    {"emission", &ParticlePreset::emission},
    {"emissionVariance", &ParticlePreset::emissionVariance},
    {"emissionDelay", &ParticlePreset::emissionDelay},
    {"energy", &ParticlePreset::energy},
    {"energyVariance", &ParticlePreset::energyVariance},
    {"initialVelocity", &ParticlePreset::initialVelocity},
    {"initialVelocityVariance", &ParticlePreset::initialVelocityVariance},
    {"initialAcceleration", &ParticlePreset::initialAcceleration},
    {"initialAccelerationVariance", &ParticlePreset::initialAccelerationVariance},
    {"initialAngularVelocity", &ParticlePreset::initialAngularVelocity},
    {"initialAngularVelocityVariance", &ParticlePreset::initialAngularVelocityVariance},
    {"dispersionAngle", &ParticlePreset::dispersionAngle},
    {"dispersionAngleVariance", &ParticlePreset::dispersionAngleVariance},
    {"dispersionXVariance", &ParticlePreset::dispersionXVariance},
    {"dispersionYVariance", &ParticlePreset::dispersionYVariance},
    {"initialAngle", &ParticlePreset::initialAngle},
    {"initialAngleVariance", &ParticlePreset::initialAngleVariance},
    {"initialScale", &ParticlePreset::initialScale},
    {"initialScaleVariance", &ParticlePreset::initialScaleVariance},
    {"endScale", &ParticlePreset::endScale},
    {"endScaleVariance", &ParticlePreset::endScaleVariance},
    {"initialRedVariance", &ParticlePreset::initialRedVariance},
    {"initialGreenVariance", &ParticlePreset::initialGreenVariance},
    {"initialBlueVariance", &ParticlePreset::initialBlueVariance},
    {"endRedVariance", &ParticlePreset::endRedVariance},
    {"endGreenVariance", &ParticlePreset::endGreenVariance},
    {"endBlueVariance", &ParticlePreset::endBlueVariance},
    {"initialAlpha", &ParticlePreset::initialAlpha},
    {"initialAlphaVariance", &ParticlePreset::initialAlphaVariance},
    {"endAlpha", &ParticlePreset::endAlpha},
    {"endAlphaVariance", &ParticlePreset::endAlphaVariance},
};

struct FlagField {
    const char* name;
    bool ParticlePreset::*field;
};

constexpr FlagField FLAGS[] = {
    {"burst", &ParticlePreset::burst},
    {"emit", &ParticlePreset::emit},
    {"paused", &ParticlePreset::paused},
    {"useWorldSpace", &ParticlePreset::useWorldSpace},
};

// With a null p_error the reason is dropped, and only parse's nullopt tells of the failure.
bool fail(std::string* p_error, std::string p_reason) {
    if (p_error != nullptr) *p_error = std::move(p_reason);
    return false;
}

// "0xEBFCA9", "#EBFCA9" or a decimal integer, up to 0xFFFFFF.
std::optional<std::uint32_t> colour(std::string_view p_text) {
    int base = 10;
    if (p_text.starts_with("0x") || p_text.starts_with("0X")) {
        p_text.remove_prefix(2);
        base = 16;
    } else if (p_text.starts_with("#")) {
        p_text.remove_prefix(1);
        base = 16;
    }
    // Refuses a bare "#" or "0x". Eight characters are enough for the largest decimal, 16777215,
    // and for hex with leading zeros such as 0x00EBFCA9.
    if (p_text.empty() || p_text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : p_text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        // A sign, a space or a hex letter in a decimal text refuses the whole text.
        if (digit < 0) return std::nullopt;
        // The limit is tested after each digit, so value is at most 0xFFFFFF before this step and
        // 0xFFFFFF * 16 + 15 still fits 32 bits. Short hex is not widened: "#FF80" gives 0x00FF80.
        value = value * base + static_cast<std::uint32_t>(digit);
        if (value > 0xFFFFFF) return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<ParticlePreset> ParticlePreset::parse(std::string_view p_text, std::string* p_error) {
    pugi::xml_document document;
    const base::xml::ParseResult parsed = base::xml::parse(document, p_text);
    if (!parsed.ok) {
        fail(p_error, "malformed particle preset: " + parsed.error);
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
        fail(p_error, "particle preset has no element");
        return std::nullopt;
    }

    ParticlePreset preset;
    for (const NumberField& number : NUMBERS) {
        if (!base::xml::has(root, number.name)) continue;
        // The field's present value is handed over as the fallback, so the defaults are written
        // only once, in the struct.
        const double value = base::xml::number(root, number.name, preset.*number.field);
        // An infinite emission, for one, would make the emitter's debt of births infinity minus
        // infinity, which is NaN, and no comparison with 0 would let a particle out again.
        if (!std::isfinite(value)) {
            fail(p_error, std::string("particle preset: ") + number.name + " is not a finite number");
            return std::nullopt;
        }
        preset.*number.field = value;
    }
    for (const FlagField& flag : FLAGS) preset.*flag.field = base::xml::flag(root, flag.name, preset.*flag.field);

    // Left out, the field stays nullopt, which the emitter reads as a phase without end; a written
    // 0 is a different setting.
    if (base::xml::has(root, "emissionTime")) {
        const double time = base::xml::number(root, "emissionTime");
        if (!std::isfinite(time)) {
            fail(p_error, "particle preset: emissionTime is not a finite number");
            return std::nullopt;
        }
        preset.emissionTime = time;
    }
    if (base::xml::has(root, "blendMode")) {
        const std::string text = base::xml::text(root, "blendMode");
        const auto mode = blendModeFromText(text);
        if (!mode) {
            fail(p_error, "particle preset: unknown blend mode \"" + text + "\"");
            return std::nullopt;
        }
        preset.blendMode = *mode;
    }
    // Both colours share one check through a name and a member pointer. An absent one stays white,
    // but one that is present and unreadable fails the parse.
    for (auto [name, field] :
         {std::pair{"initialColor", &ParticlePreset::initialColor}, std::pair{"endColor", &ParticlePreset::endColor}}) {
        if (!base::xml::has(root, name)) continue;
        const std::string text = base::xml::text(root, name);
        const auto value = colour(text);
        if (!value) {
            fail(p_error, std::string("particle preset: ") + name + " \"" + text + "\" is no colour");
            return std::nullopt;
        }
        preset.*field = *value;
    }
    std::string texture = base::xml::text(root, "texture");
    // Only one leading "@" goes: "@spark" becomes "spark".
    if (texture.starts_with('@')) texture.erase(0, 1);
    preset.texture = std::move(texture);
    if (base::xml::has(root, "maxParticles")) {
        const int max = base::xml::integer(root, "maxParticles", DEFAULT_MAX_PARTICLES);
        // Both ends are allowed. 0 gives an emitter that never has room for a birth, and 65537 is
        // refused, not clamped.
        if (max < 0 || max > LIMIT_MAX_PARTICLES) {
            fail(p_error, "particle preset: maxParticles must lie in 0.." + std::to_string(LIMIT_MAX_PARTICLES));
            return std::nullopt;
        }
        preset.maxParticles = max;
    }
    return preset;
}

}  // namespace ostrel
