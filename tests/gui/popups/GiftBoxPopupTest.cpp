// The gift box against the fake server: what it lists, what a tap credits and
// tells the server, and what a drag or a late answer must not do.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/ProgressResources.h"
#include "gui/popups/SocialFixture.h"
#include "gui/popups/gift_box_popup/GiftBoxPopup.h"

namespace guitest {
namespace {

using gui::GiftBoxPopup;

// Follows gifts from the server's answer through the rows of the box to the gems credited and the
// collect actions sent back. scriptGifts prepares the answer, openBox starts the request, and the
// test decides when it is served, so a box can also be closed or lose its client while it still
// waits. Taps are aimed at rows, and their effect is read from the player's gems and the list of
// sent actions. The card texts are wrapped over several lines, so flat turns the breaks into
// spaces before they are compared.
std::string flat(std::string p_text) {
    std::replace(p_text.begin(), p_text.end(), '\n', ' ');
    return p_text;
}

// Serving is left to each test, since some of them need the box in its waiting state.
class GiftBoxPopupTest : public SocialFixture {
protected:
    GiftBoxPopup* openBox() {
        auto* box = open<GiftBoxPopup>();
        box->localize();
        return box;
    }
    // The gifts the server holds: the first five of known kinds, then friends' gifts.
    void scriptGifts(int p_count) {
        // The known gifts differ in form as well as kind: id_friend comes as a number or as text,
        // a middle name is empty, given or absent, one name is null and one type is unknown. From
        // the sixth on they follow a pattern: index 5 has id 6, id_friend 105 and name "F5".
        Json gifts = Json::array();
        const Json known[] = {
            {{"id", 1},
             {"id_friend", 11},
             {"type", "friend"},
             {"name", "Ann"},
             {"middlename", ""},
             {"lastname", "Lee"}},
            {{"id", 2},
             {"id_friend", "12"},
             {"type", "invite"},
             {"name", "Ann"},
             {"middlename", "Marie"},
             {"lastname", "Lee"}},
            {{"id", 3}, {"id_friend", 13}, {"type", "friend"}, {"name", "Bartholomew"}, {"lastname", "Quill"}},
            {{"id", 4}, {"id_friend", 14}, {"type", "fb_reward"}, {"name", nullptr}},
            {{"id", 5}, {"id_friend", 15}, {"type", "mystery"}, {"name", "Zed"}},
        };
        for (int i = 0; i < p_count; ++i) {
            gifts.push_back(i < 5 ? known[i]
                                  : Json{{"id", i + 1},
                                         {"id_friend", 100 + i},
                                         {"type", "friend"},
                                         {"name", "F" + std::to_string(i)}});
        }
        script(GiftBoxPopup::ACTION_GET_GIFTS, {{"gifts", gifts}});
    }
    // A tap on the middle of the card of a row, as the player does it.
    void tapRow(GiftBoxPopup& p_box, int p_row) {
        gui::GiftsRow& row = *p_box.row(p_row);
        gui::ScrollingList& list = *p_box.list();
        // Adds up the offsets from the panel to the row. The content's y is part of it, so the tap
        // stays right after the list has scrolled.
        tapPanel(list.x() + row.width() / 2, list.y() + list.content()->y() + row.y() + row.height() / 2);
    }
    int gems() const { return progress->resources().gems(); }
};

TEST_F(GiftBoxPopupTest, ListsTheFirstTwentyGiftsAndEachTapCreditsItsKindAndTellsTheServer) {
    scriptGifts(25);
    GiftBoxPopup* box = openBox();
    // Nothing has been served yet, so the box must show that it is loading and count zero gifts.
    EXPECT_TRUE(box->waiting());
    EXPECT_TRUE(box->loading()->visible());
    EXPECT_EQ(box->counter()->text(), "0/20");
    ASSERT_TRUE(serveUntil([box] { return !box->waiting(); }));

    // Of the 25 gifts sent only the first 20 are kept, so the last one is index 19, "F19".
    ASSERT_EQ(box->gifts().size(), 20u);
    // Empty parts of a name are skipped together with their space, so an empty middle name leaves
    // no double gap.
    EXPECT_EQ(box->gifts()[0].name, "Ann Lee");
    EXPECT_EQ(box->gifts()[1].name, "Ann Marie Lee");
    EXPECT_EQ(box->gifts()[19].name, "F19");
    EXPECT_FALSE(box->loading()->visible());
    EXPECT_EQ(box->counter()->text(), "20/20");
    EXPECT_EQ(flat(box->row(0)->card()->text()->text()), "Ann Lee sent you a gift!");
    // The card cuts the name to 11 characters: "Ann Marie Lee" ends as "Ann Marie L" and
    // "Bartholomew Quill" as "Bartholomew". The full name stays in the gift itself.
    EXPECT_EQ(flat(box->row(1)->card()->text()->text()), "You got 5 Gems, because Ann Marie L joined!");
    EXPECT_EQ(flat(box->row(2)->card()->text()->text()), "Bartholomew sent you a gift!");
    EXPECT_EQ(flat(box->row(3)->card()->text()->text()), "A gift from the clinic: 50 gems!");
    EXPECT_EQ(box->row(4)->card()->text()->text(), "");

    // friend, invite, friend, social login, unknown: each tap takes the top card.
    const int credits[] = {2, 5, 2, 50, 0};
    for (int i = 0; i < 5; ++i) {
        const int before = gems();
        // A collected gift leaves the list and the rest move up, so tapping row 0 five times takes
        // five different gifts.
        tapRow(*box, 0);
        // The gems are credited at the tap, before the server has been told. The unknown kind
        // credits nothing but is still removed and reported.
        EXPECT_EQ(gems() - before, credits[i]) << "gift " << i;
        EXPECT_EQ(box->counter()->text(), std::to_string(19 - i) + "/20");
    }
    EXPECT_EQ(box->gifts().front().name, "F5");
    serveAll();
    std::vector<Json> collected;
    for (const Json& action : sent()) {
        if (action["action"] == GiftBoxPopup::ACTION_COLLECT_GIFT) collected.push_back(action["data"]);
    }
    ASSERT_EQ(collected.size(), 5u);
    EXPECT_EQ(collected[0], (Json{{"id_friend", 11}, {"type", "friend"}}));
    // The id that arrived as the text "12" goes back as the number 12.
    EXPECT_EQ(collected[1], (Json{{"id_friend", 12}, {"type", "invite"}}));
    EXPECT_EQ(collected[4], (Json{{"id_friend", 15}, {"type", "mystery"}}));
    EXPECT_EQ(closeRequests, 0);
}

TEST_F(GiftBoxPopupTest, ADragThatStartsOnACardScrollsTheListAndCollectsNothing) {
    scriptGifts(20);
    GiftBoxPopup* box = openBox();
    ASSERT_TRUE(serveUntil([box] { return !box->waiting(); }));
    const int before = gems();
    gui::ScrollingList& list = *box->list();
    const double x = box->width() / 2 + list.x() + 40;
    // The pointer goes down 10 units below the top of the fourth row, well on a card, so the same
    // press without the movement would be a tap.
    const double y = box->panel()->y() + list.y() + box->row(3)->y() + 10;
    dragUi(*box, x, y, y - 120);

    // The bound is only half of the 120 units dragged, so the test does not depend on the exact
    // distance the list follows.
    EXPECT_LT(list.content()->y(), -60);
    EXPECT_EQ(box->gifts().size(), 20u);
    EXPECT_EQ(gems(), before);
    // The reused rows follow the list: the top one shows the first gift in view.
    const int first = list.firstRow();
    EXPECT_GT(first, 0);
    EXPECT_EQ(box->row(0)->card()->index(), first);
    // A reused row is moved to the place of the gift it shows: with the third gift on top, row 0
    // stands at twice the row height.
    EXPECT_EQ(box->row(0)->y(), first * list.rowHeight());
    serveAll();
    EXPECT_EQ(sentCount(GiftBoxPopup::ACTION_COLLECT_GIFT), 0u);
}

TEST_F(GiftBoxPopupTest, AnAnswerAfterClosingFillsNothingAndTheNextOpeningAsksAgain) {
    scriptGifts(3);
    GiftBoxPopup* box = openBox();
    // The box is hidden before anything is served, so the answer finds nobody waiting and must not
    // fill the list.
    box->hide();
    EXPECT_FALSE(box->waiting());
    serveAll();
    EXPECT_TRUE(box->gifts().empty());

    script(GiftBoxPopup::ACTION_GET_GIFTS, Json::object());  // an answer without a list
    box->show(guiLayer());
    ASSERT_TRUE(serveUntil([box] { return !box->waiting(); }));
    EXPECT_TRUE(box->gifts().empty());
    EXPECT_FALSE(box->loading()->visible());
    EXPECT_EQ(box->counter()->text(), "0/20");
    // One request from each opening: the box does not rely on the first answer, which it had
    // passed over.
    EXPECT_EQ(sentCount(GiftBoxPopup::ACTION_GET_GIFTS), 2u);
}

TEST_F(GiftBoxPopupTest, AServerClientGoneBeforeTheAnswerLeavesTheBoxSafeToClose) {
    GiftBoxPopup* box = openBox();
    ASSERT_TRUE(box->waiting());
    // The client is let go while its request is still open, and the collect call clears out what
    // was released, so hiding the box can no longer reach it.
    network = nullptr;
    base::Reaper::collect();
    box->hide();
    EXPECT_FALSE(box->waiting());
    popup = nullptr;
    base::Reaper::collect();
}

}  // namespace
}  // namespace guitest
