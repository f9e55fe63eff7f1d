// The base of every element whose pictures are loaded on demand: it waits for
// the bitmap loader's next all-loaded notification and then builds itself in
// handleOnLoaded, once. A subclass that finds its art already in memory calls
// doHandleOnLoaded itself. Owners start the loader after making such elements.
#pragma once

#include "gui/QMGuiElement.h"

namespace gui {

class DynamicContainer : public QMGuiElement {
public:
    explicit DynamicContainer(core::iGuiModules* p_modules);

    // Withdraws the pending listener, then builds.
    void doHandleOnLoaded();
    bool waiting() const { return m_waiting; }

protected:
    // Builds the display; the base has nothing to build.
    virtual void handleOnLoaded() {}

private:
    void withdraw();
    bool m_waiting = false;
};

}  // namespace gui
