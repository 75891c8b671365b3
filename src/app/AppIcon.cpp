#include "app/AppIcon.h"

#include <wx/filename.h>

#include "app/WxText.h"
#include "platform/Paths.h"

namespace {
wxString PicturePath()
{
    // Installed beside the other resources; in the source tree under app/.
    const wxString folder = Wx(ResourceFolder());
    if (wxFileName::FileExists(folder + "quillet.svg")) return folder + "quillet.svg";
    return folder + "app" + wxFileName::GetPathSeparator() + "quillet.svg";
}
} // namespace

wxBitmapBundle ApplicationPicture(int size) { return wxBitmapBundle::FromSVGFile(PicturePath(), wxSize(size, size)); }

wxIconBundle ApplicationIcons()
{
    wxIconBundle icons;
    const wxBitmapBundle picture = ApplicationPicture(16);
    if (!picture.IsOk()) return icons;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        wxIcon icon;
        icon.CopyFromBitmap(picture.GetBitmap(wxSize(size, size)));
        if (icon.IsOk()) icons.AddIcon(icon);
    }
    return icons;
}
