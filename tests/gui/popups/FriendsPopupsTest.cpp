// Inviting friends and sending them gifts against the fake server: the lists
// as the server sends them, picking by taps, the limits on picking, and what
// the popup's button hands on.
#include <gtest/gtest.h>

#include "core/friends/AvatarSprite.h"
#include "core/server/NetworkSystem.h"
#include "gui/popups/SocialFixture.h"
#include "gui/popups/friends_popup/InviteFriendsPopup.h"
#include "gui/popups/friends_popup/SendGiftsPopup.h"

namespace guitest {
namespace {

using gui::InviteFriendsPopup;
using gui::SendGiftsPopup;

// Drives the invite and gift popups from a scripted friends list to the ids their send button
// reports. openList queues the server's answer, opens the popup and serves until the list is in.
// card and tapCard then turn a friend's index into a scroll and a tap at the place where that
// friend is drawn. Each press of the send button that reports picks adds one entry to sends, so
// the tests can check both what went out and how many times. The invite and gift popups share
// these helpers, since card and tapCard take either one as an InviteFriendsPopup.
class FriendsPopupsTest : public SocialFixture {
protected:
    template <class T>
    T* openList(const Json& p_friends, const char* p_action) {
        // The answer is scripted before the popup opens, so it is in place when the popup's
        // request is served.
        script(p_action, {{"friends", p_friends}});
        auto* list = open<T>();
        list->localize();
        list->signalOnSend.add(&listener,
                               [this](const std::vector<std::string>& p_fbids, const std::vector<std::string>& p_pids) {
                                   sends.push_back({p_fbids, p_pids});
                               });
        // A list that never arrives fails here, but the popup is still returned, because
        // EXPECT_TRUE does not stop the helper.
        EXPECT_TRUE(serveUntil([list] { return !list->waiting(); }));
        return list;
    }
    // The card showing friend p_index, scrolled into view when it is not.
    gui::FriendCard* card(InviteFriendsPopup& p_popup, int p_index) {
        gui::ScrollingList& list = *p_popup.list();
        const double rowHeight = list.rowHeight();
        // Two friends share a row, and the content's y goes negative as the list scrolls. Friend
        // 21 sits in row 10, so with rows 60 high and the content at -300 its top is at 600 - 300
        // = 300 within the list.
        const double rowTop = (p_index / 2) * rowHeight + list.content()->y();
        if (rowTop < 0 || rowTop + rowHeight > list.height()) {
            const double x = p_popup.width() / 2 + list.x() + 20;
            const double middle = p_popup.panel()->y() + list.y() + list.height() / 2;
            // The drag moves by the distance between the row's middle and the list's middle, so
            // the row ends up near the centre, or as near as the ends of the list let it.
            dragUi(p_popup, x, middle, middle - (rowTop - list.height() / 2 + rowHeight / 2));
        }
        // Only ROWS row objects exist and they are reused while scrolling, so the card has to be
        // found by the index it shows now and not by its position among the rows.
        for (int r = 0; r < InviteFriendsPopup::ROWS; ++r) {
            gui::FriendsRow& row = *p_popup.row(r);
            if (!row.visible()) continue;
            for (gui::FriendCard* one : {row.left(), row.right()}) {
                // Hidden cards are passed over, so an index held by a card that is not drawn
                // cannot be taken for a match.
                if (one->visible() && one->index() == p_index) return one;
            }
        }
        ADD_FAILURE() << "friend " << p_index << " is not shown";
        return nullptr;
    }
    void tapCard(InviteFriendsPopup& p_popup, int p_index) {
        gui::FriendCard* one = card(p_popup, p_index);
        if (one == nullptr) return;
        gui::ScrollingList& list = *p_popup.list();
        const double x = list.x() + one->x() + one->width() / 2;
        // A card's x is relative to its row, but the row's y is needed as well, so the row that
        // owns the card is looked up again by pointer.
        double rowY = 0;
        for (int r = 0; r < InviteFriendsPopup::ROWS; ++r) {
            if (p_popup.row(r)->left() == one || p_popup.row(r)->right() == one) rowY = p_popup.row(r)->y();
        }
        // The content's y is added after card() has scrolled, so the tap follows the list to its
        // new place.
        tapPanel(x, list.y() + list.content()->y() + rowY + list.rowHeight() / 2);
    }
    static Json invitable(const std::vector<std::string>& p_names) {
        Json friends = Json::array();
        for (std::size_t i = 0; i < p_names.size(); ++i) {
            // The id carries the position in the list: the friend at index 3 is "fb3", which lets
            // a test read the order of the picks from the ids.
            friends.push_back({{"firstname", p_names[i]}, {"id", "fb" + std::to_string(i)}, {"pictureurl", ""}});
        }
        return friends;
    }
    // Makes p_count friends whose ids follow from their index: friend 2 has fbid "101542" and
    // id_friend 502. A friend absent from p_giftTimes gets gift_time 0, and only friend 0 has a
    // last name.
    static Json players(int p_count, const std::map<int, std::int64_t>& p_giftTimes = {}) {
        Json friends = Json::array();
        for (int i = 0; i < p_count; ++i) {
            const auto time = p_giftTimes.find(i);
            friends.push_back({{"name", "P" + std::to_string(i)},
                               {"lastname", i == 0 ? "Moss" : ""},
                               {"fbid", "10154" + std::to_string(i)},
                               {"id_friend", 500 + i},
                               {"gift_time", time != p_giftTimes.end() ? time->second : 0}});
        }
        return friends;
    }

