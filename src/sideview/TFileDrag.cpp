/*
 * Takes files dropped on a window and, when that window is a styled text control, dragged text
 * too. While a drag hovers, and again at the drop, the target asks the component whether it
 * accepts files. OnData then fetches the data and passes file names to ReceiveFiles or text to the
 * editor. ReceiveFiles fills the lists before it raises OnDrop, so the handler can read them from
 * the sender.
 */
#include "sideview/TFileDrag.h"

#include <wx/stc/stc.h>
#include <wx/window.h>

#include "platform/FileNames.h"
#include "sideview/core/SideRules.h"

TFileDrag::TFileDrag(wxWindow* owner) : owner_(owner)
{
    if (!owner_) {
        enableDrop_ = false;
        return;
    }
    // The window owns the target and deletes it. The cast gives null for another kind of window,
    // which then takes files only.
    owner_->SetDropTarget(new TFileDropTarget(*this, dynamic_cast<wxStyledTextCtrl*>(owner_)));
}

TFileDrag::~TFileDrag()
{
    // The target refers to this component; the window must not keep it.
    if (owner_) owner_->SetDropTarget(nullptr);
}

void TFileDrag::SetEnableDrop(bool enable)
{
    // The target stays in place for dragged text; files are refused while
    // drops are off.
    enableDrop_ = enable && owner_ != nullptr;
}

bool TFileDrag::ReceiveFiles(const wxArrayString& files)
{
    if (!AcceptsFiles()) return false;
    // A refused drop has returned above and leaves the previous lists intact. One index means the
    // same file in all three.
    nameWithPath_.clear();
    nameOnly_.clear();
    extension_.clear();
    for (const wxString& file : files) {
        const TDroppedName d = SplitDroppedPath(PathBytes(file));
        nameWithPath_.push_back(d.nameWithPath);
        nameOnly_.push_back(d.nameOnly);
        extension_.push_back(d.extension);
    }
    if (OnDrop) OnDrop(*this);
    return true;
}

// ---------------------------------------------------------------------------

TFileDropTarget::TFileDropTarget(TFileDrag& drag, wxStyledTextCtrl* editor)
    : drag_(drag), editor_(editor), files_(new wxFileDataObject), text_(new wxTextDataObject),
      composite_(new wxDataObjectComposite)
{
    // Files first: a drag that offers both (a file manager's) counts as files.
    composite_->Add(files_, true);
    // The composite owns what is added to it; a text object left out must be deleted here.
    if (editor_)
        composite_->Add(text_);
    else
        delete text_, text_ = nullptr;
    SetDataObject(composite_);
}

bool TFileDropTarget::DraggingFiles() { return GetMatchingPair() == wxDataFormat(wxDF_FILENAME); }

wxDragResult TFileDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    if (DraggingFiles()) return drag_.AcceptsFiles() ? wxDragCopy : wxDragNone;
    return editor_ ? editor_->DoDragEnter(x, y, def) : wxDragNone;
}

wxDragResult TFileDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def)
{
    if (DraggingFiles()) return drag_.AcceptsFiles() ? wxDragCopy : wxDragNone;
    return editor_ ? editor_->DoDragOver(x, y, def) : wxDragNone;
}

void TFileDropTarget::OnLeave()
{
    if (editor_) editor_->DoDragLeave();
}

bool TFileDropTarget::OnDrop(wxCoord, wxCoord)
{
    // False ends the drop here, without a call to OnData.
    if (DraggingFiles()) return drag_.AcceptsFiles();
    return editor_ != nullptr;
}

wxDragResult TFileDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    // The received format is known only after GetData has filled the composite.
    if (!GetData()) return wxDragNone;
    if (composite_->GetReceivedFormat() == wxDataFormat(wxDF_FILENAME)) {
        // Files are copied references, never moved away from their source.
        return DropFiles(files_->GetFilenames()) ? wxDragCopy : wxDragNone;
    }
    if (editor_ && text_) return editor_->DoDropText(x, y, text_->GetText()) ? def : wxDragNone;
    return wxDragNone;
}

bool TFileDropTarget::DropFiles(const wxArrayString& files) { return drag_.ReceiveFiles(files); }
