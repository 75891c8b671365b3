#pragma once
#include "app/DocumentRole.h"
#include "app/TFramePart.h"

class wxMenuEvent;

// The browser previews: Tools > Update Web Browser (F9) in the default
// browser, and the two browser buttons in the preview library's browsers.
// Each saves the document first and hands the browser its local path or its
// address on the user's server.
class TPreviewCommands : public TFramePart {
public:
    TPreviewCommands(TMainFrame& frame, TDocumentRole& documents);

private:
    TDocumentRole& documents_;

    void ToolsBrowserClick() { updateBrowser(0); }
    void btnIexploreClick() { updateBrowser(1); }
    void btnNetscapeClick() { updateBrowser(2); }
    // 0: the default browser, through the shell; 1 or 2: the library's.
    void updateBrowser(int browser);
    // When the Tools menu opens: Update Web Browser is enabled while the
    // "browser" setting is not empty.
    void MenuOpened(wxMenuEvent& event);
};
