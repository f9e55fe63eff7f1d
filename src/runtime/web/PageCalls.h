// The calls between the game and its hosting page, in the form both sides
// read. Each argument travels as one JSON text; the page gets them as one JSON
// list and hands its own arguments back the same way. The page's calls of the
// game's names wait here and reach the game at the start of the next frame,
// never inside whatever the page was doing when it called.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runtime::web {

class PageCalls {
public:
    // The JSON list of the arguments; nullopt when one of them is not JSON.
    static std::optional<std::string> list(const std::vector<std::string>& p_jsonArguments);
    // Each entry of a JSON list as a JSON text; nullopt when the text is no list.
    static std::optional<std::vector<std::string>> arguments(const std::string& p_jsonList);
    // Whether a page function may be called by this name: names and the
    // members of their objects joined by ".", as "console.log".
    static bool isFunctionName(const std::string& p_name);

    // The page called a name with a JSON list of arguments. False, and
    // nothing kept, for a name the game has not registered or a list that is
    // not one.
    bool add(const std::string& p_name, const std::string& p_jsonList);
    void registerName(const std::string& p_name);
    bool registered(const std::string& p_name) const;

    // The calls that came since the last frame, oldest first; what the page
    // calls while they are handled waits for the frame after.
    std::vector<std::pair<std::string, std::vector<std::string>>> take();

private:
    std::vector<std::string> m_names;
    std::deque<std::pair<std::string, std::vector<std::string>>> m_waiting;
};

}  // namespace runtime::web
