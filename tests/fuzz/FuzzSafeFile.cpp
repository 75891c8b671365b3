// What the safe writer writes reads back byte for byte, over a file that
// held something else before.
#include <unistd.h>

#include "FuzzCheck.h"
#include "platform/SafeFile.h"

namespace {

const std::string& Folder()
{
    // The static is filled once per process, so all inputs work in one folder and page.html
    // already holds the previous input's bytes when a new one starts. mkdtemp replaces the X's in
    // the buffer it is given, hence the writable string.
    static const std::string folder = [] {
        const char* shm = "/dev/shm";
        std::string base = access(shm, W_OK) == 0 ? shm : "/tmp";
        std::string pattern = base + "/quillet-fuzz-XXXXXX";
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = Folder() + "/page.html";
    std::string error, back;
    FUZZ_CHECK(WriteFileSafely(path, bytes, error));
    FUZZ_CHECK(ReadFileBytes(path, back, error));
    FUZZ_CHECK(back == bytes);
    // The second content is shorter, so bytes left from the first would show up: 5 bytes are
    // followed by 2, and an input of 0 or 1 byte ends as an empty file.
    FUZZ_CHECK(WriteFileSafely(path, bytes.substr(0, size / 2), error));
    FUZZ_CHECK(ReadFileBytes(path, back, error));
    FUZZ_CHECK(back == bytes.substr(0, size / 2));
    return 0;
}
