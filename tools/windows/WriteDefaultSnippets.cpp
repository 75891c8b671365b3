// Writes the snippet files a new installation starts with into the folder
// given: the tag list with its default entries, as the program writes it when
// the file is missing. The quick scripts have no default text: missing ones
// read as empty. Used when the Windows zip is packed.
#include <cstdio>
#include <string>

#include "platform/SafeFile.h"
#include "tools/SnippetFiles.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: WriteDefaultSnippets FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    std::string error;
    if (!WriteFileSafely(folder + kTagListFile, WriteSnippetLines(DefaultTagList(), TDocumentFormat{}), error)) {
        std::fprintf(stderr, "%s: %s\n", (folder + kTagListFile).c_str(), error.c_str());
        return 1;
    }
    return 0;
}
