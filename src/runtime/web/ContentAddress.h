// The browser reads the game's installed content from the page's own server:
// a file: address under a content root ("file:/content/exports/ui.png?v=1")
// becomes the address of the same file beside the page ("content/exports/ui.png").
// The rules are the desktop's: only below the roots the game names, the query
// and fragment dropped, no way out of a root.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace runtime::web {

class ContentAddress {
public:
    // A root as the game names it: "/content", "file:/content/" or "file:///content".
    void allowRoot(const std::string& p_root);
    // The page-relative address of a file: address under a root; nullopt for
    // anything else.
    std::optional<std::string> pageAddress(const std::string& p_fileUrl) const;

private:
    // A file: address or absolute path as its decoded segments; nullopt when
    // it is malformed or leaves the top ("..").
    static std::optional<std::vector<std::string>> segments(const std::string& p_address);
    std::vector<std::vector<std::string>> m_roots;
};

}  // namespace runtime::web
