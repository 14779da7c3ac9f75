// The print spool file: its bytes for a small report, reading it back to
// the same records and calls, the storage modes, and damaged files.
#include "framework/model/CQvPrintFile.h"
#include "framework/model/CQvSpoolReader.h"
#include "platform/base/AppProfile.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

using Bytes = std::vector<BYTE>;

// The spool encoding, written out by hand from the format.
struct Expect {
    Bytes bytes;
    // Writes the low byte first, so 500 becomes F4 01 00 00. The cast to unsigned comes before the
    // shift, so that -1 gives four FF bytes.
    Expect& Int(int v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Copies the bit pattern and writes it as an integer: 100.0f is 42C80000 in hex and gives 00
    // 00 C8 42.
    Expect& Float(float f)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        return Int(static_cast<int>(bits));
    }
    Expect& Byte(BYTE b)
    {
        bytes.push_back(b);
        return *this;
    }
    // Appends the bare characters with neither length nor terminator, as text runs need; the
    // caller adds the closing 0 byte.
    Expect& Chars(const char* text)
    {
        bytes.insert(bytes.end(), text, text + std::strlen(text));
        return *this;
    }
    // The length counts the terminator, so "1." is written as 3, the two characters and a 0 byte.
    Expect& Str(const char* text)
    {
        Int(static_cast<int>(std::strlen(text)) + 1);
        Chars(text);
        return Byte(0);
    }
};

// The bytes of a finished memory spool.
Bytes SpoolBytes(CQvPrintFile& spool)
{
    CFile* store = spool.GetFile();
    Bytes bytes(store->GetLength());
    // Writing has moved the position, so it goes back to the start before the read and again after
    // it, for whoever reads the store next.
    store->SeekToBegin();
    store->Read(bytes.data(), static_cast<UINT>(bytes.size()));
    store->SeekToBegin();
    return bytes;
}

// Drops the header, whose time stamp differs from run to run. The bytes must hold at least a full
// header.
Bytes Body(const Bytes& all)
{
    return Bytes(all.begin() + SPOOL_HEADER_SIZE, all.end());
}

// A spool in memory with no page decorations; the identification comment
// is taken off so tests see only their own records.
struct MemorySpool {
    CQvPrintFile spool;
    MemorySpool() { EXPECT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE)); }
    Bytes Records()
    {
        // Ends the spool first, so each expected sequence closes with the integer 0.
        spool.WriteEnd();
        const Bytes body = Body(SpoolBytes(spool));
        // Opcode, length and 32 bytes of text: the 31 characters of the comment and its
        // terminator, 40 bytes in all.
        const std::size_t identification = 4 + 4 + 32;
        return Bytes(body.begin() + identification, body.end());
    }
};

// Turns a record into one line, the opcode followed by its fields, so that whole spools compare as
// lists of strings and a mismatch is readable.
CString Describe(const CQvSpoolRecord& r)
{
    CString line;
    line.Format("%d", r.op);
    if (r.op == SPOOL_TEXT)
        line += " \"" + r.text + "\"";
    for (const CQvSpoolField& f : r.fields) {
        CString part;
        switch (f.kind) {
        case 'f':
            part.Format(" %g", static_cast<double>(f.f));
            break;
        case 's':
            // A null string and an empty one differ in the file, so they print differently too:
            // null without quotes, empty as a pair of quotes.
            part = f.isNull ? CString(" null") : " \"" + f.text + "\"";
            break;
        case 'p':
        case 'k':
            // Only the number of points is shown, so coordinates are not compared through these
            // lines; the byte comparisons cover them.
            part.Format(" [%d points]", static_cast<int>(f.points.size()));
            break;
        default:
            part.Format(" %d", f.i);
        }
        line += part;
    }
    return line;
}

std::vector<CString> ReadAll(CFile& file)
{
    CQvSpoolReader reader(file);
    EXPECT_TRUE(reader.ReadHeader());
    std::vector<CString> lines;
    CQvSpoolRecord record;
    // The end record is delivered like any other and only the call after it answers false, so a
    // complete spool gives "0" as its last line.
    while (reader.ReadRecord(record))
        lines.push_back(Describe(record));
    return lines;
}

