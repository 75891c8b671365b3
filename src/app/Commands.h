#pragma once
#include <wx/defs.h>

// Command identifiers of the main window: menu items, their shortcuts and
// the tool buttons that run the same command share one identifier.
enum QuilletCommand : int {
    cmdFirst = wxID_HIGHEST + 100,
    // File
    cmdFileNew, cmdFileOpen, cmdFileSave, cmdFileSaveAs, cmdFilePrint,
    cmdMru1, cmdMru2, cmdMru3, cmdMru4, cmdFileExit,
    // Edit
    cmdEditUndo, cmdEditCut, cmdEditCopy, cmdEditPaste, cmdEditSelectAll,
    cmdEditFind, cmdEditFindNext, cmdEditReplace, cmdEditGoLine, cmdEditWordWrap,
    // View
    cmdViewStandardToolbar, cmdViewExtendedToolbar, cmdViewCustomToolbar,
    cmdViewSideHide, cmdViewSideShowAll, cmdViewTileHorizontal, cmdViewTileVertical,
    cmdViewStatusBar, cmdViewColorize, cmdViewEditorFont, cmdViewRefresh,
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
    // Help
    cmdHelpContents, cmdHelpAbout,
    // Commands that only a tool button or a hidden shortcut reaches
    cmdHiddenCut, cmdHiddenCopy, cmdHiddenPaste,
    cmdToolUndo, cmdToolPreviewIE, cmdToolPreviewNetscape,
    cmdToolQuick, cmdToolTagList, cmdToolColorGrid,
    // Room for the hidden tag shortcuts
    cmdHiddenTagFirst, cmdHiddenTagLast = cmdHiddenTagFirst + 63,
    cmdLast
};
