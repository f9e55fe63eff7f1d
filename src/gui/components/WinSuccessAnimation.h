// The "success" banner over a won level with its caption, which shows while
// the banner swings in and out; it says when the banner has ended.
#pragma once

#include "base/Signal.h"
#include "core/gui/components/ShadowLabel.h"
#include "gui/DynamicContainer.h"
#include "gui/components/WinSuccessPuppet.h"

namespace gui {

class WinSuccessAnimation : public DynamicContainer {
public:
    static constexpr const char* CAPTION = "main447";
    static constexpr double BANNER_X = 17;
    static constexpr double BANNER_Y = -25;
    static constexpr double CAPTION_FONT_SIZE = 1.6;
    // The banner's clip is drawn around its origin; its gold band, which the
    // caption sits on, is this wide and this far above the origin, in pixels
    // of the art. A caption keeps a margin inside the band, smaller when its
    // language needs the room.
    static constexpr double BAND_WIDTH_PX = 192;
    static constexpr double BAND_RISE_PX = 3;
    static constexpr double CAPTION_ROOM = 0.86;
    // The caption shows from CAPTION_IN to CAPTION_IN + CAPTION_FOR seconds of the banner.
    static constexpr double CAPTION_IN = 0.18;
    static constexpr double CAPTION_FOR = 0.9;

    explicit WinSuccessAnimation(core::iGuiModules* p_modules);

    WinSuccessPuppet* banner() const { return m_banner; }
    core::ShadowLabel* caption() const { return m_caption; }

    base::Signal<> signalOnAnimationEnd;

protected:
    void handleOnLoaded() override;

private:
    void placeCaption();
    void showCaption();
    void hideCaption();
    void onBannerEnd();

    WinSuccessPuppet* m_banner = nullptr;
    core::ShadowLabel* m_caption = nullptr;
};

}  // namespace gui
