/*
 * Turns a parsed level document into a record of waves, tiles, cells, goals and rewards, and then
 * answers queries on it. load() takes the plain values first and hands each section of the XML to
 * its own read method, which resolves ids through the catalogues of the DefinitionsSystem. Each
 * catalogue may be absent; what depends on it is then left null or skipped, and reading goes on.
 * Enemies are merged into their waves while they are read, so the totals asked for later need only
 * walk the waves. destroy() empties the lists again.
 */
#include "game/definitions/level/LevelDefinition.h"

#include "base/Xml.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/XmlRead.h"

namespace game {

namespace {

using base::xml::integer;
using base::xml::text;

// The difficulty of a level whose file gives none (or 0).
constexpr double DEFAULT_DIFFICULTY = 0.5;
// Failed attempts before a level that was never won gives a bonus move.
constexpr int FAILURES_FIRST_BONUS = 5;
// From this many failures on, the bonus grows in steps; between the first threshold and this one
// it stays at a single move.
constexpr int FAILURES_SECOND_BONUS = 9;
constexpr int FAILURES_PER_BONUS = 3;
// Lines the steps up with the second threshold: at 9 failures (9 - 6) / 3 is 1, which makes a
// bonus of 2.
constexpr int FAILURES_BONUS_OFFSET = 6;
// The rotation attribute is written in ten-thousandths.
constexpr double ROTATION_UNIT = 10000;

}  // namespace

// Keeps only a pointer to the definitions, so that system must outlive the calls that use it,
// load() above all.
LevelDefinition::LevelDefinition(const DefinitionsSystem& p_definitions) : m_definitions(&p_definitions) {
    // Each cell starts as a random tile, so the cells that the start-board step doesn't name stay
    // random.
    for (auto& row : m_grid) row.fill(RANDOM_TILE);
}

// Most read methods append to their lists, so a second call would add the waves, goals, boosts and
// portals again instead of replacing them.
void LevelDefinition::load(const pugi::xml_document& p_document) {
    const pugi::xml_node root = p_document.child("level");
    setId_def(integer(root, "id"));
    m_name = xmlread::childText(root, "name");
    if (const DiseaseDefinitions* diseases = m_definitions->diseaseDefinitions()) {
        m_diseaseDefinition = diseases->get(integer(root, "disease"));
    }
    m_moves = xmlread::childInt(root, "moves");
    m_energy = xmlread::childInt(root, "energy");
    if (const AssetDefinitions* assets = m_definitions->assetDefinitions()) {
        m_background = assets->get(xmlread::childInt(root, "background"));
        m_background_grid = assets->get(xmlread::childInt(root, "background_grid"));
    }
    m_difficulty = xmlread::childNumber(root, "difficulty");
    if (m_difficulty == 0) m_difficulty = DEFAULT_DIFFICULTY;

    readGroups(root);
    readArmy(root);
    readGenerate(root);
    readBoard(root);
    readPortals(root);
    readObstacles(root);
    readConditions(root);
    readBoosts(root);
    for (const pugi::xml_node tile : root.child("static").children("tile")) {
        m_static.push_back({integer(tile, "r"), integer(tile, "c")});
    }
    readResults(root);
    readOrders(root);
}

// Reads the declared waves first and the loose enemies after them, so that an enemy can join a
// declared wave by its id.
void LevelDefinition::readGroups(const pugi::xml_node& p_root) {
    const RewardDefinitions* rewards = m_definitions->rewardDefinitions();
    for (const pugi::xml_node group : p_root.child("groups").children("group")) {
        auto wave = std::make_shared<EnemyGroupDefinition>();
        wave->setId_def(integer(group, "id"));
        wave->health = integer(group, "health");
        wave->max_health = integer(group, "max_health");
        // A maximum of 0 counts as not given: health 40 with max_health 0 gives 40 of 40. This
        // must happen before the enemies add their own shares.
        if (wave->max_health == 0) wave->max_health = wave->health;
        wave->absorb = integer(group, "absorb");
        // The counter is shared with waveFor(), so declared waves and those made on demand are
        // numbered in one sequence, starting at 1.
        wave->idOrder = m_idOrder++;
        if (rewards) {
            for (auto& reward : LevelRewardDefinition::readAll(group.child("rewards"), *rewards)) {
                wave->addReward(std::move(reward));
            }
        }
        // The wave has to be in the list before its enemies are read: readEnemy() looks it up by
        // id, and would otherwise create a second wave with the same id.
        m_groups.push_back(wave);
        for (const pugi::xml_node enemy : group.child("enemies").children("enemy")) readEnemy(enemy, wave->id_def());
    }
    // These enemies stand outside any wave; the 0 tells readEnemy() that there is no enclosing
    // wave to fall back on.
    for (const pugi::xml_node enemy : p_root.child("enemies").children("enemy")) readEnemy(enemy, 0);
}

// Finds the wave or creates it, so an enemy that names an undeclared wave still gets a place.
// Never returns null.
std::shared_ptr<EnemyGroupDefinition> LevelDefinition::waveFor(int p_waveId) {
    if (auto wave = getGroupByID(p_waveId)) return wave;
    auto wave = std::make_shared<EnemyGroupDefinition>();
    wave->setId_def(p_waveId);
    wave->idOrder = m_idOrder++;
    m_groups.push_back(wave);
    return wave;
}

// Adds one enemy to its wave, along with its health and rewards. The wave keeps the sums, so
// nothing has to be added up per enemy afterwards.
void LevelDefinition::readEnemy(const pugi::xml_node& p_enemy, int p_defaultWave) {
    auto enemy = std::make_shared<EnemyDefinition>();
    enemy->setId_def(integer(p_enemy, "id"));
    int waveId = integer(p_enemy, "group");
    // The enemy's own group attribute wins, then the enclosing wave, then wave 1. An enemy inside
    // wave 3 with group 5 therefore goes to wave 5.
    if (waveId == 0) waveId = p_defaultWave != 0 ? p_defaultWave : 1;
    const std::shared_ptr<EnemyGroupDefinition> wave = waveFor(waveId);
    const int health = integer(p_enemy, "health");
    const int maxHealth = integer(p_enemy, "max_health");
    // Enemy health comes on top of what the wave itself declares: a wave with 10 and enemies with
    // 5 and 7 ends at 22.
    wave->health += health;
    // The fallback from maximum to health is made for each enemy, not on the sum. Enemies with 5
    // (no maximum) and 7 (maximum 9) add 5 + 9 = 14.
    wave->max_health += maxHealth != 0 ? maxHealth : health;

    if (const ObstacleDefinitions* obstacles = m_definitions->obstacleDefinitions()) {
        for (const pugi::xml_node order : p_enemy.child("orders").children("order")) enemy->addOrder(order, *obstacles);
    }
    const PawnDefinitions* pawns = m_definitions->enemyDefinitions();
    for (const pugi::xml_node f : p_enemy.child("formations").children("formation")) {
        // The rotation is scaled down and its sign is flipped, so 5000 in the file becomes -0.5.
        // The formation counts as fixed only when the attribute is exactly "1". Without the enemy
        // catalogue the formation is still added, with a null pawn.
        enemy->addFormation(text(f, "type"), integer(f, "x"), integer(f, "y"), integer(f, "angle"), integer(f, "cnt"),
                            integer(f, "max_cnt"), integer(f, "radius_start"), integer(f, "radius_end"),
                            text(f, "resistance"), text(f, "fixed") == "1",
                            -(base::xml::number(f, "rotation") / ROTATION_UNIT), integer(f, "rotation_radius"),
                            integer(f, "rotation_angle"), integer(f, "unit_rotation"),
                            pawns ? pawns->getDefinition(integer(f, "id_pawn")) : nullptr);
    }
    if (const RewardDefinitions* rewards = m_definitions->rewardDefinitions()) {
        // An enemy's rewards are stored on its wave, which is why getNumberOfResourcesEnemy()
        // looks only at the waves.
        for (auto& reward : LevelRewardDefinition::readAll(p_enemy.child("rewards"), *rewards)) {
            wave->addReward(std::move(reward));
        }
    }
    wave->addEnemy(std::move(enemy));
}

void LevelDefinition::readArmy(const pugi::xml_node& p_root) {
    const PawnDefinitions* army = m_definitions->armyDefinitions();
    if (army == nullptr) return;
    for (const pugi::xml_node unit : p_root.child("army").children("unit")) {
        m_army.push_back(ArmyDefinition::read(unit, *army));
    }
}

// Keeps the steps and their tiles in file order with numeric pawn ids, for generateForMove() and
// getNumberOfResources(). readBoard() reads the same elements again for the start grid.
void LevelDefinition::readGenerate(const pugi::xml_node& p_root) {
    for (const pugi::xml_node move : p_root.child("generate").children("move")) {
        GenerateStep step{integer(move, "id"), {}};
        for (const pugi::xml_node tile : move.children("tile")) {
            step.tiles.push_back({integer(tile, "r"), integer(tile, "c"), integer(tile, "id_pawn")});
        }
        m_generate.push_back(std::move(step));
    }
}

void LevelDefinition::readBoard(const pugi::xml_node& p_root) {
    const pugi::xml_node strong = p_root.child("strong");
    const pugi::xml_node weak = p_root.child("weak");
    m_max_strong = integer(strong, "max_count");
    m_max_weak = integer(weak, "max_count");
    m_min_strong = integer(strong, "min_length");
    m_min_weak = integer(weak, "min_length");
    // Only the first start-board step fills the grid, each cell with the tile's own text.
    for (const pugi::xml_node move : p_root.child("generate").children("move")) {
        // Step 1 is the start board; the break below ends the search, so a later step with the
        // same id doesn't touch the grid.
        if (integer(move, "id") != 1) continue;
        for (const pugi::xml_node tile : move.children("tile")) {
            const int r = integer(tile, "r");
            const int c = integer(tile, "c");
            // Rows and columns run from 0 to 6; a tile at row 7 is dropped, as it would write past
            // the grid.
            if (r < 0 || r >= SIZE || c < 0 || c >= SIZE) continue;
            // The text is stored rather than a number, because the grid also holds markers such as
            // "r" that are not pawn ids.
            m_grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = text(tile, "id_pawn");
        }
        break;
    }
    for (const pugi::xml_node input : p_root.child("inputs").children("input")) {
        m_inputs.push_back({integer(input, "r"), integer(input, "c")});
    }
}

void LevelDefinition::readPortals(const pugi::xml_node& p_root) {
    const ObstacleDefinitions* kinds = m_definitions->obstacleDefinitions();
    for (const pugi::xml_node node : p_root.child("portals").children("portal")) {
        auto portal = std::make_shared<LevelPortalDefinition>();
        portal->r1 = integer(node, "r1");
        portal->c1 = integer(node, "c1");
        portal->r2 = integer(node, "r2");
        portal->c2 = integer(node, "c2");
        if (kinds) {
            // Without the obstacle catalogue both boxes stay null, but the portal itself is kept
            // with its two ends.
            portal->boxDefinition1 = kinds->get(integer(node, "id_obstacle1"));
            portal->boxDefinition2 = kinds->get(integer(node, "id_obstacle2"));
        }
        m_portals.push_back(std::move(portal));
    }
}

// Gathers what stands on each cell. Several entries may name the same cell and share one record,
// so a cell can hold a box, a right edge and a bottom edge at once. A cell that no accepted entry
// names stays null, so readers must test for that.
void LevelDefinition::readObstacles(const pugi::xml_node& p_root) {
    for (auto& row : m_obstacles) row.fill(nullptr);
    const ObstacleDefinitions* kinds = m_definitions->obstacleDefinitions();
    const RewardDefinitions* rewards = m_definitions->rewardDefinitions();
    if (kinds == nullptr) return;
    for (const pugi::xml_node node : p_root.child("obstacles").children("obstacle")) {
        const int r = integer(node, "r");
        const int c = integer(node, "c");
        // Tests the text, not the number, so that a missing id is told apart from an id written as
        // 0.
        if (text(node, "id_obstacle").empty()) continue;
        const std::shared_ptr<ObstacleDefinition> kind = kinds->get(integer(node, "id_obstacle"));
        if (!kind || r < 0 || r >= SIZE || c < 0 || c >= SIZE) continue;
        auto& cell = m_obstacles[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        // Created only by the first entry for the cell; replacing it later would lose the edges,
        // box and rewards already gathered.
        if (!cell) cell = std::make_shared<LevelObstacleDefinition>();
        const int level = integer(node, "level");
        if (kind->type == ObstacleDefinition::TYPE_EDGE) {
            // Any side other than "right", a missing one included, means the bottom edge.
            if (text(node, "side") == "right") {
                cell->rightDefinition = kind;
                cell->rightLevel = level;
            } else {
                cell->bottomDefinition = kind;
                cell->bottomLevel = level;
            }
        } else if (kind->type == ObstacleDefinition::TYPE_BLOCK || kind->type == ObstacleDefinition::TYPE_BOX ||
                   kind->type == ObstacleDefinition::TYPE_JAIL) {
            // Blocks, boxes and jails share one slot, so of two such entries on a cell the later
            // one stays.
            cell->boxDefinition = kind;
            cell->boxLevel = level;
        }
        if (rewards) {
            // Rewards are appended, so those of several entries on one cell add up, unlike the
            // definitions above, where the last entry wins.
            for (auto& reward : LevelRewardDefinition::readAll(node.child("rewards"), *rewards)) {
                cell->rewards.push_back(std::move(reward));
            }
        }
    }
}

// Fills only the fields that belong to the goal's type; the others keep their defaults. A goal of
// an unknown type is still added, with its type, icon and index.
void LevelDefinition::readConditions(const pugi::xml_node& p_root) {
    const PawnDefinitions* enemies = m_definitions->enemyDefinitions();
    const PawnDefinitions* army = m_definitions->armyDefinitions();
    const BoostDefinitions* boosts = m_definitions->boostDefinitions();
    const AssetDefinitions* assets = m_definitions->assetDefinitions();
    int index = 0;
    for (const pugi::xml_node node : p_root.child("conditions").children("condition")) {
        auto goal = std::make_shared<LevelConditionDefinition>();
        goal->type = text(node, "type");
        if (goal->type == LevelConditionDefinition::TYPE_KILL) {
            // Pawn ids are looked up in the enemy catalogue here but in the army catalogue for
            // "collect", so the same id can mean different pawns.
            if (enemies) goal->pawnDefinition = enemies->getDefinition(integer(node, "id_pawn"));
            goal->count = integer(node, "count");
            // Both attributes feed one list, and ids from either count for hasGroup(). If both are
            // empty, the goal accepts any wave.
            for (const char* list : {"id_group", "id_enemy"}) {
                for (const int id : xmlread::splitInts(text(node, list))) goal->id_groups.push_back(id);
            }
        } else if (goal->type == LevelConditionDefinition::TYPE_COLLECT) {
            if (army) goal->pawnDefinition = army->getDefinition(integer(node, "id_pawn"));
            goal->count = integer(node, "count");
            goal->length = integer(node, "length");
        } else if (goal->type == LevelConditionDefinition::TYPE_BOOST) {
            if (boosts) goal->boostDefinition = boosts->get(integer(node, "id_boost"));
            goal->count = integer(node, "count");
        } else if (goal->type == LevelConditionDefinition::TYPE_OPEN_BOX) {
            goal->count = integer(node, "count");
            goal->length = integer(node, "length");
        } else if (goal->type == LevelConditionDefinition::TYPE_OBSTACLE) {
            // The obstacle is kept as a bare id and not resolved, so this goal needs no obstacle
            // catalogue.
            goal->id_obstacle = integer(node, "id_obstacle");
            goal->count = integer(node, "count");
            goal->length = integer(node, "length");
        } else if (goal->type == LevelConditionDefinition::TYPE_MUD) {
            goal->count = integer(node, "count");
        }
        // An icon of 0 means none; hasIcon() then returns false.
        if (const int icon = integer(node, "icon"); icon != 0 && assets) goal->setIcon(assets->get(icon));
        // Numbers the goals from 0 in file order, so the index equals the position in
        // m_conditions.
        goal->index = index++;
        m_conditions.push_back(std::move(goal));
    }
}

void LevelDefinition::readBoosts(const pugi::xml_node& p_root) {
    const BoostDefinitions* boosts = m_definitions->boostDefinitions();
    constexpr int MAX_GRADE = 5;
    for (const pugi::xml_node node : p_root.child("boosts").children("boost")) {
        // Without the boost catalogue the record is made with a null definition, and its cell and
        // grade are still read.
        auto boost = std::make_shared<LevelBoostDefinition>(boosts ? boosts->get(integer(node, "id_boost")) : nullptr);
        boost->r = integer(node, "r");
        boost->c = integer(node, "c");
        const int grade = integer(node, "boost_grade");
        // boost_grade takes precedence and grade is used only when it is 0. The two checks below
        // then hold the level between 1 and 5: a grade of 0 becomes 1 and a grade of 8 becomes 5.
        boost->setLevel(grade != 0 ? grade : integer(node, "grade"));
        if (boost->level() <= 0) boost->setLevel(1);
        if (boost->level() > MAX_GRADE) boost->setLevel(MAX_GRADE);
        m_boosts.push_back(std::move(boost));
    }
}

void LevelDefinition::readResults(const pugi::xml_node& p_root) {
    const RewardDefinitions* rewards = m_definitions->rewardDefinitions();
    const BoxDefinitions* boxes = m_definitions->boxDefinitions();
    // Shared by the win and fail results, which have the same layout; the output parameters choose
    // the fields to fill.
    const auto read = [&](const char* p_name, std::vector<LevelRewardDefinition>& p_rewards,
                          std::vector<std::shared_ptr<BoxDefinition>>& p_boxes, int& p_count) {
        const pugi::xml_node result = p_root.child(p_name);
        if (rewards) p_rewards = LevelRewardDefinition::readAll(result.child("rewards"), *rewards);
        const pugi::xml_node list = result.child("boxes");
        // Read before the catalogue test, so the count is set even when no boxes can be resolved.
        // It comes from the file and need not equal the size of the list.
        p_count = integer(list, "cnt");
        if (boxes == nullptr) return;
        for (const pugi::xml_node box : list.children("box")) {
            // Unknown box ids are left out, so the list holds no null entries.
            if (auto definition = boxes->get(integer(box, "id_box"))) p_boxes.push_back(std::move(definition));
        }
    };
    read("win", m_win_rewards, m_win_boxes, m_win_boxes_cnt);
    read("fail", m_fail_rewards, m_fail_boxes, m_fail_boxes_cnt);
}

// Sorts the orders into one list per type; an order of an unknown type is ignored. The lists are
// emptied first, so this step, unlike most others, replaces what was there.
void LevelDefinition::readOrders(const pugi::xml_node& p_root) {
    m_stops.clear();
    m_massRecolor.clear();
    m_worms.clear();
    m_food.clear();
    m_eggs.clear();
    m_mud.clear();
    m_sneeze.clear();
    m_massSneeze.clear();
    const ObstacleDefinitions* kinds = m_definitions->obstacleDefinitions();
    const auto kind = [kinds](const pugi::xml_node& p_node, const char* p_attribute) {
        return kinds ? kinds->get(integer(p_node, p_attribute)) : nullptr;
    };
    // Makes the record type that the given list holds, fills the cell and obstacle common to these
    // orders, and returns the record so that the caller can add the fields of its own type. A new
    // record type needs r, c and obstacle_definition to work here.
    const auto place = [&](auto& p_list, const pugi::xml_node& p_node) {
        using Record = typename std::decay_t<decltype(p_list)>::value_type::element_type;
        auto record = std::make_shared<Record>();
        record->r = integer(p_node, "r");
        record->c = integer(p_node, "c");
        record->obstacle_definition = kind(p_node, "id_obstacle");
        p_list.push_back(record);
        // The list and the caller share this record, so fields set after the return show up in the
        // list too.
        return record;
    };
    for (const pugi::xml_node order : p_root.child("orders").children("order")) {
        const std::string type = text(order, "type");
        if (type == "stop") {
            place(m_stops, order)->moves = integer(order, "moves");
        } else if (type == "massrecolor") {
            place(m_massRecolor, order)->moves = integer(order, "moves");
        } else if (type == "worm") {
            auto worm = place(m_worms, order);
            worm->obstacle_edge_definition = kind(order, "id_obstacle_edge");
            worm->level_edge = integer(order, "level_edge");
        } else if (type == "food") {
            place(m_food, order)->moves = integer(order, "moves");
        } else if (type == "egg") {
            auto egg = place(m_eggs, order);
            egg->moves = integer(order, "moves");
            egg->health = integer(order, "health");
            egg->cnt = integer(order, "cnt");
            egg->batchPause = integer(order, "pause");
            egg->batch = integer(order, "batch");
        } else if (type == "mud") {
            place(m_mud, order)->level = integer(order, "level");
        } else if (type == "sneeze") {
            place(m_sneeze, order);
        } else if (type == "masssneeze") {
            place(m_massSneeze, order);
        }
    }
}

// A single win ends the help for good, whatever the number of failures.
int LevelDefinition::getMoves(int p_wins, int p_failures) const {
    int bonus = 0;
    if (p_wins == 0) {
        if (p_failures >= FAILURES_SECOND_BONUS) {
            // Integer division gives one more move for each 3 failures: 9 to 11 failures give 2,
            // 12 to 14 give 3. With 20 base moves, 12 failures make 23.
            bonus = 1 + (p_failures - FAILURES_BONUS_OFFSET) / FAILURES_PER_BONUS;
        } else if (p_failures >= FAILURES_FIRST_BONUS) {
            bonus = 1;
        }
    }
    return m_moves + bonus;
}

// Goes on to later steps with the same id when the first has no tile for the cell; the first match
// wins.
int LevelDefinition::generateForMove(int p_step, int p_r, int p_c) const {
    for (const GenerateStep& step : m_generate) {
        if (step.id != p_step) continue;
        for (const PresetTile& tile : step.tiles) {
            if (tile.r == p_r && tile.c == p_c) return tile.id_pawn;
        }
    }
    return 0;
}

int LevelDefinition::getNumberOfResources(int p_pawnId) const {
    int count = 0;
    for (const GenerateStep& step : m_generate) {
        // Counts the start board together with the refill steps, and a cell set in two steps
        // counts twice.
        for (const PresetTile& tile : step.tiles) count += tile.id_pawn == p_pawnId ? 1 : 0;
    }
    return count;
}

int LevelDefinition::getNumberOfResourcesEnemy(int p_rewardId) const {
    int count = 0;
    for (const auto& wave : m_groups) {
        for (const LevelRewardDefinition& line : wave->rewards) {
            // Lines without a resolved reward are skipped. The amounts are summed, not the lines:
            // two lines of 2 and 3 give 5.
            if (line.rewardDefinition && line.rewardDefinition->id_def() == p_rewardId) count += line.cnt;
        }
    }
    return count;
}

// Adds the current health of the waves, which already includes that of their enemies; max_health
// plays no part.
int LevelDefinition::getTotalHP() const {
    int total = 0;
    for (const auto& wave : m_groups) total += wave->health;
    return total;
}

// Returns the first wave with that id, so with duplicate ids the later ones can't be reached here.
// Null means there is none, which waveFor() relies on to create one.
std::shared_ptr<EnemyGroupDefinition> LevelDefinition::getGroupByID(int p_waveId) const {
    for (const auto& wave : m_groups) {
        if (wave->id_def() == p_waveId) return wave;
    }
    return nullptr;
}

// Appends to the given parent. The actors and enemies elements are written empty, and the army
// units carry their own id as id_pawn.
void LevelDefinition::save(pugi::xml_node& p_parent) const {
    pugi::xml_node level = p_parent.append_child("level");
    level.append_attribute("id") = id_def();
    level.append_child("name").text() = m_name.c_str();
    level.append_child("actors");
    level.append_child("enemies");
    pugi::xml_node army = level.append_child("army");
    for (const auto& unit : m_army) {
        pugi::xml_node node = army.append_child("unit");
        node.append_attribute("id_pawn") = unit->id_def();
        node.append_attribute("probability") = unit->probability;
        node.append_attribute("max") = unit->max;
        node.append_attribute("total") = unit->total;
    }
}

// Waves, units and cell records get their own destroy() before they are released, since clearing a
// list only drops this level's references. The plain values, the start grid and the disease and
// background links stay as they are.
void LevelDefinition::destroy() {
    for (const auto& wave : m_groups) wave->destroy();
    m_groups.clear();
    for (const auto& unit : m_army) unit->destroy();
    m_army.clear();
    m_generate.clear();
    m_inputs.clear();
    m_static.clear();
    m_conditions.clear();
    m_win_rewards.clear();
    m_fail_rewards.clear();
    m_win_boxes.clear();
    m_fail_boxes.clear();
    for (auto& row : m_obstacles) {
        for (auto& cell : row) {
            // Most cells may be null, so each is tested first; the reset leaves the table as
            // readObstacles() starts it.
            if (cell) cell->destroy();
            cell.reset();
        }
    }
    m_portals.clear();
    m_boosts.clear();
    m_stops.clear();
    m_massRecolor.clear();
    m_worms.clear();
    m_food.clear();
    m_eggs.clear();
    m_mud.clear();
    m_sneeze.clear();
    m_massSneeze.clear();
}

}  // namespace game
