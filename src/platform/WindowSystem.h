#pragma once

// Settings of the window system the program asks for before its first
// window exists (call it before the GUI library starts).
void PrepareWindowSystem();
