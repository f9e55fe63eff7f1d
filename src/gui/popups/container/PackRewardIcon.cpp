/*
 * Builds one reward picture with its amount, choosing between two sources by the type string. A
 * power-up becomes an animated puppet held as a child element; other types are looked up by id in
 * the reward definitions and drawn as a sprite that the icon owns itself. The count label is made
 * last, because whether it starts hidden depends on the state of the puppet.
 */
#include "gui/popups/container/PackRewardIcon.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinitions.h"
#include "gui/components/PowerUpBombPuppet.h"
#include "gui/components/PowerUpDamagePuppet.h"
#include "gui/components/PowerUpRecolorPuppet.h"

namespace gui {

namespace {
// An id outside 1 to 3 yields null. The constructor then leaves m_powerUp unset, so the tile shows
// its count alone and at once.
base::Owned<PowerUpPuppet> powerUpIcon(core::iGuiModules* p_modules, int p_id) {
    switch (p_id) {
        case 1:
            return base::makeOwned<PowerUpRecolorPuppet>(p_modules);
        case 2:
            return base::makeOwned<PowerUpBombPuppet>(p_modules);
        case 3:
            return base::makeOwned<PowerUpDamagePuppet>(p_modules);
        default:
            return nullptr;
    }
}
}  // namespace

PackRewardIcon::PackRewardIcon(core::iGuiModules* p_modules, int p_count, const std::string& p_type, int p_rewardId)
    : QMGuiElement(p_modules, WIDTH, HEIGHT) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // Without a renderer nothing below is built, so picture(), powerUp() and count() return null.
    if (render == nullptr) return;
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    if (p_type == TYPE_POWER_UP) {
        if (base::Owned<PowerUpPuppet> icon = powerUpIcon(m_modules, p_rewardId)) {
            icon->init();
            icon->setScale(POWER_UP_SCALE, POWER_UP_SCALE);
            icon->addToContainer(m_container.get());
            // Ownership passes to the element list here; m_powerUp is a plain pointer used to
            // watch the clip.
            m_powerUp = addElement(std::move(icon));
        }
    } else if (GuiRequirements* bag = modules(); bag != nullptr && bag->definitionsSystem() != nullptr) {
        game::RewardDefinitions* rewards = bag->definitionsSystem()->rewardDefinitions();
        if (auto reward = rewards != nullptr ? rewards->get(p_rewardId) : nullptr) {
            m_picture = render->createSprite();
            m_picture->initialize(reward->icon_file());
            // The reward icons are drawn small for the resource bar; here they match the power-ups.
            const double iconScale = reward->icon_scale() * scale * ICON_GROWTH;
            // With an icon_scale of 0.5 and an assets scale of 1, the picture is drawn at 0.5 * 1
            // * 2 = 1.
            m_picture->setScale(iconScale, iconScale);
            m_picture->addToContainer(m_container.get());
        }
    }
    auto count = base::makeOwned<core::ShadowLabel>(m_modules, std::to_string(p_count));
    count->setFontSize(COUNT_FONT_SIZE);
    count->setShadowColor(0, 0, 0, core::ShadowLabel::SHADOW_ALPHA);
    count->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
    count->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_TOP);
    count->setPosition(0, COUNT_DROP);
    count->addToContainer(m_container.get());
    m_count = addElement(std::move(count));
    // Asked after init, so a clip that is already built leaves the count visible and needs no
    // signal.
    if (m_powerUp != nullptr && !m_powerUp->built()) {
        m_count->setVisible(false);
        m_powerUp->signalOnBuilt.add(this, &PackRewardIcon::onPowerUpBuilt);
    }
}

void PackRewardIcon::onPowerUpBuilt() {
    if (m_count != nullptr) m_count->setVisible(true);
}

void PackRewardIcon::_destroy() {
    m_picture = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
