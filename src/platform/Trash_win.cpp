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
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    const int rc = ::SHFileOperationW(&op);
    if (rc != 0 || op.fAnyOperationsAborted) {
        error = "the Recycle Bin refused it (code " + std::to_string(rc) + ")";
        return false;
    }
    return true;
}

std::string TrashName() { return "Recycle Bin"; }
