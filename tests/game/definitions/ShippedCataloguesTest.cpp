// The shipped definition files, read through the game's own loader: the given
// numbers hold, and every reference between the files resolves.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "DefinitionsFixture.h"
#include "EmbeddedFiles.h"
#include "game/definitions/DefinitionsSystem.h"

namespace {

using game::DefinitionsSystem;

// Loads the whole game data anew for each test, so no test sees records or log lines left by
// another.
class ShippedCataloguesTest : public gametest::DefinitionsFixture {
protected:
    void SetUp() override {
        // Goes first because it resets the log, switches, clock and random source that the system
        // relies on. The log is collected from here on, so messages from loading are kept as well.
        DefinitionsFixture::SetUp();
        serveShippedFiles();
        system = std::make_unique<DefinitionsSystem>(device.http());
        system->init(gametest::ADDRESS);
        // With the switches at their reset values, daily_reward and prerequisites come from the
        // routes and the other files from their compiled-in copies. An edit to one of those shows
        // up here only after it has been compiled in.
        tickUntilLoaded(*system);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // dereference system and its catalogues without asking again.
        ASSERT_TRUE(system->loaded());
    }
    // Created in SetUp because it needs the prepared fixture, and released before the base
    // fixture's device, whose HTTP it uses.
    std::unique_ptr<DefinitionsSystem> system;
};

TEST_F(ShippedCataloguesTest, EveryIdTheFilesNameResolves) {
    // Lookups of id 0 stand for "none"; any other missing id is a broken reference.
    const std::regex missing(R"(Missing definition id: [1-9])");
    // The lines were written while SetUp loaded the data, so this test takes no step of its own.
    // The pattern looks at the first digit only: 10 is caught by its 1, and 0 passes.
    for (const auto& line : printed) EXPECT_FALSE(std::regex_search(line, missing)) << line;
    EXPECT_TRUE(lines("[CRITICAL]").empty());
}

TEST_F(ShippedCataloguesTest, ChainLengthsGetTheirDamageMultiplier) {
    const game::ConfigDefinition& config = *system->configDefinition();
    // The cases sit on the edges of each band: up to 5 the multiplier is 1, from 6 it is 1.25,
    // from 9 it is 1.5, from 12 it is 1.75, and from 15 on it is 2, with 49 standing for the open
    // end.
    const std::vector<std::pair<int, double>> cases = {{1, 1},     {2, 1},     {3, 1},   {5, 1},
                                                       {6, 1.25},  {8, 1.25},  {9, 1.5}, {11, 1.5},
                                                       {12, 1.75}, {14, 1.75}, {15, 2},  {49, 2}};
    // Exact comparison works because all these multipliers are whole quarters, which a double
    // holds without rounding.
    for (const auto& [length, multiplier] : cases) EXPECT_EQ(config.getDamageForLength(length), multiplier) << length;
    ASSERT_NE(config.getBalance("reactive"), nullptr);
    EXPECT_EQ(config.getBalance("reactive")->size(), 4u);
    // Must be fatal, since the next line reads index 3. An unknown name gives a null list instead
    // of an empty one, so callers have to check it.
    ASSERT_EQ(config.getBalance("predictive")->size(), 5u);
    EXPECT_EQ(config.getBalance("predictive")->at(3).value, 0.66);
    EXPECT_EQ(config.getBalance("predictive")->at(0).start, 0);
    EXPECT_EQ(config.getBalance("none"), nullptr);
    EXPECT_EQ(config.predictive_koef1, 5);
    EXPECT_EQ(config.predictive_koef2, 3);
    EXPECT_EQ(config.gem_spend_cnt, 50);
    EXPECT_EQ(config.gem_moves_min, 15);
    EXPECT_EQ(config.gem_moves_max, 35);
    EXPECT_EQ(config.invite_reward_id, 2);
    EXPECT_EQ(config.invite_reward_cnt, 5);
    ASSERT_EQ(config.gift_rewards.size(), 1u);
    EXPECT_EQ(config.gift_rewards[0].probability, 100);
}

TEST_F(ShippedCataloguesTest, RewardKindsAndTheirIcons) {
    const std::vector<std::pair<int, std::string>> names = {{1, "main254"}, {2, "main253"}, {3, "main255"},
                                                            {4, "main256"}, {5, "box"},     {6, "main258"},
                                                            {7, "main257"}, {8, "card"}};
    // Equal sizes rule out kinds beyond the listed ones; the loop then shows that ids 1 to 8 are
    // the ones present.
    ASSERT_EQ(system->rewardDefinitions()->size(), names.size());
    for (const auto& [id, name] : names) {
        const auto reward = system->rewardDefinitions()->get(id);
        EXPECT_EQ(reward->name, name);
        // Two separate things: the file name is given, and the picture was found as a record in
        // the asset catalogue.
        EXPECT_FALSE(reward->icon_file().empty()) << id;
        EXPECT_NE(reward->asset(), nullptr) << id;
    }
}

TEST_F(ShippedCataloguesTest, BoxesServeEveryDiseaseAndGrade) {
    const game::BoxDefinitions& boxes = *system->boxDefinitions();
    EXPECT_EQ(boxes.getByDiseaseAndGrade(1, 1)->id_def(), 1);
    EXPECT_EQ(boxes.get(2)->type, "lost");
    // Disease 7 is served by the very box record of disease 4. This does not extend to disease 0
    // or to grade 7, which have no box, so callers must allow for null.
    EXPECT_EQ(boxes.getByDiseaseAndGrade(7, 2), boxes.getByDiseaseAndGrade(4, 2));
    EXPECT_EQ(boxes.getByDiseaseAndGrade(0, 1), nullptr);
    EXPECT_EQ(boxes.getByDiseaseAndGrade(1, 7), nullptr);
    // Wheel chance by grade, with grade 1 at index 0. The same six values are expected for all
    // four diseases.
    const std::vector<int> wheel = {200, 200, 200, 170, 125, 105};
    for (int disease = 1; disease <= 4; ++disease) {
        const auto diseaseRecord = system->diseaseDefinitions()->get(disease);
        // A disease lists seven boxes although the loop below covers six grades, so the list is
        // not indexed by grade.
        EXPECT_EQ(diseaseRecord->boxes().size(), 7u);
        for (int grade = 1; grade <= 6; ++grade) {
            const auto box = boxes.getByDiseaseAndGrade(disease, grade);
            // Fatal, because the checks that follow dereference the box.
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->buyable);
            EXPECT_EQ(box->grade->chance_wheel, wheel[static_cast<std::size_t>(grade - 1)]);
            ASSERT_EQ(box->rewards.size(), 7u);
            for (const auto& entry : box->rewards) {
                if (entry.id <= 4) {  // they pay nothing
                    EXPECT_EQ(entry.chance, 0);
                }
            }
            // Limited to grades 1 to 3; for the higher grades nothing is claimed about entry 6.
            if (grade <= 3) {  // the wheel pays entry 6
                EXPECT_GT(box->getCntByID(6), 0);
            }
        }
    }
    // For an entry the box does not have, the count is 0 but the record is null. Counts can be
    // used unchecked, records cannot.
    EXPECT_EQ(boxes.get(1)->getCntByID(8), 0);
    EXPECT_EQ(boxes.get(1)->getRewardById(8), nullptr);
}

