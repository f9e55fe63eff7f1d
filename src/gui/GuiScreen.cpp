/*
 * Keeps a screen's life between building, showing and hiding, and mirrors the player's progress in
 * the optional resource bar. _init makes the layers and, when m_showGems is already set, the bar.
 * show attaches the screen and reads the current amounts; after that the progress signals feed the
 * labels, while onUpdate renews the energy time. Both ways of hiding end in hideEnd, which
 * detaches the screen and tells the owner. m_active gates showing and hiding, and m_barBuilt keeps
 * the refreshes away from counters that were not made.
 */
#include "gui/GuiScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/utils/SystemUtil.h"
#include "game/progress/Progress.h"
#include "gui/FlyingResources.h"

namespace gui {

using game::ProgressResources;

GuiScreen::GuiScreen(core::iGuiModules* p_modules, const std::string& p_name) : QMGuiElement(p_modules, 0, 0) {
    m_name = p_name;
}

// A derived class that wants the resource bar must set m_showGems before this runs, as nothing
// builds the bar later.
void GuiScreen::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_container && render != nullptr) replaceContainer(render->createContainer());
    if (render != nullptr) {
        m_background = render->createSprite();
        m_background->initialize(std::nullopt);
        m_contentContainer = render->createContainer();
        m_topContainer = render->createContainer();
        m_bgContainer = render->createContainer();
        m_background->addToContainer(m_bgContainer.get());
        add(m_bgContainer.get());
        add(m_contentContainer.get());
        add(m_topContainer.get());
    }
    m_active = false;
    const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
    const double guiScale = metrics != nullptr ? metrics->guiScale() : 1;
    // A size of 0 means that none was chosen, so the screen fills the app area; a size set earlier
    // is kept. The layout is guiScale times larger and the final setScale shrinks it back: with a
    // guiScale of 2 and an app height of 1000, m_height is 2000 and is drawn at one half.
    if (m_height == 0 && metrics != nullptr) m_height = metrics->appHeight() * guiScale;
    if (m_width == 0 && metrics != nullptr) m_width = metrics->appWidth() * guiScale;
    m_offsetX = 0;
    m_offsetY = 0;
    // Comes after the sizes and layers are settled, since the bar is placed by m_width and lives
    // in the content layer.
    if (m_showGems) buildResourceBar();
    setScale(1 / guiScale, 1 / guiScale);
}

void GuiScreen::coverBackground(const char* p_texture) {
    m_background->setTexture(p_texture);
    // Back to scale 1 first, so that the sizes read below do not depend on an earlier call.
    m_background->setScale(1, 1);
    if (m_background->width() > 0) {
        // The width decides the scale, and the height is stretched further only when that falls
        // short. A 500 by 500 texture on a 1000 by 2000 area gets 2.01 across and 4.01 down; on
        // 2000 by 1000 it gets 4.01 both ways and runs past the top and bottom. The 5 extra units
        // leave 2.5 beyond each edge.
        const double scale = (m_width + 5) / m_background->width();
        m_background->setScale(scale, std::max(scale, (m_height + 5) / m_background->height()));
    }
    m_background->setPosition(m_width / 2, m_height / 2);
}

core::Button* GuiScreen::addSideArrow(const char* p_name, const char* p_face, double p_x, double p_y, bool p_mirrored) {
    const double art = m_modules != nullptr && m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    core::Button* arrow = addButton(p_name, p_face, m_contentContainer.get());
    // A negative horizontal scale turns the picture round, so one face serves both arrows.
    arrow->setFaceScale(p_mirrored ? -art : art, art);
    arrow->setPosition(p_x, p_y);
    return arrow;
}

void GuiScreen::_destroy() {
    m_active = false;
    m_background = nullptr;
    m_infinite = nullptr;
    m_timeTag = nullptr;
    // The pluses hang in the groups, so they are released before them.
    for (Counter* counter : {&m_gold, &m_gems, &m_energy}) counter->plus = nullptr;
    m_energyTime = nullptr;
    // The counter buttons are child elements and go with the element base,
    // before the groups' containers that hold their nodes.
    destroyChildren();
    for (Counter* counter : {&m_gold, &m_gems, &m_energy}) counter->group = nullptr;
    m_contentContainer = nullptr;
    // The flying resources must let go of the top layer while it still exists, so this stands
    // before its release.
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->flyingResources() != nullptr && m_topContainer) {
        bag->flyingResources()->leave(*m_topContainer);
    }
    m_topContainer = nullptr;
    m_bgContainer = nullptr;
    QMGuiElement::_destroy();
}

