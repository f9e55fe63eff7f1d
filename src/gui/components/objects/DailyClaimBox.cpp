/*
 * Stacks a reward icon above a claim button and turns a click on either into the box's own signal.
 * _init builds both parts, setReward fills the icon, and placeParts lines them up again after
 * either step and when loading is reported. The locked flag decides in onClick whether a click
 * goes out.
 */
#include "gui/components/objects/DailyClaimBox.h"

#include "gui/components/buttons/daily/ClaimButtonBlue.h"
#include "gui/components/buttons/daily/ClaimButtonGreen.h"

namespace gui {

DailyClaimBox::DailyClaimBox(GuiRequirements* p_modules, bool p_small)
    : DynamicContainer(p_modules), m_small(p_small) {}

void DailyClaimBox::_init() {
    DynamicContainer::_init();
    GuiRequirements* bag = modules();
    // Without modules neither part is built, so the other methods test their pointers before use.
    if (bag == nullptr) return;
    auto icon = base::makeOwned<DailyRewardIcon>(bag);
    icon->init();
    icon->addToContainer(container());
    icon->signalOnMouseClick.add(this, &DailyClaimBox::onClick);
    m_icon = addElement(std::move(icon));
    base::Owned<ClaimButton> button;
    if (m_small) {
        button = base::makeOwned<ClaimButtonBlue>(bag);
    } else {
        button = base::makeOwned<ClaimButtonGreen>(bag);
    }
    button->init();
    button->addToContainer(container());
    button->signalOnMouseClick().add(this, &DailyClaimBox::onClick);
    m_button = addElement(std::move(button));
    placeParts();
}

void DailyClaimBox::placeParts() {
    if (m_button == nullptr || m_icon == nullptr) return;
    // The button's top edge on the origin (the video one a little higher),
    // the reward's bottom edge on it.
    const double raise = m_small ? 0 : BIG_BUTTON_RAISE;
    // A small box with a button 100 high puts it at y 50; the big one puts it at 27.
    m_button->setPosition(0, m_button->height() / 2 - raise);
    m_icon->setPosition(0, -m_icon->height() / 2);
}

void DailyClaimBox::setReward(const game::IDailyItem& p_item) {
    if (m_icon == nullptr) return;
    if (m_small) {
        m_icon->setItem(p_item, p_item.count());
    } else {
        // A count of 3 shows the number 6 and two pictures.
        m_icon->setItem(p_item, DOUBLED * p_item.count(), DOUBLED);
    }
    placeParts();
}

void DailyClaimBox::onClick() {
    // lock() passes the lock to the button alone; this test also stops clicks on the reward.
    if (!m_locked) signalOnMouseClick.dispatch();
}

void DailyClaimBox::lock() {
    m_locked = true;
    if (m_button != nullptr) m_button->lock();
}

void DailyClaimBox::unlock() {
    m_locked = false;
    if (m_button != nullptr) m_button->unlock();
}

void DailyClaimBox::hideButton() {
    if (m_button != nullptr) m_button->setVisible(false);
}

void DailyClaimBox::hideReward() {
    if (m_icon != nullptr) m_icon->hideReward();
}

}  // namespace gui
