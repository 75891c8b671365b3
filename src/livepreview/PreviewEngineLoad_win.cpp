// The Windows program links the web view in: the engine is always at hand.
#include "livepreview/PreviewEngineModule.h"

std::unique_ptr<TPreviewEngine> MakePreviewEngine(wxWindow* parent, TPreviewEvents events, std::string& problem)
{
    problem.clear();
    return MakeWebPreviewEngine(parent, std::move(events));
}
