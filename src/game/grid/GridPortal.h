// A pair of portal ends: a tile that stands on the input cell leaves through
// the output cell.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "game/grid/GridPortalItem.h"

namespace game {

class GridPortal : public core::AbstractClass {
public:
    GridPortal();

    GridPortalItem& portalInput() const { return *m_portalInput; }
    GridPortalItem& portalOutput() const { return *m_portalOutput; }
    // "input" when the input stands on the cell, "output" otherwise.
    std::string getType(int p_r, int p_c) const;

protected:
    void _destroy() override;

private:
    base::Owned<GridPortalItem> m_portalInput;
    base::Owned<GridPortalItem> m_portalOutput;
};

}  // namespace game
