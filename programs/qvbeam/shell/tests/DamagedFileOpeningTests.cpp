// Beams whose files hold numbers typing would refuse (a crack cover that is
// no number, an infinite crack factor): opened as the user opens them, each
// number takes its field's default, one message names what was found, and
// the document counts as changed, so that nothing but finite numbers is
// calculated or saved.
#include "BeamProgram.h"

#include "framework/model/testmodel/ModelWalk.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"

#include <string>
#include <vector>

namespace {

using BeamDamagedFiles = BeamProgram;

constexpr char kRepairedHeading[] = "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor "
                                    "grensene. De er satt til standardverdien:";

} // namespace

TEST_F(BeamDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    const struct {
        const char* file;
        const char* lines; // after the heading
    } files[] = {
        {"beam-slab-crackcover-nan.qv3", "\nCRissdataQvRec, felt 2: ikke et tall"},
        {"beam-slab-crackcover-inf.qv3", "\nCRissdataQvRec, felt 2: uendelig"},
        {"beam-slab-crackfactor-inf.qv3", "\nCRissdataQvRec, felt 4: uendelig"},
        {"beam-slab-f028295-nan.qv3", "\nCBoyeListeKonvRec, felt 4: ikke et tall"},
    };
    ASSERT_TRUE(Start());
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        TestResponder().Reset();
        auto* document = dynamic_cast<CQvBeamDoc*>(
            OpenFile(TestSourceFile(CString("programs/qvbeam/shell/tests/data/damaged/") + f.file)));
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
