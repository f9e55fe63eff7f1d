/*
 * Runs the screen that shows what a level brought in: a row of reward icons with counts, and a
 * treasure box to be picked from several places. The flow is driven by timers and signals:
 * offerBox() loads the clips' page, buildOfferedClips() fills the clips and starts the shaking, a
 * click leads to onOpenBox(), and the box's rewards fly into the row. The collected buffer in the
 * progress resources is shared by these steps. Rewards enter it as they land, and onBtnClose()
 * sends its gems and energy to their counters before the screen finishes.
 */
#include "gui/screens/ResultScreen.h"

#include <algorithm>
#include <charconv>
#include <numbers>

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/SoundsSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/StatsSystem.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinitions.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"
#include "gui/effects/ExplosionEffect.h"

namespace gui {

using game::ProgressResources;

namespace {

// A count label's text as a whole number; 0 for anything else.
int labelCount(const core::Label& p_label) {
    const std::string text = p_label.text();
    // from_chars leaves the value untouched when the text does not begin with a number or the
    // number overflows, so the initial 0 is the answer in those cases.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

ResultScreen::ResultScreen(GuiRequirements* p_modules) : GuiScreen(p_modules) { m_showGems = true; }

void ResultScreen::_init() {
    GuiScreen::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    core::iRenderSystem* render = bag->renderSystem();
    const double cx = m_width / 2, cy = m_height / 2;

    m_bg = render->createSprite();
    m_bg->initialize(BACKGROUND);
    // The size test guards the divisions. The larger ratio is taken so that no edge stays bare: an
    // 800 by 1200 screen and a 1000 by 1000 picture at scale 1 give 0.8 and 1.2, and 1.2 covers
    // both directions.
    if (m_bg->width() > 0 && m_bg->height() > 0) {
        // As wide as the screen, and on a phone taller than the picture as high too.
        const double scale = m_bg->scaleX() * std::max(m_width / m_bg->width(), m_height / m_bg->height());
        m_bg->setScale(scale, scale);
    }
    m_bg->setPosition(cx, cy);
    m_bg->addToContainer(m_bgContainer.get());

    m_characterContainer = render->createContainer();
    m_characterContainer->setPosition(cx, cy + CHARACTER_Y);
    // The character goes in at index 0, ahead of the panels, frame and labels added to the same
    // container.
    m_contentContainer->add(m_characterContainer.get(), 0);

    auto panel = base::makeOwned<BlueBox>(bag, false, PANEL_HEIGHT);
    panel->init();
    panel->setPosition(cx, cy + PANEL_TOP);
    // A screen narrower than the panel takes it narrower, keeping a margin each side;
    // the row, the box places and the hint fit inside it still.
    m_fit = panel->width() > 0 ? std::min(1.0, (m_width - 2 * NARROW_MARGIN) / panel->width()) : 1;
    // m_fit never exceeds 1, so a wide screen leaves the panel at its own width. With a width of
    // 600, a margin of 20 and a panel of 700 it is 560 / 700 = 0.8. Only the x scale changes, so
    // heights stay as designed.
    panel->setScaleX(m_fit);
    panel->addToContainer(m_contentContainer.get());
    m_panel = addElement(std::move(panel));
    // The second panel is optional: a height of 0 means none is built and m_shortPanel stays
    // unset. When built it starts hidden at the same spot as the tall one.
    if (shortPanelHeight() > 0) {
        auto shortPanel = base::makeOwned<BlueBox>(bag, false, shortPanelHeight());
        shortPanel->init();
        shortPanel->setPosition(cx, cy + PANEL_TOP);
        shortPanel->setScaleX(m_fit);
        shortPanel->addToContainer(m_contentContainer.get());
        shortPanel->setVisible(false);
        m_shortPanel = addElement(std::move(shortPanel));
    }
    auto frame = base::makeOwned<BlueBox>(bag, true, ROW_FRAME_HEIGHT);
    frame->init();
    frame->setScaleX(m_fit);
    frame->setPosition(cx, cy + ROW_FRAME_TOP);
    frame->addToContainer(m_contentContainer.get());
    m_rowFrame = addElement(std::move(frame));

    auto label = [&](base::Owned<core::Label>& p_label, double p_size, const core::TextColor& p_color) {
        p_label = base::makeOwned<core::Label>();
        p_label->init(0, 0, m_contentContainer.get(), "", render);
        p_label->setFontSize(p_size);
        p_label->setColor(p_color);
    };
    // Each shadow is created before its label, so the label is drawn over it.
    label(m_titleShadow, TITLE_FONT_SIZE, FontColor::H1_SHADOW);
    label(m_title, TITLE_FONT_SIZE, FontColor::H1);
    label(m_headingShadow, HEADING_FONT_SIZE, FontColor::H2_SHADOW);
    label(m_heading, HEADING_FONT_SIZE, FontColor::H2);
    label(m_levelName, LEVEL_NAME_FONT_SIZE, FontColor::LEVEL_NAME_WIN_FAIL);
    m_levelName->setVisible(false);

    m_rowContainer = render->createContainer();
    m_contentContainer->add(m_rowContainer.get());
    m_boxContainer = render->createContainer();
    m_contentContainer->add(m_boxContainer.get());
    for (int i = 0; i < PLACES; ++i) {
        auto& place = m_boxBG[static_cast<std::size_t>(i)];
        place = render->createSprite();
        place->initialize(BOX_PLACE);
        const double scale = bag->screen()->assetsScale() * PLACE_SCALE * m_fit;
        place->setScale(scale, scale);
        // Subtracting 1 puts the middle place on the centre line. With a spacing of 200 and a fit
        // of 0.8 the places lie at -160, 0 and 160 from it.
        place->setPosition(cx + (i - 1) * BOX_SPACING * m_fit, cy + BOX_Y);
        place->setCustomData(i);
        place->setMouseEnabled(true);
        if (core::MouseSignal* click = place->signalOnMouseClick()) click->add(this, &ResultScreen::onBoxPlaceClick);
        place->addToContainer(m_boxContainer.get());
    }
    m_boxContainer->setVisible(false);
}

void ResultScreen::_destroy() {
    // The row, clips, particles and labels are let go before the containers that hold them, and
    // the base class is torn down last. The two page releases do nothing if hide() or
    // buildOfferedClips() has already made them.
    destroyRow();
    destroyBoxClips();
    releaseBoxPage();
    releasePowerUpPages();
    m_closeFlights.clear();
    m_particleNode = nullptr;
    for (auto& place : m_boxBG) place = nullptr;
    m_boxInstance = nullptr;
    for (base::Owned<core::Label>* label : {&m_titleShadow, &m_title, &m_headingShadow, &m_heading, &m_levelName}) {
        *label = nullptr;
    }
    m_bg = nullptr;
    destroyChildren();
    m_rowContainer = nullptr;
    m_boxContainer = nullptr;
    m_characterContainer = nullptr;
    GuiScreen::_destroy();
}

// --- the steps of a show ---

void ResultScreen::listenToLoader() {
    // The flag keeps a single subscription however often a show asks for one.
    if (m_listening) return;
    m_listening = true;
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &ResultScreen::onLoaderDone);
}

void ResultScreen::onLoaderDone() {
    // Cleared before onAllLoaded() runs, so that call may load more and listen again.
    m_listening = false;
    onAllLoaded();
}

void ResultScreen::placeRowStart(int p_fromCentre) {
    // The offset from the centre shrinks with the panel: a width of 800, an offset of -200 and a
    // fit of 0.8 give 400 - 160 = 240. The offsets are the cursor that addRewardIcon() moves
    // along, so this must run before a row is filled.
    m_rewardOffsetX = static_cast<int>(m_width / 2 + p_fromCentre * m_fit);
    m_rewardOffsetY = static_cast<int>(m_height / 2) + ROW_Y;
}

void ResultScreen::creditCollected(int p_levelId) {
    m_levelId = p_levelId;
    if (game::Progress* progress = modules()->progress()) progress->resources().giveCollected(p_levelId);
}

void ResultScreen::resetBoxState() {
    m_boxDefinition = nullptr;
    m_boxInstance = nullptr;
    m_boxId = 0;
    // m_opening holds the picked place plus one, so 0 means that nothing is picked. The shaking
    // and onOpenBox() both depend on that.
    m_opening = 0;
    m_boxCollected = false;
    m_boxContainer->setVisible(false);
}

void ResultScreen::addCollectedRow() {
    const game::Progress* progress = modules()->progress();
    if (progress == nullptr) return;
    // The buffer walks in ascending id, so the row's order is fixed.
    for (const auto& [id, amount] : progress->resources().collected) {
        // An entry can stand in the buffer with an amount of 0, and such an entry takes no place
        // in the row.
        if (amount != 0) addRewardIcon(id, RewardIcon::KIND_RESOURCE, amount);
    }
}

std::optional<int> ResultScreen::firstCollectedBox() const {
    const game::Progress* progress = modules()->progress();
    if (progress == nullptr) return std::nullopt;
    for (const auto& [id, count] : progress->resources().collectedBoxes) {
        // Ids with a count of 0 are passed over. An empty result means that there is no box to
        // offer.
        if (count != 0) return id;
    }
    return std::nullopt;
}

void ResultScreen::offerBox(int p_boxId, int p_clipGrade) {
    GuiRequirements* bag = modules();
    // An unknown id is only logged and the offer goes on, so m_boxDefinition may be empty
    // afterwards.
    m_boxId = p_boxId;
    m_boxDefinition = bag->definitionsSystem()->boxDefinitions()->get(p_boxId);
    if (!m_boxDefinition)
        core::Debug::warning("[Resu] the collected box " + std::to_string(p_boxId) + " is not defined");
    m_boxContainer->setAlpha(1);
    m_boxContainer->setVisible(true);
    core::GfxLoader::loadAnimationGfx(TreasureBox::page(p_clipGrade));
    // The grade is remembered so that releaseBoxPage() unloads the same page that was loaded here.
    m_boxPageGrade = p_clipGrade;
    destroyBoxClips();
    for (int i = 0; i < PLACES; ++i) {
        // The clips are created empty, one for each place. buildOfferedClips() gives them their
        // content and expects the page to be loaded by then.
        m_box_animations.push_back(bag->renderSystem()->createPuppet());
        m_box_animations.back()->addToContainer(m_boxContainer.get());
    }
    // The screen stays locked and without its close button until closeBoxArea() undoes both, which
    // happens only after a pick.
    setLocked(true);
    if (m_btnClose != nullptr) m_btnClose->setVisible(false);
}

void ResultScreen::buildOfferedClips(int p_clipGrade, double p_shiftY) {
    const double scale = modules()->screen()->assetsScale() * BOX_CLIP_SCALE * m_fit;
    for (std::size_t i = 0; i < m_box_animations.size(); ++i) {
        core::iPuppet& box = *m_box_animations[i];
        TreasureBox::load(box, p_clipGrade);
        // A place may have been picked before the clips were ready. Its clip then goes straight to
        // the opened state while the others idle.
        const bool picked = m_opening == static_cast<int>(i) + 1;
        box.setState(picked ? STATE_OPENED : STATE_IDLE, picked);
        box.playAnimation();
        box.setScale(scale, scale);
        box.setPosition(m_boxBG[i]->x(), m_boxBG[i]->y() + p_shiftY);
    }
    // The page is let go after every clip has been loaded from it. The startAnimation() that
    // follows does nothing if a box is already picked.
    releaseBoxPage();
    startAnimation();
}

void ResultScreen::loadPowerUpPages() {
    // The flag pairs each load with one unload, which lets both hide() and _destroy() release the
    // pages without unloading them twice.
    if (m_powerUpPages) return;
    m_powerUpPages = true;
    for (const char* page : POWER_UP_PAGES) core::GfxLoader::loadAnimationGfx(page);
}

void ResultScreen::releasePowerUpPages() {
    if (!m_powerUpPages) return;
    m_powerUpPages = false;
    for (const char* page : POWER_UP_PAGES) core::GfxLoader::unLoadAnimationGfx(page);
}

void ResultScreen::releaseBoxPage() {
    if (!m_boxPageGrade) return;
    core::GfxLoader::unLoadAnimationGfx(TreasureBox::page(*m_boxPageGrade));
    m_boxPageGrade.reset();
}

void ResultScreen::playResultMusic(const std::string& p_music) {
    core::SoundsSystem* sounds = modules()->soundSystem();
    // Clearing the flag lets startMenuMusic() run again once the result music is over.
    m_menuMusic = false;
    if (sounds == nullptr) return;
    sounds->stopLastLoop();
    m_musicChannel = sounds->startLoop(p_music, true);
    // Without a channel no completion would ever be matched, so the menu music starts at once
    // instead of leaving silence.
    if (!m_musicChannel) {
        startMenuMusic();
        return;
    }
    sounds->signalOnSoundComplete.add(this, &ResultScreen::onMusicComplete);
}

void ResultScreen::onMusicComplete(int p_channel) {
    // The signal reports every sound that ends, so other channels are filtered out. The listener
    // stays attached until the result music itself is done.
    if (!m_musicChannel || p_channel != *m_musicChannel) return;
    modules()->soundSystem()->signalOnSoundComplete.remove(this, &ResultScreen::onMusicComplete);
    m_musicChannel.reset();
    startMenuMusic();
}

void ResultScreen::startMenuMusic() {
    // The menu loop can be asked for by the end of the result music and by hide(). Whichever comes
    // first starts it, and the other finds the flag set.
    if (m_menuMusic) return;
    m_menuMusic = true;
    core::SoundsSystem::inMenu = true;
    if (core::SoundsSystem* sounds = modules()->soundSystem()) sounds->startLoop(MUSIC_MENU);
}

void ResultScreen::localizeHeadings(const char* p_titleKey, double p_tiltDegrees) {
    const double cx = m_width / 2, cy = m_height / 2;
    const std::string title = core::LocalizationSystem::trans(p_titleKey);
    for (core::Label* label : {m_titleShadow.get(), m_title.get()}) {
        label->setText(title);
        // Rotation is set in radians, so a tilt of -5 degrees becomes about -0.087.
        label->setRotation(p_tiltDegrees * std::numbers::pi / 180);
    }
    // A title wider than a narrow screen shrinks until it fits, its tilt included.
    const double room = m_width - 2 * TITLE_MARGIN;
    if (m_title->width() > room && m_title->width() > 0) {
        // The font shrinks in proportion to the excess: 60 points at a width of 625 with room for
        // 500 become 48. The shadow takes the same size so that it keeps matching the title.
        const double size = m_title->fontSize() * room / m_title->width();
        for (core::Label* label : {m_titleShadow.get(), m_title.get()}) label->setFontSize(size);
    }
    // Centring comes after the shrink because it needs the final width, and the shadow is then
    // placed from the title's position.
    m_title->setPosition(cx - m_title->width() / 2.0, cy + TITLE_Y);
    m_titleShadow->setPosition(m_title->x() + TITLE_SHADOW, m_title->y() + TITLE_SHADOW);
    const std::string heading = core::LocalizationSystem::trans(HEADING_KEY);
    m_heading->setText(heading);
    m_headingShadow->setText(heading);
    m_heading->setPosition(cx - m_heading->width() / 2.0, cy + HEADING_Y);
    m_headingShadow->setPosition(m_heading->x() + 2, m_heading->y() + 2);
}

// --- the collected row ---

void ResultScreen::addRewardIcon(int p_id, const std::string& p_kind, int p_count) {
    GuiRequirements* bag = modules();
    auto icon = base::makeOwned<RewardIcon>(bag);
    const std::string id = RewardIcon::makeId(p_id, p_kind);
    if (p_kind == RewardIcon::KIND_POWER_UP) {
        icon->initPuppet(id, p_id);
    } else if (auto reward = bag->definitionsSystem()->rewardDefinitions()->get(p_id)) {
        // A defined scale of 0 means that none is given and counts as 1, otherwise the icon would
        // vanish.
        icon->initSprite(id, reward->icon_file(),
                         ROW_ICON_SCALE * (reward->icon_scale() != 0 ? reward->icon_scale() : 1));
    } else {
        // An id without a definition still gets an entry, so its count has a place in the row.
        icon->initSprite(id, "", 1);
    }
    icon->container()->setPosition(m_rewardOffsetX, m_rewardOffsetY);
    if (p_kind == RewardIcon::KIND_POWER_UP) {
        icon->container()->setScaleX(ROW_CLIP_SCALE);
        icon->container()->setScaleY(ROW_CLIP_SCALE);
    }
    icon->addToContainer(m_rowContainer.get());

    auto count = base::makeOwned<core::Label>();
    count->init(0, 0, m_rowContainer.get(), std::to_string(p_count), bag->renderSystem());
    count->setFontSize(COUNT_FONT_SIZE);
    count->setColor(FontColor::TEXT);
    count->setPosition(m_rewardOffsetX - count->width() / 2.0, m_rewardOffsetY + ROW_COUNT_Y);

    // A zero entry is normally built hidden, yet it takes up its step in the row. That reserves
    // the spot a flying reward will land on.
    const bool shown = p_count != 0 || showsZeroCounts();
    icon->container()->setVisible(shown);
    count->setVisible(shown);
    // The cast drops the fraction at every step: 110 at a fit of 0.75 is 82.5 and moves the cursor
    // by 82.
    m_rewardOffsetX += static_cast<int>(ROW_STEP * m_fit);
    // Icon and label are pushed together, so the same index in both vectors belongs to one reward.
    // The lookups below rely on this.
    m_rewardIcons.push_back(std::move(icon));
    m_rewardLabels.push_back(std::move(count));
}

RewardIcon* ResultScreen::getRewardIcon(int p_id, const std::string& p_kind) {
    const std::string id = RewardIcon::makeId(p_id, p_kind);
    for (const auto& icon : m_rewardIcons) {
        if (icon->id() == id) return icon.get();
    }
    // A reward not yet in the row is appended with a count of 0, so the result is never null. The
    // icon lives until destroyRow().
    addRewardIcon(p_id, p_kind, 0);
    return m_rewardIcons.back().get();
}

core::Label* ResultScreen::rewardLabel(int p_id, const std::string& p_kind) const {
    const std::string id = RewardIcon::makeId(p_id, p_kind);
    for (std::size_t i = 0; i < m_rewardIcons.size(); ++i) {
        if (m_rewardIcons[i]->id() == id) return m_rewardLabels[i].get();
    }
    // Unlike getRewardIcon(), this lookup adds nothing, so callers have to expect null.
    return nullptr;
}

void ResultScreen::addRewardCount(int p_id, const std::string& p_kind, int p_count) {
    RewardIcon* icon = getRewardIcon(p_id, p_kind);
    for (std::size_t i = 0; i < m_rewardIcons.size(); ++i) {
        if (m_rewardIcons[i].get() != icon) continue;
        core::Label& label = *m_rewardLabels[i];
        // The middle is taken before the text changes, so a longer number grows evenly to both
        // sides. A label at 100 and 20 wide has its middle at 110, and at a width of 30 it moves
        // to 95.
        const double middle = label.x() + label.width() / 2.0;
        // The label's own text is the running count: "9" and 3 more become "12".
        label.setText(std::to_string(labelCount(label) + p_count));
        label.setX(middle - label.width() / 2.0);
        label.setVisible(true);
        icon->container()->setVisible(true);
    }
}

void ResultScreen::destroyRow() {
    m_rewardLabels.clear();
    m_rewardIcons.clear();
}

void ResultScreen::destroyBoxClips() {
    for (auto& clip : m_box_animations) {
        // The end callbacks are removed first, so that a clip being let go cannot call back into
        // the screen.
        if (clip) clip->removeEndCallback();
    }
    m_box_animations.clear();
}

// --- shaking, picking and opening ---

void ResultScreen::startAnimation() {
    // The cycle schedules itself again at the end, and this test is what ends it: once a box is
    // picked or the clips are gone, the next round returns at once.
    if (m_destroyed || m_opening != 0 || m_box_animations.size() != PLACES) return;
    onShakeCycle();
    // The places shake one after another: with a step of 0.2 seconds they start at 0, 0.2 and 0.4.
    for (int i = 0; i < PLACES; ++i) addActuator(i * SHAKE_STEP_S)->onComplete(this, &ResultScreen::shakeBox, i);
    addActuator(SHAKE_CYCLE_S)->onComplete(this, &ResultScreen::startAnimation);
}

void ResultScreen::shakeBox(int p_index) {
    // The timer may fire after a pick or after the clips were destroyed, so both are checked again
    // here.
    if (m_opening != 0 || static_cast<std::size_t>(p_index) >= m_box_animations.size()) return;
    m_box_animations[static_cast<std::size_t>(p_index)]->setState(STATE_SHAKE, false);
}

void ResultScreen::onBoxPlaceClick(const core::MouseEvent& p_event) {
    if (!boxOffered() || m_boxCollected) return;
    int index = -1;
    for (int i = 0; i < PLACES; ++i) {
        // The event carries the display object base, so the sprite is cast to the same type before
        // the pointers are compared.
        if (static_cast<core::iDisplayObject*>(m_boxBG[static_cast<std::size_t>(i)].get()) == p_event.object) index = i;
    }
    if (index < 0) return;
    GuiRequirements* bag = modules();
    // Set before anything else happens, so a second click during the opening is ignored and only
    // one box instance is made.
    m_boxCollected = true;
    m_boxInstance = bag->progress()->resources().createBox(m_boxId);
    // onPicked() runs with the box instance already made but m_opening still 0.
    onPicked();
    m_opening = index + 1;
    core::iPuppet& clip = *m_box_animations[static_cast<std::size_t>(index)];
    clip.removeEndCallback();
    clip.setState(STATE_OPENING, false);
    if (bag->soundSystem() != nullptr) bag->soundSystem()->playFx(SOUND_OPEN);

    // The particle node is made at the first opening and reused later. Only its position changes.
    if (!m_particleNode) {
        m_particleNode = TreasureBox::openingParticles(*bag->renderSystem());
        if (m_particleNode) m_boxContainer->add(m_particleNode.get());
    }
    if (m_particleNode) m_particleNode->setPosition(m_boxBG[index]->x(), m_boxBG[index]->y());
    // The burst and the opening share one delay, so the particles go off as the clip turns to its
    // opened state.
    addActuator(OPEN_DELAY_S)->onComplete(this, &ResultScreen::burstParticles);
    addActuator(OPEN_DELAY_S)->onComplete(this, &ResultScreen::onOpenBox);
}

void ResultScreen::burstParticles() {
    if (m_particleNode) m_particleNode->burst();
}

void ResultScreen::onOpenBox() {
    // resetBoxState() may have cleared the pick during the delay, and then there is nothing left
    // to open.
    if (m_opening == 0 || !m_boxInstance) return;
    GuiRequirements* bag = modules();
    const std::size_t index = static_cast<std::size_t>(m_opening - 1);
    core::iPuppet& clip = *m_box_animations[index];
    clip.removeEndCallback();
    clip.setState(STATE_OPENED, true);

    game::Progress& progress = *bag->progress();
    // The rewards are worked out before removeBox() below takes the box from the resources.
    std::vector<RewardEntry> items = RewardBurst::openedRewards(progress, *m_boxInstance);
    const double x = m_boxBG[index]->x(), y = m_boxBG[index]->y();
    if (ExplosionEffect* stars = bag->explosionEffect()) {
        const double guiScale = bag->screen()->guiScale();
        // Positions on this screen are divided by the gui scale for the effect: an x of 600 at a
        // scale of 2 is passed as 300.
        stars->burst(base::truncate(x / guiScale), base::truncate(y / guiScale));
    }
    progress.resources().removeBox(m_boxId);
    flyBoxRewards(std::move(items));
    addActuator(AREA_CLOSE_DELAY_S)->onComplete(this, &ResultScreen::closeBoxArea);
}

void ResultScreen::flyBoxRewards(std::vector<RewardEntry> p_items) {
    GuiRequirements* bag = modules();
    const std::size_t index = static_cast<std::size_t>(m_opening - 1);
    const RewardBurst::Point origin{base::truncate(m_boxBG[index]->x()), base::truncate(m_boxBG[index]->y())};
    for (std::size_t i = 0; i < p_items.size(); ++i) {
        const RewardEntry& item = p_items[i];
        const bool powerUp = item.id_power_up != 0;
        // Asking for the icon creates its hidden slot if needed, so every flight has an end point
        // before it starts.
        RewardIcon* target = getRewardIcon(powerUp ? item.id_power_up : item.id_def,
                                           powerUp ? RewardIcon::KIND_POWER_UP : RewardIcon::KIND_RESOURCE);
        const RewardBurst::Point end{base::truncate(target->x()), base::truncate(target->y())};
        FlyingResource* icon = RewardBurst::flyResource(bag, false, origin, RewardBurst::fanPoint(origin.x, origin.y),
                                                        end, item, static_cast<double>(i) * RewardBurst::STAGGER_S,
                                                        std::nullopt, m_topContainer.get());
        if (icon != nullptr) {
            // The count changes only when the icon lands. If no icon could be made, the landing is
            // called directly so that the reward still reaches the row.
            icon->onEndCallback.add(this, &ResultScreen::onFlyResourceEnd);
        } else {
            onFlyResourceEnd(item.id_def, item.cnt, item.id_box, item.id_power_up);
        }
    }
}

void ResultScreen::onFlyResourceEnd(int p_id, int p_count, int /*p_boxId*/, int p_powerUpId) {
    // The icon has credited itself. Once the close has begun the buffers are
    // being emptied: nothing enters them again, so nothing is credited twice.
    if (m_destroyed || m_closing || !m_active) return;
    if (p_powerUpId != 0) {
        // A power-up changes only the number in the row. It does not enter the collected buffer,
        // so the close never meets it.
        addRewardCount(p_powerUpId, RewardIcon::KIND_POWER_UP, p_count);
        return;
    }
    if (game::Progress* progress = modules()->progress()) progress->resources().collectResource(p_id, p_count);
    addRewardCount(p_id, RewardIcon::KIND_RESOURCE, p_count);
}

void ResultScreen::closeBoxArea() {
    // The container is hidden only when the fade has ended. offerBox() sets its alpha back to 1
    // for the next box.
    addActuator(AREA_FADE_S, m_boxContainer.get(),
                {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)})
        ->onComplete(this, [this] { m_boxContainer->setVisible(false); });
    // The pick is over: the close button comes back and the screen is free again.
    setLocked(false);
    if (m_btnClose == nullptr) return;
    m_btnClose->setVisible(true);
    m_btnClose->setAlpha(0);
    addActuator(AREA_FADE_S, static_cast<core::GuiElement*>(m_btnClose),
                {base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 1.0)});
}

