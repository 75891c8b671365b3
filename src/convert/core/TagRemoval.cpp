/*
 * Builds the tagless text in one forward pass, appending the run in front of each complete tag
 * and, after the loop, whatever follows the last one.
 */
#include "convert/core/TagRemoval.h"

#include <cstring>

void RemoveAllTags(std::string_view text, TTagRemovalResult& result)
{
    result.removed = false;
    result.brokenTag = false;
    result.brokenTagPos = 0;
    std::string& out = result.text;
    out.clear();
    out.reserve(text.size());
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    for (;;) {
        const char* b = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
        if (!b) break;
        const char* a = static_cast<const char*>(std::memchr(b + 1, '>', static_cast<std::size_t>(end - b - 1)));
        if (!a) {
            result.brokenTag = true;
            // The run from p to b is not in out yet, so its length is added: for "a<b>cd<e" that
            // is 1 + 2 = 3, where "<" stands in "acd<e".
            result.brokenTagPos = out.size() + static_cast<std::size_t>(b - p);
            break;
        }
        out.append(p, b);
        result.removed = true;
        p = a + 1;
    }
    out.append(p, end);
}

TTagRemovalResult RemoveAllTags(std::string_view text)
{
    TTagRemovalResult result;
    RemoveAllTags(text, result);
    return result;
}
