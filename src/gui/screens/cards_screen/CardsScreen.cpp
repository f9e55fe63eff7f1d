/*
 * Lays the card categories side by side on one strip, moves between them by arrows or swipes, and
 * opens a set's detail popup over them. Taps travel from tile to page to onDetail, which shows the
 * popup; while it is up, mouse input goes to the popup alone. At one particular level a guide
 * runs: showTutorial locks paging and hides the close button, showFirstTileStep lifts the first
 * tile above the dark layer, onDetail puts it back, and afterGuide unlocks the screen. The guide's
 * state is spread over m_locked, m_liftedTile and a stored flag, which have to change together.
 */
#include "gui/screens/cards_screen/CardsScreen.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

CardsScreen::CardsScreen(GuiRequirements* p_modules) : GuiScreen(p_modules, "CardsScreen") {}

iTutorial* CardsScreen::guide() const { return modules() != nullptr ? modules()->tutorial() : nullptr; }

void CardsScreen::_init() {
    GuiScreen::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    core::iRenderSystem* render = bag->renderSystem();
    const double art = bag->screen()->assetsScale();
    // A screen narrower than the column shares its own width among the tiles,
    // less a margin each side so the outer sets keep clear of the window's edges.
    m_columnWidth = std::min(m_height / COLUMN_RATIO, m_width - 2 * NARROW_MARGIN);
    // Three tiles and two gaps of 5 fill the column: a column of 600 gives (600 - 10) / 3 = 196.67
    // before truncation.
    m_tileWidth = base::truncate((m_columnWidth - 10) / 3);

    coverBackground(BACKGROUND);

    m_strip = render->createContainer();
    m_contentContainer->add(m_strip.get());
    m_pages = base::makeOwned<PageStrip>(m_strip.get(), m_width);
    const auto categories = bag->definitionsSystem()->cardCategoryDefinitions()->all();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        auto page = base::makeOwned<CardCategoryItem>(bag, categories.at(i), m_tileWidth, m_height);
        // Page i starts i screen widths to the right, so moving the strip by one screen width
        // shows the neighbouring page.
        page->container()->setX(static_cast<double>(i) * m_width);
        m_strip->add(page->container());
        page->onDetailSignal.add(this, &CardsScreen::onDetail);
        m_categories.push_back(std::move(page));
    }
    m_count = static_cast<int>(m_categories.size());
    // The strip is told of at least one page even when there are no categories; m_count itself
    // stays 0, which keeps both arrows hidden.
    m_pages->setCount(std::max(1, m_count));

    // Centres the row of dots: with 4 pages the first stands 30 left of the centre and the last 30
    // right of it.
    const double dotsLeft = centerX() - (m_count - 1) * DOT_STEP / 2;
    for (int i = 0; i < m_count; ++i) {
        auto dot = render->createSprite();
        dot->initialize(DOT_OFF);
        dot->setScale(art, art);
        dot->setPosition(dotsLeft + i * DOT_STEP, DOTS_Y);
        dot->addToContainer(m_contentContainer.get());
        m_dots.push_back(std::move(dot));
    }

    m_btnNext = addSideArrow("next", ARROW, m_width - ARROW_INSET, ARROWS_Y, false);
    m_btnPrev = addSideArrow("prev", ARROW, ARROW_INSET, ARROWS_Y, true);
    m_btnNext->signalOnMouseClick.add(this, &CardsScreen::showNextCategory);
    m_btnPrev->signalOnMouseClick.add(this, &CardsScreen::showPrevCategory);

    auto box = base::makeOwned<BlueBox>(bag, false, CardDetailPopup::BOX_HEIGHT);
    box->init();
    box->setPosition(m_width / 2, m_height - CardDetailPopup::BOX_BOTTOM - CardDetailPopup::BOX_HEIGHT);
    // The fit is taken from the box's unscaled width, so it has to be worked out before setScaleX.
    // localize uses it again for the text inside the box.
    m_boxFit = CardDetailPopup::boxFit(m_width, box->width());
    box->setScaleX(m_boxFit);
    box->addToContainer(m_contentContainer.get());
    m_box = addElement(std::move(box));
    m_bottomText = base::makeOwned<core::Label>();
    m_bottomText->init(0, 0, m_contentContainer.get(), "", render);
    m_bottomText->setFontSize(BOTTOM_FONT_SIZE);
    m_btnClose = addButton("close", CLOSE_FACE, m_contentContainer.get());
    const double buttons = bag->screen()->buttonsScale();
    m_btnClose->setFaceScale(buttons, buttons);
    const auto [closeX, closeY] = CardDetailPopup::closePosition(m_width, m_height);
    m_btnClose->setPosition(closeX, closeY);
    m_btnClose->signalOnMouseClick.add(this, &CardsScreen::onBtnClose);

    m_popup = base::makeOwned<CardDetailPopup>(bag);
    m_popup->init();
    m_popup->signalOnClose.add(this, &CardsScreen::onPopupClose);
    // Comes after the dots, arrows and page strip are made, because goTo touches all three.
    goTo(1);
    // Puts the strip at the first page's resting place directly.
    m_strip->setX(0);
}

