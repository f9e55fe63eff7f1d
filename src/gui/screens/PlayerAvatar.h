// The player's own face on the map, standing above the level to play next:
// the default face, or the player's social-network picture once it has been
// downloaded (once per run, shared by every avatar).
#pragma once

#include <cstdint>
#include <memory>

#include "base/ProcessState.h"
#include "core/render/Texture.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace runtime {
struct HttpResponse;
}

namespace gui {

class PlayerAvatar : public QMGuiElement {
public:
    static constexpr const char* FACE = "Gr_Ui_Icon_Menu_Player_Face.png";
    static constexpr const char* FRAME = "Gr_Ui_Icon_Menu_Player.png";
    static constexpr const char* TEXTURE_ID = "playerAvatar";

    explicit PlayerAvatar(core::iGuiModules* p_modules);

    // Builds the face and frame and, while no picture is known, asks for it.
    void show();
    core::iSprite* picture() const { return m_avatar.get(); }
    bool downloading() const { return m_request != 0; }

    // The shared picture, none until one arrived in this run (or after the
    // textures were let go by a restart).
    static core::TexturePtr texture();
    // Forgets the picture, as a new run would.
    static void reset() { s_texture.reset(); }

    double width() const override { return m_width; }
    double height() const override { return m_height; }

protected:
    void _destroy() override;

private:
    void onPicture(const runtime::HttpResponse& p_response);
    void showTexture(const core::TexturePtr& p_texture);

    static inline core::TexturePtr s_texture;
    base::Owned<core::iSprite> m_avatar;
    base::Owned<core::iSprite> m_avatar_holder;
    std::uint64_t m_request = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"gui::PlayerAvatar", &reset};
};

}  // namespace gui
