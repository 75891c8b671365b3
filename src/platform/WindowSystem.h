#pragma once

// Settings of the window system the program asks for before its first
// window exists (call it before the GUI library starts).
void PrepareWindowSystem();

// Whether folder watching (wxFileSystemWatcher) can be used. Not under
// Wine: there its directory-change notifications corrupt the program's heap
// and end it within a few minutes.
bool FolderWatchingWorks();