// --- closing ---

void ResultScreen::onBtnClose() {
    if (m_destroyed || m_closing) return;
    // Besides blocking a second click, the flag makes onFlyResourceEnd() ignore late landings, so
    // the buffer walked below gains nothing more.
    m_closing = true;
    GuiRequirements* bag = modules();
    game::Progress* progress = bag->progress();
    double delay = 0;
    if (progress != nullptr) {
        for (const auto& [id, amount] : progress->resources().collected) {
            // Only gems and energy have a counter to fly to, so other resources get no flight and
            // stay in the buffer here.
            if (amount == 0 || (id != ProgressResources::ID_GEMS && id != ProgressResources::ID_ENERGY)) continue;
            auto reward = bag->definitionsSystem()->rewardDefinitions()->get(id);
            const RewardIcon* from = getRewardIcon(id, RewardIcon::KIND_RESOURCE);
            const Counter& counter = id == ProgressResources::ID_GEMS ? gems() : energy();
            // The icon's position is relative to its counter group, so the two are added to get
            // the target.
            const double toX = counter.group->x() + counter.icon->x();
            const double toY = counter.group->y() + counter.icon->y();
            base::Owned<core::iSprite> sprite = bag->renderSystem()->createSprite();
            sprite->initialize(reward ? reward->icon_file() : std::string());
            const double scale = bag->screen()->assetsScale() * ROW_ICON_SCALE *
                                 (reward && reward->icon_scale() != 0 ? reward->icon_scale() : 1);
            sprite->setScale(scale, scale);
            sprite->setPosition(from->x(), from->y());
            sprite->addToContainer(m_topContainer.get());
            addActuator(delay)->onComplete(this, &ResultScreen::startCloseFlight, id, sprite.get(), toX, toY);
            // m_closeFlights owns the sprites until _destroy(), which keeps the raw pointers given
            // to the timers and tweens valid.
            m_closeFlights.push_back(std::move(sprite));
            delay += CLOSE_STEP_S;
        }
    }
    // The timer waits one step beyond the last start. With two flights and a step of 0.3 seconds
    // they start at 0 and 0.3, and the timer fires at 0.9. With no flights it fires at 0.3.
    addActuator(delay + CLOSE_STEP_S)->onComplete(this, &ResultScreen::onCloseTimer);
}

