// The rows of the settings table, one per key of the settings store:
//   QUILLET_SETTING(kName, section, name, type, default[, computed default])
//   QUILLET_SETTING(kName, Row{section, name, type, default}.Fills(&P::member).Shown("control"))
// SettingsTable.h makes each row a constant QuilletSettings::kName and
// SettingsTable.cpp lists them all, so that no row is left out of the list.
// No include guard: this file is read once for each of the two.
// One row a line.
// clang-format off

// The main window's layout.
QUILLET_SETTING(kWindowTop, "window", "top", T::Integer, 1)
QUILLET_SETTING(kWindowLeft, "window", "left", T::Integer, 1)
QUILLET_SETTING(kWindowWidth, "window", "width", T::Integer, 639)
QUILLET_SETTING(kWindowHeight, "window", "height", T::Integer, 479)
QUILLET_SETTING(kWindowMaximized, "window", "maxed", T::Bool, false)
QUILLET_SETTING(kWindowToolbar, "window", "toolbar", T::Bool, true)
QUILLET_SETTING(kWindowFormatBar, "window", "formatbar", T::Bool, true)
QUILLET_SETTING(kWindowCustomBar, "window", "custombar", T::Bool, false)
QUILLET_SETTING(kWindowStatusBar, "window", "statusbar", T::Bool, true)
QUILLET_SETTING(kWindowSideView, "window", "sideview", T::Bool, true)
QUILLET_SETTING(kWindowSideTile, "window", "sidetile", T::Integer, 1) // 1 vertical, 2 horizontal
QUILLET_SETTING(kWindowSplitterPos, "window", "splitterpos", T::Integer, 180)
// Half the client height less 60.
QUILLET_SETTING(kWindowSplitterPos2, "window", "splitterpos2", T::Integer, 0, true)
QUILLET_SETTING(kWindowWordWrap, "window", "WordWrap", T::Bool, false)

// The editor font.
QUILLET_SETTING(kEditorFontName, "Fonts", "name", T::String, "Courier New")
QUILLET_SETTING(kEditorFontSize, "Fonts", "size", T::Integer, 9)
QUILLET_SETTING(kEditorFontBold, "Fonts", "bold", T::Bool, false)
QUILLET_SETTING(kEditorFontItalic, "Fonts", "italic", T::Bool, false)

// Folders and the program.
// The save dialog's folder; the user's documents folder when it is missing.
QUILLET_SETTING(kUserDir, "user", "dir", T::String, "", true)
QUILLET_SETTING(kUserLastDir, "user", "lastdir", T::String, "")
QUILLET_SETTING(kUserWelcome, "user", "welcome", T::Bool, true)
QUILLET_SETTING(kProgramPath, "program", "path", T::String, "")
// The recent files: keys "1" to "4" of this section, newest first.
QUILLET_SETTING(kRecentFile1, kRecentFilesSection, "1", T::String, "")
QUILLET_SETTING(kRecentFile2, kRecentFilesSection, "2", T::String, "")
QUILLET_SETTING(kRecentFile3, kRecentFilesSection, "3", T::String, "")
QUILLET_SETTING(kRecentFile4, kRecentFilesSection, "4", T::String, "")

// The preferences, each with the TPreferences member it fills, and the
// options dialog's fields, each with the name of the control that shows it
// (and the dialog's own default where it has one): the dialog loads and
// stores these rows, in this order. "syntaxclr", "timeformat" and
// "localupdate" have controls of another kind; the dialog stores them itself.
QUILLET_SETTING(kUserName, Row{"user", "name", T::String, QuilletDefaults::kName}.Fills(&P::userName).Shown("txtName"))
QUILLET_SETTING(kUserMail, Row{"user", "mail", T::String, QuilletDefaults::kMail}.Fills(&P::mail).Shown("txtMailAddr"))
QUILLET_SETTING(kUserAddress, Row{"user", "address", T::String, QuilletDefaults::kAddress}.Fills(&P::address)
                                  .Shown("txtAddress", TShownAs::Lines, kOptionsAddress))
