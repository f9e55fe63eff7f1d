/*
 * Feeds friend lists to the parser and checks what becomes of the entries, their avatars and the
 * picture downloads. The scripted HTTP client answers picture requests on later frames, and a text
 * decoder turns each reply into a bitmap of the stated size. To tell whether a picture arrived, a
 * sprite's texture is compared with the black square in the store. Checks made before frames run
 * therefore see black avatars, and those made after see the outcome of the downloads.
 */
#include "core/friends/Friends.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "base/Json.h"
#include "runtime/desktop/Http.h"
#include "support/FakeServer.h"
#include "support/Polling.h"

namespace {

using base::json::Json;
using platformtest::RecordingAvatars;
using platformtest::RecordingSprite;

// Reads "PIC:<width>x<height>" as a grey picture of that size; all else fails.
class TextPictures : public runtime::iBitmaps {
public:
    std::optional<runtime::Bitmap> decode(const std::string& p_bytes) const override {
        int width = 0, height = 0;
        if (std::sscanf(p_bytes.c_str(), "PIC:%dx%d", &width, &height) != 2) return std::nullopt;
        // Negative sizes are clamped so that no pixels are made for them, and the width is then
        // set back to the one in the text. "PIC:0x10" gives a bitmap of width 0 without pixels.
        runtime::Bitmap bitmap = RecordingAvatars::square(std::max(width, 0), std::max(height, 0), 0x80808080);
        bitmap.width = width;
        return bitmap;
    }
};

class FriendsTest : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        start();
        // start() has just wired in the device's own decoder, so this replacement has to come
        // after it.
        core::Friend::setServices(device->http(), pictures);
    }
    RecordingSprite& avatar(std::size_t p_index) {
        // The cast holds because the lists are parsed with RecordingAvatars, whose createSprite()
        // makes no other kind of sprite.
        return static_cast<RecordingSprite&>(*friends->friends().at(p_index)->avatarSprite());
    }
    bool black(std::size_t p_index) {
        // Compares texture pointers, not pixels, so a downloaded picture that happened to be all
        // black would still count as a picture.
        return avatar(p_index).texture == avatars.store.get(core::Friend::BLACK_TEXTURE);
    }
    void serve(const std::string& p_url, const std::string& p_body) {
        device->scriptedHttp().route(p_url, runtime::HttpResponse{200, p_body, ""});
    }

    TextPictures pictures;
    RecordingAvatars avatars;
    // Declared last so that it is destroyed first: the friends' sprites refer to the texture store
    // inside avatars.
    base::Owned<core::Friends> friends = base::makeOwned<core::Friends>();
};

// Numbers may come as text and text as numbers, and null falls back to 0 or the empty string. The
// second fbid is odd and above 2^53, so a trip through a double would change its last digit. The
// level 3.9 loses its fraction and becomes 3.
TEST_F(FriendsTest, EntriesAreReadLenientlyAndIdsStayText) {
    friends->parse(Json::parse(R"([
        {"id_friend": 12, "fbid": "1015", "name": "Eva", "middlename": "M", "lastname": "Kova", "level": "7",
         "active_player": true},
        {"id_friend": "13", "fbid": 10154000000000001, "name": null, "level": 3.9, "active_player": "0"},
        {"id_friend": null, "active_player": ""},
        {"active_player": 0},
        {"active_player": 2}
    ])"),
                   &avatars);
    const auto& list = friends->friends();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->pid, 12);
    EXPECT_EQ(list[0]->fbid, "1015");
    EXPECT_EQ(list[0]->middleName, "M");
    EXPECT_EQ(list[0]->lastName, "Kova");
    EXPECT_EQ(list[0]->level, 7);
    EXPECT_EQ(list[1]->pid, 13);
    EXPECT_EQ(list[1]->fbid, "10154000000000001");
    EXPECT_EQ(list[1]->name, "");
    EXPECT_EQ(list[1]->level, 3);
    EXPECT_EQ(list[2]->pid, 0);
    const bool active[] = {true, true, false, false, true};  // the text "0" is not empty, so active
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->active_player, active[i]) << i;
    // A new list replaces the old; an empty one or no list at all empties it.
    friends->parse(Json::array(), &avatars);
    EXPECT_TRUE(friends->friends().empty());
    friends->parse(Json::parse(R"([{"fbid": "1"}])"), &avatars);
    friends->parse(Json::object(), &avatars);
    EXPECT_TRUE(friends->friends().empty());
}

