#include <gtest/gtest.h>

#include <string>

#include "platform/RegistryTree.h"

namespace {

std::string Repeat(const std::string& s, std::size_t n)
{
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

} // namespace

// A key thousands of levels deep: its parents are implied by its own line,
// so writing the file back gives about what was read, not one line per level.
TEST(RegistryTree, DeepKeyIsWrittenOnce)
{
    const std::size_t depth = 4000;
    const std::string path = Repeat("a\\", depth - 1) + "a";
    const std::string file = "[" + Repeat("a\\\\", depth - 1) + "a]\nx=1\n";
    TRegistryTree t = TRegistryTree::Parse(file);
    ASSERT_NE(t.Find(path, "x"), nullptr);
    EXPECT_EQ(*t.Find(path, "x"), "1");
    EXPECT_TRUE(t.KeyExists(Repeat("a\\", 10) + "a"));
    EXPECT_EQ(t.Find(Repeat("a\\", 10) + "a", "x"), nullptr);
    // Compared by size first: a failure should not print megabytes.
    const std::string written = t.Serialize();
    ASSERT_EQ(written.size(), file.size());
    EXPECT_TRUE(written == file);

    // The same through the store's calls: a value deep down, then one near the top.
    TRegistryTree built;
    built.Set(path, "x", "1");
    built.Set("a", "y", "2");
    TRegistryTree back = TRegistryTree::Parse(built.Serialize());
    EXPECT_LT(built.Serialize().size(), 2 * file.size());
    EXPECT_EQ(*back.Find(path, "x"), "1");
    EXPECT_EQ(*back.Find("A", "Y"), "2");
    EXPECT_TRUE(back.DeleteKey("a"));
    EXPECT_FALSE(back.KeyExists(path));
    EXPECT_EQ(back.Serialize(), "");
}

// Lines the store does not understand (a hand edit, a newer version's line)
// come back where they stood, and so does the order of the keys.
TEST(RegistryTree, LinesNotUnderstoodKeepTheirPlace)
{
    const std::string file = "; settings of Quillet\r\n"
                             "stray=before any key\n"
                             "\n"
                             "[S\\\\window]\n"
                             "top=5\n"
                             "# a note about left\n"
                             "left=7\r\n"
                             "not a value line\n"
                             "[S\\\\Old]\n"
                             "gone=1\n"
                             "old note\n"
                             "[S\\\\user]\n"
                             "name=Ann\n"
                             "\n";
    TRegistryTree t = TRegistryTree::Parse(file);
    EXPECT_EQ(*t.Find("S\\window", "left"), "7");
    t.Set("S\\window", "top", "6");
    t.Set("S\\window", "width", "640");
    t.Set("S\\fonts", "size", "9");
    t.DeleteKey("S\\old");
    EXPECT_EQ(t.Serialize(), "; settings of Quillet\r\n"
                             "stray=before any key\n"
                             "\n"
                             "[S\\\\window]\n"
                             "top=6\n"
                             "# a note about left\n"
                             "left=7\n"
                             "not a value line\n"
                             "width=640\n"
                             "[S\\\\user]\n"
                             "name=Ann\n"
                             "\n"
                             "[S\\\\fonts]\n"
                             "size=9\n");
    // Writing what was read changes nothing the second time.
    TRegistryTree again = TRegistryTree::Parse(t.Serialize());
    EXPECT_EQ(again.Serialize(), t.Serialize());
}

// Every name and value comes back from the file as it was written.
TEST(RegistryTree, EveryNameAndValueSurvivesTheFile)
{
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"[a", "b]"},  {"[a]", ""},       {"[", "]"},          {"", "[x]"},    {"a=b", "=c="},
        {"\\", "\\"},  {"x\\", "\\e\\c"}, {" lead", "trail "}, {"\r\n", "\r"}, {"t\tab", "a\nb"},
        {"]", "[[]]"}, {"=", "="},        {"\\[", "\\["},      {"k", "\\"},    {"a\\eb", "a\\nb"},
    };
    TRegistryTree t;
    for (const auto& c : cases) t.Set("Sec\\[odd]=\\name", c.name, c.value);
    TRegistryTree back = TRegistryTree::Parse(t.Serialize());
    for (const auto& c : cases) {
        const std::string* v = back.Find("Sec\\[odd]=\\name", c.name);
        ASSERT_NE(v, nullptr) << "name \"" << c.name << '"';
        EXPECT_EQ(*v, c.value) << "name \"" << c.name << '"';
    }
    EXPECT_FALSE(back.KeyExists("a=b]"));
    EXPECT_EQ(back.Serialize(), t.Serialize());
}

// Files as earlier versions wrote them still read the same.
TEST(RegistryTree, ReadsTheEarlierForm)
{
    const std::string file = "[Software\\\\Brightfold\\\\Quillet]\n"
                             "[Software\\\\Brightfold\\\\Quillet\\\\user]\n"
                             "address=1 Main St\\r\\nTown\n"
                             "odd\\ename\\c=a\\\\b=c\n"
                             "=unnamed\n"
                             "[a=x\n"
                             "[weird\\ckey\\ename]\n"
                             "k=v]\n";
    TRegistryTree t = TRegistryTree::Parse(file);
    const std::string user = "software\\brightfold\\quillet\\USER";
    EXPECT_EQ(*t.Find(user, "address"), "1 Main St\r\nTown");
    EXPECT_EQ(*t.Find(user, "odd=name]"), "a\\b=c");
    EXPECT_EQ(*t.Find(user, ""), "unnamed");
    EXPECT_EQ(*t.Find(user, "[a"), "x");
    EXPECT_EQ(*t.Find("weird]key=name", "k"), "v]");
    EXPECT_TRUE(t.KeyExists("Software\\Brightfold"));
}
