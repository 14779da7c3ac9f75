// The document file: its header byte for byte, the record tree saved and
// read back, files of the oldest format and of newer programs, files that
// are no documents of the suite or belong to another program, and saving
// that never loses the file already there.
#include "framework/app/testprogram/FileProgram.h"

#include "framework/app/HeapCompaction.h"

#include "framework/model/CProjectIniFile.h"
#include "framework/model/CQvRecordRef.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using Bytes = std::vector<unsigned char>;

// Offsets in the header of a document saved by the tests (creator "KLN").
constexpr std::size_t kTitleAt = 4;
constexpr std::size_t kModuleAt = 32;
constexpr std::size_t kNormAt = 36;
constexpr std::size_t kSavedAt = 52;

template <class Fill>
Bytes Written(Fill fill)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fill(ar);
        ar.Close();
    }
    return file.Detach();
}

void PutInt(Bytes& bytes, std::size_t at, int value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

class DocumentFile : public testing::Test {
protected:
    DocumentFile() : m_folder(MakeTestFolder()) { CFileLoad::s_refuse = false; }
    ~DocumentFile() override
    {
        CFileLoad::s_refuse = false;
        m_app.CloseAllDocuments(FALSE);
    }

    CString Path(LPCTSTR name) const { return m_folder + "/" + name; }
    CFileDoc* Open(const CString& path) { return static_cast<CFileDoc*>(m_app.OpenDocumentFile(path)); }
    static void WriteBytes(const CString& path, const Bytes& bytes)
    {
        std::ofstream out(VkaloNativePath(path).c_str(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A saved document with two spans and loads that point to them.
    CString SaveModel(LPCTSTR name)
    {
        CFileDoc* doc = m_app.NewDocument();
        CFileRun* run = doc->Run();
        CFileSpan* first = run->AddSpan(6000.0f, "Felt 1");
        CFileSpan* second = run->AddSpan(4500.0f, "Felt 2 på søyle");
        run->AddLoad(12.5f, second, -3);
        run->AddLoad(-7.25f, first, 70000);
        const CString path = Path(name);
        EXPECT_TRUE(doc->DoSave(path));
        doc->OnCloseDocument();
        return path;
    }

    CFileApp m_app;
    CString m_folder;
};

} // namespace

TEST_F(DocumentFile, NewDocumentIsTitledAndStampedFromTheApplication)
{
    CFileDoc* first = m_app.NewDocument();
    CFileDoc* second = m_app.NewDocument();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTitle(), "qvdok1");
    EXPECT_EQ(second->GetTitle(), "qvdok2");
    EXPECT_EQ(first->GetHeaderTitle(), "<This is a V-KALO document>");
    EXPECT_EQ(first->GetModuleId(), 3);
    EXPECT_EQ(first->GetNormId(), 1);
    EXPECT_EQ(first->GetLanguageCode(), 1043);
    EXPECT_EQ(first->GetCreator(), "KLN");
    EXPECT_EQ(first->GetSaver(), "KLN");
    EXPECT_EQ(first->GetSavedTime().GetTime(), first->GetCreatedTime().GetTime());
    EXPECT_EQ(first->GetFileDataVersion(), 622);
    EXPECT_EQ(first->Run()->GetString(KJ_SIGNATURE), "KLN");
    EXPECT_FALSE(first->IsModified());
    CString text;
    first->GetModuleName(text);
    EXPECT_EQ(text, "QvBeam");
    first->GetNormText(text);
    EXPECT_EQ(text, "NS");
    first->GetLanguageText(text);
    EXPECT_EQ(text, "1043");
}

TEST_F(DocumentFile, NewDocumentFileIsTheHeaderThenTheCalculationStateThenTheRunRecord)
{
    CProjectIniFile layout; // the default page layout a new document starts from
    ASSERT_TRUE(layout.WriteDefaultLayout());
    CFileDoc* doc = m_app.NewDocument();
    doc->SetDescription("Bjelke B1, 2. etasje");
    doc->SetCalcState(0x12);
    const CString path = Path("ny.qv3");
    ASSERT_TRUE(doc->DoSave(path));
    const Bytes bytes = ReadFileBytes(path);

    const Bytes start = {0x40, 0x05, 0x96, 0x49, 0x1B};
    ASSERT_GT(bytes.size(), start.size());
    EXPECT_TRUE(std::equal(start.begin(), start.end(), bytes.begin()));

    const CTime created = doc->GetCreatedTime();
    const CTime saved = doc->GetSavedTime();
    const Bytes expected = Written([&](CArchive& ar) {
        ar << 1234567890 + 622 << CString("<This is a V-KALO document>") << 3 << 1 << 1043;
        ar << created << CString("KLN") << saved << CString("KLN") << CString("Bjelke B1, 2. etasje");
        ar << 0x12; // calculation state
        // The run record's fields: 13 down to 0, then 31, its own 40, 32;
        // the page layout is the default one.
        for (int id = 13; id >= 9; --id)
            ar << CString(id == KJ_SIGNATURE ? "KLN" : "");
        ar << CString("Side:  ") << 1; // 8: page-number prefix, 7: first page number
        ar << 0.1f << 0.1f << 10.0f << 20.0f << 10.0f << 10.0f; // pen widths, margins right to top
        ar << CProjectIniFile::DEFAULT_FLAG;
        ar << CString() << 0 << CString();
        ar << WORD(0); // no back-references
        // A print font per text kind (not owned): the first record with its
        // class, the others by reference to it; each record's fields 15
        // down to 0, then no back-references.
        ar << INT_MAX << 0 << WORD(CProjectIniFile::FONT_KIND_COUNT);
        for (int kind = 0; kind < CProjectIniFile::FONT_KIND_COUNT; ++kind) {
            if (kind == 0) {
                ar << WORD(0xFFFF) << WORD(510) << WORD(13);
                ar.Write("CSkriftRecord", 13);
            } else {
                ar << WORD(0x8001);
            }
            LOGFONT font;
            int pointSize = 0;
            COLORREF color = 0;
            CProjectIniFile::GetDefaultFont(kind, font, pointSize, color);
            ar << LONG(color) << pointSize << CString(font.lfFaceName);
            ar << font.lfPitchAndFamily << font.lfQuality << font.lfClipPrecision << font.lfOutPrecision
               << font.lfCharSet << font.lfStrikeOut << font.lfUnderline << font.lfItalic;
            ar << font.lfWeight << font.lfOrientation << font.lfEscapement << font.lfWidth << font.lfHeight;
            ar << WORD(0);
        }
        // Seven blank-line counts (not owned); their class is the 14th
        // class or object of the file.
        ar << INT_MAX << 0 << WORD(CProjectIniFile::BLANK_KIND_COUNT);
        for (int kind = 0; kind < CProjectIniFile::BLANK_KIND_COUNT; ++kind) {
            if (kind == 0) {
                ar << WORD(0xFFFF) << WORD(510) << WORD(13);
                ar.Write("CBlankeRecord", 13);
            } else {
                ar << WORD(0x8000 | 14);
            }
            ar << CProjectIniFile::GetDefaultBlanks(kind) << WORD(0);
        }
        // Loads and spans (owned), empty.
        for (const int owned : {1, 1})
            ar << INT_MAX << owned << WORD(0);
    });
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(doc->GetSaver(), "KLN");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocumentFile, SaveLoadAndSaveAgainGiveTheSameFile)
{
    const CString path = SaveModel("modell.qv3");
    const Bytes first = ReadFileBytes(path);

    CFileDoc* doc = Open(path);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_FALSE(doc->IsModified());
    CFileRun* run = doc->Run();
    ASSERT_EQ(run->Loads().GetCount(), 2);
    ASSERT_EQ(run->Spans().GetCount(), 2);
    // Each load's span was written at its pointer, before the span list:
    // it is one object, in its list and behind the pointer.
    EXPECT_EQ(run->Load(0)->GetRecordPtr(kLoadSpan), run->Span(1));
    EXPECT_EQ(run->Load(1)->GetRecordPtr(kLoadSpan), run->Span(0));
    EXPECT_EQ(run->Span(1)->GetOwnerList(), &run->Spans());
    EXPECT_NE(run->Span(1)->FindReference(run->Load(0), kLoadSpan), nullptr);
    EXPECT_EQ(run->Span(1)->GetString(kSpanName), "Felt 2 på søyle");
    EXPECT_EQ(run->Span(0)->GetFloat(kSpanLength), 6000.0f);
    EXPECT_EQ(run->Load(0)->GetInt(kLoadCase), -3);
    EXPECT_EQ(run->Load(1)->GetInt(kLoadCase), 70000);
    EXPECT_EQ(run->Load(1)->GetFloat(kLoadValue), -7.25f);

    ASSERT_TRUE(doc->DoSave(path));
    Bytes second = ReadFileBytes(path);
    // Only the time of the save may differ.
    ASSERT_EQ(second.size(), first.size());
    std::copy(first.begin() + kSavedAt, first.begin() + kSavedAt + 4, second.begin() + kSavedAt);
    EXPECT_EQ(second, first);
}

// The memory of a model goes back to the system once the model is freed:
// when its document goes, and after a file that could not be read. Opening
// a document frees nothing, and compacting the heap then would only cost
// the time it takes.
TEST_F(DocumentFile, HeapIsCompactedAfterAModelWasFreedAndNotWhileADocumentOpens)
{
    const CString path = SaveModel("modell.qv3");
    const CString damaged = Path("skadet.qv3");
    Bytes bytes = ReadFileBytes(path);
    bytes.resize(bytes.size() - 3);
    WriteBytes(damaged, bytes);

    const int before = HeapCompactionCount();
    CFileDoc* doc = Open(path);
    ASSERT_TRUE(doc);
    EXPECT_EQ(HeapCompactionCount(), before) << "opening freed nothing";
    doc->OnCloseDocument();
    EXPECT_EQ(HeapCompactionCount(), before + 1) << "closing freed the model";

    TestResponder().Reset();
    EXPECT_EQ(Open(damaged), nullptr);
    EXPECT_FALSE(TestResponder().Shown().empty());
    const int afterFailure = HeapCompactionCount();
    EXPECT_EQ(afterFailure, before + 2) << "the half-read model went with its document";
    TestResponder().Reset();

    CFileDoc* fresh = m_app.NewDocument();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(HeapCompactionCount(), afterFailure) << "nothing was freed since";
    fresh->OnCloseDocument();
    EXPECT_EQ(HeapCompactionCount(), afterFailure + 1);
}

TEST_F(DocumentFile, OldestFormatIsReadWithSixteenBitValuesAndSavedInTheCurrentFormat)
{
    // A document of data version 0: 16-bit header values, calculation state,
    // int fields, list headers and pointer indexes; no fields 31 and 32.
    const CTime created(2001, 3, 14, 9, 30, 0);
    const Bytes old = Written([&](CArchive& ar) {
        ar << 1234567890 << CString("<This is a V-KALO document>") << short(3) << short(1) << short(1043);
        ar << created << CString("AB") << created << CString("CD") << CString("Gammel");
        ar << short(-2); // calculation state
        for (int id = 13; id >= 8; --id)
            ar << CString(id == KJ_HEADING ? "Overskrift" : "");
        ar << short(-4); // 7: int
        for (int id = 6; id >= 1; --id)
            ar << float(id);
        ar << 77;        // 0: long
        ar << short(-9); // 40: int
        ar << WORD(0);
        for (int list = 0; list < 2; ++list)
            ar << short(-1) << short(0) << WORD(0);
        // The loads: one load (class 1, object 2) whose pointer holds its
        // span (class 3, object 4) with a back-reference list (class 5,
        // object 6) of one entry (class 7, object 8).
        ar << short(100) << short(1) << WORD(1);
        ar << WORD(0xFFFF) << WORD(510) << WORD(9);
        ar.Write("CFileLoad", 9);
        ar << short(-5);                                         // 2: load case
        ar << WORD(0xFFFF) << WORD(510) << WORD(9);
        ar.Write("CFileSpan", 9);
        ar << created << 1.5 << BYTE(2) << short(1) << short(-3) << CString("Felt") << 3000.0f;
        ar << WORD(0xFFFF) << WORD(0) << WORD(7);
        ar.Write("CObList", 7);
        ar << WORD(1) << WORD(0xFFFF) << WORD(510) << WORD(12);
        ar.Write("CQvRecordRef", 12);
        ar << WORD(2) << WORD(kLoadSpan);                        // the load, field 1
        ar << short(0);                                          // 1: the pointer's index
        ar << 2.5f;                                              // 0: value
        ar << WORD(0);
        // The spans: the span read at the pointer.
        ar << short(100) << short(1) << WORD(1) << WORD(4);
    });
    const CString path = Path("gammel.qv3");
    WriteBytes(path, old);

    // A document opened without its template is written in the current
    // format all the same.
    {
        CFileDoc direct;
        ASSERT_TRUE(direct.OnOpenDocument(path));
        EXPECT_EQ(direct.GetFileDataVersion(), 0);
        const CString copy = Path("kopi.qv3");
        ASSERT_TRUE(direct.OnSaveDocument(copy));
        const Bytes written = ReadFileBytes(copy);
        ASSERT_GT(written.size(), 4u);
        EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), (Bytes{0x40, 0x05, 0x96, 0x49}));
    }

    CFileDoc* doc = Open(path);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(doc->GetModuleId(), 3);
    EXPECT_EQ(doc->GetLanguageCode(), 1043);
    EXPECT_EQ(doc->GetCalcState(), -2);
    EXPECT_EQ(doc->GetCreator(), "AB");
    EXPECT_EQ(doc->GetDescription(), "Gammel");
    CFileRun* run = doc->Run();
    EXPECT_EQ(run->GetInt(KJ_FIRST_PAGE_NUMBER), -4);
    EXPECT_EQ(run->GetInt(kRunCount), -9);
    EXPECT_EQ(run->GetLong(KJ_PAGE_FLAGS), 77);
    EXPECT_EQ(run->GetFloat(KJ_PEN_WIDTH_2), 6.0f);
    EXPECT_EQ(run->GetString(KJ_HEADING), "Overskrift");
    EXPECT_EQ(run->GetString(KJ_HEADER_TEXT), "");
    ASSERT_EQ(run->Loads().GetCount(), 1);
    ASSERT_EQ(run->Spans().GetCount(), 1);
    EXPECT_EQ(run->Loads().GetMaxCount(), 100);
    EXPECT_EQ(run->Load(0)->GetInt(kLoadCase), -5);
    EXPECT_EQ(run->Load(0)->GetRecordPtr(kLoadSpan), run->Span(0));
    EXPECT_EQ(run->Span(0)->GetInt(kSpanSupports), -3);
    EXPECT_EQ(run->Span(0)->GetInt(kSpanFixed), 1);
    EXPECT_EQ(run->Span(0)->GetString(kSpanNote), "uten merknad"); // not in files before 605
    // The open document carries the running program's version.
    EXPECT_EQ(doc->GetFileDataVersion(), 622);

    ASSERT_TRUE(doc->DoSave(path));
    doc->OnCloseDocument();
    const Bytes saved = ReadFileBytes(path);
    ASSERT_GT(saved.size(), 64u);
    const Bytes current = {0x40, 0x05, 0x96, 0x49};
    EXPECT_TRUE(std::equal(current.begin(), current.end(), saved.begin()));
    int values[3];
    std::memcpy(values, saved.data() + kModuleAt, sizeof values);
    EXPECT_EQ(values[0], 3);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(values[2], 1043);

    CFileDoc* again = Open(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetCalcState(), -2);
    EXPECT_EQ(again->Run()->Load(0)->GetInt(kLoadCase), -5);
    EXPECT_EQ(again->Run()->Span(0)->GetInt(kSpanSupports), -3);
    EXPECT_EQ(again->Run()->Load(0)->GetRecordPtr(kLoadSpan), again->Run()->Span(0));
}

