// The patient tablet with the shipped patients, art and texts: what it says
// before and after the cure, that it builds once per showing, and that it
// closes by real taps.
#include <gtest/gtest.h>

#include "core/LocalizationSystem.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/disease/NPCDefinition.h"
#include "gui/GameArtFixture.h"
#include "gui/components/sprites/dynamic/TabletScreenshot.h"
#include "gui/popups/npc_info_popup/NpcInfoPopup.h"
#include "gui/popups/npc_info_popup/TabletTextBox.h"
#include "support/TallPhone.h"

namespace guitest {
namespace {

// Shows a patient's tablet with real definitions, art and texts and checks its wording, its
// loading and its ways to close. A patient comes from patient(), which also installs the picture,
// and goes through open(), which sets, shows and waits. The popup is active only after loading has
// finished, so a test that looks at the waiting state calls setInfo and show itself. The popup
// only signals that it wants to close; the handler added in SetUp does the hiding and counts in
// closes.
class NpcInfoPopupTest : public support::OnTallPhone<GameArtFixture> {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        // The base may have skipped the test, and its skip does not end this function.
        if (IsSkipped()) return;
        loadGameArt();
        useGameTexts();
        loadDefinitions();
        for (const char* part :
             {"Gr_Ui_Tablet_Part_1", "Gr_Ui_Tablet_Part_2", "Gr_Ui_Tablet_Part_3", "Gr_Ui_Popups_Line"})
            installBaked(std::string("exports/DYNAMIC/tablet/") + part);
        popup = base::makeOwned<gui::NpcInfoPopup>(bag.get());
        popup->init();
        popup->signalOnClose.add(&listener, [this](gui::Popup*) {
            ++closes;
            popup->hide();
        });
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so the popup is released here, while what the
        // base has set up still exists.
        popup = nullptr;
        GameArtFixture::TearDown();
    }
    // The n-th info button of disease 1, its picture installed.
    game::DiseaseInfoButtonDefinition patient(std::size_t p_index) {
        // An index past the last button throws from at() and fails the test. The picture is
        // installed under its name without the extension, and this must happen before the popup
        // starts to load it.
        const auto disease = definitions->diseaseDefinitions()->get(1);
        const game::DiseaseInfoButtonDefinition info = disease->infoButtons().at(p_index);
        installBaked("exports/DYNAMIC/" + gui::TabletScreenshot::withoutExtension(info.npc->screenshot));
        return info;
    }
    void open(const game::DiseaseInfoButtonDefinition& p_info) {
        popup->setInfo(p_info);
        popup->show(guiLayer());
        finishLoading();
        // Lets the opening animation finish, so that taps meet the tablet at its final place.
        base::TweenClock::shared().advance(1);
    }
    static std::string text(const std::string& p_key) { return core::LocalizationSystem::trans(p_key); }

    base::Owned<gui::NpcInfoPopup> popup;
    base::Object listener;
    int closes = 0;
};

TEST_F(NpcInfoPopupTest, CauseAndStatusStayVagueUntilThePatientsLevelIsCompleted) {
    const game::DiseaseInfoButtonDefinition info = patient(0);
    // The level just before the patient's own is the last at which cause and status stay vague.
    // Completing the patient's level itself, as below, is enough to reveal them.
    progress->setCompleted_level(info.npc->level - 1);
    open(info);
    ASSERT_TRUE(popup->active());
    EXPECT_FALSE(popup->title()->visible());
    EXPECT_EQ(popup->nameLabel()->text(), text(info.npc->name));
    EXPECT_EQ(popup->diagnosis()->description()->text(), text(info.disease->name));
    EXPECT_EQ(popup->reason()->description()->text(), text("main74"));
    EXPECT_EQ(popup->status()->description()->text(), text("main76"));
    EXPECT_TRUE(popup->picture()->loaded());
    EXPECT_GT(popup->picture()->width(), 0);

    // The texts are chosen when the tablet is built, so it has to be hidden and opened again to
    // show the new progress.
    popup->hide();
    progress->setCompleted_level(info.npc->level);
    open(info);
    EXPECT_EQ(popup->reason()->description()->text(), text(info.npc->reason));
    EXPECT_EQ(popup->status()->description()->text(), text("main77"));
}

TEST_F(NpcInfoPopupTest, ASecondTapWhileLoadingChangesNothingAndTheNextPatientReplacesTheFirst) {
    const game::DiseaseInfoButtonDefinition first = patient(0), second = patient(1);
    popup->setInfo(first);
    popup->show(guiLayer());
    EXPECT_TRUE(popup->loading());
    EXPECT_FALSE(popup->active());
    popup->setInfo(second);
    popup->show(guiLayer());  // still waiting: ignored
    finishLoading();
    EXPECT_TRUE(popup->active());
    EXPECT_FALSE(popup->loading());
    // Both the second setInfo and the second show came during loading, so the first patient must
    // be the one that appears.
    EXPECT_EQ(popup->nameLabel()->text(), text(first.npc->name));

    popup->hide();
    EXPECT_EQ(popup->nameLabel(), nullptr);  // the tablet goes with the popup
    open(second);
    EXPECT_EQ(popup->nameLabel()->text(), text(second.npc->name));
}

TEST_F(NpcInfoPopupTest, TheCloseButtonAndTheBackdropClose) {
    open(patient(0));
    core::Button* close = popup->closeButton();
    // The close button's position counts from the middle of the popup, the tap's from its corner,
    // hence the added halves.
    tapUi(popup->width() / 2 + close->x(), popup->height() / 2 + close->y());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->active());
    popup->hide();  // hiding a hidden popup does nothing

    open(patient(0));
    // The corner lies outside the tablet, so this tap reaches the backdrop and brings the second
    // close.
    tapUi(3, 3);
    EXPECT_EQ(closes, 2);
}

TEST_F(NpcInfoPopupTest, Picture) {
    const game::DiseaseInfoButtonDefinition info = patient(0);
    progress->setCompleted_level(info.npc->level);
    open(info);
    savePicture("npc_info_459x814");
    expectShows(*popup, *popup->panel());
}

}  // namespace
}  // namespace guitest
