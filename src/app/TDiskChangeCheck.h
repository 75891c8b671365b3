#pragma once
#include <string>

#include "app/RecoveryCopy.h"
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
    bool CanWrite(const std::string& path) override;
    void FrameActivated() override;

private:
    TDocumentRole& documents_;

    void Remember(const std::string& path);

    std::string path_;
    TFileStamp stamp_;
    bool asking_ = false;
};
