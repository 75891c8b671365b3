#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

#include "app/core/DocumentText.h"

// Positions in the editor's UTF-8 text as a user counts them: by characters,
// where a CR LF line break counts as two.

// The number of characters in `text` (every byte that does not continue a
// UTF-8 sequence).
std::size_t CharacterCount(std::string_view text);

// The byte offset of the character with index `index`; the text's length
// when there are fewer characters.
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index);

// `offset`, moved back to the nearest place where a caret may stand: never
// between the bytes of one character, never between a CR and its LF.
std::size_t SnapToCaretBoundary(std::string_view text, std::size_t offset);

// How many bytes `text` takes in the file's encoding, without a byte order
// mark: its UTF-8 bytes, or one byte for each character in Windows-1252.
// Applied to an inserted or deleted piece, it gives the change of the
// document's size, so that a 50 MB document is never recounted.
std::size_t EncodedLength(std::string_view text, TDocumentEncoding encoding);

// The size of the document's file if it were saved now, from the editor's
// UTF-8 byte count and its character count (both kept up to date as the text
// changes): its UTF-8 bytes, three more for a byte order mark, or one byte
// per character in Windows-1252. A format that follows its declaration takes
// the encoding the text declares; `head` is the start of the text, where a
// declaration stands (the first 1024 bytes are enough). `characters` is only
// asked for a Windows-1252 file, so a UTF-8 document is never counted.
std::size_t SavedFileLength(std::size_t utf8Bytes, const std::function<std::size_t()>& characters,
                            const TDocumentFormat& format, std::string_view head);