// The small report: a heading, a line of text, and a figure with a line,
// a polygon and a dimension.
void WriteSmallReport(CQvPrintFile& spool)
{
    // Writes record 11 and also switches heading numbering on, which is why the next heading gets
    // "1.".
    spool.SetChapterPageBreak(0);
    spool.WriteHeadingRecord("Bjelke", 0, -1, 0);
    spool.WriteText("Lengde 5 m");
    spool.NewLines(1);
    spool.BeginFigure(0, 500, 10, 10, 0, 0, 100, 50, FIGURE_CENTRED);
    spool.MoveTo(0, 0);
    spool.LineTo(100, 50);
    const CQvPoint triangle[] = {{0, 0}, {50, 0}, {25, 25.5f}};
    spool.Polygon(triangle, 3);
    // The null format is stored as "%.0f".
    spool.DrawDimension(0, -5, 100, -5, 100, nullptr, DIM_VALUE);
    spool.EndFigure();
    spool.WriteEnd();
}

void SetStorageSetting(const char* value)
{
    // The setting is shared by all print files, so tests put it back with null to keep one test's
    // storage mode out of the next.
    CAppProfile::Instance().WriteProfileString("Oppsett", "Mellomfil", value);
}

} // namespace

TEST(PrintSpool, SmallReportIsWrittenByteForByte)
{
    SetStorageSetting(nullptr);
    // Taken before the spool is opened, so the time in the header must lie between this value and
    // the clock after reading.
    const auto before = static_cast<int>(std::time(nullptr));
    CQvPrintFile spool;
    ASSERT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    WriteSmallReport(spool);
    const Bytes bytes = SpoolBytes(spool);

    Expect header;
    header.Int(19940930).Int(500).Int(0);
    // Guards the reads below, up to the separator at byte 16, and the cut of the 20 header bytes.
    ASSERT_GE(bytes.size(), 20u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), header.bytes);
    int written = 0;
    std::memcpy(&written, bytes.data() + 12, 4);
    EXPECT_GE(written, before);
    EXPECT_LE(written, static_cast<int>(std::time(nullptr)));
    EXPECT_EQ(bytes[16], ','); // the decimal separator of the country settings

    Expect body;
    body.Int(42).Str("Dette er en V-KALO printer fil.");
    body.Int(11).Int(0);
    body.Int(49).Str("1.").Str("Bjelke").Int(0).Int(-1).Int(0);
    // A text run has no length in front; its characters follow the opcode and a 0 byte ends it
    // when the next record begins.
    body.Int(1).Chars("Lengde 5 m").Byte(0);
    body.Int(37).Int(1);
    body.Int(32).Int(0).Int(500).Int(10).Int(10).Float(0).Float(0).Float(100).Float(50).Int(2);
    body.Int(82).Float(0).Float(0);
    body.Int(83).Float(100).Float(50);
    body.Int(92).Int(3);
    // Each point takes 12 bytes: an integer 0, then x and y as floats.
    body.Int(0).Float(0).Float(0).Int(0).Float(50).Float(0).Int(0).Float(25).Float(25.5f);
    body.Int(95).Float(0).Float(-5).Float(100).Float(-5).Float(100).Str("%.0f").Int(1);
    body.Int(33);
    body.Int(0);
    EXPECT_EQ(Body(bytes), body.bytes);
}

