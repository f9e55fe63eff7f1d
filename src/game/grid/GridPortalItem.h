// One end of a portal on the board: its cell and its looping clip, drawn below
// the tiles on the cell's lower edge (the input) or upper edge (the output).
#pragma once

#include <memory>
#include <string>

#include "core/AbstractClass.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iPuppet.h"
#include "game/definitions/obstacle/ObstacleDefinition.h"
#include "game/grid/GridServices.h"

namespace game {

class GridPortalItem : public core::AbstractClass {
public:
    static constexpr const char* INPUT_CLIP = "BB_An_Obstacle_Teleport_In_1_idle";
    static constexpr const char* OUTPUT_CLIP = "BB_An_Obstacle_Teleport_Out_1_idle";

    void initialize(int p_r, int p_c, std::shared_ptr<ObstacleDefinition> p_definition, const GridServices& p_services,
                    core::iDisplayObject* p_effectsLayer);

    core::iDisplayObject* container() const { return m_container.get(); }
    core::iPuppet* puppet() const { return m_puppet.get(); }
    int r() const { return m_r; }
    int c() const { return m_c; }
    const std::shared_ptr<ObstacleDefinition>& definition() const { return m_definition; }

protected:
    void _destroy() override;

private:
    int m_r = 0;
    int m_c = 0;
    std::shared_ptr<ObstacleDefinition> m_definition;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iPuppet> m_puppet;
};

}  // namespace game
