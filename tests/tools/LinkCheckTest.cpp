/*
 * Checks how links and anchors are read out of HTML and CSS text and how each link is resolved
 * against a site folder. Most of it runs on strings; the resolving is driven by a table of page,
 * link and expected fault, against a site kept in a map, so letter case does not depend on the
 * machine's file system. Each table row becomes a one-link page handed to TLinkChecker::CheckPage.
 * The last test takes the full path instead: it writes a small site to a temporary folder, reads
 * it through DiskSite and CheckSiteLinks, and compares the finished report lines.
 */
#include "tools/core/LinkCheck.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

namespace {

// A site held in memory: file path -> text; folders follow from the paths.
class TMemorySite : public TSiteFiles {
public:
    explicit TMemorySite(std::map<std::string, std::string> files) : files_(std::move(files)) {}

    // Scans the whole map and cuts each path after the folder's prefix. For "pages" the prefix is
    // "pages/", so "pages/about.htm" gives the file "about.htm" and "pages/Sub/deep.html" gives
    // the folder "Sub". The root, "", exists even in an empty site; another folder exists only if
    // some path lies below it, and otherwise the result is false with nothing added.
    bool ListFolder(const std::string& dir, std::vector<TSiteEntry>& entries) const override
    {
        const std::string prefix = dir.empty() ? "" : dir + "/";
        bool found = dir.empty();
        std::set<std::string> seen;
        for (const auto& [path, text] : files_) {
            // The slash in the prefix keeps "page" from matching "pages/about.htm". A path shorter
            // than the prefix compares unequal and is skipped too.
            if (path.compare(0, prefix.size(), prefix) != 0) continue;
            found = true;
            const std::string rest = path.substr(prefix.size());
            const std::size_t slash = rest.find('/');
            const std::string name = rest.substr(0, slash);
            // Several files below one subfolder yield its name repeatedly; the set lets it through
            // once. A slash left in the rest marks the entry as a folder.
            if (seen.insert(name).second) entries.push_back({name, slash != std::string::npos});
        }
        return found;
    }
    // The lookup is exact in letter case, and a stored empty text counts as a file that exists. On
    // a miss `text` is left as it was.
    bool ReadFile(const std::string& file, std::string& text) const override
    {
        const auto it = files_.find(file);
        if (it == files_.end()) return false;
        text = it->second;
        return true;
    }

private:
    std::map<std::string, std::string> files_;
};

// The spellings matter to the cases below: "Logo.GIF" and "Sub" have capitals for the letter-case
// faults, and "my page.html" has a blank to be reached as "%20". Renaming an entry changes what
// several rows expect.
const std::map<std::string, std::string> kSite = {
    {"index.html", "<p id=\"top-para\"><a name=\"intro\"></a>"},
    {"Logo.GIF", ""},
    {"style/site.css", "body { background: url(../Logo.GIF) }"},
    {"pages/about.htm", "<h1 id=\"team\">Team</h1><a name=\"x&amp;y\"></a>"},
    {"pages/Sub/deep.html", ""},
    {"my page.html", ""},
};

struct TLinkCase {
    const char* page; // the page the link stands in
    const char* link;
    int fault; // -1: none, else a TLinkFaultKind
};

constexpr int kNone = -1;
constexpr int kMissing = static_cast<int>(TLinkFaultKind::Missing);
constexpr int kCase = static_cast<int>(TLinkFaultKind::CaseOnly);
constexpr int kFragment = static_cast<int>(TLinkFaultKind::Fragment);
constexpr int kLeaves = static_cast<int>(TLinkFaultKind::LeavesSite);

// Two rows worth tracing: from pages/Sub, "../../Logo.GIF" climbs to the root and is found, while
// a third ".." climbs past it and leaves the site. "#x%26y" decodes to "x&y", which matches the
// name written as "x&amp;y" in about.htm. "#top" is accepted although about.htm has no such id,
// and links with a scheme or a leading "//" give no fault.
const TLinkCase kLinkCases[] = {
    {"index.html", "pages/about.htm", kNone},
    {"index.html", "pages/About.htm", kCase},
    {"index.html", "Pages/about.htm", kCase},
    {"index.html", "logo.gif", kCase},
    {"index.html", "Logo.GIF", kNone},
    {"index.html", "pages/missing.htm", kMissing},
    {"index.html", "nofolder/a.htm", kMissing},
    {"index.html", "/pages/about.htm", kNone},
    {"pages/Sub/deep.html", "/Logo.GIF", kNone},
    {"pages/Sub/deep.html", "../../Logo.GIF", kNone},
    {"pages/Sub/deep.html", "../../../Logo.GIF", kLeaves},
    {"pages/Sub/deep.html", "./../about.htm#team", kNone},
    {"pages/about.htm", "../index.html?x=1#intro", kNone},
    {"pages/about.htm", "../index.html#top-para", kNone},
    {"pages/about.htm", "../index.html#nothing", kFragment},
    {"pages/about.htm", "../index.html#Intro", kFragment},
    {"pages/about.htm", "#team", kNone},
    {"pages/about.htm", "#x%26y", kNone},
    {"pages/about.htm", "#teams", kFragment},
    {"pages/about.htm", "#top", kNone},
    {"pages/about.htm", "?page=2", kNone},
    {"pages/about.htm", "Sub/", kNone},
    {"pages/about.htm", "sub/deep.html", kCase},
    {"index.html", "my%20page.html", kNone},
    {"index.html", "http://example.com/x.html", kNone},
    {"index.html", "//example.com/x.html", kNone},
    {"index.html", "mailto:a@b.c", kNone},
    {"index.html", "javascript:void(0)", kNone},
    {"index.html", "", kNone},
    {"index.html", "style/site.css", kNone},
};

TEST(LinkCheck, ResolvesEachLinkAgainstItsPageAndTheSiteFolder)
{
    const TMemorySite site(kSite);
    for (const TLinkCase& c : kLinkCases) {
        // A new checker for each row keeps the rows independent of their order.
        TLinkChecker checker(site);
        // The text holds the link alone, without any id, so a row such as "#team" passes only if
        // the anchors come from the page stored in the site, not from this text.
        const std::string text = std::string("<a href=\"") + c.link + "\">x</a>";
        const std::vector<TLinkFault> faults = checker.CheckPage(c.page, text);
        if (c.fault == kNone) {
            // The message after << is evaluated only when the check fails, that is when there is a
            // fault, so front() is not called on an empty vector.
            EXPECT_TRUE(faults.empty()) << c.page << " -> " << c.link << ": " << faults.front().message;
        } else {
            // An ASSERT, because the lines below index faults[0]; a wrong count ends the test
            // here.
            ASSERT_EQ(faults.size(), 1u) << c.page << " -> " << c.link;
            EXPECT_EQ(static_cast<int>(faults[0].kind), c.fault) << c.page << " -> " << c.link;
            EXPECT_EQ(faults[0].link, c.link);
            // The link starts right after <a href=", which is 9 characters long.
            EXPECT_EQ(faults[0].offset, 9u);
        }
    }
}

TEST(LinkCheck, ExtractsEveryKindOfLinkWithItsLine)
{
    const std::string page = "<html><head><link rel=stylesheet HREF='a.css'>\n"
                             "<style>\n"
                             "  body { background: url( \"b.png\" ) } /* url(not.png) */\n"
                             "  @import 'c.css';\n"
                             "</style>\n"
                             "<script>var s = '<img src=\"no.gif\">';</script>\n"
                             "<!-- <a href=\"commented.html\"> -->\n"
                             "<body background=d.jpg><img\n"
                             "  src=\"e&amp;f.gif\" alt=x><a href=\"g.html#h\" style=\"background:url(i.png)\">\n"
                             "<td background=\"j.gif\">";
    const std::vector<TPageLink> links = PageLinks(page, false);
    std::vector<std::pair<std::string, int>> got;
    for (const TPageLink& l : links) got.emplace_back(l.target, l.line);
    const std::vector<std::pair<std::string, int>> want = {{"a.css", 1}, {"b.png", 3},   {"c.css", 4},
                                                           {"d.jpg", 8}, {"e&f.gif", 9}, {"g.html#h", 9},
                                                           {"i.png", 9}, {"j.gif", 10}};
    EXPECT_EQ(got, want);
    for (const TPageLink& l : links) {
        // The target is decoded but the offset points into the raw page, so the comparison needs
        // the spelling as written: 11 characters for "e&amp;f.gif" against 7 for "e&f.gif".
        const std::string written = l.target == "e&f.gif" ? "e&amp;f.gif" : l.target;
        EXPECT_EQ(page.compare(l.offset, written.size(), written), 0) << l.target;
    }
}

TEST(LinkCheck, ReadsAStyleSheetAsCss)
{
    // With true as the second argument the text is read as CSS from its first character, with no
    // style element around it.
    const std::vector<TPageLink> links =
        PageLinks("@import url(base.css);\n@import \"more.css\";\nh1 { background: url(img/h.png) }", true);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].target, "base.css");
    EXPECT_EQ(links[1].target, "more.css");
    EXPECT_EQ(links[2].target, "img/h.png");
    EXPECT_EQ(links[2].line, 3);
}

