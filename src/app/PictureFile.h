#pragma once
#include <string>

#include <wx/image.h>

// Loads a GIF or JPEG picture through the program's one file reader, so that
// a FIFO or a device with a picture's name is refused instead of waited on
// or read without end. False (and `picture` not ok) for anything that is no
// readable picture; nothing is reported.
bool LoadPictureFile(const std::string& path, wxImage& picture);
