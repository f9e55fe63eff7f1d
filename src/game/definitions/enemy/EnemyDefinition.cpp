/*
 * Turns the "order" and "formation" elements of a level file into the records an enemy carries.
 * Orders enter through addOrder, which picks an add method by the type text; that method fills a
 * fresh record and appends it to the list of its kind. Formations enter through the XML overload
 * of addFormation, which converts units and passes plain values to the other overload, where the
 * type picks one of three slots. Values are corrected while reading, by helpers that replace
 * unusable levels and countdowns with 1. destroy empties all of it again.
 */
#include "game/definitions/enemy/EnemyDefinition.h"

#include "base/Xml.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/obstacle/ObstacleDefinitions.h"

namespace game {

namespace {

using base::xml::integer;

// move, repeat and max, which every kind reads.
void readTiming(EnemyOrderDefinition& p_record, const pugi::xml_node& p_order) {
    // These three feed firesAt and the obstacle limit: move 2 with repeat 3 fires on turns 2, 5, 8
    // and so on, while repeat 0 fires on turn 2 only.
    p_record.move = integer(p_order, "move");
    p_record.repeat = integer(p_order, "repeat");
    p_record.max = integer(p_order, "max");
}

// Negative values also become 1 here, unlike in zeroToOne: -1 gives 1 here but stays -1 there.
int atLeastOne(int p_value) { return p_value <= 0 ? 1 : p_value; }
// Replaces only 0, which is also what an absent attribute reads as; a negative value passes
// through.
int zeroToOne(int p_value) { return p_value == 0 ? 1 : p_value; }

// A template, so both sneeze kinds share one reader while each keeps its own record type for its
// own list.
template <class Record>
void readSneeze(Record& p_record, const pugi::xml_node& p_order) {
    readTiming(p_record, p_order);
    p_record.setId_obstacle(integer(p_order, "id_obstacle"));
    // A sneeze always sits at level 1 and goes off after three enemy phases.
    p_record.setLevel(1);
    // Fixed here, so a "moves" or "level" attribute on a sneeze element has no effect.
    p_record.setMoves(3);
}

// Cuts at each comma and keeps empty pieces: "12,7" gives "12" and "7", "12," gives "12" and "".
// An empty text still gives one empty piece, so callers must test for it first.
std::vector<std::string> splitText(const std::string& p_text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = p_text.find(',', start);
        // The last piece has no comma after it, so npos takes the rest of the text; for "12,7" the
        // second round starts at 3 and takes "7".
        pieces.push_back(p_text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

}  // namespace

// An "obstacle" order becomes a sleep record, whose moves() is always 0, so no countdown is read.
void EnemyDefinition::addObstacle(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemySleepDefinition>();
    readTiming(*record, p_order);
    record->setId_obstacle(integer(p_order, "id_obstacle"));
    record->setLevel(integer(p_order, "level"));
    obstacles.push_back(std::move(record));
}

// The id and level are stored, but the record's own id_obstacle() and level() answer 0, so the
// board sees a pure recolour.
void EnemyDefinition::addRecolor(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemyRecolorDefinition>();
    readTiming(*record, p_order);
    record->setId_obstacle(integer(p_order, "id_obstacle"));
    record->setLevel(integer(p_order, "level"));
    recolors.push_back(std::move(record));
}

void EnemyDefinition::addStop(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemyStopDefinition>();
    readTiming(*record, p_order);
    record->setMoves(integer(p_order, "moves"));
    record->setId_obstacle(integer(p_order, "id_obstacle"));
    record->setLevel(zeroToOne(integer(p_order, "level")));
    stops.push_back(std::move(record));
}

void EnemyDefinition::addMassRecolor(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemyMassRecolorDefinition>();
    readTiming(*record, p_order);
    // Taken as written, because -1 means a countdown that never runs out; atLeastOne would turn it
    // into 1.
    record->setMoves(integer(p_order, "moves"));
    record->setId_obstacle(integer(p_order, "id_obstacle"));
    record->setLevel(zeroToOne(integer(p_order, "level")));
    massRecolor.push_back(std::move(record));
}

void EnemyDefinition::addWorm(const pugi::xml_node& p_order, const ObstacleDefinitions& p_obstacles) {
    auto record = std::make_shared<EnemyWormDefinition>();
    readTiming(*record, p_order);
    record->setId_obstacle(integer(p_order, "id_obstacle"));
    // The worm's own setLevel turns 0 into 1, so no helper is needed here.
    record->setLevel(integer(p_order, "level"));
    record->level_edge = zeroToOne(integer(p_order, "level_edge"));
    // Without an edge id the pointer stays null, which means the worm names no wall.
    if (const int edge = integer(p_order, "id_obstacle_edge"); edge != 0) {
        record->obstacle_edge_definition = p_obstacles.get(edge);
    }
    record->setMoves(integer(p_order, "moves"));
    worms.push_back(std::move(record));
}

void EnemyDefinition::addEgg(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemyEggDefinition>();
    readTiming(*record, p_order);
    // An egg needs a countdown of at least one, so 0, a negative number or a missing attribute
    // becomes 1.
    record->setMoves(atLeastOne(integer(p_order, "moves")));
    record->health = integer(p_order, "health");
    record->cnt = integer(p_order, "cnt");
    record->batch = integer(p_order, "batch");
    record->batchPause = integer(p_order, "pause");
    record->setLevel(zeroToOne(integer(p_order, "level")));
    record->setId_obstacle(integer(p_order, "id_obstacle"));
    egg.push_back(std::move(record));
}

void EnemyDefinition::addFood(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemyFoodDefinition>();
    readTiming(*record, p_order);
    record->setMoves(atLeastOne(integer(p_order, "moves")));
    record->setId_obstacle(integer(p_order, "id_obstacle"));
    // Food has a fixed level; a "level" attribute is not read.
    record->setLevel(1);
    food.push_back(std::move(record));
}

void EnemyDefinition::addMud(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemyMudDefinition>();
    readTiming(*record, p_order);
    // No countdown is read, since a mud record's moves() is always 0.
    record->setLevel(atLeastOne(integer(p_order, "level")));
    record->setId_obstacle(integer(p_order, "id_obstacle"));
    mud.push_back(std::move(record));
}

void EnemyDefinition::addSneeze(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemySneezeDefinition>();
    readSneeze(*record, p_order);
    sneeze.push_back(std::move(record));
}

void EnemyDefinition::addMassSneeze(const pugi::xml_node& p_order) {
    auto record = std::make_shared<EnemyMassSneezeDefinition>();
    readSneeze(*record, p_order);
    massSneeze.push_back(std::move(record));
}

void EnemyDefinition::addOrder(const pugi::xml_node& p_order, const ObstacleDefinitions& p_obstacles) {
    const std::string type = base::xml::text(p_order, "type");
    // The match is exact and case-sensitive, so a new order kind needs a branch here as well as
    // its own list and add method.
    if (type == "obstacle")
        addObstacle(p_order);
    else if (type == "recolor")
        addRecolor(p_order);
    else if (type == "stop")
        addStop(p_order);
    else if (type == "massrecolor")
        addMassRecolor(p_order);
    else if (type == "worm")
        addWorm(p_order, p_obstacles);
    else if (type == "egg")
        addEgg(p_order);
    else if (type == "food")
        addFood(p_order);
    else if (type == "mud")
        addMud(p_order);
    else if (type == "sneeze")
        addSneeze(p_order);
    else if (type == "masssneeze")
        addMassSneeze(p_order);
}

void EnemyDefinition::addFormation(std::string p_type, int p_x, int p_y, int p_angle, int p_cnt, int p_max_cnt,
                                   int p_radius_start, int p_radius_end, const std::string& p_resistance, bool p_fixed,
                                   double p_rotation, int p_rotation_radius, int p_rotation_angle, int p_unit_rotation,
                                   std::shared_ptr<PawnDefinition> p_pawn) {
    if (p_type.empty()) p_type = EnemyFormationDefinition::TYPE_BASIC;
    auto formation = std::make_shared<EnemyFormationDefinition>();
    // Copied, not moved, because p_type still chooses the slot below.
    formation->type = p_type;
    formation->x = p_x;
    formation->y = p_y;
    formation->angle = p_angle;
    formation->cnt = p_cnt;
    // The maximum never falls below the starting count: cnt 5 with no max_cnt gives 5.
    formation->max_cnt = std::max(p_cnt, p_max_cnt);
    formation->radius_start = p_radius_start;
    formation->radius_end = p_radius_end;
    formation->fixed = p_fixed;
    formation->rotation = p_rotation;
    formation->rotation_radius = p_rotation_radius;
    formation->rotation_angle = p_rotation_angle;
    // The decimal divisor keeps the fraction: 250 becomes 0.25, where whole-number division would
    // give 0.
    formation->unit_rotation = p_unit_rotation / 1000.0;
    formation->pawnDefinition = std::move(p_pawn);
    // The test keeps an empty text from adding one bogus id, since splitText would return a single
    // empty piece.
    if (!p_resistance.empty()) formation->setResistance(splitText(p_resistance));

    if (p_type == EnemyFormationDefinition::TYPE_SHIELD) {
        shield = std::move(formation);
    } else if (p_type == EnemyFormationDefinition::TYPE_BASIC) {
        basic_formation = std::move(formation);
    } else {
        transform_formation = std::move(formation);
    }
}

void EnemyDefinition::addFormation(const pugi::xml_node& p_formation, const PawnDefinitions& p_enemies) {
    // The file gives the body's turning speed in ten-thousandths, counted the other way round.
    constexpr double ROTATION_UNIT = 10000;
    const auto attribute = [&p_formation](const char* p_name) { return integer(p_formation, p_name); };
    // A rotation of 500 is stored as -0.05, which the enemy side turns into +5 degrees a tick.
    // Only the exact text "1" makes a formation fixed; "true" does not.
    addFormation(base::xml::text(p_formation, "type"), attribute("x"), attribute("y"), attribute("angle"),
                 attribute("cnt"), attribute("max_cnt"), attribute("radius_start"), attribute("radius_end"),
                 base::xml::text(p_formation, "resistance"), base::xml::text(p_formation, "fixed") == "1",
                 -(base::xml::number(p_formation, "rotation") / ROTATION_UNIT), attribute("rotation_radius"),
                 attribute("rotation_angle"), attribute("unit_rotation"),
                 p_enemies.getDefinition(attribute("id_pawn")));
}

void EnemyDefinition::destroy() {
    egg.clear();
    obstacles.clear();
    recolors.clear();
    stops.clear();
    massRecolor.clear();
    food.clear();
    worms.clear();
    mud.clear();
    sneeze.clear();
    massSneeze.clear();
    // An enemy without a shield formation has a null pointer here.
    if (shield) shield->destroy();
    shield.reset();
    basic_formation.reset();
    transform_formation.reset();
    Definition::destroy();
}

}  // namespace game
