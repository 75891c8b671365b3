// Find and Replace All agree with a plain search that compares the
// lower-cased texts at every position.
#include <optional>

#include "FuzzCheck.h"
#include "app/core/SearchText.h"

namespace {

// Finds the first match at or after from, byte for byte; the callers pass both texts lower-cased
// already.
std::size_t PlainSearch(const std::string& hay, const std::string& needle, std::size_t from)
{
    if (needle.empty()) return std::string::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i)
        if (hay.compare(i, needle.size(), needle) == 0) return i;
    return std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput in(data, size);
    const std::size_t from = in.Number();
    const std::string what(in.Text());
    const std::string with(in.Text());
    const std::string text(in.rest());
    const std::string hay = LowerCaseText(text);
    const std::string needle = LowerCaseText(what);
    // Positions found in hay are used below to cut the original text, which works only while
    // lower-casing keeps the length.
    FUZZ_CHECK(hay.size() == text.size());

    const std::optional<std::size_t> at = SearchFrom(text, what, from);
    // A start beyond the text counts as not found, settled here before the loop adds the needle
    // length to it.
    const std::size_t plain = from > text.size() ? std::string::npos : PlainSearch(hay, needle, from);
    FUZZ_CHECK(at ? *at == plain : plain == std::string::npos);

    const TReplaceAll r = ReplaceAll(text, what, with);
    FUZZ_CHECK(r.acted == !what.empty());
    if (!r.acted) return 0;
    std::string expected;
    std::size_t count = 0, copied = 0, lastEnd = 0;
    // Going on after the whole match keeps matches apart: "aa" in "aaa" is replaced once and the
    // last "a" is copied.
    for (std::size_t p; (p = PlainSearch(hay, needle, copied)) != std::string::npos;) {
        expected.append(text, copied, p - copied);
        expected += with;
        // Measured in the new text, behind the replacement; it stays 0 when nothing matches.
        lastEnd = expected.size();
        copied = p + needle.size();
        ++count;
    }
    expected.append(text, copied, std::string::npos);
    FUZZ_CHECK(r.text == expected);
    FUZZ_CHECK(r.count == count);
    FUZZ_CHECK(r.lastEnd == lastEnd);
    return 0;
}
