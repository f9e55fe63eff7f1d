#include "gui/tutorial/HeroDialog.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/Tween.h"
#include "base/Utf8.h"
#include "core/LocalizationSystem.h"
#include "core/gui/components/Label.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "core/render/iSprite.h"
#include "core/server/stats/iStatsSystem.h"
#include "core/tweens/Actuators.h"
#include "core/tweens/QMActuator.h"
#include "gui/FontColor.h"

namespace gui {

namespace {

constexpr double DOCTOR_SCALE = 0.5;
// The layout puts the bubble beside the doctor's head: a taller portrait is drawn
// smaller, so the bubble never covers the face.
constexpr double DOCTOR_MAX_HEIGHT = 170;
constexpr double BUBBLE_SCALE = 0.75;
constexpr double ICON_SCALE = 0.4;
constexpr double ICON_FONT_SIZE = 0.8;
constexpr double NAME_FONT_SIZE = 0.8;
constexpr double SLIDE = 30;           // how far off its place the portrait starts
constexpr double ICON_GAP = 40;        // between two icons, and from the bubble's centre
constexpr double ICON_DROP = 25;       // below the bubble's centre
constexpr double TEXT_DROP = 10;       // the text's centre below the bubble's
constexpr double ICON_TEXT_LIFT = 20;  // a text with icons above it moves up
constexpr const char* ICON_MARK = "#";
// The bubble holds the whole text box with a margin on each side, and a page
// too long for it is typed smaller rather than spilling over its edge.
constexpr double BUBBLE_MIN_WIDTH = HeroDialog::TEXT_WIDTH + 40;
constexpr double TEXT_ROOM = 0.62;  // of the bubble's height, above its tail
constexpr double MIN_FONT_SIZE = 0.6;
constexpr double FONT_STEP = 0.05;
// A narrow phone leaves less room beside the doctor than the layout's places
// assume: the bubble then moves in, clear of the screen's edges by this much.
constexpr double BUBBLE_EDGE = 4;

core::iDisplayObject* asObject(core::iSprite* p_sprite) { return p_sprite; }

}  // namespace

HeroDialog::HeroDialog(int p_idAction, std::string p_type, core::iStatsSystem* p_statsSystem,
                       core::iRenderSystem* p_graphicsSystem, const core::iScreen* p_screen,
                       std::vector<DialogPage> p_texts, int p_dialogType, int p_textID)
    : m_idAction(p_idAction),
      m_type(std::move(p_type)),
      m_statsSystem(p_statsSystem),
      m_renderSystem(p_graphicsSystem),
      m_screen(p_screen),
      m_pages(std::move(p_texts)),
      m_dialogType(p_dialogType) {
    textID = p_textID;
    m_actuators = base::makeOwned<core::Actuators>();
}

HeroDialog::~HeroDialog() { destroy(); }

double HeroDialog::k() const { return m_type == TYPE_LEVEL ? 1.0 : m_screen->guiScale(); }

double HeroDialog::fontSize() const { return m_text ? m_text->fontSize() : 0; }

void HeroDialog::initDialog(double p_start_time) {
    if (m_destroyed || m_renderSystem == nullptr || m_screen == nullptr) return;
    const double g = m_screen->guiScale();
    const double W = m_screen->appWidth();
    const double H = m_screen->appHeight();
    m_container = m_renderSystem->createContainer();
    m_baseY = m_type == TYPE_LEVEL ? m_screen->gameOffsetY() - (H / 2 + 20) * g : 0;
    m_container->setPosition(0, m_baseY);

    m_doctor = m_renderSystem->createSprite();
    m_doctor->initialize(DEFAULT_DOCTOR);
    m_doctor->setScale(DOCTOR_SCALE, DOCTOR_SCALE);
    if (m_doctor->height() > DOCTOR_MAX_HEIGHT) {
        const double fitted = DOCTOR_SCALE * DOCTOR_MAX_HEIGHT / m_doctor->height();
        m_doctor->setScale(fitted, fitted);
    }
    m_doctor->addToContainer(m_container.get());
    const double pw = m_doctor->width();
    const double ph = m_doctor->height();

    m_bubble = m_renderSystem->createSprite();
    m_bubble->initialize(BUBBLE);
    m_bubble->setScale(BUBBLE_SCALE, BUBBLE_SCALE);
    if (m_bubble->width() > 0 && m_bubble->width() < BUBBLE_MIN_WIDTH) {
        const double grown = BUBBLE_SCALE * BUBBLE_MIN_WIDTH / m_bubble->width();
        m_bubble->setScale(grown, grown);
    }
    m_bubble->addToContainer(m_container.get());
    const double bh = m_bubble->height();

    m_text = base::makeOwned<core::Label>();
    m_text->init(0, 0, m_container.get(), "", m_renderSystem);
    m_text->setFontSize(1);
    m_text->setColor(FontColor::DIALOG);
    m_text->hAlignLeft();
    m_text->vAlignTop();
    m_name = base::makeOwned<core::Label>();
    m_name->init(0, 0, m_container.get(), core::LocalizationSystem::trans(DEFAULT_NAME), m_renderSystem);
    m_name->setFontSize(NAME_FONT_SIZE);
    m_name->setColor(FontColor::DIALOG);
    m_name->hAlignLeft();
    m_name->setVisible(false);

    // Where everything stands in each layout; the portrait slides from start to target.
    const double Tx = std::trunc(pw / 2);
    const double Ty = std::trunc(H * k() - ph / 2);
    double bubbleX = 190;
    double bubbleY = H * k() - 170;
    m_targetX = Tx;
    m_targetY = Ty;
    m_startX = Tx - SLIDE;
    m_startY = Ty + SLIDE;
    switch (m_dialogType) {
        case 3:
        case 7:
            bubbleX = W * g - 150;
            bubbleY = H * g - (m_dialogType == 3 ? 190 : 230);
            m_targetX = std::trunc(W * g - pw / 2);
            m_startX = m_targetX + SLIDE;
            if (m_dialogType == 7) {
                m_targetY = bubbleY + bh + 20;
                m_startY = m_targetY;
            }
            break;
        case 5:
            bubbleY = H * g - 230;
            m_targetY = Ty - 60;
            m_startY = m_targetY + SLIDE;
            break;
        case 6:
        case 9:
            bubbleY = H * g - 470;
            m_targetY = bubbleY + bh;
            m_startY = m_targetY;
            break;
        default:
            break;
    }
    const double room = W * g;
    const double half = std::abs(m_bubble->width()) / 2;
    if (room >= 2 * (half + BUBBLE_EDGE)) bubbleX = std::clamp(bubbleX, half + BUBBLE_EDGE, room - half - BUBBLE_EDGE);
    m_bubble->setPosition(bubbleX, bubbleY);
    // The text stands in the middle of the bubble's body, whose tail hangs below it.
    m_textCentreX = bubbleX;
    if (mirrored()) {
        m_bubble->setScaleX(-m_bubble->scaleX());
        m_doctor->setScaleX(-m_doctor->scaleX());
        m_name->hAlignRight();
        m_name->setPosition(W * g - pw - m_name->width(), H * k() - 30 - m_name->height() / 2.0);
    } else {
        m_name->setPosition(pw, H * k() - 30 - m_name->height() / 2.0);
    }
    m_doctor->setPosition(m_startX, m_startY);

    m_bubble->setVisible(false);
    m_text->setVisible(false);
    m_container->setVisible(false);
    if (p_start_time > 0) {
        m_actuators->addActuator(p_start_time)->onComplete(this, &HeroDialog::show);
    } else {
        show();
    }
}

// The layout's places stand the doctor at the bottom of the screen, where a
// narrow or short window can bring the control he talks about under him.
// Rising keeps the layout's shape; the bubble stays inside the window.
void HeroDialog::keepClearOf(double p_left, double p_right, double p_top) {
    if (m_destroyed || !m_container || !m_doctor || !m_bubble) return;
    struct Part {
        double x, y, width, height;
    };
    const Part parts[] = {
        {m_targetX, m_targetY, std::abs(double(m_doctor->width())), double(m_doctor->height())},
        {m_bubble->x(), m_bubble->y(), std::abs(double(m_bubble->width())), double(m_bubble->height())}};
    double rise = 0;
    for (const Part& part : parts) {
        // A doctor standing past the window's bottom shows whole once he rises.
        const double bottom = part.y + part.height / 2 + m_baseY;
        const bool across = part.x + part.width / 2 > p_left && part.x - part.width / 2 < p_right;
        if (across && bottom > p_top) rise = std::max(rise, bottom - p_top);
    }
    const double bubbleTop = m_bubble->y() - m_bubble->height() / 2 + m_baseY;
    rise = std::min(rise, bubbleTop - BUBBLE_EDGE);
    if (rise <= 0) return;
    m_actuators->addActuator(HERO_TIME, m_container.get(),
                             {base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, m_baseY - rise)});
}