// A picture is scaled on both axes by 40 / width: a width of 80 gives 0.5, while 160 x 80 gives
// 0.25 and so a height of 20. The 4 x 4 black square is stretched to the same 40 units.
TEST_F(FriendsTest, AvatarsStartBlackAtFortyUnitsAndScalePicturesByTheirWidth) {
    serve("https://pics.example/80.png", "PIC:80x80");
    serve("https://pics.example/wide.png", "PIC:160x80");
    friends->parse(Json::parse(R"([
        {"fbid": "1", "pictureurl": "https://pics.example/80.png"},
        {"fbid": "2", "pictureurl": "https://pics.example/wide.png"},
        {"fbid": "3"}
    ])"),
                   &avatars);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(black(i));
        EXPECT_EQ(avatar(i).width(), 40);
        EXPECT_EQ(avatar(i).x, 0);
    }
    device->runFrames(2);
    EXPECT_EQ(avatar(0).scaleX, 0.5);
    EXPECT_EQ(avatar(0).width(), 40);
    EXPECT_EQ(avatar(1).scaleX, 0.25);
    EXPECT_EQ(avatar(1).scaleY, 0.25);
    EXPECT_EQ(avatar(1).height(), 20);
    EXPECT_TRUE(black(2)) << "no address, no picture";
    EXPECT_EQ(avatar(0).texture->id(), "friend1");
}

