// A small command around the text core, for comparing whole processes with
// other tools: reads a file, runs one pass, writes the result.
//   quillet_pass upper|lower|strip|entities|unentities IN OUT
//   quillet_pass generate BYTES OUT [SEED]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DocGen.h"
#include "convert/core/Entities.h"
#include "convert/core/TagCase.h"
#include "convert/core/TagRemoval.h"
#include "platform/MappedFile.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: quillet_pass upper|lower|strip|entities|unentities IN OUT\n"
                         "       quillet_pass generate BYTES OUT [SEED]\n");
    return 2;
}

bool Write(const char* path, const std::string& bytes)
{
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Runs a conversion that works line by line on pieces of about 1 MiB, cut
// after a line feed, and writes each result as it comes: the whole result
// never exists, so the pass touches one piece's worth of fresh memory
// instead of the document's size (faulting in 10 MB of new pages was a third
// of the run).
template <class TConvert>
bool WriteInPieces(const char* path, std::string_view in, TConvert convert)
{
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    constexpr std::size_t kPiece = 1 << 20;
    std::string out;
    bool ok = true;
    for (std::size_t at = 0; at < in.size() && ok;) {
        std::size_t end = std::min(in.size(), at + kPiece);
        if (end < in.size()) {
            const std::size_t lf = in.find('\n', end);
            end = lf == std::string_view::npos ? in.size() : lf + 1;
        }
        convert(in.substr(at, end - at), out);
        ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
        at = end;
    }
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return Usage();
    std::string pass = argv[1];
    if (pass == "generate") {
        std::size_t bytes = std::strtoull(argv[2], nullptr, 10);
        std::uint32_t seed = argc > 4 ? static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)) : 1;
        return Write(argv[3], GenerateHtmlDocument(bytes, seed)) ? 0 : 1;
    }
    TMappedFile file;
    std::string error;
    if (!file.Open(argv[2], error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    std::string_view in = file.View();
    std::string out;
    if (pass == "upper" || pass == "lower")
        out = ConvertAllCase(in, pass == "upper").text;
    else if (pass == "strip")
        out = RemoveAllTags(in).text;
    else if (pass == "entities")
        return WriteInPieces(argv[3], in, [](std::string_view t, std::string& o) { CharsToEntities(t, o); }) ? 0 : 1;
    else if (pass == "unentities")
        return WriteInPieces(argv[3], in, [](std::string_view t, std::string& o) { EntitiesToCharsByLine(t, o); }) ? 0
                                                                                                                   : 1;
    else
        return Usage();
    return Write(argv[3], out) ? 0 : 1;
}
