#include "app/QuilletApp.h"

#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/image.h>

#include "app/TfrmMain.h"
#include "platform/SafeFile.h"

bool TQuilletApp::OnInit()
{
    SetAppName("Quillet");
    SetAppDisplayName("Quillet");
    wxInitAllImageHandlers();
    PrepareSafeWrites();
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i) params.push_back(argv[i].utf8_string());
    auto* frame = new TfrmMain(params, wxGetCwd().utf8_string());
    SetTopWindow(frame);
    return true;
}
