// A sprite of the plain display list: each picture it is given is added as a
// child bitmap. Colours and filters do not exist here; its click reports its
// custom data.
#pragma once

#include "core/render/iSprite.h"
#include "core/render/plain/NodePlain.h"
#include "core/render/plain/PlainGlyph.h"

namespace core {

class SpritePlain : public NodePlain, public virtual iSprite {
public:
    // Where the font's page is kept in the asset store.
    static constexpr const char* FONT_PAGE = "assets/exports/FONTS/marvin_bold";

    void initialize(const std::optional<std::string>& p_textureId) override;
    // Adds the picture as a further child; earlier ones stay.
    void setTexture(const std::string& p_textureId) override;
    // A glyph picture cut from the font's page, by the texture's fractions.
    void setSubTexture(const TexturePlain& p_texture);
    // A glyph picture cut from the font's page, by the glyph's rectangle.
    void setSubTexture2(const PlainGlyph& p_glyph);
    void addToContainer(iDisplayObject* p_container, int p_index = -1) override;
    void removeFromContainer() override;
    void setScale(double p_x, double p_y) override;
    void setColor(double, double, double) override {}
    void setFilter(FilterPtr) override {}
    double red() const override { return 0; }
    double green() const override { return 0; }
    double blue() const override { return 0; }
    void setRed(double) override {}
    void setGreen(double) override {}
    void setBlue(double) override {}
    const std::any& customData() const override { return m_customData; }
    void setCustomData(std::any p_value) override { m_customData = std::move(p_value); }
    int width() const override;
    int height() const override;
    void disposeTexture() override {}
    void setTextureDirect(std::shared_ptr<ostrel::Texture>) override {}
    void resetFilter() override {}
    void setPreMultiplied(bool) override {}

protected:
    void _destroy() override;
    std::optional<std::string> clickName() const override;
    // Adds a picture child, or prints why not.
    void addPicture(std::shared_ptr<PlainContainer> p_picture, const std::string& p_name);

private:
    void cutFromFontPage(const PlainRect& p_rect, const std::string& p_name);

    base::Ref<iDisplayObject> m_parent;
    std::any m_customData;
    std::shared_ptr<TexturePlain> m_texture;
};

}  // namespace core
