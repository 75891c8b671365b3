/*
 * Packs a document with unsaved changes into one byte string, unpacks such a string, and judges
 * from two file stamps whether a file changed on disk. Writing goes through BeginRecoveryCopy and
 * then FinishRecoveryCopy, in that order, since the checksum must cover the complete header and
 * text. ReadRecoveryCopy walks one position through the same fields in the same sequence, so a
 * change to the layout has to be made on both sides.
 */
#include "app/RecoveryCopy.h"

#include <cstdio>

namespace {

// Altering this line makes copies already on disk come back as NotACopy instead of Damaged.
constexpr std::string_view kMagic = "Quillet recovery 1\n";

// FNV-1a, 64 bits: enough to tell a damaged copy from a whole one.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(std::uint64_t v) {
    // Sixteen digits plus the terminating null: 255 becomes "00000000000000ff". The reader
    // compares this text exactly, so width and letter case are part of the format.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

const char* LineBreakName(const std::string& lb) {
    if (lb == "\n")
        return "lf";
    if (lb == "\r")
        return "cr";
    // Anything else, an empty string included, is recorded as "crlf".
    return "crlf";
}

// Reads "key value\n" at `pos`; false when the line is not there whole.
bool ReadLine(std::string_view bytes, std::size_t& pos, std::string_view key,
              std::string_view& value) {
    const std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos)
        return false;
    const std::string_view line = bytes.substr(pos, end - pos);
    // The blank after the key must be there even when the value is empty. For "bom 1" with key
    // "bom", five characters pass the minimum of four and the value is "1".
    if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key ||
        line[key.size()] != ' ')
        return false;
    value = line.substr(key.size() + 1);
    // `pos` moves only on success, and `value` is a view into `bytes`, valid only as long as they
    // are.
    pos = end + 1;
    return true;
}

bool ParseUnsigned(std::string_view s, std::uint64_t& out) {
    // The largest 19-digit number, 9999999999999999999, still fits in 64 unsigned bits, so the
    // loop below cannot overflow.
    if (s.empty() || s.size() > 19)
        return false;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    out = v;
    return true;
}

// A length-prefixed field: "key N\n" followed by N bytes and "\n".
bool ReadBlock(std::string_view bytes, std::size_t& pos, std::string_view key, std::string& out) {
    std::string_view value;
    std::uint64_t n = 0;
    if (!ReadLine(bytes, pos, key, value) || !ParseUnsigned(value, n))
        return false;
    // The first test must come first: it keeps the subtraction in the second from wrapping around.
    // The second leaves room for the closing newline, which the third then reads. The data may
    // itself hold newlines, because only the length decides where it ends.
    if (n > bytes.size() - pos || bytes.size() - pos - n < 1 || bytes[pos + n] != '\n')
        return false;
    out.assign(bytes.data() + pos, n);
    pos += n + 1;
    return true;
}

void WriteBlock(std::string& out, std::string_view key, std::string_view data) {
    out.append(key);
    out += ' ';
    out += std::to_string(data.size());
    out += '\n';
    out.append(data);
    out += '\n';
}

} // namespace

std::string BeginRecoveryCopy(const TRecoveryCopy& copy, std::string_view text) {
    std::string out;
    // The 200 spare bytes cover the header lines and the checksum line, so FinishRecoveryCopy can
    // normally append without moving the text.
    out.reserve(text.size() + copy.path.size() + 200);
    out.append(kMagic);
    WriteBlock(out, "path", copy.path);
    out += "encoding ";
    out += copy.format.encoding == TDocumentEncoding::Utf8 ? "utf-8" : "windows-1252";
    out += "\nbom ";
    out += copy.format.byteOrderMark ? '1' : '0';
    out += "\ndeclared ";
    out += copy.format.byDeclaration ? '1' : '0';
    out += "\nlinebreak ";
    out += LineBreakName(copy.lineBreak);
    out += "\nsaved ";
    // A negative time is written as 0, because ParseUnsigned accepts no minus sign.
    out += std::to_string(copy.savedAt < 0 ? 0 : copy.savedAt);
    out += '\n';
    WriteBlock(out, "text", text);
    return out;
}

