/*
 * Checks the recovery copy format and the comparison of file stamps. WriteRecoveryCopy turns a
 * copy into bytes made of header lines, the text and an end line with a checksum; ReadRecoveryCopy
 * takes them apart and answers Ok, NotACopy or Damaged. To test a bad field behind a matching
 * checksum, some tests call BeginRecoveryCopy, edit the bytes and then call FinishRecoveryCopy, in
 * that order. CompareFileStamps decides separately whether a file on disk is still the known one.
 */
#include <gtest/gtest.h>

#include "app/core/RecoveryCopy.h"

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct CopyCase {
    const char* name;
    TRecoveryCopy copy;
};

TRecoveryCopy Make(std::string path, TDocumentEncoding enc, bool bom, std::string lb, std::string text)
{
    TRecoveryCopy c;
    c.path = std::move(path);
    c.format.encoding = enc;
    c.format.byteOrderMark = bom;
    c.lineBreak = std::move(lb);
    // WithSavedTime searches the written bytes for this very number, so the two must change
    // together.
    c.savedAt = 1798042200;
    c.text = std::move(text);
    return c;
}

// Entry 0 is also the base for the tests that edit bytes, which rely on its "stamp 0" line, so it
// must stay without a file stamp. The last text gives its length of 27 because a plain literal
// would end at the first NUL.
const CopyCase kCopies[] = {
    {"utf8_crlf",
     Make("/home/u/page.html", TDocumentEncoding::Utf8, false, "\r\n", "<p>caf\xC3\xA9</p>\r\n<b>x</b>\r\n")},
    {"utf8_bom_lf", Make("/home/u/a b/\xC3\xA9.htm", TDocumentEncoding::Utf8, true, "\n", "line1\nline2\n")},
    {"cp1252_cr", Make("C:\\web\\old.html", TDocumentEncoding::Windows1252, false, "\r", "caf\xC3\xA9\rend")},
    {"untitled_empty", Make("", TDocumentEncoding::Windows1252, false, "\r\n", "")},
    {"file_stamp",
     [] {
         // The size and inode need more than 32 bits, the device is the largest unsigned 64-bit
         // value and the time is negative, so a narrower or wrongly signed field would show.
         TRecoveryCopy c = Make("/home/u/t.html", TDocumentEncoding::Utf8, false, "\n", "t\n");
         c.fileStamp.exists = true;
         c.fileStamp.size = 123456789012ull;
         c.fileStamp.modifiedNs = -1500000000; // a file dated before 1970
         c.fileStamp.device = 18446744073709551615ull;
         c.fileStamp.inode = 9876543210ull;
         return c;
     }()},
    {"follows_declaration",
     [] {
         TRecoveryCopy c = Make("/p.html", TDocumentEncoding::Windows1252, false, "\r\n", "<p>\r\n");
         c.format.byDeclaration = true;
         return c;
     }()},
    // Text that looks like the header and holds NULs and a lone "end" line.
    {"tricky_text",
     Make("", TDocumentEncoding::Utf8, false, "\n", std::string("end 0000\npath 3\n\0\0x\ntext 9\n", 27))},
};

class RecoveryRoundTrip : public ::testing::TestWithParam<CopyCase> {};

TEST_P(RecoveryRoundTrip, GivesBackExactlyWhatWasWritten)
{
    const TRecoveryCopy& in = GetParam().copy;
    const std::string bytes = WriteRecoveryCopy(in);
    TRecoveryCopy out;
    ASSERT_EQ(ReadRecoveryCopy(bytes, out), TRecoveryReadResult::Ok);
    EXPECT_EQ(out.path, in.path);
    EXPECT_EQ(out.format.encoding, in.format.encoding);
    EXPECT_EQ(out.format.byteOrderMark, in.format.byteOrderMark);
    EXPECT_EQ(out.format.byDeclaration, in.format.byDeclaration);
    EXPECT_EQ(out.lineBreak, in.lineBreak);
    EXPECT_EQ(out.savedAt, in.savedAt);
    EXPECT_EQ(out.fileStamp.exists, in.fileStamp.exists);
    EXPECT_EQ(out.fileStamp.size, in.fileStamp.size);
    EXPECT_EQ(out.fileStamp.modifiedNs, in.fileStamp.modifiedNs);
    EXPECT_EQ(out.fileStamp.device, in.fileStamp.device);
    EXPECT_EQ(out.fileStamp.inode, in.fileStamp.inode);
    EXPECT_EQ(out.text, in.text);
}

TEST_P(RecoveryRoundTrip, EveryShortenedCopyIsRefusedWhole)
{
    const std::string bytes = WriteRecoveryCopy(GetParam().copy);
    // Runs from the empty input up to one byte short of the whole. Any result but Ok will do,
    // since a very short piece need not be recognisable as a copy, but the caller's text must stay
    // as it was.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TRecoveryCopy out;
        out.text = "untouched";
        const TRecoveryReadResult r = ReadRecoveryCopy(std::string_view(bytes).substr(0, n), out);
        EXPECT_NE(r, TRecoveryReadResult::Ok) << "cut at " << n;
        EXPECT_EQ(out.text, "untouched") << "cut at " << n;
    }
}