void HeroDialog::show() {
    if (m_destroyed || m_pages.empty()) return;
    applyPage(m_pages.front());
    m_actuators
        ->addActuator(HERO_TIME, asObject(m_doctor.get()),
                      {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, m_targetX),
                       base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, m_targetY)})
        ->onComplete(this, &HeroDialog::onTweenCompleted);
    m_container->setVisible(true);
}

void HeroDialog::onTweenCompleted() {
    if (m_pages.empty()) return;
    m_bubble->setVisible(true);
    m_text->setVisible(true);
    m_initialized = true;
    const std::string text = m_pages.front().text;
    m_pages.erase(m_pages.begin());
    setText(text);
    passTapsOnLastPage();
}

// A dialog that stays until its guided step ends talks about a control the
// step has lifted: on its last page it no longer stands between the player's
// tap and that control, whatever the window's shape puts under it.
void HeroDialog::passTapsOnLastPage() {
    if (m_pages.empty() && !closesByTap()) setMouseEnabled(false);
}

void HeroDialog::applyPage(const DialogPage& p_page) {
    if (p_page.doctor) m_doctor->setTexture(*p_page.doctor);
    if (p_page.name) m_name->setText(core::LocalizationSystem::trans(*p_page.name));
    initIcons(p_page);
}

void HeroDialog::initIcons(const DialogPage& p_page) {
    m_text->setFontSize(1);
    m_icons.clear();
    m_withIcons = !p_page.icons.empty();
    if (!m_withIcons) return;
    m_text->setFontSize(ICON_FONT_SIZE);
    for (std::size_t i = 0; i < p_page.icons.size(); ++i) {
        base::Owned<core::iSprite> icon = m_renderSystem->createSprite();
        icon->initialize(p_page.icons[i]);
        icon->setScale(ICON_SCALE, ICON_SCALE);
        icon->setPosition(m_bubble->x() + ICON_GAP + ICON_GAP * static_cast<double>(i), m_bubble->y() + ICON_DROP);
        icon->addToContainer(m_container.get());
        m_icons.push_back(std::move(icon));
    }
}

