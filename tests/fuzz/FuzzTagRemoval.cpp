// Removing all tags gives what a plain scan gives: every "<" up to its next
// ">" goes; at a "<" with no ">" after it the rest stays.
#include "FuzzCheck.h"
#include "convert/core/TagRemoval.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string expected;
    bool removed = false, broken = false;
    std::size_t brokenPos = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            expected += text[i];
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            broken = true;
            brokenPos = expected.size();
            expected.append(text.substr(i));
            break;
        }
        removed = true;
        i = close;
    }
    const TTagRemovalResult r = RemoveAllTags(text);
    FUZZ_CHECK(r.text == expected);
    FUZZ_CHECK(r.removed == removed);
    FUZZ_CHECK(r.brokenTag == broken);
    if (broken) FUZZ_CHECK(r.brokenTagPos == brokenPos);
    return 0;
}
