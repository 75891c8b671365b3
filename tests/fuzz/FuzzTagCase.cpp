// Changing the case of all tags keeps the length and changes only ASCII
// letters inside tags, each into the case asked for; at a "<" with no ">"
// after it nothing further changes.
#include "FuzzCheck.h"
#include "convert/core/TagCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool upper = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const TTagCaseResult r = ConvertAllCase(text, upper);
    FUZZ_CHECK(r.text.size() == text.size());
    bool inTag = false;
    bool changed = false;
    std::size_t brokenAt = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inTag && c == '<') {
            inTag = true;
            if (brokenAt == std::string_view::npos && text.find('>', i + 1) == std::string_view::npos) brokenAt = i;
        } else if (inTag && c == '>') {
            inTag = false;
        }
        if (r.text[i] == c) continue;
        changed = true;
        FUZZ_CHECK(inTag && i < brokenAt);
        if (upper)
            FUZZ_CHECK(c >= 'a' && c <= 'z' && r.text[i] == c - 32);
        else
            FUZZ_CHECK(c >= 'A' && c <= 'Z' && r.text[i] == c + 32);
    }
    FUZZ_CHECK(r.changed == changed);
    FUZZ_CHECK(r.brokenTag == (brokenAt != std::string_view::npos));
    if (r.brokenTag) FUZZ_CHECK(r.brokenTagPos == brokenAt);
    return 0;
}
