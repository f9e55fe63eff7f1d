// A clip widget whose page is fetched on demand: it queues the page when made,
// builds its clip on the bitmap loader's next all-loaded notification, and
// frees the page and the clip's cached data with itself. The result screens'
// characters and the success banner are of this kind.
#pragma once

#include <string>

#include "core/render/iPuppet.h"
#include "gui/DynamicContainer.h"
#include "gui/components/ClipSource.h"

namespace gui {

class DeferredPuppet : public DynamicContainer {
public:
    // Lets the clip advance.
    void play();
    core::iPuppet* puppet() const { return m_puppet.get(); }
    bool built() const { return m_built; }

protected:
    // p_scale counts in art scales.
    DeferredPuppet(core::iGuiModules* p_modules, const ClipSource& p_source, std::string p_firstState, bool p_loop,
                   bool p_play, double p_scale);

    void handleOnLoaded() final;
    // After the clip is built.
    virtual void onBuilt() {}
    void _destroy() override;

    base::Owned<core::iPuppet> m_puppet;

private:
    ClipSource m_source;
    std::string m_firstState;
    bool m_loop;
    bool m_play;
    double m_scale;
    bool m_built = false;
};

}  // namespace gui
