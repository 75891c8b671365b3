/*
 * Builds one page of check boxes and hangs it in the notebook it is given. The page holds no
 * settings and handles no events: it only creates the named boxes, lays them out in a column and
 * adds itself as a tab.
 */
#include "editing/TWritingHelpPage.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "app/TDialogBase.h"

TWritingHelpPage::TWritingHelpPage(wxNotebook* book) : wxPanel(book)
{
    SetName("TabWritingHelp");
    // The boxes are children of the page, which deletes them, so the members are plain pointers.
    // Their order of creation is also the Tab key's order. Each label's "&" marks a different
    // letter (O, C, E, M, N, F, U); a new box needs one not yet used here.
    chkCompletion =
        NamedCheckBox(this, "chkCompletion", "&Offer completion of elements, attributes, values and entities",
                      "A list of names after \"<\", inside a start tag, after attr=\" and after \"&\"; "
                      "Enter or Tab takes one");
    chkCloseTags = NamedCheckBox(this, "chkCloseTags", "Typing \"</\" &closes the innermost open element",
                                 "The end tag of the element still open at the caret is completed with its \">\"");
    chkCloseStartTags =
        NamedCheckBox(this, "chkCloseStartTags", "Typing the \">\" of a start tag puts its &end tag after the caret",
                      "Void elements (br, img, hr, meta, link, input...) never get one");
    chkMatchTags = NamedCheckBox(this, "chkMatchTags", "&Mark the matching tag",
                                 "With the caret in a start or end tag, it and its partner are marked");
    chkLineNumbers =
        NamedCheckBox(this, "chkLineNumbers", "Show line &numbers", "Line numbers in a margin left of the text");
    chkFolding = NamedCheckBox(this, "chkFolding", "&Fold elements",
                               "A margin with a box to fold each element that spans lines");
    chkFullColor = NamedCheckBox(this, "chkFullColor",
                                 "F&ull colouring: Syntax Highlighting draws element names, attributes, values,\n"
                                 "comments, entities, the doctype, CSS and script each in a colour of its own",
                                 "Off: Syntax Highlighting draws every tag in the one syntax colour");
    auto* s = new wxBoxSizer(wxVERTICAL);
    for (wxCheckBox* c : {chkCompletion, chkCloseTags, chkCloseStartTags, chkMatchTags, chkLineNumbers, chkFolding})
        s->Add(c, 0, wxLEFT | wxRIGHT | wxTOP, 6);
    // Sets the full colouring box, with its label of several lines, a little apart from the
    // others.
    s->AddSpacer(6);
    s->Add(chkFullColor, 0, wxLEFT | wxRIGHT | wxTOP, 6);
    SetSizer(s);
    book->AddPage(this, "W&riting Help");
}
