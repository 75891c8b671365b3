// The entry of libquillet_webview.so that the program looks up by name.
#include "livepreview/PreviewEngineModule.h"

extern "C" __attribute__((visibility("default"))) TPreviewEngine* QuilletMakePreviewEngine(wxWindow* parent,
                                                                                           TPreviewEvents* events)
{
    return MakeWebPreviewEngine(parent, std::move(*events)).release();
}
