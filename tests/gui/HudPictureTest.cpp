// The level's heads-up parts drawn with the game's own art as a player sees
// them, one picture per disease: the board art with the health bar, the combo
// banner, and in turn the power-up panel, the lit boost slots and the goals
// table. The pictures go to screenshots/hud_<disease>_<width>x<height>.png.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Session.h"
#include "fmt/format.h"
#include "game/boosts/BoostSlot.h"
#include "game/definitions/hero/DoctorDefinition.h"
#include "game/definitions/hero/DoctorDefinitions.h"
#include "game/definitions/level/LevelConditionDefinition.h"
#include "game/enemy/HealthBarData.h"
#include "game/grid/Grid.h"
#include "game/progress/ProgressBoost.h"
#include "game/progress/ProgressBoosts.h"
#include "game/progress/ProgressPowerUps.h"
#include "gui/GameArtFixture.h"
#include "gui/GoalsTable.h"
#include "gui/boosts/BoostSlotGraphics.h"
#include "gui/healthbar/HealthBar.h"
#include "gui/powerups/PowerUpsPanel.h"
#include "gui/screens/game_screen/DamageBar.h"
#include "gui/screens/game_screen/GridElement.h"
#include "gui/screens/game_screen/LevelCombo.h"

namespace guitest {
namespace {

struct Stage {
    int width;
    int height;
};

class HudPictureTest : public GameArtFixture, public ::testing::WithParamInterface<Stage> {
protected:
    HudPictureTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
    // The atlases and animation pages are requested first and finishLoading() comes last, so that
    // all of them are in before a test builds its parts.
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadDefinitions();
        useGameTexts();
        loadGameArt();
        for (const char* atlas : {"ingame", "ingame01", "ingame02", "ingame03", "ingame04"}) loadAtlas(atlas);
        for (const char* clip : {"An_Powerup_Damage", "An_Powerup_Recolor", "An_Powerup_Bomb"}) {
            // Folder and file share the clip's name, as in
            // POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb. The install needs the animation folder in
            // front, while the loader call takes the page without it.
            const std::string page = std::string("POWERUPS/") + clip + "/" + clip;
            installBaked(core::GfxLoader::ANIMATION_FOLDER + page);
            core::GfxLoader::loadAnimationGfx(page);
        }
        finishLoading();
    }
    void TearDown() override {
        // Also covers a test that stopped halfway through a disease; after a finished one there is
        // nothing left to drop. The multipack value is static session state and would otherwise
        // reach later tests.
        clear();
        core::Session::setBought_multipack(0);
        GameArtFixture::TearDown();
    }
    // Takes the parts down users first: displays point to slots, slots were built on the records,
    // and the health bar was given the data by raw pointer. The layer they hang in goes last. Safe
    // to call twice, since releasing an empty owner or clearing an empty vector does nothing.
    void clear() {
        table = nullptr;
        panel = nullptr;
        displays.clear();
        slots.clear();
        records.clear();
        banner = nullptr;
        bar = nullptr;
        data = nullptr;
        art = nullptr;
        layer = nullptr;
        // The tween clock is shared by the whole process, so tweens left on it would run on into
        // the next disease's picture. It is stopped before the reaper collects what the releases
        // above left behind.
        base::TweenClock::shared().stopAll();
        base::Reaper::collect();
    }

