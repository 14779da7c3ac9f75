// Sections whose files hold numbers typing would refuse (an infinite crack
// cover, a minimum or a page margin that is no number): opened as the user
// opens them, each number takes its field's default, one message names what
// was found, and the document counts as changed.
#include "SectProgram.h"

#include "framework/model/testmodel/ModelWalk.h"
#include "platform/testsupport/TestSupport.h"

#include <string>
#include <vector>

namespace {

using SectDamagedFiles = SectProgram;

constexpr char kRepairedHeading[] = "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor "
                                    "grensene. De er satt til standardverdien:";

} // namespace

TEST_F(SectDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    const struct {
        const char* file;
        const char* lines; // after the heading
    } files[] = {
        {"sect-wall-cover-inf.qv1", "\nCRissdataQvRec, felt 2: uendelig"},
        {"sect-fuzz-crash1.qv1", "\nCMinArmDekRec, felt 6: ikke et tall"},
        {"sect-fuzz-crash2.qv1", "\nCZavudaa1QvRec, felt 2: ikke et tall"},
        {"sect-fuzz-crash3.qv1", "\nCZavudaa1QvRec, felt 1: ikke et tall"},
    };
    ASSERT_TRUE(Start());
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        TestResponder().Reset();
        auto* document = dynamic_cast<CQvSectDoc*>(
            OpenFile(TestSourceFile(CString("programs/qvsect/shell/tests/data/damaged/") + f.file)));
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