void HeroDialog::setText(const std::string& p_text) {
    if (m_destroyed || !m_text) return;
    ++textID;
    if (m_statsSystem != nullptr) {
        m_statsSystem->addStats(
            "stats:act_client",
            {{"action", "ui"},
             {"data",
              {{"stage_category", m_type}, {"stage_id", m_idAction}, {"action", "dialog"}, {"order_id", textID}}}});
    }
    std::string whole = p_text;
    if (m_withIcons) whole = base::utf8::replaceAll(whole, ICON_MARK, "");
    double size = m_withIcons ? ICON_FONT_SIZE : 1;
    m_text->setFontSize(size);
    int height = core::Label::setText(whole, TEXT_WIDTH, *m_text);
    const double room = m_bubble->height() * TEXT_ROOM;
    while (height > room && size > MIN_FONT_SIZE + 1e-9) {
        size -= FONT_STEP;
        m_text->setFontSize(size);
        height = core::Label::setText(whole, TEXT_WIDTH, *m_text);
    }
    const double top = m_bubble->y() - height / 2.0 + TEXT_DROP - (m_withIcons ? ICON_TEXT_LIFT : 0);
    m_text->setPosition(m_textCentreX - TEXT_WIDTH / 2.0, top);
    m_toType = p_text;
    m_shown.clear();
    core::Label::setText("", TEXT_WIDTH, *m_text);
    showNextChar();
}

void HeroDialog::showNextChar() {
    m_typing = {};
    if (m_destroyed || !m_text || m_toType.empty()) return;
    const std::string first = base::utf8::substr(m_toType, 0, 1);
    if (!(m_withIcons && first == ICON_MARK)) {
        m_shown += first;
        core::Label::setText(m_shown, TEXT_WIDTH, *m_text);
    }
    m_toType.erase(0, first.size());
    if (m_toType.empty()) return;
    m_typing = core::QMActuator::create(this, TEXT_SPEED, {});
    if (core::QMActuator* timer = m_typing.live()) timer->onComplete(this, &HeroDialog::showNextChar);
}

void HeroDialog::stopTyping() {
    if (core::QMActuator* timer = m_typing.live()) timer->remove();
    m_typing = {};
}

void HeroDialog::onUpdate(int p_delta) {
    if (m_destroyed) return;
    m_actuators->onUpdate(p_delta);
}

void HeroDialog::setMouseEnabled(bool p_enabled) {
    if (!m_container) return;
    for (core::iSprite* part : {m_bubble.get(), m_doctor.get()}) {
        part->setMouseEnabled(p_enabled);
        if (core::MouseSignal* up = part->signalOnMouseUp()) {
            if (p_enabled) {
                up->add(this, &HeroDialog::onPointerUp);
            } else {
                up->remove(this, &HeroDialog::onPointerUp);
            }
        }
    }
}

void HeroDialog::onPointerUp(const core::MouseEvent&) { onMouseUp(); }

void HeroDialog::onMouseUp() {
    if (m_destroyed || !m_container) return;
    // A click during the slide-in waits for the first page to show.
    if (!m_initialized) return;
    if (!m_pages.empty()) {
        stopTyping();
        const DialogPage page = m_pages.front();
        m_pages.erase(m_pages.begin());
        applyPage(page);
        setText(page.text);
        passTapsOnLastPage();
        return;
    }
    if (!closesByTap() || m_fading) return;
    m_fading = true;
    m_actuators
        ->addActuator(FADE_TIME, m_container.get(),
                      {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)})
        ->onComplete(this, &HeroDialog::onFaded);
}

void HeroDialog::onFaded() {
    if (m_finished) return;
    m_finished = true;
    signalOnEnd.dispatch();
}

void HeroDialog::hideBubble() {
    if (!m_container) return;
    m_bubble->setVisible(false);
    m_text->setVisible(false);
    m_name->setVisible(false);
}

void HeroDialog::_destroy() {
    stopTyping();
    if (m_actuators) m_actuators->destroy();
    m_icons.clear();
    m_text = nullptr;
    m_name = nullptr;
    m_bubble = nullptr;
    m_doctor = nullptr;
    m_container = nullptr;
    AbstractClass::_destroy();
}

}  // namespace gui
