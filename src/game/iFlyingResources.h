// The rewards that fly from the board to the resource bar: a picture and a
// count rising from a point. It only shows; nothing is credited. The effects
// layer implements it.
#pragma once

namespace core {
class iDisplayObject;
}

namespace game {

class iFlyingResources {
public:
    virtual ~iFlyingResources() = default;
    virtual void flyTweenResource(int p_resourceId, int p_count, core::iDisplayObject* p_container, double p_x,
                                  double p_y, double p_delay = 0) = 0;
};

}  // namespace game