void CardsScreen::localize() {
    for (const auto& page : m_categories) page->localize(centerX(), TITLE_TOP);
    if (!m_bottomText) return;
    // The wrap width shrinks with the box. The returned height then centres the text vertically on
    // the box's middle.
    const int height = core::Label::setText(core::LocalizationSystem::trans(BOTTOM_TEXT),
                                            base::truncate(BOTTOM_WRAP * m_boxFit), *m_bottomText);
    const double middle = m_height - CardDetailPopup::BOX_BOTTOM - CardDetailPopup::BOX_HEIGHT / 2;
    m_bottomText->setPosition(centerX() - 30 * m_boxFit - m_bottomText->width() / 2.0, middle - height / 2.0);
}

// --- showing and hiding ---

void CardsScreen::show(core::iDisplayObject* p_parent) {
    // Kept because the popup is later shown in the same parent as this screen.
    m_parent = p_parent;
    GuiScreen::show(p_parent);
    for (const auto& page : m_categories) page->show(m_width, m_columnWidth, m_tileWidth, m_height);
    m_count = static_cast<int>(m_categories.size());
    m_pages->setCount(std::max(1, m_count));
    refreshArrows();
    // Last, since showTutorial does nothing unless the screen is active.
    showTutorial();
}

void CardsScreen::hide(bool p_withFade) {
    // Leaving closes the popup without asking canBeClosed, unlike the player's own way of closing
    // it in onPopupClose.
    if (m_popupVisible) closePopupNow();
    if (iTutorial* steps = guide()) {
        const int step = steps->step();
        // The lifted tile sits in the guide's layer, not in its page, so it must return before the
        // step is stopped.
        if (step == TutorialSteps::STEP_BTN_CARD_DETAIL) putBackFirstTile();
        if (step == TutorialSteps::STEP_BTN_CARD_DETAIL || step == TutorialSteps::STEP_BTN_CARDS_BACK) {
            modules()->tutorial()->stopTutorialStep(step);
        }
    }
    GuiScreen::hide(p_withFade);
}

void CardsScreen::onBtnClose(core::Button*) {
    // The same button serves both layers: the first press closes the popup, the next one leaves
    // the screen.
    if (m_popupVisible) {
        onPopupClose();
        return;
    }
    if (!canBeClosed()) return;
    signalOnClose.dispatch();
}

// --- the set detail ---

