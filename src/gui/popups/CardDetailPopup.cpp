/*
 * Builds the paged view of one card set and settles what the player is owed for it. _init makes
 * the parts that stay, and setCardSet then refills them for a set, so it has to run after _init
 * and before any paging. Arrows and drags both end in showNextCard or showPrevCard, which move
 * through goTo. showReward locks the paging until the helper's close signal reaches
 * onCloseCardSet; from there a timer leads to onFadeStart and the finished fade to onFaded.
 */
#include "gui/popups/CardDetailPopup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Tween.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinition.h"
#include "game/progress/Progress.h"
#include "gui/FlyingResource.h"
#include "gui/FlyingResources.h"
#include "gui/FontColor.h"

namespace gui {

using core::LocalizationSystem;

CardDetailPopup::CardDetailPopup(GuiRequirements* p_modules) : GuiScreen(p_modules, "CardDetailPopup") {}

// The y is the middle line of the bottom box: on a screen 600 high it is 600 - 8 - 60 = 532.
std::pair<double, double> CardDetailPopup::closePosition(double p_width, double p_height) {
    return {p_width - 42, p_height - BOX_BOTTOM - BOX_HEIGHT / 2};
}

// The share is capped at 1, so a box is shrunk but not stretched. A box 400 wide on a screen 360
// wide gets (360 - 8) / 400 = 0.88. A box without a width gives 1 instead of a division by zero.
double CardDetailPopup::boxFit(double p_screenWidth, double p_boxWidth) {
    return p_boxWidth > 0 ? std::min(1.0, (p_screenWidth - 2 * BOX_MARGIN) / p_boxWidth) : 1;
}

void CardDetailPopup::_init() {
    GuiScreen::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    core::iRenderSystem* render = bag->renderSystem();

    // Opaque, and it takes every tap so that the collection below gets none.
    coverBackground(BACKGROUND);
    m_background->setMouseEnabled(true);

    m_strip = render->createContainer();
    m_contentContainer->add(m_strip.get());
    m_pages = base::makeOwned<PageStrip>(m_strip.get(), m_width);

    m_title = base::makeOwned<core::Label>();
    m_title->init(0, TITLE_Y, m_contentContainer.get(), "", render);
    m_title->setFontSize(TITLE_FONT_SIZE);
    // The set's name stands on the pale wallpaper: in ink it reads.
    m_title->setColor(FontColor::ON_PALE);

    m_btnNext = addSideArrow("next", ARROW, m_width - ARROW_INSET, m_height / 2 - 40, false);
    m_btnPrev = addSideArrow("prev", ARROW, ARROW_INSET, m_height / 2 - 40, true);
    m_btnNext->signalOnMouseClick.add(this, &CardDetailPopup::showNextCard);
    m_btnPrev->signalOnMouseClick.add(this, &CardDetailPopup::showPrevCard);

    auto box = base::makeOwned<BlueBox>(bag, false, BOX_HEIGHT);
    box->init();
    box->setPosition(m_width / 2, m_height - BOX_BOTTOM - BOX_HEIGHT);
    // Measured once the box is initialised, and kept: the reward row and the subtitle are scaled
    // by it too, so that they stay inside the shrunk box.
    m_boxFit = boxFit(m_width, box->width());
    box->setScaleX(m_boxFit);
    box->addToContainer(m_contentContainer.get());
    m_box = addElement(std::move(box));
    m_subtitle = base::makeOwned<core::Label>();
    m_subtitle->init(0, 0, m_contentContainer.get(), "", render);
    m_subtitle->setFontSize(SUBTITLE_FONT_SIZE);

    m_btnClose = addButton("close", CLOSE_FACE, m_contentContainer.get());
    const double buttons = bag->screen()->buttonsScale();
    m_btnClose->setFaceScale(buttons, buttons);
    const auto [closeX, closeY] = closePosition(m_width, m_height);
    m_btnClose->setPosition(closeX, closeY);
    m_btnClose->signalOnMouseClick.add(this, &CardDetailPopup::onBtnClose);

    m_rewardsHelper =
        base::makeOwned<RewardsHelper>(bag, m_width, m_height, centerX(), centerY(), m_contentContainer.get());
}

// --- opening a set ---

void CardDetailPopup::setCardSet(const std::shared_ptr<game::CardSetDefinition>& p_set) {
    GuiRequirements* bag = modules();
    if (bag == nullptr || !p_set) return;
    m_set = p_set;
    m_index = 0;
    // A set card left up when the collection closed goes with the old set.
    if (EventPopup* left = m_rewardsHelper->shown()) {
        m_rewardsHelper->signalOnCloseCardSet.remove(this, &CardDetailPopup::onCloseCardSet);
        m_rewardsHelper->take(left);
    }
    // m_pageItems holds plain pointers to the pages that m_cardPages owns, so the two lists are
    // emptied and filled together.
    m_cardPages.clear();
    m_pageItems.clear();
    m_strip->setX(0);

    m_title->setText(LocalizationSystem::trans(m_set->name));
    // Centred by the width of the new text, so the text has to be set first.
    m_title->setPosition(centerX() - m_title->width() / 2.0, TITLE_Y);

    // Pages follow the order of the definitions; nothing is sorted here.
    std::vector<std::shared_ptr<game::CardDefinition>> cards;
    for (const auto& card : bag->definitionsSystem()->cardDefinitions()->all()) {
        if (card->id_card_set == m_set->id_def()) cards.push_back(card);
    }
    m_pageCount = static_cast<int>(cards.size());
    // The strip gets one page even for a set without cards, while m_pageCount keeps the true 0.
    m_pages->setCount(std::max(1, m_pageCount));
    m_pages->goTo(1);
    // Puts the strip at page one's place outright, whatever goTo has left it at.
    m_strip->setX(0);

    game::Progress* progress = bag->progress();
    int granted = 0;
    for (const auto& card : cards) {
        // A card is due when it is not yet held and its level has been completed: one of level 12
        // from completed level 12 on. The first test keeps a second opening from granting it
        // again.
        const bool due = !progress->cards().hasCard(card->id_def()) && card->level <= progress->completed_level();
        if (due) {
            progress->cards().addCard(card->id_def());
            ++granted;
        }
        auto page = base::makeOwned<CardDetail>(bag, m_width, m_height, card, m_set, m_pageCount);
        page->init();
        page->addToContainer(m_strip.get());
        // The plain pointer is taken before the move, which leaves page empty.
        m_pageItems.push_back(page.get());
        m_cardPages.push_back(std::move(page));
    }

    clearRewardRow();
    m_owned = 0;
    for (std::size_t k = 0; k < m_pageItems.size(); ++k) {
        // Page k + 1 stands k screen widths along the strip: the third page at x 800 on a screen
        // 400 wide. owned() starts as false, so it is read only after show.
        m_pageItems.at(k)->show(static_cast<int>(k) + 1, static_cast<double>(k) * m_width, 0);
        if (m_pageItems.at(k)->owned()) ++m_owned;
    }

    // The reward is the completing grant's: stored together with the cards,
    // so no run of the game can end between them.
    if (granted > 0 && m_owned == m_pageCount) {
        // Reached only by the opening that grants the last card. With 7 of 8 held and the eighth
        // due, granted is 1 and the reward is paid; the next opening grants nothing and pays
        // nothing. A set without cards has 0 of 0 owned, but granted stays 0.
        const core::ReasonStat reason(REASON, m_set->id_def(), 1);
        for (const game::LevelRewardDefinition& reward : m_set->rewards) {
            if (!reward.rewardDefinition) continue;
            progress->resources().addResource(reward.rewardDefinition->id_def(), reward.cnt, reason);
        }
    }

    if (m_owned < m_pageCount) {
        core::iRenderSystem* render = bag->renderSystem();
        const double art = bag->screen()->assetsScale();
        const double rowY = m_height - BOX_BOTTOM - REWARD_ROW_FROM_BOTTOM;
        // The row starts 120 units left of the centre and goes on in steps of 100, both shrunk
        // with the box: at a fit of 0.5 they are 60 and 50.
        double x = centerX() - REWARD_LEFT * m_boxFit;
        for (const game::LevelRewardDefinition& reward : m_set->rewards) {
            const auto asset = reward.rewardDefinition ? reward.rewardDefinition->asset() : nullptr;
            auto icon = render->createSprite();
            icon->initialize(asset ? std::optional<std::string>(asset->file) : std::nullopt);
            // An asset scale of 0 counts as 1, as does a missing asset, so that the icon does not
            // shrink to nothing.
            const double scale = art * (asset && asset->scale != 0 ? asset->scale : 1) * REWARD_SCALE;
            icon->setScale(scale, scale);
            icon->setPosition(x, rowY);
            icon->addToContainer(m_contentContainer.get());
            auto count = base::makeOwned<core::Label>();
            count->init(0, 0, m_contentContainer.get(), std::to_string(reward.cnt), render);
            count->setFontSize(0.9);
            count->setPosition(x + icon->width() / 2.0 + 3, rowY - count->height() / 2.0);
            m_rewardIcons.push_back(std::move(icon));
            m_rewardCounts.push_back(std::move(count));
            x += REWARD_STEP * m_boxFit;
        }
    }
    // Comes after the counts and the reward row, since the subtitle's wording depends on the first
    // and its height in the box on the second.
    localize();
    m_btnPrev->setVisible(false);
    m_btnNext->setVisible(m_pageCount >= 2);
}

void CardDetailPopup::clearRewardRow() {
    m_rewardIcons.clear();
    m_rewardCounts.clear();
}

void CardDetailPopup::localize() {
    // Without a label or a set there is nothing to word yet; setCardSet calls this again once both
    // are there.
    if (!m_subtitle || !m_set) return;
    const int missing = m_pageCount - m_owned;
    const std::string text = missing <= 0 ? LocalizationSystem::trans(COMPLETE_TEXT)
                                          : LocalizationSystem::trans(MISSING_TEXT, {std::to_string(missing)});
    // setText returns the height of the wrapped text, which the centring below needs.
    const int height = core::Label::setText(text, base::truncate(SUBTITLE_WRAP * m_boxFit), *m_subtitle);
    // Above the reward row when there is one, else in the box's middle.
    const double boxTop = m_height - BOX_BOTTOM - BOX_HEIGHT;
    // With a reward row the text's middle lies 0.36 * 120 = 43.2 units below the box's top,
    // without one 60.
    const double middle = m_rewardIcons.empty() ? boxTop + BOX_HEIGHT / 2 : boxTop + BOX_HEIGHT * 0.36;
    m_subtitle->setPosition(centerX() - 30 * m_boxFit - m_subtitle->width() / 2.0, middle - height / 2.0);
}

// --- paging ---

void CardDetailPopup::goTo(int p_page) {
    // The index counts down from 0: page 3 is stored as -2, and page() turns it back with 1 -
    // m_index. It is set before refreshArrows, which reads page().
    m_index = 1 - p_page;
    m_pages->goTo(p_page);
    refreshArrows();
}

void CardDetailPopup::refreshArrows() {
    m_btnNext->setVisible(page() < m_pageCount);
    m_btnPrev->setVisible(page() > 1);
}

void CardDetailPopup::showNextCard(core::Button*) {
    // Clicks and drags share this check, so neither can page during the reward or past the last
    // card.
    if (!m_active || m_locked || page() >= m_pageCount) return;
    goTo(page() + 1);
}

void CardDetailPopup::showPrevCard(core::Button*) {
    if (!m_active || m_locked || page() <= 1) return;
    goTo(page() - 1);
}

// The number of owned cards serves as the page number, which is the last owned card's page when
// the owned ones come first: 3 owned of 8 opens page 3. With none owned it is page 1. The inner
// max keeps the upper bound from falling below the lower one in a set without cards, as clamp
// requires.
void CardDetailPopup::scrollToLast() { goTo(std::clamp(m_owned, 1, std::max(1, m_pageCount))); }

void CardDetailPopup::onMouseDown(double p_x, double) {
    if (m_active) m_pages->press(p_x);
}

void CardDetailPopup::onMouseMove(double p_x, double) {
    if (m_active) m_pages->move(p_x);
}

void CardDetailPopup::onMouseUp(double p_x, double) {
    if (!m_active || !m_pages->dragging()) return;
    // Refused while locked: back to the page it was on.
    m_pages->releaseTo(p_x, *this, &CardDetailPopup::showNextCard, &CardDetailPopup::showPrevCard);
}

// --- the set reward ---

std::vector<std::pair<int, int>> CardDetailPopup::rewardIcons(
    const std::vector<game::LevelRewardDefinition>& p_rewards) {
    // Each pair is a resource id and an amount, and a reward's amounts add up to its cnt: 17
    // becomes 7, 7 and 3, while 14 becomes 7 and 7 with no rest. Rewards without a definition or
    // with a count of 0 or less give no icon.
    std::vector<std::pair<int, int>> icons;
    for (const game::LevelRewardDefinition& reward : p_rewards) {
        if (!reward.rewardDefinition || reward.cnt <= 0) continue;
        const int id = reward.rewardDefinition->id_def();
        for (int piece = 0; piece < reward.cnt / ICON_PIECE; ++piece) icons.emplace_back(id, ICON_PIECE);
        if (reward.cnt % ICON_PIECE != 0) icons.emplace_back(id, reward.cnt % ICON_PIECE);
    }
    return icons;
}

void CardDetailPopup::showReward() {
    if (!m_set || m_owned < m_pageCount) return;
    m_locked = true;
    // Added before the card is sent off, so that its closing cannot be missed; addOnce leaves no
    // listener behind for the next reward.
    m_rewardsHelper->signalOnCloseCardSet.addOnce(this, &CardDetailPopup::onCloseCardSet);
    m_rewardsHelper->flyCardSet(m_set->id_def());
}

void CardDetailPopup::onCloseCardSet(std::shared_ptr<game::CardSetDefinition> p_set, EventPopup* p_popup) {
    m_locked = false;
    // Ownership moves here from the helper, which keeps the card alive until its fade is over.
    m_closingCard = m_rewardsHelper->take(p_popup);
    // Credited with the completing cards; these icons only show the reward going home.
    const auto icons = rewardIcons(p_set ? p_set->rewards : std::vector<game::LevelRewardDefinition>{});
    FlyingResources* flights = modules()->flyingResources();
    base::Random& random = base::Random::shared();
    const int startX = centerX() + static_cast<int>(ICON_START_X);
    const int startY = centerY() + static_cast<int>(ICON_START_Y);
    for (std::size_t i = 0; i < icons.size() && flights != nullptr; ++i) {
        // Angles from 200 to 340 degrees have a negative sine, and y grows downwards, so each icon
        // first heads for a point above its start: 270 degrees with radius 100 is 100 units
        // straight up.
        const double angle = random.range(ARC_MIN_DEGREES, ARC_MAX_DEGREES) * std::numbers::pi / 180;
        const int radius = random.range(ARC_MIN_RADIUS, ARC_MAX_RADIUS);
        FlyingResource* icon = flights->createFlyingResource();
        icon->add_reward = false;
        icon->init();
        icon->fly(static_cast<double>(i) * ICON_STAGGER, false, startX, startY,
                  base::truncate(startX + radius * std::cos(angle)), base::truncate(startY + radius * std::sin(angle)),
                  centerX(), centerY(), icons.at(i).first, icons.at(i).second, std::nullopt);
        m_topContainer->add(icon->container());
    }
    // The card stays until the last icon's start: 5 icons give 4 * 0.05 = 0.2 seconds. The empty
    // list is handled apart because size() - 1 would wrap round to a huge unsigned number.
    const double wait = icons.empty() ? 0 : static_cast<double>(icons.size() - 1) * ICON_STAGGER;
    base::TweenClock::shared().timer(wait)->onComplete(this, &CardDetailPopup::onFadeStart);
}

void CardDetailPopup::onFadeStart() {
    EventPopup* card = m_closingCard.get();
    // The card is gone once _destroy has run, so the pointer is checked when the timer ends.
    if (card == nullptr) return;
    base::TweenClock::shared()
        .start(card->container(), FADE_SECONDS,
               {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)})
        ->onComplete(this, &CardDetailPopup::onFaded);
}

// m_closingCard is the card's owner, so clearing it destroys the card, by now at alpha 0.
void CardDetailPopup::onFaded() { m_closingCard = nullptr; }

void CardDetailPopup::_destroy() {
    // The fade works on the card's container, so it is stopped before the card is destroyed.
    if (m_closingCard) base::TweenClock::shared().stopTarget(m_closingCard->container());
    m_closingCard = nullptr;
    m_rewardsHelper = nullptr;
    // PageStrip was given a plain pointer to m_strip, and the card pages stand in it, so both go
    // before the strip does.
    m_pages = nullptr;
    clearRewardRow();
    m_cardPages.clear();
    m_title = nullptr;
    m_subtitle = nullptr;
    destroyChildren();
    m_strip = nullptr;
    GuiScreen::_destroy();
}

}  // namespace gui
