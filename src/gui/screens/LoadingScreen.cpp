/*
 * Runs two separate measures of progress from onUpdate: a bar that steps towards the target given
 * by setTargetBar, and a countdown in milliseconds that writes a percentage and, on running out,
 * dispatches signalOnLoaded. A tap after showContinueButton dispatches the same signal, and
 * setHint cancels the countdown. _init builds the sprites and labels only if there is a render
 * system, and _destroy drops them, so the other methods test for null before drawing.
 */
#include "gui/screens/LoadingScreen.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

namespace {

struct StagePace {
    double target;
    double speed;
};
// Quick while the atlases come, slow while the definitions and the login take
// their unknown time, so the bar rarely waits at a stage's end.
constexpr StagePace STAGE_PACES[] = {{0.3, 0.025}, {0.6, 0.1}, {0.8, 0.022}, {0.9, 0.014}, {1.0, 0.014}};
constexpr double OTHER_PACE = 0.01;

constexpr const char* TEXT_LOADING = "main125";
constexpr const char* TEXT_CONNECTING = "main537";
constexpr const char* TEXT_CONTINUE = "main37";

}  // namespace

// Compares doubles with ==, so a target must be the same literal as in the table: 0.3 gets 0.025,
// while 0.1 + 0.2 differs in its last bit and gets OTHER_PACE.
double LoadingScreen::speedFor(double p_target) {
    for (const StagePace& pace : STAGE_PACES) {
        if (pace.target == p_target) return pace.speed;
    }
    return OTHER_PACE;
}

LoadingScreen::LoadingScreen(core::iGuiModules* p_modules) : GuiScreen(p_modules, "LoadingScreen") {}

// Uses m_modules and its render system unchecked; _init calls it after testing both. The caller
// places the sprite and adds it to a container.
base::Owned<core::iSprite> LoadingScreen::makePicture(const char* p_path) {
    base::Owned<core::iSprite> sprite = m_modules->renderSystem()->createSprite();
    sprite->initialize(std::nullopt);
    // A picture that did not come leaves its sprite empty; the rest still works.
    if (core::TexturePtr texture = core::GfxLoader::getTexture(p_path)) sprite->setTextureDirect(texture);
    return sprite;
}

void LoadingScreen::_init() {
    GuiScreen::_init();
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return;
    core::iRenderSystem* render = m_modules->renderSystem();
    const core::CoreScreen* metrics = m_modules->screen();
    const double guiScale = metrics != nullptr ? metrics->guiScale() : 1;
    const double artScale = (metrics != nullptr ? metrics->assetsScale() : 1) * guiScale;

    // From the bottom up: picture, hint, continue text, the bar's back, fill
    // and front, and the status text over the bar.
    m_picture = makePicture(BACKGROUND);
    // A picture without a texture has no height to divide by. With guiScale 1, a screen 800 high
    // and a picture 1610 high give (800 + 5) / 1610 = 0.5.
    if (m_picture->height() > 0) {
        const double fit = (m_height + PICTURE_OVERSIZE * guiScale) / m_picture->height();
        m_picture->setScale(fit, fit);
    }
    // Sprites are drawn centred on their position.
    m_picture->setPosition(centerX(), centerY());
    m_picture->addToContainer(contentContainer());
    m_picture->signalOnMouseClick()->add(this, &LoadingScreen::onTap);

    // Labels start empty and hidden; setHint, showContinueButton and the showText methods reveal
    // them.
    auto label = [&](double p_size) {
        auto made = base::makeOwned<core::Label>();
        made->init(0, 0, contentContainer(), "", render);
        made->setFontSize(p_size * guiScale);
        made->setColor(FontColor::TEXT);
        made->setVisible(false);
        return made;
    };
    m_hint = label(HINT_FONT_SIZE);
    m_continue = label(CONTINUE_FONT_SIZE);

    m_bar_scale = artScale;
    m_barY = centerY() + BAR_BELOW_CENTRE * guiScale;
    for (auto* part : {&m_back, &m_fill, &m_front}) {
        const char* path = part == &m_back ? BAR_BACK : part == &m_fill ? BAR_FILL : BAR_FRONT;
        *part = makePicture(path);
        (*part)->setScale(m_bar_scale, m_bar_scale);
        (*part)->setPosition(centerX(), m_barY);
        (*part)->addToContainer(contentContainer());
    }
    m_status = label(STATUS_FONT_SIZE);
    // Until this call the fill stands at full width; it must follow the creation of both the fill
    // and the back, which setBar measures.
    setBar(0);
}

void LoadingScreen::_destroy() {
    m_picture = nullptr;
    m_back = nullptr;
    m_fill = nullptr;
    m_front = nullptr;
    m_status = nullptr;
    m_hint = nullptr;
    m_continue = nullptr;
    GuiScreen::_destroy();
}

void LoadingScreen::localize() {
    GuiScreen::localize();
    // m_status is the last label _init makes, so when it exists m_continue does too.
    if (!m_status) return;
    m_continue->setText(core::LocalizationSystem::trans(TEXT_CONTINUE));
    const double guiScale = m_modules->screen() != nullptr ? m_modules->screen()->guiScale() : 1;
    centre(*m_continue, centerY() + CONTINUE_BELOW_CENTRE * guiScale - m_continue->height() / 2.0);
    m_status->setText(core::LocalizationSystem::trans(TEXT_LOADING));
    centre(*m_status, m_barY - m_status->height() / 2.0);
}

