/*
 * Tests a parsed level document against the board's bounds, fixed limits and the catalogues in
 * DefinitionsSystem, and puts the first fault into words. check looks at the root element and its
 * id, then hands the root to a Checker, whose run calls one method per section and stops at the
 * first that returns a filled Fault. An empty Fault means that the section passed. A list missing
 * from the file is an empty pugixml range, so the loops over it find no fault; the army is the
 * exception, as it must hold at least one unit.
 */
#include "game/definitions/level/LevelValidator.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <vector>

#include "base/Numbers.h"
#include "base/Xml.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinition.h"

namespace game {

namespace {

using base::xml::integer;
using base::xml::text;
using Fault = std::optional<std::string>;

// The order types a level may place on its own cells.
constexpr std::array<std::string_view, 8> PLACED_ORDERS = {"stop", "massrecolor", "worm",   "food",
                                                           "egg",  "mud",         "sneeze", "masssneeze"};

// Rows and columns count from 0, so SIZE itself is already outside.
bool onBoard(int p_value) { return p_value >= 0 && p_value < LevelDefinition::SIZE; }

// What a level can hold and still be played to its end: its moves on the moves
// button, and its germs' health dealt by chains within those moves.
constexpr double MIN_MOVES = 1;
constexpr double MAX_MOVES = 999;
constexpr double MAX_TOTAL_HEALTH = 1000000;

// Read as a number, so that a value past every integer is not mistaken for the largest one.
double number(const pugi::xml_node& p_node, const char* p_attribute) {
    // The limits are compared as doubles: a huge value stays huge here and fails its range check.
    return base::textToNumber(p_node.attribute(p_attribute).value(), 0);
}

// Checks one row and column pair. The attribute names can be given because a portal holds two such
// pairs in one element. The message repeats the numbers as they were read.
Fault cell(const pugi::xml_node& p_node, const char* p_what, const char* p_r = "r", const char* p_c = "c") {
    const int r = integer(p_node, p_r);
    const int c = integer(p_node, p_c);
    if (onBoard(r) && onBoard(c)) return std::nullopt;
    return fmt::format("{} at ({}, {}) lies outside the 7 x 7 board", p_what, r, c);
}

class Checker {
public:
    explicit Checker(const DefinitionsSystem& p_definitions) : m_defs(p_definitions) {}

    Fault run(const pugi::xml_node& p_root) {
        // The order decides which fault is reported when a file has several. A new section check
        // needs the same signature and a place in this list, or it never runs.
        for (auto step :
             {&Checker::moves, &Checker::health, &Checker::army, &Checker::generate, &Checker::cells, &Checker::portals,
              &Checker::obstacles, &Checker::boosts, &Checker::orders, &Checker::waves, &Checker::conditions}) {
            if (Fault fault = (this->*step)(p_root)) return fault;
        }
        return std::nullopt;
    }

private:
    bool isObstacle(int p_id) const {
        // The catalogue pointer is tested first, so without a catalogue every id counts as
        // unknown. Ids of 0 or below are turned down without a lookup, which is why callers that
        // allow 0 test for it themselves.
        return m_defs.obstacleDefinitions() && p_id > 0 && m_defs.obstacleDefinitions()->get(p_id);
    }
    bool isArmyPawn(int p_id) const {
        return m_defs.armyDefinitions() && m_defs.armyDefinitions()->getDefinition(p_id) != nullptr;
    }
    bool isEnemyPawn(int p_id) const {
        return m_defs.enemyDefinitions() && m_defs.enemyDefinitions()->getDefinition(p_id) != nullptr;
    }

    Fault moves(const pugi::xml_node& p_root) {
        const double moves = base::textToNumber(p_root.child("moves").child_value(), 0);
        // Both ends are allowed: 1 and 999 pass, 0 and 1000 do not. A value that is not a number
        // fails both comparisons and is refused.
        if (moves >= MIN_MOVES && moves <= MAX_MOVES) return std::nullopt;
        return fmt::format("the level's moves {} lie outside {} to {}", p_root.child("moves").child_value(), MIN_MOVES,
                           MAX_MOVES);
    }

