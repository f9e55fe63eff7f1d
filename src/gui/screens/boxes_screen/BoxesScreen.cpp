/*
 * Shows the player's owned kits one at a time, opens the tapped one, flies its rewards to the
 * resource displays and leads on to the shop when none are left. redraw rebuilds the kits from the
 * progress, and the loader's signal later fills their clips. A tap fixes the rewards in
 * m_boxInstance and shows their sums; a timer then leads through onOpened to shiftBoxes, which
 * removes the box from the progress and sends the kit off to the right. From there onUpdate drives
 * two countdowns, one that moves the next kits up in packKits and one that brings the tap prompt
 * back.
 */
#include "gui/screens/boxes_screen/BoxesScreen.h"

#include <algorithm>
#include <map>

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/Now.h"
#include "core/SoundsSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/HitArea.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/utils/MathUtil.h"
#include "game/StatsSystem.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"
#include "gui/RewardBurst.h"
#include "gui/components/LightPuppet.h"
#include "gui/components/TreasureBox.h"
#include "gui/effects/ExplosionEffect.h"
#include "gui/screens/SceneUiStats.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

using game::ProgressResources;

namespace {

// Stands in for box_grade when a definition's type is "lost", so that such a kit picks its own
// clip page.
constexpr int LOST_GRADE = 7;
// The order is shared with RESOURCE_ICONS and m_rewardItems: showResult reads the sum of
// RESOURCES[i] into item i, so a change here has to be made in the icons too.
constexpr std::array<int, 3> RESOURCES = {ProgressResources::ID_ENERGY, ProgressResources::ID_GEMS,
                                          ProgressResources::ID_GOLD};
constexpr std::array<const char*, 3> RESOURCE_ICONS = {"Gr_Object_Resource_Energy_1.png",
                                                       "Gr_Object_Resource_Gem_1.png", "Gr_Object_Resource_Gold_1.png"};
constexpr std::array<int, 3> POWER_UPS = {1, 2, 3};

// "position_boxid" of a kit's user data.
std::optional<std::pair<int, int>> readUserData(const std::any& p_data) {
    // The pointer form of any_cast yields null for another type instead of throwing, so a button
    // without string data ends as "no kit".
    const auto* text = std::any_cast<std::string>(&p_data);
    if (text == nullptr) return std::nullopt;
    const std::size_t cut = text->find('_');
    if (cut == std::string::npos) return std::nullopt;
    // stoi throws on text without a leading number and on a number beyond int; both become an
    // empty result. "2_15" gives position 2 and box 15. A negative number passes here, which is
    // why onKitClick checks the range itself.
    try {
        return std::pair{std::stoi(text->substr(0, cut)), std::stoi(text->substr(cut + 1))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

BoxesScreen::BoxesScreen(GuiRequirements* p_modules, core::iDisplayObject* p_topContainer)
    : GuiScreen(p_modules), m_controllerTop(p_topContainer) {
    m_showGems = true;
}

void BoxesScreen::_init() {
    GuiScreen::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    core::iRenderSystem* render = bag->renderSystem();
    const double art = bag->screen()->assetsScale();
    const double cx = m_width / 2, cy = m_height / 2;

    m_bg = render->createSprite();
    m_bg->initialize(BACKGROUND);
    // The size check keeps a picture without dimensions from dividing by zero. The larger ratio
    // wins, so the picture covers both directions: 800 by 600 on a screen of 400 by 900 takes
    // max(405/800, 905/600), about 1.51, and overlaps at the sides.
    if (m_bg->width() > 0 && m_bg->height() > 0) {
        // As wide as the screen, and on a phone taller than the picture as high too.
        const double scale = m_bg->scaleX() * std::max((m_width + 5) / m_bg->width(), (m_height + 5) / m_bg->height());
        m_bg->setScale(scale, scale);
    }
    m_bg->setPosition(cx, cy);
    m_bg->addToContainer(m_bgContainer.get());

    m_light = render->createPuppet();
    LightPuppet::SOURCE.build(*m_light, LightPuppet::SOURCE.loadedPage(false), LightPuppet::STATE_IDLE, true, true,
                              LIGHT_SCALE);
    m_light->setPosition(cx, cy + LIGHT_Y);
    m_light->addToContainer(m_bgContainer.get());

    const double popupHeight = m_height - 30 * bag->screen()->guiScale();
    auto panel = base::makeOwned<BlueBox>(bag, false, 0.42 * popupHeight);
    panel->init();
    panel->setPosition(cx, m_height - 10 - panel->height());
    // A screen narrower than the panel takes it narrower, keeping a margin each side.
    if (panel->width() > 0) panel->setScaleX(std::min(1.0, (m_width - 2 * NARROW_MARGIN) / panel->width()));
    panel->addToContainer(m_contentContainer.get());
    m_panel = addElement(std::move(panel));

    // Labels start empty and at 0, 0. localize gives them text and place, since centring needs the
    // width of the translated text.
    auto label = [&](base::Owned<core::Label>& p_label, double p_size) {
        p_label = base::makeOwned<core::Label>();
        p_label->init(0, 0, m_contentContainer.get(), "", render);
        p_label->setFontSize(p_size);
        p_label->setColor(FontColor::TEXT);
    };
    label(m_titleBack, TITLE_FONT_SIZE);
    m_titleBack->setColor(FontColor::H1_SHADOW);
    label(m_title, TITLE_FONT_SIZE);

    // The kits get a layer of their own, added ahead of the prompt and the buttons, so kits
    // rebuilt by redraw keep their place among the screen's children.
    m_kitLayer = render->createContainer();
    m_contentContainer->add(m_kitLayer.get());

    label(m_tapText, TAP_FONT_SIZE);
    m_btnBuy = addButton("buy", BUY_FACE, m_contentContainer.get());
    m_btnBuy->setFaceScale(bag->screen()->buttonsScale(), bag->screen()->buttonsScale());
    m_btnBuy->setLabel();
    m_btnBuy->setFontSize(TAP_FONT_SIZE);
    m_btnBuy->setPosition(cx, cy + BUY_Y);
    m_btnBuy->signalOnMouseClick.add(this, &BoxesScreen::onBuyClick);

    // Children of this group are placed relative to its centre, and showing or hiding the group
    // takes the row, icon and count along.
    m_totalGroup = render->createContainer();
    m_totalGroup->setPosition(cx, cy + TOTAL_Y);
    m_contentContainer->add(m_totalGroup.get());
    m_totalRow = render->createSprite();
    m_totalRow->initialize(ROW);
    m_totalRow->setScale(art * 0.5, art * 0.5);
    m_totalRow->addToContainer(m_totalGroup.get());
    m_totalIcon = render->createSprite();
    m_totalIcon->initialize(KIT_ICON);
    m_totalIcon->setScale(art, art);
    m_totalIcon->setPosition(-20, 0);
    m_totalIcon->addToContainer(m_totalGroup.get());
    m_total = base::makeOwned<core::Label>();
    m_total->init(0, 0, m_totalGroup.get(), "0", render);
    m_total->setFontSize(1);

    m_resultGroup = render->createContainer();
    m_resultGroup->setPosition(cx, cy + RESULT_TEXT_Y);
    m_contentContainer->add(m_resultGroup.get());
    m_resultText = base::makeOwned<core::Label>();
    m_resultText->init(0, 0, m_resultGroup.get(), "", render);
    m_resultText->setFontSize(1);
    m_resultRow = render->createSprite();
    m_resultRow->initialize(ROW);
    m_resultRow->setScale(art, art);
    m_resultRow->addToContainer(m_resultGroup.get());
    // Items are built once, in the order of RESOURCES and then POWER_UPS; showResult refills them
    // by index on each opening.
    for (std::size_t i = 0; i < RESOURCES.size(); ++i) {
        m_rewardItems.push_back(base::makeOwned<RewardItem>(bag, RESOURCE_ICONS[i]));
        m_rewardItems.back()->addToContainer(m_resultGroup.get());
    }
    for (int powerUp : POWER_UPS) {
        m_powerUpItems.push_back(base::makeOwned<PowerUpItem>(bag, powerUp));
        m_powerUpItems.back()->addToContainer(m_resultGroup.get());
    }
    m_resultGroup->setVisible(false);

    m_btnClose = addButton("close", CLOSE_FACE, m_contentContainer.get());
    m_btnClose->setFaceScale(art, art);
    // On a narrow screen it keeps clear of the edge.
    m_btnClose->setPosition(std::min(cx + CLOSE_X, m_width - CLOSE_EDGE), cy + CLOSE_Y);
    m_btnClose->signalOnMouseClick.add(this, &BoxesScreen::onBtnClose);
}

// Kits go first because their buttons refer to clips the kits own. The display objects are
// released before destroyChildren, and the containers they were added to after it.
void BoxesScreen::_destroy() {
    destroyKits();
    m_leaving.clear();
    // makeKit loads a page once per grade in this set, so one unload per grade keeps the loads and
    // unloads even.
    for (int grade : m_pageGrades) core::GfxLoader::unLoadAnimationGfx(TreasureBox::page(grade));
    m_rewardItems.clear();
    m_powerUpItems.clear();
    m_particles = nullptr;
    m_boxInstance = nullptr;
    for (base::Owned<core::Label>* text : {&m_titleBack, &m_title, &m_tapText, &m_total, &m_resultText})
        *text = nullptr;
    m_totalRow = nullptr;
    m_totalIcon = nullptr;
    m_resultRow = nullptr;
    m_light = nullptr;
    m_bg = nullptr;
    destroyChildren();
    m_totalGroup = nullptr;
    m_resultGroup = nullptr;
    m_kitLayer = nullptr;
    GuiScreen::_destroy();
}

void BoxesScreen::localize() {
    // Without a render system _init returns before any label exists, and there is nothing to
    // translate.
    if (!m_title) return;
    const double cx = m_width / 2, cy = m_height / 2;
    m_title->setText(core::LocalizationSystem::trans("main210"));
    m_titleBack->setText(m_title->text());
    // Labels are placed by their left edge: a title 300 wide on a centre of 400 starts at 250. The
    // title copies the shadow's x and sits 2 higher, so the shadow shows beneath it.
    m_titleBack->setPosition(cx - m_titleBack->width() / 2.0, cy + TITLE_Y);
    m_title->setPosition(m_titleBack->x(), m_titleBack->y() - 2);
    m_btnBuy->setText(core::LocalizationSystem::trans("main19"));
    core::Label::setText(core::LocalizationSystem::trans("main142"), TAP_WRAP, *m_tapText);
    m_tapText->setPosition(cx - m_tapText->width() / 2.0, cy + TAP_TEXT_Y);
    m_resultText->setText(core::LocalizationSystem::trans("main211"));
    m_resultText->setPosition(-m_resultText->width() / 2.0, -m_resultText->height() / 2.0);
}

// --- showing ---

void BoxesScreen::show(core::iDisplayObject* p_parent) {
    GuiScreen::show(p_parent);
    // Reset at each show, so the hint may come once per show; a redraw while the screen stays up
    // does not repeat it.
    m_was_hint = false;
    redraw();
}

// Discards the present kits and builds one for each owned box, so it can run again after the
// progress changed. Kits already in m_leaving are not touched and finish their way out.
void BoxesScreen::redraw() {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr) return;
    const game::Progress& progress = *bag->progress();
    m_opening = false;
    const int count = progress.resources().boxes_cnt();
    m_show_tutorial = false;
    // Up to this level the player cannot leave while kits remain: the button stays hidden until
    // showCloseButton brings it back.
    if (progress.completed_level() <= HINT_FROM_LEVEL && count > 0) {
        m_btnClose->setVisible(false);
        if (!m_was_hint) {
            m_show_tutorial = true;
            m_was_hint = true;
        }
    }
    m_total->setText(std::to_string(count));
    m_total->setPosition(0, -m_total->height() / 2.0);
    if (count > 0) {
        showTapGroup(true);
        m_resultGroup->setVisible(false);
    }
    destroyKits();
    int position = 0;
    // The resources hold a count per box id, while kits are numbered straight through: two of box
    // 5 and one of box 8 become "0_5", "1_5" and "2_8".
    for (const auto& [boxId, owned] : progress.resources().boxes()) {
        for (int k = 0; k < owned; ++k) m_lock_buttons.push_back(makeKit(position++, boxId));
    }
    if (m_lock_buttons.empty()) {
        buyStep();
        return;
    }
    // Lays the kits out in a row to the right, small and disabled. The first is then moved to the
    // middle and the second to the left; later ones stay in the row until packKits makes them
    // second.
    for (std::size_t i = 0; i < m_lock_buttons.size(); ++i) {
        const double spacing = m_width / 2 + HIT_SIZE;
        placeKit(m_lock_buttons[i], base::truncate(MIDDLE_X + static_cast<double>(i) * spacing), MIDDLE_Y,
                 WAITING_SCALE);
        setHitArea(m_lock_buttons[i], false);
    }
    Kit& first = m_lock_buttons.front();
    placeKit(first, MIDDLE_X, MIDDLE_Y, MIDDLE_SCALE);
    setHitArea(first, true);
    // A plain pointer into the first kit, which owns the clip. Whoever drops or moves that kit has
    // to clear or replace it, as destroyKits, shiftBoxes and packKits do.
    m_box_animation = first.clip.get();
    if (m_lock_buttons.size() > 1) placeKit(m_lock_buttons[1], LEFT_X, LEFT_Y, WAITING_SCALE);
    // Another redraw may come before the loader is done; the flag keeps onLoaded from being
    // registered twice.
    if (!m_listening) {
        m_listening = true;
        core::GfxLoader::signalOnAllLoaded().addOnce(this, &BoxesScreen::onLoaded);
    }
    // makeKit has only queued its pages. Starting after the listener is in place means the end of
    // loading cannot be missed.
    core::GfxLoader::start();
    if (m_show_tutorial) {
        // Locked until the kit is tapped, with or without a guide to point.
        setLocked(true);
        // Set even when there is no guide, because onKitClick unlocks the screen only if it finds
        // this flag.
        m_hintStepShown = true;
        if (iTutorial* tutorial = bag->tutorial()) {
            tutorial->showTutorialStep("scene", progress.completed_level() + 1, HINT_ORDER, HINT_STEP,
                                       first.button->x(), first.button->y() - HIT_SIZE / 2 + HINT_BELOW_TOP);
        }
    }
}

// Makes the button that takes the tap and an empty clip on top of it. The clip's content follows
// in buildKitClips once its page is loaded, and the caller sets place, size and whether it can be
// tapped.
BoxesScreen::Kit BoxesScreen::makeKit(int p_position, int p_boxId) {
    GuiRequirements* bag = modules();
    Kit kit;
    kit.boxId = p_boxId;
    auto definition = bag->definitionsSystem()->boxDefinitions()->get(p_boxId);
    // An unknown box id gives grade 0: no page is queued and no clip is built, but the kit can
    // still be tapped and opened.
    kit.grade = !definition ? 0 : definition->type == "lost" ? LOST_GRADE : definition->box_grade;
    kit.button = addButton("kit_" + std::to_string(p_position), KIT_FACE, m_kitLayer.get());
    kit.button->setSoundEnabled(false);
    kit.button->scaleEffect = false;
    kit.button->setFaceScale(1, 1);
    // Measured with the face scale at 1, so that HIT_SIZE divided by the width makes the face
    // exactly HIT_SIZE wide. With a HIT_SIZE of 150, a face 50 wide gets scale 3. A width of 0
    // keeps scale 1.
    if (kit.button->faceWidth() > 0) {
        const double scale = HIT_SIZE / kit.button->faceWidth();
        kit.button->setFaceScale(scale, scale);
    }
    if (core::iSprite* face = kit.button->face()) {
        face->setAlpha(0);
        // The kit is tapped through its invisible square.
        core::setHitWhenTransparent(*face, true);
    }
    // onKitClick finds the kit through this position, so it has to match the index in
    // m_lock_buttons; packKits rewrites it when kits move up.
    kit.button->setUserData(std::to_string(p_position) + "_" + std::to_string(p_boxId));
    kit.button->signalOnMouseClick.add(this, &BoxesScreen::onKitClick);
    kit.button->setEnabled(true);
    kit.clip = bag->renderSystem()->createPuppet();
    kit.button->setAnimation(kit.clip.get());
    // insert reports true only for a grade not seen before, so three kits of the same grade queue
    // their page once.
    if (kit.grade > 0 && m_pageGrades.insert(kit.grade).second)
        core::GfxLoader::loadAnimationGfx(TreasureBox::page(kit.grade));
    return kit;
}

void BoxesScreen::onLoaded() {
    // The listener was registered for one call. Clearing the flag lets the next redraw register it
    // again for newly queued pages.
    m_listening = false;
    buildKitClips();
}

void BoxesScreen::buildKitClips() {
    for (Kit& kit : m_lock_buttons) {
        // Skips the empty slot an opened kit leaves behind and kits of grade 0, which have no
        // page.
        if (kit.button == nullptr || kit.grade <= 0 || !kit.clip) continue;
        // placeKit has already chosen the size. It is kept over the load and put back, so the clip
        // has that size whatever scale the load sets.
        const double scale = kit.clip->scaleX();
        TreasureBox::load(*kit.clip, kit.grade);
        kit.clip->setState("idle", true);
        kit.clip->playAnimation();
        kit.clip->setScale(scale, scale);
    }
    startIdleAndShake();
}

// Takes layout coordinates, turned into screen ones by point and pointY. The clip's scale comes to
// the art scale times p_scale: 0.5 and 0.8 give 0.4. packKits ends its growth on the same product,
// so placed and animated kits match in size.
void BoxesScreen::placeKit(Kit& p_kit, int p_x, int p_y, double p_scale) {
    if (p_kit.button == nullptr) return;
    p_kit.button->setPosition(point(p_x), pointY(p_y));
    const double scale = modules()->screen()->assetsScale() * p_scale / MIDDLE_SCALE * MIDDLE_SCALE;
    if (p_kit.clip) p_kit.clip->setScale(scale, scale);
}

// Switches the button on or off; the size of the area stays as makeKit set it.
void BoxesScreen::setHitArea(Kit& p_kit, bool p_full) {
    if (p_kit.button != nullptr) p_kit.button->setEnabled(p_full);
}

// Each button is destroyed before its clip, since it was handed a plain pointer to that clip.
void BoxesScreen::destroyKits() {
    for (Kit& kit : m_lock_buttons) {
        if (kit.button != nullptr) kit.button->destroy();
        kit.clip = nullptr;
    }
    m_lock_buttons.clear();
    m_box_animation = nullptr;
}

// --- the middle kit idles and shakes now and then ---

void BoxesScreen::startIdleAndShake() {
    core::iPuppet* clip = m_box_animation;
    if (clip == nullptr || m_destroyed) return;
    clip->removeEndCallback();
    if (m_opening) return;
    clip->setState("idle", true);
    const double wait = core::MathUtil::intervalRandomInt(SHAKE_MIN_CS, SHAKE_MAX_CS) / 100.0;
    addActuator(wait)->onComplete(this, &BoxesScreen::onShakeDue, clip);
}

void BoxesScreen::onShakeDue(core::iPuppet* p_clip) {
    // The wait may outlast its kit. Comparing the pointer before using it drops a wait that
    // belonged to an earlier middle kit.
    if (m_opening || p_clip != m_box_animation) return;
    // The callback is set before the shake starts, and the shake plays once, so its end leads back
    // to the idle.
    p_clip->addOnEndCallback(this, [this](core::iPuppet&) { startIdleAndShake(); });
    p_clip->setState("shake", false);
}

// --- opening a kit ---

void BoxesScreen::onKitClick(core::Button* p_button) {
    // Set from the tap until shiftBoxes, so a second tap during the opening cannot create another
    // box instance or overwrite m_pos.
    if (m_lockedBoxes || p_button == nullptr) return;
    GuiRequirements* bag = modules();
    if (m_hintStepShown) {
        setLocked(false);
        m_hintStepShown = false;
        if (iTutorial* tutorial = bag->tutorial()) tutorial->stopTutorialStep(HINT_STEP);
    }
    const auto data = readUserData(p_button->userData());
    if (!data) return;
    const auto [position, boxId] = *data;
    if (position < 0 || position >= static_cast<int>(m_lock_buttons.size())) return;
    Kit& kit = m_lock_buttons[static_cast<std::size_t>(position)];
    if (kit.button == nullptr || !kit.button->visible()) return;

    m_lockedBoxes = true;
    m_pos = position;
    m_id_box = boxId;
    // The contents are settled at the tap. showResult and shiftBoxes read this same instance, so
    // the sums on show match what flies out. The box itself stays in the progress until
    // shiftBoxes.
    m_boxInstance = bag->progress()->resources().createBox(boxId);
    showResult();
    m_opening = true;
    // Made at the first opening and then reused; later openings only move it to the tapped kit.
    if (!m_particles) {
        m_particles = TreasureBox::openingParticles(*bag->renderSystem());
        if (m_particles) m_kitLayer->add(m_particles.get());
    }
    if (m_particles) {
        m_particles->setPosition(kit.button->x(), kit.button->y());
        addActuator(OPEN_BURST_DELAY_S)->onComplete(this, [this] {
            if (m_particles) m_particles->burst();
        });
    }
    if (kit.clip) {
        // A shake may still be running; its end callback must not fire at the end of the opening.
        kit.clip->removeEndCallback();
        kit.clip->setState("opening", false);
    }
    if (bag->soundSystem() != nullptr) bag->soundSystem()->playFx(SOUND_OPEN);
    // Timed rather than tied to the clip's end, so a kit whose page is not loaded opens too.
    addActuator(OPENED_AFTER_S)->onComplete(this, &BoxesScreen::onOpened);
}

// Adds up the slots by resource, so 5 and 10 gems in two slots show as one item of 15, and swaps
// the tap prompt for the result.
void BoxesScreen::showResult() {
    std::map<int, int> sums;
    for (std::size_t slot = 0; slot < game::BoxInstance::SLOTS; ++slot) {
        if (const auto& reward = m_boxInstance->reward_definition[slot])
            sums[reward->id_def()] += m_boxInstance->reward_cnt[slot];
    }
    showTapGroup(false);
    m_resultGroup->setVisible(true);
    const double rowWidth = m_resultRow->width();
    const double rowY = m_resultText->height() / 2.0 + 20;
    int cell = 0;
    auto place = [&](auto& p_item, int p_sum) {
        // An item with nothing to show is hidden and takes no cell, so the shown ones close up
        // without gaps.
        p_item->setVisible(p_sum != 0);
        if (p_sum == 0) return;
        p_item->setText(std::to_string(p_sum));
        // Three cells to a line: the fifth shown item has cell 4, which is column 1 of the second
        // line.
        p_item->setPosition(-rowWidth / 2 + (cell % 3) * ITEM_CELL_X + ITEM_INSET,
                            rowY + m_resultRow->height() / 2 + (cell / 3) * ITEM_CELL_Y);
        ++cell;
    };
    // Reading a missing resource through [] adds it with 0, which hides its item.
    for (std::size_t i = 0; i < RESOURCES.size(); ++i) place(m_rewardItems[i], sums[RESOURCES[i]]);
    for (std::size_t i = 0; i < POWER_UPS.size(); ++i) {
        const auto found = m_boxInstance->powerUps.find(POWER_UPS[i]);
        place(m_powerUpItems[i], found != m_boxInstance->powerUps.end() ? found->second : 0);
    }
    const double art = modules()->screen()->assetsScale();
    // Integer division gives the number of extra lines: one to three cells keep 1, four to six
    // give 1.8. Six is the most, from three resources and three power-ups.
    const double stretch = 1 + 0.8 * ((std::max(cell, 1) - 1) / 3);
    m_resultRow->setScale(art, art * stretch);
    // Placed after scaling, since the height it uses changes with the stretch; the row grows
    // downwards from rowY.
    m_resultRow->setPosition(0, rowY + m_resultRow->height() / 2);
    core::GfxLoader::start();
}

void BoxesScreen::onOpened() {
    // The list may have been rebuilt shorter since the tap, so the position is checked again.
    if (m_pos < static_cast<int>(m_lock_buttons.size())) {
        Kit& kit = m_lock_buttons[static_cast<std::size_t>(m_pos)];
        if (kit.clip) kit.clip->setState("opened", false);
    }
    shiftBoxes();
}

// Turns the opened kit into flying rewards, takes its box out of the progress and sets up what
// comes next: the shop after the last kit, otherwise the tap prompt and the move of the next kits.
void BoxesScreen::shiftBoxes() {
    GuiRequirements* bag = modules();
    if (m_pos >= static_cast<int>(m_lock_buttons.size()) || !m_boxInstance) return;
    Kit opened = std::move(m_lock_buttons[static_cast<std::size_t>(m_pos)]);
    // Moving a kit leaves its plain button pointer behind, so the slot is emptied by hand. It
    // stays in the list so that the other kits' positions hold until packKits.
    m_lock_buttons[static_cast<std::size_t>(m_pos)] = Kit{};
    if (m_box_animation == opened.clip.get()) m_box_animation = nullptr;
    game::Progress& progress = *bag->progress();

    std::vector<RewardEntry> items = RewardBurst::openedRewards(progress, *m_boxInstance);
    const double x = opened.button->x(), y = opened.button->y();
    BurstTargets targets;
    // The icon's position is relative to its group; the sum of both is the target.
    targets.gemsX = gems().group->x() + gems().icon->x();
    targets.gemsY = gems().group->y() + gems().icon->y();
    targets.energyX = energy().group->x() + energy().icon->x();
    targets.energyY = energy().group->y() + energy().icon->y();
    targets.boxX = m_width / 2;
    // The returned time, in seconds, paces the rest: the kit leaves, the next ones move up and the
    // shop or prompt appears relative to it.
    const double time = RewardBurst::flyResources(false, x, y, items, std::nullopt, bag, m_topContainer.get(), targets);
    if (ExplosionEffect* stars = bag->explosionEffect()) {
        const double guiScale = bag->screen()->guiScale();
        stars->burst(base::truncate(x / guiScale), base::truncate(y / guiScale));
    }
    // Comes before the count below, which decides between shop and prompt, so that the opened box
    // is no longer counted.
    progress.resources().removeBox(m_id_box);
    if (progress.resources().boxes_cnt() == 0) {
        addActuator(time + SHOP_AFTER_S)->onComplete(this, &BoxesScreen::buyStep);
    } else {
        // A clock time in whole seconds: a time of 2.4 with a MOVE_S of 0.3 and a PROMPT_AFTER_S
        // of 0.5 makes 3.5, cut to 3 seconds from now.
        m_nextTapDelay = core::Now::timestamp() + base::truncate(time + 2 * MOVE_S + PROMPT_AFTER_S);
    }
    // The opened kit leaves to the right after the burst.
    opened.button->setEnabled(false);
    core::iPuppet* clip = opened.clip.get();
    if (clip != nullptr) {
        auto* shown = static_cast<core::iDisplayObject*>(clip);
        const double half = clip->scaleX() / 2;
        addActuator(MOVE_S, shown,
                    {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, half),
                     base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, half)})
            ->delay(time)
            .ease(base::ease::quadOut);
    }
    auto* button = static_cast<core::GuiElement*>(opened.button);
    // x and y run as separate motions, x slowing down and y speeding up, which bends the path.
    // Both last equally long, and the end of the y motion starts the shrinking.
    addActuator(MOVE_S, button, {base::prop(&core::GuiElement::x, &core::GuiElement::setX, point(RIGHT_X))})
        ->delay(time)
        .ease(base::ease::quadOut);
    addActuator(MOVE_S, button, {base::prop(&core::GuiElement::y, &core::GuiElement::setY, pointY(RIGHT_Y))})
        ->delay(time)
        .ease(base::ease::quadIn)
        .onComplete(this, &BoxesScreen::shrinkKit, clip);
    // Keeps the clip alive for the motions that hold plain pointers to it. Moving the kit hands
    // over ownership while the clip stays where it is.
    m_leaving.push_back(std::move(opened));
    // Tells hide that the progress changed and has to be sent.
    m_was_shift = true;
    m_lockedBoxes = false;
    // Milliseconds for the countdown in onUpdate, with MIN_PACK_S as the least: at a minimum of 1
    // second, a flight of 0.4 still waits 1000.
    m_timeToNextScroll = base::truncate(std::max(time, MIN_PACK_S) * 1000);
    // With no instance left, a further call of shiftBoxes returns at once.
    m_boxInstance = nullptr;
}

void BoxesScreen::shrinkKit(core::iPuppet* p_clip) {
    if (p_clip == nullptr) return;
    addActuator(MOVE_S, static_cast<core::iDisplayObject*>(p_clip),
                {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, 0.0),
                 base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, 0.0)})
        ->onComplete(this, &BoxesScreen::onKitGone, p_clip);
}

