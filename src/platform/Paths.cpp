#include "platform/Paths.h"

#include <cstdlib>

#ifndef __WXMSW__
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/stdpaths.h>

namespace {
std::string& Override()
{
    static std::string folder;
    return folder;
}

std::string WithSeparator(const wxString& dir)
{
    // DirName takes the whole text as a folder; otherwise its last part would count as a file name
    // and be lost from the path.
    wxFileName fn = wxFileName::DirName(dir);
    return fn.GetPathWithSep().utf8_string();
}
} // namespace

std::string ProgramFilePath() { return wxStandardPaths::Get().GetExecutablePath().utf8_string(); }

void SetProgramDataFolder(const std::string& folder) { Override() = folder; }

bool KeepsFilesBeside(const std::string& programFolder)
{
    const wxString folder = wxString::FromUTF8(programFolder);
    if (!wxFileName::IsDirWritable(folder)) return false;
#ifdef __WXMSW__
    // A program installed under Program Files keeps its files in the user's
    // %APPDATA%\Quillet, as Windows programs do, even where the folder lets
    // it write; elsewhere the folder must take a new file (its attributes
    // alone say nothing of who may write there).
    const wxString dir = wxFileName::DirName(folder).GetPathWithSep().Lower();
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        wxString installed;
        if (!wxGetEnv(variable, &installed) || installed.empty()) continue;
        if (dir.StartsWith(wxFileName::DirName(installed).GetPathWithSep().Lower())) return false;
    }
    wxLogNull quiet; // a folder that refuses the file is an answer, not an error
    const wxString probe = wxFileName::CreateTempFileName(wxFileName::DirName(folder).GetPathWithSep() + "qw");
    if (probe.empty()) return false;
    wxRemoveFile(probe);
#else
    // An installed program (under the system's prefixes, or in a folder
    // that is not the user's) never writes beside itself, whoever runs it:
    // root's files would stay behind in /usr/bin after the package is gone.
    static const char* const kSystemPrefixes[] = {"/usr", "/bin", "/sbin", "/lib", "/opt", "/snap", "/app"};
    const std::string dir = programFolder + "/";
    for (const char* prefix : kSystemPrefixes)
        if (dir.compare(0, std::string(prefix).size() + 1, std::string(prefix) + "/") == 0) return false;
    struct stat st;
    if (stat(programFolder.c_str(), &st) != 0 || st.st_uid != geteuid()) return false;
#endif
    return true;
}

std::string ProgramDataFolder()
{
    if (!Override().empty()) return WithSeparator(wxString::FromUTF8(Override()));
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    return DataFolderForProgramIn(exe.GetPath().utf8_string());
}

std::string DataFolderForProgramIn(const std::string& programFolder)
{
    if (KeepsFilesBeside(programFolder)) return WithSeparator(wxString::FromUTF8(programFolder));
#ifdef __WXMSW__
    wxString data;
    if (wxGetEnv("APPDATA", &data) && !data.empty())
        data += "\\Quillet";
    else
        data = wxStandardPaths::Get().GetUserDataDir();
#else
    const char* xdg = std::getenv("XDG_DATA_HOME");
    wxString data = (xdg && *xdg == '/') ? wxString::FromUTF8(xdg) : wxFileName::GetHomeDir() + "/.local/share";
    data += "/quillet";
#endif
    wxFileName::Mkdir(data, 0700, wxPATH_MKDIR_FULL);
    return WithSeparator(data);
}

std::string ResourceFolder()
{
    // A folder "resources" beside the program (the unpacked Windows program),
    // share/quillet beside the program's bin folder (installed), else the
    // source tree's folder (the build).
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    const wxString sep = wxFileName::GetPathSeparator();
    const wxString beside = exe.GetPath() + sep + "resources";
    // The "icons" folder inside is what proves the place, so an unrelated "resources" folder does
    // not win.
    if (wxFileName::DirExists(beside + sep + "icons")) return WithSeparator(beside);
    wxFileName installed = wxFileName::DirName(exe.GetPath());
    // With the program in /usr/bin, "bin" goes and the path becomes /usr/share/quillet.
    installed.RemoveLastDir();
    installed.AppendDir("share");
    installed.AppendDir("quillet");
    if (wxFileName::DirExists(installed.GetPath() + sep + "icons")) return WithSeparator(installed.GetPath());
    return WithSeparator(wxString::FromUTF8(QUILLET_RESOURCE_DIR));
}