TEST_F(ShippedCataloguesTest, PawnsTakeTheirPicturesFromTheirKind) {
    const game::PawnDefinitions& army = *system->armyDefinitions();
    ASSERT_EQ(army.definitions().size(), 11u);
    const auto gem = army.getDefinition(1);
    EXPECT_EQ(gem->type, "reward");
    // The pawn has no picture of its own: pawn 1 pays reward 2 and shows that reward's icon, the
    // same record and not a copy.
    EXPECT_EQ(gem->rewardDefinition->id_def(), 2);
    EXPECT_EQ(gem->icon, gem->rewardDefinition->icon);
    EXPECT_EQ(army.getDefinition(2)->rewardDefinition->id_def(), 5);
    const auto box = army.getDefinition(11);
    EXPECT_EQ(box->boxDefinition->id_def(), 1);
    // A box pawn takes its icon from the box's asset, whereas a reward pawn takes it from the
    // reward's icon.
    EXPECT_EQ(box->icon, box->boxDefinition->asset());
    // Radius for pawns 5 to 9, indexed by id minus 5: pawn 5 has 8, pawn 6 has 5 and the others
    // 10.
    const std::vector<int> radius = {8, 5, 10, 10, 10};
    for (int colour = 5; colour <= 9; ++colour) {
        const auto pawn = army.getDefinition(colour);
        EXPECT_EQ(pawn->cnt, 5);
        EXPECT_NE(pawn->asset3, nullptr);
        EXPECT_EQ(pawn->collision_radius, radius[static_cast<std::size_t>(colour - 5)]);
    }
    // Pawn 10 exists without a first picture, so a null asset1 is legal data and has to be handled
    // by whoever draws it. Id 0 has no record at all.
    EXPECT_EQ(army.getDefinition(10)->asset1, nullptr);
    EXPECT_EQ(army.getDefinition(0), nullptr);

    const game::PawnDefinitions& enemies = *system->enemyDefinitions();
    ASSERT_EQ(enemies.definitions().size(), 17u);
    // Expected order for ids 1 to 17, with id 1 at index 0. The empty entries are pawns 4 and 11,
    // which have no order.
    const std::vector<std::string> orders = {
        "sleep",  "regeneration", "transform",   "", "transform", "regeneration", "worm",
        "stop",   "sleep",        "massrecolor", "", "mud",       "mud",          "regeneration",
        "sneeze", "masssneeze",   "recolor"};
    for (int id = 1; id <= 17; ++id) {
        const auto germ = enemies.getDefinition(id);
        EXPECT_EQ(germ->type, "enemy");  // pawn 4's "egg" is overruled
        EXPECT_EQ(germ->order, orders[static_cast<std::size_t>(id - 1)]) << id;
        EXPECT_NE(germ->animation, nullptr);
        EXPECT_NE(germ->explodeAnimation, nullptr);
        // The mass may take only these three values; a new one in the file needs this line
        // extended.
        EXPECT_TRUE(germ->collision_mass == 500 || germ->collision_mass == 750 || germ->collision_mass == 1000);
    }
}

