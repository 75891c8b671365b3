#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/DocumentText.h"
#include "platform/FileStamp.h"

// The recovery copy of a document with unsaved changes: everything needed to
// give back exactly what was in the editor after a crash.
//
// The file is a short header of "key value" lines, the text itself with its
// length given up front, and a last line with a checksum over everything
// before it. A copy that was cut short or damaged on the disk fails the
// length or the checksum and is refused as a whole, never loaded in part.
struct TRecoveryCopy {
    std::string path;         // the document's file; empty when untitled
    TDocumentFormat format;   // how the file is to be written
    std::string lineBreak;    // "\r\n", "\n" or "\r"
    std::int64_t savedAt = 0; // seconds since 1970 (UTC) when the copy was taken
    // The stamp of `path` as the document last loaded or saved it (exists
    // false when it had no file then), so that a restore can tell whether
    // another program has written the file since.
    TFileStamp fileStamp;
    std::string text; // the editor's UTF-8 text
};

// The last second a copy may have been taken at (the end of the year 9999):
// a later "saved" time is damage, not a date.
inline constexpr std::int64_t kLatestRecoveryTime = 253402300799;

std::string WriteRecoveryCopy(const TRecoveryCopy& copy);

// The same in two steps, so that the window copies the editor's text once
// (BeginRecoveryCopy, on its own thread, ignoring `copy.text`) and a worker
// thread adds the checksum (FinishRecoveryCopy) and writes the file.
std::string BeginRecoveryCopy(const TRecoveryCopy& copy, std::string_view text);
void FinishRecoveryCopy(std::string& bytes);

enum class TRecoveryReadResult {
    Ok,
    NotACopy, // no recovery header: some other file
    Damaged,  // a header, but cut short, altered, or not understood
};

TRecoveryReadResult ReadRecoveryCopy(std::string_view bytes, TRecoveryCopy& out);

enum class TDiskChange {
    Unchanged,
    Changed, // another program wrote it, or put another file in its place
    Deleted,
};

// Whether the file behind `known` (the stamp taken at load or save) was
// changed on the disk since, judged from a fresh stamp `now`. A document that
// was never read from or written to a file (`known.exists` false) is never
// changed on the disk.
TDiskChange CompareFileStamps(const TFileStamp& known, const TFileStamp& now);
