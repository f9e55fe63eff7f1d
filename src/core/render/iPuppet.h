// A skeletal clip: a character, a germ, a button or a background made of posed
// parts, playing one named animation at a time, with an end callback and extra
// drawings of itself at other places.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/render/Filters.h"
#include "core/render/iDisplayObject.h"

namespace runtime {
struct Bitmap;
}
namespace clip {
class Symbol;
class GClipRenderState;
}  // namespace clip

namespace core {

// A point of a clip in its own units.
struct PuppetPoint {
    double x = 0;
    double y = 0;
};

class iPuppet : public virtual iDisplayObject {
public:
    using EndCallback = std::function<void(iPuppet&)>;
    using RenderStates = std::vector<base::Owned<clip::GClipRenderState>>;

    // Builds the clip from a downloaded page and the compiled-in atlas and JSON;
    // nothing happens unless all three are given.
    virtual void load(const std::string& p_id, const std::optional<std::string>& p_atlas,
                      std::shared_ptr<const runtime::Bitmap> p_page, const std::optional<std::string>& p_json) = 0;
    // The same from compiled-in files: the atlas text and the page's PNG bytes.
    virtual void loadEmbedded(const std::string& p_id, std::optional<std::string_view> p_atlas,
                              std::optional<std::string_view> p_pagePng, const std::optional<std::string>& p_json) = 0;
    // Starts that animation from its beginning, replacing the current one
    // without calling the end callback. An unknown name is logged and the
    // current animation goes on.
    virtual void setState(const std::string& p_name, bool p_loop) = 0;
    virtual void playAnimation() = 0;
    virtual void stopAnimation() = 0;
    // Advances a playing clip at once; 0 only applies the current pose again.
    virtual void update(int p_milliseconds) = 0;
    virtual std::string state() const = 0;
    // Ends the current animation (calling the end callback when one ran) and
    // starts the one last named again.
    virtual void replay() = 0;
    virtual void removeFromContainer() = 0;
    virtual void addToContainer(iDisplayObject* p_container) = 0;
    // The one end callback, for a non-looping animation that ran out and for
    // replay(); a second call replaces the first. The receiver names whose it is:
    // once that object is destroyed the callback is skipped.
    virtual void addOnEndCallback(const base::Object* p_receiver, EndCallback p_callback) = 0;
    virtual void removeEndCallback() = 0;
    virtual void setColor(double p_red, double p_green, double p_blue) = 0;
    virtual std::vector<clip::Symbol*> getAllSymbols() const = 0;
    virtual clip::Symbol* getSymbolByName(const std::string& p_name) const = 0;
    // A scale the clip only stores, for press effects to return to.
    virtual double basicScaleX() const = 0;
    virtual double basicScaleY() const = 0;
    virtual void setBasicScaleX(double p_scale) = 0;
    virtual void setBasicScaleY(double p_scale) = 0;
    // The clip's first pivot point; none where no clip is drawn at all.
    virtual std::optional<PuppetPoint> getPivot(int p_index) const = 0;
    virtual void setPremultiplied(bool p_premultiplied) = 0;
    virtual void setScale(double p_x, double p_y) = 0;
    virtual void resetFilter() = 0;
    virtual void setFilter(FilterPtr p_filter) = 0;
    // Another drawing of the whole clip, at world coordinates of its own.
    virtual void addRenderState(const std::string& p_id, double p_x, double p_y, double p_scaleX = 1,
                                double p_scaleY = 1, double p_rotation = 0, double p_alpha = 1) = 0;
    virtual void removeRenderState(const std::string& p_id) = 0;
    // The clip's own drawing goes transparent; extra drawings stay.
    virtual void hide() = 0;
    // Draws from the caller's list from now on, with whatever it later holds.
    virtual void setRenderStates(std::shared_ptr<RenderStates> p_states) = 0;
    // Frees the cached data and textures of this clip's id.
    virtual void disposeResources() = 0;
};

}  // namespace core
