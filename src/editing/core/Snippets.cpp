/*
 * Builds the edit results that put fixed markup or characters in place of the selection, and holds
 * the command tables behind them. Markup goes through ToTagCase and asks for the local colouring
 * pass, while entities stay as given and name the exact run to paint. The lookups return pointers
 * into tables that live until the program ends, so callers may keep them but not free them.
 */
#include "editing/core/Snippets.h"

#include "app/core/DocumentText.h"

TEditResult InsertInTagCase(const TEditContext& ctx, std::string_view text)
{
    // Line breaks in the text are not converted here, unlike in InsertSnippet.
    TEditResult r = ReplaceSelectionResult(ctx, ToTagCase(text, ctx.tagCase));
    r.recolorNearCaret = ctx.colorize;
    return r;
}

TEditResult InsertEntity(const TEditContext& ctx, std::string_view text)
{
    // Entity names are case-sensitive in HTML: in upper case "&nbsp;" would no longer be a known
    // entity, so the tag case is not applied.
    TEditResult r = ReplaceSelectionResult(ctx, std::string(text));
    // The run starts where the selection started, because the text takes its place: "&copy;"
    // inserted at 10 paints the 6 bytes from 10 to 15.
    if (ctx.colorize) r.paint = TTagRun{ctx.selStart, text.size()};
    return r;
}

TEditResult InsertSnippet(const TEditContext& ctx, const TSnippet& snippet)
{
    // An empty replacement supplies the result's other fields; its pieces are then dropped so that
    // only the snippet's own are inserted.
    TEditResult r = ReplaceSelectionResult(ctx, std::string());
    r.pieces.clear();
    std::size_t caret = ctx.selStart;
    for (const std::string& piece : snippet.pieces) {
        // Attribute values change case too, so the stored "Submit" label comes out as "submit" or
        // "SUBMIT".
        std::string text = ToTagCase(piece, ctx.tagCase);
        // This has to come before the size is added, since the break length moves the caret. The
        // form snippet is 39 bytes with CR LF but 36 with a one-byte break, so from 100 the caret
        // ends at 139 or 136.
        if (ctx.lineBreak != "\r\n") text = ConvertLineBreaks(text, ctx.lineBreak);
        caret += text.size();
        // The move leaves the string's content unspecified, so its size is read beforehand.
        r.pieces.push_back(std::move(text));
    }
    r.selStart = caret;
    // Both conditions must hold; the applet row turns the pass off even while colouring is on.
    r.recolorNearCaret = ctx.colorize && snippet.recolor;
    return r;
}

// One table row per command.
// clang-format off
const std::vector<TSnippet>& FixedSnippets()
{
    // Built on the first call and constant afterwards. Rows are filled by position and nearly all
    // columns are strings, so a value in the wrong column still compiles; a field added to
    // TSnippet must go in at the same place in each row.
    static const std::vector<TSnippet> snippets = {
        {"InsertBreak", "Insert", "&Line Break", "Ctrl+K", "SpeedButton1", "BR", "Line Break", "pnlFormat",
         "InsertBreakClick", {"<br>"}, true},
        {"Body1", "Insert", "&Body", "Ctrl+Shift+F7", "", "", "", "", "Body1Click",
         {"<body background=\"\" bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\" "
          "vlink=\"#800080\" alink=\"#ff0000\">"},
         true},
        {"InserForm", "Insert", "&Form", "Shift+F1", "", "", "", "", "InserFormClick",
         {"<form method=\"\" action=\"\">\r\n\r\n</form>\r\n"}, true},
        {"InsertHidden", "Insert", "H&idden Value", "Shift+F2", "", "", "", "", "InsertHiddenClick",
         {"<input type=\"hidden\" name=\"\" value=\"\">"}, true},
        {"InsertTextField", "Insert", "&Text Box", "Shift+F3", "", "", "", "", "InsertTextFieldClick",
         {"<input name=\"\" size=\"\">"}, true},
        {"InsertTextArea", "Insert", "Te&xt Area", "Shift+F4", "", "", "", "", "InsertTextAreaClick",
         {"<textarea name=\"\" cols=\"40\" rows=\"5\" wrap=\"virtual\"></textarea>"}, true},
        {"InsertRadio", "Insert", "&Radio Button", "Shift+F5", "", "", "", "", "InsertRadioClick",
         {"<input type=\"radio\" name=\"\" value=\"\" checked>"}, true},
        {"InsertCheckBox", "Insert", "Chec&k Box", "Shift+F6", "", "", "", "", "InsertCheckBoxClick",
         {"<input type=\"checkbox\" name=\"\" value=\"\" checked>"}, true},
        {"InsertDropDown", "Insert", "List B&ox", "Shift+F7", "", "", "", "", "InsertDropDownClick",
         {"<SELECT NAME=\"\"> \r\n", "  <OPTION VALUE=\"\" SELECTED> \r\n", "  <OPTION VALUE=\"\"> \r\n",
          "  <OPTION VALUE=\"\"> \r\n", "</SELECT> \r\n"},
         true},
        {"InsertSubmit", "Insert", "Su&bmit Button", "Shift+F8", "", "", "", "", "InsertSubmitClick",
         {"<INPUT TYPE=\"submit\" VALUE=\"Submit\">"}, true},
        {"InsertClear", "Insert", "Reset B&utton", "Shift+F9", "", "", "", "", "InsertClearClick",
         {"<INPUT TYPE=\"reset\" VALUE=\"Clear\">"}, true},
        {"InsertApplet", "Special", "&Applet", "Alt+Shift+A", "", "", "", "", "InsertAppletClick",
         {"\r\n<applet codebase=\"\" code=\".class\">\r\n<param name=\"\" value=\"\">\r\n"
          "<param name=\"\" value=\"\">\r\n</applet>\r\n"},
         false},
    };
    return snippets;
}
// clang-format on

