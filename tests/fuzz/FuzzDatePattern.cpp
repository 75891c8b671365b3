// Any pattern with any date formats, in time linear in the pattern; a
// pattern without letters and separators is copied as it is.
#include "FuzzCheck.h"
#include "platform/DatePattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput in(data, size);
    TDateTime when;
    when.year = static_cast<int>(in.Number()) - 30000;
    when.month = static_cast<signed char>(in.Byte());
    when.day = static_cast<signed char>(in.Byte());
    when.hour = static_cast<signed char>(in.Byte());
    when.minute = static_cast<signed char>(in.Byte());
    when.second = static_cast<signed char>(in.Byte());
    when.weekday = static_cast<signed char>(in.Byte());
    TDateLocale locale;
    locale.shortDate = std::string(in.Text());
    locale.longDate = std::string(in.Text());
    locale.shortTime = std::string(in.Text());
    const std::string pattern(in.rest());
    const std::string out = FormatDatePattern(pattern, when, locale);
    bool plain = true;
    for (char c : pattern)
        if (((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '/' || c == ':') plain = false;
    if (plain) FUZZ_CHECK(out == pattern);
    return 0;
}
