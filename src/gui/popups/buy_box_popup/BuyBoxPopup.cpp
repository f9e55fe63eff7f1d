/*
 * Sells a random box for gems and plays the draw on the wheel. A purchase runs through onBuyBox(),
 * which draws the box, takes the gems and starts the wheel, then onWheelComplete(), which sends
 * the kit flying, and onLanded(), which syncs the progress and unlocks the popup. Between these
 * steps m_drawn and m_price hold the purchase and m_spinning keeps a second one from starting.
 * Players below UNLOCK_LEVEL see the wheel with a locked button and, the first time, a tutorial
 * step that points to the close button.
 */
#include "gui/popups/buy_box_popup/BuyBoxPopup.h"

#include <algorithm>
#include <any>

#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "core/tweens/QMActuator.h"
#include "core/utils/MathUtil.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/FlyingResource.h"
#include "gui/FontColor.h"
#include "gui/RewardBurst.h"
#include "gui/popups/PanelSize.h"
#include "gui/popups/buy_box_popup/BoxesWheel.h"
#include "gui/popups/buy_box_popup/ButtonBuy.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {
constexpr double PANEL_HEIGHT_OF_WIDTH = 1.45;
}  // namespace

BuyBoxPopup::BuyBoxPopup(core::iGuiModules* p_modules) : Popup(p_modules, "BuyBoxPopup") { m_showGems = true; }

void BuyBoxPopup::_init() {
    setPanelProportion(PANEL_HEIGHT_OF_WIDTH);
    Popup::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    // The boxes screen stays in sight: no backdrop, the panel at the screen's foot.
    if (backdrop() != nullptr) backdrop()->setVisible(false);
    // Puts the panel's centre half its height above the screen's lower edge: with a screen 800
    // high and a panel 400 high, y is 600.
    m_panelContainer->setY(m_height - m_popupHeight / 2.0);

    m_wheel = addElement(base::makeOwned<BoxesWheel>(m_modules));
    m_wheel->addToContainer(m_panelContainer.get());
    m_wheel->setPosition(0, WHEEL_Y);

    m_tip = base::makeOwned<core::Label>();
    m_tip->init(0, 0, m_panelContainer.get(), "", bag->renderSystem());
    m_tip->setFontSize(TIP_FONT_SIZE);
    m_tip->setColor(FontColor::TEXT);
    m_tip->hAlignCenter();

    m_buy = base::makeOwned<ButtonBuy>(*bag);
    m_buy->addToContainer(m_panelContainer.get());
    // The offsets are given for the button's edges but its position is its centre, hence the added
    // and subtracted half sizes.
    m_buy->setPosition(-m_popupWidth / 2.0 + BUY_LEFT + m_buy->width() / 2,
                       m_popupHeight / 2.0 - BUY_BOTTOM - m_buy->height() / 2);
    m_buy->signalOnBuy.add(this, [this](const std::any&) { onBuyBox(); });
}

void BuyBoxPopup::localize() {
    setTitle(core::LocalizationSystem::trans("main210"), TITLE_WRAP);
    if (m_tip) {
        core::Label::setText(core::LocalizationSystem::trans("main18"), TIP_WRAP, *m_tip);
        // The tip's text is set first because centring needs its width; its y follows from the
        // wheel's lower edge.
        const double wheelBottom = WHEEL_Y + (m_wheel != nullptr ? m_wheel->height() / 2 : 0);
        m_tip->setPosition(-m_tip->width() / 2.0, wheelBottom + TIP_BELOW_WHEEL);
    }
    if (m_buy) m_buy->localize();
}

// Returns null when progress, definitions or the disease itself is missing; callers must test for
// it.
const game::DiseaseDefinition* BuyBoxPopup::disease() const {
    const GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr || bag->definitionsSystem() == nullptr) return nullptr;
    const game::DiseaseDefinitions* diseases = bag->definitionsSystem()->diseaseDefinitions();
    return diseases != nullptr ? diseases->get(bag->progress()->current_disease()).get() : nullptr;
}

