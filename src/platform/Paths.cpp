/*
 * Works out the program's folders from the place of its executable, the environment and an
 * optional override, and gives each folder back as UTF-8 with a separator at the end, so a file
 * name can be appended directly.
 */
#include "platform/Paths.h"

#include <cstdlib>

#include <wx/filename.h>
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

std::string ProgramFilePath()
{
    return wxStandardPaths::Get().GetExecutablePath().utf8_string();
}

void SetProgramDataFolder(const std::string& folder) { Override() = folder; }

std::string ProgramDataFolder()
{
    if (!Override().empty()) return WithSeparator(wxString::FromUTF8(Override()));
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    if (wxFileName::IsDirWritable(exe.GetPath())) return WithSeparator(exe.GetPath());
#ifdef __WXMSW__
    wxString data = wxStandardPaths::Get().GetUserDataDir();
#else
    // A relative XDG_DATA_HOME is ignored, since its meaning would depend on the current folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    wxString data = (xdg && *xdg == '/') ? wxString::FromUTF8(xdg)
                                         : wxFileName::GetHomeDir() + "/.local/share";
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