TEST_F(DocumentFile, FilesThatAreNoDocumentsOfTheSuiteAreRefused)
{
    const Bytes good = ReadFileBytes(SaveModel("god.qv3"));
    Bytes wrongTitle = good;
    wrongTitle[kTitleAt + 3] = 'X';
    Bytes belowOldest = good;
    PutInt(belowOldest, 0, 1234567889);
    const struct {
        const char* what;
        Bytes bytes;
        const char* shown;
        UINT icon;
    } cases[] = {
        {"another title", wrongTitle, "Dette er ikke en V-KALO fil.", MB_ICONERROR},
        {"an empty file", {}, "Dette er ikke en V-KALO fil.", MB_ICONERROR},
        {"a file that ends in the header", Bytes(good.begin(), good.begin() + 40), "Unexpected file format.",
         MB_ICONEXCLAMATION},
        {"a file that ends in the records", Bytes(good.begin(), good.end() - 3), "Unexpected file format.",
         MB_ICONEXCLAMATION},
        {"a first word below the oldest format", belowOldest, "Unexpected file format.", MB_ICONEXCLAMATION},
    };
    for (const auto& c : cases) {
        TestResponder().Reset();
        const CString path = Path("ikke.qv3");
        WriteBytes(path, c.bytes);
        EXPECT_EQ(Open(path), nullptr) << c.what;
        ASSERT_EQ(TestResponder().Shown().size(), 1u) << c.what;
        EXPECT_EQ(TestResponder().Shown()[0].text, c.shown) << c.what;
        EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, c.icon) << c.what;
        EXPECT_EQ(m_app.GetOpenDocumentCount(), 0) << c.what;
    }
}

