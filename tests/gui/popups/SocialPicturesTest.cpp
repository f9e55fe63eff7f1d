// The social and level-locked popups as a player sees them on each screen,
// their lists filled by the fake server; the pictures go to <build>/screenshots/.
#include <gtest/gtest.h>

#include "core/login/FacebookSession.h"
#include "game/progress/ProgressDoctors.h"
#include "gui/popups/SocialFixture.h"
#include "gui/popups/facebook_popup/FacebookPopup.h"
#include "gui/popups/facebook_popup/GooglePopup.h"
#include "gui/popups/friends_popup/SendGiftsPopup.h"
#include "gui/popups/gift_box_popup/GiftBoxPopup.h"
#include "gui/popups/level_locked_popup/LevelLockedPopup.h"

namespace guitest {
namespace {

// Facebook session state is static, so it is reset before and after each picture; a login left by
// another test could change what the popups show.
class SocialPicturesTest : public PopupPictures<SocialFixture> {
protected:
    void SetUp() override {
        PopupPictures::SetUp();
        if (IsSkipped()) return;
        core::FacebookSession::reset();
    }
    void TearDown() override {
        core::FacebookSession::reset();
        PopupPictures::TearDown();
    }
    // A list popup with the server's answer in.
    template <class T>
    void openList(const char* p_action, Json p_reply) {
        // The reply is scripted before the popup opens, so the server has it ready when the list's
        // request arrives. serveUntil then moves the clock, the network and the connection along
        // until the popup stops waiting.
        script(p_action, std::move(p_reply));
        T* list = open<T>();
        list->localize();
        EXPECT_TRUE(serveUntil([list] { return !list->waiting(); }));
    }
};

TEST_P(SocialPicturesTest, SocialLogin) {
    open<gui::FacebookPopup>()->localize();
    picture("facebook");
}

TEST_P(SocialPicturesTest, GoogleSignIn) {
    open<gui::GooglePopup>()->localize();
    picture("google");
}

TEST_P(SocialPicturesTest, GiftBox) {
    // One gift of each of three types; the fb_reward one carries no name, so its row is drawn
    // without a sender's name.
    openList<gui::GiftBoxPopup>(gui::GiftBoxPopup::ACTION_GET_GIFTS,
                                {{"gifts",
                                  {{{"id", 1}, {"id_friend", 11}, {"type", "friend"}, {"name", "Ann"}},
                                   {{"id", 2}, {"id_friend", 12}, {"type", "invite"}, {"name", "Bartholomew"}},
                                   {{"id", 3}, {"id_friend", 13}, {"type", "fb_reward"}}}}});
    picture("gift_box");
}

TEST_P(SocialPicturesTest, SendGifts) {
    Json friends = Json::array();
    for (const char* name : {"Anna", "Bartholomew", "Cleo", "Dmitri", "Eva"}) {
        // The names differ in length to try the row's layout. The name doubles as fbid, which
        // keeps the five apart although they share one id_friend.
        friends.push_back({{"name", name}, {"lastname", "Quill"}, {"fbid", name}, {"id_friend", 7}, {"gift_time", 0}});
    }
    openList<gui::SendGiftsPopup>(gui::SendGiftsPopup::ACTION_GET_FRIENDS, {{"friends", friends}});
    picture("send_gifts");
}

TEST_P(SocialPicturesTest, LevelLocked) {
    // Inside this loop picture is a file name and hides the method of that name, which is called
    // after the loop.
    for (const char* picture : {"Gr_Ui_Doctor_Head_1", "Gr_Ui_Doctor_Head_3", "Gr_Ui_Doctor_Head_4", "bg_red_cube",
                                "Gr_Ui_Icon_Ingame_Goal_Done"}) {
        installBaked(std::string("exports/DYNAMIC/") + picture);
    }
    progress->doctors().parse(Json::parse(R"([{"id_hero": 3, "level": 2}, {"id_hero": 4, "level": 1}])"));
    // Level 21 is done and 22 is the one shown as locked. Doctors and progress are set before the
    // popup opens, so it finds them in place.
    progress->setCompleted_level(21);
    auto* locked = PopupFixture::open<gui::LevelLockedPopup>();
    locked->localize();
    locked->setLevelId(22);
    picture("level_locked");
}

// Runs each picture test once for every stage in pictureStages(), with stageName naming the runs.
INSTANTIATE_TEST_SUITE_P(Screens, SocialPicturesTest, pictureStages(), stageName);

}  // namespace
}  // namespace guitest