// Labels are placed by their left edge, unlike the sprites, hence the half width. It has to run
// after each change of text, because the width changes with it.
void LoadingScreen::centre(core::Label& p_label, double p_y) {
    p_label.setPosition(centerX() - p_label.width() / 2.0, p_y);
}

// With the bar at 0.2 on its way to 0.3, a new target of 0.6 sets the value to 0.3 and the speed
// to 0.1; the next update draws 0.4.
void LoadingScreen::setTargetBar(double p_target) {
    // The bar's value jumps to where the previous stage was heading; the
    // drawing catches up on the next step.
    m_currentBar = m_targetBar;
    m_targetBar = p_target;
    m_speed = speedFor(p_target);
}

void LoadingScreen::setBar(double p_value) {
    m_currentBar = std::min(p_value, m_targetBar);
    m_drawnBar = m_currentBar;
    if (!m_fill || !m_back) return;
    // Only the width follows the value, so the centre must be worked out anew: a back 200 wide
    // centred on 400 and a fill 100 wide put the fill at 350, covering 300 to 400.
    m_fill->setScale(m_bar_scale * m_currentBar, m_bar_scale);
    // The fill grows from the back's left edge.
    m_fill->setPosition(centerX() - m_back->width() / 2.0 + m_fill->width() / 2.0, m_barY);
}

void LoadingScreen::onUpdate(int p_milliseconds) {
    if (!m_active) return;
    GuiScreen::onUpdate(p_milliseconds);
    // The base update may have destroyed or deactivated the screen, so both flags are tested
    // again.
    if (m_destroyed || !m_active) return;
    // From 0.9 to 1.0 at 0.014 takes eight updates; the last would reach 1.012 and setBar cuts it
    // to 1.0.
    if (m_currentBar < m_targetBar) setBar(m_currentBar + m_speed);
    if (m_time_to_show <= 0) return;
    m_time_to_show -= p_milliseconds;
    // With 1000 ms to go, an update of 250 leaves 750 and shows 25%. The last update can overshoot
    // zero, which would give more than 100, hence the min.
    const double done = 1.0 - static_cast<double>(m_time_to_show) / PERCENT_BASE_MS;
    const int percent = std::min(100, static_cast<int>(base::roundHalfUp(done * 100)));
    if (m_status) {
        m_status->setText(core::LocalizationSystem::trans(TEXT_LOADING) + " " + std::to_string(percent) + "%");
        centre(*m_status, m_status->y());
    }
    // Fires once per countdown, since later updates return at the test above. It stands last
    // because a listener may destroy the screen.
    if (m_time_to_show <= 0) signalOnLoaded.dispatch();
}

void LoadingScreen::setHint(const std::string& p_text) {
    m_time_to_show = 0;
    if (!m_hint) return;
    const double guiScale = m_modules->screen() != nullptr ? m_modules->screen()->guiScale() : 1;
    // The text goes in first: the position below depends on the label's new width and height.
    core::Label::setText(p_text, static_cast<int>(HINT_WRAP * guiScale), *m_hint);
    m_hint->setPosition(centerX() - m_hint->width() / 2.0, m_height - m_hint->height() / 2.0 - HINT_BOTTOM * guiScale);
    m_hint->setVisible(true);
}

void LoadingScreen::showTextLoading() {
    if (!m_status) return;
    m_status->setText(core::LocalizationSystem::trans(TEXT_LOADING));
    centre(*m_status, m_status->y());
    m_status->setVisible(true);
}

void LoadingScreen::showTextConnecting() {
    if (!m_status) return;
    m_status->setText(core::LocalizationSystem::trans(TEXT_CONNECTING));
    centre(*m_status, m_status->y());
    m_status->setVisible(true);
}

void LoadingScreen::showContinueButton() {
    if (m_status) m_status->setVisible(false);
    if (m_picture) m_picture->setMouseEnabled(true);
    if (m_continue) m_continue->setVisible(true);
    m_tapToContinue = true;
}

// Connected since _init, so the flag decides whether a tap counts.
void LoadingScreen::onTap(const core::MouseEvent&) {
    if (!m_tapToContinue) return;
    if (m_continue) m_continue->setVisible(false);
    signalOnLoaded.dispatch();
}

void LoadingScreen::show(core::iDisplayObject* p_parent) {
    GuiScreen::show(p_parent);
    if (contentContainer() != nullptr) contentContainer()->setAlpha(1);
}

void LoadingScreen::hideEnd() {
    if (m_destroyed || !m_active) return;
    GuiScreen::hideEnd();
    // The base class may destroy the screen while ending the hide. Otherwise the screen is made
    // invisible before its textures go, as its sprites exist until _destroy.
    if (m_destroyed) return;
    setVisible(false);
    // Shown once per run: its pictures are not needed again.
    for (const char* path : {BACKGROUND, BAR_BACK, BAR_FILL, BAR_FRONT}) core::GfxLoader::disposeTexture(path);
}

}  // namespace gui