    // Every health of the waves and their germs is added into the level's whole.
    Fault health(const pugi::xml_node& p_root) {
        double total = 0;
        // Health is read from three places: the groups themselves, the enemies inside them and the
        // enemies directly under the root.
        std::vector<pugi::xml_node> holders;
        for (const pugi::xml_node group : p_root.child("groups").children("group")) {
            holders.push_back(group);
            for (const pugi::xml_node e : group.child("enemies").children("enemy")) holders.push_back(e);
        }
        for (const pugi::xml_node e : p_root.child("enemies").children("enemy")) holders.push_back(e);
        for (const pugi::xml_node holder : holders) {
            for (const char* attribute : {"health", "max_health"}) {
                const double value = number(holder, attribute);
                // Written as a negated range, so that a value that is not a number is refused too;
                // testing for below 0 or above the limit would let it through.
                if (!(value >= 0 && value <= MAX_TOTAL_HEALTH)) {
                    return fmt::format("a {} {} of {} lies outside 0 to {}", holder.name(), attribute,
                                       holder.attribute(attribute).value(), MAX_TOTAL_HEALTH);
                }
            }
            // Only health is summed; max_health just has to lie within the range.
            total += number(holder, "health");
        }
        // Values that pass one by one can still fail together: 400000 and 700000 are each within
        // the limit, but their sum of 1100000 is above it.
        if (total <= MAX_TOTAL_HEALTH) return std::nullopt;
        return fmt::format("the germs' health adds up to {}, above {}", total, MAX_TOTAL_HEALTH);
    }

    Fault army(const pugi::xml_node& p_root) {
        const auto units = p_root.child("army").children("unit");
        // An army element without units and a missing army element both end here.
        if (units.begin() == units.end()) return "the level has no tile colours (empty army)";
        for (const pugi::xml_node unit : units) {
            if (!isArmyPawn(integer(unit, "id_pawn"))) {
                return fmt::format("army unit {} names no pawn", text(unit, "id_pawn"));
            }
        }
        return std::nullopt;
    }

    Fault generate(const pugi::xml_node& p_root) {
        for (const pugi::xml_node move : p_root.child("generate").children("move")) {
            for (const pugi::xml_node tile : move.children("tile")) {
                if (Fault fault = cell(tile, "a pre-set tile")) return fault;
                const int pawn = integer(tile, "id_pawn");
                // A pawn of 0 passes without a lookup; any other id must be in the army catalogue.
                // The cell is checked in both cases.
                if (pawn != 0 && !isArmyPawn(pawn)) {
                    return fmt::format("the pre-set tile at ({}, {}) names no pawn {}", integer(tile, "r"),
                                       integer(tile, "c"), pawn);
                }
            }
        }
        return std::nullopt;
    }

    // Covers two lists that hold nothing to look up in a catalogue, so only their positions are
    // checked.
    Fault cells(const pugi::xml_node& p_root) {
        for (const pugi::xml_node input : p_root.child("inputs").children("input")) {
            if (Fault fault = cell(input, "an entry cell")) return fault;
        }
        for (const pugi::xml_node tile : p_root.child("static").children("tile")) {
            if (Fault fault = cell(tile, "a static cell")) return fault;
        }
        return std::nullopt;
    }

    Fault portals(const pugi::xml_node& p_root) {
        for (const pugi::xml_node portal : p_root.child("portals").children("portal")) {
            // Both ends must lie on the board and both must name an obstacle kind; an id of 0 is
            // refused at either end.
            if (Fault fault = cell(portal, "a portal input", "r1", "c1")) return fault;
            if (Fault fault = cell(portal, "a portal output", "r2", "c2")) return fault;
            for (const char* end : {"id_obstacle1", "id_obstacle2"}) {
                if (!isObstacle(integer(portal, end))) {
                    return fmt::format("a portal names no obstacle kind {}", text(portal, end));
                }
            }
        }
        return std::nullopt;
    }

    Fault obstacles(const pugi::xml_node& p_root) {
        for (const pugi::xml_node obstacle : p_root.child("obstacles").children("obstacle")) {
            if (Fault fault = cell(obstacle, "an obstacle")) return fault;
        }
        return std::nullopt;
    }

    Fault boosts(const pugi::xml_node& p_root) {
        for (const pugi::xml_node boost : p_root.child("boosts").children("boost")) {
            if (Fault fault = cell(boost, "a placed boost")) return fault;
            const int id = integer(boost, "id_boost");
            // The same three steps as in isObstacle, for boosts: catalogue present, id above 0,
            // entry found.
            if (!m_defs.boostDefinitions() || id <= 0 || !m_defs.boostDefinitions()->get(id)) {
                return fmt::format("a placed boost names no boost {}", text(boost, "id_boost"));
            }
        }
        return std::nullopt;
    }