TEST_P(RecoveryRoundTrip, AChangedByteIsRefused)
{
    const std::string bytes = WriteRecoveryCopy(GetParam().copy);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        // Flipping the lowest bit changes any byte, for example '0' into '1', so header, text and
        // end line are all covered.
        damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
        TRecoveryCopy out;
        EXPECT_NE(ReadRecoveryCopy(damaged, out), TRecoveryReadResult::Ok) << "byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecoveryRoundTrip, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecoveryCopy, OtherFilesAreNotCopies)
{
    TRecoveryCopy out;
    EXPECT_EQ(ReadRecoveryCopy("", out), TRecoveryReadResult::NotACopy);
    EXPECT_EQ(ReadRecoveryCopy("<html>\r\n", out), TRecoveryReadResult::NotACopy);
    EXPECT_EQ(ReadRecoveryCopy(std::string(300, '\xFF'), out), TRecoveryReadResult::NotACopy);
    // A header followed by garbage is a damaged copy, not some other file.
    EXPECT_EQ(ReadRecoveryCopy("Quillet recovery 1\npath 99999999999\n", out), TRecoveryReadResult::Damaged);
    EXPECT_EQ(ReadRecoveryCopy("Quillet recovery 1\n\x01\x02\x03", out), TRecoveryReadResult::Damaged);
}

TEST(RecoveryCopy, TrailingBytesAfterTheEndLineAreDamage)
{
    const std::string bytes = WriteRecoveryCopy(kCopies[0].copy) + "x";
    TRecoveryCopy out;
    EXPECT_EQ(ReadRecoveryCopy(bytes, out), TRecoveryReadResult::Damaged);
}

// A copy with a whole checksum but another "saved" time.
std::string WithSavedTime(const std::string& saved)
{
    std::string bytes = BeginRecoveryCopy(kCopies[0].copy, kCopies[0].copy.text);
    const std::size_t at = bytes.find("saved 1798042200\n");
    // The 16 characters are "saved " and ten digits; the line break stays. The checksum is added
    // afterwards and so matches the new time, which leaves the time itself as the reason for a
    // refusal.
    bytes.replace(at, 16, "saved " + saved);
    FinishRecoveryCopy(bytes);
    return bytes;
}

TEST(RecoveryCopy, ASavedTimeBeyondAnyRealDateIsDamage)
{
    TRecoveryCopy out;
    EXPECT_EQ(ReadRecoveryCopy(WithSavedTime("253402300799"), out), TRecoveryReadResult::Ok);
    EXPECT_EQ(out.savedAt, 253402300799);
    // The first value is one above the accepted limit, the second is the largest signed 64-bit
    // number, and the third does not fit that type at all.
    for (const char* saved : {"253402300800", "9223372036854775807", "9999999999999999999"})
        EXPECT_EQ(ReadRecoveryCopy(WithSavedTime(saved), out), TRecoveryReadResult::Damaged) << saved;
}

TEST(RecoveryCopy, ACopyWithoutAStampReadsAsNoKnownFile)
{
    // As earlier versions wrote it: no stamp line between "saved" and the text.
    std::string bytes = BeginRecoveryCopy(kCopies[0].copy, kCopies[0].copy.text);
    bytes.erase(bytes.find("stamp 0\n"), 8);
    FinishRecoveryCopy(bytes);
    TRecoveryCopy out;
    // Set beforehand to show that reading resets the stamp instead of leaving the old value.
    out.fileStamp.exists = true;
    ASSERT_EQ(ReadRecoveryCopy(bytes, out), TRecoveryReadResult::Ok);
    EXPECT_FALSE(out.fileStamp.exists);
    EXPECT_EQ(out.text, kCopies[0].copy.text);
    // In turn: an unknown flag, one number too few, one too many, and a value that is not a
    // number.
    for (const char* bad : {"stamp 2\n", "stamp 1 1 2 3\n", "stamp 1 1 2 3 4 5\n", "stamp 1 x 2 3 4\n"}) {
        std::string damaged = BeginRecoveryCopy(kCopies[0].copy, kCopies[0].copy.text);
        damaged.replace(damaged.find("stamp 0\n"), 8, bad);
        FinishRecoveryCopy(damaged);
        EXPECT_EQ(ReadRecoveryCopy(damaged, out), TRecoveryReadResult::Damaged) << bad;
    }
}

TFileStamp Stamp(std::uint64_t size, std::int64_t ns, std::uint64_t inode)
{
    TFileStamp s;
    s.exists = true;
    s.size = size;
    s.modifiedNs = ns;
    s.device = 7;
    s.inode = inode;
    return s;
}

TEST(FileStamps, ChangedOnDiskDecision)
{
    const TFileStamp known = Stamp(100, 5000, 42);
    const TFileStamp missing;
    // Size, time and inode each count as a change on their own, so a replacement with equal size
    // and time is still noticed. Without a known file the answer is Unchanged, whatever is on disk
    // now.
    struct Row {
        const char* what;
        TFileStamp known, now;
        TDiskChange expected;
    } rows[] = {
        {"same", known, known, TDiskChange::Unchanged},
        {"size", known, Stamp(101, 5000, 42), TDiskChange::Changed},
        {"time", known, Stamp(100, 5001, 42), TDiskChange::Changed},
        {"replaced by another file", known, Stamp(100, 5000, 43), TDiskChange::Changed},
        {"no inode on this system", Stamp(100, 5000, 0), Stamp(100, 5000, 0), TDiskChange::Unchanged},
        {"deleted", known, missing, TDiskChange::Deleted},
        {"never on disk", missing, Stamp(1, 1, 1), TDiskChange::Unchanged},
        {"never on disk, still none", missing, missing, TDiskChange::Unchanged},
    };
    for (const Row& r : rows) EXPECT_EQ(CompareFileStamps(r.known, r.now), r.expected) << r.what;
}

} // namespace