// --- showing and hiding ---

void GuiScreen::show(core::iDisplayObject* p_parent) {
    // A screen that is fading out still counts as active, so showing it again has no effect until
    // hideEnd has run.
    if (m_active) return;
    // Each showing starts unlocked; a lock meant for this showing has to be set after the call.
    m_locked = false;
    m_parentContainer = p_parent;
    if (p_parent != nullptr) addToContainer(p_parent);
    if (m_barBuilt) refreshCounters();
    // Undoes the fade, which leaves the alpha at 0.
    setAlpha(1);
    m_active = true;
}

void GuiScreen::hide(bool p_withFade) {
    if (!m_active) return;
    if (p_withFade) {
        addActuator(FADE_SECONDS, static_cast<core::GuiElement*>(this),
                    {base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 0.0)})
            ->onComplete(this, &GuiScreen::hideEnd);
    } else {
        hideEnd();
    }
}

void GuiScreen::hideEnd() {
    // Two hide calls during one fade lead here twice; the second finds the screen inactive and
    // does not signal again.
    if (m_destroyed || !m_active) return;
    if (core::iDisplayObject* parent = m_parentContainer.live(); parent != nullptr && m_container) {
        parent->remove(m_container.get());
    }
    m_parentContainer.reset();
    // Cleared before the signal goes out, so that a listener may show the screen again at once.
    m_active = false;
    signalOnEnd.dispatch(this);
}

void GuiScreen::onUpdate(int p_milliseconds) {
    QMGuiElement::onUpdate(p_milliseconds);
    if (m_destroyed) return;
    // The countdown starts at 0, so the first update refreshes immediately. It is then set afresh
    // without carrying over the overshoot: at 16 ms a frame the refresh comes every 63 frames, or
    // 1008 ms.
    m_refreshCountdown -= p_milliseconds;
    if (m_refreshCountdown <= 0) {
        refreshEnergy();
        m_refreshCountdown = REFRESH_MS;
    }
}

// --- the resource bar ---

namespace {

// How far a counter's icon may tuck over the rounded end of the bar before it.
constexpr double ICON_TUCK = 4;

// A narrow, tall screen has too few units across for three counters at full
// size: they shrink together until each icon clears the bar before it.
void fitResourceBar(double p_width, GuiScreen::Counter& p_gold, GuiScreen::Counter& p_gems,
                    GuiScreen::Counter& p_energy) {
    const double bar = p_gems.bar->width();
    // Without a bar picture there is no width to divide by, and the counters stay at full size.
    if (bar <= 0) return;
    // The reach of an icon to the left of its group's origin, less the permitted tuck. It is taken
    // at full icon size, so shrunken icons get a little more room than needed.
    const double apart = p_gems.icon->width() / 2 - ICON_TUCK;
    const double half = p_width / 2;
    // Up to the middle must fit the left margin, the whole gold bar, half the gems bar and the
    // icon's reach. On 400 units with 160-wide bars and 60-wide icons, apart is 26, goldFit is
    // (200 - 14 - 26) / 240 = 0.67 and energyFit is 174 / 169 = 1.03, so all three shrink to 0.67.
    const double goldFit = (half - GuiScreen::GOLD_LEFT - apart) / (1.5 * bar);
    const double energyFit = (half - apart) / (bar / 2 + GuiScreen::ENERGY_RIGHT);
    const double fit = std::min({1.0, goldFit, energyFit});
    // A result of 0 or less would collapse or mirror the counters, so they are left as they are.
    if (fit >= 1 || fit <= 0) return;
    for (GuiScreen::Counter* counter : {&p_gold, &p_gems, &p_energy}) {
        counter->group->setScaleX(fit);
        counter->group->setScaleY(fit);
    }
    // Gold keeps its place because its group starts at its left end. The other two are placed by
    // their width and move with the scale: in the example above gems go to 146.7 and energy to
    // 340.7.
    p_gems.group->setX(half - bar * fit / 2);
    p_energy.group->setX(p_width - GuiScreen::ENERGY_RIGHT * fit);
}

}  // namespace

