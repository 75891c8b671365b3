#include "tools/core/PreviewAddress.h"

#include <gtest/gtest.h>

TEST(PreviewAddress, LocalAndServerMode)
{
    struct Case {
        bool local;
        const char* root;
        const char* path;
        const char* separators;
        const char* address;
    } cases[] = {
        {true, "http://host/", "C:\\site\\index.html", "\\:", "C:\\site\\index.html"},
        {true, "http://host/", "/home/u/my site/index page.html", "/", "/home/u/my site/index page.html"},
        // The server root and the file name, whatever the folder.
        {false, "http://host/", "C:\\site\\sub\\index.html", "\\:", "http://host/index.html"},
        {false, "http://host/~u/", "/home/u/site/sub/index.html", "/", "http://host/~u/index.html"},
        // No slash is put between a root without one and the name.
        {false, "http://host", "C:\\site\\index.html", "\\:", "http://hostindex.html"},
        {false, "http://", "C:index.html", "\\:", "http://index.html"},
        {false, "http://host/", "/srv/my page.html", "/", "http://host/my page.html"},
        // A Linux name may hold a backslash; only "/" ends a folder there.
        {false, "http://host/", "/srv/a\\b.html", "/", "http://host/a\\b.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(PreviewAddress(c.local, c.root, c.path, c.separators), c.address) << c.path;
}