TEST_F(ShippedCataloguesTest, ObstacleKindsKeepTheirGivenShape) {
    const game::ObstacleDefinitions& obstacles = *system->obstacleDefinitions();
    // One row of expectations. Pictures and levels are counted separately because neither follows
    // from the other.
    struct Kind {
        int id;
        const char* type;
        std::size_t pictures;
        std::size_t levels;
        bool movable;
    };
    // The jail has four levels and no pictures, a plain block one picture and no levels, and the
    // egg three pictures for one level. Code that indexes pictures by level must not assume that
    // the two lists match in length.
    const std::vector<Kind> kinds = {
        {1, "edge", 3, 3, false},        {3, "box", 3, 3, false},         {4, "block", 1, 0, false},
        {5, "jail", 0, 4, false},        {6, "edge", 1, 0, false},        {8, "block", 1, 0, false},
        {9, "block", 3, 3, false},       {10, "block", 1, 0, false},      {11, "egg", 3, 1, true},
        {12, "food", 1, 1, false},       {13, "worm", 1, 1, false},       {14, "stop", 1, 1, false},
        {15, "massrecolor", 1, 1, true}, {16, "mud", 4, 4, false},        {17, "portal_input", 1, 0, false},
        {19, "sneeze", 3, 1, false},     {20, "masssneeze", 0, 1, false}, {21, "mud", 4, 4, false}};
    // Only ids with a row are checked, so the gaps at 2, 7 and 18 say nothing about whether those
    // records exist.
    for (const Kind& kind : kinds) {
        const auto obstacle = obstacles.get(kind.id);
        ASSERT_NE(obstacle, nullptr) << kind.id;
        EXPECT_EQ(obstacle->type, kind.type) << kind.id;
        EXPECT_EQ(obstacle->assets().size(), kind.pictures) << kind.id;
        EXPECT_EQ(obstacle->levels.size(), kind.levels) << kind.id;
        EXPECT_EQ(obstacle->movable, kind.movable) << kind.id;
        // The levels stand in rising order of power without gaps: index 0 has power 1, index 1
        // power 2, and so on.
        for (std::size_t n = 0; n < obstacle->levels.size(); ++n) EXPECT_EQ(obstacle->levels[n].power, int(n) + 1);
    }
    // Vectors compare position by position, so the order is part of the rule: the picture numbered
    // 3 comes first.
    EXPECT_EQ(obstacles.get(1)->assets(),
              (std::vector<std::string>{"Gr_Obstacle_Wall_Wood_3.png", "Gr_Obstacle_Wall_Wood_2.png",
                                        "Gr_Obstacle_Wall_Wood_1.png"}));
    const auto mud = obstacles.get(16);
    // The last two entries name the same file. The list must keep such repeats, or the later
    // positions would shift.
    EXPECT_EQ(mud->assets()[2], mud->assets()[3]);
    EXPECT_TRUE(mud->levels[1].active);
    EXPECT_FALSE(mud->levels[2].active);
    // For an obstacle without pictures the accessors fall back to an empty name and a scale of 1,
    // so they can be called without a check.
    EXPECT_EQ(obstacles.get(5)->asset_file(), "");
    EXPECT_EQ(obstacles.get(5)->asset_scale(), 1);
    // Special pictures are grouped under a number; a number with no group gives an empty list.
    EXPECT_EQ(obstacles.get(20)->getSpecialAssets(7).size(), 3u);
    EXPECT_TRUE(obstacles.get(20)->getSpecialAssets(10).empty());
    // Id 18 is dereferenced unchecked, so it has to exist, and it must not be of the same type as
    // 17.
    EXPECT_NE(obstacles.get(18)->type, "portal_input");
    EXPECT_NE(obstacles.get(46), nullptr);
    // A kind without levels is indestructible from level 1 on, powerless at 0.
    EXPECT_EQ(obstacles.get(4)->powerOfLevel(1), -1);
    EXPECT_EQ(obstacles.get(4)->powerOfLevel(0), 0);
    EXPECT_EQ(obstacles.get(3)->powerOfLevel(2), 2);
    // A level of -1 passes through as power -1, even for a kind that has levels of its own.
    EXPECT_EQ(obstacles.get(3)->powerOfLevel(-1), -1);
    EXPECT_EQ(obstacles.get(3)->levelOfPower(3), 3);
    // No level of this kind has power 9, so the reverse lookup falls back to level 1.
    EXPECT_EQ(obstacles.get(3)->levelOfPower(9), 1);
}

