// A skeletal clip of solver runs: no clip file is read, its state reads empty
// and its end callback is never called, so callers that wait for it check that
// graphics are on and go ahead at once.
#pragma once

#include "core/render/dummy/DummyDisplayObject.h"
#include "core/render/iPuppet.h"

namespace core {

class DummyPuppet : public DummyDisplayObject, public virtual iPuppet {
public:
    void load(const std::string&, const std::optional<std::string>&, std::shared_ptr<const runtime::Bitmap>,
              const std::optional<std::string>&) override {}
    void loadEmbedded(const std::string&, std::optional<std::string_view>, std::optional<std::string_view>,
                      const std::optional<std::string>&) override {}
    void setState(const std::string&, bool) override {}
    void playAnimation() override {}
    void stopAnimation() override {}
    void update(int) override {}
    std::string state() const override { return {}; }
    void replay() override {}
    void removeFromContainer() override {}
    void addToContainer(iDisplayObject*) override {}
    void addOnEndCallback(const base::Object*, EndCallback) override {}
    void removeEndCallback() override {}
    void setColor(double, double, double) override {}
    std::vector<clip::Symbol*> getAllSymbols() const override { return {}; }
    clip::Symbol* getSymbolByName(const std::string&) const override { return nullptr; }
    double basicScaleX() const override { return 0; }
    double basicScaleY() const override { return 0; }
    void setBasicScaleX(double) override {}
    void setBasicScaleY(double) override {}
    std::optional<PuppetPoint> getPivot(int) const override { return std::nullopt; }
    void setPremultiplied(bool) override {}
    void setScale(double, double) override {}
    void resetFilter() override {}
    void setFilter(FilterPtr) override {}
    void addRenderState(const std::string&, double, double, double = 1, double = 1, double = 0, double = 1) override {}
    void removeRenderState(const std::string&) override {}
    void hide() override {}
    void setRenderStates(std::shared_ptr<RenderStates>) override {}
    void disposeResources() override {}
};

}  // namespace core
