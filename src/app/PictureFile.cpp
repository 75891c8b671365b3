/*
 * Reads the whole file into memory first and lets wxImage decode it from there, adding the GIF and
 * JPEG handlers only if they are not yet registered.
 */
#include "app/PictureFile.h"

#include <wx/imaggif.h>
#include <wx/imagjpeg.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/SafeFile.h"

bool LoadPictureFile(const std::string& path, wxImage& picture)
{
    picture = wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF)) wxImage::AddHandler(new wxGIFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
    std::string bytes, error;
    if (!ReadFileBytes(path, bytes, error)) return false;
    // Silences wxWidgets' log messages until the function returns.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return picture.LoadFile(stream) && picture.IsOk();
}
