#pragma once
// The web engine behind the live preview lives in a module of its own on
// Linux (libquillet_webview.so beside libpeekhost.so), so that the program
// loads the web view and WebKitGTK only when the pane is first shown. The
// Windows program links the same engine in.
#include <memory>
#include <string>

#include "livepreview/PreviewEngine.h"

// The engine on wxWebView; nullptr when the system's engine cannot start.
std::unique_ptr<TPreviewEngine> MakeWebPreviewEngine(wxWindow* parent, TPreviewEvents events);

// The module's file, found through the program's run path, and its one
// entry: MakeWebPreviewEngine, with the engine handed over as a pointer.
inline constexpr const char* kPreviewEngineModule = "libquillet_webview.so";
inline constexpr const char* kPreviewEngineEntry = "QuilletMakePreviewEngine";
extern "C" {
using TMakePreviewEngineEntry = TPreviewEngine* (*)(wxWindow* parent, TPreviewEvents* events);
}

// Loads the engine from `file` instead from now on (the tests give a module
// that is not there, or a library without the entry).
void UsePreviewEngineModule(const std::string& file);
