/*
 * Wraps an HTML Tidy document so that work on it can be cut off in the middle. Parse feeds tidy
 * the text byte by byte and asks a stop function now and then; Run makes further passes over the
 * same document. Relay counts the messages and, past a limit, jumps out of tidy back into Parse or
 * Run. Tidy's memory comes from an allocator that links its blocks into a list, so the destructor
 * can free them even after such a jump.
 */
#include "check/TidyDocument.h"

#include <cstdlib>

namespace {
std::mutex& TidyLock()
{
    static std::mutex m;
    return m;
}
} // namespace

TTidyDocument::TTidyDocument() : lock_(TidyLock())
{
    allocator_.base.vtbl = AllocatorTable();
    doc_ = tidyCreateWithAllocator(&allocator_.base);
    // Set before the callback goes in: Relay is a static function and finds its object only
    // through this pointer, so the object must stay at one address.
    tidySetAppData(doc_, this);
    tidySetMessageCallback(doc_, Relay);
    tidyBufInit(&errors_);
    // Messages go to the callback (or nowhere); tidy's own report to a buffer
    // instead of stderr.
    tidySetErrorBuffer(doc_, &errors_);
    tidyOptSetInt(doc_, TidyShowErrors, 1000000);
    tidyOptSetBool(doc_, TidyShowWarnings, yes);
    tidyOptSetBool(doc_, TidyShowInfo, no);
    tidyOptSetBool(doc_, TidyQuiet, yes);
    // A tab then moves tidy's column on by one, like any other character.
    tidyOptSetInt(doc_, TidyTabSize, 1);
    tidySetInCharEncoding(doc_, "utf8");
    tidySetOutCharEncoding(doc_, "utf8");
}

TTidyDocument::~TTidyDocument()
{
    if (!ranAway_) tidyRelease(doc_);
    // After a run-away pass tidy's own structures are left half built: every
    // block it took is freed here instead.
    while (allocator_.blocks) Free(&allocator_.base, allocator_.blocks->data);
    // The buffer was set up with tidy's default allocator, so its memory is not in the block list.
    tidyBufFree(&errors_);
}

void* TIDY_CALL TTidyDocument::Alloc(TidyAllocator* self, std::size_t bytes)
{
    auto* a = reinterpret_cast<TAllocator*>(self);
    // The links stand in front of the data tidy gets; Realloc and Free step back by the same
    // offset to reach them. A request for 0 bytes takes 1.
    auto* b = static_cast<TBlock*>(std::malloc(offsetof(TBlock, data) + (bytes ? bytes : 1)));
    if (!b) Panic(self, "out of memory");
    b->prev = nullptr;
    b->next = a->blocks;
    if (a->blocks) a->blocks->prev = b;
    a->blocks = b;
    return b->data;
}

void* TIDY_CALL TTidyDocument::Realloc(TidyAllocator* self, void* block, std::size_t bytes)
{
    if (!block) return Alloc(self, bytes);
    auto* a = reinterpret_cast<TAllocator*>(self);
    auto* b = reinterpret_cast<TBlock*>(static_cast<unsigned char*>(block) - offsetof(TBlock, data));
    // Read before realloc, which may move the block and free the old one; the neighbours or the
    // list head are then pointed at the new place.
    TBlock* prev = b->prev;
    TBlock* next = b->next;
    auto* moved = static_cast<TBlock*>(std::realloc(b, offsetof(TBlock, data) + (bytes ? bytes : 1)));
    if (!moved) Panic(self, "out of memory");
    if (prev)
        prev->next = moved;
    else
        a->blocks = moved;
    if (next) next->prev = moved;
    return moved->data;
}

void TIDY_CALL TTidyDocument::Free(TidyAllocator* self, void* block)
{
    if (!block) return;
    auto* a = reinterpret_cast<TAllocator*>(self);
    auto* b = reinterpret_cast<TBlock*>(static_cast<unsigned char*>(block) - offsetof(TBlock, data));
    if (b->prev)
        b->prev->next = b->next;
    else
        a->blocks = b->next;
    if (b->next) b->next->prev = b->prev;
    std::free(b);
}