TEST_F(ShippedCataloguesTest, BoostsFollowTypeThenColourOrder) {
    const std::vector<std::string> types = {"horizontal", "vertical",  "reassembly",   "pill",
                                            "picker",     "activator", "randomrecolor"};
    ASSERT_EQ(system->boostDefinitions()->size(), 35u);
    // The 35 ids are seven types times five colours, with the type changing slowest. Id 21 gives
    // (21 - 1) / 5 = 4, the picker, and (21 - 1) % 5 + 5 = 5, the first colour. Inserting a boost
    // in the middle would shift the type and colour of all ids after it.
    for (int id = 1; id <= 35; ++id) {
        const auto boost = system->boostDefinitions()->get(id);
        EXPECT_EQ(boost->type(), types[static_cast<std::size_t>((id - 1) / 5)]) << id;
        EXPECT_EQ(boost->id_pawn, (id - 1) % 5 + 5) << id;
        EXPECT_EQ(boost->maxLevel(), 5);
        EXPECT_FALSE(boost->asset_file().empty());
        // Grade 6 is one past the highest level and yields 0 from each getter, so reading too far
        // does not fail but leaves the boost without effect.
        EXPECT_EQ(boost->getPowerByGrade(6), 0);
        EXPECT_EQ(boost->getTargetCountByGrade(6), 0);
        EXPECT_EQ(boost->getMultiplierByGrade(6), 0);
    }
    const auto picker = system->boostDefinitions()->get(21);
    EXPECT_EQ(picker->type(), "picker");
    EXPECT_EQ(picker->getPowerByGrade(5), 49);
    EXPECT_EQ(picker->getMultiplierByGrade(5), 9.4);
    EXPECT_EQ(system->boostDefinitions()->get(16)->getMultiplierByGrade(3), 22.5);
    EXPECT_EQ(system->boostDefinitions()->get(31)->getTargetCountByGrade(1), 16);
    // An unknown type gives null and not a default record.
    EXPECT_EQ(system->boostGradesDefinitions()->getDefinitionByType("diagonal"), nullptr);
}

