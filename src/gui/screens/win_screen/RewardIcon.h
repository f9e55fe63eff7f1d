// One icon of a result screen's collected row: a resource's picture or a
// power-up's animated icon, found again by its id ("2_resource", "3_powerup").
#pragma once

#include <string>

#include "core/render/iSprite.h"
#include "gui/GuiRequirements.h"

namespace gui {

class RewardIcon : public base::Object {
public:
    static constexpr const char* KIND_RESOURCE = "resource";
    static constexpr const char* KIND_POWER_UP = "powerup";

    static std::string makeId(int p_id, const std::string& p_kind) { return std::to_string(p_id) + "_" + p_kind; }

    explicit RewardIcon(GuiRequirements* p_modules);

    // A picture at the art scale times p_scale (1 where the file gives 0).
    void initSprite(const std::string& p_id, const std::string& p_texture, double p_scale);
    // The power-up's looping clip; nothing for a power-up without one.
    void initPuppet(const std::string& p_id, int p_powerUpId);

    const std::string& id() const { return m_id; }
    core::iDisplayObject* container() const { return m_container.get(); }
    void addToContainer(core::iDisplayObject* p_container);
    double x() const { return m_container ? m_container->x() : 0; }
    double y() const { return m_container ? m_container->y() : 0; }
    // The picture's height, 0 for a clip or none.
    double height() const;

protected:
    void _destroy() override;

private:
    GuiRequirements* m_modules;
    std::string m_id;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iSprite> m_sprite;
    base::Owned<base::Object> m_puppet;
};

}  // namespace gui