QUILLET_SETTING(kUserPhone, Row{"user", "phone", T::String, QuilletDefaults::kPhone}.Fills(&P::phone).Shown("txtPhone"))
QUILLET_SETTING(kUserFax, Row{"user", "fax", T::String, QuilletDefaults::kFax}.Fills(&P::fax).Shown("txtFax"))
QUILLET_SETTING(kUserUrl, Row{"user", "url", T::String, QuilletDefaults::kUrl}.Fills(&P::url).Shown("txtURL"))
QUILLET_SETTING(kUserShowUpdate, Row{"user", "showupdate", T::Bool, false}.Fills(&P::stampAsPageText)
                                     .Shown("chkUpdate", TShownAs::Inverted))
QUILLET_SETTING(kUserEvents, Row{"user", "events", T::Bool, false}.Fills(&P::eventsInTags).Shown("chkUseEvents"))
QUILLET_SETTING(kUserFullCellTag, Row{"user", "fullcelltag", T::Bool, false}.Fills(&P::extendedCellTag).Shown("chkFullCellTag"))
QUILLET_SETTING(kUserKeepSelected, Row{"user", "keepselected", T::Bool, true}.Fills(&P::keepSelection).Shown("chkKeepSel"))
QUILLET_SETTING(kUserLowerCase, Row{"user", "case", T::Bool, true}.Fills(&P::lowerCaseTags).Shown("chkCase"))
QUILLET_SETTING(kUserUseNewDialog, Row{"user", "usenewdialog", T::Bool, true}.Shown("chkUseNew"))
QUILLET_SETTING(kUserStampLeadIn, Row{"user", "precustom", T::String, "This page was last updated on"}.Shown("txtPreCustomStr"))
QUILLET_SETTING(kUserStampSuffix, Row{"user", "Custom", T::String, QuilletDefaults::kCredit}.Fills(&P::stampSuffix)
                                      .Shown("txtCustomStr"))
QUILLET_SETTING(kUserHttpRoot, Row{"user", "httproot", T::String, "http://"}.Shown("txtServer"))
QUILLET_SETTING(kUserTool1Path, Row{"user", "mapedit", T::String, ""}.Shown("txtUserTool1"))
QUILLET_SETTING(kUserTool1Name, Row{"user", "mapname", T::String, ""}.Shown("txtUser1Name"))
QUILLET_SETTING(kUserTool2Path, Row{"user", "deftool1", T::String, ""}.Shown("txtUserTool2"))
QUILLET_SETTING(kUserTool2Name, Row{"user", "defname1", T::String, ""}.Shown("txtUser2Name"))
QUILLET_SETTING(kUserTool3Path, Row{"user", "deftool2", T::String, ""}.Shown("txtUserTool3"))
QUILLET_SETTING(kUserTool3Name, Row{"user", "defname2", T::String, ""}.Shown("txtUser3Name"))
QUILLET_SETTING(kUserSideMask, Row{"user", "sidemask", T::String, QuilletDefaults::kSideMask}.Fills(&P::sideMask)
                                   .Shown("txtSideMask", TShownAs::Value, kOptionsSideMask))
QUILLET_SETTING(kUserImagePrefix, Row{"user", "preimage", T::String, ""}.Shown("txtPreImage"))
// Preferences without a field of that kind in the dialog. View > Syntax
// Highlighting keeps "colorize" (the window reads it at start).
QUILLET_SETTING(kUserColorize, Row{"user", "colorize", T::Bool, false}.Fills(&P::colorize))
QUILLET_SETTING(kUserSyntaxColor, Row{"user", "syntaxclr", T::Integer, QuilletDefaults::kSyntaxColorIndex}
                                      .Fills(&P::syntaxColorIndex))
QUILLET_SETTING(kUserSideMaskAll, Row{"user", "sidemaskall", T::Bool, false}.Fills(&P::sideMaskAll))
QUILLET_SETTING(kDocumentUseDefault, Row{"document", "UseDefault", T::Bool, false}.Fills(&P::useDefaultDocument))
QUILLET_SETTING(kDocumentBgImage, Row{"document", "bgImage", T::String, ""}.Fills(&P::bgImage))
QUILLET_SETTING(kDocumentDtd, Row{"document", "DTD", T::String, ""}.Fills(&P::dtd))
QUILLET_SETTING(kDocumentTemplate, Row{"document", "template", T::Integer, 1}.Fills(&P::templateNumber))
QUILLET_SETTING(kDocumentCustomFile, Row{"document", "customfile", T::String, ""}.Fills(&P::customFile))

