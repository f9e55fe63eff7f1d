/*
 * Draws one boost as a button with a grade badge, and reports clicks with the doctor's number. The
 * constructor builds the parts once; showInit() then picks the boost by its place in the doctor's
 * list, refreshes picture and grade, and decides whether the item can be seen and clicked. Both
 * get the boost through heroBoostDefinition(), which depends on m_selectedOrder.
 */
#include "gui/popups/pause_popup/BoostItem.h"

#include "core/gui/iGuiModules.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/progress/ProgressBoost.h"
#include "game/progress/ProgressBoosts.h"

namespace gui {

BoostItem::BoostItem(std::shared_ptr<game::DoctorDefinition> p_definition, int p_doctorNum,
                     core::iGuiModules* p_modules)
    : m_definition(std::move(p_definition)), m_doctorNum(p_doctorNum), m_modules(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    m_container = render->createContainer();
    // m_selectedOrder is still 0 here, so the button starts with the doctor's first boost, or with
    // an empty file name if there is none.
    std::shared_ptr<game::BoostDefinition> boost = boostDefinition();
    m_boostBtn = base::makeOwned<core::Button>(m_modules);
    m_boostBtn->initButton(m_container.get(), boost ? boost->asset_file() : std::string(), render,
                           m_modules->soundSystem());
    m_boostBtn->setFaceScale(art, art);
    // The row's pictures stand 45 apart and must not touch.
    if (m_boostBtn->faceWidth() > MAX_WIDTH) {
        // Shrinks in proportion to the width measured at the art scale: at scale 0.5 a face 60
        // wide gets 0.5 * 42 / 60 = 0.35.
        const double scale = art * MAX_WIDTH / m_boostBtn->faceWidth();
        m_boostBtn->setFaceScale(scale, scale);
    }
    m_boostBtn->setSoundEnabled(true);
    m_boostBtn->signalOnMouseClick.add(this, &BoostItem::onClick);
    m_upgradeBg = render->createSprite();
    m_upgradeBg->initialize(BADGE);
    m_upgradeBg->setScale(art, art);
    m_upgradeBg->setPosition(0, BADGE_DROP);
    m_upgradeBg->addToContainer(m_container.get());
    m_upgradeText = base::makeOwned<core::Label>();
    m_upgradeText->init(0, 0, m_container.get(), "1", render);
    m_upgradeText->setFontSize(GRADE_FONT_SIZE);
}

std::shared_ptr<game::DoctorBoostDefinition> BoostItem::heroBoostDefinition() const {
    // A missing doctor and an index outside the list both give null, which callers treat as no
    // boost.
    if (!m_definition || m_selectedOrder < 0 || m_selectedOrder >= static_cast<int>(m_definition->boosts.size())) {
        return nullptr;
    }
    return m_definition->boosts[m_selectedOrder];
}

std::shared_ptr<game::BoostDefinition> BoostItem::boostDefinition() const {
    std::shared_ptr<game::DoctorBoostDefinition> hero = heroBoostDefinition();
    return hero ? hero->boostDefinition : nullptr;
}

void BoostItem::showInit(int p_index, game::ProgressBoosts& p_boosts, int p_completedLevel) {
    // Must be set before the lookup on the next line, which reads it.
    m_selectedOrder = p_index;
    std::shared_ptr<game::DoctorBoostDefinition> hero = heroBoostDefinition();
    if (!m_container || !m_boostBtn) return;
    std::shared_ptr<game::BoostDefinition> boost = hero ? hero->boostDefinition : nullptr;
    if (boost) m_boostBtn->setFaceTexture(boost->asset_file());
    const game::ProgressBoost* record = boost ? p_boosts.getBoost(boost->id_def()) : nullptr;
    // A boost with no progress record shows grade 1.
    m_upgradeText->setText(std::to_string(record != nullptr ? record->level() : 1));
    // Done after setText, as the centring needs the new size: a number 10 wide and 12 high goes to
    // -5, 22 - 6 = 16.
    m_upgradeText->setPosition(-m_upgradeText->width() / 2.0, BADGE_DROP - m_upgradeText->height() / 2.0);
    // A bought boost still waits for its level here.
    const bool open = hero && hero->unlock_level <= p_completedLevel + 1;
    // The level being played counts as well: a boost that unlocks at 5 is open once level 4 is
    // completed, and hidden at 3. A missing boost is hidden too.
    m_container->setVisible(open);
    m_boostBtn->setEnabled(open);
    m_boostBtn->mouseEnabled(open);
}

// The button, badge and label were added to the container, so they are released before it.
void BoostItem::_destroy() {
    m_boostBtn = nullptr;
    m_upgradeBg = nullptr;
    m_upgradeText = nullptr;
    m_container = nullptr;
}

}  // namespace gui
