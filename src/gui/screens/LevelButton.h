// The button of one level on the map: a face for each state (not reached,
// next to play, done), the level number, a wide touch area, a pulse on the
// level to play next and room for a friend's picture above it.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/gui/components/Button.h"
#include "core/tweens/Actuator.h"

namespace core {
class CoreScreen;
class iAvatarSprite;
}  // namespace core

namespace gui {

class LevelButton : public core::Button {
public:
    // The touch area is a square this wide, in the button's units.
    static constexpr double HIT_SIZE = 100;
    static constexpr const char* HIT_TEXTURE = "img_black.png";
    static constexpr const char* FRIEND_FRAME = "Gr_Ui_Icon_Menu_Friend.png";
    static constexpr double FRIEND_FRAME_SCALE = 1.7;
    static constexpr double FRIEND_PICTURE_WIDTH = 55;
    static constexpr double FRIEND_LIFT = 45;
    static constexpr double PULSE_SECONDS = 0.5;
    static constexpr double PULSE_COLOUR = 2;

    explicit LevelButton(core::iGuiModules* p_modules);

    // The base button, then the touch area above the faces.
    void initButton(core::iDisplayObject* p_container, const std::string& p_texture,
                    core::iRenderSystem* p_renderSystem, core::SoundsSystem* p_soundSystem);
    // The caption, its shadow right under the text.
    void setLabel(const std::string& p_text = "", const std::string& p_font = core::Label::DEFAULT_FONT,
                  double p_size = 0);

    const std::string& notDoneAsset() const { return m_notDoneAsset; }
    const std::string& currentAsset() const { return m_currentAsset; }
    const std::string& doneAsset() const { return m_doneAsset; }
    void setNotDoneAsset(const std::string& p_name) { m_notDoneAsset = p_name; }
    void setCurrentAsset(const std::string& p_name) { m_currentAsset = p_name; }
    void setDoneAsset(const std::string& p_name) { m_doneAsset = p_name; }
    // Shows the selected face with that picture, making it when there is none.
    void showSelectedFace(const std::string& p_texture);

    // The pulse of the selected face; only where that face exists and shows.
    void shineSelected();
    void stopShineSelected();
    bool shining() const { return m_shineActuator.live() != nullptr; }
    // Unselecting stops the pulse first.
    void setSelected(bool p_selected);

    // A friend's picture above the button; the picture stays its owner's.
    void setAvatar(core::iAvatarSprite* p_picture, const core::CoreScreen* p_screen);
    void unSetAvatar();
    void hideAvatar();
    core::iDisplayObject* avatarContainer() const { return m_avatar_container.get(); }
    core::iSprite* avatarPicture() const;
    // The touch area follows the map's scale, so neighbours' areas never overlap.
    void setHitAreaScale(double p_scale);

    // The map's objects scale: sizes and lifts the friend's picture.
    double scale = 1;

protected:
    void _destroy() override;

private:
    std::string m_notDoneAsset;
    std::string m_currentAsset;
    std::string m_doneAsset;
    base::Owned<core::iSprite> m_hitArea;
    base::Ref<core::Actuator> m_shineActuator;
    base::Owned<core::iDisplayObject> m_avatar_container;
    base::Owned<core::iDisplayObject> m_content_container;
    base::Owned<core::iSprite> m_avatar_holder;
    base::Ref<core::iAvatarSprite> m_avatar;
    core::iRenderSystem* m_graphicsSystem = nullptr;
};

}  // namespace gui
