// The snippet files installed with the program are the lists a first start
// would otherwise make itself.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/core/SnippetFiles.h"

TEST(ShippedSnippets, TagListIsTheDefaultList)
{
    std::ifstream in(std::string(QUILLET_TEST_DATA) + "/../resources/snippets/taglist.htx", std::ios::binary);
    ASSERT_TRUE(in) << "resources/snippets/taglist.htx is missing";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ReadSnippetLines(bytes).lines, DefaultTagList());
    EXPECT_EQ(bytes, WriteSnippetLines(DefaultTagList(), TDocumentFormat{}));
}
