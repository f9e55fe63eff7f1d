// The notice that tells the player of trouble with the save, as the player
// sees it in every language the game has: the title, the text and the place on
// the disk stand on the panel, above the OK button, and a place too long for
// one line goes on the lines it needs, each within the text's width. A place
// too long for the lines it may take loses its middle, so that the notice
// stands whole in the window on any screen, and it stands above the guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "base/Tween.h"
#include "core/LocalizationSystem.h"
#include "gui/PopupFixture.h"
#include "gui/controller/SaveNotice.h"
#include "gui/popups/SaveNoticePopup.h"

namespace guitest {
namespace {

using gui::SaveNotice;
using gui::SaveNoticePopup;

// cutToFit gets a test for whether a line fits, not a width, so these cases run with no font or
// window: a line's length is simply its number of characters. With 24 allowed,
// "/home/ann/.local/share/" takes 23, and "quillomar/store.db." stops at 19 because "damaged-"
// would bring it to 27. The mark stays at the end of the line it closes. An empty place gives no
// lines at all, not one empty line.
TEST(SaveNoticePopupCut, APlaceIsCutAfterItsMarksIntoLinesThatFit) {
    struct Case {
        const char* text;
        std::size_t longest;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"/home/ann/.local/share/quillomar", 40, {"/home/ann/.local/share/quillomar"}},
        {"/home/ann/.local/share/quillomar/store.db.damaged-20250101-101010",
         24,
         {"/home/ann/.local/share/", "quillomar/store.db.", "damaged-20250101-101010"}},
        // No mark near enough: cut between letters.
        {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        // Characters are counted whole, never cut inside.
        {"/Users/Åsa/Spiele/Ölmühle", 12, {"/Users/Åsa/", "Spiele/", "Ölmühle"}},
        {"", 10, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        // Decoding first counts characters instead of bytes: "/Users/Åsa/" is 11 characters but 12
        // bytes.
        const auto fits = [&](const std::string& p_line) { return base::utf8::decode(p_line).size() <= test.longest; };
        const std::vector<std::string> lines = SaveNoticePopup::cutToFit(test.text, fits);
        EXPECT_EQ(lines, test.lines);
        // The lines joined must give the place back byte for byte, so a cut may neither drop a
        // mark nor add a break of its own.
        EXPECT_EQ(std::accumulate(lines.begin(), lines.end(), std::string()), test.text) << "nothing lost";
    }
}

// shortenToFit is held here to rules rather than to listed lines: never more lines than allowed,
// each line fitting, and the place whole wherever cutToFit alone would manage. Only the last check
// names the exact lines.
TEST(SaveNoticePopupCut, APlaceTooLongForItsLinesKeepsItsStartAndItsEnd) {
    struct Case {
        const char* text;
        std::size_t longest;
        // The most lines the place may take, not the number expected.
        std::size_t lines;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwxyz", 10, 2},
        {"/home/ann/.local/share/quillomar/store.db.damaged-20250101-101010", 24, 3},  // fits whole
        {"/home/ann/.local/share/quillomar/store.db.damaged-20250101-101010", 24, 2},
        {"/Users/\u00c5sa/Spiele/\u00d6lm\u00fchle/\u65e5\u672c/\u2713", 8, 1},
        {"abc", 10, 1},
    };
    const std::string mark = SaveNoticePopup::LEFT_OUT;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const auto fits = [&](const std::string& p_line) { return base::utf8::decode(p_line).size() <= test.longest; };
        const std::vector<std::string> lines = SaveNoticePopup::shortenToFit(test.text, fits, test.lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), test.lines);
        for (const std::string& line : lines) EXPECT_TRUE(fits(line)) << line;
        const std::string shown = std::accumulate(lines.begin(), lines.end(), std::string());
        const std::string text = test.text;
        // cutToFit decides which rule applies. The 65 characters of the damaged store's path fit
        // three lines of 24 and must come back unchanged; with two lines the same path has to lose
        // its middle.
        if (SaveNoticePopup::cutToFit(text, fits).size() <= test.lines) {
            EXPECT_EQ(shown, text) << "whole where it fits";
            continue;
        }
        const std::size_t at = shown.find(mark);
        // Stops the test here if the mark is absent, since the two substr calls below need a real
        // position.
        ASSERT_NE(at, std::string::npos) << shown;
        const std::string head = shown.substr(0, at), tail = shown.substr(at + mark.size());
        EXPECT_EQ(text.rfind(head, 0), 0u) << "its start: " << head;
        // The size is compared first because the subtraction is unsigned and would wrap round if
        // the tail were longer than the place.
        EXPECT_TRUE(text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
            << "its end: " << tail;
        // With an odd number of characters kept, the extra one goes to the start.
        const auto headCount = base::utf8::decode(head).size(), tailCount = base::utf8::decode(tail).size();
        EXPECT_TRUE(headCount == tailCount || headCount == tailCount + 1) << "half each";
        // The 1 stands for the mark. One line's worth of slack is allowed, because cutting after
        // marks can leave lines short: two lines of 24 must show at least 24 characters. For a
        // single line the bound is 0 and asks nothing.
        EXPECT_GE(headCount + tailCount + 1, (test.lines - 1) * test.longest) << "the lines are used";
    }
    const auto tenWide = [](const std::string& p_line) { return base::utf8::decode(p_line).size() <= 10; };
    // Two lines of ten give 20 places. The mark takes one, leaving ten letters for the start and
    // nine for the end, so the seven from k to q go.
    EXPECT_EQ(SaveNoticePopup::shortenToFit("abcdefghijklmnopqrstuvwxyz", tenWide, 2),
              (std::vector<std::string>{"abcdefghij", mark + "rstuvwxyz"}));
}

// What a drawn picture holds in a box of device pixels.
struct Box {
    // Starts inside out, with left far beyond right, so that empty() holds until the first add(),
    // which then sets all four edges. The edges are inclusive: a single pixel gives left equal to
    // right and is not empty.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < left; }
    void add(int p_x, int p_y) {
        left = std::min(left, p_x);
        right = std::max(right, p_x);
        top = std::min(top, p_y);
        bottom = std::max(bottom, p_y);
    }
};

// Judges the notice by its drawn pixels at one stage size. A part is found by drawing the notice
// with and without it, and the colours around the box found tell whether it stands on the panel.
class SaveNoticePictureTest : public PopupFixture {
protected:
    SaveNoticePictureTest() {
        // Set in the constructor, which gtest runs before SetUp, so the size is known when the
        // base fixture sets itself up.
        stageWidth = 459;
        stageHeight = 814;
    }
    void SetUp() override {
        PopupFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked about
        // here before the popup is opened.
        if (IsSkipped()) return;
        notice = open<SaveNoticePopup>();
    }
    // The title and text are translation keys, looked up at this call, so the language must be
    // loaded beforehand. The place is passed as it is, and an empty one means a notice without a
    // place. The pop-in is run to its end so that parts are measured at their final size.
    void show(const char* p_title, const char* p_text, const std::string& p_place) {
        notice->showNotice(guiLayer(), core::LocalizationSystem::trans(p_title),
                           core::LocalizationSystem::trans(p_text), p_place);
        notice->onUpdate(16);
        popIn();
    }
    // The pixels that change when p_part is drawn.
    template <class Part>
    Box drawnBy(Part& p_part) {
        draw();
        // A copy, because the next draw replaces the pixels.
        const std::vector<std::uint8_t> with = m_pixels;
        p_part.setVisible(false);
        draw();
        p_part.setVisible(true);
        Box box;
        for (int y = 0; y < stageHeight; ++y) {
            for (int x = 0; x < stageWidth; ++x) {
                // Small differences in colour are let pass, so the box holds only pixels the part
                // clearly changes. A part that is hidden or off the stage gives an empty box.
                if (!near(support::pixelAt(with, stageWidth, x, y), pixel(x, y), 8)) box.add(x, y);
            }
        }
        // Draws the part back in, since panelAt() and greenAt() read the latest picture and would
        // otherwise find a hole where it stood.
        draw();
        return box;
    }
    // The panel's blue, as the panel pieces are drawn.
    bool panelAt(int p_x, int p_y) const {
        // Blue has to lead red by more than 40 and be over 90 itself: (30, 80, 160) passes, a
        // light grey such as (200, 200, 210) does not.
        const rendertest::Rgba c = pixel(p_x, p_y);
        return c[2] > c[0] + 40 && c[2] > 90;
    }
    // The OK button's green face.
    bool greenAt(int p_x, int p_y) const {
        const rendertest::Rgba c = pixel(p_x, p_y);
        return c[1] > c[0] + 50 && c[1] > c[2] + 30;
    }