void CardsScreen::onDetail(std::shared_ptr<game::CardSetDefinition> p_set, bool p_flagged) {
    if (!m_active || m_popupVisible || !p_set) return;
    // While guided only the lifted tile answers.
    if (m_locked && (m_liftedTile == nullptr || m_liftedTile->set() != p_set)) return;
    m_popupVisible = true;
    iTutorial* tutorial = modules()->tutorial();
    // guide() returns the same object as modules()->tutorial(), so both pointers are null or set
    // together.
    iTutorial* steps = guide();
    if (steps != nullptr && steps->step() == TutorialSteps::STEP_BTN_CARD_DETAIL) {
        putBackFirstTile();
        steps->closeSpecialDialog(false);
    }
    if (tutorial != nullptr) tutorial->stopTutorialStep();
    m_popup->setCardSet(p_set);
    m_popup->show(m_parent.live());
    // The flag is the mark's state from before the tap, as the tile hides its mark before sending
    // the signal.
    if (p_flagged) {
        m_popup->scrollToLast();
        m_popup->showReward();
    }
    if (!guideDue() || steps == nullptr) return;
    // Stored before the dialog opens, so that guideDue is false from here on and closing the popup
    // does not start the guide again.
    core::Metadata::setItem(GUIDE_FLAG, GUIDE_DONE);
    // If the dialog was shown before, no closing signal is to be expected, so the guide finishes
    // at once.
    if (core::Metadata::getDialog(DIALOG_FOUND) == 0) {
        steps->showMenuDialog(FOUND_DELAY, DIALOG_FOUND);
        steps->signalOnCloseMenuDialogFinished.add(this, &CardsScreen::onGuideDialogFinished);
        return;
    }
    afterGuide();
}

void CardsScreen::onPopupClose() {
    if (!m_popupVisible || !m_popup->canBeClosed()) return;
    closePopupNow();
    // The guide may be due but held back while the popup was up, so it gets another chance here.
    showTutorial();
}

void CardsScreen::closePopupNow() {
    m_popupVisible = false;
    m_popup->hide(false);
}

// --- paging ---

void CardsScreen::goTo(int p_page) {
    // m_index runs the other way from the page number: page 1 is 0 and page 3 is -2.
    // current_index() turns it back.
    m_index = 1 - p_page;
    m_pages->goTo(p_page);
    for (int i = 0; i < static_cast<int>(m_dots.size()); ++i) {
        m_dots.at(i)->setTexture(i == p_page - 1 ? DOT_ON : DOT_OFF);
    }
    refreshArrows();
}

void CardsScreen::refreshArrows() {
    m_btnNext->setVisible(current_index() < m_count);
    m_btnPrev->setVisible(current_index() > 1);
}

void CardsScreen::showNextCategory(core::Button*) {
    // The bounds are tested here as well as in refreshArrows, because swipes call this method
    // without the arrow being visible.
    if (!m_active || m_locked || current_index() >= m_count) return;
    goTo(current_index() + 1);
}

void CardsScreen::showPrevCategory(core::Button*) {
    if (!m_active || m_locked || current_index() <= 1) return;
    goTo(current_index() - 1);
}

void CardsScreen::onMouseDown(double p_x, double p_y) {
    if (!m_active) return;
    if (m_popupVisible) {
        m_popup->onMouseDown(p_x, p_y);
        return;
    }
    // While the guide holds the screen no drag is started, so the later move and release have
    // nothing to page.
    if (!m_locked) m_pages->press(p_x);
}

void CardsScreen::onMouseMove(double p_x, double p_y) {
    if (!m_active) return;
    if (m_popupVisible) {
        m_popup->onMouseMove(p_x, p_y);
        return;
    }
    m_pages->move(p_x);
}

void CardsScreen::onMouseUp(double p_x, double p_y) {
    if (!m_active) return;
    if (m_popupVisible) {
        m_popup->onMouseUp(p_x, p_y);
        return;
    }
    if (m_pages->dragging())
        m_pages->releaseTo(p_x, *this, &CardsScreen::showNextCategory, &CardsScreen::showPrevCategory);
}

void CardsScreen::onUpdate(int p_milliseconds) {
    GuiScreen::onUpdate(p_milliseconds);
    // The popup is updated even while hidden; the test covers the time before _init and after
    // _destroy.
    if (m_popup) m_popup->onUpdate(p_milliseconds);
}

// --- the guided first visit ---

