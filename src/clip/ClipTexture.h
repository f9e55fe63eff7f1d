// A texture of the engine's registry as the clip runtime sees it: an atlas page
// or a rectangle cut from one. The registry owns the pixels; clips only point.
#pragma once

#include <string>

namespace clip {

class ClipTexture {
public:
    virtual ~ClipTexture() = default;
    virtual const std::string& id() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool premultiplied() const = 0;
    virtual void setPremultiplied(bool p_value) = 0;
};

}  // namespace clip
