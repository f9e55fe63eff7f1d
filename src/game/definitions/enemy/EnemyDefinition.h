// One enemy of a wave: its three formations and the orders it spits onto the
// board, one list per kind in file order.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/definitions/enemy/EnemyFoodDefinition.h"
#include "game/definitions/enemy/EnemyFormationDefinition.h"
#include "game/definitions/enemy/EnemyMassRecolorDefinition.h"
#include "game/definitions/enemy/EnemyMassSneezeDefinition.h"
#include "game/definitions/enemy/EnemyMudDefinition.h"
#include "game/definitions/enemy/EnemyRecolorDefinition.h"
#include "game/definitions/enemy/EnemySleepDefinition.h"
#include "game/definitions/enemy/EnemySneezeDefinition.h"
#include "game/definitions/enemy/EnemyStopDefinition.h"
#include "game/definitions/enemy/EnemyWormDefinition.h"

namespace game {

class ObstacleDefinitions;
class PawnDefinitions;

class EnemyDefinition : public core::Definition {
public:
    std::shared_ptr<EnemyFormationDefinition> shield;
    std::shared_ptr<EnemyFormationDefinition> basic_formation;
    std::shared_ptr<EnemyFormationDefinition> transform_formation;

    std::vector<std::shared_ptr<EnemyEggDefinition>> egg;
    std::vector<std::shared_ptr<EnemySleepDefinition>> obstacles;
    std::vector<std::shared_ptr<EnemyRecolorDefinition>> recolors;
    std::vector<std::shared_ptr<EnemyStopDefinition>> stops;
    std::vector<std::shared_ptr<EnemyMassRecolorDefinition>> massRecolor;
    std::vector<std::shared_ptr<EnemyFoodDefinition>> food;
    std::vector<std::shared_ptr<EnemyWormDefinition>> worms;
    std::vector<std::shared_ptr<EnemyMudDefinition>> mud;
    std::vector<std::shared_ptr<EnemySneezeDefinition>> sneeze;
    std::vector<std::shared_ptr<EnemyMassSneezeDefinition>> massSneeze;

    // One `order` element each; absent attributes read as 0.
    void addObstacle(const pugi::xml_node& p_order);
    void addRecolor(const pugi::xml_node& p_order);
    void addStop(const pugi::xml_node& p_order);
    void addMassRecolor(const pugi::xml_node& p_order);
    void addWorm(const pugi::xml_node& p_order, const ObstacleDefinitions& p_obstacles);
    void addEgg(const pugi::xml_node& p_order);
    void addFood(const pugi::xml_node& p_order);
    void addMud(const pugi::xml_node& p_order);
    void addSneeze(const pugi::xml_node& p_order);
    void addMassSneeze(const pugi::xml_node& p_order);
    // Hands an `order` element to the operation of its type; other types are skipped.
    void addOrder(const pugi::xml_node& p_order, const ObstacleDefinitions& p_obstacles);

    // A type of "" becomes "basic"; a later formation of the same slot replaces
    // the earlier one; any type but "basic" and "shield" is a transform.
    void addFormation(std::string p_type, int p_x, int p_y, int p_angle, int p_cnt, int p_max_cnt, int p_radius_start,
                      int p_radius_end, const std::string& p_resistance, bool p_fixed, double p_rotation,
                      int p_rotation_radius, int p_rotation_angle, int p_unit_rotation,
                      std::shared_ptr<PawnDefinition> p_pawn);

    // One `formation` element of a level file: its attributes of the same names,
    // `fixed` "1", the file's rotation in ten-thousandths (turned the other way),
    // and the germ of `id_pawn` from the enemy catalogue.
    void addFormation(const pugi::xml_node& p_formation, const PawnDefinitions& p_enemies);

    void destroy() override;
};

}  // namespace game
