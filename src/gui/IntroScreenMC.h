// The first-run intro: a short clip of the germs breaking loose, played once
// between two black bars with a caption under it. Its end (or a tap) sends the
// new player straight into the first level. When its clip cannot be had the
// intro ends at once, so the player is never left in front of black bars.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "core/iIntro.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"

namespace gui {

class IntroScreenMC : public core::iIntro {
public:
    static constexpr const char* NAME = "IntroScreen";
    static constexpr const char* ATLAS = "exports/ANIMATION/UI/IntroScreen/IntroScreen.atlas";
    static constexpr const char* JSON = "exports/ANIMATION/UI/IntroScreen/IntroScreen.json";
    static constexpr const char* BAR_TEXTURE = "img_black.png";
    static constexpr const char* CAPTION = "main548";
    // The clip is drawn for a picture of this size, shown at the screen's width.
    static constexpr double PICTURE_WIDTH = 550;
    static constexpr double PICTURE_HEIGHT = 400;
    // The bars reach this far past the screen's edges.
    static constexpr double BAR_OVERLAP = 5;
    static constexpr double CLIP_SCALE = 1.15;
    static constexpr double CAPTION_FONT_SIZE = 0.9;
    static constexpr int CAPTION_WRAP = 300;

    // The clip's page, as the bitmap loader names it.
    static std::string pageName() { return std::string("UI/") + NAME + "/" + NAME; }
    // The height of the open band between the bars, less what the cut drops.
    static int bandFor(int p_appWidth) {
        return static_cast<int>(PICTURE_HEIGHT * p_appWidth / PICTURE_WIDTH - 2 * BAR_OVERLAP);
    }

    void init(core::Renderer* p_renderer, core::iRenderSystem* p_renderSystem) override;
    core::Signal& signalEnd() override { return m_signalEnd; }
    core::iDisplayObject* ostrelContainer() override { return m_container.get(); }
    void onEndAnimation(core::iPuppet* p_clip = nullptr) override;

    core::iPuppet* puppet() const { return m_puppet.get(); }
    core::iSprite* blackTop() const { return m_blackTop.get(); }
    core::iSprite* blackBottom() const { return m_blackBottom.get(); }
    core::Label* caption() const { return m_lbl.get(); }
    bool playing() const { return m_playing; }

protected:
    void _destroy() override;

private:
    void onPageLoaded();
    base::Owned<core::iSprite> makeBar(double p_width, double p_height);

    core::Renderer* m_renderer = nullptr;
    core::iRenderSystem* m_renderSystem = nullptr;
    core::Signal m_signalEnd;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iPuppet> m_puppet;
    base::Owned<core::iSprite> m_blackTop;
    base::Owned<core::iSprite> m_blackBottom;
    base::Owned<core::Label> m_lbl;
    bool m_pageQueued = false;
    bool m_playing = false;
};

}  // namespace gui
