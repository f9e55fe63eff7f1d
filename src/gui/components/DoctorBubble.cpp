/*
 * Builds a portrait sprite, a bubble sprite and a wrapped label in one container, then lets
 * callers turn, scale and shift the portrait or resize the bubble. The constructor works in a
 * fixed order, because the portrait's place comes from its scaled size and the label's from the
 * finished bubble. Without a render system nothing is built, and the setters test their pointers,
 * so calls on such an element do nothing.
 */
#include "gui/components/DoctorBubble.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/hero/DoctorDefinitions.h"
#include "gui/FontColor.h"

namespace gui {

namespace {
// Falls back to 1 when there is no module bag or no screen to ask.
double artScale(const core::iGuiModules* p_modules) {
    return p_modules != nullptr && p_modules->screen() != nullptr ? p_modules->screen()->assetsScale() : 1;
}
}  // namespace

DoctorBubble::DoctorBubble(core::iGuiModules* p_modules, int p_doctorId, const std::string& p_text, double p_popupWidth)
    : QMGuiElement(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    std::string portrait;
    // If the definitions or the doctor can't be found, the name stays empty and the portrait
    // sprite is still made with it.
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->definitionsSystem() != nullptr) {
        if (game::DoctorDefinitions* doctors = bag->definitionsSystem()->doctorDefinitions()) {
            if (auto doctor = doctors->get(p_doctorId)) portrait = doctor->asset_file();
        }
    }
    const double scale = artScale(m_modules);
    m_portrait = render->createSprite();
    m_portrait->initialize(portrait);
    // Scaled before the position is worked out, since the size is read next: a popup 400 wide and
    // a portrait 100 wide give a base x of -200 + 50 + 10 = -140.
    m_portrait->setScale(scale, scale);
    // Its left edge inside the popup's, its feet on the origin's line.
    m_baseX = -p_popupWidth / 2 + m_portrait->width() / 2.0 + PORTRAIT_INSET;
    m_baseY = -m_portrait->height() / 2.0;
    m_portrait->setPosition(m_baseX, m_baseY);
    m_portrait->addToContainer(m_container.get());

    m_bubble = render->createSprite();
    m_bubble->initialize(std::string(BUBBLE));
    m_bubble->setScale(BUBBLE_SCALE, BUBBLE_SCALE);
    m_bubble->setPosition(BUBBLE_X, BUBBLE_Y);
    m_bubble->addToContainer(m_container.get());

    m_text = base::makeOwned<core::Label>();
    m_text->init(0, 0, m_container.get(), "", render);
    m_text->setFontSize(TEXT_FONT_SIZE);
    m_text->setColor(FontColor::DIALOG);
    m_text->hAlignCenter();
    // Comes last, as the wrapping needs both the label and the scaled bubble.
    setBubbleText(p_text);
}

void DoctorBubble::rotateDoctor(double p_radians) {
    if (m_portrait) m_portrait->setRotation(p_radians);
}

void DoctorBubble::setDoctorScale(double p_scale) {
    // Counts from the art scale, not from the current scale, so calls don't add up: with an art
    // scale of 0.5, passing 1.2 gives 0.6 and passing 1 restores the first size.
    const double scale = artScale(m_modules) * p_scale;
    if (m_portrait) m_portrait->setScale(scale, scale);
}

void DoctorBubble::setDoctorOffset(double p_offsetX, double p_offsetY) {
    // The two callers that move the portrait pass offsets for the base x on both
    // axes; keep it so, or their portraits move.
    if (m_portrait) m_portrait->setPosition(m_baseX + p_offsetX, m_baseX + p_offsetY);
}

void DoctorBubble::setBubbleScale(double p_newScale) {
    if (m_bubble) m_bubble->setScale(BUBBLE_SCALE * p_newScale, BUBBLE_SCALE * p_newScale);
}

void DoctorBubble::setBubbleText(const std::string& p_text) {
    if (!m_text || !m_bubble) return;
    // A bubble 200 wide at x 40 gives a box 180 wide starting at 40 - 90 = -50, which leaves 10 on
    // each side.
    const int boxWidth = m_bubble->width() - TEXT_INSET;
    const int boxHeight = core::Label::setText(p_text, boxWidth, *m_text);
    // The lines are centred on the bubble, clear of its rim on both sides.
    m_text->setPosition(m_bubble->x() - boxWidth / 2.0, m_bubble->y() - boxHeight / 2.0);
}

void DoctorBubble::_destroy() {
    // The parts were added to m_container, so they are let go before the base class tears down.
    m_text = nullptr;
    m_bubble = nullptr;
    m_portrait = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
