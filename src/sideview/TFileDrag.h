#pragma once
#include <functional>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/dnd.h>

class wxStyledTextCtrl;
class wxWindow;

// The drop component of a window: files dropped on the owner (from the
// shell, the side view or another program) fill three lists and raise
// OnDrop. When the owner is the editor, the same drop target also takes
// dragged text and hands it to the editor, so that moving text inside the
// editor keeps working.
class TFileDrag {
public:
    // `owner` may be null (no window: nothing is hooked and drops stay off).
    explicit TFileDrag(wxWindow* owner);
    ~TFileDrag();
    TFileDrag(const TFileDrag&) = delete;
    TFileDrag& operator=(const TFileDrag&) = delete;

    // Full path of each file of the last drop, in the order of the drop.
    const std::vector<std::string>& NameWithPath() const { return nameWithPath_; }
    // The part after the last path separator (the whole path without one).
    const std::vector<std::string>& NameOnly() const { return nameOnly_; }
    // Everything after the first dot of the name; empty without a dot.
    const std::vector<std::string>& Extension() const { return extension_; }
    int FileCount() const { return static_cast<int>(nameWithPath_.size()); }

    bool EnableDrop() const { return enableDrop_; }
    void SetEnableDrop(bool enable);

    std::function<void(TFileDrag& sender)> OnDrop;

    // Whether a drop of files would be taken now.
    bool AcceptsFiles() const { return enableDrop_ && owner_ != nullptr; }
    // Receives dropped files as the drop target does; false when files are
    // refused (EnableDrop off).
    bool ReceiveFiles(const wxArrayString& files);

private:
    wxWindow* owner_;
    bool enableDrop_ = true;
    std::vector<std::string> nameWithPath_;
    std::vector<std::string> nameOnly_;
    std::vector<std::string> extension_;
};

// The owner's drop target: files and text in one data object.
class TFileDropTarget : public wxDropTarget {
public:
    // `editor` gets the dropped text; null for a window that takes files only.
    TFileDropTarget(TFileDrag& drag, wxStyledTextCtrl* editor);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    void OnLeave() override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;
    // What a drop of these files does: false when files are refused.
    bool DropFiles(const wxArrayString& files);

private:
    bool DraggingFiles();

    TFileDrag& drag_;
    wxStyledTextCtrl* editor_;
    wxFileDataObject* files_;
    wxTextDataObject* text_;
    wxDataObjectComposite* composite_;
};