const TSnippet* FindSnippet(std::string_view name)
{
    // Rows without a tool button store "", so an empty name would otherwise match the first of
    // them, Body1.
    if (name.empty()) return nullptr;
    for (const TSnippet& s : FixedSnippets())
        if (name == s.item || name == s.button || name == s.handler) return &s;
    return nullptr;
}

// One table row per command.
// clang-format off
const std::vector<TSpecialChar>& SpecialChars()
{
    // The true flags on SpecialReg and OneFourth1 put a separator before the signs and before the
    // fractions.
    static const std::vector<TSpecialChar> chars = {
        {"SpecialReg", "Special", "&Registered", "Alt+Shift+R", true, "", "", "", "", "SpecialRegClick", "&reg;"},
        {"SpecialCopy", "Special", "&Copyright", "Alt+Shift+C", false, "", "", "", "", "SpecialCopyClick", "&copy;"},
        {"SpecialTrade", "Special", "&Trademark", "Alt+Shift+T", false, "", "", "", "", "SpecialTradeClick", "&#153;"},
        {"OneFourth1", "Special", "&One Fourth", "", true, "", "", "", "", "OneFourth1Click", "&frac14;"},
        {"OneHalf1", "Special", "One &Half", "", false, "", "", "", "", "OneHalf1Click", "&frac12;"},
        {"ThreeFourths1", "Special", "T&hree Fourths", "", false, "", "", "", "", "ThreeFourths1Click", "&frac34;"},
        {"Micro1", "Special", "Micr&o", "", false, "", "", "", "", "Micro1Click", "&micro;"},
        {"Degree1", "Special", "De&gree", "", false, "", "", "", "", "Degree1Click", "&deg;"},
        {"Cent1", "Special", "C&ent", "", false, "", "", "", "", "Cent1Click", "&cent;"},
        {"PoundSterling1", "Special", "Pound Ster&ling", "", false, "", "", "", "", "PoundSterling1Click", "&pound;"},
        {"Yen1", "Special", "&Yen", "", false, "", "", "", "", "Yen1Click", "&yen;"},
        {"Space1", "Insert", "S&pace", "Alt+Shift+Space", false, "btnBreak", "SP", "Space", "pnlFormat", "Space1Click", "&nbsp;"},
    };
    return chars;
}
// clang-format on

const TSpecialChar* FindSpecialChar(std::string_view name)
{
    // As in FindSnippet, an empty name would match a row without a button, here SpecialReg.
    if (name.empty()) return nullptr;
    for (const TSpecialChar& c : SpecialChars())
        if (name == c.item || name == c.button || name == c.handler) return &c;
    return nullptr;
}

// One table row per command.
// clang-format off
const std::vector<TDialogCommand>& DialogCommands()
{
    // These rows hold no markup; each ties a menu item, button and handler to the dialog named in
    // the last column.
    static const std::vector<TDialogCommand> commands = {
        {"InsertHlink", "Insert", "An&chor", "Ctrl+Shift+A", "btnLink", "Anchor", "InsertHlinkClick", "TfrmLink"},
        {"InsertElink", "Insert", "&E-Mail Link", "Ctrl+E", "btnMail", "E-Mail Link", "InsertElinkClick", "TfrmEMail"},
        {"InsertImage", "Insert", "&Image", "Ctrl+G", "btnImage", "Image", "InsertImageClick", "TfrmImage"},
        {"HorizontalLine1", "Insert", "&Horizontal Line", "Ctrl+Shift+H", "btnHR", "Horizontal Line",
         "HorizontalLine1Click", "TfrmLine"},
    };
    return commands;
}
// clang-format on