void BoxesScreen::onKitGone(core::iPuppet* p_clip) {
    for (Kit& kit : m_leaving) {
        if (kit.clip.get() != p_clip) continue;
        if (kit.button != nullptr) kit.button->destroy();
        kit.button = nullptr;
        kit.clip = nullptr;
    }
    // Erased after the loop, since removing entries inside it would invalidate the iteration. An
    // empty clip marks the finished kit.
    std::erase_if(m_leaving, [](const Kit& p_kit) { return !p_kit.clip; });
}

// Closes the gap the opened kit left: the next kit travels from the left to the middle, and the
// one behind it grows in at the left. Kits further back keep their place.
void BoxesScreen::packKits() {
    std::vector<Kit> left;
    for (Kit& kit : m_lock_buttons) {
        if (kit.button != nullptr) left.push_back(std::move(kit));
    }
    m_lock_buttons = std::move(left);
    for (std::size_t i = 0; i < m_lock_buttons.size(); ++i) {
        Kit& kit = m_lock_buttons[i];
        // Positions shift with the gap: after kit 0 is gone, "1_8" becomes "0_8". With the old
        // text a tap would look up the wrong slot.
        kit.button->setUserData(std::to_string(i) + "_" + std::to_string(kit.boxId));
        if (kit.clip) kit.clip->setState("idle", false);
    }
    m_total->setText(std::to_string(m_lock_buttons.size()));
    if (m_lock_buttons.empty()) return;
    Kit& first = m_lock_buttons.front();
    placeKit(first, LEFT_X, LEFT_Y, WAITING_SCALE);
    // Enabled before the motion starts, so the kit can be tapped on its way to the middle.
    setHitArea(first, true);
    auto* button = static_cast<core::GuiElement*>(first.button);
    addActuator(MOVE_S, button, {base::prop(&core::GuiElement::x, &core::GuiElement::setX, point(MIDDLE_X))})
        ->ease(base::ease::quadIn);
    addActuator(MOVE_S, button, {base::prop(&core::GuiElement::y, &core::GuiElement::setY, pointY(MIDDLE_Y))})
        ->ease(base::ease::quadOut);
    if (first.clip) {
        const double full = modules()->screen()->assetsScale() * MIDDLE_SCALE;
        addActuator(MOVE_S, static_cast<core::iDisplayObject*>(first.clip.get()),
                    {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, full),
                     base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, full)});
    }
    m_box_animation = first.clip.get();
    startIdleAndShake();
    if (m_lock_buttons.size() > 1) {
        Kit& second = m_lock_buttons[1];
        // Starts at scale 0, so the kit appears at the left by growing instead of jumping there
        // from the row.
        placeKit(second, LEFT_X, LEFT_Y, 0);
        setHitArea(second, false);
        if (second.clip) {
            const double half = modules()->screen()->assetsScale() * WAITING_SCALE;
            addActuator(MOVE_S, static_cast<core::iDisplayObject*>(second.clip.get()),
                        {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, half),
                         base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, half)});
        }
    }
}

