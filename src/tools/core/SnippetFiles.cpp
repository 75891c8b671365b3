/*
 * Converts snippet files between bytes and lines, and works out where a quick script's lines go in
 * the editor. ReadSnippetLines returns the format and line break together with the lines, so that
 * a caller can hand them to WriteSnippetLines. The functions keep no state and leave reading and
 * writing the files to the caller.
 */
#include "tools/core/SnippetFiles.h"

#include <string>

std::string QuickScriptFile(int n) { return "qh" + std::to_string(n) + ".htx"; }

TSnippetLines ReadSnippetLines(std::string_view bytes)
{
    // The cut is made on the raw bytes, so whatever follows the mark cannot affect how
    // DecodeDocument judges the encoding.
    const std::size_t eof = bytes.find('\x1a');
    if (eof != std::string_view::npos) bytes = bytes.substr(0, eof);

    TDecodedDocument decoded = DecodeDocument(bytes);
    TSnippetLines result;
    result.format = decoded.format;

    const std::string& text = decoded.text;
    const std::size_t firstBreak = text.find_first_of("\r\n");
    if (firstBreak != std::string::npos)
        result.lineBreak = text.compare(firstBreak, 2, "\r\n") == 0 ? "\r\n" : text.substr(firstBreak, 1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t cr = text.find('\r', start);
        if (cr == std::string::npos) {
            result.lines.push_back(text.substr(start));
            break;
        }
        result.lines.push_back(text.substr(start, cr - start));
        start = cr + 1;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    result.text = text;
    return result;
}

std::string WriteSnippetLines(const std::vector<std::string>& lines, const TDocumentFormat& format,
                              const std::string& lineBreak)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // The last line gets a break too; ReadSnippetLines does not turn that into an extra empty
        // line.
        text += lineBreak;
    }
    return EncodeDocument(text, format).bytes;
}

const std::vector<std::string>& DefaultTagList()
{
    static const std::vector<std::string> entries = {
        "<address></address>", "<big></big>",   "<cite></cite>", "<dd></dd>", "<dt></dt>", "<nobr>",
        "<strong></strong>",   "<samp></samp>", "<sup></sup>",   "<th></th>",
    };
    return entries;
}

std::string ScriptTitle(std::string_view firstLine)
{
    // Count characters, not bytes: a UTF-8 sequence is one character.
    std::size_t pos = 0;
    // Each round passes one lead byte and then its continuation bytes, which have the form
    // 10xxxxxx. For "éab-T" `pos` goes to 2, 3 and 4, leaving "-T".
    for (int skipped = 0; skipped < 3; ++skipped) {
        if (pos >= firstLine.size()) return std::string();
        ++pos;
        while (pos < firstLine.size() && (static_cast<unsigned char>(firstLine[pos]) & 0xC0) == 0x80) ++pos;
    }
    return std::string(firstLine.substr(pos));
}

std::vector<std::string> LinesOfText(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t brk = text.find_first_of("\r\n", start);
        if (brk == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, brk - start));
        start = brk + 1;
        // Only CR followed by LF counts as one break; LF followed by CR is two, with an empty line
        // between them.
        if (text[brk] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::string LineCountLabel(std::size_t lines) { return std::to_string(lines) + " Lines"; }

TScriptInsertion ScriptInsertion(const std::vector<std::string>& lines, const TCaretLine& at,
                                 std::string_view lineBreak)
{
    TScriptInsertion r;
    if (lines.empty()) return r;
    r.changes = true;

    std::string block;
    for (const std::string& line : lines) {
        block += line;
        block += lineBreak;
    }

    if (at.nextLineStart != std::string_view::npos) {
        r.position = at.nextLineStart;
        r.text = std::move(block);
    } else {
        // At the end of the text: each line goes after a line break, unless
        // the text is empty or ends with one already.
        r.position = at.textLength;
        if (at.endsWithLineBreak) {
            r.text = std::move(block);
        } else {
            r.text = std::string(lineBreak);
            // Moves the break from the end of the block to its front, so the length stays the
            // same. Lines "a" and "b" with CR LF make 6 bytes; in a text of length 10 the caret
            // lands at 16. `block` holds at least one break here, as `lines` is not empty, so the
            // subtraction cannot wrap.
            r.text += block.substr(0, block.size() - lineBreak.size());
        }
    }
    r.caret = r.position + r.text.size();
    return r;
}
