/*
 * Gives the checker its dictionary folders and personal word list path: the system's, unless a
 * non-empty override has been set. Setting an empty list or path brings the system's back.
 */
#include "check/CheckFolders.h"

namespace {
std::vector<std::string>& FoldersOverride()
{
    // Created on first call, so no start-up order matters.
    static std::vector<std::string> folders;
    return folders;
}
std::string& WordListOverride()
{
    static std::string path;
    return path;
}
} // namespace

std::vector<std::string> SystemDictionaryFolders();
std::string SystemWordListPath();

std::vector<std::string> DictionaryFolders()
{
    return FoldersOverride().empty() ? SystemDictionaryFolders() : FoldersOverride();
}

std::string PersonalWordListPath() { return WordListOverride().empty() ? SystemWordListPath() : WordListOverride(); }

void SetDictionaryFolders(const std::vector<std::string>& folders) { FoldersOverride() = folders; }
void SetPersonalWordListPath(const std::string& path) { WordListOverride() = path; }
