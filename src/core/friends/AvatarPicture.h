// What every avatar does with a picture the server points it at: it fetches
// it only from the web, never from a file of this device, and lays it on
// opaque white so that transparent parts never show black.
#pragma once

#include <string>

#include "runtime/Device.h"

namespace core {

class AvatarPicture {
public:
    // An address with the http or https scheme, in any case.
    static bool fromWeb(const std::string& p_url);
    static runtime::Bitmap onWhite(const runtime::Bitmap& p_picture);
};

}  // namespace core
