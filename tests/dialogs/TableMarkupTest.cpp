/*
 * Checks table markup from the row and column fields up to the edited document. TableLines gives
 * the lines, TableMarkup turns them into an edit for the end of the text, and TableWarning judges
 * the typed counts beforehand. The line list starts and ends with an empty string, which become
 * blank lines or line ends depending on how the document finishes.
 */
#include <gtest/gtest.h>

#include "dialogs/core/TableMarkup.h"

namespace {

using Lines = std::vector<std::string>;

// Fills in the two counts and leaves the other fields at their defaults, which add no attribute to
// the start tag.
TTableFields Table(const std::string& rows, const std::string& cols)
{
    TTableFields f;
    f.rows = rows;
    f.cols = cols;
    return f;
}

struct TableCase {
    const char* what;
    TTableFields fields;
    bool lowerCase;
    Lines expected;
};

TEST(TableMarkupTest, TableLines)
{
    TTableFields twoByTwo = Table("2", "2");
    twoByTwo.border = "1";
    twoByTwo.width = "100%";
    twoByTwo.align = "center";

    TTableFields upper = Table("1", "1");
    upper.border = "1";
    upper.width = "100%";
    upper.padding = "2";
    upper.spacing = "2";
    upper.align = "center";

    // Mixed-case values show which ones follow the tag case: align becomes LEFT, but the width
    // stays Auto. With no columns the row tags are still written, with nothing between them.
    TTableFields typedValues = Table("1", "0");
    typedValues.width = "Auto";
    typedValues.align = "Left";

    const std::vector<TableCase> cases = {
        {"2 by 2 lower",
         twoByTwo,
         true,
         {"", R"(<table border="1" width="100%" align="center">)", "<tr>", "  <td></td>", "  <td></td>", "</tr>",
          "<tr>", "  <td></td>", "  <td></td>", "</tr>", "</table>", ""}},
        {"2 by 2 upper",
         twoByTwo,
         false,
         {"", R"(<TABLE BORDER="1" WIDTH="100%" ALIGN="CENTER">)", "<TR>", "  <TD></TD>", "  <TD></TD>", "</TR>",
          "<TR>", "  <TD></TD>", "  <TD></TD>", "</TR>", "</TABLE>", ""}},
        {"upper with padding and spacing",
         upper,
         false,
         {"", R"(<TABLE BORDER="1" WIDTH="100%" CELLPADDING="2" CELLSPACING="2" ALIGN="CENTER">)", "<TR>",
          "  <TD></TD>", "</TR>", "</TABLE>", ""}},
        {"bare start tag", Table("1", "1"), true, {"", "<table>", "<tr>", "  <td></td>", "</tr>", "</table>", ""}},
        {"bare upper, rows 0", Table("0", "3"), false, {"", "<TABLE>", "</TABLE>", ""}},
        {"negative rows", Table("-2", "3"), true, {"", "<table>", "</table>", ""}},
        {"no columns; only align upper-cased",
         typedValues,
         false,
         {"", R"(<TABLE WIDTH="Auto" ALIGN="LEFT">)", "<TR>", "</TR>", "</TABLE>", ""}},
    };
    for (const TableCase& c : cases) {
        EXPECT_EQ(TableLines(c.fields, c.lowerCase), c.expected) << c.what;
        // Zero and negative counts raise no warning; they just produce no rows or no cells.
        EXPECT_EQ(TableWarning(c.fields), "") << c.what;
    }
}

TEST(TableMarkupTest, AppendedAtTheEndWhateverTheCaret)
{
    TTableFields f = Table("0", "0");
    TMarkupDocument doc{"one\r\ntwo\r\n", 2, 3};
    // The open-line flag must come from the same text the edit is applied to, or the breaks at the
    // join would be wrong.
    TMarkupDocument out = ApplyMarkupEdit(doc, TableMarkup(f, true, DocumentEndsOpen(doc.text)));
    EXPECT_EQ(out.text, "one\r\ntwo\r\n\r\n<table>\r\n</table>\r\n\r\n");
    EXPECT_EQ(out.selStart, out.text.size());
    EXPECT_EQ(out.selLength, 0u);

    // After an open last line the empty first line only ends that line.
    TMarkupDocument open{"one", 0, 0};
    out = ApplyMarkupEdit(open, TableMarkup(f, true, DocumentEndsOpen(open.text)));
    EXPECT_EQ(out.text, "one\r\n<table>\r\n</table>\r\n\r\n");

    out = ApplyMarkupEdit({"", 0, 0}, TableMarkup(f, false, false));
    // An empty document does not count as open, so the empty first line shows up as a real blank
    // line.
    EXPECT_EQ(out.text, "\r\n<TABLE>\r\n</TABLE>\r\n\r\n");
}

struct WarningCase {
    const char* rows;
    const char* cols;
    std::string expected;
};

TEST(TableMarkupTest, RowsAndColsMustBeWholeNumbers)
{
    // Rows are checked before columns, so 2x by x complains about the rows. The limit is
    // inclusive: 1000 by 1000 is exactly 1,000,000 cells and passes, while 1001 by 1000 is
    // 1,001,000 and fails. Rows above the limit are refused even with 0 columns. Negative rows
    // pass with a huge column count.
    const std::vector<WarningCase> cases = {
        {"abc", "1", "The number of rows is not a whole number."},
        {"", "1", "The number of rows is not a whole number."},
        {"2x", "x", "The number of rows is not a whole number."},
        {"99999999999", "1", "The number of rows is not a whole number."},
        {"2", "1.5", "The number of columns is not a whole number."},
        {"2", "-", "The number of columns is not a whole number."},
        {" 3 ", "+2", ""},
        {"1000", "1000", ""},
        {"1001", "1000", "The table is too large: it can have at most 1,000,000 cells."},
        {"1000001", "0", "The table is too large: it can have at most 1,000,000 cells."},
        {"-5", "2147483647", ""},
    };
    for (const WarningCase& c : cases) {
        EXPECT_EQ(TableWarning(Table(c.rows, c.cols)), c.expected) << c.rows << " x " << c.cols;
    }
    EXPECT_EQ(ParseTableCount(" -12 "), -12);
    EXPECT_EQ(ParseTableCount("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 alone does not fit an int, and the minus sign is
    // applied only after the literal is read.
    EXPECT_EQ(ParseTableCount("-2147483648"), -2147483647 - 1);
    // One above the largest 32-bit value is rejected rather than wrapped or clamped.
    EXPECT_FALSE(ParseTableCount("2147483648"));
    EXPECT_FALSE(ParseTableCount("1 2"));
}

} // namespace
