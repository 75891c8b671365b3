#pragma once
#include <memory>
#include <vector>

class TFramePart;
class TMainFrame;

// Creates every part of the main window, in the order their commands are
// bound. A new part is one line in FrameParts.cpp.
std::vector<std::unique_ptr<TFramePart>> MakeFrameParts(TMainFrame& frame);
