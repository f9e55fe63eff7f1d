/*
 * Builds one doctor's panel in the constructor and leaves it transparent; later calls only change
 * texts and alpha. showInit() stores the missing count and puts the level's hint in the bubble,
 * then show() replaces that hint with the missing-tiles sentence and makes the panel visible.
 * Without a render system or a definition the constructor stops early, so the later methods check
 * for null before they touch a label.
 */
#include "gui/popups/pause_popup/DoctorItem.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/progress/ProgressDoctor.h"
#include "game/progress/ProgressDoctors.h"
#include "gui/FontColor.h"

namespace gui {

namespace {

void colour(core::ShadowLabel& p_label, const FontColor::Color& p_color) {
    p_label.setFontColor(p_color.r, p_color.g, p_color.b);
}

// Works on its own copy of the text. Only the first occurrence changes, and a text without the
// marker comes back as it was.
std::string replaceFirst(std::string p_text, const std::string& p_what, const std::string& p_with) {
    const std::size_t at = p_text.find(p_what);
    if (at != std::string::npos) p_text.replace(at, p_what.size(), p_with);
    return p_text;
}

}  // namespace

DoctorItem::DoctorItem(std::shared_ptr<game::DoctorDefinition> p_definition, core::iGuiModules* p_modules,
                       int p_popupWidth)
    : QMGuiElement(p_modules, p_popupWidth, p_popupWidth / 2),
      m_definition(std::move(p_definition)),
      m_popupWidth(p_popupWidth) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr || !m_definition) return;
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;

    m_nameBg = render->createSprite();
    m_nameBg->initialize(NAME_BAR);
    m_nameBg->setScale(1, 1);
    // The bar is measured at scale 1, so the quotient is the stretch needed: a 440 wide popup and
    // a 100 wide image give 400 / 100 = 4. An image with no width keeps scale 1 instead of
    // dividing by zero.
    if (m_nameBg->width() > 0) m_nameBg->setScale((p_popupWidth - NAME_BAR_INSET) / m_nameBg->width(), art * 1.6);
    m_nameBg->setPosition(0, NAME_BAR_Y);

    // The portrait stands on the name bar, on the panel's left.
    m_bg = render->createSprite();
    m_bg->initialize(m_definition->asset_file());
    m_bg->setScale(art, art);
    // The portrait's lower edge meets the bar's upper edge, so both sprites must have their final
    // scale by now. With a bar 40 high and a portrait 100 high, y is -30 - 20 - 50 = -100.
    m_bg->setPosition(-p_popupWidth / 4.0, NAME_BAR_Y - m_nameBg->height() / 2.0 - m_bg->height() / 2.0);
    m_bg->addToContainer(m_container.get());
    m_nameBg->addToContainer(m_container.get());

    m_bubbleBg = render->createSprite();
    m_bubbleBg->initialize(BUBBLE);
    m_bubbleBg->setScale(BUBBLE_SCALE, BUBBLE_SCALE);
    m_bubbleBg->setPosition(BUBBLE_OFFSET_X, BUBBLE_OFFSET_Y);
    m_bubbleBg->addToContainer(m_container.get());
    m_bubbleText = addLabel("bubble");
    m_bubbleText->setFontSize(BUBBLE_FONT_SIZE);
    m_bubbleText->setWidth(BUBBLE_WIDTH);
    m_bubbleText->hideShadow();
    colour(*m_bubbleText, FontColor::DIALOG);
    m_bubbleText->setPosition(BUBBLE_OFFSET_X, BUBBLE_OFFSET_Y);

    m_nameText = addLabel("name");
    m_nameText->setFontSize(NAME_FONT_SIZE);
    m_nameText->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
    // The name starts at the portrait's left edge, but no nearer than 8 to the bar's left end. In
    // a 440 wide popup that limit is -192: a portrait 200 wide at -110 would give -210, so -192
    // wins.
    m_nameText->setPosition(std::max(m_bg->x() - m_bg->width() / 2.0, -(p_popupWidth - NAME_BAR_INSET) / 2.0 + 8),
                            NAME_BAR_Y);

    m_powerContainer = render->createContainer();
    m_container->add(m_powerContainer.get());
    m_powerBg = render->createSprite();
    m_powerBg->initialize(POWER_BOX);
    m_powerBg->setScale(POWER_WIDTH * art, POWER_HEIGHT * art);
    m_powerBg->addToContainer(m_powerContainer.get());
    // Lines up the box's right edge with the bar's right edge: 200 - 30 = 170 for a 440 wide popup
    // and a box 60 wide.
    m_powerContainer->setPosition((p_popupWidth - NAME_BAR_INSET) / 2.0 - m_powerBg->width() / 2.0, NAME_BAR_Y);
    m_powerText = addLabel("power_caption");
    m_powerText->setFontSize(POWER_CAPTION_FONT_SIZE);
    m_powerText->addToContainer(m_powerContainer.get());
    // Measured from the power container's centre, with y growing downwards: in a box 60 high the
    // caption sits at -15 and the value at 10.
    m_powerText->setPosition(0, -m_powerBg->height() / 4.0);
    m_powerValue = addLabel("power");
    m_powerValue->setFontSize(POWER_FONT_SIZE);
    m_powerValue->addToContainer(m_powerContainer.get());
    m_powerValue->setPosition(0, m_powerBg->height() / 6.0);
    setBubble(core::LocalizationSystem::trans(FIRST_HINT));
    setAlpha(0);
}