TEST_F(DocumentFile, DocumentOfAnotherModuleIsHandedToTheProgramOfThatModule)
{
    Bytes bytes = ReadFileBytes(SaveModel("stat.qv2"));
    PutInt(bytes, kModuleAt, 2);
    const CString path = Path("stat.qv2");
    WriteBytes(path, bytes);
    const CString question = "Denne filen er generert av QvStat. Vil du starte denne modulen?";

    // No: nothing opens, nothing starts.
    TestResponder().Answer(IDNO);
    EXPECT_EQ(Open(path), nullptr);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, question);
    EXPECT_EQ(TestResponder().Shown()[0].type & MB_TYPEMASK, UINT(MB_YESNO));
    EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, UINT(MB_ICONQUESTION));
    EXPECT_TRUE(TestProgramStarts().Started().empty());

    // Yes: the sibling program of module 2 gets the file as its one
    // argument; this program opens nothing and says nothing more.
    TestResponder().Reset();
    TestResponder().Answer(IDYES);
    EXPECT_EQ(Open(path), nullptr);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    ASSERT_EQ(TestProgramStarts().Started().size(), 1u);
    const ProgramStartRequest& start = TestProgramStarts().Started()[0];
    EXPECT_EQ(start.program, VkaloSiblingProgramPath("qvstat"));
    EXPECT_EQ(start.argument, path);
    EXPECT_EQ(start.folder, m_folder + "/");
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);

    // A program that cannot be started is reported.
    TestResponder().Reset();
    TestResponder().Answer(IDYES);
    TestProgramStarts().SetAnswer(false);
    EXPECT_EQ(Open(path), nullptr);
    ASSERT_EQ(TestResponder().Shown().size(), 2u);
    EXPECT_EQ(TestResponder().Shown()[1].text,
              "Finner ikke " + VkaloSiblingProgramPath("qvstat") + ".\nKontroller at stien og filnavnet er riktige.");
}

