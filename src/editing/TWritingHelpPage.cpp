#include "editing/TWritingHelpPage.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>


namespace {

wxCheckBox* Box(wxWindow* parent, const char* name, const char* caption, const char* hint)
{
    auto* c = new wxCheckBox(parent, wxID_ANY, wxString::FromUTF8(caption));
    c->SetName(name);
    c->SetToolTip(wxString::FromUTF8(hint));
    return c;
}

} // namespace

TWritingHelpPage::TWritingHelpPage(wxNotebook* book) : wxPanel(book)
{
    SetName("TabWritingHelp");
    chkCompletion = Box(this, "chkCompletion", "Offer &completion of elements, attributes, values and entities",
                        "A list of names after \"<\", inside a start tag, after attr=\" and after \"&\"; Enter or Tab takes one");
    chkCloseTags = Box(this, "chkCloseTags", "Typing \"</\" &closes the innermost open element",
                       "The end tag of the element still open at the caret is completed with its \">\"");
    chkCloseStartTags = Box(this, "chkCloseStartTags", "Typing the \">\" of a start tag puts its &end tag after the caret",
                            "Void elements (br, img, hr, meta, link, input...) never get one");
    chkMatchTags = Box(this, "chkMatchTags", "&Mark the matching tag",
                       "With the caret in a start or end tag, it and its partner are marked");
    chkLineNumbers = Box(this, "chkLineNumbers", "Show line &numbers", "Line numbers in a margin left of the text");
    chkFolding = Box(this, "chkFolding", "&Fold elements", "A margin with a box to fold each element that spans lines");
    chkFullColor = Box(this, "chkFullColor",
                       "F&ull colouring: Syntax Highlighting draws element names, attributes, values,\n"
                       "comments, entities, the doctype, CSS and script each in a colour of its own",
                       "Off: Syntax Highlighting draws every tag in the one syntax colour");
    auto* s = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* w : {static_cast<wxWindow*>(chkCompletion), static_cast<wxWindow*>(chkCloseTags),
                        static_cast<wxWindow*>(chkCloseStartTags), static_cast<wxWindow*>(chkMatchTags),
                        static_cast<wxWindow*>(chkLineNumbers), static_cast<wxWindow*>(chkFolding)})
        s->Add(w, 0, wxLEFT | wxRIGHT | wxTOP, 6);
    s->AddSpacer(6);
    s->Add(chkFullColor, 0, wxLEFT | wxRIGHT | wxTOP, 6);
    SetSizer(s);
    book->AddPage(this, "W&riting Help");
}
