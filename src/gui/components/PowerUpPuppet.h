// An animated power-up icon looping its idle: built at once when its page is
// in memory (during a level, with the level's pictures), else when the bitmap
// loader next reports. It frees its page only when it fetched the page itself,
// so an icon shown over a level never takes the level's own picture away.
#pragma once

#include <string>

#include "base/Signal.h"
#include "core/render/iPuppet.h"
#include "gui/DynamicContainer.h"
#include "gui/components/ClipSource.h"

namespace gui {

class PowerUpPuppet : public DynamicContainer {
public:
    static constexpr const char* STATE_IDLE = "idle";

    const std::string& typeName() const { return m_typeName; }
    core::iPuppet* puppet() const { return m_puppet.get(); }
    bool built() const { return m_built; }
    // Whether this icon queued its page and so frees it.
    bool ownsPage() const { return m_ownsPage; }

    // Fires once the clip is built, for what should appear only with it (a
    // count under the icon); an icon built in its constructor never fires it.
    base::Signal<> signalOnBuilt;

protected:
    PowerUpPuppet(core::iGuiModules* p_modules, const ClipSource& p_source, std::string p_typeName);

    void handleOnLoaded() final;
    void _destroy() override;

private:
    ClipSource m_source;
    std::string m_typeName;
    base::Owned<core::iPuppet> m_puppet;
    bool m_built = false;
    bool m_ownsPage = false;
};

}  // namespace gui