void ResultScreen::startCloseFlight(int p_resourceId, core::iSprite* p_sprite, double p_x, double p_y) {
    // Each resource leaves the collected buffer as its own flight starts, not when the sprite
    // arrives.
    if (game::Progress* progress = modules()->progress()) progress->resources().removeCollected(p_resourceId);
    auto* shown = static_cast<core::iDisplayObject*>(p_sprite);
    addActuator(CLOSE_FLIGHT_S, shown,
                {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, p_x),
                 base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, p_y)})
        ->onComplete(this, &ResultScreen::onCloseFlightHome, p_sprite);
    // The pulse runs beside the flight on other properties, so the two tweens do not disturb each
    // other. A scale of 0.5 grows to 1, and pulseBack() then halves it to 0.5 again.
    const double grown = p_sprite->scaleX() * 2;
    addActuator(CLOSE_PULSE_S, shown,
                {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, grown),
                 base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, grown)})
        ->onComplete(this, &ResultScreen::pulseBack, p_sprite);
}

void ResultScreen::pulseBack(core::iSprite* p_sprite) {
    // The resting scale is derived from the current one, so this must run only once the growth is
    // complete.
    const double rest = p_sprite->scaleX() / 2;
    addActuator(CLOSE_PULSE_S, static_cast<core::iDisplayObject*>(p_sprite),
                {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, rest),
                 base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, rest)});
}

// The sprite is hidden rather than destroyed, since a pulse tween may still be working on it.
void ResultScreen::onCloseFlightHome(core::iSprite* p_sprite) { p_sprite->setVisible(false); }

void ResultScreen::onCloseTimer() { onCloseFinished(); }

void ResultScreen::onUpdate(int p_milliseconds) { GuiScreen::onUpdate(p_milliseconds); }

void ResultScreen::hide(bool p_withFade) {
    if (!m_active) return;
    // If the result music has not ended by itself, the menu music is started here, so leaving
    // early does not skip it.
    if (!m_menuMusic) startMenuMusic();
    // A hidden screen must not be told of a finished load, so a pending subscription is withdrawn
    // before the flag is cleared.
    if (m_listening) core::GfxLoader::signalOnAllLoaded().remove(this, &ResultScreen::onLoaderDone);
    m_listening = false;
    destroyRow();
    destroyBoxClips();
    releasePowerUpPages();
    GuiScreen::hide(p_withFade);
}

}  // namespace gui