void TIDY_CALL TTidyDocument::Panic(TidyAllocator*, ctmbstr) { std::abort(); }

Bool TIDY_CALL TTidyDocument::Relay(TidyMessage message)
{
    auto* self = static_cast<TTidyDocument*>(tidyGetAppData(tidyGetMessageDoc(message)));
    // The jump comes before forwarding, so the callback never sees the message that breaks the
    // limit. For 100 bytes of text the limit is 1400, and message 1401 jumps.
    if (self->guarded_ && ++self->messages_ > self->mostMessages_) std::longjmp(self->escape_, 1);
    return self->forward_ ? self->forward_(message) : yes;
}

void TTidyDocument::SetMessageCallback(TidyMessageCallback callback, void* data)
{
    forward_ = callback;
    forwardData_ = data;
}

void* TTidyDocument::MessageData(TidyMessage message)
{
    return static_cast<TTidyDocument*>(tidyGetAppData(tidyGetMessageDoc(message)))->forwardData_;
}

namespace {
// The text as tidy reads it, a byte at a time.
struct TTidySource {
    std::string_view text;
    std::size_t pos = 0;
    const std::function<bool()>* stop;
    bool stopped = false;
};

int TIDY_CALL SourceGetByte(void* data)
{
    auto* s = static_cast<TTidySource*>(data);
    // Asked once every 65536 bytes, and not before the first. A stop moves to the end of the text,
    // so tidy finishes in the normal way on what it has read.
    if (s->pos % 65536 == 0 && s->pos > 0 && *s->stop && (*s->stop)()) {
        s->stopped = true;
        s->pos = s->text.size();
    }
    if (s->pos >= s->text.size()) return static_cast<int>(EndOfStream);
    return static_cast<unsigned char>(s->text[s->pos++]);
}

void TIDY_CALL SourceUngetByte(void* data, byte)
{
    auto* s = static_cast<TTidySource*>(data);
    // After a stop the position stays at the end; stepping back would let tidy read on.
    if (s->pos > 0 && !s->stopped) --s->pos;
}

Bool TIDY_CALL SourceEnd(void* data)
{
    auto* s = static_cast<TTidySource*>(data);
    return s->pos >= s->text.size() ? yes : no;
}
} // namespace

int TTidyDocument::Parse(std::string_view text, const std::function<bool()>& stop)
{
    TTidySource source{text, 0, &stop};
    TidyInputSource in;
    tidyInitSource(&in, &source, SourceGetByte, SourceUngetByte, SourceEnd);
    // A few messages for every byte is far more than any page reports.
    mostMessages_ = 1000 + 4 * text.size();
    messages_ = 0;
    guarded_ = true;
    // Volatile, so that the value is still defined after a longjmp; a run-away parse returns -1.
    volatile int rc = -1;
    if (setjmp(escape_) == 0) {
        rc = tidyParseSource(doc_, &in);
        stopped_ = source.stopped;
    } else {
        ranAway_ = true;
        stopped_ = true;
    }
    guarded_ = false;
    return rc;
}

// Returns whether the pass ran to its end, not what it returned. The message count goes on from
// Parse, so all passes share one limit.
bool TTidyDocument::Run(int(TIDY_CALL* pass)(TidyDoc))
{
    if (ranAway_) return false;
    guarded_ = true;
    volatile bool ran = false;
    if (setjmp(escape_) == 0) {
        pass(doc_);
        ran = true;
    } else {
        ranAway_ = true;
    }
    guarded_ = false;
    return ran;
}

const TidyAllocatorVtbl* TTidyDocument::AllocatorTable()
{
    static const TidyAllocatorVtbl table = {Alloc, Realloc, Free, Panic};
    return &table;
}
