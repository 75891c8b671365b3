/*
 * Checks that SplitLines breaks text at CR LF, LF and CR alike, keeps empty lines in between, and
 * gives no lines for empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/core/TextLines.h"

TEST(TextLines, SplitLinesAtEveryKindOfBreak)
{
    using L = std::vector<std::string>;
    const struct {
        const char* text;
        L lines;
    } cases[] = {
        {"", L{}},
        {"one", L{"one"}},
        {"one\r\ntwo", L{"one", "two"}},
        {"one\r\ntwo\r\n", L{"one", "two"}}, // an empty last line is not counted
        {"a\nb\rc\r\nd", L{"a", "b", "c", "d"}},
        {"\r\n\r\n", L{"", ""}},
        {"a\n\rb", L{"a", "", "b"}}, // LF CR is two breaks
        {"a\r", L{"a"}},
    };
    // The input is printed with a failure to tell the cases apart.
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}