TEST_F(ShippedCataloguesTest, TrainingPricesAndDoctorSlots) {
    const auto table = system->boostUpgradesDefinitions()->get(1);
    ASSERT_EQ(table->levels.size(), 61u);
    // Sampled prices, including the first and the last level. Level 1 is free.
    const std::vector<std::pair<int, int>> prices = {{1, 0},      {2, 10},     {3, 30},    {4, 80},    {5, 200},
                                                     {6, 360},    {10, 1100},  {20, 3050}, {30, 5390}, {40, 8140},
                                                     {50, 11280}, {60, 14830}, {61, 15210}};
    for (const auto& [level, gems] : prices) {
        EXPECT_EQ(table->getLevelByID(level)->gems, gems) << level;
        // Both price fields must carry the same amount, so a change to one needs the other changed
        // too.
        EXPECT_EQ(table->getLevelByID(level)->tgems, gems) << level;
    }
    // Starts at 2 because each price is compared with the one before. This also guards the levels
    // missing from the table: 7, 8 and 9 must rise between 360 and 1100.
    for (int level = 2; level <= 61; ++level) {
        EXPECT_GT(table->getLevelByID(level)->gems, table->getLevelByID(level - 1)->gems) << level;
    }
    EXPECT_EQ(table->getLevelByID(62), nullptr);

    // In slots the first number is the boost id and the second the level that unlocks it.
    struct Doctor {
        int id, pawn, damageStart;
        std::vector<std::pair<int, int>> slots;
    };
    // The boost ids have to fit the doctor's pawn by the colour rule of the boost list: for doctor
    // 2, boost 19 gives (19 - 1) % 5 + 5 = 8, which is his pawn.
    const std::vector<Doctor> doctors = {{1, 5, 10, {{1, 4}, {26, 40}, {6, 99}}},
                                         {2, 8, 5, {{19, 6}, {9, 50}, {29, 99}}},
                                         {3, 9, 5, {{35, 10}, {5, 60}, {20, 99}}},
                                         {4, 6, 5, {{7, 15}, {32, 70}, {2, 99}}},
                                         {5, 7, 5, {{28, 19}, {18, 80}, {3, 99}}}};
    ASSERT_EQ(system->doctorDefinitions()->getCount(), 5);
    for (const Doctor& expected : doctors) {
        const auto doctor = system->doctorDefinitions()->get(expected.id);
        EXPECT_EQ(doctor->id_pawn, expected.pawn);
        EXPECT_EQ(doctor->damage_start, expected.damageStart);
        EXPECT_EQ(doctor->damage, 10);
        EXPECT_FALSE(doctor->asset_file().empty());
        EXPECT_NE(doctor->boost_progress_asset2, nullptr);
        ASSERT_EQ(doctor->boosts.size(), 3u);
        for (std::size_t n = 0; n < 3; ++n) {
            const auto& slot = *doctor->boosts[n];
            // Slot ids count from 1 within each doctor, so they repeat between doctors and do not
            // identify a slot on their own.
            EXPECT_EQ(slot.id_def(), int(n) + 1);
            EXPECT_EQ(slot.boostDefinition->id_def(), expected.slots[n].first);
            EXPECT_EQ(slot.boostDefinition->id_pawn, expected.pawn);
            EXPECT_EQ(slot.unlock_level, expected.slots[n].second);
            EXPECT_EQ(slot.pawnDefinition->id_def(), expected.pawn);
            // The slot points back to its doctor with a plain pointer, which is valid only as long
            // as the doctor's record lives.
            EXPECT_EQ(slot.doctorDefinition, doctor.get());
        }
    }
    const auto& first = *system->doctorDefinitions()->get(1)->boosts[0];
    // A slot opens one level below its unlock level: with 4 it is closed at 2 and open at 3, and
    // with 99 it is open at 98.
    EXPECT_FALSE(first.isOpenAt(2));
    EXPECT_TRUE(first.isOpenAt(3));
    EXPECT_TRUE(system->doctorDefinitions()->get(4)->boosts[2]->isOpenAt(98));
}