const char* DoctorItem::hintKey(int p_levelId) {
    if (p_levelId <= 1) return "main5";
    if (p_levelId == 2) return "main12";
    if (p_levelId == 3) return "main16";
    return FIRST_HINT;
}

// Doctor 2 gets "main197" for one missing tile and "main202" for three. Ids 1 to 5 keep the two
// blocks of keys apart, 196 to 200 and 201 to 205.
std::string DoctorItem::missingKey(int p_doctorId, int p_count) {
    return "main" + std::to_string(195 + p_doctorId + (p_count > 1 ? 5 : 0));
}

void DoctorItem::localize() {
    QMGuiElement::localize();
    if (m_nameText == nullptr || !m_definition) return;
    m_nameText->setText(core::LocalizationSystem::trans(m_definition->name));
    // The caption names the value below it.
    if (m_powerText != nullptr) m_powerText->setText(core::LocalizationSystem::trans(POWER_CAPTION));
}

// Leaves the alpha alone, so a panel that is already visible now reads the hint until show() runs
// again.
void DoctorItem::showInit(int p_missingUnitCount, int p_levelId, game::ProgressDoctors& p_doctors) {
    m_missingUnitCount = p_missingUnitCount;
    setBubble(core::LocalizationSystem::trans(hintKey(p_levelId)));
    if (m_powerValue == nullptr || !m_definition) return;
    const game::ProgressDoctor* doctor = p_doctors.getDoctor(m_definition->id_def());
    // A doctor with no progress entry is shown with damage 0.
    m_powerValue->setText(std::to_string(doctor != nullptr ? doctor->damage() : 0));
}

void DoctorItem::show() {
    if (!m_definition) return;
    std::string sentence = core::LocalizationSystem::trans(MISSING_SENTENCE);
    sentence = replaceFirst(sentence, "{1}", std::to_string(m_missingUnitCount));
    // The phrase goes in last, so its own text is not searched for markers.
    sentence = replaceFirst(sentence, "{2}",
                            core::LocalizationSystem::trans(missingKey(m_definition->id_def(), m_missingUnitCount)));
    setBubble(sentence);
    setAlpha(1);
}

// The fade flag is ignored: the panel turns transparent at once and stays ready for the next
// show().
void DoctorItem::hide(bool) { setAlpha(0); }

void DoctorItem::setBubble(const std::string& p_text) {
    if (m_bubbleText == nullptr) return;
    m_bubbleText->setText(p_text);
    m_bubbleText->setPosition(BUBBLE_OFFSET_X, BUBBLE_OFFSET_Y);
}

void DoctorItem::_destroy() {
    m_bg = nullptr;
    m_bubbleBg = nullptr;
    m_nameBg = nullptr;
    m_powerBg = nullptr;
    // The power labels hang in the power container.
    destroyChildren();
    m_powerContainer = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
