// Starts the game on the desktop.
#include "runtime/desktop/DesktopDevice.h"

int main(int p_argc, char** p_argv) {
    int status = 0;
    auto device = runtime::desktop::DesktopDevice::create(p_argc, p_argv, status);
    if (!device) return status;
    device->attachStorageAndWeb();
    return device->run();
}
