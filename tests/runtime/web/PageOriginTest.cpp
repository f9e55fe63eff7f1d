/*
 * Checks that a page's address is reduced to its origin and that server addresses pointing at the
 * local machine are moved onto it. Other addresses pass unchanged.
 */
#include <gtest/gtest.h>

#include "runtime/web/PageOrigin.h"

using runtime::web::PageOrigin;

TEST(PageOrigin, APageTalksToItsOwnOriginNeverToTheVisitorsMachine) {
    // Scheme and host come out in lower case and the port stays; path, query and fragment are
    // dropped.
    const auto origin = PageOrigin::of("https://Games.Example.org:8443/quillomar/quillomar.html?LEVEL=3#top");
    ASSERT_TRUE(origin);
    EXPECT_EQ(*origin, "https://games.example.org:8443");
    struct Case {
        const char* address;
        const char* onThePage;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/server.php", "https://games.example.org:8443/server.php"},
        {"http://localhost:8080/api/", "https://games.example.org:8443/api/"},
        {"http://[::1]/stats.php?x=1", "https://games.example.org:8443/stats.php?x=1"},
        {"http://127.0.0.1:8080", "https://games.example.org:8443/"},
        // Servers the build names elsewhere stay its own.
        {"https://live.example.com/server.php", "https://live.example.com/server.php"},
        {"http://127.example.com/server.php", "http://127.example.com/server.php"},
        {"file:content/", "file:content/"},
    };
    for (const Case& c : cases) EXPECT_EQ(PageOrigin::rebase(c.address, origin), c.onThePage) << c.address;
}

TEST(PageOrigin, APageWithoutAWebOriginHasNoServer) {
    for (const char* page : {"file:///home/ada/quillomar.html", "", "about:blank", "http:///x"}) {
        EXPECT_FALSE(PageOrigin::of(page)) << page;
        // With no origin to move to, a local address becomes empty instead of staying local.
        EXPECT_EQ(PageOrigin::rebase("http://127.0.0.1:8080/server.php", PageOrigin::of(page)), "") << page;
    }
}
