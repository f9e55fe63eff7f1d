/*
 * Shows a one-time news message in one of two forms chosen by conversion(): a table of converted
 * amounts read from metadata flags, or a row of gift icons with counts. _init() builds the frame
 * for both, and show() adds the rows or icons. giveRewards() then sends pieces flying from the
 * places where those stood, with m_placeX and m_placeY as the moving start point that fly()
 * advances. end() marks the news as done, syncs the progress and hides the popup; m_given and
 * m_ended keep each of these two stages from running twice.
 */
#include "gui/popups/news_popup/NewsPopup.h"

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/Metadata.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinitions.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "gui/FlyingResource.h"
#include "gui/FontColor.h"
#include "gui/components/PowerUpBombPuppet.h"
#include "gui/components/PowerUpDamagePuppet.h"
#include "gui/components/PowerUpRecolorPuppet.h"
#include "gui/popups/PanelSize.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {
// Resource ids, used for icons, statistics and flights. They overlap with the power-up ids below
// (2 is both GEMS and BOMB), so the two kinds travel in separate parameters.
constexpr int GEMS = 2;
constexpr int GOLD = 3;
constexpr int EXPERIENCE = 6;
constexpr int THEORY = 7;
constexpr int RECOLOR = 1;
constexpr int BOMB = 2;
constexpr int DAMAGE = 3;
constexpr double PLACE_SHIFT = 70;
constexpr double ROWS_TOP = 40;

// Gives an empty name when the definitions or the reward itself are not there, so callers need no
// check of their own.
std::string rewardIcon(GuiRequirements* p_bag, int p_id) {
    if (p_bag == nullptr || p_bag->definitionsSystem() == nullptr) return "";
    game::RewardDefinitions* rewards = p_bag->definitionsSystem()->rewardDefinitions();
    auto reward = rewards != nullptr ? rewards->get(p_id) : nullptr;
    return reward ? reward->icon_file() : "";
}
}  // namespace

// Splits a flag at its first colon into two numbers: "12:240" gives {12, 240}, and "12" without a
// colon gives {12, 0}.
std::pair<int, int> NewsPopup::readFlag(int p_flag) {
    const std::string text = core::Metadata::getItem(p_flag);
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return {base::textToInt(text), 0};
    return {base::textToInt(text.substr(0, colon)), base::textToInt(text.substr(colon + 1))};
}

// Splits an amount into the pieces that fly separately. Gems go in lumps of GEMS_PIECE, everything
// else one by one, and a remainder flies first. If the lump were 5, 12 gems would become 2, 5 and
// 5, while 3 gold become 1, 1 and 1. The pieces add up to p_amount; zero or less gives none.
std::vector<PackageFlights::Piece> NewsPopup::cut(int p_resourceId, int p_amount, int p_powerUp) {
    std::vector<PackageFlights::Piece> pieces;
    if (p_amount <= 0) return pieces;
    // For a power-up the resource id is ignored: the piece carries the common power-up kind and
    // p_powerUp tells which one it is.
    const int id = p_powerUp > 0 ? FlyingResource::KIND_POWER_UP : p_resourceId;
    const int size = p_powerUp == 0 && p_resourceId == GEMS ? GEMS_PIECE : 1;
    if (p_amount % size != 0) pieces.push_back({id, p_amount % size, p_powerUp});
    for (int i = 0; i < p_amount / size; ++i) pieces.push_back({id, size, p_powerUp});
    return pieces;
}

