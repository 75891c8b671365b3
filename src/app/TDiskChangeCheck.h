#pragma once
#include <string>

#include "app/core/RecoveryCopy.h"
#include "app/DocumentRole.h"
#include "app/TFramePart.h"

// Notices when another program changed or deleted the document's file: when
// the window becomes active again and before every save. It keeps the stat
// of the file as Quillet last loaded or saved it and compares that with a
// fresh one; it never reads the file to find out.
class TDiskChangeCheck : public TFramePart {
public:
    TDiskChangeCheck(TMainFrame& frame, TDocumentRole& documents) : TFramePart(frame), documents_(documents) {}

    void DocumentLoaded(const std::string& path) override { Remember(path); }
    void DocumentSaved(const std::string& path) override { Remember(path); }
    void DocumentStarted() override { Remember(""); }
    void DocumentRestored(const std::string& path, const TFileStamp& stamp) override;
    void DocumentRenamed(const std::string& from, const std::string& to) override;
    void DocumentFileGone(const std::string& path) override;
    bool CanWrite(const std::string& path) override;
    void FrameActivated() override;

private:
    TDocumentRole& documents_;

    void Remember(const std::string& path);

    std::string path_;
    // The file as Quillet last loaded or saved it: a save over anything else
    // asks first, however often the user was told of the change meanwhile.
    TFileStamp known_;
    // The file as the user was last told of it: each change is told once.
    TFileStamp seen_;
    bool asking_ = false;
};
