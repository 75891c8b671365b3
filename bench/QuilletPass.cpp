// A small command around the text core, for comparing whole processes with
// other tools: reads a file, runs one pass, writes the result.
//   quillet_pass upper|lower|strip|entities|unentities IN OUT
//   quillet_pass generate BYTES OUT [SEED]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DocGen.h"
#include "convert/Entities.h"
#include "convert/TagCase.h"
#include "convert/TagRemoval.h"
#include "platform/MappedFile.h"

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: quillet_pass upper|lower|strip|entities|unentities IN OUT\n"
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
        out = CharsToEntities(in);
    else if (pass == "unentities")
        out = EntitiesToCharsByLine(in);
    else
        return Usage();
    return Write(argv[3], out) ? 0 : 1;
}
