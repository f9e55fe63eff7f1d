/*
 * Runs the init steps in order and sets m_destroyed after the base release.
 */
#include "core/AbstractClass.h"

namespace core {

void AbstractClass::init() {
    _beforeInit();
    _init();
    _afterInit();
}

void AbstractClass::_destroy() {
    base::Object::_destroy();
    m_destroyed = true;
}

}  // namespace core
