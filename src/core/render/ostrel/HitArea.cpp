#include "core/render/HitArea.h"

#include "core/render/iDisplayObject.h"
#include "ostrel/Node.h"

namespace core {

void setHitWhenTransparent(iDisplayObject& p_object, bool p_hit) {
    if (ostrel::Node* node = p_object.content()) node->setHitWhenTransparent(p_hit);
}

}  // namespace core
