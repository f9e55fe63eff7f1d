// The three ways reading or driving a clip fails: a missing or wrong argument, a
// file that breaks the clip format, and the clip runtime's own error. Each
// carries a fixed English message; the clip object that asked logs it and shows
// nothing, and the game goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace clip {

class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps the stack trace it was given (for a parse failure: where the parser
// stopped and the text it read), not the place where it was made.
class GClipError : public std::runtime_error {
public:
    explicit GClipError(const std::string& p_message, int p_id = 0, std::string p_stackTrace = {})
        : std::runtime_error(p_message), m_id(p_id), m_stackTrace(std::move(p_stackTrace)) {}

    int id() const { return m_id; }
    const std::string& stackTrace() const { return m_stackTrace; }

private:
    int m_id = 0;
    std::string m_stackTrace;
};

}  // namespace clip
