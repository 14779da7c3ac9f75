// Footings, strips and walls whose files hold numbers typing would refuse
// (a column size or a load that is no number, an infinite factor) or a
// calculation state with a bit no step has: opened as the user opens them,
// each number takes its field's default, the state keeps only the steps'
// bits, one message names what was found, and the document counts as
// changed. A wall whose slab width is a huge negative number that typing
// takes opens as it was.
#include "SoilProgram.h"

#include "framework/model/testmodel/ModelWalk.h"
#include "platform/testsupport/TestSupport.h"

#include <string>
#include <vector>

namespace {

using SoilDamagedFiles = SoilProgram;

constexpr char kRepairedHeading[] = "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor "
                                    "grensene. De er satt til standardverdien:";

} // namespace

TEST_F(SoilDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    const struct {
        const char* file;
        const char* lines; // after the heading; null: nothing typing would refuse
    } files[] = {
        {"soil-f002945-300-nan.qv8", "\nCBRSoyTGQvRec, felt 11: ikke et tall"},
        {"soil-f001614-850-nan.qv8", "\nCBDekkeTverr, felt 0: ikke et tall"},
        {"soil-hang-f002945-inf.qv8", "\nCBRSoyTGQvRec, felt 11: uendelig"},
        {"soil-strip-f002577-inf.qv8", "\nCEnkKombQvRec, felt 3: uendelig"},
        {"soil-fuzz-crash1.qv8", nullptr},
        {"soil-fuzz-crash-38f6.qv8", "\nCJevnLastGeoRec, felt 4: ikke et tall\nCJevnLastGeoRec, felt 5: ikke et tall"},
        {"soil-fuzz-crash-bc0c.qv8", "\nCGeoRissBDResult, felt 4: ikke et tall"},
    };
    ASSERT_TRUE(Start());
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        TestResponder().Reset();
        auto* document = dynamic_cast<CQvSoilDoc*>(
            OpenFile(TestSourceFile(CString("programs/qvsoil/shell/tests/data/damaged/") + f.file)));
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
