#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include <tidy.h>
#include <tidybuffio.h>

// One libtidy document set up the way this program reads pages: UTF-8 in and
// out, a tab as one column, every message shown. libtidy keeps some state of
// its own between documents (its message language), so the program lets one
// document live at a time: the object holds a lock for its lifetime.
class TTidyDocument {
public:
    TTidyDocument();
    ~TTidyDocument();
    TTidyDocument(const TTidyDocument&) = delete;
    TTidyDocument& operator=(const TTidyDocument&) = delete;

    TidyDoc doc() const { return doc_; }
    // Parses `text` (any bytes, NUL included); tidy's return code. When `stop`
    // says so (asked every 64 KB), the rest of the text is left unread and
    // stopped() is true.
    int Parse(std::string_view text, const std::function<bool()>& stop = {});
    bool stopped() const { return stopped_; }

private:
    std::unique_lock<std::mutex> lock_;
    TidyDoc doc_;
    TidyBuffer errors_;
    bool stopped_ = false;
};