    // The board art and the health bar, as the level screen lays them out.
    void buildBoard(int p_disease) {
        const core::CoreScreen& screen = *renderer->screen();
        layer = renderSystem->createContainer();
        guiLayer()->add(layer.get());
        // The art is 1144 x 616 and is scaled to 13 tiles across, which makes it exactly 7 tiles
        // high, as 616 * 13 / 1144 = 7.
        const double s = game::Grid::tileSize * 13 / 1144.0;
        art = base::makeOwned<gui::GridElement>(p_disease, bag.get(), 1144, 616);
        art->init();
        art->setScale(s, s);
        // Placed by its middle, half its height above the lower edge of the screen. Rounding up
        // can push it down by less than a unit, never up, so no gap opens below it.
        art->setPosition(screen.gameWidth() / 2.0, std::ceil(screen.gameHeight() - 616 * s / 2));
        art->addToContainer(layer.get());

        data = base::makeOwned<game::HealthBarData>();
        data->init(1, 320.4, 500);
        bar = base::makeOwned<gui::HealthBar>();
        bar->init(renderSystem.get(), renderer->screen(), layer.get(), screen.gameWidth() / 2.0, 110);
        bar->setData(data.get());
        data->setTargetHealth(190);
        bar->setDamage(130);
        bar->show();

        banner = base::makeOwned<gui::DamageBar>(bag.get());
        banner->init();
        banner->addToContainer(layer.get());
        // The height comes from the level's own combo code, so the picture follows when the banner
        // is moved there.
        banner->setPosition(gui::LevelCombo::BANNER_X, gui::LevelCombo::bannerY(screen.appHeight(), screen.guiScale()));
        // The text's 1.5 is a plain string, separate from the multiplier set on the next line;
        // change both together.
        banner->setText(core::LocalizationSystem::trans("main459", {"1.5"}));
        banner->setMultiplier(1.5);
    }
    // The upper edge of the board art, 7 tiles above the bottom of the screen. The panel and the
    // boost slots are placed from it.
    double rowY() const { return renderer->screen()->gameHeight() - 7 * game::Grid::tileSize; }

    void buildPanel() {
        // Progress is filled before the panel is built from the bag. clear() does not undo these
        // changes, so they remain for the later diseases.
        progress->setCompleted_level(30);
        progress->powerUps().addPowerUp(3, 4, true, std::nullopt);
        progress->powerUps().addPowerUp(2, 12, true, std::nullopt);
        panel = base::makeOwned<gui::PowerUpsPanel>(bag.get(), &groups);
        panel->init();
        // The layer is in game units and the panel in interface units, so its scale, like the 32
        // units of distance to the board below, is divided by the gui scale.
        panel->setScale(1 / renderer->screen()->guiScale(), 1 / renderer->screen()->guiScale());
        panel->setPosition(renderer->screen()->gameWidth() / 2.0, rowY() - 32 / renderer->screen()->guiScale());
        panel->addToContainer(layer.get());
    }

    void buildSlots() {
        const auto doctors = definitions->doctorDefinitions()->all();
        const int n = static_cast<int>(doctors.size());
        for (int k = 0; k < n; ++k) {
            const auto& entry = doctors[static_cast<std::size_t>(k)]->boosts.front();
            // A slot is built on a reference to its record. The records are held by pointer, so
            // they keep their address when the vector grows.
            records.push_back(std::make_unique<game::ProgressBoost>(entry->boostDefinition));
            slots.push_back(base::makeOwned<game::BoostSlot>(*records.back(), entry, 40));
            displays.push_back(base::makeOwned<gui::BoostSlotGraphics>(bag.get(), slots.back().get(), layer.get()));
            // Slots stand 60 apart and symmetric about 0: five doctors would give -120, -60, 0, 60
            // and 120.
            displays.back()->initialize(renderer->screen(), renderSystem.get(), -30 * n + 30 + 60 * k, rowY() - 20);
        }
        // Two doctors' colours are in the chain being drawn.
        for (int k : {1, 3}) {
            // The indices 1 and 3 need at least four doctors in the definitions.
            game::BoostSlot& slot = *slots[static_cast<std::size_t>(k)];
            // Integer division: a target of 10 adds 3 and 3, so a slot gets at most two thirds of
            // its target and is pictured partly filled.
            slot.add(slot.colorId(), slot.targetCnt / 3, false);
            slot.add(slot.colorId(), slot.targetCnt / 3, true);
        }
    }

