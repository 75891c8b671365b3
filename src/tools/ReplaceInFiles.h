#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileStamp.h"
#include "tools/FindInFiles.h"

// Replace in Files: the search of Find in Files, planned first and written
// afterwards. A plan holds, for each file, the byte ranges that change and
// what they become, with the lines before and after for the preview; every
// other byte of the file (byte order mark, line breaks, the rest of the
// text) is written back as it was. A file is matched in its own encoding,
// as the editor reads it: UTF-8 (after its byte order mark) as it is, any
// other file as Windows-1252, with the pattern and the replacement turned
// into Windows-1252 for it; a file of plain ASCII takes the encoding its
// page declares (Windows-1252 when none).

// The replacement for one match. With regular expressions "$1" .. "$99" and
// "${1}" stand for the groups, "$0" and "$&" for the whole match, "$$" for a
// "$" (a group that took no part gives nothing); otherwise the text stands
// for itself.
std::string ExpandReplacement(std::string_view replacement, bool references, std::string_view subject,
                              const TFilePattern::TSpans& spans);

// `length` bytes at `offset` become `text`.
struct TByteEdit {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string text;
};

// `bytes` with the edits (in order, not overlapping) made.
std::string ApplyEdits(std::string_view bytes, const std::vector<TByteEdit>& edits);

// A line (or the lines one match spans) before and after, in UTF-8, without
// its line break.
struct TChangedLine {
    int line = 1; // 1-based, where the first match on it starts
    std::string before;
    std::string after;
    std::string firstMatch;       // the first text replaced on it, in UTF-8
    std::string firstReplacement; // what that text becomes, in UTF-8
    std::size_t column = 0;       // where that text stands in `before`
    std::size_t matches = 0;
};

// A changed line as one row of the preview shows it, "before  →  after":
// each cut to the part that changes with up to `context` characters either
// side ("…" where cut), line breaks inside as "↵".
std::string ChangeText(const TChangedLine& line, std::size_t context = 24);

// Why a file is not changed.
enum class TReplaceSkip {
    None,
    CannotEncode, // its encoding (Windows-1252) cannot hold the replacement
    Changed,      // changed by another program since the search
    Unreadable,   // could not be read again
    WriteFailed,  // the safe write failed (reason in `error`)
};

// One file's plan.
struct TFilePlan {
    std::string path;
    TFileStamp stamp;          // the file's stat at search time
    std::uint64_t digest = 0;  // of the bytes searched
    bool windows1252 = false;  // matched as Windows-1252
    bool openDocument = false; // planned from the editor's text
    std::vector<TByteEdit> edits;
    std::vector<TChangedLine> lines;
    TReplaceSkip skip = TReplaceSkip::None;
    std::string error;
    std::size_t Matches() const { return edits.size(); }
};

// A digest of a file's bytes, to tell whether it still holds what was searched.
std::uint64_t ContentDigest(std::string_view bytes);

struct TReplaceOptions {
    TFindOptions find;
    std::string replacement;
};

// The pattern and its replacement, compiled for UTF-8 and for Windows-1252.
class TReplacePattern {
public:
    // Throws std::invalid_argument as TFilePattern does.
    explicit TReplacePattern(const TReplaceOptions& options);

    // Plans the replacement in `bytes`, the content of `path`: its edits and
    // changed lines (none when nothing matches). `editorText` says the bytes
    // are the editor's UTF-8 text (never Windows-1252, no byte order mark).
    TFilePlan Plan(const std::string& path, std::string_view bytes, bool editorText = false) const;

private:
    bool references_;
    std::string replacement_;
    std::string replacement1252_;
    bool replacementFits1252_ = true;
    TFilePattern utf8_;
    std::unique_ptr<TFilePattern> windows1252_; // null when the pattern has no Windows-1252 form
};

struct TReplaceCounts {
    TFindCounts find;        // files searched and skipped as Find in Files counts them
    std::size_t files = 0;   // files with matches
    std::size_t matches = 0; // matches in them
};

// Plans the files in order as SearchFiles searches them (binary files and
// files over `sizeLimit` skipped and counted); `planned` gets each file with
// matches, `progress` the count of files done. `open`, when given, is the
// document open in the editor: its text is planned in place of its file's.
struct TOpenDocument {
    TFileStamp stamp; // its file's
    std::string_view text;
};
TReplaceCounts PlanFiles(const std::vector<std::string>& files, const TReplacePattern& pattern,
                         const std::function<void(TFilePlan&&)>& planned,
                         const std::function<void(std::size_t done)>& progress, const std::atomic<bool>& cancel,
                         const TOpenDocument* open = nullptr, std::uintmax_t sizeLimit = kFindFileLimit);

// Whether two stamps name the same file (device and inode where the system
// has them, else never).
bool SameFile(const TFileStamp& a, const TFileStamp& b);

// Writes a planned file of the disk: read again, refused (TReplaceSkip::
// Changed) when its stat or its bytes differ from the search's, else written
// with the edits through the safe writer. Sets and returns `plan.skip`.
TReplaceSkip WritePlannedFile(TFilePlan& plan);

// "changed since the search", ... for a list of skipped files.
std::string SkipReason(const TFilePlan& plan);
