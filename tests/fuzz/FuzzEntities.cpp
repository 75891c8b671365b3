// Characters to entities and back gives the text again, whole or line by
// line. The text holds no "&" of its own, which the way back would read as
// the start of an entity.
#include "FuzzCheck.h"
#include "convert/core/Entities.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    // Whatever the input, both directions run to the end.
    (void)EntitiesToChars(text);
    (void)EntitiesToCharsByLine(text);
    for (char& c : text)
        if (c == '&') c = '+';
    const std::string entities = CharsToEntities(text);
    FUZZ_CHECK(EntitiesToChars(entities) == text);
    FUZZ_CHECK(EntitiesToCharsByLine(entities) == text);
    std::string reused = "left over";
    CharsToEntities(text, reused);
    FUZZ_CHECK(reused == entities);
    return 0;
}