TEST_F(FriendsTest, OnePictureServesEveryFriendWithItsSocialIdAndLaterLists) {
    serve("https://pics.example/a.png", "PIC:40x40");
    const Json list = Json::parse(R"([{"fbid": "9", "pictureurl": "https://pics.example/a.png"}])");
    friends->parse(list, &avatars);
    device->runFrames(2);
    // Neither friend causes a request. The first has no address at all and still gets the picture,
    // because it is found by the social id.
    friends->parse(Json::parse(R"([{"fbid": "9"}, {"fbid": "9", "pictureurl": "https://pics.example/a.png"}])"),
                   &avatars);
    EXPECT_EQ(avatar(0).texture, avatar(1).texture);
    EXPECT_FALSE(black(0));
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(avatars.made, 1);
    // A restart releases every texture: the picture is fetched anew.
    avatars.store.releaseAll();
    // The release took the black square as well, and black() compares with the one in the store,
    // so it must be back before the next list is parsed.
    avatars.store.makeFromBitmap(core::Friend::BLACK_TEXTURE, RecordingAvatars::square(4, 4, 0xFF000000));
    friends->parse(list, &avatars);
    EXPECT_TRUE(black(0));
    device->runFrames(2);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_FALSE(black(0));
}

TEST_F(FriendsTest, FriendsWithoutASocialIdShareNoPicture) {
    serve("https://pics.example/", "PIC:40x40");
    friends->parse(Json::parse(R"([{"pictureurl": "https://pics.example/x.png"}])"), &avatars);
    device->runFrames(2);
    EXPECT_FALSE(black(0));
    // Were pictures kept under an empty id, this friend would show the one just loaded for the
    // friend before it.
    friends->parse(Json::parse(R"([{"pictureurl": ""}])"), &avatars);
    EXPECT_TRUE(black(0));
    EXPECT_EQ(core::Friend::cachedPictures(), 0u);
}

TEST_F(FriendsTest, OnlyWebAddressesAreFetchedAndBadPicturesLeaveTheAvatarBlack) {
    serve("https://pics.example/broken.png", "<html>not a picture</html>");
    serve("https://pics.example/zero.png", "PIC:0x10");
    device->scriptedHttp().route("https://pics.example/gone.png", runtime::HttpResponse{404, "", "not found"});
    // The literal needs its J delimiter because the script address ends in a parenthesis and a
    // quote, which would close a plain raw string.
    friends->parse(Json::parse(R"J([
        {"fbid": "1", "pictureurl": "file:///etc/passwd"},
        {"fbid": "2", "pictureurl": "ftp://pics.example/a.png"},
        {"fbid": "3", "pictureurl": "javascript:alert(1)"},
        {"fbid": "4", "pictureurl": "/local/path.png"},
        {"fbid": "5", "pictureurl": "https://pics.example/broken.png"},
        {"fbid": "6", "pictureurl": "https://pics.example/zero.png"},
        {"fbid": "7", "pictureurl": "https://pics.example/gone.png"},
        {"fbid": "8", "pictureurl": "HTTPS://pics.example/broken.png"}
    ])J"),
                   &avatars);
    // The last four entries send their requests during parse(), before any frame. The eighth is
    // among them, so the scheme is matched without regard to case.
    ASSERT_EQ(sent().size(), 4u);
    device->runFrames(2);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(black(i)) << i;
    // Even the picture that decodes, with its width of 0, is turned away before a texture is made;
    // 40 / 0 would give no usable scale.
    EXPECT_EQ(avatars.made, 0);
    EXPECT_EQ(core::Friend::cachedPictures(), 0u);
}

TEST_F(FriendsTest, TheDevicesOwnDecoderRefusesGarbage) {
    core::Friend::setServices(device->http(), device->bitmaps());
    serve("https://pics.example/junk.png", std::string("\x89PNG\r\n\x1a\n truncated", 19));
    friends->parse(Json::parse(R"([{"fbid": "1", "pictureurl": "https://pics.example/junk.png"}])"), &avatars);
    device->runFrames(2);
    EXPECT_TRUE(black(0));
    EXPECT_TRUE(printedContains("error loaderComplete"));
}

TEST_F(FriendsTest, AFriendDroppedWhileItsPictureLoadsCancelsIt) {
    device->scriptedHttp().setHoldUnanswered(true);
    friends->parse(Json::parse(R"([{"fbid": "1", "pictureurl": "https://pics.example/slow.png"}])"), &avatars);
    // This reference keeps the sprite object reachable after its friend is gone, so that its
    // destroyed state can be asked for.
    base::Ref<core::iAvatarSprite> shown = friends->friends()[0]->avatarSprite();
    EXPECT_EQ(device->scriptedHttp().waiting(), 1u);
    friends->parse(Json::array(), &avatars);
    EXPECT_EQ(device->scriptedHttp().waiting(), 0u);
    EXPECT_TRUE(shown.isDestroyed());
    device->runFrames(2);
    EXPECT_EQ(avatars.made, 0);
}

TEST_F(FriendsTest, TheNotPlayingListIsKeptAsItCame) {
    const Json raw = Json::parse(R"([{"id": 5, "name": "Oto"}, "odd"])");
    friends->parse_not_installed(raw);
    EXPECT_EQ(friends->not_installed(), raw);
}

// The web client follows redirects, but only to http and https.
TEST_F(FriendsTest, ARedirectAwayFromTheWebLeavesTheAvatarBlack) {
    support::FakeServer server;
    server.on("/pic.png", support::Reply::json("PIC:80x80"));
    server.on("/to-file", support::Reply::redirect("file:///etc/hostname"));
    server.on("/to-web", support::Reply::redirect(server.url("/pic.png")));
    runtime::desktop::Http http;
    // A real client replaces the scripted one, since its handling of redirects is what is tested.
    // It makes progress as poll() is called.
    core::Friend::setServices(http, pictures);
    friends->parse(Json::array({Json{{"fbid", "1"}, {"pictureurl", server.url("/to-file")}},
                                Json{{"fbid", "2"}, {"pictureurl", server.url("/to-web")}}}),
                   &avatars);
    // The refused redirect has to end its request too, or this wait would run out.
    ASSERT_TRUE(support::pollUntil(
        [&] { http.poll(); },
        [&] { return !friends->friends()[0]->pictureRequested() && !friends->friends()[1]->pictureRequested(); }));
    EXPECT_TRUE(black(0));
    EXPECT_FALSE(black(1));
    EXPECT_EQ(avatars.made, 1);
    // The friends are a fixture member and would otherwise outlive the client and the server,
    // which are locals of this test.
    friends.reset();
}

}  // namespace
