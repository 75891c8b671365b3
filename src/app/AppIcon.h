#pragma once
#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

// The application's picture, drawn once as resources/app/quillet.svg (installed
// as share/quillet/quillet.svg): the window's icons and the About box's picture.
wxBitmapBundle ApplicationPicture(int size);
wxIconBundle ApplicationIcons();