void GuiScreen::buildResourceBar() {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    m_barBuilt = true;
    // The gems sit in the middle: their group starts half a bar left of it.
    buildCounter(m_gold, GOLD_ICON, GOLD_LEFT, BAR_TOP);
    // The x of 0 is provisional: the bar's width, needed to centre it, is known only once the
    // counter is built.
    buildCounter(m_gems, GEMS_ICON, 0, BAR_TOP);
    m_gems.group->setX(m_width / 2 - m_gems.bar->width() / 2);
    buildCounter(m_energy, ENERGY_ICON, m_width - ENERGY_RIGHT, BAR_TOP);
    fitResourceBar(m_width, m_gold, m_gems, m_energy);

    const double barWidth = m_energy.bar->width();
    const double artScale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    m_timeTag = render->createSprite();
    m_timeTag->initialize(TIME_TAG);
    m_timeTag->setScale(artScale, artScale);
    m_timeTag->setVisible(false);
    // Joins the group before the time label, so that it lies under the text.
    m_timeTag->addToContainer(m_energy.group.get());
    m_energyTime = base::makeOwned<core::Label>();
    m_energyTime->init(0, 0, m_energy.group.get(), "", render);
    m_energyTime->setFontSize(TIME_FONT_SIZE);
    // Centres the time on the bar's lower edge: a 20-high label on a 60-high bar gets y = 30 - 10
    // = 20 and hangs half below it. Later refreshes change only its x.
    m_energyTime->setY(m_energy.bar->height() / 2 - m_energyTime->height() / 2);
    m_energyTime->setX(barWidth / 2);
    m_infinite = render->createSprite();
    m_infinite->initialize(INFINITE);
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    m_infinite->setScale(scale, scale);
    m_infinite->setPosition(barWidth / 2, 0);
    m_infinite->setVisible(false);
    m_infinite->addToContainer(m_energy.group.get());

    // Bar and icon are separate buttons, so both are wired to the same request.
    m_gold.bar->signalOnMouseClick.add(this, &GuiScreen::onBuyGold);
    m_gold.icon->signalOnMouseClick.add(this, &GuiScreen::onBuyGold);
    m_gems.bar->signalOnMouseClick.add(this, &GuiScreen::onBuyGems);
    m_gems.icon->signalOnMouseClick.add(this, &GuiScreen::onBuyGems);
    m_energy.bar->signalOnMouseClick.add(this, &GuiScreen::onBuyEnergy);
    m_energy.icon->signalOnMouseClick.add(this, &GuiScreen::onBuyEnergy);
    // Comes last, because the handlers write into the labels made above.
    connectCounters();
}

// The group's origin is the left end of the bar. The bar, centred on its position, is moved right
// by half its width, while the icon stays on the origin and sticks out to the left by half of its
// own.
void GuiScreen::buildCounter(Counter& p_counter, const char* p_icon, double p_x, double p_y) {
    core::iRenderSystem* render = m_modules->renderSystem();
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    p_counter.group = render->createContainer();
    p_counter.group->setPosition(p_x, p_y);
    if (m_contentContainer) m_contentContainer->add(p_counter.group.get());

    p_counter.bar = addButton(std::string("bar_") + p_icon, BAR_FACE, p_counter.group.get());
    p_counter.bar->setFaceScale(scale, scale);
    p_counter.bar->setSoundEnabled(false);
    p_counter.bar->setX(p_counter.bar->width() / 2);

    p_counter.icon = addButton(std::string("icon_") + p_icon, p_icon, p_counter.group.get());
    p_counter.icon->setFaceScale(scale * ICON_SCALE, scale * ICON_SCALE);
    p_counter.icon->setSoundEnabled(false);

    p_counter.plus = render->createSprite();
    p_counter.plus->initialize(PLUS);
    p_counter.plus->setScale(scale, scale);
    p_counter.plus->setPosition(p_counter.icon->width() / 3, p_counter.icon->height() / 3);
    p_counter.plus->addToContainer(p_counter.group.get());

    auto amount = base::makeOwned<core::ShadowLabel>(m_modules, "");
    amount->setFontSize(AMOUNT_FONT_SIZE);
    amount->setShadowColor(0, 0, 0, core::ShadowLabel::SHADOW_ALPHA);
    amount->addToContainer(p_counter.group.get());
    // The element takes ownership of the label; the counter keeps a plain pointer to it.
    p_counter.amount = addElement(std::move(amount));
}