TEST_F(DocumentFile, DocumentOfAnotherDesignCodeStartsNothingElse)
{
    Bytes bytes = ReadFileBytes(SaveModel("eu.qv3"));
    PutInt(bytes, kNormAt, 2);
    const CString path = Path("eu.qv3");
    WriteBytes(path, bytes);
    // This module's program is this program: Yes starts nothing, since it
    // would only be asked the same again.
    TestResponder().Answer(IDYES);
    EXPECT_EQ(Open(path), nullptr);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Denne filen inneholder norm EU. Vil du starte aktuell modul?");
    EXPECT_TRUE(TestProgramStarts().Started().empty());
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
}

TEST_F(DocumentFile, AModuleOrDesignCodeWithoutANameRefusesTheFile)
{
    // A damaged header names no program to start and no design code to
    // ask about: the file is refused as it is, with nothing to answer.
    const Bytes good = ReadFileBytes(SaveModel("skadet.qv3"));
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } cases[] = {{"module 0", kModuleAt, 0},        {"module 7", kModuleAt, 7},
                 {"module 1000000", kModuleAt, 1000000}, {"module -3", kModuleAt, -3},
                 {"design code 0", kNormAt, 0},     {"design code 7", kNormAt, 7},
                 {"design code -1", kNormAt, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good;
        PutInt(bytes, c.at, c.value);
        const CString path = Path("skadet.qv3");
        WriteBytes(path, bytes);
        TestResponder().Reset();
        TestResponder().Answer(IDYES);
        EXPECT_EQ(Open(path), nullptr);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, "Dette er ikke en V-KALO fil.");
        EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, UINT(MB_ICONERROR));
        EXPECT_TRUE(TestProgramStarts().Started().empty());
        EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
    }
}

