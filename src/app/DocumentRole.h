#pragma once
#include <string>

#include "app/core/DocumentText.h"

struct TFileStamp;

// The document as the parts see it (app/TDocumentCommands keeps it): its
// name and file format, reading and writing it, and the save-changes
// question. A part that needs it takes it in its constructor
// (FrameParts.cpp wires them).
class TDocumentRole {
public:
    virtual ~TDocumentRole() = default;

    // The document's file; empty while it is untitled.
    virtual const std::string& Path() const = 0;
    virtual void SetPath(const std::string& path) = 0;
    // The file's encoding and byte order mark, and the line break lines
    // typed into it take.
    virtual TDocumentFormat Format() const = 0;
    virtual std::string DocumentLineBreak() = 0;
    // Asks the save-changes question when the document is modified; false
    // when the asking command must stop.
    virtual bool QuerySaveChanges(const std::string& question) = 0;
    // Writes the document (asking for a name while it is untitled); false
    // when nothing was written.
    virtual bool SaveDocument(bool updateRecent) = 0;
    // Opens a document, or inserts an image tag for a picture.
    virtual void OpenOrInsertFile(const std::string& path) = 0;
    // An empty untitled UTF-8 document with CR LF line breaks (the title
    // stays); a file read into the editor as Open reads it, and the editor's
    // text written as Save writes it (both with an error box and false on
    // failure).
    virtual void ClearDocument() = 0;
    virtual bool LoadDocumentFile(const std::string& path) = 0;
    virtual bool WriteDocumentFile(const std::string& path) = 0;
    // Reads the document's own file again into the editor, unmodified; false
    // (after an error box) when it cannot be read.
    virtual bool ReloadDocument() = 0;
    // Puts text kept from an earlier run into the editor as a modified
    // document of that name (empty: untitled) and format; `stamp` is what
    // its file was when that run last loaded or saved it.
    virtual void RestoreDocument(const std::string& path, const TDecodedDocument& doc, const std::string& lineBreak,
                                 const TFileStamp& stamp) = 0;
    // A file was renamed through Quillet (the side view): the recent files
    // follow, and so does the document when it is that file.
    virtual void FileRenamed(const std::string& from, const std::string& to) = 0;
};
