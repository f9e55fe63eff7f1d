/*
 * Shows the intro clip between two bars with a caption in the lower one, then signals the end.
 * init builds the layout and queues the clip's page; onPageLoaded joins that page with the atlas
 * and skeleton data compiled into the program and starts playing. The clip's end arrives in
 * onEndAnimation, and so does a missing render system or clip part, so that the listener can go on
 * in these cases too.
 */
#include "gui/IntroScreenMC.h"

#include <algorithm>

#include "EmbeddedFiles.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/Renderer.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

namespace {
std::optional<std::string> compiledIn(std::string_view p_path) {
    const std::optional<std::string_view> bytes = embeddedFile(p_path);
    if (!bytes) return std::nullopt;
    return std::string(*bytes);
}
}  // namespace

// Uses m_renderSystem and m_container, so both must be set before. A 10 by 10 picture asked to be
// 700 by 200 is scaled by 70 and 20.
base::Owned<core::iSprite> IntroScreenMC::makeBar(double p_width, double p_height) {
    base::Owned<core::iSprite> bar = m_renderSystem->createSprite();
    bar->initialize(BAR_TEXTURE);
    // Stretched from whatever size the picture has; a missing one draws nothing.
    const double width = bar->width() > 0 ? bar->width() : 1;
    const double height = bar->height() > 0 ? bar->height() : 1;
    bar->setScale(p_width / width, p_height / height);
    bar->addToContainer(m_container.get());
    return bar;
}

void IntroScreenMC::init(core::Renderer* p_renderer, core::iRenderSystem* p_renderSystem) {
    m_renderer = p_renderer;
    m_renderSystem = p_renderSystem;
    if (m_renderSystem == nullptr) {
        // The end is signalled from within init here, so listeners must be connected before init
        // is called.
        onEndAnimation();
        return;
    }
    const core::CoreScreen* screen = m_renderer != nullptr ? m_renderer->screen() : nullptr;
    const int appWidth = screen != nullptr ? screen->appWidth() : core::CoreScreen::APP_WIDTH;
    const int appHeight = screen != nullptr ? screen->appHeight() : core::CoreScreen::GAME_HEIGHT;
    const int band = bandFor(appWidth);

    m_container = m_renderSystem->createContainer();
    // The origin is the middle of the app area, and the positions below are counted from there.
    m_container->setPosition(appWidth / 2.0, appHeight / 2.0);
    m_puppet = m_renderSystem->createPuppet();
    m_puppet->addToContainer(m_container.get());

    const double barHeight = (appHeight - band) / 2.0;
    // The open band never outgrows the picture: what the clip holds past the
    // picture's edges would show as a thin stray line along them.
    const double art = screen != nullptr ? screen->assetsScale() : core::CoreScreen::ASSETS_SCALE;
    const double open = band + 2 * BAR_OVERLAP;
    const double picture = PICTURE_HEIGHT * CLIP_SCALE * art;
    // With an app height of 1000, a band of 600 and an overlap of 2, the bars are 200 high and
    // leave 604 open. A picture 580 high gives a reach of 12, so each bar grows to 212 and exactly
    // 580 stays open. A picture taller than the opening gives 0.
    const double reach = std::max(0.0, (open - picture) / 2);
    m_blackTop = makeBar(appWidth, barHeight + reach);
    // Sprites are drawn centred on their position.
    m_blackTop->setPosition(0, -appHeight / 2.0 - BAR_OVERLAP + (barHeight + reach) / 2.0);
    m_blackBottom = makeBar(appWidth, barHeight + reach);
    m_blackBottom->setPosition(0, appHeight / 2.0 + BAR_OVERLAP - (barHeight + reach) / 2.0);

    m_lbl = base::makeOwned<core::Label>();
    m_lbl->init(0, 0, m_container.get(), "", m_renderSystem);
    m_lbl->setFontSize(CAPTION_FONT_SIZE);
    m_lbl->setColor(FontColor::TEXT);
    core::Label::setText(core::LocalizationSystem::trans(CAPTION), CAPTION_WRAP, *m_lbl);
    m_lbl->hAlignCenter();
    // Leaves out the reach, so the caption keeps its place however far the bar grows inward.
    const double barMiddle = appHeight / 2.0 + BAR_OVERLAP - barHeight / 2.0;
    m_lbl->setPosition(-m_lbl->width() / 2.0, barMiddle - m_lbl->height() / 2.0);

    // Tells _destroy that there is a page to unload; it stays false when init ended early.
    m_pageQueued = true;
    core::GfxLoader::loadAnimationGfx(pageName());
    // Connected before the loader starts, so that a load finishing at once is not missed.
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &IntroScreenMC::onPageLoaded);
    core::GfxLoader::start();
}

void IntroScreenMC::onPageLoaded() {
    // The intro may have been destroyed while the page was loading.
    if (!m_puppet) return;
    const core::GfxLoader::BitmapPtr page = core::GfxLoader::getAnimationGfx(pageName());
    const std::optional<std::string> atlas = compiledIn(ATLAS);
    const std::optional<std::string> json = compiledIn(JSON);
    if (!page || !atlas || !json) {
        // Nothing would ever end the intro: go on to the first level now.
        core::Debug::warning("[Intro] the intro clip cannot be shown; skipping the intro");
        onEndAnimation();
        return;
    }
    m_puppet->load(NAME, atlas, page, json);
    m_puppet->setState(NAME, false);
    // Set before playback starts, so that the end of even a very short clip is caught.
    m_puppet->addOnEndCallback(this, [this](core::iPuppet& p_clip) { onEndAnimation(&p_clip); });
    m_puppet->setPosition(0, 0);
    // The clip is drawn at the art scale, as every clip of the game.
    const core::CoreScreen* screen = m_renderer != nullptr ? m_renderer->screen() : nullptr;
    const double scale = CLIP_SCALE * (screen != nullptr ? screen->assetsScale() : core::CoreScreen::ASSETS_SCALE);
    m_puppet->setScale(scale, scale);
    m_puppet->playAnimation();
    m_playing = true;
}

void IntroScreenMC::onEndAnimation(core::iPuppet*) {
    if (isDestroyed()) return;
    m_signalEnd.dispatch();
}

void IntroScreenMC::_destroy() {
    if (m_pageQueued) core::GfxLoader::unLoadAnimationGfx(pageName());
    if (m_puppet) {
        // The callback captures this object, so it is removed before the puppet is taken apart.
        m_puppet->removeEndCallback();
        // The intro is shown once: its pictures and cached clip go with it.
        m_puppet->disposeResources();
    }
    m_puppet = nullptr;
    m_blackTop = nullptr;
    m_blackBottom = nullptr;
    m_lbl = nullptr;
    m_container = nullptr;
    core::iIntro::_destroy();
}

}  // namespace gui
