// Steps something that is moved on once a frame (HTTP, the payment store) until
// a condition holds, at about a frame a millisecond, for at most a few seconds.
#pragma once

#include <chrono>
#include <thread>

namespace support {

template <class Step, class Done>
bool pollUntil(Step p_step, Done p_done, std::chrono::milliseconds p_limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + p_limit;
    while (!p_done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        p_step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace support
