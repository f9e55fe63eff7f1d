// The pictures of the gold shop and the starter offer share one atlas, held
// only while one of them is open. Each popup takes it when it is built and gives
// it back when its hiding ends; the atlas is registered for the first taker and
// let go after the last, so the two can be open or loading together.
#pragma once

#include "base/ProcessState.h"

namespace gui {

class OfferAtlas {
public:
    static constexpr const char* ATLAS = "ui_offer.png";
    static constexpr const char* BITMAP = "exports/ATLASES/ui_offer";
    static constexpr const char* XML = "exports/ATLASES/ui_offer.xml";

    // Registers the atlas from its loaded bitmap unless it is held already,
    // and frees the loader's copy of the bitmap.
    static void acquire();
    // Unloads the atlas when no one holds it any more; a second release by
    // the same popup is the caller's fault and is ignored below zero.
    static void release();
    static int users() { return s_users; }

private:
    static inline int s_users = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"gui::OfferAtlas", [] { s_users = 0; }};
};

}  // namespace gui
