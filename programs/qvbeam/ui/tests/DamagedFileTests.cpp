// Damaged documents of the beam program opened and calculated as the
// calculation command runs: none ends with a step valid that holds a number
// that is none, and a number that is none in what the calculation reads is
// refused before the run, with its value named. The damage is also put back
// into the opened document in memory, as a file may hold it whatever
// opening mends.
#include "BeamProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"

namespace {

class BeamDamagedFile : public DamagedFileTest<BeamProgram, CQvBeamDoc> {
protected:
    BeamDamagedFile() : DamagedFileTest("qvbeam", "ui") {}
};

} // namespace

TEST_F(BeamDamagedFile, NoneCalculatesToAValidStepWithANumberThatIsNone)
{
    const char* const files[] = {"beam-slab-crackcover-inf.qv3", "beam-slab-crackcover-nan.qv3",
                                 "beam-slab-crackfactor-inf.qv3", "beam-slab-f028295-nan.qv3"};
    ExpectNoneCalculatesToAValidStepWithANumberThatIsNone(files);
}

TEST_F(BeamDamagedFile, ASlabThatFailsItsCrackCheckNeverPassesIt)
{
    // The slab as saved fails its crack check. With its least cover no
    // number (or infinite) the run is refused, or it warns as it did;
    // it never passes.
    for (const double cover : {kNaN, kInf}) {
        SCOPED_TRACE(cover);
        ASSERT_TRUE(Start({DamagedFile("beam-slab-crackcover-nan.qv3")}));
        CQvBeamDoc* doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        Calculate(*doc);
        EXPECT_GE(ShownStarting(kRefused) + ShownStarting("Risskapasiteten er overskredet"), 1);
        ASSERT_TRUE(PutNumberAsRead(doc->GetRootRecord(), "CRissdataQvRec", 2, cover));
        Calculate(*doc);
        EXPECT_EQ(ShownStarting(kRefused), 1);
        EXPECT_EQ(ShownStarting("Risskapasiteten er overskredet"), 0);
        Stop();
    }
}

TEST_F(BeamDamagedFile, ANumberThatIsNoneInWhatTheRunReadsIsRefusedBeforeIt)
{
    const NumberPutBack cases[] = {
        {"beam-slab-crackcover-nan.qv3", "CRissdataQvRec", 2, kNaN, "ikke et tall"},   // the least cover
        {"beam-slab-crackfactor-inf.qv3", "CRissdataQvRec", 4, kInf, "uendelig"},     // the crack factor
        {"beam-slab-f028295-nan.qv3", "CBoyeListeKonvRec", 4, kNaN, "ikke et tall"},
    };
    ExpectEachRefusedBeforeTheRun(cases);
}
