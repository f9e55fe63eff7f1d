// Reading is lenient: absent values read as "" or 0, fractions truncate, ids
// that name nothing leave empty references, and the first record of an id wins.
#include <gtest/gtest.h>

#include "DefinitionsFixture.h"
#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/definitions/boost/BoostDefinitions.h"
#include "game/definitions/disease/DiseaseDefinitions.h"
#include "game/definitions/hero/DoctorDefinitions.h"
#include "game/definitions/obstacle/ObstacleDefinitions.h"
#include "game/definitions/powerups/PowerUpDefinition.h"
#include "game/definitions/wheel/WheelDefinitions.h"

namespace {

using gametest::parseRoot;
using CatalogueReadingTest = gametest::DefinitionsFixture;

// Shared by the pawn, obstacle and disease tests as their picture catalogue, so changing an id or
// file here breaks them too. The three records cover a common scale, one axis overridden, and no
// scale at all.
constexpr const char* ASSETS = R"(<config><assets>
    <asset id="1" file="a.png" scale="0.5"/>
    <asset id="2" file="b.png" scale="0.5" scaleX="2"/>
    <asset id="3" file="c.png"/>
  </assets></config>)";

// Each axis falls back to the common scale separately: asset 2 sets only scaleX, so it reads 2
// across and still 0.5 down.
TEST_F(CatalogueReadingTest, AssetScalesFallBack) {
    pugi::xml_document document;
    game::AssetDefinitions assets;
    assets.init(parseRoot(document, ASSETS));
    EXPECT_EQ(assets.get(1)->scaleX(), 0.5);
    EXPECT_EQ(assets.get(1)->scaleY(), 0.5);
    EXPECT_EQ(assets.get(2)->scaleX(), 2);
    EXPECT_EQ(assets.get(2)->scaleY(), 0.5);
    EXPECT_EQ(assets.get(3)->scale, 0);
    EXPECT_EQ(assets.get(3)->type, "");
}

