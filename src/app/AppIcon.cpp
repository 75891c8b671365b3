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
    // Up to 128 px, the largest a task switcher takes from a window; the
    // desktop's launchers take the installed icons. A 256 px picture cost
    // the window 0.6 MiB: the picture, GTK's copy of it and, while the
    // window is made, the window system's form of it at 8 bytes a pixel.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        wxIcon icon;
        icon.CopyFromBitmap(picture.GetBitmap(wxSize(size, size)));
        if (icon.IsOk()) icons.AddIcon(icon);
    }
    return icons;
}
