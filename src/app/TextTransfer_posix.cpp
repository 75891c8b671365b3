#include "app/TBody.h"

#include <cstring>
#include <string>
#include <utility>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/weakref.h>

#include "app/core/DocumentText.h"

// On X another program reads the selected text as the PRIMARY selection and
// copied text as CLIPBOARD, by asking the program that holds them. The text
// is offered in UTF-8, as the editor keeps it, and written once into the
// answer when a program asks; nothing is converted before.

namespace {

class TUtf8Offer : public wxDataObject {
public:
    wxDataFormat GetPreferredFormat(Direction) const override { return wxDataFormat(wxDF_UNICODETEXT); }
    size_t GetFormatCount(Direction dir) const override { return dir == Get ? 2 : 0; }
    void GetAllFormats(wxDataFormat* formats, Direction dir) const override
    {
        if (dir != Get) return;
        formats[0] = wxDataFormat(wxDF_UNICODETEXT); // UTF8_STRING
        formats[1] = wxDataFormat("text/plain;charset=utf-8");
    }
    size_t GetDataSize(const wxDataFormat&) const override { return Text().size(); }
    bool GetDataHere(const wxDataFormat&, void* buffer) const override
    {
        const std::string_view text = Text();
        if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
        return true;
    }

protected:
    virtual std::string_view Text() const = 0;
};

// The editor's selection as it stands when a program asks, read in place.
class TSelectionOffer : public TUtf8Offer {
public:
    explicit TSelectionOffer(TBody& body) : body_(&body) {}

protected:
    std::string_view Text() const override
    {
        TBody* body = body_.get();
        if (!body) return {};
        const long start = body->GetSelectionStart(), end = body->GetSelectionEnd();
        if (end <= start) return {};
        return body->TextView().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }

private:
    wxWeakRef<TBody> body_; // the window may close while the offer stands
};

// A copied text: the one copy, kept until another text takes its place.
class TCopyOffer : public TUtf8Offer {
public:
    explicit TCopyOffer(std::string text) : text_(std::move(text)) {}

protected:
    std::string_view Text() const override { return text_; }

private:
    std::string text_;
};

void Offer(bool primary, wxDataObject* data)
{
    wxClipboard* clipboard = wxTheClipboard;
    clipboard->UsePrimarySelection(primary);
    if (clipboard->Open()) {
        clipboard->SetData(data);
        clipboard->Close();
    } else {
        delete data;
    }
    clipboard->UsePrimarySelection(false);
}

} // namespace

void TBody::SelectAllText()
{
    // Caret at the start and anchor at the end, as the control's Select All
    // leaves them, without scrolling. Setting the anchor by itself does not
    // make the control copy the selection out.
    constexpr int kSetEmptySelection = 2556; // SCI_SETEMPTYSELECTION
    SendMsg(kSetEmptySelection, 0, 0);
    const long length = GetLength();
    if (length == 0) return;
    SetSelectionNAnchor(0, static_cast<int>(length));
    Offer(true, new TSelectionOffer(*this));
}

void TBody::CopySelection()
{
    if (SelectionIsRectangle()) {
        Copy(); // lines of a block: the control joins them
        return;
    }
    const long start = GetSelectionStart(), end = GetSelectionEnd();
    if (end <= start) return;
    // Programs on X expect LF line breaks, as the control's own Copy gave.
    const std::string_view selected =
        TextView().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    Offer(false, new TCopyOffer(ConvertLineBreaks(selected, "\n")));
}

void TBody::CutSelection()
{
    if (SelectionIsRectangle()) {
        Cut();
        return;
    }
    if (GetSelectionEnd() <= GetSelectionStart()) return;
    CopySelection();
    Clear(); // deletes the selection, one undo step
}
