/*
 * Lights the trail's buttons up to a given level, and separately plays a clip on a newly reached
 * button. When that clip ends, the map is asked to select the level after the last completed one.
 * Buttons, shine and progress are read from the host on each call, so the running clip is the only
 * state kept here.
 */
#include "gui/screens/menu_screen/MapUnlock.h"

#include <algorithm>
#include <any>
#include <string>

#include "gui/GuiRequirements.h"
#include "gui/components/InfoButton.h"
#include "gui/components/LockLevelButtonPuppet.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/menu_screen/iMapHost.h"

namespace gui {

MapUnlock::MapUnlock(iMapHost& p_host) : m_host(p_host) {}

MapUnlock::~MapUnlock() = default;

void MapUnlock::_destroy() { m_unlockClip = nullptr; }

// Values below 1 count as 1. For level 5, buttons 1 to 4 take their done face if they have one, 5
// gets the current face and the shine, and 6 onwards are deselected but keep their face.
void MapUnlock::onUnlockLevel(int p_level) {
    const int level = std::max(1, p_level);
    for (const auto& button : m_host.levelButtons()) {
        const int own = std::any_cast<int>(button->userData());
        if (own <= level) {
            button->setSelected(true);
            if (own == level) {
                button->showSelectedFace(button->currentAsset());
                button->shineSelected();
                if (m_host.shine() != nullptr) {
                    m_host.shine()->setPosition(button->x(), button->y());
                }
            } else if (!button->doneAsset().empty()) {
                button->stopShineSelected();
                button->showSelectedFace(button->doneAsset());
            }
        } else {
            button->setSelected(false);
        }
    }
    const int completed = m_host.completedLevel();
    // Goes by the completed level, not p_level: with 4 completed, a patient of level 5 stays
    // unlit.
    for (const auto& info : m_host.infoButtons()) {
        const auto* definition = info->infoDefinition();
        info->setSelected(definition != nullptr && definition->npc && completed >= definition->npc->level);
    }
}

void MapUnlock::onTrueUnlockLevel(int p_level) {
    LevelButton* button = m_host.levelButton(p_level);
    if (button != nullptr) {
        button->setText(std::to_string(p_level));
        button->showSelectedFace(button->currentAsset());
        button->setFaceSelectedScale(button->scale, button->scale);
        button->setSelected(true);
        button->shineSelected();
        if (m_host.shine() != nullptr) {
            m_host.shine()->setPosition(button->x(), button->y());
            if (m_host.shine()->visible()) m_host.showShine();
        }
        GuiRequirements* bag = m_host.services();
        m_unlockClip = base::makeOwned<LockLevelButtonPuppet>(bag);
        m_unlockClip->setPosition(button->x(), button->y());
        m_unlockClip->addToContainer(m_host.buttonLayer());
        m_unlockClip->onAnimationEndSignal.add(this, &MapUnlock::onUnlockClipEnd);
        m_unlockClip->play();
    }
    // Runs even when the level has no button; no clip plays then, so no selection follows.
    if (m_host.shine() != nullptr) m_host.shine()->setVisible(true);
}

// A clip that has since been replaced is ignored.
void MapUnlock::onUnlockClipEnd(LockLevelButtonPuppet* p_clip) {
    if (p_clip != m_unlockClip.get()) return;
    m_unlockClip = nullptr;
    m_host.selectLevel(m_host.completedLevel() + 1);
}

}  // namespace gui
