// The entry class of the shipped game: chooses the concrete systems that the
// entry point and the application plug together, with the environment
// "production" unless the parameters say otherwise.
#pragma once

#include "app/Main.h"

namespace app {

class MainLIVE : public Main {
public:
    explicit MainLIVE(runtime::iDevice& p_device);

    // The systems this build has.
    static Classes classes();
};

}  // namespace app
