/*
 * Checks which words of a page are given to the spelling check, how its language leads to a
 * dictionary, and what the speller and the stored word list do. SpellWords and PageLanguage work
 * on plain text and need no dictionary. The speller tests need an English one from the system
 * folder: the fixture looks it up before each test and skips the test if there is none. The word
 * list is tested on a real file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "check/Speller.h"
#include "check/SpellWords.h"

namespace {

// Cutting the words out of the page by offset and length tests the spans along with the choice of
// words.
std::vector<std::string> Words(const std::string& page)
{
    std::vector<std::string> words;
    for (const TSpellWord& w : SpellWords(page)) words.push_back(page.substr(w.offset, w.length));
    return words;
}

struct TWordsCase {
    const char* name;
    const char* page;
    std::vector<std::string> words;
};

class TSpellWordsTable : public ::testing::TestWithParam<TWordsCase> {};

TEST_P(TSpellWordsTable, ChecksOnlyWhatAReaderSees)
{
    EXPECT_EQ(Words(GetParam().page), GetParam().words) << GetParam().page;
}

using V = std::vector<std::string>;
// Single letters, words in capitals and words with digits or underscores are left out. A word
// joined to a character reference is dropped whole, not split: "fish&amp;chips" gives neither
// half, while a no-break space reference separates "ok" from "go". A hyphen splits a word, an
// apostrophe inside it does not. An unclosed script hides the rest of the page.
INSTANTIATE_TEST_SUITE_P(
    Pages, TSpellWordsTable,
    ::testing::Values(
        TWordsCase{"Text", "<p class=\"intro\">Hello world</p>", V{"Hello", "world"}},
        TWordsCase{"AltAndTitle", "<img src=\"pic.png\" alt=\"a red bicycle\" title='Sunday ride'>",
                   V{"red", "bicycle", "Sunday", "ride"}},
        TWordsCase{"OtherAttributes", "<a href=\"speling.html\" class=\"mispelt\">link text</a>", V{"link", "text"}},
        TWordsCase{"Comment", "one<!-- hidden wrods -->two", V{"one", "two"}},
        TWordsCase{"ScriptAndStyle", "<script>var colour = 1;</script>after<style>p{colr:red}</style>end",
                   V{"after", "end"}},
        TWordsCase{"CodeAndKbd", "<CODE>printf</CODE> and <kbd>Ctrl</kbd>", V{"and"}},
        TWordsCase{"Doctype", "<!DOCTYPE html><?xml version?>text", V{"text"}},
        TWordsCase{"Apostrophes", "don't can\xE2\x80\x99t rock'n'roll 'quoted'",
                   V{"don't", "can\xE2\x80\x99t", "rock'n'roll", "quoted"}},
        TWordsCase{"References", "caf&eacute; fish&amp;chips R&eacute;sum\xC3\xA9 ok&nbsp;go", V{"ok", "go"}},
        TWordsCase{"CapsDigitsShort", "HTML NASA x2 h2o mp3 a I snake_case", V{}},
        TWordsCase{"Addresses", "see http://example.com/pg or mail@host.org or www.site.net today",
                   V{"see", "or", "or", "today"}},
        TWordsCase{"BeyondAscii",
                   "na\xC3\xAFve \xC2\xABword\xC2\xBB well\xE2\x80\x94"
                   "done",
                   V{"na\xC3\xAFve", "word", "well", "done"}},
        TWordsCase{"Hyphens", "well-known 3 < 4 and x", V{"well", "known", "and"}},
        TWordsCase{"UnquotedTitle", "<p title=unquoted>x</p>", V{"unquoted"}},
        TWordsCase{"UnclosedScript", "<script>never closed", V{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TPageLanguage, ReadsTheHtmlElement)
{
    EXPECT_EQ(PageLanguage("<!DOCTYPE html><HTML LANG=\"de-AT\"><body>"), "de-AT");
    EXPECT_EQ(PageLanguage("<html xml:lang='fr'>"), "fr");
    // A longer element name that begins with html must not be taken for the html element.
    EXPECT_EQ(PageLanguage("<htmlx lang=en><html lang=es>"), "es");
    EXPECT_EQ(PageLanguage("<p lang=\"en\">"), "");
    EXPECT_EQ(DictionaryName("en-us"), "en_US");
    EXPECT_EQ(DictionaryName("de"), "de");
    // Only the second part is kept, in capitals and behind an underscore; the third is dropped.
    EXPECT_EQ(DictionaryName("zh-Hant-TW"), "zh_HANT");
}

class TSpellerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first folder does not exist, so the search has to pass over it and go on to the
        // next.
        dict_ = FindDictionary({"/no/such/folder", kSystemDictionaries}, "en");
        if (!dict_.found()) GTEST_SKIP() << "no English dictionary in " << kSystemDictionaries;
    }
    static constexpr const char* kSystemDictionaries = "/usr/share/hunspell";
    TDictionaryFiles dict_;
};

TEST_F(TSpellerTest, FindsTheDictionaryOfTheLanguage)
{
    EXPECT_EQ(dict_.name, "en_US");
    EXPECT_EQ(FindDictionary({kSystemDictionaries}, "en-US").name, "en_US");
    // Only the prefix is compared, as the system may have no British dictionary and another
    // English one may be used instead.
    EXPECT_EQ(FindDictionary({kSystemDictionaries}, "en-GB").name.substr(0, 3), "en_");
    EXPECT_FALSE(FindDictionary({kSystemDictionaries}, "xx-YY").found());
    EXPECT_FALSE(FindDictionary({kSystemDictionaries}, "").found());
}

TEST_F(TSpellerTest, MarksMisspeltWordsWithSuggestions)
{
    TSpeller speller(dict_);
    ASSERT_TRUE(speller.ok());
    const std::string page = "<html lang=\"en\">\r\n<p title=\"a helpfull title\">The wehter is <b>fine</b> "
                             "<span class=\"wehter\">todya</span>.</p>";
    const std::vector<TProblem> problems = speller.CheckPage(page);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(page.substr(problems[0].offset, problems[0].length), "helpfull");
    EXPECT_EQ(page.substr(problems[1].offset, problems[1].length), "wehter");
    EXPECT_EQ(page.substr(problems[2].offset, problems[2].length), "todya");
    EXPECT_EQ(problems[1].line, 2u);
    EXPECT_EQ(problems[1].column, 33u);
    EXPECT_EQ(problems[1].kind, TProblemKind::Spelling);
    EXPECT_EQ(problems[1].message, "possible misspelling \"wehter\"");
    // The order of suggestions is left to the dictionary, so the word may be anywhere in the list.
    const std::vector<std::string> suggestions = speller.Suggest("todya");
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "today"), suggestions.end());
}

TEST_F(TSpellerTest, AddedAndIgnoredWordsAreAccepted)
{
    TSpeller speller(dict_);
    // The word must be refused first, or its acceptance after Add would show nothing.
    EXPECT_FALSE(speller.Check("Zorblatt"));
    speller.Add("Zorblatt");
    EXPECT_TRUE(speller.Check("Zorblatt"));
    EXPECT_FALSE(speller.Check("frobnitz"));
    speller.Ignore("frobnitz");
    EXPECT_TRUE(speller.Check("frobnitz"));
}

TEST(TWordList, AppendsAndReadsBack)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quillet-wordlist-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir);
    // The folder "sub" does not exist yet: reading then gives an empty list, and the first append
    // has to create the folder as well as the file.
    const std::string path = (dir / "sub" / "words.txt").string();
    EXPECT_TRUE(ReadWordList(path).empty());
    ASSERT_TRUE(AppendToWordList(path, "Zorblatt"));
    ASSERT_TRUE(AppendToWordList(path, "na\xC3\xAFvet\xC3\xA9"));
    EXPECT_EQ(ReadWordList(path), (std::vector<std::string>{"Zorblatt", "na\xC3\xAFvet\xC3\xA9"}));
    std::filesystem::remove_all(dir);
}

} // namespace
