#pragma once
#include <atomic>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Find in Files: a pattern searched for in every file of a folder and its
// subfolders whose name fits a mask, with PCRE2 (JIT-compiled) doing the
// matching. Files are read as bytes; a pattern and the files match byte for
// byte (UTF-8 text matches UTF-8 text).

struct TFindOptions {
    std::string pattern;
    bool matchCase = false;
    bool wholeWord = false;
    bool regularExpression = false;
};

// One match: its file, line (1-based), the line's text, and where the match
// stands in that line.
struct TFileMatch {
    std::string path;
    int line = 1;
    std::string lineText;
    std::size_t column = 0; // byte offset of the match in lineText
    std::size_t length = 0;
};

// The compiled pattern.
class TFilePattern {
public:
    // Throws std::invalid_argument with PCRE2's message when the pattern
    // does not compile.
    explicit TFilePattern(const TFindOptions& options);
    ~TFilePattern();
    TFilePattern(const TFilePattern&) = delete;
    TFilePattern& operator=(const TFilePattern&) = delete;

    // Every match in `text`, a file of `path`; `found` gets each in turn.
    // An empty match is not reported.
    void Search(const std::string& path, std::string_view text, const std::function<void(TFileMatch&&)>& found) const;

    // Every non-empty match in `text`, in order: `each` gets the byte spans
    // of the whole match (the first) and of each group; a group that took no
    // part in the match is {npos, npos}.
    using TSpans = std::vector<std::pair<std::size_t, std::size_t>>;
    void ForEachMatch(std::string_view text, const std::function<void(const TSpans&)>& each) const;
    // The number of groups the pattern has.
    std::size_t Groups() const;

private:
    struct TCode;
    std::unique_ptr<TCode> code_;
};

struct TFindCounts {
    std::size_t searched = 0; // files read and searched
    std::size_t binary = 0;   // skipped: a NUL byte in their first 8 KB
    std::size_t tooLarge = 0; // skipped: over the size limit
    std::size_t unreadable = 0;
    std::size_t matches = 0;
};

// The files skipped, for a summary: ", 2 binary files skipped, 1 files over
// 32 MB skipped, ..." (empty when none).
std::string SkippedFilesText(const TFindCounts& counts);

// Whether `text` (a file's start) is binary: it holds a NUL byte.
bool LooksBinary(std::string_view start);

inline constexpr std::uintmax_t kFindFileLimit = 32u * 1024 * 1024;

// The files under `folder` whose names fit `mask` (the side view's kind of
// mask), sorted by path.
std::vector<std::string> FilesToSearch(const std::string& folder, const std::string& mask);

// Searches `files` in order. `found` gets each match; `progress` the count
// of files done after each. Stops early once `cancel` is set.
TFindCounts SearchFiles(const std::vector<std::string>& files, const TFilePattern& pattern,
                        const std::function<void(TFileMatch&&)>& found,
                        const std::function<void(std::size_t done)>& progress, const std::atomic<bool>& cancel,
                        std::uintmax_t sizeLimit = kFindFileLimit);
