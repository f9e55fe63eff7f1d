/*
 * Builds the question panel once and fills it from two sides: setBoost() brings the icon and the
 * level, localize() brings the button caption and the question. The level is read from the
 * player's progress when setBoost() runs, so it must be called again to show a changed level. A
 * click on the button only sends the stored boost out through signalOnUpgrade, and nothing here
 * spends essences or raises a level.
 */
#include "gui/popups/UpgradeBoostPopup.h"

#include <utility>

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/boost/BoostDefinition.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressBoost.h"
#include "game/progress/ProgressBoosts.h"
#include "gui/FontColor.h"
#include "gui/popups/PanelSize.h"

namespace gui {

void UpgradeBoostPopup::_init() {
    core::iRenderSystem* render = initCounterPanel(HEIGHT_FACTOR);
    if (render == nullptr) return;
    const double scale = artScale();

    m_background = render->createSprite();
    // The texture has to be set before height() is read below, because the level badge is centred
    // on the lower edge of this background.
    m_background->initialize(BOOST_BACKGROUND);
    m_background->setScale(scale, scale);
    m_background->setPosition(BOOST_X, BOOST_Y);
    m_background->addToContainer(m_panelContainer.get());
    // The icon gets no texture here, since its file depends on the boost; setBoost() supplies it.
    m_icon = render->createSprite();
    m_icon->setScale(scale, scale);
    m_icon->setPosition(BOOST_X, BOOST_Y);
    m_icon->addToContainer(m_panelContainer.get());
    m_badge = render->createSprite();
    m_badge->initialize(LEVEL_BADGE);
    m_badge->setScale(scale, scale);
    const double badgeY = BOOST_Y + m_background->height() / 2.0;
    m_badge->setPosition(BOOST_X, badgeY);
    m_badge->addToContainer(m_panelContainer.get());
    m_level = addLabel("level");
    m_level->setFontSize(0.7);
    m_level->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
    m_level->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    m_level->setPosition(BOOST_X, badgeY);
    m_level->addToContainer(m_panelContainer.get());

    // The question is written twice, in the shadow colour and in the text colour; the shadow is
    // created first so that the text lies over it.
    for (base::Owned<core::Label>* text : {&m_infoShadow, &m_info}) {
        *text = base::makeOwned<core::Label>();
        (*text)->init(0, 0, m_panelContainer.get(), "", render);
        (*text)->setFontSize(INFO_FONT_SIZE);
        (*text)->hAlignLeft();
    }
    m_infoShadow->setColor(FontColor::H1_SHADOW);
    m_info->setColor(FontColor::TEXT);

    m_upgrade = addButton("upgrade", UPGRADE_FACE, m_panelContainer.get());
    m_upgrade->setFaceScale(scale, scale);
    m_upgrade->scaleEffect = true;
    m_upgrade->setPosition(0, m_popupHeight / 2.0 - BUTTON_BOTTOM);
    m_upgrade->setLabel();
    m_upgrade->setFontSize(CAPTION_FONT_SIZE);
    m_upgrade->signalOnMouseClick.add(this, &UpgradeBoostPopup::onUpgrade);
    placeCloseButton();
}

// A boost without a definition is stored but leaves the icon and level as they were. A boost that
// the progress does not know is shown at level 0.
void UpgradeBoostPopup::setBoost(std::shared_ptr<const game::DoctorBoostDefinition> p_boost) {
    m_boost = std::move(p_boost);
    if (!m_boost || !m_boost->boostDefinition) return;
    int level = 0;
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        if (const game::ProgressBoost* boost = bag->progress()->boosts().getBoost(m_boost->boostDefinition->id_def())) {
            level = boost->level();
        }
    }
    if (m_level != nullptr) m_level->setText(core::LocalizationSystem::trans(LEVEL_TEXT, {std::to_string(level)}));
    if (!m_icon) return;
    // exchange() returns the old flag and sets it to true, so the first boost initializes the
    // sprite and later ones only swap its texture.
    if (std::exchange(m_iconMade, true)) {
        m_icon->setTexture(m_boost->boostDefinition->asset_file());
    } else {
        m_icon->initialize(m_boost->boostDefinition->asset_file());
    }
}

void UpgradeBoostPopup::localize() {
    if (m_upgrade != nullptr) m_upgrade->setText(core::LocalizationSystem::trans(UPGRADE_TEXT));
    if (!m_info || !m_infoShadow) return;
    const std::string text = core::LocalizationSystem::trans(INFO_TEXT);
    // setText() returns the height of the wrapped text, which centres it on the icon's line: a
    // height of 60 puts the text at -22 - 30 = -52 and its shadow at -50.
    const int height = core::Label::setText(text, INFO_WRAP, *m_info);
    core::Label::setText(text, INFO_WRAP, *m_infoShadow);
    m_info->setPosition(INFO_X, BOOST_Y - height / 2.0);
    m_infoShadow->setPosition(INFO_X + 2, BOOST_Y - height / 2.0 + 2);
}

void UpgradeBoostPopup::_destroy() {
    m_background = nullptr;
    m_icon = nullptr;
    m_badge = nullptr;
    m_info = nullptr;
    m_infoShadow = nullptr;
    Popup::_destroy();
}

}  // namespace gui
