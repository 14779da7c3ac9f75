// A beam whose file holds an infinite page margin: opened as the user opens
// it, the margin takes its default, one message names it, and the document
// counts as changed.
#include "QvStatProgram.h"

#include "framework/model/testmodel/ModelWalk.h"
#include "platform/testsupport/TestSupport.h"

#include <string>
#include <vector>

namespace {

using StatDamagedFiles = QvStatProgram;

constexpr char kRepairedHeading[] = "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor "
                                    "grensene. De er satt til standardverdien:";

} // namespace

TEST_F(StatDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    const struct {
        const char* file;
        const char* lines; // after the heading
    } files[] = {
        {"stat-runrecord-field3-inf.qv2", "\nCStatBjelkQvRec, felt 3: uendelig"},
    };
    ASSERT_TRUE(Start());
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        TestResponder().Reset();
        auto* document = dynamic_cast<CQvStatDoc*>(
            OpenFile(TestSourceFile(CString("programs/qvstat/shell/tests/data/damaged/") + f.file)));
        ASSERT_NE(document, nullptr);
        int field = -1;
        const CQvRecord* holder = FindNonFiniteNumber(document->GetRootRecord(), field);
        EXPECT_EQ(holder, nullptr) << (holder ? holder->GetRuntimeClass()->m_lpszClassName : "") << " " << field;
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(document->GetCalcState() & ~static_cast<CVrkDocument*>(document)->GetCalcStepBits(), 0);
        EXPECT_EQ(TestResponder().Shown().size(), 1u);
        if (!TestResponder().Shown().empty()) {
            EXPECT_EQ(TestResponder().Shown()[0].text, CString(kRepairedHeading) + f.lines);
        }
    }
}