void NewsPopup::_init() {
    m_showGems = true;
    m_backgroundClickEnabled = false;
    // The proportion differs between the two forms and is set before the base _init(), after which
    // m_popupWidth and m_popupHeight are used for placing the parts.
    setPanelProportion(conversion() ? HEIGHT_FACTOR_13_6 : HEIGHT_FACTOR);
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;
    // With the close button hidden and background clicks off, the player leaves through the
    // continue button.
    if (core::Button* close = closeButton()) close->setVisible(false);

    m_text = base::makeOwned<core::Label>();
    m_text->init(0, 0, m_panelContainer.get(), "", render);
    m_text->setFontSize(TEXT_FONT_SIZE);
    m_text->setColor(FontColor::TEXT);
    m_text->hAlignCenter();

    const double boxWidth = m_popupWidth - 2.0 * PanelSize::FRAME_INSET;
    auto box = base::makeOwned<BlueBox>(m_modules, true, BOX_HEIGHT);
    box->init();
    // Stretches the box sideways to fit between the frame's edges. The check avoids a division by
    // zero when the box has no width yet.
    if (box->width() > 0) box->setScale(boxWidth / box->width(), 1);
    box->setPosition(0, -BOX_HEIGHT / 2 + ROWS_TOP - 10);
    box->addToContainer(m_panelContainer.get());
    // The box and the column heads are made in both forms and merely hidden for gifts, so later
    // code can rely on them being built.
    box->setVisible(conversion());
    // Ownership passes to the popup's elements; the returned pointer is what show() uses later to
    // hide the box.
    m_box = addElement(std::move(box));
    auto column = [this](const char* p_name, double p_x) {
        core::ShadowLabel* label = addLabel(p_name);
        label->setFontSize(0.8);
        label->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
        label->setPosition(p_x, ROWS_TOP - BOX_HEIGHT / 2 + 4);
        label->addToContainer(m_panelContainer.get());
        label->setVisible(conversion());
        return label;
    };
    m_before = column("before", -PLACE_SHIFT);
    m_now = column("now", PLACE_SHIFT - 20);

    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    m_continue = addButton("continue", CONTINUE_FACE, m_panelContainer.get());
    m_continue->setFaceScale(scale, scale);
    m_continue->scaleEffect = true;
    m_continue->setPosition(0, m_popupHeight / 2.0 - BUTTON_BOTTOM);
    m_continue->setLabel();
    m_continue->setFontSize(CAPTION_FONT_SIZE);
    m_continue->signalOnMouseClick.add(this, &NewsPopup::onContinue);
}

void NewsPopup::localize() {
    setTitle(core::LocalizationSystem::trans(TITLE), PanelSize::titleWrap(m_popupWidth));
    if (m_text) {
        const std::string text = core::LocalizationSystem::trans(conversion() ? TEXT_13_6 : TEXT_13_5);
        // Wraps the text to the panel first, as the centring below needs the resulting width.
        core::Label::setText(text, m_popupWidth - 2 * PanelSize::FRAME_INSET - 10, *m_text);
        m_text->setPosition(-m_text->width() / 2.0, -m_popupHeight / 2.0 + TEXT_TOP);
    }
    if (m_before != nullptr) m_before->setText(core::LocalizationSystem::trans(COLUMN_BEFORE));
    if (m_now != nullptr) m_now->setText(core::LocalizationSystem::trans(COLUMN_NOW));
    if (m_continue != nullptr) m_continue->setText(core::LocalizationSystem::trans(CONTINUE_TEXT));
}

void NewsPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    GuiRequirements* bag = modules();
    if (bag != nullptr && bag->tutorial() != nullptr) bag->tutorial()->hide();
    // A second show() finds rows or icons in place and stops here, so they are not added again.
    if (!m_panelContainer || !m_rows.empty() || !m_giftIcons.empty()) return;
    m_placeX = -PLACE_SHIFT;
    m_placeY = ROWS_TOP - BOX_HEIGHT / 2 + 44;
    if (conversion()) {
        const auto boxes = readFlag(core::Metadata::NEWS_13_6_GEMS_FROM_BOXES);
        const auto exps = readFlag(core::Metadata::NEWS_13_6_GEMS_FOR_EXPS);
        const auto theory = readFlag(core::Metadata::NEWS_13_6_GEMS_FOR_THEORY);
        if (boxes.first + exps.first + theory.first == 0) {
            // Nothing was converted: the text alone.
            if (m_box != nullptr) m_box->setVisible(false);
            if (m_before != nullptr) m_before->setVisible(false);
            if (m_now != nullptr) m_now->setVisible(false);
            // The panel shrinks to fit the text alone. Whatever was placed from the old height has
            // to follow: localize() moves the text to the new top and the button is set to the new
            // bottom.
            m_popupHeight = base::truncate(m_popupWidth * SHORT_FACTOR);
            initBackgroundHeight();
            localize();
            if (m_continue != nullptr) m_continue->setY(m_popupHeight / 2.0 - BUTTON_BOTTOM);
        } else {
            // The order of these rows must match the order of flags in giveRewards(), which steps
            // down the table row by row to find where each flight starts.
            const std::pair<std::string, std::pair<int, int>> lines[] = {
                {BOXES_ICON, boxes}, {rewardIcon(bag, EXPERIENCE), exps}, {rewardIcon(bag, THEORY), theory}};
            double y = m_placeY;
            for (const auto& [icon, amounts] : lines) {
                auto row = base::makeOwned<RewardRow>(m_modules);
                row->init();
                row->show("resource", icon, amounts.first, amounts.second);
                row->setPosition(0, y);
                row->addToContainer(m_panelContainer.get());
                m_rows.push_back(addElement(std::move(row)));
                y += ROW_STEP;
            }
        }
    } else {
        // Centres four icons around 0: they stand at -1.5, -0.5, 0.5 and 1.5 steps.
        const double startX = -ICON_STEP * 1.5;
        const double iconY = 6;
        // Takes over the icon, puts it in its column and sets the count 22 below it. The index
        // also names the label, so it has to differ from call to call.
        auto place = [&](base::Owned<core::GuiElement> p_icon, int p_count, int p_index) {
            const double x = startX + ICON_STEP * p_index;
            p_icon->setPosition(x, iconY);
            p_icon->addToContainer(m_panelContainer.get());
            m_giftIcons.push_back(addElement(std::move(p_icon)));
            core::ShadowLabel* count = addLabel("gift_count_" + std::to_string(p_index));
            count->setFontSize(0.9);
            count->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
            count->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_TOP);
            count->setPosition(x, iconY + 22);
            count->setText(std::to_string(p_count));
            count->addToContainer(m_panelContainer.get());
            // A power-up's count waits for its clip, which may still be loading.
            if (auto* clip = dynamic_cast<PowerUpPuppet*>(m_giftIcons.back()); clip != nullptr && !clip->built()) {
                count->setVisible(false);
                // The label pointer is captured by value, because the local variable is gone by
                // the time the clip is built.
                clip->signalOnBuilt.add(this, [count] { count->setVisible(true); });
            }
        };
        auto gold = base::makeOwned<core::NormalSprite>(m_modules, rewardIcon(bag, GOLD));
        place(std::move(gold), GIFT_GOLD, 0);
        base::Owned<core::GuiElement> icons[] = {base::makeOwned<PowerUpRecolorPuppet>(m_modules),
                                                 base::makeOwned<PowerUpDamagePuppet>(m_modules),
                                                 base::makeOwned<PowerUpBombPuppet>(m_modules)};
        for (int i = 0; i < 3; ++i) {
            icons[i]->init();
            icons[i]->setScale(0.6, 0.6);
            place(std::move(icons[i]), GIFT_POWER_UPS, i + 1);
        }
    }
    core::GfxLoader::start();
}

// Flight ends in the order gems, gold and a third point 30 below the gems counter, which has no
// counter of its own. A counter without a group yields a default point.
PackageFlights::Targets NewsPopup::targets() const {
    auto at = [](const Counter& p_counter) {
        return p_counter.group ? PackageFlights::Point{p_counter.group->x(), p_counter.group->y()}
                               : PackageFlights::Point{};
    };
    const PackageFlights::Point gems = at(this->gems());
    return {gems, at(gold()), {gems.x, gems.y + 30}};
}