void GuiScreen::connectCounters() {
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    // Without progress the bar still stands, only with empty amounts.
    if (progress == nullptr || progress->isDestroyed()) return;
    ProgressResources& resources = progress->resources();
    resources.signal(ProgressResources::ID_GOLD)->add(this, &GuiScreen::onGold);
    resources.signal(ProgressResources::ID_GEMS)->add(this, &GuiScreen::onGems);
    resources.signal(ProgressResources::ID_ENERGY)->add(this, &GuiScreen::onEnergy);
}

void GuiScreen::placeAmount(Counter& p_counter) {
    // Centred on the part of the bar right of the icon.
    if (p_counter.amount == nullptr || p_counter.bar == nullptr) return;
    // With a 60-wide icon and a 160-wide bar the free part runs from 30 to 160, and the amount
    // goes to 95.
    const double iconRight = p_counter.icon != nullptr ? p_counter.icon->width() / 2 : 0;
    p_counter.amount->render();
    p_counter.amount->setPosition((iconRight + p_counter.bar->width()) / 2, -1);
}

void GuiScreen::onGold(int p_amount) {
    m_gold.amount->setText(std::to_string(p_amount));
    placeAmount(m_gold);
}

void GuiScreen::onGems(int p_amount) {
    m_gems.amount->setText(std::to_string(p_amount));
    placeAmount(m_gems);
}

void GuiScreen::onEnergy(int p_amount) {
    const game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    const int capacity = progress != nullptr ? progress->resources().energy_capacity() : 0;
    m_energy.amount->setText(fmt::format("{} / {}", p_amount, capacity));
    placeAmount(m_energy);
}

// The handlers use the amount labels unchecked, so this may be called only once the bar is built.
void GuiScreen::refreshCounters() {
    const game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (progress == nullptr) return;
    onGold(progress->resources().gold());
    onGems(progress->resources().gems());
    onEnergy(progress->resources().energy());
}

void GuiScreen::refreshEnergy() {
    const game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (!m_barBuilt || progress == nullptr) return;
    const ProgressResources& resources = progress->resources();
    // Starts from the ordinary look each time, so that the infinite sign goes away at the first
    // refresh after unlimited energy ends.
    m_energy.amount->setVisible(true);
    m_infinite->setVisible(false);
    const double timeX = m_energy.bar->width() / 2;
    // Missing energy comes first: while it is below capacity, the time until more arrives is shown
    // and unlimited energy is not looked at.
    if (resources.energy() < resources.energy_capacity()) {
        m_energyTime->setText(core::SystemUtil::convertTime2(resources.energyRemainingTime()));
        // Centres the text on the bar, then moves it left: a 50-wide time on a 160-wide bar starts
        // at 80 - 25 - 6 = 49.
        m_energyTime->setX(timeX - m_energyTime->width() / 2 - TIME_SHIFT_X);
        placeTimeTag();
        return;
    }
    m_energyTime->setText("");
    // A positive difference is the unlimited time still left. At zero or below the text stays
    // empty, which also hides the tab.
    const std::int64_t unlimited = progress->energy_1() - core::NetworkSystem::server_time_fake();
    if (unlimited > 0) {
        m_energy.amount->setVisible(false);
        m_infinite->setVisible(true);
        m_energyTime->setText(core::SystemUtil::convertTimeWithDays(static_cast<double>(unlimited)));
        m_energyTime->setX(timeX - m_energyTime->width() / 2 - TIME_SHIFT_X);
    }
    placeTimeTag();
}

// Must follow each change of the time's text or x, since it takes its place from the label. The
// label is placed by its top left corner and the sprite by its centre, hence the added halves.
void GuiScreen::placeTimeTag() {
    if (!m_timeTag || !m_energyTime) return;
    m_timeTag->setVisible(!m_energyTime->text().empty());
    m_timeTag->setPosition(m_energyTime->x() + m_energyTime->width() / 2,
                           m_energyTime->y() + m_energyTime->height() / 2);
}

}  // namespace gui