// Price and lock are refreshed on every show, since the current disease and the completed level
// may have changed since the last one. A beginner leaves through the early return, so the tutorial
// is not hidden for them: it is needed to point at the close button.
void BuyBoxPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr || !m_buy) return;
    if (const game::DiseaseDefinition* current = disease()) m_buy->setPrice(std::to_string(current->box_price));
    const bool beginner = bag->progress()->completed_level() < UNLOCK_LEVEL;
    // A spin that ran on while the popup was closed keeps the button until its kit lands.
    m_buy->setLocked(beginner || m_spinning);
    if (beginner) {
        if (bag->tutorial() != nullptr) bag->tutorial()->stopTutorialStep();
        if (core::Metadata::getHint(core::Metadata::TUTORIAL_HINT_BUY_BOX) != 1) {
            // The hint is recorded before the step starts, so the guided way back is offered once
            // even if the popup closes during the fade.
            core::Metadata::setHint(core::Metadata::TUTORIAL_HINT_BUY_BOX, 1);
            showTutorialBack();
        }
        return;
    }
    if (core::Button* close = closeButton()) {
        close->setVisible(true);
        close->setAlpha(1);
    }
    if (bag->tutorial() != nullptr) bag->tutorial()->hide();
}

void BuyBoxPopup::showTutorialBack() {
    core::Button* close = closeButton();
    if (close == nullptr) return;
    close->setVisible(true);
    // Starts invisible and fades in; the tutorial step follows only when the fade is complete, so
    // it never points at a button that cannot be seen yet.
    close->setAlpha(0);
    base::Ref<core::QMActuator> fade =
        core::QMActuator::create(static_cast<core::GuiElement*>(close), BACK_FADE_S,
                                 {base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 1.0)});
    if (core::QMActuator* tween = fade.live()) tween->onComplete(this, &BuyBoxPopup::onBackShown);
}

void BuyBoxPopup::onBackShown() {
    GuiRequirements* bag = modules();
    core::Button* close = closeButton();
    if (bag == nullptr || bag->tutorial() == nullptr || close == nullptr) return;
    // The step points at the top centre of the close button, in screen units.
    const double x = screenX(close->x());
    const double y = screenY(close->y() - close->height() / 2);
    bag->tutorial()->showTutorialStep("scene", bag->progress()->completed_level() + 1, 3, BACK_STEP, x, y);
}

void BuyBoxPopup::hide(bool p_withFade) {
    GuiRequirements* bag = modules();
    if (bag != nullptr && bag->tutorial() != nullptr) {
        // The button is locked for a beginner or during a spin; only then can the step that points
        // back be open, and it is stopped before the tutorial's layers return.
        if (m_buy && m_buy->locked()) bag->tutorial()->stopTutorialStep(BACK_STEP);
        bag->tutorial()->show();
    }
    Popup::hide(p_withFade);
}

// Collects the boxes the wheel may draw, at most one per box_grade, in the order of the disease's
// list. If that list holds buyable boxes of grades 1, 2, 2 and 3, the first of grade 2 is kept and
// the second dropped, so a grade's chance is not counted twice. The result is empty when data is
// missing.
std::vector<std::shared_ptr<game::BoxDefinition>> BuyBoxPopup::candidates() const {
    std::vector<std::shared_ptr<game::BoxDefinition>> found;
    const GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr || bag->definitionsSystem() == nullptr) return found;
    const game::DiseaseDefinitions* diseases = bag->definitionsSystem()->diseaseDefinitions();
    if (diseases == nullptr) return found;
    // Boxes end with the fourth disease; later ones sell the fourth's.
    const auto owner = diseases->get(std::min(bag->progress()->current_disease(), LAST_BOX_DISEASE));
    if (!owner) return found;
    for (const std::shared_ptr<game::BoxDefinition>& box : owner->boxes()) {
        if (!box || !box->buyable) continue;
        const bool known = std::any_of(found.begin(), found.end(),
                                       [&box](const auto& p_other) { return p_other->box_grade == box->box_grade; });
        if (!known) found.push_back(box);
    }
    return found;
}

