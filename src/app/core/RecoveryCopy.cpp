#include "app/core/RecoveryCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::string_view kMagic = "Quillet recovery 1\n";

// FNV-1a, 64 bits: enough to tell a damaged copy from a whole one.
std::uint64_t Checksum(std::string_view bytes)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(std::uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

const char* LineBreakName(const std::string& lb)
{
    if (lb == "\n") return "lf";
    if (lb == "\r") return "cr";
    return "crlf";
}

// Reads "key value\n" at `pos`; false when the line is not there whole.
bool ReadLine(std::string_view bytes, std::size_t& pos, std::string_view key, std::string_view& value)
{
    const std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) return false;
    const std::string_view line = bytes.substr(pos, end - pos);
    if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != ' ') return false;
    value = line.substr(key.size() + 1);
    pos = end + 1;
    return true;
}

bool ParseUnsigned(std::string_view s, std::uint64_t& out)
{
    if (s.empty() || s.size() > 20) return false;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (v > (UINT64_MAX - digit) / 10) return false; // beyond 64 bits
        v = v * 10 + digit;
    }
    out = v;
    return true;
}

bool ParseSigned(std::string_view s, std::int64_t& out)
{
    const bool negative = !s.empty() && s[0] == '-';
    std::uint64_t v = 0;
    if (!ParseUnsigned(negative ? s.substr(1) : s, v) || v > static_cast<std::uint64_t>(INT64_MAX)) return false;
    out = negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    return true;
}

// "stamp 0" (no file) or "stamp 1 <size> <mtime ns> <device> <inode>".
std::string StampLine(const TFileStamp& s)
{
    if (!s.exists) return "stamp 0\n";
    return "stamp 1 " + std::to_string(s.size) + ' ' + std::to_string(s.modifiedNs) + ' ' + std::to_string(s.device) +
           ' ' + std::to_string(s.inode) + '\n';
}

bool ParseStamp(std::string_view value, TFileStamp& out)
{
    if (value == "0") {
        out = TFileStamp();
        return true;
    }
    std::string_view fields[5];
    std::size_t n = 0;
    while (n < 5) {
        const std::size_t blank = value.find(' ');
        fields[n++] = value.substr(0, blank);
        if (blank == std::string_view::npos) {
            value = std::string_view();
            break;
        }
        value.remove_prefix(blank + 1);
    }
    TFileStamp s;
    s.exists = true;
    return n == 5 && value.empty() && fields[0] == "1" && ParseUnsigned(fields[1], s.size) &&
           ParseSigned(fields[2], s.modifiedNs) && ParseUnsigned(fields[3], s.device) &&
           ParseUnsigned(fields[4], s.inode) && (out = s, true);
}

// A length-prefixed field: "key N\n" followed by N bytes and "\n".
bool ReadBlock(std::string_view bytes, std::size_t& pos, std::string_view key, std::string& out)
{
    std::string_view value;
    std::uint64_t n = 0;
    if (!ReadLine(bytes, pos, key, value) || !ParseUnsigned(value, n)) return false;
    if (n > bytes.size() - pos || bytes.size() - pos - n < 1 || bytes[pos + n] != '\n') return false;
    out.assign(bytes.data() + pos, n);
    pos += n + 1;
    return true;
}

void WriteBlock(std::string& out, std::string_view key, std::string_view data)
{
    out.append(key);
    out += ' ';
    out += std::to_string(data.size());
    out += '\n';
    out.append(data);
    out += '\n';
}

} // namespace

std::string BeginRecoveryCopy(const TRecoveryCopy& copy, std::string_view text)
{
    std::string out;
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
    out += std::to_string(copy.savedAt < 0 ? 0 : std::min(copy.savedAt, kLatestRecoveryTime));
    out += '\n';
    out += StampLine(copy.fileStamp);
    WriteBlock(out, "text", text);
    return out;
}

void FinishRecoveryCopy(std::string& bytes)
{
    const std::string sum = Hex(Checksum(bytes));
    bytes += "end ";
    bytes += sum;
    bytes += '\n';
}

std::string WriteRecoveryCopy(const TRecoveryCopy& copy)
{
    std::string out = BeginRecoveryCopy(copy, copy.text);
    FinishRecoveryCopy(out);
    return out;
}

TRecoveryReadResult ReadRecoveryCopy(std::string_view bytes, TRecoveryCopy& out)
{
    if (bytes.substr(0, kMagic.size()) != kMagic) return TRecoveryReadResult::NotACopy;
    TRecoveryCopy copy;
    std::size_t pos = kMagic.size();
    std::string_view value;
    std::uint64_t number = 0;
    if (!ReadBlock(bytes, pos, "path", copy.path)) return TRecoveryReadResult::Damaged;
    if (!ReadLine(bytes, pos, "encoding", value)) return TRecoveryReadResult::Damaged;
    if (value == "utf-8")
        copy.format.encoding = TDocumentEncoding::Utf8;
    else if (value == "windows-1252")
        copy.format.encoding = TDocumentEncoding::Windows1252;
    else
        return TRecoveryReadResult::Damaged;
    if (!ReadLine(bytes, pos, "bom", value) || (value != "0" && value != "1")) return TRecoveryReadResult::Damaged;
    copy.format.byteOrderMark = value == "1" && copy.format.encoding == TDocumentEncoding::Utf8;
    if (!ReadLine(bytes, pos, "declared", value) || (value != "0" && value != "1")) return TRecoveryReadResult::Damaged;
    copy.format.byDeclaration = value == "1";
    if (!ReadLine(bytes, pos, "linebreak", value)) return TRecoveryReadResult::Damaged;
    if (value == "crlf")
        copy.lineBreak = "\r\n";
    else if (value == "lf")
        copy.lineBreak = "\n";
    else if (value == "cr")
        copy.lineBreak = "\r";
    else
        return TRecoveryReadResult::Damaged;
    if (!ReadLine(bytes, pos, "saved", value) || !ParseUnsigned(value, number) ||
        number > static_cast<std::uint64_t>(kLatestRecoveryTime))
        return TRecoveryReadResult::Damaged;
    copy.savedAt = static_cast<std::int64_t>(number);
    // Copies of earlier versions have no stamp: the file's state is unknown.
    if (ReadLine(bytes, pos, "stamp", value) && !ParseStamp(value, copy.fileStamp)) return TRecoveryReadResult::Damaged;
    if (!ReadBlock(bytes, pos, "text", copy.text)) return TRecoveryReadResult::Damaged;
    const std::size_t sumAt = pos;
    if (!ReadLine(bytes, pos, "end", value) || pos != bytes.size()) return TRecoveryReadResult::Damaged;
    if (value != Hex(Checksum(bytes.substr(0, sumAt)))) return TRecoveryReadResult::Damaged;
    out = std::move(copy);
    return TRecoveryReadResult::Ok;
}

TDiskChange CompareFileStamps(const TFileStamp& known, const TFileStamp& now)
{
    if (!known.exists) return TDiskChange::Unchanged;
    if (!now.exists) return TDiskChange::Deleted;
    if (known.size != now.size || known.modifiedNs != now.modifiedNs) return TDiskChange::Changed;
    // Another file renamed into the place (as a safe writer does) is a change
    // even when its size and time happen to match.
    if (known.inode != 0 && now.inode != 0 && (known.inode != now.inode || known.device != now.device))
        return TDiskChange::Changed;
    return TDiskChange::Unchanged;
}
