// Whether the texts of a screen can be read on the picture it makes: each text
// is drawn once hidden to see what lies behind it, and its letters are judged
// against that: big enough, and apart from it in brightness.
//
// A letter of the game's font is a light fill in a dark rim, both tinted by
// the text's colour. A fill that stands apart from what is behind it reads at
// any size; a fill close to its background reads only when it is big and its
// rim stands apart instead (a white caption on a green button).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ostrel/Node.h"
#include "ostrel/Text.h"
#include "support/Pixels.h"
#include "support/StageBounds.h"

namespace guitest {

struct TextLook {
    // A line of text this many stage pixels high reads on a phone held at
    // arm's length; a rimmed text close to its background needs more.
    static constexpr double MIN_LINE_PX = 14;
    static constexpr double MIN_RIMMED_LINE_PX = 20;
    // Brightness ratios, as for printed text: apart enough on their own, and
    // the least a fill must stand apart when its rim carries it.
    static constexpr double MIN_CONTRAST = 3;
    static constexpr double MIN_RIMMED_CONTRAST = 1.4;

    std::string text;
    double lineHeight = 0;  // stage pixels
    double contrast = 0;    // the fill against what is behind the letters
    double rimContrast = 0;
    std::array<double, 3> tint{}, behind{};
    double alpha = 0;

    bool bigEnough() const { return lineHeight >= MIN_LINE_PX; }
    bool apart() const {
        return contrast >= MIN_CONTRAST ||
               (contrast >= MIN_RIMMED_CONTRAST && rimContrast >= MIN_CONTRAST && lineHeight >= MIN_RIMMED_LINE_PX);
    }
    bool readable() const { return bigEnough() && apart(); }
    std::string describe() const {
        std::ostringstream out;
        out << '"' << text << "\" line " << lineHeight << " px, contrast " << contrast << ", rim " << rimContrast
            << " tint " << tint[0] << "," << tint[1] << "," << tint[2] << " a " << alpha << " behind " << behind[0]
            << "," << behind[1] << "," << behind[2];
        return out.str();
    }
};

class Legibility {
public:
    using Rgb = std::array<double, 3>;
    // Draws the stage and gives its RGBA rows, top row first.
    using Draw = std::function<std::vector<std::uint8_t>()>;

