#include "app/TDiskChangeCheck.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "app/core/MainRules.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "platform/RecoveryStore.h"
#include "app/core/RecoveryCopy.h"

void TDiskChangeCheck::Remember(const std::string& path)
{
    path_ = path;
    known_ = seen_ = ReadFileStamp(path);
}

void TDiskChangeCheck::DocumentRestored(const std::string& path, const TFileStamp& stamp)
{
    // The restore question has told of a change since the copy's run.
    path_ = path;
    known_ = stamp;
    seen_ = ReadFileStamp(path);
}

void TDiskChangeCheck::DocumentRenamed(const std::string& from, const std::string& to)
{
    // A rename keeps the file itself, and so its stamp.
    if (!path_.empty()) path_ = to;
}

void TDiskChangeCheck::DocumentFileGone(const std::string& path)
{
    if (path != path_) return;
    // Told already: the check on activation asks nothing more of it.
    seen_ = ReadFileStamp(path);
    frame_.Editor().MarkModified();
    frame_.UpdateStatusBar();
}

bool TDiskChangeCheck::CanWrite(const std::string& path)
{
    // Save As to another name is asked about by its own replace question.
    if (path.empty() || path != path_) return true;
    const TFileStamp now = ReadFileStamp(path);
    if (CompareFileStamps(known_, now) != TDiskChange::Changed) return true;
    const int answer =
        wxMessageBox(Wx(FileNamePart(path) + " was changed by another program since Quillet opened it. Overwrite it?"),
                     "Warning", wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, &frame_.Window());
    return answer == wxYES;
}

void TDiskChangeCheck::FrameActivated()
{
    // Closing our own question activates the window again.
    if (asking_ || path_.empty() || path_ != documents_.Path()) return;
    const TFileStamp now = ReadFileStamp(path_);
    const TDiskChange change = CompareFileStamps(seen_, now);
    if (change == TDiskChange::Unchanged) return;
    asking_ = true;
    const std::string name = FileNamePart(path_);
    // Ask once for each change; the next save still asks before it writes
    // over a change that was not reloaded.
    seen_ = now;
    if (change == TDiskChange::Deleted) {
        frame_.Editor().MarkModified();
        frame_.UpdateStatusBar();
        wxMessageBox(Wx(name + " was deleted by another program. Its text stays open in Quillet as "
                               "unsaved changes."),
                     "Information", wxOK | wxICON_INFORMATION, &frame_.Window());
    } else {
        const bool modified = frame_.Editor().IsModifiedFlag();
        const std::string question =
            modified ? name + " was changed by another program. Reload it and lose your unsaved changes?"
                     : name + " was changed by another program. Reload it?";
        const int answer = wxMessageBox(Wx(question), "Confirm",
                                        wxYES_NO | (modified ? wxNO_DEFAULT : 0) | wxICON_QUESTION, &frame_.Window());
        if (answer == wxYES) documents_.ReloadDocument();
    }
    asking_ = false;
}
