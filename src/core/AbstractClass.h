// The common shape of life of the game's own classes: construction, init() with
// three overridable steps in a fixed order, and destroy() (from base::Object),
// whose release step runs at most once.
#pragma once

#include "base/Object.h"

namespace core {

class AbstractClass : public base::Object {
public:
    // Runs _beforeInit, _init and _afterInit. No guard: every call runs them again.
    void init();
    bool destroyed() const { return m_destroyed; }

protected:
    virtual void _beforeInit() {}
    virtual void _init() {}
    virtual void _afterInit() {}
    // Overrides release what the object owns and end with this one, which marks
    // the release as done: code inside an override still reads m_destroyed false.
    // base::Object::destroy guards re-entry, so the chain never runs twice.
    void _destroy() override;

    // Set once the release step has run; callbacks that arrive later read it.
    bool m_destroyed = false;
};

}  // namespace core
