// The levelled log every part of the game writes to. Each line goes to the
// developer output, into a ring of the last 500 characters, and "error" and
// "critical" lines are posted with that ring to the API endpoint, at most once in
// 10 seconds. Messages start with a bracketed tag of their part, e.g. "[Appl]".
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "base/ProcessState.h"

namespace runtime {
class iHttp;
class iClock;
}  // namespace runtime

namespace core {

class Debug {
public:
    static constexpr const char* LEVEL_DEBUG = "debug";
    static constexpr const char* LEVEL_INFO = "info";
    static constexpr const char* LEVEL_WARNING = "warning";
    static constexpr const char* LEVEL_ERROR = "error";
    static constexpr const char* LEVEL_CRITICAL = "critical";
    // The most characters (16-bit text units) the ring may hold in all.
    static constexpr std::size_t TRACE_STACK_MAX_SIZE = 500;
    static constexpr int DELAY_BETWEEN_ERRORS = 10;  // seconds
    static constexpr const char* LOG_PATH = "v1/?a=log";
    static constexpr const char* LOG_CONTENT_TYPE = "application/json; charset=utf-8";

    // The services the log posts and stamps with. Without them lines are still
    // printed and ringed; nothing is posted.
    static void init(runtime::iHttp& p_http, runtime::iClock& p_clock);
    // Drops the services, the ring, the rate limit and every hook (a new process,
    // as tests start one). An application restart calls neither.
    static void reset();

    // The API endpoint base; it ends with "/".
    static void setUrl(std::string p_url);
    // Where printed lines go (the developer output); stderr by default.
    static void setOutput(std::function<void(const std::string&)> p_output);
    // The platform the error log reports ("android", "ios", "facebook", "portal",
    // "localhost" or "desktop"); the application provides it.
    static void setPlatformSource(std::function<std::string()> p_platform);
    // The hosting page's console in the canvas build: function name, text.
    static void setPageConsole(std::function<void(const std::string&, const std::string&)> p_console);

    template <class... M>
    static void debug(const M&... p_messages) {
        (echo(LEVEL_DEBUG, toText(p_messages)), ...);
    }
    template <class... M>
    static void info(const M&... p_messages) {
        (echo(LEVEL_INFO, toText(p_messages)), ...);
    }
    template <class... M>
    static void warning(const M&... p_messages) {
        (echo(LEVEL_WARNING, toText(p_messages)), ...);
    }
    template <class... M>
    static void error(const M&... p_messages) {
        (echo(LEVEL_ERROR, toText(p_messages)), ...);
    }
    // Used only by the error screen.
    template <class... M>
    static void critical(const M&... p_messages) {
        (echo(LEVEL_CRITICAL, toText(p_messages)), ...);
    }

    // A line on the developer output only: neither ringed nor posted.
    static void trace(const std::string& p_text);

    static const std::deque<std::string>& traceStack() { return s_traceStack; }
    static std::size_t traceStackSize() { return s_traceStackSize; }
    static std::int64_t lastSendTime() { return s_lastSendTime; }

    // Hides session tokens in text bound for the server.
    static std::string maskTokens(std::string p_text);

private:
    template <class M>
    static std::string toText(const M& p_message) {
        if constexpr (std::is_same_v<M, bool>) {
            return p_message ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<M>) {
            return base::numberToText(static_cast<double>(p_message));
        } else if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            return std::string(std::string_view(p_message));
        } else {
            return fmt::format("{}", p_message);
        }
    }

    static void echo(const char* p_level, const std::string& p_message);
    static void addToTraceStack(const std::string& p_level, const std::string& p_message);
    static void sendToServer(const std::string& p_level, const std::string& p_message);
    static std::string timeString();
    static double epochSeconds();

    static inline runtime::iHttp* s_http = nullptr;
    static inline runtime::iClock* s_clock = nullptr;
    static inline std::deque<std::string> s_traceStack;
    static inline std::size_t s_traceStackSize = 0;
    static inline std::int64_t s_lastSendTime = 0;
    static inline std::string s_url;
    static inline std::function<void(const std::string&)> s_output;
    static inline std::function<std::string()> s_platform;
    static inline std::function<void(const std::string&, const std::string&)> s_pageConsole;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Debug", &reset};
};

}  // namespace core
