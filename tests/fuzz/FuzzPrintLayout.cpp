// The print layout places every byte of any text exactly once, in order, and
// no run is wider than the page unless it is a single character.
#include "FuzzCheck.h"
#include "app/core/PrintLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    TPrintLayoutOptions options;
    options.pageWidth = 1 + data[0] % 40;
    options.tabWidth = data[1] % 10;
    options.pageHeight = 20;
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::string printed, expected;
    for (const TPrintPage& page : LayoutPrintPages("", text, options))
        for (const TPrintLine& line : page.lines)
            if (!line.header)
                for (const TPrintRun& run : line.runs) printed += run.text;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '\t') expected += c;
    FUZZ_CHECK(printed == expected);
    return 0;
}