// The font dialog's and the line dialog's remembered fields.
QUILLET_SETTING(kFontDialogSize, kFontSection, kFontLastSize.key, T::Integer, kFontLastSize.def)
QUILLET_SETTING(kFontDialogColor, kFontSection, kFontLastColor.key, T::String, kFontLastColor.def)
QUILLET_SETTING(kFontDialogFace, kFontSection, kFontLastFace.key, T::String, kFontLastFace.def)
QUILLET_SETTING(kFontDialogColors, kFontSection, kFontColors.key, T::Bool, kFontColors.def)
QUILLET_SETTING(kFontDialogRed, kFontSection, kFontRedPos.key, T::Integer, kFontRedPos.def)
QUILLET_SETTING(kFontDialogGreen, kFontSection, kFontGreenPos.key, T::Integer, kFontGreenPos.def)
QUILLET_SETTING(kFontDialogBlue, kFontSection, kFontBluePos.key, T::Integer, kFontBluePos.def)
QUILLET_SETTING(kLineDialogSize, kLineSection, kLineLastSize.key, T::String, kLineLastSize.def)
QUILLET_SETTING(kLineDialogWidth, kLineSection, kLineLastWidth.key, T::String, kLineLastWidth.def)
QUILLET_SETTING(kLineDialogColor, kLineSection, kLineLastColor.key, T::Integer, kLineLastColor.def)
QUILLET_SETTING(kLineDialogAlign, kLineSection, kLineLastAlign.key, T::Integer, kLineLastAlign.def)
QUILLET_SETTING(kLineDialogShade, kLineSection, kLineShadeSetting.key, T::Bool, kLineShadeSetting.def)

// The options dialog's page, the New dialog, the update stamp and the quick page.
// The page the options dialog opens on: 1 General, 2 User Info, 4 Scripts.
QUILLET_SETTING(kUserShowTab, "user", "showtab", T::Integer, 1)
QUILLET_SETTING(kUserTimeFormat, "user", "timeformat", T::Integer, 5)
QUILLET_SETTING(kUserLocalUpdate, "user", "localupdate", T::Bool, true)
// The New dialog's template radio button: 1 blank, 2 normal, 3 frames, 4 custom.
QUILLET_SETTING(kUserLastTemplate, "user", "lastTemplate", T::Integer, 2)
QUILLET_SETTING(kDocumentBgColor, "document", "bgcolor2", T::String, kDefaultBackgroundHex)
QUILLET_SETTING(kDocumentTextColor, "document", "textcolor2", T::String, kDefaultTextHex)
QUILLET_SETTING(kDocumentLinkColor, "document", "linkcolor2", T::String, kDefaultLinkHex)
QUILLET_SETTING(kDocumentVLinkColor, "document", "vlinkcolor2", T::String, kDefaultVLinkHex)
QUILLET_SETTING(kDocumentALinkColor, "document", "alinkcolor2", T::String, kDefaultALinkHex)
// The custom buttons: the button being customised, and each button's start
// tag, closing tag and caption (the customisation dialog shows "Custom &10"
// for an absent caption 10).
QUILLET_SETTING(kCustomSet, "custom", "set", T::Integer, 0)
QUILLET_SETTING_ARRAY(kCustomStart,
    {"custom", "start1", T::String, "<Custom 1>"},
    {"custom", "start2", T::String, "<Custom 2>"},
    {"custom", "start3", T::String, "<Custom 3>"},
    {"custom", "start4", T::String, "<Custom 4>"},
    {"custom", "start5", T::String, "<Custom 5>"},
    {"custom", "start6", T::String, "<Custom 6>"},
    {"custom", "start7", T::String, "<Custom 7>"},
    {"custom", "start8", T::String, "<Custom 8>"},
    {"custom", "start9", T::String, "<Custom 9>"},
    {"custom", "start10", T::String, "<Custom 10>"})
QUILLET_SETTING_ARRAY(kCustomStop,
    {"custom", "stop1", T::String, "</Custom 1>"},
    {"custom", "stop2", T::String, "</Custom 2>"},
    {"custom", "stop3", T::String, "</Custom 3>"},
    {"custom", "stop4", T::String, "</Custom 4>"},
    {"custom", "stop5", T::String, "</Custom 5>"},
    {"custom", "stop6", T::String, "</Custom 6>"},
    {"custom", "stop7", T::String, "</Custom 7>"},
    {"custom", "stop8", T::String, "</Custom 8>"},
    {"custom", "stop9", T::String, "</Custom 9>"},
    {"custom", "stop10", T::String, "</Custom 10>"})
