#include "gui/popups/buy_box_popup/WheelReward.h"

#include <optional>
#include <string>

#include "EmbeddedFiles.h"
#include "clip/Symbol.h"
#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

namespace {
std::optional<std::string> embeddedText(const std::string& p_path) {
    const std::optional<std::string_view> bytes = embeddedFile(p_path);
    if (!bytes) return std::nullopt;
    return std::string(*bytes);
}
}  // namespace

WheelReward::WheelReward(core::iGuiModules* p_modules, int p_grade) : QMGuiElement(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const std::string clip = CLIP + std::to_string(p_grade);
    const std::string page = "OBJECT/BOXES/" + clip + "/" + clip;
    m_puppet = render->createPuppet();
    m_puppet->load(clip, embeddedText("exports/ANIMATION/" + page + ".atlas"), core::GfxLoader::getAnimationGfx(page),
                   embeddedText("exports/ANIMATION/" + page + ".json"));
    m_puppet->setState(STATE, true);
    m_puppet->playAnimation();
    const double scale = SCALE * (m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1);
    m_puppet->setScale(scale, scale);
    if (clip::Symbol* shadow = m_puppet->getSymbolByName(SHADOW)) {
        shadow->alpha = 0;
        shadow->hidden = true;
    }
    m_puppet->addToContainer(m_container.get());
}

void WheelReward::_destroy() {
    m_puppet = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
