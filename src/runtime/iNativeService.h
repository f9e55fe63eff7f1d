// What a phone or a hosting page gives and a desktop lacks. Each service says
// whether this device has it; the desktop has none of them.
#pragma once

namespace runtime {

class iNativeService {
public:
    virtual ~iNativeService() = default;
    virtual bool available() const = 0;
};

}  // namespace runtime
