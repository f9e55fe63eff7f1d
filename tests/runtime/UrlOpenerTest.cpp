/*
 * Checks which addresses the opener accepts and how an accepted one reaches the launcher. The
 * first test runs a table of addresses through isOpenable and sees open refuse a file address. The
 * second puts a script named xdg-open first on PATH, lets open start it, and reads back from a
 * file what the script was given.
 */
#include "runtime/desktop/UrlOpener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using runtime::desktop::UrlOpener;

TEST(UrlOpener, OpensOnlyWebAddresses) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://help.example.com/page?a=1&b=2#top", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://example.com/?q=$(reboot);x", true},  // harmless: no shell sees it
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://-oProxyCommand=x", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nrm", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/" + std::string(9000, 'a'), false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(UrlOpener::isOpenable(url), openable) << url;
    UrlOpener opener;
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
}

TEST(UrlOpener, HandsTheAddressToTheLauncherAsOneArgument) {
    // A stand-in launcher on PATH writes what it was given.
    const auto folder = std::filesystem::temp_directory_path() / ("quillomar-open-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto launcher = folder / "xdg-open";
    const auto seen = folder / "seen";
    const auto marker = folder / "ran";
    {
        std::ofstream script(launcher);
        // The script writes under a .tmp name and renames it afterwards, so the polling loop below
        // cannot find a half-written file.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".tmp' && mv '" << seen.string()
               << ".tmp' '" << seen.string() << "'\n";
    }
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);

    // A shell parsing this address would run touch and create the marker; ${IFS} gives it a blank
    // without one standing in the address.
    const std::string url = "https://example.com/?a=$(touch${IFS}" + marker.string() + ");b=`id`&c|x";
    UrlOpener opener;
    const bool started = opener.open(url);
    // PATH goes back before the assertion, because a failed ASSERT leaves the test at once.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(started);
    // At most 200 waits of 10 ms, so about two seconds for the launcher to write.
    for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    opener.reap();
    std::ifstream in(seen);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::filesystem::remove_all(folder);
}