QUILLET_SETTING_ARRAY(kCustomCaption,
    {"custom", "caption1", T::String, "Custom &1"},
    {"custom", "caption2", T::String, "Custom &2"},
    {"custom", "caption3", T::String, "Custom &3"},
    {"custom", "caption4", T::String, "Custom &4"},
    {"custom", "caption5", T::String, "Custom &5"},
    {"custom", "caption6", T::String, "Custom &6"},
    {"custom", "caption7", T::String, "Custom &7"},
    {"custom", "caption8", T::String, "Custom &8"},
    {"custom", "caption9", T::String, "Custom &9"},
    {"custom", "caption10", T::String, "Custom 1&0"})

// The colour finder's place (the middle of the main window when absent) and colour.
QUILLET_SETTING(kHexWinLeft, "hexwin", "left", T::Integer, 0, true)
QUILLET_SETTING(kHexWinTop, "hexwin", "top", T::Integer, 0, true)
QUILLET_SETTING(kHexWinRed, "hexwin", "redpos", T::Integer, 0)
QUILLET_SETTING(kHexWinGreen, "hexwin", "greenpos", T::Integer, 0)
QUILLET_SETTING(kHexWinBlue, "hexwin", "bluepos", T::Integer, 0)

// Recovery copies of unsaved work (off for those who keep nothing on disk
// they did not save themselves).
QUILLET_SETTING(kUserRecovery, "user", "recovery", T::Bool, true)

// The writing help: completion, closing tags, the matching tag, line
// numbers, folding and full colouring (the options' Writing Help page;
// View > Line Numbers writes "linenumbers" too).
QUILLET_SETTING(kUserCompletion, Row{"user", "completion", T::Bool, true}.Shown("chkCompletion"))
QUILLET_SETTING(kUserCloseTags, Row{"user", "closetags", T::Bool, true}.Shown("chkCloseTags"))
QUILLET_SETTING(kUserCloseStartTags, Row{"user", "closestarttags", T::Bool, false}.Shown("chkCloseStartTags"))
QUILLET_SETTING(kUserMatchTags, Row{"user", "matchtags", T::Bool, true}.Shown("chkMatchTags"))
QUILLET_SETTING(kUserLineNumbers, Row{"user", "linenumbers", T::Bool, false}.Shown("chkLineNumbers"))
QUILLET_SETTING(kUserFolding, Row{"user", "folding", T::Bool, false}.Shown("chkFolding"))
QUILLET_SETTING(kUserFullColor, Row{"user", "fullcolor", T::Bool, false}.Shown("chkFullColor"))

// The browser previews: Tools > Update Web Browser is enabled while this is
// not empty. Nothing writes it.
QUILLET_SETTING(kUserBrowser, "user", "browser", T::String,
                "C:\\Program Files\\Netscape\\Navigator\\Program\\netscape.exe")

// The live preview beside the editor: shown or not, where its splitter's sash
// stands (0: in the middle), and the document size in bytes above which its
// updates wait for a key.
QUILLET_SETTING(kUserLivePreview, "user", "livepreview", T::Bool, false)
QUILLET_SETTING(kUserLivePreviewPos, "user", "livepreviewpos", T::Integer, 0, true)
QUILLET_SETTING(kUserLivePreviewLimit, "user", "livepreviewlimit", T::Integer, 4194304)
// Checking as you type (the language of pages that declare none, as a
// dictionary name or a tag; documents over the size limit in KB are not
// checked) and Format Document's indent and wrapping column (0: none).
QUILLET_SETTING(kCheckMarkup, "check", "markup", T::Bool, true)
QUILLET_SETTING(kCheckWarnings, "check", "warnings", T::Bool, true)
QUILLET_SETTING(kCheckSpelling, "check", "spelling", T::Bool, true)
QUILLET_SETTING(kCheckLanguage, "check", "language", T::String, "en-US")
QUILLET_SETTING(kCheckSizeLimit, "check", "sizelimit", T::Integer, 4096)
QUILLET_SETTING(kCheckProblemsList, "check", "problemslist", T::Bool, true)
QUILLET_SETTING(kFormatIndent, "format", "indent", T::Integer, 2)
QUILLET_SETTING(kFormatWrap, "format", "wrap", T::Integer, 0)
// clang-format on