    Fault orders(const pugi::xml_node& p_root) {
        for (const pugi::xml_node order : p_root.child("orders").children("order")) {
            const std::string type = text(order, "type");
            // Order types outside PLACED_ORDERS are passed over, with neither their cell nor their
            // obstacle checked. A new type that stands on a cell has to be added to that list to
            // be checked.
            if (std::find(PLACED_ORDERS.begin(), PLACED_ORDERS.end(), type) == PLACED_ORDERS.end()) continue;
            if (Fault fault = cell(order, ("a placed " + type + " order").c_str())) return fault;
            // Unlike the orders of an enemy, a placed order may not leave its obstacle kind at 0.
            if (!isObstacle(integer(order, "id_obstacle"))) {
                return fmt::format("a placed {} order names no obstacle kind {}", type, text(order, "id_obstacle"));
            }
        }
        return std::nullopt;
    }

    // Checks one enemy, wherever it is listed. Its formations must name pawns of the enemy
    // catalogue, not of the army one.
    Fault enemy(const pugi::xml_node& p_enemy) {
        for (const pugi::xml_node formation : p_enemy.child("formations").children("formation")) {
            if (!isEnemyPawn(integer(formation, "id_pawn"))) {
                return fmt::format("a formation of enemy {} names no germ {}", text(p_enemy, "id"),
                                   text(formation, "id_pawn"));
            }
        }
        for (const pugi::xml_node order : p_enemy.child("orders").children("order")) {
            const int kind = integer(order, "id_obstacle");
            // An enemy's order may go without an obstacle kind: 0 passes, while any other id must
            // exist.
            if (kind != 0 && !isObstacle(kind)) {
                return fmt::format("a {} order of enemy {} names no obstacle kind {}", text(order, "type"),
                                   text(p_enemy, "id"), text(order, "id_obstacle"));
            }
        }
        return std::nullopt;
    }

    // Enemies may stand inside groups or directly under the root, the same two places that health
    // reads, and both go through enemy.
    Fault waves(const pugi::xml_node& p_root) {
        for (const pugi::xml_node group : p_root.child("groups").children("group")) {
            for (const pugi::xml_node e : group.child("enemies").children("enemy")) {
                if (Fault fault = enemy(e)) return fault;
            }
        }
        for (const pugi::xml_node e : p_root.child("enemies").children("enemy")) {
            if (Fault fault = enemy(e)) return fault;
        }
        return std::nullopt;
    }

    Fault conditions(const pugi::xml_node& p_root) {
        for (const pugi::xml_node goal : p_root.child("conditions").children("condition")) {
            const std::string type = text(goal, "type");
            const int pawn = integer(goal, "id_pawn");
            // A collect goal looks its pawn up among the army's, and 0 is not exempt.
            if (type == LevelConditionDefinition::TYPE_COLLECT && !isArmyPawn(pawn)) {
                return fmt::format("a collect goal names no pawn {}", text(goal, "id_pawn"));
            }
            // A kill goal looks among the enemies instead, and here 0 passes without a lookup.
            // Goals of types not named in this method pass unchecked.
            if (type == LevelConditionDefinition::TYPE_KILL && pawn != 0 && !isEnemyPawn(pawn)) {
                return fmt::format("a kill goal names no germ {}", pawn);
            }
            if (type == LevelConditionDefinition::TYPE_BOOST) {
                const int id = integer(goal, "id_boost");
                if (!m_defs.boostDefinitions() || id <= 0 || !m_defs.boostDefinitions()->get(id)) {
                    return fmt::format("a boost goal names no boost {}", text(goal, "id_boost"));
                }
            }
        }
        return std::nullopt;
    }

    // Held by reference, so the catalogues must outlive the Checker; check makes one for a single
    // run only.
    const DefinitionsSystem& m_defs;
};

}  // namespace

std::optional<std::string> LevelValidator::check(const pugi::xml_document& p_document,
                                                 const DefinitionsSystem& p_definitions) {
    const pugi::xml_node root = p_document.child("level");
    if (!root) return "the file holds no level element";
    // The id must be above 0, and it is tested before the sections, so a bad id is the fault
    // reported even if others follow.
    if (integer(root, "id") <= 0) return fmt::format("the level id \"{}\" is no positive number", text(root, "id"));
    return Checker(p_definitions).run(root);
}

}  // namespace game