TEST(PrintSpool, ReadsBackToTheSameRecordsAndReplaysTheSameCalls)
{
    SetStorageSetting(nullptr);
    CQvPrintFile spool;
    ASSERT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    WriteSmallReport(spool);
    const std::vector<CString> expected = {
        "42 \"Dette er en V-KALO printer fil.\"",
        "11 0",
        "49 \"1.\" \"Bjelke\" 0 -1 0",
        "1 \"Lengde 5 m\"",
        "37 1",
        "32 0 500 10 10 0 0 100 50 2",
        "82 0 0",
        "83 100 50",
        "92 [3 points]",
        "95 0 -5 100 -5 100 \"%.0f\" 1",
        "33",
        "0",
    };
    EXPECT_EQ(ReadAll(*spool.GetFile()), expected);

    // The drawing records, played onto a second spool, give the same bytes.
    CQvPrintFile copy;
    ASSERT_TRUE(copy.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    CQvSpoolReader reader(*spool.GetFile());
    ASSERT_TRUE(reader.ReadHeader());
    CQvSpoolRecord record;
    while (reader.ReadRecord(record)) {
        // Headings, text and the end record are not drawing records and are skipped, so the copy
        // needs its own end below.
        if (CQvSpoolReader::IsDrawingRecord(record.op)) {
            EXPECT_TRUE(CQvSpoolReader::Play(record, copy));
        }
    }
    copy.WriteEnd();
    const Bytes original = SpoolBytes(spool);
    const Bytes replayed = SpoolBytes(copy);
    // Finds the figure by opcode, width and height together, since 32 alone is also the space
    // character in the text before it.
    const auto figureStart = [](const Bytes& b) {
        const BYTE op32[] = {32, 0, 0, 0, 0, 0, 0, 0, 0xF4, 1, 0, 0}; // op 32, width 0, height 500
        return std::search(b.begin(), b.end(), std::begin(op32), std::end(op32)) - b.begin();
    };
    // Compared from the figure to the end, because the heading and text ahead of it were never
    // played onto the copy.
    EXPECT_EQ(Bytes(replayed.begin() + figureStart(replayed), replayed.end()),
              Bytes(original.begin() + figureStart(original), original.end()));
}

TEST(PrintSpool, RecordsFollowTheEncodingRules)
{
    {
        MemorySpool m; // a text run continued, then ended by a 0 byte before the next record
        m.spool.WriteText("ab");
        m.spool.WriteText("cd");
        m.spool.WriteChar('e');
        m.spool.NewLines(2);
        m.spool.WriteText("x");
        EXPECT_EQ(m.Records(), Expect().Int(1).Chars("abcde").Byte(0).Int(37).Int(2).Int(1).Chars("x").Byte(0).Int(0).bytes);
    }
    {
        MemorySpool m;
        // A null string is the length 0 alone; an empty one has length 1 and its terminator.
        m.spool.WriteString(nullptr);
        m.spool.WriteString("");
        // A null pen still fills its four integers, with zeros, so the record keeps its size.
        m.spool.PushPen(nullptr, TRUE);
        m.spool.PolyPolygon(nullptr, nullptr, 0);
        m.spool.DrawScale(0, 0, 1, 0, 0, 1, nullptr, 4);
        Expect e;
        e.Int(0).Int(1).Byte(0);
        e.Int(72).Int(0).Int(0).Int(0).Int(0).Int(1);
        e.Int(93).Int(0).Int(0);
        e.Int(98).Float(0).Float(0).Float(1).Float(0).Float(0).Float(1).Int(0).Int(4);
        e.Int(0);
        EXPECT_EQ(m.Records(), e.bytes);
    }
    {
        MemorySpool m;
        const CQvPoint points[] = {{1, 2}, {3, 4}, {5, 6}};
        // Two polygons of 1 and 2 points: the record holds the number of polygons, each count, the
        // total 3, and then the points in one row.
        const int counts[] = {1, 2};
        m.spool.PolyPolygon(points, counts, 2);
        // The first five values take four bytes each and the next eight a single byte each, before
        // the name.
        m.spool.PushFontSpec(-12, 0, 900, 0, 700, 1, 0, 0, 0, 7, 0, 2, 0x22, "Arial", FALSE);
        Expect e;
        e.Int(93).Int(2).Int(1).Int(2).Int(3).Int(0).Float(1).Float(2).Int(0).Float(3).Float(4).Int(0).Float(5).Float(6);
        e.Int(74).Int(-12).Int(0).Int(900).Int(0).Int(700);
        for (const BYTE b : {1, 0, 0, 0, 7, 0, 2, 0x22})
            e.Byte(b);
        e.Str("Arial").Int(0).Int(0);
        EXPECT_EQ(m.Records(), e.bytes);
    }
}

// Regions, tabs, rules and fonts each count from 0. Plain and decimal tabs share one sequence, so
// the decimal tab gets 1 and the next tab id is 2.
TEST(PrintSpool, IdsCountInFourSeparateSequences)
{
    MemorySpool m;
    EXPECT_EQ(m.spool.DefineRegion(0, -13, -12), 0);
    EXPECT_EQ(m.spool.DefineTab(100, -5, 9, 0), 0);
    EXPECT_EQ(m.spool.DefineDecimalTab(200, -5, 10, 0, 2), 1);
    EXPECT_EQ(m.spool.DefineRegion(10, 500, 0), 1);
    EXPECT_EQ(m.spool.WriteRule(-14, -15, 10, 0), 0);
    const LOGFONT lf{};
    EXPECT_EQ(m.spool.DefineFont(&lf, 100, 0), 0);
    // An identical font is not recognised as the earlier one; it gets a new id.
    EXPECT_EQ(m.spool.DefineFont(&lf, 100, 0), 1);
    EXPECT_EQ(m.spool.GetNextTabId(), 2);
}

TEST(PrintSpool, HeadingsAreNumberedOnceChapterPageBreaksAreSet)
{
    MemorySpool m;
    m.spool.WriteHeadingRecord("Uten nummer", 0, -1, 0);
    m.spool.SetChapterPageBreak(1);
    // Level 0 counts chapters 1 and 2, two headings at level 1 give 2.1 and 2.2, and the next
    // chapter starts its lower levels over. Level 2 straight after chapter 3 shows the skipped
    // level as 0, "3.0.1", and level -1 gets no number.
    for (const int level : {0, 0, 1, 1, 0, 2, -1})
        m.spool.WriteHeadingRecord("H", level, -1, 0);
    m.spool.WriteEnd();
    std::vector<CString> numbers;
    CQvSpoolReader reader(*m.spool.GetFile());
    ASSERT_TRUE(reader.ReadHeader());
    CQvSpoolRecord record;
    while (reader.ReadRecord(record))
        if (record.op == SPOOL_HEADING)
            numbers.push_back(record.fields[0].text);
    EXPECT_EQ(numbers, (std::vector<CString>{"", "1.", "2.", "2.1", "2.2", "3.", "3.0.1", ""}));
}

TEST(PrintSpool, StorageModeChoosesTheStore)
{
    struct Case {
        const char* setting;
        int blockSize;
    } cases[] = {{"2,100", 1024}, {"2;70000", 65535}, {"2 4096", 4096}, {nullptr, 1024}};
    // The setting holds a mode and a block size, parted by a comma, semicolon or space. The size
    // is kept within 1024 to 65535: 100 is raised, 70000 lowered and 4096 kept; without a setting
    // it is 1024.
    for (const Case& c : cases) {
        // Set before the print file is constructed, since the block size is already asked for
        // before it is opened.
        SetStorageSetting(c.setting);
        CQvPrintFile spool;
        EXPECT_EQ(spool.GetBlockSize(), c.blockSize) << (c.setting ? c.setting : "none");
        ASSERT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
        EXPECT_TRUE(spool.GetFile()->IsKindOf(RUNTIME_CLASS(CSharedFile)));
        EXPECT_TRUE(spool.GetPath().IsEmpty());
    }

    // Mode 3 keeps the spool in memory although the caller did not ask for it, in a store other
    // than the shared one.
    SetStorageSetting("3");
    {
        CQvPrintFile spool;
        ASSERT_TRUE(spool.Open(nullptr, 0));
        EXPECT_TRUE(spool.GetModeFlags() & SPOOL_IN_MEMORY);
        EXPECT_FALSE(spool.GetFile()->IsKindOf(RUNTIME_CLASS(CSharedFile)));
    }

    // Mode 1 goes the other way: the file lands on disk although the caller asked for memory, and
    // the memory flag is cleared.
    SetStorageSetting("1");
    CString path;
    {
        CQvPrintFile spool;
        ASSERT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
        path = spool.GetPath();
        EXPECT_FALSE(spool.GetModeFlags() & SPOOL_IN_MEMORY);
        EXPECT_NE(path.Find("~qv"), -1);
        spool.WriteText("abc");
        spool.WriteEnd();
        EXPECT_TRUE(VkaloFileExists(path));
        const std::vector<CString> records = ReadAll(*spool.GetFile());
        EXPECT_EQ(records.back(), "0");
    }
    EXPECT_FALSE(VkaloFileExists(path)); // deleted with the print file
    // Back to no setting, so that the open below, without the memory flag, really tries the disk.
    SetStorageSetting(nullptr);

    CQvPrintFile unwritable;
    // The folder in the path does not exist, so opening answers false and leaves no file behind
    // the print file.
    EXPECT_FALSE(unwritable.Open(MakeTestFolder() + "/missing/spool.tmp", 0));
    EXPECT_EQ(unwritable.GetFile(), nullptr);
}

// Opened without the delete flag, the file stays after the print file is gone. The test never
// writes the end itself; the destructor does, as the final "0" shows.
TEST(PrintSpool, KeptDiskSpoolStaysForThePrinter)
{
    SetStorageSetting(nullptr);
    const CString path = MakeTestFolder() + "/rapport.spl";
    {
        CQvPrintFile spool;
        ASSERT_TRUE(spool.Open(path, 0));
        spool.WriteText("tekst");
    } // ended at destruction
    const auto bytes = ReadFileBytes(path);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    const std::vector<CString> records = ReadAll(file);
    EXPECT_EQ(records, (std::vector<CString>{"42 \"Dette er en V-KALO printer fil.\"", "1 \"tekst\"", "0"}));
}

TEST(PrintSpool, DamagedFilesEndInAClearError)
{
    SetStorageSetting(nullptr);
    CQvPrintFile spool;
    ASSERT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    WriteSmallReport(spool);
    const Bytes good = SpoolBytes(spool);

    // Answers -1 for a refused header and otherwise the number of records; damage further in comes
    // out as an exception.
    auto readAll = [](const Bytes& bytes) {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CQvSpoolReader reader(file);
        if (!reader.ReadHeader())
            return -1;
        CQvSpoolRecord record;
        int n = 0;
        while (reader.ReadRecord(record))
            ++n;
        return n;
    };

    // Cut anywhere: either the records read so far end at a record
    // boundary, or the reader reports the damage.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const Bytes cut(good.begin(), good.begin() + static_cast<long>(length));
        try {
            const int n = readAll(cut);
            // The whole report has 12 records, and a cut loses at least the last byte of the end
            // record, so fewer must be read.
            EXPECT_LT(n, 12) << length;
        } catch (CArchiveException& e) {
            EXPECT_TRUE(e.m_cause == CArchiveException::endOfFile || e.m_cause == CArchiveException::generic);
        }
    }

    Bytes foreign = good;
    // The low byte of 500 is F4, so F5 makes it 501. The header is then refused without an
    // exception.
    foreign[4] = 0xF5; // format word 501
    EXPECT_EQ(readAll(foreign), -1);

    // Takes its bytes by value, so each case overwrites four bytes of a fresh copy of the good
    // spool.
    auto expectDamage = [&](Bytes bytes, std::size_t at, std::uint32_t value) {
        std::memcpy(bytes.data() + at, &value, 4);
        EXPECT_THROW(readAll(bytes), CArchiveException) << at;
    };
    const std::size_t comment = 20;             // op 42
    // 20 bytes of header, 40 of the comment and 8 for record 11 with its argument put the heading
    // at 68.
    const std::size_t heading = comment + 40 + 8; // op 49, after op 11
    expectDamage(good, comment + 4, 0x7FFFFFFF); // a string longer than the file
    expectDamage(good, comment + 4, 0xFFFFFFFF); // a negative length
    expectDamage(good, heading, 500);           // an opcode outside 0-111
    // Opcode 92 and the low byte of the point count 3, so the count itself starts four bytes in.
    const BYTE polygonStart[] = {92, 0, 0, 0, 3};
    const auto polygon = std::search(good.begin(), good.end(), std::begin(polygonStart), std::end(polygonStart));
    ASSERT_NE(polygon, good.end());
    expectDamage(good, static_cast<std::size_t>(polygon - good.begin()) + 4, 0x10000000); // too many points

    Bytes unterminated = good;
    // Searches from the heading on for the L of "Lengde" and keeps three characters, "Len", so the
    // run stops before its 0 byte.
    unterminated.resize(static_cast<std::size_t>(std::find(good.begin() + heading, good.end(), 'L') - good.begin()) + 3);
    EXPECT_THROW(readAll(unterminated), CArchiveException);
}

