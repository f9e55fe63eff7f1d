// One friend who plays the game, as the game server lists them, with a small
// square avatar that starts black (or as a face, in the friend lists) and
// shows the friend's picture once it has been fetched. Pictures are kept for
// the whole process, one per social id.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/ProcessState.h"
#include "core/AbstractClass.h"
#include "core/friends/iAvatarGraphics.h"
#include "runtime/Device.h"

namespace ostrel {
class Texture;
}

namespace core {

class Friend : public AbstractClass {
public:
    static constexpr double AVATAR_SIZE = 40;  // logical units, square
    static constexpr const char* BLACK_TEXTURE = "img_black.png";
    static constexpr const char* CACHE_PREFIX = "friend";

    // Where pictures come from; without these nothing is fetched.
    static void setServices(runtime::iHttp& p_http, runtime::iBitmaps& p_bitmaps);
    // Drops the services and the picture cache, as a new process would.
    static void reset();
    static std::size_t cachedPictures() { return s_pictures.size(); }

    // With graphics the friend gets an avatar that shows p_placeholder until
    // the picture comes (black unless told otherwise); without (the canvas
    // list of invitable friends) none.
    explicit Friend(iAvatarGraphics* p_graphics = nullptr, const std::string& p_placeholder = BLACK_TEXTURE);

    // Shows the cached picture, or starts fetching it.
    void reloadPicture();
    iAvatarSprite* avatarSprite() const { return m_avatar.get(); }
    bool pictureRequested() const { return m_friendPicture != 0; }

    std::int32_t pid = 0;
    std::string fbid;
    std::string name;
    std::string middleName;
    std::string lastName;
    std::string pictureURL;
    std::int32_t level = 0;
    bool active_player = false;
    std::int32_t gift_time = 0;
    std::int32_t reward = 0;
    bool selected = false;

protected:
    void _destroy() override;

private:
    void onPicture(const runtime::HttpResponse& p_response);
    void showPicture(const std::shared_ptr<ostrel::Texture>& p_texture);
    // Friends without a social id share no picture.
    std::optional<std::string> cacheKey() const;

    static inline runtime::iHttp* s_http = nullptr;
    static inline runtime::iBitmaps* s_bitmaps = nullptr;
    static inline std::map<std::string, std::shared_ptr<ostrel::Texture>> s_pictures;

    iAvatarGraphics* m_graphics;
    base::Owned<iAvatarSprite> m_avatar;
    // The running picture download; 0 when none runs.
    std::uint64_t m_friendPicture = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Friend", &reset};
};

}  // namespace core
