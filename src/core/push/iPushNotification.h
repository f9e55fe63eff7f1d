// A push registration of this device, as the push system holds it.
#pragma once

#include "core/AbstractClass.h"

namespace core {

class iPushNotification : public AbstractClass {};

}  // namespace core