TEST(LinkCheck, AnchorsAreIdsAndNamesOfAnchors)
{
    // An id counts on any element and in any letter case of the attribute, but a name only on an
    // anchor: "three" on the input is left out, as is "four" inside the comment.
    const std::set<std::string> anchors =
        PageAnchors("<div id=one><a name='two'></a><input name=three><!-- <b id=four> --><p ID=\"five\">");
    EXPECT_EQ(anchors, (std::set<std::string>{"one", "two", "five"}));
}

TEST(LinkCheck, ChecksAWholeSiteOnDisk)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() /
                          ("quillet-linkcheck-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A run that was broken off leaves its folder behind and the seed may come up again, so old
    // files are cleared before the new ones are written.
    fs::remove_all(root);
    fs::create_directories(root / "img");
    // Binary mode keeps line ends as given. The stream is a temporary, so each file is closed
    // before the next statement.
    auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(root / p, std::ios::binary) << text; };
    // One link a line, each with a different fault: an anchor missing in about.html, a name in the
    // wrong letter case and a file that is not there.
    write("index.html", "<a href=\"about.html#who\">a</a>\n<img src=\"img/Photo.jpg\">\n<a href=\"gone.html\">g</a>");
    write("about.html", "<h1 id=\"what\">");
    write("img/photo.jpg", "");
    write("site.css", "p { background: url(img/photo.jpg) }");
    write("notes.txt", "<a href=\"not-checked.html\">");

    const std::unique_ptr<TSiteFiles> site = DiskSite(root.u8string());
    TLinkChecker checker(*site);
    // Style sheets count as pages, images and text files do not. If notes.txt were read, its dead
    // link would add a fourth line to the report below.
    EXPECT_EQ(checker.SitePages(), (std::vector<std::string>{"about.html", "index.html", "site.css"}));
    const std::vector<std::string> lines = CheckSiteLinks(root.u8string());
    const std::vector<std::string> want = {
        "index.html:1: No id or name \"who\" in about.html: about.html#who",
        "index.html:2: The target exists only in another letter case (\"Photo.jpg\" is \"photo.jpg\"): img/Photo.jpg",
        "index.html:3: The target does not exist: gone.html",
    };
    EXPECT_EQ(lines, want);
    // The checks above are EXPECTs, which do not leave the test, so the folder is removed even
    // when one fails.
    fs::remove_all(root);
}

} // namespace