    // One entry per send: the fbids first, then the player ids, in the order the signal handed
    // them over.
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> sends;
};

// The name is split at its spaces: the first word is the name and the last one the surname, so
// "Maria" is dropped and the double space in "Olaf  Berg" does no harm. A single word leaves the
// surname empty, and an empty name becomes "Guest".
TEST_F(FriendsPopupsTest, InvitableFriendsAreNamedFromTheirFirstNameAndThePicksGoOutInListOrder) {
    auto* invite = openList<InviteFriendsPopup>(invitable({"Anna Maria Smith", "Anna", "", "Olaf  Berg"}),
                                                InviteFriendsPopup::ACTION_GET_INVITABLE);
    ASSERT_EQ(invite->friendCount(), 4u);
    EXPECT_EQ(invite->row(0)->left()->nameLabel()->text(), "Anna");
    EXPECT_EQ(invite->row(0)->left()->surnameLabel()->text(), "Smith");
    EXPECT_EQ(invite->row(0)->right()->surnameLabel()->text(), "");
    EXPECT_EQ(invite->row(1)->left()->nameLabel()->text(), "Guest");
    EXPECT_EQ(invite->row(1)->right()->surnameLabel()->text(), "Berg");
    // Four friends fill two rows, so the third one stays hidden.
    EXPECT_FALSE(invite->row(2)->visible());
    EXPECT_EQ(invite->counter()->text(), "0/20 selected");

    // The taps are made out of list order on purpose: 3 comes before 0, yet the ids below must
    // come out as fb0, fb3. Friend 1 is tapped twice and must not be among them.
    tapCard(*invite, 3);
    tapCard(*invite, 0);
    tapCard(*invite, 1);
    tapCard(*invite, 1);  // and back
    EXPECT_EQ(invite->counter()->text(), "2/20 selected");
    savePictureOf("invite_friends_459x814", *invite, *invite->panel());
    tapPanel(invite->sendButton()->x(), invite->sendButton()->y());
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].first, (std::vector<std::string>{"fb0", "fb3"}));
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(FriendsPopupsTest, AnOddListEndsWithALoneCardAndAnEmptyPickOnlyCloses) {
    auto* invite = openList<InviteFriendsPopup>(invitable({"A", "B", "C"}), InviteFriendsPopup::ACTION_GET_INVITABLE);
    EXPECT_TRUE(invite->row(1)->left()->visible());
    EXPECT_FALSE(invite->row(1)->right()->visible());
    tapPanel(invite->sendButton()->x(), invite->sendButton()->y());
    // With nothing picked the signal is not raised at all, rather than raised with empty lists,
    // while the request to close still comes.
    EXPECT_TRUE(sends.empty());
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(FriendsPopupsTest, AFriendGivenAGiftWithinADayCannotBePicked) {
    const std::int64_t now = core::NetworkSystem::server_time_fake();
    // The times stand on both sides of the limit: a gift exactly 86400 seconds old still blocks
    // friend 1, and one second more frees friend 2. Friend 0 has gift time 0 and is free as well.
    auto* gifts =
        openList<SendGiftsPopup>(players(3, {{1, now - 86400}, {2, now - 86401}}), SendGiftsPopup::ACTION_GET_FRIENDS);
    EXPECT_EQ(gifts->row(0)->left()->surnameLabel()->text(), " Moss");
    for (int i = 0; i < 3; ++i) tapCard(*gifts, i);
    EXPECT_TRUE(gifts->friendAt(0)->selected);
    EXPECT_FALSE(gifts->friendAt(1)->selected);
    // Both the friend's data and the button are checked, since a refused tap must not leave the
    // button looking pressed.
    EXPECT_FALSE(gifts->row(0)->right()->button()->selected());
    EXPECT_TRUE(gifts->friendAt(2)->selected);
    EXPECT_EQ(gifts->counter()->text(), "2/20 selected");
    tapPanel(gifts->sendButton()->x(), gifts->sendButton()->y());
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].first, (std::vector<std::string>{"101540", "101542"}));
    // The player ids keep step with the fbids, so the blocked friend is missing from both lists at
    // the same positions.
    EXPECT_EQ(sends[0].second, (std::vector<std::string>{"500", "502"}));
}

