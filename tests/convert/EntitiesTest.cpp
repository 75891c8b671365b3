/*
 * Checks the two-way conversion between UTF-8 characters 161 to 255 and their named HTML entities.
 * The entity tables are first compared with a list read from a data file and checked for order.
 * Tables of cases then run text through each direction, and the reverse direction also has a form
 * that treats every line separately. The last tests tie the functions together: all 95 characters
 * go to entities and back, and random texts compare the by-line form with a plain loop over single
 * lines. Expected strings are built with U(), so they don't depend on the encoding of the source.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "convert/core/Entities.h"

namespace {

// UTF-8 of a code point below 0x800.
std::string U(int code)
{
    std::string s;
    if (code < 0x80) {
        s.push_back(static_cast<char>(code));
    } else {
        // The lead byte takes the bits above the low six and the second byte takes those six: 233
        // (0xE9) gives 0xC3 0xA9. From 0x800 on, the shifted value would spill into the marker
        // bits, hence the limit on the argument.
        s.push_back(static_cast<char>(0xC0 | (code >> 6)));
        s.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return s;
}

// One row of the reference list. The name is bare, without "&" and ";", which the tests add where
// they need them.
struct TStandardEntity {
    std::string name;
    int code;
};

// A file that can't be opened gives an empty vector and no error here. The caller must check the
// number of rows, or its loop would pass without testing anything.
std::vector<TStandardEntity> ReadStandardTable()
{
    std::vector<TStandardEntity> rows;
    std::ifstream in(std::string(QUILLET_TEST_DATA) + "/convert/latin1_entities.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        TStandardEntity row;
        fields >> row.name >> row.code;
        // A row without a name or with a code that isn't a number is dropped, so it too shows up
        // only as a wrong row count.
        if (!fields.fail()) rows.push_back(row);
    }
    return rows;
}

TEST(EntityTableTest, AgreesWithTheHtml4Latin1List)
{
    const std::vector<TStandardEntity> standard = ReadStandardTable();
    ASSERT_EQ(standard.size(), 96u); // 160 (nbsp) to 255
    const TEntityTables& t = EntityTables();
    int known = 0;
    for (const TStandardEntity& e : standard) {
        SCOPED_TRACE(e.name);
        if (e.code < 161) {
            // The no-break space is deliberately not converted either way.
            EXPECT_EQ(LookupEntityName(e.name), -1);
            EXPECT_EQ(EntityTableEntry(e.code), U(e.code));
            continue;
        }
        // This has to stop the test, not just report: names holds 161 at index 0 and 255 at index
        // 94, so a larger code would read past the expected range on the next line. Codes below
        // 161 have already left through the continue above.
        ASSERT_LE(e.code, 255);
        EXPECT_EQ(t.names[e.code - 161], e.name);
        EXPECT_EQ(EntityTableEntry(e.code), "&" + e.name + ";");
        EXPECT_EQ(LookupEntityName(e.name), e.code);
        ++known;
    }
    // The 96 rows less the no-break space, which proves that exactly one row took the branch for
    // codes below 161.
    EXPECT_EQ(known, 95);
}

TEST(EntityTableTest, NameListsAreSplitByFirstLetterAndSortedIgnoringCase)
{
    const TEntityTables& t = EntityTables();
    // 30 and 65 add up to the 95 characters from 161 to 255. ASSERT is used because the fixed
    // positions read at the end need lists of this size.
    ASSERT_EQ(t.capitals.size(), 30u);
    ASSERT_EQ(t.smalls.size(), 65u);
    // Folds ASCII letters only, so the order doesn't depend on the locale.
    const auto lower = [](std::string_view s) {
        std::string r(s);
        for (char& c : r)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return r;
    };
    for (const auto* list : {&t.capitals, &t.smalls}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const TEntityName& e = (*list)[i];
            const bool capital = e.name[0] >= 'A' && e.name[0] <= 'Z';
            // The address of the list tells which kind of first letter its names must have.
            EXPECT_EQ(capital, list == &t.capitals) << e.name;
            EXPECT_EQ(t.names[e.code - 161], e.name);
            if (i > 0) {
                // The comparison is strict, so two names in one list that differ only in case fail
                // as well. Pairs such as Eacute and eacute are allowed because they are in
                // different lists.
                EXPECT_LT(lower((*list)[i - 1].name), lower(e.name));
            }
        }
    }
    EXPECT_EQ(t.capitals.front().name, "Aacute");
    // Shows the order ignoring case: Aacute, Acirc, AElig. A plain byte comparison would put AElig
    // first, since "E" sorts before "a".
    EXPECT_EQ(t.capitals[2].name, "AElig");
    EXPECT_EQ(t.smalls.back().name, "yuml");
}

TEST(EntityTableTest, EntriesBelow161AreTheCharacterItself)
{
    // Markup characters get no entity here, so "&" must not become "&amp;". The change from
    // character to entity lies between 160 and 161.
    EXPECT_EQ(EntityTableEntry('&'), "&");
    EXPECT_EQ(EntityTableEntry('<'), "<");
    EXPECT_EQ(EntityTableEntry('"'), "\"");
    EXPECT_EQ(EntityTableEntry(9), "\t");
    EXPECT_EQ(EntityTableEntry(160), U(160));
    EXPECT_EQ(EntityTableEntry(161), "&iexcl;");
    EXPECT_EQ(EntityTableEntry(255), "&yuml;");
}

// Shared by both directions. The label becomes part of the test name, so it may hold only letters,
// digits and underscores and must be unique within its suite.
struct TConversionCase {
    const char* label;
    std::string input;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the label.
void PrintTo(const TConversionCase& c, std::ostream* os) { *os << c.label; }

class CharsToEntitiesTest : public ::testing::TestWithParam<TConversionCase> {};

TEST_P(CharsToEntitiesTest, Converts) { EXPECT_EQ(CharsToEntities(GetParam().input), GetParam().expected); }

// In broken_utf8 the first "\xC3" is a literal of its own, because a hex escape would take the
// following "A" as another digit. That case has a lead byte before a letter, one before another
// lead byte, and one at the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharsToEntitiesTest,
    ::testing::Values(
        TConversionCase{"cafe", "Caf" + U(233), "Caf&eacute;"},
        TConversionCase{"markup_untouched", "5 < 6 & 7 \"q\" 'a' >", "5 < 6 & 7 \"q\" 'a' >"},
        TConversionCase{"nbsp_untouched", "a" + U(160) + "b", "a" + U(160) + "b"},
        TConversionCase{"times_divide", U(215) + U(247), "&times;&divide;"},
        TConversionCase{"first_and_last", U(161) + "x" + U(255), "&iexcl;x&yuml;"},
        // Characters outside 161..255 pass as they are: C1 range, euro sign, CJK.
        TConversionCase{"other_characters", U(0x85) + "\xE2\x82\xAC" + "\xE6\x97\xA5",
                        U(0x85) + "\xE2\x82\xAC\xE6\x97\xA5"},
        // Bytes that are not UTF-8 pass as they are.
        TConversionCase{"broken_utf8", std::string("\xC3") + "A\xE9\xC3", std::string("\xC3") + "A\xE9\xC3"},
        TConversionCase{"line_breaks", "\xC2\xA9 1999\r\nM" + U(252) + "ller\n", "&copy; 1999\r\nM&uuml;ller\n"},
        // Long ASCII runs around an accented letter (the fast scan skips words).
        TConversionCase{"long_runs", std::string(70, 'a') + U(241) + std::string(40, 'b'),
                        std::string(70, 'a') + "&ntilde;" + std::string(40, 'b')},
        TConversionCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

class EntitiesToCharsTest : public ::testing::TestWithParam<TConversionCase> {};

TEST_P(EntitiesToCharsTest, Converts)
{
    EXPECT_EQ(EntitiesToChars(GetParam().input), GetParam().expected);
    // Single-line cases give the same by line.
    if (GetParam().input.find_first_of("\r\n") == std::string::npos) {
        // Without a line break the whole text is one line, so both functions must agree. The
        // name_over_line_break case is left out here: by line, its "&copy;" would be converted.
        EXPECT_EQ(EntitiesToCharsByLine(GetParam().input), GetParam().expected);
    }
}

// A name runs from "&" to the next ";", even across another "&". In "Tom & Jerry &copy; 1990" the
// name is therefore " Jerry &copy", which is unknown, and the scan goes on after that ";". An
// unknown name doesn't end the scan: "&FRAC14;" stays, yet the "&sup2;" behind it is converted.
// The case of the first letter picks the list and the other letters match in any case, so
// "&EACUTE;" gives 201, "&eACUTE;" gives 233, and "&Copy;" finds nothing among the capitals.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntitiesToCharsTest,
    ::testing::Values(TConversionCase{"eacute", "Caf&eacute;", "Caf" + U(233)},
                      TConversionCase{"capital_list_any_case", "&Eacute;&EACUTE;&EaCuTe;", U(201) + U(201) + U(201)},
                      TConversionCase{"small_list_any_case", "&eACUTE;", U(233)},
                      TConversionCase{"copy_has_no_capital_name", "&COPY; &Copy;", "&COPY; &Copy;"},
                      TConversionCase{"copy_small_first_letter", "&cOPY;", U(169)},
                      TConversionCase{"times_divide", "&times;&divide;", U(215) + U(247)},
                      TConversionCase{"amp_stops_the_name", "&amp;copy;", "&amp;copy;"},
                      TConversionCase{"unknown_short_name", "AT&T; done", "AT&T; done"},
                      TConversionCase{"name_with_blanks", "Tom & Jerry &copy; 1990", "Tom & Jerry &copy; 1990"},
                      TConversionCase{"no_semicolon", "Q&A", "Q&A"},
                      TConversionCase{"query_string", "a.cgi?x=1&y=2", "a.cgi?x=1&y=2"},
                      TConversionCase{"empty_name", "&;", "&;"},
                      // "&;" ends the scan: what follows it stays as it is.
                      TConversionCase{"empty_name_ends_the_scan", "&eacute; &; &eacute;", U(233) + " &; &eacute;"},
                      // An "&" with no ";" later ends the scan too.
                      TConversionCase{"last_amp_without_semicolon", "&copy; a & b", U(169) + " a & b"},
                      TConversionCase{"nbsp_not_known", "&nbsp;&lt;&gt;&quot;", "&nbsp;&lt;&gt;&quot;"},
                      TConversionCase{"numeric_forms", "&#153;&#xE9;", "&#153;&#xE9;"},
                      TConversionCase{"digit_in_name", "&frac12;&FRAC14;&sup2;", U(189) + "&FRAC14;" + U(178)},
                      TConversionCase{"non_letter_first", "&_eacute; &1eacute;", "&_eacute; &1eacute;"},
                      TConversionCase{"long_name", "&eacutee; &eacut;", "&eacutee; &eacut;"},
                      TConversionCase{"accented_in_name", "&" + U(233) + "; x", "&" + U(233) + "; x"},
                      TConversionCase{"adjacent", "&aelig;&AElig;&eth;&ETH;&thorn;&THORN;",
                                      U(230) + U(198) + U(240) + U(208) + U(254) + U(222)},
                      // Taken as one line, a name may hold a line break.
                      TConversionCase{"name_over_line_break", "a & b\r\n&copy;", "a & b\r\n&copy;"},
                      TConversionCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EntityConversionTest, EveryCharacterRoundTrips)
{
    for (int code = 161; code <= 255; ++code) {
        // Places the character after a letter and twice in a row, so two entities without anything
        // between them must also be read back.
        const std::string line = "x" + U(code) + " y" + U(code) + U(code);
        const std::string entities = CharsToEntities(line);
        const std::string name = "&" + std::string(EntityTables().names[code - 161]) + ";";
        EXPECT_EQ(entities, "x" + name + " y" + name + name) << code;
        EXPECT_EQ(EntitiesToChars(entities), line) << code;
        EXPECT_EQ(EntitiesToCharsByLine(entities), line) << code;
    }
}

TEST(EntityConversionTest, ByLineKeepsEachLineToItself)
{
    struct TCase {
        std::string input, expected;
    };
    // The second case shows that a lone LF and a lone CR each end a line, so the "&" in "Q&A"
    // can't reach the ";" of the next line.
    const TCase cases[] = {
        // The "&" of the first line finds no ";" on its line.
        {"a & b\r\n&copy;", "a & b\r\n" + U(169)},
        {"Q&A\n&eacute;\r&Eacute;", "Q&A\n" + U(233) + "\r" + U(201)},
        // "&;" leaves only the rest of its own line.
        {"&; &copy;\r\n&copy;", "&; &copy;\r\n" + U(169)},
        {"&copy;\r\n\r\nx&y", U(169) + "\r\n\r\nx&y"},
    };
    for (const TCase& c : cases) EXPECT_EQ(EntitiesToCharsByLine(c.input), c.expected) << c.input;
}

// Applying the conversion line by line and converting the whole text at once
// by line must agree on any text.
TEST(EntityConversionTest, ByLineMatchesLineByLineConversion)
{
    // Whole entities, their parts and single break characters are mixed, so joining them gives
    // complete entities, unfinished ones, and a CR that meets an LF from another piece.
    const std::vector<std::string> pieces = {"&",    ";",  "copy", "Eacute", "EACUTE",   "amp",  " ",     "x",
                                             "\r\n", "\n", "\r",   "&;",     "&eacute;", U(233), "frac12"};
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Gives 0 to 13 pieces; 0 tests the empty text.
        const int count = static_cast<int>(rng() % 14);
        for (int i = 0; i < count; ++i) text += pieces[rng() % pieces.size()];

        std::string expected;
        std::size_t start = 0;
        while (true) {
            const std::size_t br = text.find_first_of("\r\n", start);
            if (br == std::string::npos) {
                // The rest after the last break, which is empty when the text ends with one.
                expected += EntitiesToChars(text.substr(start));
                break;
            }
            expected += EntitiesToChars(text.substr(start, br - start));
            // CR LF counts as one break: in "a\r\nb" br is 1 and next is 3, while in "a\rb" next
            // is 2. The size check keeps a final CR from looking past the end.
            const std::size_t next =
                (text[br] == '\r' && br + 1 < text.size() && text[br + 1] == '\n') ? br + 2 : br + 1;
            expected += text.substr(br, next - br);
            start = next;
        }
        ASSERT_EQ(EntitiesToCharsByLine(text), expected) << text;
    }
}

} // namespace
