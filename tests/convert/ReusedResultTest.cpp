/*
 * Checks the forms of the conversions that write into a result supplied by the caller. Each one is
 * first run on a long text and then on a shorter one with the same result object, which must then
 * equal what the returning form gives for the shorter text. The first call of each pair is there
 * only to leave old content behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "convert/core/Entities.h"
#include "convert/core/LineConversions.h"
#include "convert/core/TagCase.h"
#include "convert/core/TagRemoval.h"

namespace {

// The forms that fill a result given to them must not keep anything of an
// earlier, longer result or its flags.
TEST(ReusedResultTest, GivesTheSameAsAFreshResult)
{
    // Holds tags, an accented letter, an entity, a line break and a lone "<", so the various
    // conversions all have something to work on.
    const std::string earlier =
        "<p>earlier text that is much longer than the next one, caf\xC3\xA9 &copy;</p>\r\n<b>x</b> a < b";
    // The empty text is the strictest case: with nothing to write, old content would stay visible
    // if the result weren't cleared.
    const std::string texts[] = {"<A HREF=\"X.html\">Go</A>\r\nCaf&eacute; \xC2\xA9\r\nz", "", "a\r\nb"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string out;
        CharsToEntities(earlier, out);
        CharsToEntities(text, out);
        EXPECT_EQ(out, CharsToEntities(text));
        EntitiesToChars(earlier, out);
        EntitiesToChars(text, out);
        EXPECT_EQ(out, EntitiesToChars(text));
        EntitiesToCharsByLine(earlier, out);
        EntitiesToCharsByLine(text, out);
        EXPECT_EQ(out, EntitiesToCharsByLine(text));

        TTagCaseResult cased;
        // The case option differs between the two calls, so the first setting must not carry over
        // either.
        ConvertAllCase(earlier, true, cased);
        ConvertAllCase(text, false, cased);
        const TTagCaseResult freshCase = ConvertAllCase(text, false);
        EXPECT_EQ(cased.text, freshCase.text);
        EXPECT_EQ(cased.changed, freshCase.changed);
        EXPECT_EQ(cased.brokenTag, freshCase.brokenTag);

        TTagRemovalResult removed;
        RemoveAllTags(earlier, removed);
        RemoveAllTags(text, removed);
        const TTagRemovalResult freshRemoval = RemoveAllTags(text);
        EXPECT_EQ(removed.text, freshRemoval.text);
        EXPECT_EQ(removed.removed, freshRemoval.removed);
        EXPECT_EQ(removed.brokenTag, freshRemoval.brokenTag);

        // Shared by joining and list making, so the list calls also start from a result that
        // another function filled.
        TTextReplacement r;
        JoinSelectedLines(earlier, 0, earlier.size(), r);
        JoinSelectedLines(text, 0, text.size(), r);
        const TTextReplacement freshJoin = JoinSelectedLines(text, 0, text.size());
        EXPECT_EQ(r.text, freshJoin.text);
        EXPECT_EQ(r.start, freshJoin.start);
        EXPECT_EQ(r.length, freshJoin.length);
        EXPECT_EQ(r.caret, freshJoin.caret);
        EXPECT_EQ(r.changed, freshJoin.changed);

        ConvertLinesToList(earlier, 0, earlier.size(), false, false, "\r\n", r);
        ConvertLinesToList(text, 0, text.size(), true, true, "\r\n", r);
        // Leaves out the line break that the call above passes, so this also needs the default to
        // be CR LF.
        const TTextReplacement freshList = ConvertLinesToList(text, 0, text.size(), true, true);
        EXPECT_EQ(r.text, freshList.text);
        EXPECT_EQ(r.start, freshList.start);
        EXPECT_EQ(r.length, freshList.length);
        EXPECT_EQ(r.caret, freshList.caret);
    }
}

} // namespace