void BoxesScreen::onUpdate(int p_milliseconds) {
    GuiScreen::onUpdate(p_milliseconds);
    if (m_destroyed) return;
    // After a pack this guard runs down first, and the countdown to the next pack stands still
    // until it reaches 0, which keeps two packs from overlapping.
    m_scrolling = std::max(0, m_scrolling - p_milliseconds);
    if (m_timeToNextScroll > 0 && m_scrolling == 0) {
        m_timeToNextScroll -= p_milliseconds;
        if (m_timeToNextScroll <= 0) {
            m_timeToNextScroll = 0;
            m_scrolling = PACK_GUARD_MS;
            packKits();
        }
    }
    // 0 means no prompt is due. Clearing it makes the prompt return once per opened kit.
    if (m_nextTapDelay > 0 && core::Now::timestamp() >= m_nextTapDelay) {
        m_nextTapDelay = 0;
        showTapGroup(true);
        m_resultGroup->setVisible(false);
        m_opening = false;
    }
}

// --- the shop and closing ---

void BoxesScreen::buyStep() {
    if (m_destroyed) return;
    // On a hint pass, running out of kits closes the screen instead of offering the shop. The flag
    // is cleared first, so a later call goes to the shop.
    if (m_show_tutorial) {
        m_show_tutorial = false;
        onBtnClose();
        return;
    }
    signalOnBuyBox.dispatch();
    showTapGroup(false);
    m_resultGroup->setVisible(false);
}