// Reports one reward to the statistics and launches its pieces, returning the stagger that the
// flights give. When there is nothing to fly or no progress it returns 0 and leaves the start
// point where it was.
double NewsPopup::fly(int p_resourceId, int p_amount, int p_powerUp) {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr || p_amount <= 0 || !m_panelContainer) return 0;
    const core::ReasonStat reason(m_name);
    if (p_powerUp > 0) {
        bag->progress()->powerUps().sendStats(p_powerUp, p_amount, reason);
    } else {
        bag->progress()->resources().sendResourceStats(p_resourceId, p_amount, reason);
    }
    // The place is kept in panel coordinates and converted here, since the pieces fly in the top
    // container rather than in the panel.
    const PackageFlights::Point start{screenX(m_placeX), screenY(m_placeY)};
    const double stagger =
        PackageFlights::fly(bag, m_topContainer.get(), start, cut(p_resourceId, p_amount, p_powerUp), targets(), true);
    if (conversion()) {
        // Moves on to the next reward's place: down a row in the table, right a column among the
        // gifts.
        m_placeY += ROW_STEP;
    } else {
        m_placeX += ICON_STEP;
    }
    return stagger;
}

void NewsPopup::giveRewards() {
    // Continue stays on screen until the popup ends: the rewards go out once.
    if (std::exchange(m_given, true)) return;
    if (m_continue != nullptr) m_continue->setEnabled(false);
    double stagger = 0;
    if (conversion()) {
        // Flights start from the right-hand column, whereas show() left the place at the left-hand
        // one; y returns to the first row.
        m_placeX = PLACE_SHIFT;
        m_placeY = ROWS_TOP - BOX_HEIGHT / 2 + 44;
        for (const int flag : {core::Metadata::NEWS_13_6_GEMS_FROM_BOXES, core::Metadata::NEWS_13_6_GEMS_FOR_EXPS,
                               core::Metadata::NEWS_13_6_GEMS_FOR_THEORY}) {
            const int gems = readFlag(flag).first;
            if (gems != 0) {
                stagger += fly(GEMS, gems);
            } else {
                // fly() is not called for an empty row, so the step is made here. If the second
                // flag is 0, the third one still starts two steps below the first.
                m_placeY += ROW_STEP;
            }
        }
    } else {
        m_placeX = -ICON_STEP * 1.5;
        m_placeY = 6;
        stagger += fly(GOLD, GIFT_GOLD);
        // The resource id is 0 because both the statistics and cut() go by the power-up id when
        // one is given.
        stagger += fly(0, GIFT_POWER_UPS, DAMAGE);
        stagger += fly(0, GIFT_POWER_UPS, RECOLOR);
        stagger += fly(0, GIFT_POWER_UPS, BOMB);
    }
    // The sum is used only to tell whether something flew. With nothing in the air the popup ends
    // at once; otherwise it waits END_DELAY_S, whatever the sum.
    if (stagger == 0) {
        end();
        return;
    }
    if (core::Actuator* timer = addActuator(END_DELAY_S).live()) timer->onComplete(this, &NewsPopup::end);
}

// Closes the news for good. The flag in the metadata is written before the sync and the hiding,
// and m_ended makes a repeated call do nothing.
void NewsPopup::end() {
    if (std::exchange(m_ended, true)) return;
    if (conversion()) {
        core::Debug::info("set NEWS_13_6 = 2");
        core::Metadata::setItem(core::Metadata::NEWS_13_6, "2");
    } else {
        core::Metadata::setItem(core::Metadata::NEWS_13_5, "2");
    }
    GuiRequirements* bag = modules();
    if (bag != nullptr && bag->networkSystem() != nullptr && bag->progress() != nullptr) {
        bag->networkSystem()->sync(bag->progress()->exportData());
    }
    hide();
}

// Brings back the tutorial that show() hid, before the popup itself goes.
void NewsPopup::hide(bool p_withFade) {
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) bag->tutorial()->show();
    Popup::hide(p_withFade);
}

// Releases the text label ahead of the base class, whose teardown takes care of the rest of the
// popup.
void NewsPopup::_destroy() {
    m_text = nullptr;
    Popup::_destroy();
}

}  // namespace gui
