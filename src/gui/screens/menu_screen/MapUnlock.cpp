#include "gui/screens/menu_screen/MapUnlock.h"

#include <algorithm>
#include <any>
#include <string>

#include "gui/components/InfoButton.h"
#include "gui/components/LockLevelButtonPuppet.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MenuScreen.h"

namespace gui {

MapUnlock::MapUnlock(MenuScreen& p_screen) : m_screen(&p_screen) {}

MapUnlock::~MapUnlock() = default;

void MapUnlock::_destroy() { m_unlockClip = nullptr; }

void MapUnlock::onUnlockLevel(int p_level) {
    const int level = std::max(1, p_level);
    for (const auto& button : m_screen->m_lvlButtons) {
        const int own = std::any_cast<int>(button->userData());
        if (own <= level) {
            button->setSelected(true);
            if (own == level) {
                button->showSelectedFace(button->currentAsset());
                button->shineSelected();
                if (m_screen->m_active_shine) {
                    m_screen->m_active_shine->setPosition(button->x() + m_screen->m_shineX,
                                                          button->y() + m_screen->m_shineY);
                }
            } else if (!button->doneAsset().empty()) {
                button->stopShineSelected();
                button->showSelectedFace(button->doneAsset());
            }
        } else {
            button->setSelected(false);
        }
    }
    const int completed = m_screen->completedLevel();
    for (const auto& info : m_screen->m_infoButtons) {
        const auto* definition = info->infoDefinition();
        info->setSelected(definition != nullptr && definition->npc && completed >= definition->npc->level);
    }
}

void MapUnlock::onTrueUnlockLevel(int p_level) {
    LevelButton* button = m_screen->levelButton(p_level);
    if (button != nullptr) {
        button->setText(std::to_string(p_level));
        button->showSelectedFace(button->currentAsset());
        button->setFaceSelectedScale(button->scale, button->scale);
        button->setSelected(true);
        button->shineSelected();
        if (m_screen->m_active_shine) {
            m_screen->m_active_shine->setPosition(button->x() + m_screen->m_shineX, button->y() + m_screen->m_shineY);
            if (m_screen->m_active_shine->visible()) m_screen->showShine();
        }
        GuiRequirements* bag = m_screen->modules();
        m_unlockClip = base::makeOwned<LockLevelButtonPuppet>(bag);
        m_unlockClip->setPosition(button->x(), button->y());
        m_unlockClip->addToContainer(m_screen->m_btnContainer.get());
        m_unlockClip->onAnimationEndSignal.add(this, &MapUnlock::onUnlockClipEnd);
        m_unlockClip->play();
    }
    if (m_screen->m_active_shine) m_screen->m_active_shine->setVisible(true);
}

void MapUnlock::onUnlockClipEnd(LockLevelButtonPuppet* p_clip) {
    if (p_clip != m_unlockClip.get()) return;
    m_unlockClip = nullptr;
    m_screen->signalOnSelectLevel.dispatch(m_screen->m_currentDisease, m_screen->completedLevel() + 1, true);
}

}  // namespace gui