TEST_F(DocumentFile, ReadingTheHeaderChecksTheOriginOnlyWhenAsked)
{
    Bytes bytes = ReadFileBytes(SaveModel("hode.qv2"));
    PutInt(bytes, kModuleAt, 2);
    const CString path = Path("hode.qv2");
    WriteBytes(path, bytes);
    CFileDoc reader;
    EXPECT_TRUE(reader.ReadHeader(path, FALSE));
    EXPECT_EQ(reader.GetModuleId(), 2);
    EXPECT_EQ(reader.Run()->Spans().GetCount(), 0); // only the header
    TestResponder().Answer(IDNO);
    EXPECT_FALSE(reader.ReadHeader(path, TRUE));
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_FALSE(reader.ReadHeader(Path("finnes-ikke.qv3"), TRUE));
    EXPECT_EQ(TestResponder().Shown().size(), 2u);
}

TEST_F(DocumentFile, FileOfANewerProgramIsRefusedByTheRecordsThatCannotReadIt)
{
    Bytes bytes = ReadFileBytes(SaveModel("ny.qv3"));
    PutInt(bytes, 0, 1234567890 + 650);
    const CString newer = Path("nyere.qv3");
    WriteBytes(newer, bytes);
    EXPECT_EQ(Open(newer), nullptr);
    EXPECT_EQ(TestResponder().Texts(), (std::vector<CString>{
                                           "Filen er laget med en nyere programversjon enn den du benytter.",
                                           "Unexpected file format."}));
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);

    // A class that refuses a file no newer than the program says nothing of
    // versions.
    TestResponder().Reset();
    CFileLoad::s_refuse = true;
    EXPECT_EQ(Open(Path("ny.qv3")), nullptr);
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Unexpected file format."});
    CFileLoad::s_refuse = false;

    // A newer file whose records all read it opens, and is the program's
    // version from then on.
    TestResponder().Reset();
    CFileDoc* doc = m_app.NewDocument();
    ASSERT_TRUE(doc->DoSave(Path("tom.qv3")));
    doc->OnCloseDocument();
    bytes = ReadFileBytes(Path("tom.qv3"));
    PutInt(bytes, 0, 1234567890 + 650);
    WriteBytes(newer, bytes);
    doc = Open(newer);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetFileDataVersion(), 622);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(DocumentFile, FailedSaveLeavesThePreviousFileAndNoTemporaryFile)
{
    CFileDoc* doc = m_app.NewDocument();
    for (int i = 0; i < 300; ++i)
        doc->Run()->AddSpan(float(i), "Felt");
    const CString path = Path("trygg.qv3");
    ASSERT_TRUE(doc->DoSave(path));
    const Bytes before = ReadFileBytes(path);
    ASSERT_GT(before.size(), 9000u);

    doc->Run()->Span(0)->PutString("endret", kSpanName);
    ASSERT_TRUE(doc->IsModified());
    CSafeSaveFile::FailWritesAfter(5000); // the disk fills up half-way
    EXPECT_FALSE(doc->DoFileSave());
    CSafeSaveFile::FailWritesAfter(-1);

    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Disken er full."});
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_TRUE(doc->IsModified());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.c_str())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(DocumentFile, ASaveThatFailsAtItsLastByteLeavesTheDocumentAsTheFileHasIt)
{
    // A file saved long ago by another user.
    const CString path = SaveModel("gammel.qv3");
    Bytes bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes[kSavedAt + 4], 3); // the saver's initials follow the time
    PutInt(bytes, kSavedAt, 1000000000);
    std::memcpy(bytes.data() + kSavedAt + 5, "OLA", 3);
    WriteBytes(path, bytes);
    CFileDoc* doc = Open(path);
    ASSERT_TRUE(doc);

    // The whole document is stored; the disk fills up with the last byte,
    // which goes out when the archive is closed.
    doc->Run()->Span(0)->PutFloat(7000.0f, kSpanLength);
    CSafeSaveFile::FailWritesAfter(static_cast<long>(bytes.size()) - 1);
    EXPECT_FALSE(doc->DoFileSave());
    CSafeSaveFile::FailWritesAfter(-1);
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Disken er full."});
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetSavedTime().GetTime(), 1000000000);
    EXPECT_EQ(doc->GetSaver(), "OLA");

    // Close asks again; the user cancels and keeps the change.
    TestResponder().Reset();
    TestResponder().Answer(IDCANCEL);
    EXPECT_FALSE(doc->SaveModified());
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Lagre endringer i " + path + "?"});
    EXPECT_FLOAT_EQ(doc->Run()->Span(0)->GetFloat(kSpanLength), 7000.0f);
}