void FinishRecoveryCopy(std::string& bytes) {
    // Taken before "end " is appended, so the last line is not part of its own sum.
    const std::string sum = Hex(Checksum(bytes));
    bytes += "end ";
    bytes += sum;
    bytes += '\n';
}

std::string WriteRecoveryCopy(const TRecoveryCopy& copy) {
    std::string out = BeginRecoveryCopy(copy, copy.text);
    FinishRecoveryCopy(out);
    return out;
}

TRecoveryReadResult ReadRecoveryCopy(std::string_view bytes, TRecoveryCopy& out) {
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return TRecoveryReadResult::NotACopy;
    // Filled locally and moved out at the very end, so `out` stays untouched on every failure.
    TRecoveryCopy copy;
    std::size_t pos = kMagic.size();
    std::string_view value;
    std::uint64_t number = 0;
    if (!ReadBlock(bytes, pos, "path", copy.path))
        return TRecoveryReadResult::Damaged;
    if (!ReadLine(bytes, pos, "encoding", value))
        return TRecoveryReadResult::Damaged;
    if (value == "utf-8")
        copy.format.encoding = TDocumentEncoding::Utf8;
    else if (value == "windows-1252")
        copy.format.encoding = TDocumentEncoding::Windows1252;
    else
        return TRecoveryReadResult::Damaged;
    if (!ReadLine(bytes, pos, "bom", value) || (value != "0" && value != "1"))
        return TRecoveryReadResult::Damaged;
    // A byte order mark is kept only for UTF-8; "bom 1" with windows-1252 is accepted but reads as
    // false.
    copy.format.byteOrderMark = value == "1" && copy.format.encoding == TDocumentEncoding::Utf8;
    if (!ReadLine(bytes, pos, "declared", value) || (value != "0" && value != "1"))
        return TRecoveryReadResult::Damaged;
    copy.format.byDeclaration = value == "1";
    if (!ReadLine(bytes, pos, "linebreak", value))
        return TRecoveryReadResult::Damaged;
    if (value == "crlf")
        copy.lineBreak = "\r\n";
    else if (value == "lf")
        copy.lineBreak = "\n";
    else if (value == "cr")
        copy.lineBreak = "\r";
    else
        return TRecoveryReadResult::Damaged;
    if (!ReadLine(bytes, pos, "saved", value) || !ParseUnsigned(value, number))
        return TRecoveryReadResult::Damaged;
    copy.savedAt = static_cast<std::int64_t>(number);
    if (!ReadBlock(bytes, pos, "text", copy.text))
        return TRecoveryReadResult::Damaged;
    // Where the "end" line starts, which is the length FinishRecoveryCopy summed over.
    const std::size_t sumAt = pos;
    // Bytes after the checksum line also count as damage.
    if (!ReadLine(bytes, pos, "end", value) || pos != bytes.size())
        return TRecoveryReadResult::Damaged;
    if (value != Hex(Checksum(bytes.substr(0, sumAt))))
        return TRecoveryReadResult::Damaged;
    out = std::move(copy);
    return TRecoveryReadResult::Ok;
}

TDiskChange CompareFileStamps(const TFileStamp& known, const TFileStamp& now) {
    if (!known.exists)
        return TDiskChange::Unchanged;
    if (!now.exists)
        return TDiskChange::Deleted;
    // Any difference counts, so a file put back with an older time is a change too.
    if (known.size != now.size || known.modifiedNs != now.modifiedNs)
        return TDiskChange::Changed;
    // Another file renamed into the place (as a safe writer does) is a change
    // even when its size and time happen to match.
    if (known.inode != 0 && now.inode != 0 &&
        (known.inode != now.inode || known.device != now.device))
        return TDiskChange::Changed;
    // Also reached when either inode is 0: then size and time alone decide.
    return TDiskChange::Unchanged;
}
