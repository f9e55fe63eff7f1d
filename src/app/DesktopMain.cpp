// Starts the game on the desktop.
#include "app/MainLIVE.h"
#include "runtime/DisplayList.h"
#include "runtime/desktop/DesktopDevice.h"

int main(int p_argc, char** p_argv) {
    int status = 0;
    auto device = runtime::desktop::DesktopDevice::create(p_argc, p_argv, status);
    // create reports through status, so a null device ends the program with the code it left
    // there.
    if (!device) return status;
    device->attachStorageAndWeb();
    device->attach(std::unique_ptr<runtime::iDisplayList>(std::make_unique<runtime::DisplayList>()));
    {
        // The block releases the game before the last collect, while the device it refers to still
        // lives.
        auto game = base::makeOwned<app::MainLIVE>(*device);
        status = device->run();
    }
    base::Reaper::collect();
    return status;
}