TEST_F(ShippedCataloguesTest, WheelPowerUpsAndShopPackages) {
    const auto wheel = system->wheelDefinitions()->getWheel();
    ASSERT_EQ(wheel->rewards.size(), 8u);
    int chances = 0;
    for (const auto& sector : wheel->rewards) chances += sector.chance;
    // The chances of the eight sectors add up to exactly 10000, so raising one means lowering
    // another by the same amount.
    EXPECT_EQ(chances, 10000);
    EXPECT_EQ(wheel->getRewardByType("gold")->id_def, 8);
    EXPECT_EQ(wheel->getRewardByType("gold")->multiplier, 10);
    EXPECT_EQ(wheel->getRewardByType("energy")->id_def, 2);
    // The wheel has no box sector and no sector 9; both lookups answer null instead of another
    // sector.
    EXPECT_EQ(wheel->getRewardByType("box"), nullptr);
    EXPECT_EQ(wheel->getRewardByID(9), nullptr);
    EXPECT_EQ(wheel->getRewardByID(3)->multiplier, 0);
    // The wheel's own id is 0, so it is reached through getWheel() here and not by an id.
    EXPECT_EQ(wheel->id_def(), 0);

    const game::PowerUpsDefinitions& powerUps = *system->powerUpsDefinitions();
    EXPECT_EQ(powerUps.get(1)->type, "recolor");
    // The asset's file is given without an extension, unlike the obstacle pictures, which end in
    // .png.
    EXPECT_EQ(powerUps.get(2)->asset->file, "Gr_Powerup_Bomb");
    EXPECT_EQ(powerUps.get(3)->asset->id_def(), 548);
    std::set<int> drawn;
    // Sixty draws leave hardly any chance of missing one of three ids, and comparing the whole set
    // also rejects an id outside 1 to 3. The fixture seeds the shared random source with the same
    // value for every test.
    for (int n = 0; n < 60; ++n) drawn.insert(powerUps.getRandom()->id_def());
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

    const game::PaymentPackageDefinitions& packages = *system->paymentPackageDefinitions();
    ASSERT_EQ(packages.size(), 16u);
    const std::vector<int> gold = {20, 50, 110, 250, 750};
    const std::vector<int> gems = {300, 1000, 2400, 5000, 12500};
    const std::vector<int> goldPrice = {30, 100, 240, 500, 1250};
    // Gold packs have ids 1 to 5 and gem packs 6 to 10, hence the offsets. For n = 1, pack 2 holds
    // 50 gold, and pack 7 holds 1000 gems for 100 gold.
    for (int n = 0; n < 5; ++n) {
        const auto goldPack = packages.get(n + 1);
        EXPECT_EQ(goldPack->packType, "gold");
        EXPECT_EQ(goldPack->position, n + 1);
        EXPECT_EQ(goldPack->rewards[0].cnt, gold[static_cast<std::size_t>(n)]);
        EXPECT_GE(goldPack->rate, 1);
        const auto gemPack = packages.get(n + 6);
        EXPECT_EQ(gemPack->packType, "gem");
        EXPECT_EQ(gemPack->rewards[0].cnt, gems[static_cast<std::size_t>(n)]);
        EXPECT_EQ(gemPack->goldPrice, goldPrice[static_cast<std::size_t>(n)]);
    }
    EXPECT_EQ(packages.get(11)->category, "offer-multipack");
    EXPECT_EQ(packages.get(11)->rewards.size(), 3u);
    EXPECT_EQ(packages.get(16)->rewards[1].cnt, 4000);
    // Index 4 is read without a size check, so package 16 must keep at least five rewards in this
    // order.
    EXPECT_EQ(packages.get(16)->rewards[4].type, "powerup");
    EXPECT_EQ(packages.getAllPackages().size(), 16u);
    EXPECT_EQ(packages.getPackage(12)->currency(), "USD");
}

