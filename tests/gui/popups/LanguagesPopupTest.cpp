// The languages list under real taps and drags: a switch turns every text at
// once, is stored and sent; the current language's row changes nothing; a
// drag scrolls without a switch and springs back.
#include "gui/popups/LanguagesPopup.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "gui/GameArtFixture.h"

namespace guitest {
namespace {

// Opens the languages list in a chosen language and drives it by taps and drags at places computed
// from its own layout. A pointer gesture is fed in twice, once through the device, which reaches
// the buttons, and once through the popup's mouse handlers, which move the list. What follows from
// a switch is read from the texts, the stored settings and the network queue.
class LanguagesPopupTest : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadGameArt();
        useGameTexts();
    }
    void TearDown() override {
        popup = nullptr;
        GameArtFixture::TearDown();
    }
    void open(const std::string& p_lang) {
        // The language is stored before the popup is built, so the rows can mark it as the current
        // one. An empty p_lang leaves the stored language alone.
        if (!p_lang.empty()) progress->setLang(p_lang);
        popup = base::makeOwned<gui::LanguagesPopup>(bag.get());
        popup->init();
        popup->show(guiLayer());
        // Runs the tweens on by a second, so positions are read after the opening movement.
        base::TweenClock::shared().advance(1);
    }
    // The middle of a row's button on the screen, in interface units.
    std::pair<double, double> rowAt(int p_row) const {
        const gui::LanguagesElement& row = *popup->rows()[static_cast<std::size_t>(p_row)];
        const double left = popup->width() / 2 - popup->panelWidth() / 2.0;
        // Half the screen's height is cut to a whole number before the panel's half is taken off.
        // A screen of 815 and a panel of 400 give 407 - 200 + 60 = 267 as the top of the rows.
        const double top = base::truncate(popup->height() / 2) - popup->panelHeight() / 2.0 + 60;
        return {left + row.button()->x(), top + row.y() + row.button()->y()};
    }
    void tapRow(int p_row) {
        const auto [x, y] = rowAt(p_row);
        // The press and release are passed to the popup around the tap, so it sees a gesture
        // without movement, which must count as a tap and not a drag.
        popup->onMouseDown(x, y);
        tapUi(x, y);
        popup->onMouseUp(x, y);
    }
    std::vector<bool> selected() const {
        std::vector<bool> flags;
        // A hidden row counts as not selected, whatever its button holds, so the flags tell what
        // the player can see.
        for (const auto* row : popup->rows()) flags.push_back(row->visible() && row->button()->selected());
        return flags;
    }

    base::Owned<gui::LanguagesPopup> popup;
};

TEST_F(LanguagesPopupTest, ThreeRowsShowAndTheCurrentLanguageIsBlue) {
    open("EN");
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false, false, false, false, false}));
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(popup->rows()[k]->visible(), k < 3) << k;
    EXPECT_EQ(popup->rows()[1]->button()->caption()->text(), "Espanol");
    // A row's index is not its place in the popup: the third visible row carries index 4.
    EXPECT_EQ(popup->rows()[2]->index(), 4);
    EXPECT_EQ(popup->title()->text(), "Languages");
    // The buttons stand in the middle of the panel, under the title.
    EXPECT_DOUBLE_EQ(rowAt(0).first, popup->width() / 2);
    savePictureOf("languages", *popup, *popup->panel());

    // A language outside the list marks no row.
    popup = nullptr;
    open("DE");
    EXPECT_EQ(selected(), std::vector<bool>(7, false));
}

TEST_F(LanguagesPopupTest, TappingTheCurrentLanguageChangesNothing) {
    open("EN");
    int changes = 0;
    base::Object listener;
    localization->signalOnChangeLanguage.add(&listener, [&changes] { ++changes; });
    tapRow(0);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(popup->rows()[0]->button()->selected());
    EXPECT_EQ(base::json::text(progress->settings(), "lang"), "EN");
    // Tapping the current language queues nothing for the server either, so no needless save is
    // sent.
    EXPECT_EQ(network->queued(), 0u);
}

TEST_F(LanguagesPopupTest, TappingAnotherLanguageTurnsEveryTextStoresItAndTellsTheServer) {
    open("EN");
    tapRow(1);
    EXPECT_EQ(localization->current_lang(), "ES");
    EXPECT_EQ(popup->title()->text(), core::LocalizationSystem::trans("main110"));
    // The title is also compared with the English word, since matching trans alone would not show
    // that the language had changed.
    EXPECT_NE(popup->title()->text(), "Languages");
    EXPECT_EQ(base::json::text(progress->settings(), "lang"), "ES");
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false, false, false, false, false}));
    savePictureOf("languages_es", *popup, *popup->panel());
    EXPECT_EQ(network->queued(), 1u);
    // The action only waits in the queue until a full refresh interval has passed; this tick sends
    // it and makes the packet readable.
    network->onTick(core::NetworkSystem::REFRESH_TIME);
    ASSERT_NE(network->lastPacket(), nullptr);
    const nlohmann::ordered_json& actions = *network->lastPacket()->actions;
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["action"], "game:act_save_settings");
    EXPECT_EQ(actions[0]["data"]["lang"], "ES");
}

TEST_F(LanguagesPopupTest, ADragFromARowScrollsWithoutASwitchAndSpringsBack) {
    open("EN");
    const auto [x, y] = rowAt(2);
    const double scale = renderer->screen()->transformScale();
    popup->onMouseDown(x, y);
    // rowAt gives interface units while the device takes screen positions, hence the scale. This
    // half of the gesture reaches the button, which must not treat it as a tap.
    device->drag({{x * scale, y * scale}, {x * scale, (y - 20) * scale}, {x * scale, (y - 40) * scale}});
    // Four steps of 10 units bring the pointer to y - 40, the place where the release follows.
    for (double step = 1; step <= 4; ++step) popup->onMouseMove(x, y - 10 * step);
    EXPECT_LT(popup->dragContainer()->y(), 0);
    popup->onMouseUp(x, y - 40);
    device->runFrames(3);
    // 120 updates of 16 ms make about 1.9 seconds, time enough for the list to spring back to
    // within one unit of its start.
    for (int tick = 0; tick < 120; ++tick) popup->onUpdate(16);
    EXPECT_NEAR(popup->dragContainer()->y(), 0, 1);
    EXPECT_EQ(localization->current_lang(), "EN");

    // Hidden, the popup passes no pointer on.
    popup->hide();
    popup->onMouseDown(x, y);
    popup->onMouseMove(x, y - 40);
    EXPECT_NEAR(popup->dragContainer()->y(), 0, 1);
}

}  // namespace
}  // namespace guitest