void BoxesScreen::onBuyClick(core::Button*) {
    SceneUiStats::send(modules(), "boxes_shop");
    signalOnBuyBox.dispatch();
    // Keeps the middle kit from starting another shake; redraw clears it again.
    m_opening = true;
}

void BoxesScreen::onCloseBuyBoxBtn() {
    // Matters only on a hint pass with a kit still waiting: the guide points at the first kit
    // again, and the flag lets the next tap end that step.
    if (!m_show_tutorial || m_lock_buttons.empty() || m_lock_buttons.front().button == nullptr) return;
    if (iTutorial* tutorial = modules()->tutorial()) {
        const core::Button& first = *m_lock_buttons.front().button;
        tutorial->showTutorialStep("scene", modules()->progress()->completed_level() + 1, HINT_ORDER, HINT_STEP,
                                   first.x(), first.y() - HIT_SIZE / 2 + HINT_BELOW_TOP);
        m_hintStepShown = true;
    }
}

void BoxesScreen::onBtnClose(core::Button*) {
    // A locked screen ignores the button, which holds during the hint until a kit is tapped.
    if (m_destroyed || locked()) return;
    signalOnClose.dispatch();
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr)
        tutorial->stopTutorialStep(CLOSE_STEP);
}

// Undoes the hiding done in redraw. The button fades in from 0, and the guide points at it once
// the fade has ended.
void BoxesScreen::showCloseButton() {
    if (m_destroyed || m_btnClose == nullptr) return;
    m_btnClose->setVisible(true);
    m_btnClose->setAlpha(0);
    addActuator(CLOSE_FADE_S, static_cast<core::GuiElement*>(m_btnClose),
                {base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 1.0)})
        ->onComplete(this, &BoxesScreen::pointAtClose);
}

void BoxesScreen::pointAtClose() {
    iTutorial* tutorial = modules() == nullptr ? nullptr : modules()->tutorial();
    if (tutorial == nullptr) return;
    tutorial->showTutorialStep("scene", modules()->progress()->completed_level() + 1, CLOSE_ORDER, CLOSE_STEP,
                               m_btnClose->x(), m_btnClose->y());
}

void BoxesScreen::hide(bool p_withFade) {
    GuiRequirements* bag = modules();
    // Sends the progress only if a kit was opened since the last hide; the flag is cleared below,
    // so hiding twice sends it once.
    if (m_was_shift && bag != nullptr && bag->networkSystem() != nullptr && bag->progress() != nullptr) {
        bag->networkSystem()->sync(bag->progress()->exportData());
    }
    m_was_shift = false;
    m_show_tutorial = false;
    GuiScreen::hide(p_withFade);
}

// The prompt, buy button and count share one switch. Callers pair it with m_resultGroup, so that
// the prompt and the result are not shown together.
void BoxesScreen::showTapGroup(bool p_shown) {
    m_btnBuy->setVisible(p_shown);
    m_tapText->setVisible(p_shown);
    m_totalGroup->setVisible(p_shown);
}

}  // namespace gui