    // Less than the text's line spacing at this stage size.
    static constexpr int MIN_LINE_PIXELS = 20;
    // Not deleted here, and null if the fixture skipped. The same popup serves every notice of a
    // test.
    SaveNoticePopup* notice = nullptr;
};

TEST_F(SaveNoticePictureTest, EveryNoticeInEveryLanguageStandsOnItsPanelAboveItsButton) {
    const std::string folder = "/home/annika-marie/.local/share/quillomar";
    const std::string kept = folder + "/store.db.damaged-20250314-093000";
    struct Notice {
        const char* title;
        const char* text;
        std::string place;
    };
    const Notice notices[] = {
        {SaveNotice::NOT_KEPT_TITLE, SaveNotice::HELD_ELSEWHERE_TEXT, ""},
        {SaveNotice::NOT_KEPT_TITLE, SaveNotice::CANNOT_WRITE_TEXT, folder},
        {SaveNotice::NOT_KEPT_TITLE, SaveNotice::DISK_FULL_TEXT, ""},
        {SaveNotice::DAMAGED_TITLE, SaveNotice::DAMAGED_TEXT, kept},
    };
    for (const char* language : {"EN", "CZ", "DE", "ES", "FR", "NO", "SK"}) {
        // Must come before show(), which translates the keys.
        localization->load(language);
        for (const Notice& kind : notices) {
            SCOPED_TRACE(std::string(language) + " " + kind.text);
            const auto breaks = [&] {
                const std::string shown = notice->message()->text();
                return std::count(shown.begin(), shown.end(), '\n');
            };
            // Each line of the place is drawn below what the text says without it.
            Box withoutPlace;
            // Breaks the message has without a place, taken off later so that only the lines of
            // the place are counted.
            std::ptrdiff_t textBreaks = 0;
            if (!kind.place.empty()) {
                show(kind.title, kind.text, "");
                withoutPlace = drawnBy(*notice->message());
                textBreaks = breaks();
                notice->hide();
            }
            show(kind.title, kind.text, kind.place);
            const Box text = drawnBy(*notice->message());
            if (!kind.place.empty()) {
                // A place takes a line at least, however it was cut.
                const auto placeLines = std::max<std::ptrdiff_t>(1, breaks() - textBreaks);
                // Pixel rows count downwards, so a larger bottom is lower. A place on three lines
                // must push the end of the text down by at least 60 pixels.
                EXPECT_GE(text.bottom - withoutPlace.bottom, placeLines * MIN_LINE_PIXELS) << placeLines << " lines";
            }
            const Box title = drawnBy(*notice->title());
            const Box ok = drawnBy(*notice->okButton());
            // An empty box has edges outside the picture, so the test stops before any pixel is
            // read at them.
            ASSERT_FALSE(text.empty()) << "the text is drawn";
            ASSERT_FALSE(title.empty()) << "the title is drawn";
            ASSERT_FALSE(ok.empty()) << "the OK button is drawn";
            EXPECT_TRUE(greenAt(ok.left + (ok.right - ok.left) / 4, (ok.top + ok.bottom) / 2)) << "the button is green";
            EXPECT_LT(title.bottom, text.top) << "the title stands above the text";
            EXPECT_LT(text.bottom, ok.top) << "the text ends above the OK button";
            // Panel on every side of the title, the text and the button: nothing
            // stands out over its edge.
            for (const Box& part : {title, text, ok}) {
                // One point is read on each side, this far outside the box and level with its
                // middle.
                const int margin = 4;
                const int middleX = (part.left + part.right) / 2, middleY = (part.top + part.bottom) / 2;
                EXPECT_TRUE(panelAt(part.left - margin, middleY)) << "left of " << part.left;
                EXPECT_TRUE(panelAt(part.right + margin, middleY)) << "right of " << part.right;
                EXPECT_TRUE(panelAt(middleX, part.top - margin)) << "above " << part.top;
                EXPECT_TRUE(panelAt(middleX, part.bottom + margin)) << "below " << part.bottom;
            }
            if (std::string(language) == "EN" || std::string(language) == "DE") {
                savePicture(std::string("save_notice_") + kind.text + "_" + language + "_459x814");
            }
            notice->hide();
        }
    }
}

// On every screen the game is looked at on.
class SaveNoticeFitTest : public PopupPictures<PopupFixture> {
protected:
    void SetUp() override {
        PopupPictures<PopupFixture>::SetUp();
        if (IsSkipped()) return;
        notice = open<SaveNoticePopup>();
    }
    SaveNoticePopup* notice = nullptr;
};

TEST_P(SaveNoticeFitTest, APlaceOfAnyLengthOrScriptLeavesTheNoticeWholeInTheWindowAboveTheGuide) {
    std::string deep = "/home/player";
    while (deep.size() < 426) deep += "/deeper-folder";
    // The loop stops at 432 characters, 12 and thirty times 14, so this always shortens and never
    // pads.
    deep.resize(426);
    deep += "/quillomar";
    ASSERT_EQ(deep.size(), 436u);
    struct Place {
        const char* name;
        std::string place;
        bool whole;
    };
    const Place places[] = {
        {"deep", deep, false},
        {"lacking", "/home/\u65e5\u672c \u2713/.local/share/quillomar", true},
    };
    for (const Place& kind : places) {
        SCOPED_TRACE(kind.name);
        notice->showNotice(guiLayer(), core::LocalizationSystem::trans(SaveNotice::NOT_KEPT_TITLE),
                           core::LocalizationSystem::trans(SaveNotice::CANNOT_WRITE_TEXT), kind.place);
        EXPECT_FALSE(tutorial.shown) << "the guide's layer lies above every popup: it goes while the notice is up";
        picture(std::string("save_notice_") + kind.name);

        std::string shown = notice->message()->text();
        // The place may be broken over several lines, so the breaks go before it is searched for.
        // The message also holds the notice's own text, hence a search and not a comparison.
        std::erase(shown, '\n');
        if (kind.whole) {
            EXPECT_NE(shown.find(kind.place), std::string::npos) << "the place whole, every character in it";
        } else {
            EXPECT_NE(shown.find(deep.substr(0, 12)), std::string::npos) << "its start";
            EXPECT_NE(shown.find("/quillomar"), std::string::npos) << "its end";
            EXPECT_NE(shown.find(SaveNoticePopup::LEFT_OUT), std::string::npos) << "its middle left out";
        }
        const auto panel = support::stageBounds(*core::nodeOf(*notice->panel()), true);
        const auto text = support::stageBounds(*core::nodeOf(*notice->message()->textObject()));
        const auto ok = support::stageBounds(*core::nodeOf(*notice->okButton()->container()), true);
        // Each of the bounds may be missing, and they are dereferenced below.
        ASSERT_TRUE(panel && text && ok);
        EXPECT_TRUE(panel->top >= 0 && panel->bottom <= stageHeight)
            << "the panel from " << panel->top << " to " << panel->bottom << " of " << stageHeight;
        EXPECT_LT(text->bottom, ok->top) << "the text ends above the OK button";
        EXPECT_LE(ok->bottom, panel->bottom) << "the OK button on the panel";

        notice->hide();
        EXPECT_TRUE(tutorial.shown) << "the guide is back";
    }
    // A notice hidden while not shown leaves the guide as another popup left it.
    tutorial.shown = false;
    // hide() may bring the guide back only after a showing that took it away.
    notice->hide();
    EXPECT_FALSE(tutorial.shown);
    tutorial.shown = true;
}

INSTANTIATE_TEST_SUITE_P(Stages, SaveNoticeFitTest, pictureStages(), stageName);

}  // namespace
}  // namespace guitest
