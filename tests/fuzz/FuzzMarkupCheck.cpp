// The checker's input path on any bytes (invalid UTF-8, NUL bytes, broken
// markup): HTML problems, the words spelling looks at, the page's language
// and Format Document never crash, and every place they give lies inside
// the text and agrees with itself.
#include "FuzzCheck.h"
#include "check/FormatDocument.h"
#include "check/MarkupCheck.h"
#include "check/SpellWords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const TProblem& p : CheckMarkup(text)) {
        FUZZ_CHECK(p.offset <= text.size());
        FUZZ_CHECK(p.length <= text.size() - p.offset);
        FUZZ_CHECK(!p.message.empty());
        std::size_t line = 0, column = 0;
        PlaceOfOffset(text, p.offset, line, column);
        FUZZ_CHECK(line == p.line && column == p.column);
        FUZZ_CHECK(OffsetOfPlace(text, p.line, p.column) == p.offset);
    }

    std::size_t after = 0;
    for (const TSpellWord& w : SpellWords(text)) {
        FUZZ_CHECK(w.offset >= after);
        FUZZ_CHECK(w.length >= 2 && w.offset + w.length <= text.size());
        const std::string_view word = text.substr(w.offset, w.length);
        FUZZ_CHECK(word.find_first_of("<> \t\r\n&;") == std::string_view::npos);
        after = w.offset + w.length;
    }
    (void)DictionaryName(PageLanguage(text));

    const TFormatResult formatted = FormatDocument(text, {});
    if (formatted.ok) FUZZ_CHECK(CaretAfterFormat(text, size / 2, formatted.text) <= formatted.text.size());
    return 0;
}
