// Damaged documents of a framework program opened as the user opens them
// and calculated as the calculation command runs, with the checks every
// such program's tests make of them: opening gives each number typing would
// refuse its field's default and says so once; no calculation ends with a
// step valid that holds a number that is none; a number that is none in
// what the calculation reads is refused before the run, with its value
// named. The damaged files of the program "name" lie in
// programs/name/layer/tests/data/damaged, the layer "shell" unless the
// tests name another. Fixture is the program's test harness (a ProgramTest
// with ActiveDocument()), Document its document.
#pragma once

#include "framework/app/CVrkDocument.h"
#include "framework/model/QvNumberChecks.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "platform/base/CFile.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

template <class Fixture, class Document>
class DamagedFileTest : public Fixture {
protected:
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    static constexpr double kInf = std::numeric_limits<double>::infinity();
    static constexpr const char* kRefused = "Noen inndata har en verdi som ikke er tillatt (";
    static constexpr const char* kNotNumbers =
        "Beregningen ga resultater som ikke er gyldige tall. Resultatene kan ikke brukes.";
    static constexpr const char* kRepairedHeading =
        "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor "
        "grensene. De er satt til standardverdien:";

    // A damaged file and the lines its message names after the heading;
    // null lines: it holds nothing typing would refuse.
    struct RepairedFile {
        const char* file;
        const char* lines;
    };
    // A damaged file with a number put back as it was read into a record's
    // field, and how the refusal names the value.
    struct NumberPutBack {
        const char* file;
        const char* record;
        int field;
        double value;
        const char* shown;
    };

    explicit DamagedFileTest(const char* program, const char* layer = "shell")
        : m_damaged(CString("programs/") + program + "/" + layer + "/tests/data/damaged/")
    {
    }

    // The damaged file's path in the sources.
    CString DamagedSource(const char* name) const { return TestSourceFile(m_damaged + name); }
    // The damaged file's path as the command line gives it.
    std::string DamagedFile(const char* name) const { return VkaloSystemPath(DamagedSource(name)); }

    // How many of the texts shown since the last reset start with the text.
    static int ShownStarting(const char* start)
    {
        const std::vector<CString> texts = TestResponder().Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const CString& text) {
            return text.Left(static_cast<int>(std::strlen(start))) == start;
        }));
    }

    // The calculation command with the choices the document holds.
    void Calculate(Document& doc)
    {
        TestResponder().Reset();
        WhenModalLoopRuns([] { CWnd::GetFocus()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0); });
        doc.OnCalculate();
        this->Process();
    }

    // Each file opened, saved under another name and opened again: the
    // second opening finds nothing to mend, as the program wrote it.
    void ExpectEachSavedReadsBackUnmended(std::span<const char* const> files)
    {
        ASSERT_TRUE(this->Start());
        for (const char* file : files) {
            SCOPED_TRACE(file);
            CDocument* document = this->OpenFile(DamagedSource(file));
            ASSERT_NE(document, nullptr);
            const CString saved = this->SaveAndClose(*document, (CString("saved-") + file).c_str());
            TestResponder().Reset();
            CDocument* again = this->OpenFile(saved);
            ASSERT_NE(again, nullptr);
            EXPECT_TRUE(TestResponder().Shown().empty()) << (TestResponder().Shown().empty() ? CString() : TestResponder().Shown()[0].text).c_str();
            EXPECT_FALSE(again->IsModified());
            again->OnCloseDocument();
            this->Process();
        }
    }

    // Each document the program itself made, calculated and saved (path
    // in the sources): it opens as it was saved, nothing mended, nothing
    // shown and not changed, whatever values its calculation derived.
    void ExpectEachOpensAsSaved(std::span<const char* const> sources)
    {
        ASSERT_TRUE(this->Start());
        for (const char* source : sources) {
            SCOPED_TRACE(source);
            TestResponder().Reset();
            CDocument* document = this->OpenFile(TestSourceFile(source));
            ASSERT_NE(document, nullptr);
            EXPECT_TRUE(TestResponder().Shown().empty())
                << (TestResponder().Shown().empty() ? CString() : TestResponder().Shown()[0].text).c_str();
            EXPECT_FALSE(document->IsModified());
            document->OnCloseDocument();
            this->Process();
        }
    }

    // Each file opened in the program started: no number that is none is
    // left, the calculation state keeps only the steps' bits; with lines,
    // the document counts as changed and one message names them; without,
    // it is as it was and nothing is shown.
    void ExpectEachOpensMended(std::span<const RepairedFile> files)
    {
        ASSERT_TRUE(this->Start());
        for (const RepairedFile& f : files) {
            SCOPED_TRACE(f.file);
            TestResponder().Reset();
            auto* document = dynamic_cast<Document*>(this->OpenFile(DamagedSource(f.file)));
            ASSERT_NE(document, nullptr);
            int field = -1;
            const CQvRecord* holder = FindNonFiniteNumber(document->GetRootRecord(), field);
            EXPECT_EQ(holder, nullptr) << (holder ? holder->GetRuntimeClass()->m_lpszClassName : "") << " " << field;
            EXPECT_EQ(document->GetCalcState() & ~static_cast<CVrkDocument*>(document)->GetCalcStepBits(), 0);
            if (!f.lines) {
                EXPECT_FALSE(document->IsModified());
                EXPECT_TRUE(TestResponder().Shown().empty());
                continue;
            }
            EXPECT_TRUE(document->IsModified());
            EXPECT_EQ(TestResponder().Shown().size(), 1u);
            if (!TestResponder().Shown().empty()) {
                EXPECT_EQ(TestResponder().Shown()[0].text, CString(kRepairedHeading) + f.lines);
            }
        }
    }

    // Each file given on the command line and calculated: no step valid
    // holds a number that is none, and "not numbers" is told once at most.
    void ExpectNoneCalculatesToAValidStepWithANumberThatIsNone(std::span<const char* const> files)
    {
        for (const char* name : files) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(this->Start({DamagedFile(name)}));
            Document* doc = this->ActiveDocument();
            ASSERT_NE(doc, nullptr);
            Calculate(*doc);
            const CQvRecord& root = *doc->GetRootRecord();
            const QvFieldRef held = FindNonFiniteResultOfValidStep(root, doc->GetCalcState());
            EXPECT_FALSE(held) << DescribeField(held.record, held.fieldId);
            // Refused before the run, the document is as it was opened.
            if (ShownStarting(kRefused) == 0) {
                EXPECT_EQ(NumberThatIsNoneInAValidStep(root, doc->GetCalcState()), "");
            }
            EXPECT_LE(ShownStarting(kNotNumbers), 1);
            this->Stop();
        }
    }

    // Each file opened from the command line, its number put back and
    // calculated: the run is refused once with the value named, nothing is
    // calculated and the state stays.
    void ExpectEachRefusedBeforeTheRun(std::span<const NumberPutBack> cases)
    {
        for (const NumberPutBack& c : cases) {
            SCOPED_TRACE(c.file);
            ASSERT_TRUE(this->Start({DamagedFile(c.file)}));
            Document* doc = this->ActiveDocument();
            ASSERT_NE(doc, nullptr);
            ASSERT_TRUE(PutNumberAsRead(doc->GetRootRecord(), c.record, c.field, c.value));
            const int state = doc->GetCalcState();
            Calculate(*doc);
            EXPECT_EQ(ShownStarting((std::string(kRefused) + c.shown + ")").c_str()), 1);
            EXPECT_EQ(ShownStarting(kNotNumbers), 0);
            EXPECT_EQ(doc->GetCalcState(), state);
            this->Stop();
        }
    }

private:
    CString m_damaged;
};