TEST(PrintSpool, PolyPolygonCountsMustMatchItsPoints)
{
    SetStorageSetting(nullptr);
    Expect e;
    e.Int(19940930).Int(500).Int(0).Int(0).Int(0);
    // The counts 1 and 2 call for three points, but the record states and holds two.
    e.Int(93).Int(2).Int(1).Int(2).Int(2).Int(0).Float(1).Float(2).Int(0).Float(3).Float(4);
    CMemFile file(e.bytes.data(), static_cast<UINT>(e.bytes.size()));
    CQvSpoolReader reader(file);
    ASSERT_TRUE(reader.ReadHeader());
    CQvSpoolRecord record;
    EXPECT_THROW(reader.ReadRecord(record), CArchiveException);

    Expect empty;
    // With no polygons the record ends after its two zeros. A reader taking any more would eat
    // into the line record that follows.
    empty.Int(19940930).Int(500).Int(0).Int(0).Int(0).Int(93).Int(0).Int(0).Int(83).Float(1).Float(2);
    CMemFile emptyFile(empty.bytes.data(), static_cast<UINT>(empty.bytes.size()));
    CQvSpoolReader emptyReader(emptyFile);
    ASSERT_TRUE(emptyReader.ReadHeader());
    ASSERT_TRUE(emptyReader.ReadRecord(record));
    EXPECT_EQ(record.op, 93);
    ASSERT_TRUE(emptyReader.ReadRecord(record)); // the next record reads correctly
    EXPECT_EQ(record.op, 83);
    EXPECT_FLOAT_EQ(record.Float(1), 2);
}

