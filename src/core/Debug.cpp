/*
 * Takes a message through echo, which prints it, adds it to the ring, posts errors to the server
 * and passes the line to the page console, in that order. All state is static and shared by these
 * steps. The services and hooks may be set in any order: without an output the line goes to
 * stderr, without a clock the system time is used, and without HTTP or a URL the post is skipped.
 */
#include "core/Debug.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>
#include "base/Json.h"
#include "base/Utf8.h"
#include "core/Session.h"
#include "core/Version.h"
#include "runtime/Device.h"

namespace core {

namespace {

// Messages of these two are printed and ringed, never posted: they are the
// runtime's own input/output noise.
constexpr std::string_view QUIET_PREFIXES[] = {"uncaughtErrorHandler: ID=3694", "uncaughtErrorHandler: ID=3672"};

// Length as the ring counts it: 16-bit text units.
std::size_t unitLength(std::string_view p_text) {
    // Nearly every line is plain ASCII: one unit a byte, with nothing to decode.
    if (std::all_of(p_text.begin(), p_text.end(), [](char p_byte) { return (p_byte & 0x80) == 0; })) {
        return p_text.size();
    }
    std::size_t units = 0;
    // A code point from 0x10000 up takes a surrogate pair in 16-bit text. An emoji of four UTF-8
    // bytes therefore counts as 2 units, and an accented letter of two bytes as 1.
    for (char32_t c : base::utf8::decode(p_text)) units += c >= 0x10000 ? 2 : 1;
    return units;
}

std::string leadingZero(int p_value) { return fmt::format("{:02}", p_value); }

constexpr std::string_view MASK = "***";

// Masks the value after every `"token":"` and `token=` in the text.
std::string maskNamedValues(std::string p_text) {
    static constexpr std::string_view NAME = "token";
    std::size_t at = 0;
    // For "token=abc&x=1" the name is found at 0 and the value runs from 6 up to the '&' at 9,
    // which gives "token=***&x=1". A name with neither ':' nor '=' after it is passed over
    // unchanged.
    while ((at = p_text.find(NAME, at)) != std::string::npos) {
        std::size_t i = at + NAME.size();
        if (i < p_text.size() && p_text[i] == '"') ++i;
        while (i < p_text.size() && p_text[i] == ' ') ++i;
        if (i < p_text.size() && (p_text[i] == ':' || p_text[i] == '=')) {
            const bool json = p_text[i] == ':';
            ++i;
            while (i < p_text.size() && p_text[i] == ' ') ++i;
            std::size_t end = i;
            if (json && i < p_text.size() && p_text[i] == '"') {
                // A quoted value ends at the next quote, or at the end of the text when it was cut
                // off before one. The start then moves past the opening quote, so the quotes
                // themselves stay in place around the mask.
                end = p_text.find('"', i + 1);
                if (end == std::string::npos) end = p_text.size();
                ++i;
            } else {
                while (end < p_text.size() && p_text[end] != '&' && p_text[end] != ',' && p_text[end] != ' ' &&
                       p_text[end] != '}' && p_text[end] != '"')
                    ++end;
            }
            // An empty value has nothing to hide and stays as it is.
            if (end > i) p_text.replace(i, end - i, MASK);
        }
        // The search goes on from just behind the name, which lies before the edit, so the
        // position stays right whether the mask is shorter or longer than the value. The mask does
        // not contain the name, so the loop comes to an end.
        at += NAME.size();
    }
    return p_text;
}

}  // namespace

void Debug::init(runtime::iHttp& p_http, runtime::iClock& p_clock) {
    s_http = &p_http;
    s_clock = &p_clock;
}

void Debug::reset() {
    s_http = nullptr;
    s_clock = nullptr;
    s_traceStack.clear();
    s_traceStackSize = 0;
    s_lastSendTime = 0;
    s_url.clear();
    s_output = nullptr;
    s_platform = nullptr;
    s_pageConsole = nullptr;
}

void Debug::setUrl(std::string p_url) { s_url = std::move(p_url); }
void Debug::setOutput(std::function<void(const std::string&)> p_output) { s_output = std::move(p_output); }
void Debug::setPlatformSource(std::function<std::string()> p_platform) { s_platform = std::move(p_platform); }
void Debug::setPageConsole(std::function<void(const std::string&, const std::string&)> p_console) {
    s_pageConsole = std::move(p_console);
}

void Debug::trace(const std::string& p_text) {
    if (s_output) {
        s_output(p_text);
    } else {
        std::fprintf(stderr, "%s\n", p_text.c_str());
    }
}

double Debug::epochSeconds() {
    if (s_clock != nullptr) return s_clock->epochSeconds();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Debug::timeString() {
    const auto seconds = static_cast<std::time_t>(base::truncate64(epochSeconds()));
    // A level logs dozens of lines a move, most in the same second: the text
    // is made once a second. localtime_r reads the time zone once a run, where
    // localtime looks at the zone file again at every call.
    static std::time_t s_madeFor = -1;
    static std::string s_made;
    if (seconds == s_madeFor) return s_made;
    std::tm local{};
    // A failed conversion leaves the stored text and its second alone, so the next call tries
    // again.
    if (localtime_r(&seconds, &local) == nullptr) return "00:00:00";
    s_madeFor = seconds;
    s_made = leadingZero(local.tm_hour) + ":" + leadingZero(local.tm_min) + ":" + leadingZero(local.tm_sec);
    return s_made;
}

void Debug::echo(const char* p_level, const std::string& p_message) {
    const std::string level(p_level);
    const std::string upper = base::utf8::toUpper(level);
    trace("[" + upper + "] " + p_message);
    // The ring gets the line before anything is posted, so that a report carries the line that
    // caused it along with what led up to it.
    addToTraceStack(upper, p_message);
    if (level == LEVEL_ERROR || level == LEVEL_CRITICAL) {
        bool quiet = false;
        // A quiet message is matched by how it starts, and the check matters for the two posted
        // levels alone. It skips just the post: the line has been printed and ringed by now.
        for (std::string_view prefix : QUIET_PREFIXES) quiet = quiet || p_message.starts_with(prefix);
        if (!quiet) sendToServer(level, p_message);
    }
    if (s_pageConsole) {
        if (level == LEVEL_DEBUG) {
            s_pageConsole("console.log", p_message + " | " + std::to_string(base::truncate64(epochSeconds())));
        } else if (level == LEVEL_INFO) {
            s_pageConsole("console.info", p_message);
        } else if (level == LEVEL_WARNING) {
            s_pageConsole("console.log", "[WARNING] " + p_message);
        } else if (level == LEVEL_ERROR) {
            s_pageConsole("console.error", p_message);
        } else {
            s_pageConsole("console.error", "[CRITICAL] " + p_message);
        }
    }
}

// Adds a stamped line and drops the oldest ones until the total fits. "12:00:00 [INFO] abc" counts
// 19 units; with 490 held that makes 509, so lines leave from the front until 500 or fewer remain.
// A single line longer than 500 units pushes out everything, itself included.
void Debug::addToTraceStack(const std::string& p_upperLevel, const std::string& p_message) {
    std::string line = timeString() + " [" + p_upperLevel + "] " + p_message;
    s_traceStackSize += unitLength(line);
    s_traceStack.push_back(std::move(line));
    while (s_traceStackSize > TRACE_STACK_MAX_SIZE && !s_traceStack.empty()) {
        s_traceStackSize -= unitLength(s_traceStack.front());
        s_traceStack.pop_front();
    }
}

std::string Debug::maskTokens(std::string p_text) {
    // The session's own token is masked wherever it stands, even with no name before it. The pass
    // by name then catches other values that are labelled as tokens.
    const std::string token = Session::token();
    if (!token.empty()) p_text = base::utf8::replaceAll(std::move(p_text), token, MASK);
    return maskNamedValues(std::move(p_text));
}

void Debug::sendToServer(const std::string& p_level, const std::string& p_message) {
    // Leaves before the time is stamped, so an error that cannot be posted does not use up the
    // allowance of a later one.
    if (s_http == nullptr || s_url.empty()) return;
    const std::int64_t now = base::truncate64(epochSeconds());
    // Whole seconds are compared and the limit itself still refuses: after a post at 100, an error
    // at 110 is held back and one at 111 goes out. Both posted levels share this one stamp. A
    // refused message is not queued, but it travels with a later report if it is still in the
    // ring.
    if (s_lastSendTime + DELAY_BETWEEN_ERRORS >= now) return;
    s_lastSendTime = now;

    base::json::Json packet = base::json::Json::object();
    packet["level"] = p_level;
    // Masking has to come before the packet is dumped. Dumping escapes the quotes inside the text,
    // and the search for a quoted name would then no longer match.
    packet["message"] = maskTokens(p_message);
    packet["pid"] = base::textToInt(Session::PID());
    packet["platform"] = s_platform ? s_platform() : std::string("desktop");
    packet["version"] = BUILD_VERSION;
    packet["client_time"] = now;
    base::json::Json stack = base::json::Json::array();
    // The masked text is a copy; the ring keeps its lines as they were written.
    for (const std::string& line : s_traceStack) stack.push_back(maskTokens(line));
    packet["trace_stack"] = std::move(stack);

    runtime::HttpRequest request;
    request.url = s_url + LOG_PATH;
    request.method = "POST";
    request.body = base::json::dump(packet);
    request.headers.emplace_back("Content-Type", LOG_CONTENT_TYPE);
    // The reply is ignored, and so is a failure: nothing retries a log line.
    s_http->request(std::move(request), static_cast<Debug*>(nullptr), [](const runtime::HttpResponse&) {});
}

}  // namespace core
