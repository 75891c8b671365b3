#pragma once
#include <csetjmp>
#include <cstddef>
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
    // Runs one more pass of tidy's over the parsed document under the same
    // guard as Parse; false when it did not run or ran away.
    bool Run(int(TIDY_CALL* pass)(TidyDoc));

    // Messages go to `callback`, which finds `data` through MessageData.
    void SetMessageCallback(TidyMessageCallback callback, void* data);
    static void* MessageData(TidyMessage message);

    // Some inputs send libtidy round one loop for ever, reporting the same
    // message each time (seen with tables and definition lists mixed). A
    // document reports far fewer messages than it has bytes; past that bound
    // the pass is left at once and the document is given up: its memory, all
    // taken through this object's allocator, is freed block by block.
    bool ranAway() const { return ranAway_; }

private:
    struct TBlock {
        TBlock* prev;
        TBlock* next;
        alignas(std::max_align_t) unsigned char data[1];
    };
    struct TAllocator {
        TidyAllocator base;
        TBlock* blocks = nullptr;
    };
    static void* TIDY_CALL Alloc(TidyAllocator* self, std::size_t bytes);
    static void* TIDY_CALL Realloc(TidyAllocator* self, void* block, std::size_t bytes);
    static void TIDY_CALL Free(TidyAllocator* self, void* block);
    static void TIDY_CALL Panic(TidyAllocator* self, ctmbstr message);
    static Bool TIDY_CALL Relay(TidyMessage message);
    static const TidyAllocatorVtbl* AllocatorTable();

    std::unique_lock<std::mutex> lock_;
    TAllocator allocator_;
    TidyDoc doc_;
    TidyBuffer errors_;
    bool stopped_ = false;
    bool ranAway_ = false;
    bool guarded_ = false;
    std::size_t messages_ = 0;
    std::size_t mostMessages_ = 0;
    TidyMessageCallback forward_ = nullptr;
    void* forwardData_ = nullptr;
    std::jmp_buf escape_;
};
