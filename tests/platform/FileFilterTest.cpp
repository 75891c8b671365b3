/*
 * Checks that CaseBlindWildcard turns each pattern letter into a two-case bracket while
 * descriptions, digits and punctuation stay, so "*.map2" becomes "*.[mM][aA][pP]2" and an empty
 * filter stays empty.
 */
#include "platform/FileFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, PatternsMatchBothCasesAndNamesStay)
{
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"All Image Types|*.gif;*.jpg|All Files|*.*", "All Image Types|*.[gG][iI][fF];*.[jJ][pP][gG]|All Files|*.*"},
        {"Style Sheets|*.CSS", "Style Sheets|*.[cC][sS][sS]"},
        {"Text|*.html;*.map2", "Text|*.[hH][tT][mM][lL];*.[mM][aA][pP]2"},
        {"", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(CaseBlindWildcard(r.in), r.out) << r.in;
}

} // namespace