    // Every text drawn under p_root that shows on the stage of that size.
    static std::vector<TextLook> read(const ostrel::Node& p_root, int p_width, int p_height, const Draw& p_draw) {
        std::vector<ostrel::Node*> nodes;
        collect(const_cast<ostrel::Node&>(p_root), nodes);
        std::vector<TextLook> looks;
        if (nodes.empty()) return looks;
        const std::vector<std::uint8_t> shown = p_draw();
        for (ostrel::Node* node : nodes) {
            const ostrel::Text* text = textOf(*node);
            const std::optional<support::StageRect> box = support::stageBounds(*node);
            if (text == nullptr || !box) continue;
            node->setVisible(false);
            const std::vector<std::uint8_t> hidden = p_draw();
            node->setVisible(true);
            Rgb behind{0, 0, 0};
            std::vector<Rgb> inked;
            int ink = 0;
            const int left = std::max(0, static_cast<int>(box->left)), right = std::min(p_width, int(box->right) + 1);
            const int top = std::max(0, static_cast<int>(box->top)), bottom = std::min(p_height, int(box->bottom) + 1);
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const support::Rgba a = support::pixelAt(shown, p_width, x, y);
                    const support::Rgba b = support::pixelAt(hidden, p_width, x, y);
                    if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < INK_DIFFERENCE)
                        continue;
                    ++ink;
                    for (int c = 0; c < 3; ++c) behind[c] += b[c] / 255.0;
                    inked.push_back({a[0] / 255.0, a[1] / 255.0, a[2] / 255.0});
                }
            }
            // Clipped away, covered or faded out: not shown, nothing to read.
            if (ink < MIN_INK) continue;
            for (double& c : behind) c /= ink;
            const auto [tint, alpha] = worldColour(*node, *text);
            Rgb fill, rim;
            for (int c = 0; c < 3; ++c) {
                fill[c] = alpha * tint[c] * FILL + (1 - alpha) * behind[c];
                rim[c] = alpha * tint[c] * RIM[c] + (1 - alpha) * behind[c];
            }
            // Something drawn over the letters (a shade over a tab) darkens
            // them: the brightest of the drawn letters' pixels tell then.
            const Rgb seen = brightestQuarter(inked);
            if (luminance(fill) > luminance(seen) * 1.25 + 0.05) fill = seen;
            TextLook look;
            look.tint = tint;
            look.alpha = alpha;
            look.behind = behind;
            look.text = text->text();
            look.lineHeight = box->height() / std::max<std::size_t>(1, text->numLines());
            look.contrast = ratio(fill, behind);
            look.rimContrast = ratio(rim, behind);
            looks.push_back(look);
        }
        return looks;
    }

    // The texts under p_root that are drawn to be read (no shadows, none empty).
    static std::vector<ostrel::Node*> shownTexts(const ostrel::Node& p_root) {
        std::vector<ostrel::Node*> nodes;
        collect(const_cast<ostrel::Node&>(p_root), nodes);
        return nodes;
    }
    static std::optional<support::StageRect> inkOf(const ostrel::Node& p_node) {
        const ostrel::Text* text = textOf(p_node);
        return text != nullptr ? support::inkBounds(p_node, *text) : std::nullopt;
    }
    static std::string wordsOf(const ostrel::Node& p_node) {
        const ostrel::Text* text = textOf(p_node);
        return text != nullptr ? text->text() : std::string();
    }

    // A failure listing every text that cannot be read.
    static ::testing::AssertionResult allReadable(const std::vector<TextLook>& p_looks) {
        std::string faults;
        const bool all = std::getenv("QUILLOMAR_LEGIBILITY_ALL") != nullptr;
        for (const TextLook& look : p_looks) {
            if (!look.readable()) faults += "\n  " + look.describe();
            if (all) std::cout << "  " << (look.readable() ? "ok " : "BAD ") << look.describe() << "\n";
        }
        if (faults.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "texts that cannot be read:" << faults;
    }

    // Relative luminance of a colour of channels 0 to 1.
    static double luminance(const Rgb& p_colour) {
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(p_colour[0]) + 0.7152 * linear(p_colour[1]) + 0.0722 * linear(p_colour[2]);
    }
    static double ratio(const Rgb& p_a, const Rgb& p_b) {
        const double a = luminance(p_a), b = luminance(p_b);
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    }

private:
    static constexpr int INK_DIFFERENCE = 30;
    static constexpr int MIN_INK = 12;
    // The font's letters: a fill from white to a pale grey, a plum rim.
    static constexpr double FILL = 0.93;
    static constexpr Rgb RIM{0x2a / 255.0, 0x1b / 255.0, 0x3d / 255.0};

    static Rgb brightestQuarter(std::vector<Rgb> p_pixels) {
        std::sort(p_pixels.begin(), p_pixels.end(),
                  [](const Rgb& a, const Rgb& b) { return luminance(a) > luminance(b); });
        const std::size_t n = std::max<std::size_t>(1, p_pixels.size() / 4);
        Rgb mean{0, 0, 0};
        for (std::size_t i = 0; i < n && i < p_pixels.size(); ++i) {
            for (int c = 0; c < 3; ++c) mean[c] += p_pixels[i][c] / n;
        }
        return mean;
    }
    static const ostrel::Text* textOf(const ostrel::Node& p_node) {
        for (const auto& component : p_node.components()) {
            if (const auto* text = dynamic_cast<const ostrel::Text*>(component.get())) return text;
        }
        return nullptr;
    }
    // The shadow a text casts: a see-through black copy of its words, or a
    // black copy beside the same words in another colour. No text meant to be
    // read is drawn so.
    static bool isShadow(const ostrel::Node& p_node, const ostrel::Text& p_text) {
        const auto black = [](const Rgb& p_tint) { return p_tint[0] < 0.05 && p_tint[1] < 0.05 && p_tint[2] < 0.05; };
        const auto [tint, alpha] = worldColour(p_node, p_text);
        if (!black(tint)) return false;
        if (alpha < 0.9) return true;
        // A label's words hang in a box of their own: the copy is a cousin.
        const ostrel::Node* holder = p_node.parent() != nullptr ? p_node.parent()->parent() : nullptr;
        if (holder == nullptr) return false;
        for (const auto& box : holder->children()) {
            for (const auto& words : box->children()) {
                const ostrel::Text* other = textOf(*words);
                if (words.get() == &p_node || other == nullptr || other->text() != p_text.text()) continue;
                if (!black(worldColour(*words, *other).first)) return true;
            }
        }
        return false;
    }
    static void collect(ostrel::Node& p_node, std::vector<ostrel::Node*>& p_found) {
        if (!p_node.visible() || !p_node.active()) return;
        if (const ostrel::Text* text = textOf(p_node);
            text != nullptr && !text->text().empty() && !isShadow(p_node, *text)) {
            p_found.push_back(&p_node);
        }
        for (const auto& child : p_node.children()) collect(*child, p_found);
    }
    static std::pair<Rgb, double> worldColour(const ostrel::Node& p_node, const ostrel::Text& p_text) {
        const ostrel::Colour own = p_text.colour();
        Rgb tint{own.r, own.g, own.b};
        double alpha = own.a;
        for (const ostrel::Node* node = &p_node; node != nullptr; node = node->parent()) {
            tint[0] *= node->red();
            tint[1] *= node->green();
            tint[2] *= node->blue();
            alpha *= node->alpha();
        }
        for (double& c : tint) c = std::clamp(c, 0.0, 1.0);
        return {tint, std::clamp(alpha, 0.0, 1.0)};
    }
};

}  // namespace guitest