TEST_F(FriendsPopupsTest, AFriendWithoutAPictureShowsTheAvatarFaceAndNotABlackSquare) {
    auto* gifts = openList<SendGiftsPopup>(players(1), SendGiftsPopup::ACTION_GET_FRIENDS);
    // The cast gives null for any other kind of sprite, so the assertion after it also proves
    // which class draws the picture.
    auto* avatar = dynamic_cast<core::AvatarSprite*>(gifts->friendAt(0)->avatarSprite());
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->sprite(), nullptr);
    savePictureOf("send_gifts_no_picture_459x814", *gifts, *gifts->panel());
    const std::optional<support::StageRect> box = support::drawnRect(*avatar->sprite());
    ASSERT_TRUE(box);
    // A flat fill would give a single colour, so more than three within the drawn rectangle shows
    // that a face was really painted.
    EXPECT_GT(support::coloursIn(shot(), *box), 3u) << "the avatar is a flat square";
}

// Twenty-four friends make twelve rows, more than are shown at once, so the limit of 20 is tested
// together with scrolling and the reuse of rows.
TEST_F(FriendsPopupsTest, TheTwentyFirstPickIsRefusedUntilAnotherIsLetGo) {
    auto* gifts = openList<SendGiftsPopup>(players(24), SendGiftsPopup::ACTION_GET_FRIENDS);
    for (int i = 0; i < 20; ++i) {
        tapCard(*gifts, i);
        EXPECT_TRUE(gifts->friendAt(i)->selected) << i;
    }
    EXPECT_EQ(gifts->selectedCount(), 20);
    // Friend 21 would be the twenty-first pick and is refused. Letting 19 go brings the count to
    // 19, and the same tap then takes it back to 20.
    tapCard(*gifts, 21);
    EXPECT_FALSE(gifts->friendAt(21)->selected);
    EXPECT_FALSE(card(*gifts, 21)->button()->selected());
    EXPECT_EQ(gifts->counter()->text(), "20/20 selected");
    tapCard(*gifts, 19);
    tapCard(*gifts, 21);
    EXPECT_TRUE(gifts->friendAt(21)->selected);
    EXPECT_EQ(gifts->counter()->text(), "20/20 selected");
    // Scrolled back to the top, the rows show the picks they held.
    tapCard(*gifts, 0);
    EXPECT_EQ(gifts->selectedCount(), 19);
    EXPECT_TRUE(card(*gifts, 1)->button()->selected());
}

}  // namespace
}  // namespace guitest
