/*
 * Turns paths between their Windows and Unix forms through functions looked up in kernel32 at run
 * time, and reads deleted files back out of the trash. PrivateWineTrash runs first: it rejects a
 * data folder that is unset or the user's own, and fills in the two folder paths. TrashedCopy
 * takes that result and a Unix name, such as WineUnixName gives, and looks for the entry that
 * records it. Outside Wine the lookups give null, and the names come back empty.
 */
#include "WineTrash.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include <windows.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/string.h>
#include <wx/utils.h>

namespace {

// Wine's own calls from kernel32, there only when the program runs under Wine.
using TUnixNameFn = char*(CDECL*)(LPCWSTR);
using TDosNameFn = WCHAR*(CDECL*)(LPCSTR);
// (Through void (*)(), the type that any function pointer may be cast to and back.)
void (*WineCall(const char* name))()
{
    // GetProcAddress gives null for a name that kernel32 does not export, so callers test the
    // pointer before they call through it.
    return reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name));
}

std::string WineDosName(const std::string& unixPath)
{
    auto fn = reinterpret_cast<TDosNameFn>(WineCall("wine_get_dos_file_name"));
    WCHAR* dosName = fn ? fn(unixPath.c_str()) : nullptr;
    const std::string name = dosName ? wxString(dosName).utf8_string() : "";
    // The name was copied above, because the buffer comes from the process heap and has to be
    // freed here.
    if (dosName) ::HeapFree(::GetProcessHeap(), 0, dosName);
    return name;
}

// Undoes the %XX escapes of a trash entry's Path value.
std::string Unescape(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both digits must be there: "a%20b" becomes "a b", while "100%" and "%zz" stay as they
        // are. The casts keep bytes above 127 from reaching isxdigit as negative values.
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

bool UnderWine() { return WineCall("wine_get_unix_file_name") != nullptr; }

std::string WineUnixName(const std::string& path)
{
    auto fn = reinterpret_cast<TUnixNameFn>(WineCall("wine_get_unix_file_name"));
    char* unixName = fn ? fn(wxString::FromUTF8(path).wc_str()) : nullptr;
    const std::string name = unixName ? unixName : "";
    if (unixName) ::HeapFree(::GetProcessHeap(), 0, unixName);
    return name;
}

TWineTrash PrivateWineTrash()
{
    TWineTrash t;
    wxString data;
    if (!wxGetEnv("XDG_DATA_HOME", &data) || !data.StartsWith("/")) {
        t.why = "XDG_DATA_HOME does not name a folder (tools/windows/wine-run sets it): Wine's Recycle Bin "
                "would be the user's own trash";
        return t;
    }
    // Wine gives the Unix home as \??\unix/home/name.
    wxString home;
    // With the slash in place the comparison below works for either spelling, and "Trash" can be
    // appended directly.
    if (!data.EndsWith("/")) data += "/";
    if (wxGetEnv("WINEHOMEDIR", &home) && home.StartsWith("\\??\\unix") && data == home.Mid(8) + "/.local/share/") {
        t.why = "XDG_DATA_HOME is the user's own data folder";
        return t;
    }
    const std::string trash = WineDosName(data.utf8_string() + "Trash");
    if (trash.empty()) {
        t.why = "no Windows name for " + data.utf8_string();
        return t;
    }
    t.files = trash + "\\files";
    t.info = trash + "\\info";
    t.ok = true;
    return t;
}

std::string TrashedCopy(const TWineTrash& t, const std::string& unixName, bool takeOut)
{
    wxArrayString entries;
    if (wxDirExists(wxString::FromUTF8(t.info)))
        wxDir::GetAllFiles(wxString::FromUTF8(t.info), &entries, "*.trashinfo", wxDIR_FILES);
    for (const wxString& entry : entries) {
        std::ifstream in(entry.wc_str(), std::ios::binary);
        bool match = false;
        for (std::string line; std::getline(in, line);) {
            // The stream is binary and getline removes only the line feed, so a carriage return
            // left at the end would spoil the comparison.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("Path=", 0) == 0 && Unescape(line.substr(5)) == unixName) match = true;
        }
        // Windows refuses to delete a file that is still open this way, so the entry is closed
        // before takeOut removes it.
        in.close();
        if (!match) continue;
        // GetName drops only the last extension: the entry a.txt.trashinfo belongs to the stored
        // file a.txt.
        const wxString stored = wxString::FromUTF8(t.files) + "\\" + wxFileName(entry).GetName();
        std::ifstream file(stored.wc_str(), std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        file.close();
        if (takeOut) {
            wxRemoveFile(stored);
            wxRemoveFile(entry);
        }
        return content.str();
    }
    return "<none>";
}
