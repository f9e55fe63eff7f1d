/*
 * Passes the setting to the object's engine node, and does nothing when there is none.
 */
#include "core/render/HitArea.h"

#include "core/render/iDisplayObject.h"
#include "core/render/ostrel/NodeHandle.h"
#include "ostrel/Node.h"

namespace core {

void setHitWhenTransparent(iDisplayObject& p_object, bool p_hit) {
    if (ostrel::Node* node = nodeOf(p_object)) node->setHitWhenTransparent(p_hit);
}

}  // namespace core