TEST_F(ShippedCataloguesTest, DiseasesPatientsAndTheirMaps) {
    const game::DiseaseDefinitions& diseases = *system->diseaseDefinitions();
    const auto first = diseases.get(1);
    EXPECT_EQ(first->box_price, 42);
    EXPECT_EQ(first->width, 1650);
    EXPECT_EQ(first->height, 675);
    EXPECT_EQ(first->scale, 0.75);
    EXPECT_EQ(first->buttons().size(), 15u);
    EXPECT_EQ(first->infoButtons().size(), 3u);
    // The ranges join without gaps or overlaps from level 1 to 120, so each level in between
    // belongs to exactly one disease.
    const std::vector<std::pair<int, int>> ranges = {{1, 15}, {16, 35}, {36, 60}, {61, 90}, {91, 120}};
    std::size_t buttons = 0;
    for (int id = 1; id <= 5; ++id) {
        const auto disease = diseases.get(id);
        EXPECT_EQ(disease->start_level, ranges[static_cast<std::size_t>(id - 1)].first);
        EXPECT_EQ(disease->end_level, ranges[static_cast<std::size_t>(id - 1)].second);
        EXPECT_NE(disease->asset_done, nullptr);
        for (const auto& info : disease->infoButtons()) {
            // Fatal, because the range checks below dereference the patient. A patient must be
            // cured at a level of the disease whose map shows him.
            ASSERT_NE(info.npc, nullptr);
            EXPECT_EQ(info.disease, disease.get());
            EXPECT_GE(info.npc->level, disease->start_level);
            EXPECT_LE(info.npc->level, disease->end_level);
        }
        for (const auto& object : disease->mapObjects()) {
            // A puppet needs its asset record resolved, while other map objects are only required
            // to carry the asset's name.
            if (object.type == "puppet") {
                EXPECT_NE(object.asset, nullptr);
            } else {
                EXPECT_FALSE(object.assetName.empty());
            }
        }
        // The first four diseases end at level 90 and have 90 buttons together, as many as their
        // levels. The fifth is left out of the sum.
        if (id <= 4) buttons += disease->buttons().size();
    }
    EXPECT_EQ(buttons, 90u);

    struct Case {
        int level;
        bool forMap;
        int disease;
    };
    // With forMap set, the last level of a disease can already lead to the next one: 35 gives
    // disease 3 and 60 gives 4, while 35 without it stays in 2. This does not hold at every end,
    // since 15 stays in 1, 90 in 4 and 120 in 5.
    const std::vector<Case> cases = {{15, true, 1}, {35, true, 3},  {35, false, 2}, {60, true, 4},
                                     {90, true, 4}, {120, true, 5}, {16, false, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(diseases.getDiseaseByLevel(c.level, c.forMap)->id_def(), c.disease) << c.level << " " << c.forMap;
    }
    // Level 0 belongs to no disease in either mode, so callers must check for null before the
    // first level is reached.
    EXPECT_EQ(diseases.getDiseaseByLevel(0, true), nullptr);
    EXPECT_EQ(diseases.getDiseaseByLevel(0, false), nullptr);

    // Level at which each of the 18 patients is cured, by id. The first three, 6, 10 and 15, fall
    // into disease 1, which matches its three info buttons.
    const std::vector<int> cured = {6, 10, 15, 19, 23, 27, 31, 35, 40, 45, 50, 55, 60, 66, 72, 78, 84, 90};
    ASSERT_EQ(system->npcDefinitions()->size(), 18u);
    for (int id = 1; id <= 18; ++id) {
        const auto npc = system->npcDefinitions()->get(id);
        EXPECT_EQ(npc->level, cured[static_cast<std::size_t>(id - 1)]);
        EXPECT_FALSE(npc->screenshot.empty());
        // Patients have a screenshot but no asset, so the asset accessors give the same neutral
        // answers as for an obstacle without pictures.
        EXPECT_EQ(npc->asset_file(), "");
        EXPECT_EQ(npc->asset_scale(), 1);
    }
}

TEST_F(ShippedCataloguesTest, CardsCalendarAndLevelConditions) {
    const auto cards = system->cardDefinitions()->all();
    std::vector<int> firstSet;
    for (const auto& card : cards) {
        if (card->id_card_set == 1) firstSet.push_back(card->level);
    }
    // The levels are gathered in the order of the catalogue, so moving a card within the set
    // breaks this check just as a changed level does.
    EXPECT_EQ(firstSet, (std::vector<int>{6, 8, 16, 21, 25, 28, 30, 32}));
    ASSERT_EQ(system->cardSetDefinitions()->size(), 10u);
    const std::vector<int> setGems = {500, 25, 50, 75, 100, 1000};
    for (int id = 1; id <= 10; ++id) {
        const auto set = system->cardSetDefinitions()->get(id);
        // Only the first six sets pay gems, always as their single reward. Sets 7 to 10 have an
        // empty list, so code must not read rewards[0] unasked.
        if (id <= 6) {
            ASSERT_EQ(set->rewards.size(), 1u);
            EXPECT_EQ(set->rewards[0].rewardDefinition->id_def(), 2);
            EXPECT_EQ(set->rewards[0].cnt, setGems[static_cast<std::size_t>(id - 1)]);
        } else {
            EXPECT_TRUE(set->rewards.empty());
        }
    }
    EXPECT_EQ(system->cardCategoryDefinitions()->size(), 4u);

    const auto days = system->dailyDefinitions()->all();
    // Fatal, because the days are then read by position: index 1 is the second day and index 4 the
    // last.
    ASSERT_EQ(days.size(), 5u);
    EXPECT_EQ(days[1]->type, game::DailyDefinition::TYPE_RANDOM_POWER_UP);
    EXPECT_EQ(days[4]->count, 9);

    const auto conditions = system->prerequisitesDefinitions()->all();
    ASSERT_EQ(conditions.size(), 3u);
    EXPECT_EQ(conditions[0]->level_id, 12);
    // A condition keeps both the doctor's number and the resolved record, so the doctor catalogue
    // must be available when conditions are read.
    EXPECT_EQ(conditions[0]->doctor->id_def(), 2);
    EXPECT_EQ(conditions[2]->doctor_id, 4);
    // A condition reports id 0, so it is told apart by its place in the list and not by its id.
    EXPECT_EQ(conditions[2]->id_def(), 0);
}

// Old saves are brought up to date with the box rules they were made under.
TEST_F(ShippedCataloguesTest, TheOldBoxRulesAreCompiledIn) {
    const auto bytes = embeddedFile("definitions/boxes.15.5.xml");
    ASSERT_TRUE(bytes);
    pugi::xml_document document;
    // load_buffer works on its own copy of the bytes, so the embedded data stays unchanged.
    ASSERT_TRUE(document.load_buffer(bytes->data(), bytes->size()));
    // A missing element gives an empty node instead of failing, so a wrong structure would show up
    // as a count of 0 in the next check.
    const pugi::xml_node boxes = document.child("config").child("boxes");
    EXPECT_EQ(std::distance(boxes.children("box").begin(), boxes.children("box").end()), 29);
    const pugi::xml_node fifth = boxes.find_child_by_attribute("box", "id", "5");
    EXPECT_EQ(fifth.attribute("box_grade").as_int(), 1);
    // Compared as text, so no rounding is involved. The value is taken from the first child, which
    // ties the check to the order of elements inside the box.
    EXPECT_STREQ(fifth.first_child().child_value(), "36.67");
    // A search without a result returns an empty node, so this states that the old rules have no
    // box 36.
    EXPECT_EQ(boxes.find_child_by_attribute("box", "id", "36"), pugi::xml_node());
}

}  // namespace
