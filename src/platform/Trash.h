#pragma once
#include <string>

// Moves a file to the desktop's wastebasket instead of deleting it: the
// Recycle Bin on Windows; elsewhere `gio trash` when it is installed, else the
// trash of the freedesktop.org trash rules. false with a reason on failure.
bool MoveToTrash(const std::string& path, std::string& error);

// What the wastebasket is called here: "Recycle Bin" or "Trash".
std::string TrashName();

// The freedesktop.org trash on its own, without gio: the home trash
// ($XDG_DATA_HOME/Trash) for files on the same file system, else the trash at
// the top of the file's file system ($topdir/.Trash/$uid or
// $topdir/.Trash-$uid). The trashed name is written to `trashedAs`.
// (Not on Windows.)
bool MoveToXdgTrash(const std::string& path, std::string& error, std::string* trashedAs = nullptr);
