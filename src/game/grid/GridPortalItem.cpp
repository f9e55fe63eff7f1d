/*
 * Sets up one end of a portal: the cell and definition are stored first, then a container is made
 * with a playing puppet in it, and both are held until _destroy(). A null definition counts as an
 * output.
 */
#include "game/grid/GridPortalItem.h"

#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "game/grid/Grid.h"

namespace game {

namespace {
constexpr const char* ENEMY_FOLDER = "ENEMY/";
}

void GridPortalItem::initialize(int p_r, int p_c, std::shared_ptr<ObstacleDefinition> p_definition,
                                const GridServices& p_services, core::iDisplayObject*) {
    m_r = p_r;
    m_c = p_c;
    m_definition = std::move(p_definition);
    // Without a render system the item still knows its cell and definition, but container() and
    // puppet() stay null.
    if (p_services.renderSystem == nullptr) return;
    m_container = p_services.renderSystem->createContainer();
    const bool input = m_definition && m_definition->type == ObstacleDefinition::TYPE_PORTAL_INPUT;
    const std::string name = input ? INPUT_CLIP : OUTPUT_CLIP;
    m_puppet = p_services.renderSystem->createPuppet();
    if (p_services.clips != nullptr) {
        p_services.clips->loadClip(*m_puppet, name, ENEMY_FOLDER);
    }
    m_puppet->setState(name, true);
    // The portal ends are drawn at the board's scale alone.
    m_puppet->setScale(Grid::gridScale, Grid::gridScale);
    const double half = Grid::tileSize / 2.0;
    // At a tile size of 80 the input is shifted 40 down and the output 40 up.
    m_puppet->setPosition(Grid::cellX(m_c), Grid::cellY(m_r) + (input ? half : -half));
    m_puppet->addToContainer(m_container.get());
    m_puppet->playAnimation();
    if (!core::Switches::isGRAPHIC_ON) m_puppet->setVisible(false);
}

void GridPortalItem::_destroy() {
    // The puppet is let go before the container it was added to.
    m_puppet = nullptr;
    m_container = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
