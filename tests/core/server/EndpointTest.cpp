#include <gtest/gtest.h>

#include "core/Debug.h"
#include "core/Session.h"

namespace {

// The log goes to the API folder plus its own path, so every API address ends
// in "/": an address ending "api" would post to "apiv1/".
TEST(Endpoints, TheErrorLogGoesBelowEveryApiAddress) {
    for (const std::string* address : {&core::Session::PATH_API_DEV, &core::Session::PATH_API_TEST,
                                       &core::Session::PATH_API_LIVE, &core::Session::PATH_API_LOCALHOST}) {
        EXPECT_TRUE((*address + core::Debug::LOG_PATH).ends_with("/api/v1/?a=log")) << *address;
    }
}

}  // namespace