// All checks come before the first change: a missing disease, too few gems or an empty draw each
// return with gems and popup untouched. The price comes from the current disease, while
// candidates() may take the boxes from an earlier one.
void BuyBoxPopup::onBuyBox() {
    GuiRequirements* bag = modules();
    if (m_spinning || bag == nullptr || bag->progress() == nullptr) return;
    const game::DiseaseDefinition* current = disease();
    if (current == nullptr) {
        core::Debug::warning("Missing disease definition for disease id: ",
                             std::to_string(bag->progress()->current_disease()));
        return;
    }
    game::ProgressResources& resources = bag->progress()->resources();
    if (!resources.isEnoughResource(game::ProgressResources::ID_GEMS, current->box_price)) {
        // Too few gems is no error: the owner is told, and can offer gems instead.
        signalOnBuyGems.dispatch();
        return;
    }
    const auto boxes = candidates();
    std::vector<double> weights;
    weights.reserve(boxes.size());
    // A box without a grade gets weight 0 instead of being left out, so that an index into weights
    // is also an index into boxes.
    for (const auto& box : boxes) weights.push_back(box->grade ? box->grade->chance_wheel : 0);
    // An empty list yields -1 without a draw, and the range check below handles it together with a
    // draw that finds nothing.
    const int index = boxes.empty() ? -1 : core::MathUtil::randomIndexByWeights(weights);
    if (index < 0 || index >= static_cast<int>(boxes.size())) {
        // Nothing to sell: nothing is taken.
        core::Debug::warning("[Gui] no buyable box for disease ", std::to_string(current->id_def()));
        return;
    }
    m_drawn = boxes[index];
    // Remembers what was paid, because onLanded() needs it seconds later and should not depend on
    // the disease that is current by then.
    m_price = current->box_price;
    // The popup is locked before the gems are taken, so nothing that reacts to the changed amount
    // can start a second purchase.
    m_spinning = true;
    m_buy->setLocked(true);
    if (core::Button* close = closeButton()) close->setEnabled(false);
    resources.addResource(game::ProgressResources::ID_GEMS, -m_price, core::ReasonStat(REASON));
    // The listener is added for each spin and removed when the wheel stops; left in place, it
    // would make a second spin call onWheelComplete() twice.
    m_wheel->signalOnWheelComplete.add(this, [this](const std::any&) { onWheelComplete(); });
    // The grade selects the slice to stop at. The wheel's own data stays empty, since the drawn
    // box is kept in m_drawn.
    m_wheel->rotateWheel(m_drawn->box_grade, std::any{});
}

void BuyBoxPopup::onWheelComplete() {
    GuiRequirements* bag = modules();
    if (bag == nullptr || !m_drawn) return;
    // This clears every listener of the signal, so one added from elsewhere would last for a
    // single spin too.
    m_wheel->signalOnWheelComplete.removeAll();
    const double x = m_width / 2.0, y = m_panelContainer->y();
    const double kitX = x - KIT_TARGET_LEFT, kitY = y + KIT_TARGET_BELOW;
    // The same point is given for all four targets, so the kit flies there whichever of them
    // applies to it.
    const BurstTargets kits{kitX, kitY, kitX, kitY, kitX, kitY, kitX, kitY};
    const double stagger = RewardBurst::flyResources(true, x, y, {{FlyingResource::KIND_BOX, 1, m_drawn->id_def(), 0}},
                                                     core::ReasonStat(REASON), bag, m_topContainer.get(), kits);
    // A tween without properties serves as a timer here: it waits for the burst's stagger plus a
    // pause, then calls onLanded().
    base::Ref<core::QMActuator> pause = core::QMActuator::create(this, stagger + LANDING_PAUSE_S, {});
    if (core::QMActuator* tween = pause.live()) tween->onComplete(this, &BuyBoxPopup::onLanded);
}

void BuyBoxPopup::onLanded() {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr) return;
    if (bag->networkSystem() != nullptr) bag->networkSystem()->sync(bag->progress()->exportData());
    bag->progress()->updateGemsReward(m_price);
    // The spin's state is cleared and the buttons are released before signalOnBuyBox goes out, so
    // a listener finds the popup ready for another purchase.
    m_spinning = false;
    m_drawn = nullptr;
    // The level is checked again, so the end of a spin does not unlock the button for a player
    // below UNLOCK_LEVEL.
    m_buy->setLocked(bag->progress()->completed_level() < UNLOCK_LEVEL);
    if (core::Button* close = closeButton()) close->setEnabled(true);
    signalOnBuyBox.dispatch();
}

void BuyBoxPopup::_destroy() {
    // The button and the tip hang in the panel, so they are released before the base class tears
    // the popup down.
    m_buy = nullptr;
    m_tip = nullptr;
    Popup::_destroy();
}

}  // namespace gui
