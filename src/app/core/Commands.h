#pragma once
// Command identifiers of the main window: menu items, their shortcuts and
// the tool buttons that run the same command share one identifier. Plain
// numbers, so that the text core's command table can name them; they start
// above the window library's own ids (the window layer checks that).
// The ids stand in rows by menu.
// clang-format off
enum QuilletCommand : int {
    cmdFirst = 6099,
    // File
    cmdFileNew, cmdFileOpen, cmdFileSave, cmdFileSaveAs, cmdFilePrint,
    cmdMru1, cmdMru2, cmdMru3, cmdMru4, cmdFileExit,
    // Edit
    cmdEditUndo, cmdEditCut, cmdEditCopy, cmdEditPaste, cmdEditSelectAll,
    cmdEditFind, cmdEditFindNext, cmdEditReplace, cmdEditGoLine, cmdEditWordWrap,
    cmdEditMatchingTag,
    // Search
    cmdSearchFindInFiles, cmdSearchReplaceInFiles,
    // View
    cmdViewStandardToolbar, cmdViewExtendedToolbar, cmdViewCustomToolbar,
    cmdViewSideHide, cmdViewSideShowAll, cmdViewTileHorizontal, cmdViewTileVertical,
    cmdViewStatusBar, cmdViewColorize, cmdViewEditorFont, cmdViewRefresh,
    cmdViewLivePreview, cmdViewLivePreviewUpdate, cmdViewLineNumbers,
    cmdViewProblems,
    // Format
    cmdFormatParagraph, cmdFormatBold, cmdFormatItalic, cmdFormatUnderline, cmdFormatCenter,
    cmdFormatComments, cmdFormatTableCell, cmdFormatTableRow,
    cmdFormatHeading1, cmdFormatHeading2, cmdFormatHeading3, cmdFormatHeading4,
    cmdFormatHeading5, cmdFormatHeading6,
    cmdFormatOrderedList, cmdFormatUnorderedList, cmdFormatListItem,
    cmdFormatTypedText, cmdFormatPreformatted, cmdFormatFontAttributes,
    // Insert
    cmdInsertBody, cmdInsertFrameset, cmdInsertTable, cmdInsertAnchor, cmdInsertEmail,
    cmdInsertImage, cmdInsertStyleSheet, cmdInsertLineBreak, cmdInsertHorizontalLine,
    cmdInsertSpace, cmdInsertForm, cmdInsertHidden, cmdInsertTextBox, cmdInsertTextArea,
    cmdInsertRadio, cmdInsertCheckBox, cmdInsertListBox, cmdInsertSubmit, cmdInsertReset,
    cmdInsertTextFromFile, cmdInsertUpdateStamp,
    // Special
    cmdSpecialMarquee, cmdSpecialBlink, cmdSpecialApplet, cmdSpecialScript,
    cmdSpecialMetaKeywords, cmdSpecialMetaGenerator, cmdSpecialMetaRefresh,
    cmdSpecialRegistered, cmdSpecialCopyright, cmdSpecialTrademark,
    cmdSpecialOneFourth, cmdSpecialOneHalf, cmdSpecialThreeFourths, cmdSpecialMicro,
    cmdSpecialDegree, cmdSpecialCent, cmdSpecialPound, cmdSpecialYen,
    // Custom: ten buttons and ten hidden closing-tag items
    cmdCustom1, cmdCustom10 = cmdCustom1 + 9,
    cmdCustomClose1, cmdCustomClose10 = cmdCustomClose1 + 9,
    // Convert
    cmdConvertToUnorderedList, cmdConvertToOrderedList,
    cmdConvertSpecialToHtml, cmdConvertHtmlToSpecial,
    cmdConvertUpperCase, cmdConvertLowerCase,
    // Tools
    cmdToolsUpdateBrowser, cmdToolsColorFinder, cmdToolsUser1, cmdToolsUser2, cmdToolsUser3,
    cmdToolsRemoveEmptySpaces, cmdToolsRemoveAllTags, cmdToolsQuickPage, cmdToolsOptions,
    cmdToolsCheckLinks,
    cmdToolsFormatDocument, cmdToolsNextProblem, cmdToolsPreviousProblem,
    // Help
    cmdHelpContents, cmdHelpAbout,
    // Commands that only a tool button or a hidden shortcut reaches
    cmdHiddenCut, cmdHiddenCopy, cmdHiddenPaste,
    cmdToolUndo, cmdToolPreviewIE, cmdToolPreviewNetscape,
    cmdToolQuick, cmdToolTagList, cmdToolColorGrid,
    // The hidden closing-tag shortcuts of the tag commands
    cmdHiddenTagFirst, cmdHiddenTagLast = cmdHiddenTagFirst + 63,
    // The tag list's entries (items of the Tags drop-down)
    cmdTagListFirst, cmdTagListLast = cmdTagListFirst + 399,
    // The five quick scripts (items of the Script drop-down)
    cmdScript1, cmdScript5 = cmdScript1 + 4,
    // The Script drop-down's last item, "&Edit Scripts"
    cmdScriptEdit,
    // The spelling items at the top of the editor's popup menu
    cmdSpellingFirst, cmdSpellingLast = cmdSpellingFirst + 6,
    cmdLast
};
// clang-format on

// A block of ids that one part of the main window fills at run time; the
// window binds each block with one handler that passes the item's index
// (0-based) on to the part that owns the block.
struct TCommandRange {
    int first;
    int last; // inclusive
    int Count() const { return last - first + 1; }
    bool Contains(int id) const { return id >= first && id <= last; }
};

inline constexpr TCommandRange kRecentFileRange{cmdMru1, cmdMru4};
inline constexpr TCommandRange kCustomButtonRange{cmdCustom1, cmdCustom10};
inline constexpr TCommandRange kCustomCloseRange{cmdCustomClose1, cmdCustomClose10};
inline constexpr TCommandRange kTagListRange{cmdTagListFirst, cmdTagListLast};
inline constexpr TCommandRange kScriptRange{cmdScript1, cmdScript5};
inline constexpr TCommandRange kUserToolRange{cmdToolsUser1, cmdToolsUser3};
inline constexpr TCommandRange kSpellingMenuRange{cmdSpellingFirst, cmdSpellingLast};

// Every block above, for the window's range binding and the table checks.
inline constexpr TCommandRange kCommandRanges[] = {
    kRecentFileRange, kCustomButtonRange, kCustomCloseRange,  kTagListRange,
    kScriptRange,     kUserToolRange,     kSpellingMenuRange,
};
