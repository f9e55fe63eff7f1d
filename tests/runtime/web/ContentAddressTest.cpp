/*
 * Checks how file addresses under an allowed root become addresses relative to the page, and that
 * others give nullopt. A root has to be allowed first; without one, pageAddress answers nothing.
 */
#include "runtime/web/ContentAddress.h"

#include <gtest/gtest.h>

using runtime::web::ContentAddress;

TEST(ContentAddress, FilesUnderTheContentRootComeFromBesideThePage) {
    ContentAddress content;
    content.allowRoot("/content");
    // Query and fragment are cut, and "./" and doubled slashes are tidied away. An escaped blank
    // stays escaped, but escaped dots or slashes are refused, since they could hide a step out of
    // the root. "/contents" shares only letters with the root, not the folder.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"file:/content/exports/ATLASES/ui.png?v=13.9.5.5029", "content/exports/ATLASES/ui.png"},
        {"file:///content/definitions/config.xml#top", "content/definitions/config.xml"},
        {"file://localhost/content/a%20b/c.png", "content/a%20b/c.png"},
        {"file:/content/./x//y.xml", "content/x/y.xml"},
        {"file:/content/../etc/passwd", std::nullopt},
        {"file:/content/%2e%2e/secret", std::nullopt},
        {"file:/content/a%2Fb", std::nullopt},
        {"file:/contents/x.png", std::nullopt},
        {"file:/content", std::nullopt},
        {"file://elsewhere/content/x.png", std::nullopt},
        {"/content/x.png", std::nullopt},
        {"https://example.com/content/x.png", std::nullopt},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(content.pageAddress(url), expected) << url;
}

TEST(ContentAddress, NothingIsServedWithoutARootAndRootsComeAsAddressesToo) {
    ContentAddress none;
    EXPECT_EQ(none.pageAddress("file:/content/x.png"), std::nullopt);
    ContentAddress content;
    // The scheme and the trailing slash of the root make no difference to the match.
    content.allowRoot("file:/levels/");
    EXPECT_EQ(content.pageAddress("file:/levels/001/level_001_001.xml"), "levels/001/level_001_001.xml");
}
