// Damaged documents of the geotechnics program opened and calculated as the
// calculation command runs: none ends with a step valid that holds a number
// that is none, and a number that is none in what the calculation reads is
// refused before the run, with its value named. The damage is also put back
// into the opened document in memory, as a file may hold it whatever
// opening mends.
#include "SoilProgram.h"

#include "framework/model/QvNumberChecks.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "platform/base/CFile.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr const char* kRefused = "Noen inndata har en verdi som ikke er tillatt (";
constexpr const char* kNotNumbers = "Beregningen ga resultater som ikke er gyldige tall. Resultatene kan ikke brukes.";

std::string DamagedFile(const char* name)
{
    return VkaloSystemPath(TestSourceFile(CString("programs/qvsoil/shell/tests/data/damaged/") + name));
}

int ShownStarting(const char* start)
{
    const std::vector<CString> texts = TestResponder().Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const CString& text) {
        return text.Left(static_cast<int>(std::strlen(start))) == start;
    }));
}

class SoilDamagedFile : public SoilProgram {
protected:
    // The calculation command with the choices the document holds.
    void Calculate(CQvSoilDoc& doc)
    {
        TestResponder().Reset();
        WhenModalLoopRuns([] { CWnd::GetFocus()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0); });
        doc.OnCalculate();
        Process();
    }
};

} // namespace

TEST_F(SoilDamagedFile, NoneCalculatesToAValidStepWithANumberThatIsNone)
{
    const char* const files[] = {"soil-f001614-850-nan.qv8",  "soil-f002945-300-nan.qv8", "soil-fuzz-crash-38f6.qv8",
                                 "soil-fuzz-crash-bc0c.qv8",  "soil-fuzz-crash1.qv8",     "soil-hang-f002945-inf.qv8",
                                 "soil-strip-f002577-inf.qv8"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Start({DamagedFile(name)}));
        CQvSoilDoc* doc = ActiveDocument();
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
        Stop();
    }
}

TEST_F(SoilDamagedFile, ANumberThatIsNoneInWhatTheRunReadsIsRefusedBeforeIt)
{
    const struct {
        const char* file;
        const char* record;
        int field;
        double value;
        const char* shown;
    } cases[] = {
        {"soil-f002945-300-nan.qv8", "CBRSoyTGQvRec", 2, kNaN, "ikke et tall"},  // the column's section
        {"soil-hang-f002945-inf.qv8", "CBRSoyTGQvRec", 2, kInf, "uendelig"},
        {"soil-f001614-850-nan.qv8", "CBDekkeTverr", 0, kNaN, "ikke et tall"},    // the slab's section
        {"soil-strip-f002577-inf.qv8", "CEnkKombQvRec", 3, kInf, "uendelig"},    // a factor of a term
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(Start({DamagedFile(c.file)}));
        CQvSoilDoc* doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(PutNumberAsRead(doc->GetRootRecord(), c.record, c.field, c.value));
        const int state = doc->GetCalcState();
        Calculate(*doc);
        EXPECT_EQ(ShownStarting((std::string(kRefused) + c.shown + ")").c_str()), 1);
        EXPECT_EQ(ShownStarting(kNotNumbers), 0);
        EXPECT_EQ(doc->GetCalcState(), state);
        Stop();
    }
}

TEST_F(SoilDamagedFile, ARunThatMakesANumberThatIsNoneLeavesNoStepValidAndSaysSo)
{
    // A wall whose file holds a size of -2.5e35 (no number that is none):
    // its run divides its way to results that are none.
    ASSERT_TRUE(Start({DamagedFile("soil-fuzz-crash1.qv8")}));
    CQvSoilDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->GetCalcState(), 0);
    Calculate(*doc);
    // (Unless opening has set the size within its limits.)
    if (FindNonFiniteNumbers(*doc->GetRootRecord()).Any()) {
        EXPECT_EQ(ShownStarting(kNotNumbers), 1);
        EXPECT_EQ(doc->GetCalcState(), 0);
    }
    EXPECT_EQ(NumberThatIsNoneInAValidStep(*doc->GetRootRecord(), doc->GetCalcState()), "");
}
