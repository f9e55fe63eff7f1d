#include "gui/popups/buy_box_popup/WheelReward.h"

#include <optional>
#include <string>

#include "clip/Symbol.h"
#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/components/ClipSource.h"

namespace gui {

WheelReward::WheelReward(core::iGuiModules* p_modules, int p_grade) : QMGuiElement(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const std::string clip = CLIP + std::to_string(p_grade);
    const std::string page = "OBJECT/BOXES/" + clip + "/" + clip;
    m_puppet = render->createPuppet();
    m_puppet->load(clip, ClipSource::compiledIn("exports/ANIMATION/" + page + ".atlas"),
                   core::GfxLoader::getAnimationGfx(page),
                   ClipSource::compiledIn("exports/ANIMATION/" + page + ".json"));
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