TEST(PrintSpool, ATextsLengthOnAFigureFollowsItsScale)
{
    // A 50 mm figure with 4 mm margins shows 600 x 840 model units: 840 /
    // 420 = 2 units a tenth of a millimetre. The label font's 17 tenths a
    // character make 34 units a character there; outside a figure, and on
    // a figure of the text column's width, nothing can be told.
    CQvPrintFile spool;
    ASSERT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    EXPECT_EQ(spool.TextModelLength("4Ø20"), 0.0f);
    spool.BeginFigure(500, 500, 40, 40, 150.0f, 120.0f, 600.0f, 840.0f, 52);
    // Across, 600 / 420 would give about 1.43 units, so the larger ratio of the two directions, 2,
    // sets the scale. The text counts as four characters, 4 * 34 = 136.
    EXPECT_FLOAT_EQ(spool.TextModelLength("4Ø20"), 4 * 34.0f);
    EXPECT_FLOAT_EQ(spool.TextModelLength(""), 0.0f);
    spool.EndFigure();
    EXPECT_EQ(spool.TextModelLength("4Ø20"), 0.0f);
    spool.BeginFigure(0, 500, 40, 40, 0.0f, 0.0f, 600.0f, 840.0f, 52);
    EXPECT_EQ(spool.TextModelLength("4Ø20"), 0.0f);
    spool.EndFigure();
    // Margins whose double passes the range of an int (a damaged spool
    // file) leave no room either.
    spool.BeginFigure(500, 500, 1095445846, 40, 0.0f, 0.0f, 600.0f, 840.0f, 52);
    // Twice 1095445846 is 2190891692, above the int limit of 2147483647, so the margin sum has to
    // be formed without wrapping round.
    EXPECT_EQ(spool.TextModelLength("4Ø20"), 0.0f);
    spool.EndFigure();
}
