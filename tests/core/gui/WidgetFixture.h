// Widgets on the GPU render system of an off-screen stage: a block font whose
// sizes are easy to reckon, atlas pictures of known sizes, a sound recorder
// behind the sounds, texts in one language, and taps through the engine.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "core/LocalizationSystem.h"
#include "core/SoundsSystem.h"
#include "core/gui/iGuiModules.h"
#include "core/render/RenderFixture.h"

namespace widgettest {

// Every glyph of the test font is 10 units wide and 20 high; a blank is 5.
constexpr const char* BLOCK_FONT = R"(<font><info face="blocks" size="20"/><common lineHeight="20" base="16"/><chars>
<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
<char id="35" x="0" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10"/>
<char id="65" x="0" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10"/>
<char id="66" x="0" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10"/>
<char id="67" x="0" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10"/>
<char id="381" x="0" y="0" width="8" height="16" xoffset="1" yoffset="2" xadvance="10"/>
</chars></font>)";

constexpr std::string_view TEXTS = R"(<xml><language><category name="MAIN">
<item index="main1"><![CDATA[AB]]></item>
</category></language></xml>)";

class Modules : public core::iGuiModules {
public:
    core::iRenderSystem* renderSystem() const override { return render; }
    core::LocalizationSystem* localizationSystem() const override { return texts; }
    core::CoreScreen* screen() const override { return metrics; }
    core::SoundsSystem* soundSystem() const override { return sounds; }

    core::iRenderSystem* render = nullptr;
    core::LocalizationSystem* texts = nullptr;
    core::CoreScreen* metrics = nullptr;
    core::SoundsSystem* sounds = nullptr;
};

class WidgetFixture : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        registerBlockFont();
        addPicture("face", 40, 20, {200, 40, 40, 255});
        addPicture("face_on", 40, 20, {40, 200, 40, 255});
        addPicture("wide", 200, 10, {40, 40, 200, 255});
        sounds = base::makeOwned<core::SoundsSystem>(device->sound());
        for (const char* id : {"sfx_ui_button_click_01", "sfx_ui_pop_up_01", "sfx_ui_pop_out_01"}) {
            device->sound().load(id, std::string(id) + ".ogg");
        }
        device->runFrames(1);
        localization = base::makeOwned<core::LocalizationSystem>(
            [](std::string_view) -> std::optional<std::string_view> { return TEXTS; });
        localization->load("EN");
        modules.render = renderSystem.get();
        modules.texts = localization.get();
        modules.metrics = renderer->screen();
        modules.sounds = sounds.get();
    }
    // Fixtures that keep widgets release them before calling this.
    void TearDown() override {
        modules = Modules{};
        if (localization) localization->dispose();
        localization = nullptr;
        sounds = nullptr;
        RenderFixture::TearDown();
    }

    void registerBlockFont() {
        ostrel::TexturePtr page =
            textures().makeFromBitmap("widget_font.png", rendertest::solid(8, 16, {255, 255, 255, 255}));
        std::string error;
        auto font = ostrel::BitmapFont::parse(BLOCK_FONT, page, &error);
        ASSERT_TRUE(font) << error;
        renderer->getContext()->registerFont("marvin_bold", font);
    }
    // A picture of one colour under its own texture id.
    void addPicture(const std::string& p_id, int p_width, int p_height, rendertest::Rgba p_colour) {
        ASSERT_TRUE(textures().makeFromBitmap(p_id, rendertest::solid(p_width, p_height, p_colour)));
    }
    // The update the render system sends once per application tick.
    void tick(int p_ms = 16) { renderSystem->update(p_ms); }
    // A tap or a drag in device pixels, given its frames to arrive.
    void tapAt(double p_x, double p_y) {
        device->tap(p_x, p_y);
        device->runFrames(3);
    }
    std::vector<std::string> played() const { return device->recorder().played(); }

    base::Owned<core::SoundsSystem> sounds;
    base::Owned<core::LocalizationSystem> localization;
    Modules modules;
};

}  // namespace widgettest
