// Any file's bytes, decoded for the editor and encoded again unchanged, come
// back as they were; line breaks converted and converted back are the text.
#include "FuzzCheck.h"
#include "app/core/DocumentText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TDecodedDocument decoded = DecodeDocument(bytes);
    FUZZ_CHECK(IsValidUtf8(decoded.text));
    const TEncodedDocument encoded = EncodeDocument(decoded.text, decoded.format);
    FUZZ_CHECK(!encoded.switchedToUtf8);
    FUZZ_CHECK(encoded.bytes == bytes);
    FUZZ_CHECK(DecodeDocument(std::string(bytes)).text == decoded.text);

    const std::string lf = ConvertLineBreaks(decoded.text, "\n");
    FUZZ_CHECK(lf.find('\r') == std::string::npos);
    FUZZ_CHECK(ConvertLineBreaks(ConvertLineBreaks(lf, "\r\n"), "\n") == lf);
    return 0;
}
