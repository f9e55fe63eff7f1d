// What runs once the hosting page has granted a permission: a method of a named
// receiver, skipped when the receiver is gone by then.
#pragma once

#include <functional>
#include <memory>

#include "base/Object.h"

namespace core {

struct PermissionCallback {
    std::shared_ptr<base::Life> life;
    std::function<void()> call;

    template <class R, class F>
    static PermissionCallback of(R* p_receiver, F p_method) {
        return {base::lifeOf(p_receiver), [p_receiver, p_method] { (p_receiver->*p_method)(); }};
    }
    explicit operator bool() const { return static_cast<bool>(call); }
    void run() const {
        if (call && !(life && (life->destroyed || life->freed))) call();
    }
};

}  // namespace core