bool CardsScreen::guideDue() const {
    // The level must match exactly. A player who passes it without finishing the guide is not
    // guided later.
    return modules() != nullptr && modules()->progress()->completed_level() == GUIDE_LEVEL &&
           core::Metadata::getItem(GUIDE_FLAG) != GUIDE_DONE;
}

void CardsScreen::showTutorial() {
    iTutorial* steps = guide();
    if (!m_active || steps == nullptr || !guideDue() || m_popupVisible) return;
    m_btnClose->setVisible(false);
    m_locked = true;
    double wait = 0;
    if (core::Metadata::getDialog(DIALOG_WELCOME) == 0) {
        steps->showMenuDialog(WELCOME_DELAY, DIALOG_WELCOME);
        // The welcome dialog gets time to appear first; if it was seen before, the wait is 0.
        wait = FIRST_STEP_DELAY;
    }
    addActuator(wait)->onComplete(this, &CardsScreen::showFirstTileStep);
}

void CardsScreen::showFirstTileStep() {
    iTutorial* steps = guide();
    // A tile already lifted is left alone, as a second lift would add the strip's offset to its
    // position twice.
    if (steps == nullptr || m_categories.empty() || m_categories.front()->cardItems().empty() ||
        m_liftedTile != nullptr) {
        return;
    }
    CardSetItem* tile = m_categories.front()->cardItems().front();
    // The tile changes parent, so its x is turned from page coordinates into screen coordinates:
    // its own x plus the page's and the strip's. Without this it would jump.
    const double x = tile->x() + m_categories.front()->container()->x() + m_strip->x();
    const double y = tile->y();
    steps->addToBlackContainer(tile->container());
    tile->setPosition(x, y);
    m_liftedTile = tile;
    modules()->tutorial()->showTutorialStep("scene", modules()->progress()->completed_level() + 1, ORDER_FIRST_TILE,
                                            TutorialSteps::STEP_BTN_CARD_DETAIL, x + tile->width() / 2, y);
}

void CardsScreen::putBackFirstTile() {
    CardSetItem* tile = m_liftedTile;
    iTutorial* steps = guide();
    if (tile == nullptr || steps == nullptr) return;
    // Cleared first, so a repeated call finds nothing to put back.
    m_liftedTile = nullptr;
    steps->removeFromBlackContainer(tile->container());
    // The exact reverse of the sum in showFirstTileStep, which returns the tile to its old place
    // in the page.
    const double x = tile->x() - m_categories.front()->container()->x() - m_strip->x();
    m_categories.front()->container()->add(tile->container());
    tile->setPosition(x, tile->y());
}

void CardsScreen::onGuideDialogFinished(int p_dialogId) {
    if (p_dialogId != DIALOG_FOUND) return;
    if (iTutorial* steps = guide()) {
        // Other dialogs send the same signal, hence the id test above; dropping the connection
        // keeps afterGuide from running again when this dialog next closes.
        steps->signalOnCloseMenuDialogFinished.remove(this, &CardsScreen::onGuideDialogFinished);
    }
    afterGuide();
}

void CardsScreen::afterGuide() {
    m_btnClose->setVisible(true);
    m_locked = false;
    const double x = m_btnClose->x();
    // The hint points at the middle of the button's upper edge, half a face above its centre.
    const double y = m_btnClose->y() - m_btnClose->faceHeight() / 2.0;
    modules()->tutorial()->showTutorialStep("scene", modules()->progress()->completed_level() + 1, ORDER_CLOSE,
                                            TutorialSteps::STEP_BTN_CARDS_BACK, x, y);
}

void CardsScreen::_destroy() {
    // Pages and the page strip go before m_strip, because they hang in it or hold a plain pointer
    // to it.
    m_popup = nullptr;
    m_categories.clear();
    m_dots.clear();
    m_pages = nullptr;
    m_bottomText = nullptr;
    destroyChildren();
    m_strip = nullptr;
    GuiScreen::_destroy();
}

}  // namespace gui