    void buildTable() {
        std::vector<std::shared_ptr<game::LevelConditionDefinition>> goals;
        for (const char* type : {"collect", "kill", "open_box", "mud"}) {
            auto made = std::make_shared<game::LevelConditionDefinition>();
            made->type = type;
            made->count = 12;
            goals.push_back(made);
        }
        // The collect goal alone gets a pawn, whose icon it shows; the others must find their
        // icon, if they have one, without a pawn.
        goals[0]->pawnDefinition = std::make_shared<game::PawnDefinition>();
        goals[0]->pawnDefinition->type = "army";
        goals[0]->pawnDefinition->icon = std::make_shared<game::AssetDefinition>();
        goals[0]->pawnDefinition->icon->file = "Gr_Ui_Icon_Unit_Pill.png";
        goals[0]->pawnDefinition->icon->scale = 1;
        table = base::makeOwned<gui::GoalsTable>(bag.get(), goals);
        table->init();
        table->addToContainer(layer.get());
        // The rows start off the screen to the left and slide in on the render updates, so without
        // these ticks the picture would miss them.
        for (int i = 0; i < 120; ++i) tick();
    }

    void save(int p_disease) {
        // Lets the slot displays take over the amounts added in buildSlots(); for the other
        // diseases the list is empty.
        for (auto& display : displays) display->onUpdate(16);
        // Tweens on the shared clock get 0.2 s, so the picture catches them under way and not at
        // their first frame.
        base::TweenClock::shared().advance(0.2);
        savePicture(fmt::format("hud_{}_{}x{}", p_disease, stageWidth, stageHeight));
        expectReadable(*layer, fmt::format("hud {}", p_disease));
    }

    // Stays empty and is handed to the panel by address, so it is declared ahead of the panel and
    // outlives it. The members below follow the same rule, with the layer before what hangs in it
    // and records before slots before displays.
    game::EnemyGroupList groups;
    base::Owned<core::iDisplayObject> layer;
    base::Owned<gui::GridElement> art;
    base::Owned<game::HealthBarData> data;
    base::Owned<gui::HealthBar> bar;
    base::Owned<gui::DamageBar> banner;
    base::Owned<gui::PowerUpsPanel> panel;
    std::vector<std::unique_ptr<game::ProgressBoost>> records;
    std::vector<base::Owned<game::BoostSlot>> slots;
    std::vector<base::Owned<gui::BoostSlotGraphics>> displays;
    base::Owned<gui::GoalsTable> table;
};

TEST_P(HudPictureTest, EachDiseaseWithTheBarsPanelsAndTable) {
    for (int disease = 1; disease <= 4; ++disease) {
        buildBoard(disease);
        if (disease == 1) buildPanel();
        if (disease == 2) buildSlots();
        if (disease == 3) buildTable();
        if (disease == 4) {
            buildPanel();
            // Pictures the banner during its tween, here together with the power-up panel.
            banner->startTween(1.5, 1.15);
        }
        // The level's GUI layer, with the banner, lies over the scene.
        banner->addToContainer(layer.get());
        save(disease);
        // The board art reaches both sides of the screen and its lower edge.
        const rendertest::Rgba edge = pixel(2, stageHeight - 4);
        // Tells drawn art from a black background: a pixel of 10, 10, 10 adds up to 30 and still
        // fails.
        EXPECT_GT(edge[0] + edge[1] + edge[2], 30) << disease;
        // The next round builds its board anew; without this the slot vectors would grow and old
        // parts would stay in the picture.
        clear();
    }
}

// A desktop window, a short phone and a tablet; each size runs all four diseases and saves its own
// pictures, such as hud_1_459x814.
INSTANTIATE_TEST_SUITE_P(Stages, HudPictureTest, ::testing::Values(Stage{459, 814}, Stage{360, 640}, Stage{768, 1024}));

}  // namespace
}  // namespace guitest
