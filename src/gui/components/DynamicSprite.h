// One picture of the "exports/DYNAMIC/" folder, queued with the bitmap loader
// when the sprite is made and shown once the loader has it. Every sprite of the
// same path shows one shared texture, which the sprite's destroy disposes.
#pragma once

#include <string>

#include "core/render/iSprite.h"
#include "gui/DynamicContainer.h"

namespace gui {

class DynamicSprite : public DynamicContainer {
public:
    static constexpr const char* TEXTURE_DIR = "exports/DYNAMIC/";

    // p_textureName: the path below the folder, without extension.
    DynamicSprite(core::iGuiModules* p_modules, const std::string& p_textureName);

    // The sprite's own size; 0, with a warning, before the picture is in.
    double width() const override;
    double height() const override;
    void setVisible(bool p_visible) override;
    core::iSprite* getSprite() const { return m_sprite.get(); }
    bool loaded() const { return m_loaded; }
    std::string path() const { return TEXTURE_DIR + m_textureName; }

protected:
    void handleOnLoaded() override;
    void _destroy() override;

private:
    std::string m_textureName;
    base::Owned<core::iSprite> m_sprite;
    bool m_loaded = false;
};

}  // namespace gui