TEST_F(CatalogueReadingTest, ConfigRowsAndGroups) {
    pugi::xml_document document;
    game::ConfigDefinition config;
    config.init(parseRoot(document, R"(<config>
        <damage><multiplier start="3" end="10" value="3"/><multiplier start="5" end="-1" value="7"/></damage>
        <balance><group name="reactive"><multiplier start="1" end="2" value="3"/></group>
                 <group name="reactive"><multiplier value="9"/><multiplier value="8"/></group></balance>
      </config>)"));
    // Length 7 fits both rows, 3 to 10 and 5 onwards, and takes 3 from the earlier one.
    EXPECT_EQ(config.getDamageForLength(7), 3);  // the first matching row wins
    // An end of -1 leaves the row open: 11 is past the first row's end of 10, so the second gives
    // 7.
    EXPECT_EQ(config.getDamageForLength(11), 7);
    // A length below every row falls back to a multiplier of 1, not 0, so short chains keep their
    // plain damage.
    EXPECT_EQ(config.getDamageForLength(2), 1);
    ASSERT_EQ(config.getBalance("reactive")->size(), 2u);  // the later group replaced the earlier
    EXPECT_EQ(config.getBalance("reactive")->at(0).value, 9);
    EXPECT_EQ(config.predictive_koef1, 0);
    // A group that was never listed gives null, so a caller has to check before reading rows.
    EXPECT_EQ(config.getBalance("predictive"), nullptr);
    EXPECT_EQ(config.gem_spend_cnt, 0);
    EXPECT_TRUE(config.gift_rewards.empty());
}

TEST_F(CatalogueReadingTest, BoxesReadTheirEntriesLeniently) {
    pugi::xml_document document;
    game::GradeDefinitions grades;
    game::AssetDefinitions assets;
    game::BoxDefinitions boxes;
    boxes.init(parseRoot(document, R"(<config><boxes>
        <box id="1" box_grade="2"><type>win</type><diseaseId>3</diseaseId>
          <rewards><reward id="5" cnt="4">12.7</reward><reward id="5" cnt="9">1</reward><reward id="6"/></rewards></box>
        <box id="2" box_grade="2"><type>lost</type><diseaseId>3</diseaseId><buyable>0</buyable></box>
      </boxes></config>)"),
               grades, assets);
    const auto box = boxes.get(1);
    EXPECT_FALSE(box->buyable);  // absent
    EXPECT_FALSE(boxes.get(2)->buyable);
    // The grade catalogue is empty, so grade 2 resolves to nothing, yet the number itself is kept:
    // the search by disease 3 and grade 2 below still finds the box.
    EXPECT_EQ(box->grade, nullptr);
    EXPECT_EQ(box->rewards[0].chance, 12);
    EXPECT_EQ(box->getCntByID(5), 4);  // the first entry of an id
    EXPECT_EQ(box->rewards[2].cnt, 0);
    // Both boxes match disease 3 and grade 2; the one listed first is returned.
    EXPECT_EQ(boxes.getByDiseaseAndGrade(3, 2), box);
    EXPECT_EQ(boxes.getByDiseaseAndGrade(3, 1), nullptr);
    // These lookups are static and need no loaded catalogue. Ids 5 and 6 share one icon, and an id
    // without an icon gives an empty name.
    const std::vector<std::pair<int, std::string>> icons = {{5, "Gr_Object_Resource_Gem_1.png"},
                                                            {6, "Gr_Object_Resource_Gem_1.png"},
                                                            {7, "Gr_Ui_Bar_Menu_Energy_2.png"},
                                                            {3, ""},
                                                            {1, ""}};
    for (const auto& [id, icon] : icons) EXPECT_EQ(game::BoxDefinition::getAssetByID(id), icon) << id;
    // An id that stands for no resource gives -1, which keeps it apart from a real resource
    // number.
    EXPECT_EQ(game::BoxDefinition::getResourceByID(4), -1);
    EXPECT_EQ(game::BoxDefinition::getAssetByResource(3), "Gr_Object_Resource_Gold_1.png");
}

TEST_F(CatalogueReadingTest, PawnsWithoutTypeOrValues) {
    pugi::xml_document assetDocument;
    game::AssetDefinitions assets;
    assets.init(parseRoot(assetDocument, ASSETS));
    pugi::xml_document document;
    game::RewardDefinitions rewards;
    game::BoxDefinitions boxes;
    game::PawnDefinitions pawns;
    pawns.init(parseRoot(document, R"(<config><actors>
        <actor id="5"><name>first</name><asset>1</asset></actor>
        <actor id="5"><name>second</name></actor>
        <actor id="6"><asset>2</asset><icon>3</icon><asset2>9</asset2><cnt>4.8</cnt>
          <movement mass="2.5" size="3" radius="7"/></actor>
      </actors></config>)"),
               rewards, boxes, assets);
    const auto first = pawns.getDefinition(5);
    EXPECT_EQ(first->name, "first");
    EXPECT_EQ(first->type, "");
    EXPECT_EQ(first->asset_file(), "a.png");
    EXPECT_EQ(first->icon, first->asset);  // no icon: the picture serves
    EXPECT_EQ(first->cnt, 0);
    EXPECT_EQ(first->collision_mass, 0);
    const auto second = pawns.getDefinition(6);
    EXPECT_EQ(second->icon_file(), "c.png");
    // Asset 9 is not in the catalogue, so the second picture stays null while the rest of the
    // record is still read.
    EXPECT_EQ(second->asset2, nullptr);
    EXPECT_EQ(second->cnt, 4);
    EXPECT_EQ(second->collision_mass, 2.5);
    EXPECT_EQ(second->collision_radius, 7);
    EXPECT_EQ(pawns.getDefinition(7), nullptr);
    // Emptied first so that the check two lines on sees only what this one lookup prints, not
    // messages from loading.
    printed.clear();
    EXPECT_EQ(pawns.getDefinition(0), nullptr);
    EXPECT_TRUE(printed.empty());  // the pawn lookup is quiet

    pugi::xml_document saved;
    pugi::xml_node list = saved.append_child("actors");
    pawns.save(list);
    // Saving writes the asset's id back, not its file name, so the output can be read in again
    // against the same assets.
    EXPECT_EQ(list.child("actor").child("asset").text().as_int(), 1);
    // Three records were read under two ids, and three are written: the second record of id 5 is
    // hidden from lookup but not lost on saving.
    EXPECT_EQ(std::distance(list.children("actor").begin(), list.children("actor").end()), 3);

    pugi::xml_document again;
    // Here the id comes as a child element instead of an attribute, and reading again has to
    // accept that form to find pawn 6 and rename it.
    pawns.reInit(parseRoot(again, R"(<config><actors><actor><id>6</id><name>renamed</name></actor>
        <actor><id>8</id></actor></actors></config>)"),
                 assets);
    EXPECT_EQ(pawns.getDefinition(6)->name, "renamed");
    EXPECT_EQ(pawns.definitions().size(), 3u);
}

TEST_F(CatalogueReadingTest, ObstaclesReadPicturesAndLevels) {
    pugi::xml_document assetDocument;
    game::AssetDefinitions assets;
    assets.init(parseRoot(assetDocument, ASSETS));
    pugi::xml_document document;
    game::ObstacleDefinitions obstacles;
    obstacles.init(parseRoot(document, R"(<config><obstacles>
        <obstacle id="1"><asset>1, 9,2</asset><type>box</type><movable>yes</movable>
          <assets><asset id_pawn="7">3,3</asset></assets>
          <levels><level id="1" power="2"/><level id="2" power="5" active="0"/><level id="3" power="5" active="1"/></levels></obstacle>
        <obstacle id="2"><asset></asset><movable>1</movable></obstacle>
      </obstacles></config>)"),
                   assets);
    const auto box = obstacles.get(1);
    // The list is split at commas, and the blank before 9 does no harm. An unknown id is dropped
    // without leaving a gap, so asset 2 moves up to second place.
    EXPECT_EQ(box->assets(), (std::vector<std::string>{"a.png", "b.png"}));  // 9 names nothing
    // The word "yes" does not count as true; obstacle 2 below is movable because it says 1.
    EXPECT_FALSE(box->movable);
    // A repeated id is kept twice, so the list's length and order follow the text.
    EXPECT_EQ(box->getSpecialAssets(7), (std::vector<std::string>{"c.png", "c.png"}));
    EXPECT_TRUE(box->getSpecialAssets(5).empty());
    // A level without the attribute is active, unlike the flags elsewhere that read as false when
    // absent; only the explicit 0 switches level 2 off.
    EXPECT_TRUE(box->levels[0].active);
    EXPECT_FALSE(box->levels[1].active);
    EXPECT_EQ(box->powerOfLevel(3), 5);
    // There is no level 4, and -1 says so, where 0 could pass for a real power.
    EXPECT_EQ(box->powerOfLevel(4), -1);
    // Power 4 is above level 1's 2 and within level 2's 5, so it counts as level 2. Level 3 has
    // the same power 5, but the lower level wins.
    EXPECT_EQ(box->levelOfPower(4), 2);
    EXPECT_TRUE(obstacles.get(2)->movable);
    // An empty asset text gives an empty list, not a list holding one blank name.
    EXPECT_TRUE(obstacles.get(2)->assets().empty());

    pugi::xml_document update;
    // A second reading updates obstacle 1 and adds obstacle 7, which the first did not have.
    obstacles.reInit(
        parseRoot(update, R"(<config><obstacles><obstacle id="1"><asset>3</asset><type>block</type></obstacle>
        <obstacle id="7"><type>edge</type></obstacle></obstacles></config>)"),
        assets);
    // The new picture replaces the old list and is not appended to it.
    EXPECT_EQ(obstacles.get(1)->assets(), std::vector<std::string>{"c.png"});
    EXPECT_EQ(obstacles.get(1)->type, "block");
    EXPECT_EQ(obstacles.get(7)->type, "edge");
}

TEST_F(CatalogueReadingTest, PackagesAndWheelSectorsReadLeniently) {
    pugi::xml_document document;
    game::PaymentPackageDefinitions packages;
    packages.init(parseRoot(document, R"(<config><packages>
        <package id="1" type="gold" rate="49.9" price="1.99" currency="USD" value="7"/>
        <package id="2" type="gem"/></packages></config>)"));
    EXPECT_EQ(packages.get(1)->rate, 49);
    // The price keeps its fraction, while the rate above is cut from 49.9 to 49.
    EXPECT_EQ(packages.get(1)->price(), 1.99);
    EXPECT_EQ(packages.get(1)->position, 0);
    EXPECT_EQ(packages.get(2)->goldPrice, 0);
    EXPECT_TRUE(packages.get(2)->rewards.empty());
    EXPECT_EQ(packages.getPackage(3), nullptr);

    pugi::xml_document wheelDocument;
    game::BoxDefinitions boxes;
    game::WheelDefinitions wheels;
    wheels.init(
        parseRoot(wheelDocument, R"(<config id="4"><wheel><reward id="1" value_type="energy" value="full"/></wheel>
        <wheel><reward id="2" chance="5"/></wheel></config>)"),
        boxes);
    const auto wheel = wheels.getWheel();
    // The wheel takes its id from the root element, since the wheel elements carry none. The
    // rewards of both wheel elements end up in this one wheel.
    EXPECT_EQ(wheel->id_def(), 4);
    ASSERT_EQ(wheel->rewards.size(), 2u);
    // The word "full" is turned into a marker constant, so code using the value must test for it
    // before treating it as an amount.
    EXPECT_EQ(wheel->rewards[0].value, game::WheelRewardDefinition::VALUE_FULL);
    EXPECT_EQ(wheel->rewards[1].multiplier, 0);
    EXPECT_EQ(wheel->rewards[1].box_grade, 0);
}

TEST_F(CatalogueReadingTest, DiseaseMapsAndLevelRanges) {
    pugi::xml_document assetDocument;
    game::AssetDefinitions assets;
    assets.init(parseRoot(assetDocument, ASSETS));
    pugi::xml_document document;
    game::RewardDefinitions rewards;
    game::BoxDefinitions boxes;
    game::NPCDefinitions npcs;
    game::DiseaseDefinitions diseases;
    diseases.init(parseRoot(document, R"(<config><diseases>
        <disease id="2" start_level="1" end_level="5">
          <map width="900"><asset id_bg1="1" id_active_shine="2" id_current="3" id_done="1" id_notdone="2"/>
            <info_buttons><btn id="1" id_npc="4"/></info_buttons>
            <objects><object type="sprite" asset="Gr_Chair_1.png"/><object type="puppet" asset="2" scaleX="-1"/>
                     <object type="puppet" asset="77"/></objects></map></disease>
        <disease id="3" start_level="6" end_level="9"><map><asset id_bg1="1" id_active_shine="2" id_current="3" id_done="1" id_notdone="2"/></map></disease>
      </diseases></config>)"),
                  rewards, boxes, assets, npcs);
    const auto disease = diseases.get(2);
    // An absent scale reads as 1 here, whereas an asset without one reads as 0.
    EXPECT_EQ(disease->scale, 1);
    EXPECT_EQ(disease->assetBG2, nullptr);
    EXPECT_TRUE(lines("Missing definition id: 0").empty());  // no lookup for an absent second background
    EXPECT_EQ(disease->asset_file(), "a.png");
    // The pawn catalogue for characters is empty, so the button is still listed with a null npc,
    // and its users must allow for that.
    EXPECT_EQ(disease->infoButtons()[0].npc, nullptr);
    const auto& objects = disease->mapObjects();
    EXPECT_EQ(objects[0].assetName, "Gr_Chair_1.png");
    // A sprite keeps its file name and has no asset; a puppet's text is an id looked up in the
    // catalogue, as "2" gives b.png next.
    EXPECT_EQ(objects[0].asset, nullptr);
    EXPECT_EQ(objects[1].asset->file, "b.png");
    EXPECT_EQ(objects[1].scaleX, -1);
    // Asset 77 does not exist, but the object keeps its place in the list with a null asset.
    EXPECT_EQ(objects[2].asset, nullptr);
    // The map moves on when disease 2's last level is done.
    EXPECT_EQ(diseases.getDiseaseByLevel(5, true)->id_def(), 3);
    EXPECT_EQ(diseases.getDiseaseByLevel(5, false)->id_def(), 2);
    // Level 10 lies past the last range, 6 to 9, and gives null instead of the nearest disease.
    EXPECT_EQ(diseases.getDiseaseByLevel(10, false), nullptr);
}

TEST_F(CatalogueReadingTest, ADoctorSlotWithoutABoostIsStillListed) {
    pugi::xml_document document;
    game::BoostDefinitions boosts;
    game::PawnDefinitions army;
    game::AssetDefinitions assets;
    game::DoctorDefinitions doctors;
    doctors.init(parseRoot(document, R"(<config><heroes><hero id="1"><id_pawn>5</id_pawn>
        <boosts><boost order="1" id_boost="44" unlock_level="-1"/></boosts></hero></heroes></config>)"),
                 boosts, army, assets);
    const auto& slot = *doctors.get(1)->boosts.at(0);
    // Boost 44 is not in the empty catalogue. The slot stays listed regardless, so the boost has
    // to be checked before use.
    EXPECT_EQ(slot.boostDefinition, nullptr);
    EXPECT_EQ(slot.unlock_level, game::DoctorBoostDefinition::UNLOCK_BY_PURCHASE);
    // The -1 is a marker, not a level: compared as a number it would count as reached at level
    // 200, yet the slot stays closed.
    EXPECT_FALSE(slot.isOpenAt(200));
    // Pawn 5 is unknown too, and the file name comes back empty instead of a null pawn being
    // followed.
    EXPECT_EQ(doctors.get(1)->asset_file(), "");
}

// Stands in for the GUI's icon maker.
class PuppetMaker : public game::iPowerUpPuppetFactory {
public:
    // Keeps the kinds in the order asked for, so the test can compare the whole sequence at once.
    std::vector<game::PowerUpPuppetKind> made;
    base::Owned<base::Object> createPowerUpPuppet(game::PowerUpPuppetKind p_kind) override {
        made.push_back(p_kind);
        // A bare object is enough, as the test only checks whether something came back.
        return base::Owned<base::Object>(new base::Object());
    }
};

TEST_F(CatalogueReadingTest, PowerUpIconsComeFromTheGuiByType) {
    PuppetMaker maker;
    game::PowerUpDefinition powerUp;
    for (const char* type : {"bomb", "damage", "recolor"}) {
        powerUp.type = type;
        EXPECT_TRUE(powerUp.createPuppet(maker));
    }
    EXPECT_EQ(maker.made,
              (std::vector<game::PowerUpPuppetKind>{game::PowerUpPuppetKind::Bomb, game::PowerUpPuppetKind::Damage,
                                                    game::PowerUpPuppetKind::Recolor}));
    powerUp.type = "freeze";
    // An unknown type gives an empty result and exactly one warning, so the caller has to cope
    // with having no icon.
    EXPECT_FALSE(powerUp.createPuppet(maker));
    EXPECT_EQ(lines("[WARNING] Daily calendar power up puppet animation not found!").size(), 1u);
}

}  // namespace
