// How a display object takes the pointer beyond its plain hit test.
#pragma once

namespace core {

class iDisplayObject;

// A sprite is hit over its whole rectangle, transparent pixels included (the
// faces of round buttons and invisible hit areas); nothing where it has no node.
void setHitWhenTransparent(iDisplayObject& p_object, bool p_hit);

}  // namespace core
