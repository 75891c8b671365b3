#pragma once
#include <string>
#include <string_view>

#include "app/core/MainRules.h"

// Rules of the document's file life cycle that decide from text: the file
// names of Save As, the questions asked, and what OpenOrInsertFile does with a
// file name.

// ---- Dialog texts ----------------------------------------------------------

inline constexpr const char* kUntitledName = "untitled.html";
inline constexpr const char* kOpenDialogTitle = "Browse";
inline constexpr const char* kOpenDialogFilter =
    "HyperText Documents|*.html;*.htm;*.shtml|Text Documents|*.txt;*.text|All files (*.*)|*.*";
inline constexpr const char* kOpenDialogPreset = "*.html;*.htm;*.shtml";
inline constexpr const char* kSaveDialogTitle = "Save As";
inline constexpr const char* kSaveDialogFilter = "HyperText Document|*.html;*.htm;*.shtml|Active Server Page|*.asp";
inline constexpr const char* kInsertTextDialogTitle = "Browse for File";
inline constexpr const char* kInsertTextDialogFilter =
    "Text|*.html;*.htm;*.shtml;*.txt;*.map|Style Sheets|*.css|All files|*.*";
inline constexpr const char* kInsertTextDialogPreset = "*.txt;*.html;*.htm;*.shtml;*.map;*.css";

// ---- The save-changes question -----------------------------------------------

enum class TSaveQuestionAsker { New, Open, OpenOrInsertFile, Close };

// "Save changes to name?" (New, closing) or "Save Changes to name?" (Open,
// OpenOrInsertFile); `documentName` as DocumentNameFromCaption gives it.
std::string SaveChangesQuestion(TSaveQuestionAsker asker, std::string_view documentName);

// ---- Save As ---------------------------------------------------------------

// The name a Save As writes: `chosen` with ".html" added when it holds no "."
// anywhere (a dot in a folder name counts).
std::string SaveAsFileName(const std::string& chosen);

// The warning asked before replacing an existing file:
// name, CR, "This file already exists.", LF CR, "Replace existing file?".
std::string ReplaceExistingQuestion(std::string_view fileName);

// The folder part of a path: up to and including its last separator
// (`withSeparator`), or up to it; empty when the path has no separator.
std::string FolderPart(const std::string& path, bool withSeparator, const char* separators = kPathSeparators);

// ---- OpenOrInsertFile ------------------------------------------------------

enum class TOpenedFileKind {
    Refused,   // a program, bitmap, word-processor file or link: nothing happens
    GifImage,  // inserts an image tag
    JpegImage, // inserts an image tag and a line break
    Document,  // is opened as the document
};

// What OpenOrInsertFile does with a full file name. The name is looked at in
// lower case and the extensions may occur anywhere in it, folder names
// included: C:\My.Docs\index.html is refused because of ".doc".
TOpenedFileKind ClassifyOpenedFile(std::string_view path);

// Whether the lower-cased name holds one of the refused extensions.
bool HasRefusedExtension(std::string_view lowerCasePath);

// The image tag's source: the image prefix followed by the file-name part of
// `path`, lower-cased where file names are not case-sensitive.
std::string ImageSourceName(const std::string& path, std::string_view imagePrefix, bool caseSensitiveNames,
                            const char* separators = kPathSeparators);

// `value` as the text of a quoted attribute: "&", '"' and "<" become
// character references, so that a file name holding them keeps the markup
// well formed.
std::string AttributeValueText(std::string_view value);

// <img src="S" align="" width="W" height="H" border="0" alt=""> in the tag
// case, with S written as AttributeValueText.
std::string ImageTag(std::string_view source, int width, int height, bool upperCaseTags);

// The text that replaces the selection when an image is inserted: the selected
// text, the tag and, for a JPEG, a line break; every line break in it is
// written as `lineBreak`.
std::string ImageInsertText(std::string_view selected, std::string_view source, int width, int height,
                            bool upperCaseTags, TOpenedFileKind kind, std::string_view lineBreak = "\r\n");
