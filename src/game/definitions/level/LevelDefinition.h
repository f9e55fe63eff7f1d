// One level of the game as its file describes it: title, disease, price and
// moves, backgrounds, difficulty, enemy waves, tile colours, pre-set tiles, the
// start board with its entry and static cells, match limits, goals, what the
// first result gives, and what stands on the cells. It never changes once read.
#pragma once

#include <array>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/ArmyDefinition.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/LevelRewardDefinition.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/definitions/level/LevelBoostDefinition.h"
#include "game/definitions/level/LevelConditionDefinition.h"
#include "game/definitions/level/LevelEggDefinition.h"
#include "game/definitions/level/LevelFoodDefinition.h"
#include "game/definitions/level/LevelMassRecolorDefinition.h"
#include "game/definitions/level/LevelMassSneezeDefinition.h"
#include "game/definitions/level/LevelMudDefinition.h"
#include "game/definitions/level/LevelObstacleDefinition.h"
#include "game/definitions/level/LevelPortalDefinition.h"
#include "game/definitions/level/LevelSneezeDefinition.h"
#include "game/definitions/level/LevelStopDefinition.h"
#include "game/definitions/level/LevelWormDefinition.h"

namespace game {

class DefinitionsSystem;

class LevelDefinition : public core::Definition {
public:
    static constexpr int SIZE = 7;  // the board is always 7 by 7
    static constexpr const char* RANDOM_TILE = "r";
    static constexpr const char* NO_TILE = "0";

    struct Cell {
        int r = 0;
        int c = 0;
    };
    struct PresetTile {
        int r = 0;
        int c = 0;
        int id_pawn = 0;
    };
    struct GenerateStep {
        int id = 0;  // the refill step; 1 is the start board
        std::vector<PresetTile> tiles;
    };
    using Grid = std::array<std::array<std::string, SIZE>, SIZE>;
    template <class T>
    using Table = std::array<std::array<std::shared_ptr<T>, SIZE>, SIZE>;

    explicit LevelDefinition(const DefinitionsSystem& p_definitions);
    // A copy shares the catalogue records and has its own lists, so a running
    // level may edit its copy while the catalogue keeps the original.
    LevelDefinition(const LevelDefinition& p_other) = default;

    // Reads a parsed level document, once. Check it first with LevelValidator.
    void load(const pugi::xml_document& p_document);

    const std::string& name() const { return m_name; }
    const std::shared_ptr<DiseaseDefinition>& diseaseDefinition() const { return m_diseaseDefinition; }
    int energy() const { return m_energy; }
    const std::shared_ptr<AssetDefinition>& background() const { return m_background; }
    const std::shared_ptr<AssetDefinition>& background_grid() const { return m_background_grid; }
    double difficulty() const { return m_difficulty; }
    const std::vector<std::shared_ptr<EnemyGroupDefinition>>& groups() const { return m_groups; }
    const std::vector<std::shared_ptr<ArmyDefinition>>& army() const { return m_army; }
    const Grid& grid() const { return m_grid; }
    const std::vector<Cell>& inputs() const { return m_inputs; }
    const std::vector<Cell>& static_array() const { return m_static; }
    int min_weak() const { return m_min_weak; }
    int max_weak() const { return m_max_weak; }
    int min_strong() const { return m_min_strong; }
    int max_strong() const { return m_max_strong; }
    const std::vector<std::shared_ptr<LevelConditionDefinition>>& conditions() const { return m_conditions; }
    const std::vector<LevelRewardDefinition>& win_rewards() const { return m_win_rewards; }
    const std::vector<LevelRewardDefinition>& fail_rewards() const { return m_fail_rewards; }
    const std::vector<std::shared_ptr<BoxDefinition>>& win_boxes() const { return m_win_boxes; }
    const std::vector<std::shared_ptr<BoxDefinition>>& fail_boxes() const { return m_fail_boxes; }
    int win_boxes_cnt() const { return m_win_boxes_cnt; }
    int fail_boxes_cnt() const { return m_fail_boxes_cnt; }

