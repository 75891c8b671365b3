#include "platform/Trash.h"

#include <windows.h>
#include <shellapi.h>

#include <wx/string.h>

bool MoveToTrash(const std::string& path, std::string& error)
{
    // The list of names ends with an empty name: two zero characters.
    std::wstring from = wxString::FromUTF8(path).ToStdWstring();
    from.push_back(L'\0');
    SHFILEOPSTRUCTW op = {};
    op.hwnd = ::GetActiveWindow();
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    // The user has been asked already. When the Recycle Bin cannot take the
    // file (a drive without one, a file too large for it), the shell would
    // delete it for good without a word; FOF_WANTNUKEWARNING makes it ask
    // first, and No keeps the file.
    op.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_SILENT | FOF_NOERRORUI;
    const int rc = ::SHFileOperationW(&op);
    if (op.fAnyOperationsAborted) {
        error = "it cannot go there, and it was kept";
        return false;
    }
    if (rc != 0) {
        error = "the Recycle Bin refused it (code " + std::to_string(rc) + ")";
        return false;
    }
    return true;
}

std::string TrashName() { return "Recycle Bin"; }
