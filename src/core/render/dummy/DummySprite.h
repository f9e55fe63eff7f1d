// A sprite of solver runs: no texture is looked up, so a missing one is not
// reported; sizes and colours read 0.
#pragma once

#include "core/render/dummy/DummyDisplayObject.h"
#include "core/render/iSprite.h"

namespace core {

// Virtual inheritance lets DummyAnimation, which also reaches iSprite through iAnimation, share a
// single iSprite whose calls these overrides answer.
class DummySprite : public DummyDisplayObject, public virtual iSprite {
public:
    void initialize(const std::optional<std::string>&) override {}
    void setTexture(const std::string&) override {}
    void addToContainer(iDisplayObject*, int = -1) override {}
    void removeFromContainer() override {}
    void setScale(double, double) override {}
    void setColor(double, double, double) override {}
    void setFilter(FilterPtr) override {}
    // Setters store nothing, so after setRed(1) this still reads 0; a tween or effect cannot read
    // back what it wrote.
    double red() const override { return 0; }
    double green() const override { return 0; }
    double blue() const override { return 0; }
    void setRed(double) override {}
    void setGreen(double) override {}
    void setBlue(double) override {}
    // The getter returns a reference, so it needs a real object to point at; m_none stays empty
    // whatever setCustomData was given.
    const std::any& customData() const override { return m_none; }
    void setCustomData(std::any) override {}
    // A size of 0 means code that divides by it, for example to fit a picture into a box, has to
    // guard first.
    int width() const override { return 0; }
    int height() const override { return 0; }
    void disposeTexture() override {}
    void setTextureDirect(std::shared_ptr<ostrel::Texture>) override {}
    void resetFilter() override {}
    void setPreMultiplied(bool) override {}

private:
    const std::any m_none;
};

}  // namespace core