TEST_F(DocumentFile, DamagedRecordTreesAreRefusedOrSetRight)
{
    // A record that stands twice in its list.
    Bytes bytes = ReadFileBytes(SaveModel("to-ganger.qv3"));
    const Bytes tail(bytes.end() - 6, bytes.end()); // count 2, then two references
    ASSERT_EQ(tail[0], 2);
    bytes.erase(bytes.end() - 6, bytes.end());
    bytes.insert(bytes.end(), {3, 0, tail[2], tail[3], tail[4], tail[5], tail[2], tail[3]});
    WriteBytes(Path("to-ganger.qv3"), bytes);
    EXPECT_EQ(Open(Path("to-ganger.qv3")), nullptr);
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Unexpected file format."});

    // Links that do not match: a pointer to a record outside the lists, a
    // back-reference without its pointer, a pointer without its
    // back-reference.
    TestResponder().Reset();
    CFileDoc* doc = m_app.NewDocument();
    CFileRun* run = doc->Run();
    CFileSpan* span = run->AddSpan(1000.0f, "A");
    CFileSpan outside;
    CFileLoad* toOutside = run->AddLoad(1.0f, nullptr, 1);
    toOutside->PutRecordPtr(&outside, kLoadSpan);
    CFileLoad* toSpan = run->AddLoad(2.0f, span, 2);
    span->RemoveReference(toSpan, kLoadSpan);
    span->AddReference(toOutside, kLoadCase);
    ASSERT_TRUE(doc->DoSave(Path("lenker.qv3")));
    toOutside->PutRecordPtr(nullptr, kLoadSpan);
    span->RemoveReference(toOutside, kLoadCase);
    doc->OnCloseDocument();

    doc = Open(Path("lenker.qv3"));
    ASSERT_TRUE(doc);
    run = doc->Run();
    EXPECT_EQ(run->Load(0)->GetRecordPtr(kLoadSpan), nullptr);
    EXPECT_EQ(run->Load(1)->GetRecordPtr(kLoadSpan), run->Span(0));
    const CObList* refs = run->Span(0)->GetBackReferences();
    ASSERT_NE(refs, nullptr);
    ASSERT_EQ(refs->GetCount(), 1);
    const auto* ref = static_cast<const CQvRecordRef*>(refs->GetHead());
    EXPECT_EQ(ref->m_pRecord, run->Load(1));
    EXPECT_EQ(ref->m_wFieldId, kLoadSpan);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(DocumentFile, ABackReferenceListedTwiceLeavesNoOtherPointerWithoutItsOwn)
{
    // The target lists one load twice and the other not at all: opened, it
    // lists each load once.
    CFileDoc* doc = m_app.NewDocument();
    CFileRun* run = doc->Run();
    CFileSpan* span = run->AddSpan(1000.0f, "A");
    CFileLoad* twice = run->AddLoad(1.0f, span, 1);
    CFileLoad* unlisted = run->AddLoad(2.0f, span, 2);
    span->AddReference(twice, kLoadSpan);
    span->RemoveReference(unlisted, kLoadSpan);
    ASSERT_TRUE(doc->DoSave(Path("to-ganger-listet.qv3")));
    span->RemoveReference(twice, kLoadSpan);
    span->AddReference(unlisted, kLoadSpan);
    doc->OnCloseDocument();

    doc = Open(Path("to-ganger-listet.qv3"));
    ASSERT_TRUE(doc);
    run = doc->Run();
    const CObList* refs = run->Span(0)->GetBackReferences();
    ASSERT_NE(refs, nullptr);
    ASSERT_EQ(refs->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(run->Load(i)->GetRecordPtr(kLoadSpan), run->Span(0)) << i;
        EXPECT_NE(run->Span(0)->FindReference(run->Load(i), kLoadSpan), nullptr) << i;
    }
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(DocumentFile, SaveModifiedDropsTheUndoHistoryOnlyWhenTheDocumentMayClose)
{
    CFileDoc* doc = m_app.NewDocument();
    CQvUndoList& undo = *doc->GetUndoList();
    const auto edit = [&] {
        undo.BeginAction(IDS_QV_ACTION_WRITE_DATA);
        doc->Run()->AddSpan(100.0f, "A");
        undo.EndAction();
    };
    edit();
    ASSERT_EQ(undo.GetUndoCount(), 1);
    ASSERT_TRUE(doc->IsModified());

    TestResponder().Answer(IDCANCEL);
    EXPECT_FALSE(doc->SaveModified());
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Lagre endringer i qvdok1?");

    TestResponder().Answer(IDNO);
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(undo.GetUndoCount(), 0);

    // Not modified: no question, and the history goes.
    edit();
    doc->SetModifiedFlag(FALSE);
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_EQ(TestResponder().Shown().size(), 2u);
}

TEST_F(DocumentFile, TemplateTakesItsDocumentStringsFromTheApplication)
{
    const struct {
        CDocTemplate::DocStringIndex index;
        const char* text;
    } strings[] = {{CDocTemplate::docName, "qvdok"},
                   {CDocTemplate::filterName, "Dokument (*.qv3)"},
                   {CDocTemplate::filterExt, ".qv3"},
                   {CDocTemplate::regFileTypeId, "VkaloModul3"}};
    for (const auto& entry : strings) {
        CString text;
        EXPECT_TRUE(m_app.Template()->GetDocString(text, entry.index));
        EXPECT_EQ(text, entry.text);
    }
    // Only the main template answers them.
    CQvMultiDocTemplate other(99, RUNTIME_CLASS(CFileDoc), nullptr, nullptr);
    CString text = "uendret";
    EXPECT_FALSE(other.GetDocString(text, CDocTemplate::filterExt));
    EXPECT_EQ(text, "uendret");

    // While File Open runs, the dialog offers the documents of every module.
    TestFileDialogs().Answer("");
    m_app.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(TestFileDialogs().Shown().size(), 1u);
    ASSERT_FALSE(TestFileDialogs().Shown()[0].filters.empty());
    EXPECT_EQ(TestFileDialogs().Shown()[0].filters[0].name, "Dokument (*.qv?)");
    EXPECT_EQ(TestFileDialogs().Shown()[0].filters[0].pattern, "*.qv?");
    EXPECT_TRUE(m_app.Template()->GetDocString(text, CDocTemplate::filterExt));
    EXPECT_EQ(text, ".qv3");
}

TEST_F(DocumentFile, DocumentCommandsFollowTheDocumentsState)
{
    CFileDoc* doc = m_app.NewDocument();
    struct Item : CCmdUI {
        bool enabled = false;
        CString text;
        void Enable(BOOL on) override
        {
            enabled = on;
            m_bEnableChanged = TRUE;
        }
        void SetText(LPCTSTR t) override { text = t; }
    };
    const auto ask = [&](UINT id) {
        Item item;
        item.m_nID = id;
        item.DoUpdate(doc, TRUE);
        return std::make_pair(item.enabled, item.text);
    };
    EXPECT_FALSE(ask(ID_FILE_SAVE).first);
    EXPECT_TRUE(ask(ID_FILE_SAVE_AS).first);
    EXPECT_EQ(ask(ID_EDIT_UNDO), std::make_pair(false, CString("Kan ikke Angre\tCtrl+Z")));

    doc->GetUndoList()->BeginAction(IDS_QV_ACTION_INSERT);
    doc->Run()->AddSpan(1.0f, "A");
    doc->GetUndoList()->EndAction();
    EXPECT_TRUE(ask(ID_FILE_SAVE).first);
    EXPECT_EQ(ask(ID_EDIT_UNDO), std::make_pair(true, CString("Angre Sett inn\tCtrl+Z")));
    EXPECT_TRUE(doc->OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(doc->Run()->Spans().GetCount(), 0);
    EXPECT_EQ(ask(ID_EDIT_REDO), std::make_pair(true, CString("Gjenopprett Sett inn\tCtrl+Y")));

    // Save asks for a name for a new document and saves under it.
    const CString path = Path("kommando.qv3");
    TestFileDialogs().Answer(path);
    EXPECT_TRUE(doc->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_TRUE(VkaloFileExists(path));
    EXPECT_FALSE(ask(ID_FILE_SAVE).first);
}
