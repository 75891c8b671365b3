#include "app/FrameParts.h"

#include "app/TDiskChangeCheck.h"
#include "app/TEditCommands.h"
#include "app/TFramePart.h"
#include "app/TRecoveryCopies.h"
#include "app/TViewCommands.h"
#include "check/TCheckCommands.h"
#include "convert/TConvertCommands.h"
#include "dialogs/TDialogCommands.h"
#include "dialogs/TLayoutDialogCommands.h"
#include "editing/TColorTools.h"
#include "editing/TMarkupEditing.h"
#include "editing/TSyntaxColoring.h"
#include "editing/TTagCommands.h"
#include "editing/TWritingHelp.h"
#include "generate/TGenerateCommands.h"
#include "livepreview/TLivePreview.h"
#include "sideview/TSideView.h"
#include "tools/TCustomButtons.h"
#include "tools/TTagListCommands.h"
#include "tools/TUserTools.h"
#include "tools/TPreviewCommands.h"
#include "tools/TLinkCheckCommands.h"
#include "tools/TFindInFilesCommands.h"
#include "tools/TReplaceInFilesCommands.h"

namespace {

template <class TPart, class... TArgs>
TPart& Add(std::vector<std::unique_ptr<TFramePart>>& parts, TArgs&&... args)
{
    auto part = std::make_unique<TPart>(std::forward<TArgs>(args)...);
    TPart& made = *part;
    parts.push_back(std::move(part));
    return made;
}

} // namespace

TWindowParts MakeFrameParts(TMainFrame& frame, std::vector<std::unique_ptr<TFramePart>>& parts, TDocumentWindow window)
{
    TWindowParts w;
    // The roles first. Colouring, the markup into the editor, then search and
    // editing, which frees the editor's own shortcuts before the parts with
    // key bindings come; then the document, which the window and the parts
    // ask for its name and format. None of the four hears the window's
    // events, so their order in the list does not matter.
    TSyntaxColoring& coloring = *(w.coloring = &Add<TSyntaxColoring>(parts, frame));
    TMarkupEditing& markup = *(w.markup = &Add<TMarkupEditing>(parts, frame, coloring));
    TEditCommands& editing = *(w.editing = &Add<TEditCommands>(parts, frame, coloring));
    TDocumentCommands& documents =
        *(w.documents = &Add<TDocumentCommands>(parts, frame, coloring, editing, std::move(window)));
    // The side view: the window shows "dir" in it at start-up and stores its
    // folder on closing.
    w.sideView = &Add<TSideView>(parts, frame, documents, coloring);

    Add<TTagCommands>(parts, frame, markup);
    Add<TConvertCommands>(parts, frame, coloring, editing);
    Add<TDialogCommands>(parts, frame, coloring);
    Add<TLayoutDialogCommands>(parts, frame, coloring);
    Add<TGenerateCommands>(parts, frame, documents, coloring, editing);
    // Customisation and tools, and the colour tools.
    Add<TCustomButtons>(parts, frame, markup);
    Add<TTagListCommands>(parts, frame, markup, coloring);
    Add<TUserTools>(parts, frame);
    Add<TColorTools>(parts, frame, markup);
    // Unsaved work and the document's file.
    Add<TRecoveryCopies>(parts, frame, documents);
    Add<TDiskChangeCheck>(parts, frame, documents);
    Add<TPreviewCommands>(parts, frame, documents);
    // The live preview beside the editor.
    Add<TLivePreview>(parts, frame, documents);
    // Completion, closing and matching tags, line numbers and folding.
    Add<TWritingHelp>(parts, frame, markup, coloring);
    // Check Links over the side view's folder.
    Add<TLinkCheckCommands>(parts, frame, documents, *w.sideView);
    // Find in Files and Replace in Files (PCRE2).
    Add<TFindInFilesCommands>(parts, frame, documents, *w.sideView);
    Add<TReplaceInFilesCommands>(parts, frame, documents, *w.sideView);
    // Checking as you type and Format Document.
    Add<TCheckCommands>(parts, frame, coloring);
    // View > Refresh and the Help menu.
    Add<TViewCommands>(parts, frame, coloring);
    return w;
}
