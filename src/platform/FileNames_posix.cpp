/*
 * Converts paths both ways through one shared conversion, so that a byte that is not UTF-8
 * survives the trip through wxWidgets.
 */
#include "platform/FileNames.h"

#include <wx/strconv.h>

namespace {
wxMBConv& NameConversion()
{
    // Static, because wxConvFileName keeps a pointer to it.
    static wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conv;
}
} // namespace

void UseFileSystemNames() { wxConvFileName = &NameConversion(); }

wxString WxPath(const std::string& path) { return wxString(path.c_str(), NameConversion()); }

std::string PathBytes(const wxString& path)
{
    const wxCharBuffer bytes = NameConversion().cWC2MB(path.wc_str());
    return bytes.data() ? std::string(bytes.data()) : std::string();
}