    const Table<LevelObstacleDefinition>& obstacles() const { return m_obstacles; }
    const std::vector<std::shared_ptr<LevelPortalDefinition>>& portals() const { return m_portals; }
    const std::vector<std::shared_ptr<LevelBoostDefinition>>& boosts() const { return m_boosts; }
    const std::vector<std::shared_ptr<LevelStopDefinition>>& stops() const { return m_stops; }
    const std::vector<std::shared_ptr<LevelMassRecolorDefinition>>& massRecolor() const { return m_massRecolor; }
    const std::vector<std::shared_ptr<LevelWormDefinition>>& worms() const { return m_worms; }
    const std::vector<std::shared_ptr<LevelFoodDefinition>>& food() const { return m_food; }
    const std::vector<std::shared_ptr<LevelEggDefinition>>& eggs() const { return m_eggs; }
    const std::vector<std::shared_ptr<LevelMudDefinition>>& mud() const { return m_mud; }
    const std::vector<std::shared_ptr<LevelSneezeDefinition>>& sneeze() const { return m_sneeze; }
    const std::vector<std::shared_ptr<LevelMassSneezeDefinition>>& massSneeze() const { return m_massSneeze; }

    // Base moves plus the help for a player who keeps failing a level never won.
    int getMoves(int p_wins, int p_failures) const;
    // The pawn pre-set at the cell for that refill step; 0 when none.
    int generateForMove(int p_step, int p_r, int p_c) const;
    // Pre-set tiles of every step whose pawn is p_pawnId.
    int getNumberOfResources(int p_pawnId) const;
    // The amount of that reward over all waves' reward lines.
    int getNumberOfResourcesEnemy(int p_rewardId) const;
    int getTotalHP() const;
    std::shared_ptr<EnemyGroupDefinition> getGroupByID(int p_waveId) const;
    // A `level` element with the id, the title key and the colours.
    void save(pugi::xml_node& p_parent) const;
    void destroy() override;

private:
    void readGroups(const pugi::xml_node& p_root);
    void readEnemy(const pugi::xml_node& p_enemy, int p_defaultWave);
    std::shared_ptr<EnemyGroupDefinition> waveFor(int p_waveId);
    void readArmy(const pugi::xml_node& p_root);
    void readGenerate(const pugi::xml_node& p_root);
    void readBoard(const pugi::xml_node& p_root);
    void readPortals(const pugi::xml_node& p_root);
    void readObstacles(const pugi::xml_node& p_root);
    void readConditions(const pugi::xml_node& p_root);
    void readBoosts(const pugi::xml_node& p_root);
    void readResults(const pugi::xml_node& p_root);
    void readOrders(const pugi::xml_node& p_root);

    const DefinitionsSystem* m_definitions;
    std::string m_name;
    std::shared_ptr<DiseaseDefinition> m_diseaseDefinition;
    int m_moves = 0;
    int m_energy = 0;
    std::shared_ptr<AssetDefinition> m_background;
    std::shared_ptr<AssetDefinition> m_background_grid;
    double m_difficulty = 0;
    std::vector<std::shared_ptr<EnemyGroupDefinition>> m_groups;
    std::vector<std::shared_ptr<ArmyDefinition>> m_army;
    std::vector<GenerateStep> m_generate;
    Grid m_grid;
    std::vector<Cell> m_inputs;
    std::vector<Cell> m_static;
    int m_min_weak = 0;
    int m_max_weak = 0;
    int m_min_strong = 0;
    int m_max_strong = 0;
    std::vector<std::shared_ptr<LevelConditionDefinition>> m_conditions;
    std::vector<LevelRewardDefinition> m_win_rewards;
    std::vector<LevelRewardDefinition> m_fail_rewards;
    std::vector<std::shared_ptr<BoxDefinition>> m_win_boxes;
    std::vector<std::shared_ptr<BoxDefinition>> m_fail_boxes;
    int m_win_boxes_cnt = 0;
    int m_fail_boxes_cnt = 0;
    Table<LevelObstacleDefinition> m_obstacles;
    std::vector<std::shared_ptr<LevelPortalDefinition>> m_portals;
    std::vector<std::shared_ptr<LevelBoostDefinition>> m_boosts;
    std::vector<std::shared_ptr<LevelStopDefinition>> m_stops;
    std::vector<std::shared_ptr<LevelMassRecolorDefinition>> m_massRecolor;
    std::vector<std::shared_ptr<LevelWormDefinition>> m_worms;
    std::vector<std::shared_ptr<LevelFoodDefinition>> m_food;
    std::vector<std::shared_ptr<LevelEggDefinition>> m_eggs;
    std::vector<std::shared_ptr<LevelMudDefinition>> m_mud;
    std::vector<std::shared_ptr<LevelSneezeDefinition>> m_sneeze;
    std::vector<std::shared_ptr<LevelMassSneezeDefinition>> m_massSneeze;
    int m_idOrder = 1;
};

}  // namespace game
