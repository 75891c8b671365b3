// Builds whose wxWidgets has no web view: there is no engine to make.
#include "livepreview/PreviewEngine.h"

std::unique_ptr<TPreviewEngine> MakePreviewEngine(wxWindow*, TPreviewEvents, std::string& problem)
{
    problem.clear();
    return nullptr;
}
