// The records of a new rozezud document, their resets, and the extents the
// drawings take their scale from.
#include "programs/rozezud/model/CDiskDoc.h"

#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

// Other tests lean on these numbers: DocumentFileTests expects several of them at fixed byte
// offsets and expects refused file values to fall back to them. A default changed here has to be
// changed there too.
TEST(DocumentData, NewDocumentHoldsTheDefaults)
{
    CDiskDoc doc;
    EXPECT_EQ(doc.m_dTextScale, 1.0);
    EXPECT_EQ(doc.m_bCrackCheck, 0);
    EXPECT_EQ(doc.m_bTheoretical, 0);
    EXPECT_EQ(doc.m_bNS3473, 1);
    EXPECT_EQ(doc.m_bBBK94, 0);
    EXPECT_EQ(doc.m_nMaxSections, 2);
    EXPECT_EQ(doc.m_dLayerSpacing, 36.0);
    EXPECT_TRUE(doc.m_strProject.IsEmpty());
    EXPECT_TRUE(doc.m_strDoneBy.IsEmpty());
    const CArmOptions& o = doc.GetOptions();
    EXPECT_EQ(o.AnchorageType, 2);
    EXPECT_EQ(o.PrimaryDiameter, 12);
    EXPECT_EQ(o.SecondaryDiameter, 10);
    EXPECT_EQ(o.Cover, 25.0);
    EXPECT_EQ(doc.GetKonsDoc()->a, 250);
    EXPECT_EQ(doc.GetRammeDoc()->JointType, 1);
    EXPECT_EQ(doc.GetRammeDoc()->zx, 0);
    EXPECT_EQ(doc.GetMaterial().Cmat.Class, 35);
    EXPECT_STREQ(doc.GetMaterial().Rmat.Name, "B500C");

    // The record inside a new document is already in its reset state. LayerCount is 0 here, while
    // a bare CKonsRes is constructed with 6, and Valid, SecOk and spbt rest at 1, not 0.
    const CKonsRes& res = *doc.GetKonsRes();
    EXPECT_EQ(res.LayerCount, 0);
    EXPECT_EQ(res.Valid, 1);
    EXPECT_EQ(res.SecOk, 1);
    EXPECT_EQ(res.spbt, 1);
    EXPECT_EQ(res.ResultCode, 0);
    EXPECT_EQ(doc.GetRammeRes()->SignCase, 0);
    EXPECT_EQ(doc.GetRammeRes()->Itres.MandrelFits, 1);
}

// Fields are made dirty first, including far array entries such as BarsInLayer[99], so that a
// Reset that clears just the start of an array shows up. Clearing to zero is not enough either:
// some fields have to come back as 1.
TEST(DocumentData, ResultRecordsResetToNoResult)
{
    CKonsRes corbel;
    EXPECT_EQ(corbel.LayerCount, 6); // as constructed
    corbel.T = 12;
    corbel.BarsInLayer[99] = 4;
    corbel.Valid = 0;
    corbel.SecOk = 0;
    corbel.spbt = 200;
    corbel.ModelName = "vertikal";
    corbel.Message = "x";
    corbel.Reset();
    EXPECT_EQ(corbel.T, 0);
    EXPECT_EQ(corbel.BarsInLayer[99], 0);
    EXPECT_EQ(corbel.LayerCount, 0);
    EXPECT_EQ(corbel.Valid, 1);
    EXPECT_EQ(corbel.SecOk, 1);
    EXPECT_EQ(corbel.spbt, 1);
    EXPECT_TRUE(corbel.ModelName.IsEmpty());
    EXPECT_TRUE(corbel.Message.IsEmpty());

    // The frame's Reset has to reach into the nested Itres as well, where MandrelFits returns to 1
    // while Failed and the value arrays return to 0.
    CRammeRes frame;
    frame.SignCase = 5;
    frame.SpareValues[7] = 3;
    frame.Itres.StressPoints[99][1] = 7;
    frame.Itres.ColumnValues[CItres::kfct] = 2e6;
    frame.Itres.MandrelFits = 0;
    frame.Itres.Failed = 1;
    frame.Reset();
    EXPECT_EQ(frame.SignCase, 0);
    EXPECT_EQ(frame.SpareValues[7], 0);
    EXPECT_EQ(frame.Itres.StressPoints[99][1], 0);
    EXPECT_EQ(frame.Itres.ColumnValues[CItres::kfct], 0);
    EXPECT_EQ(frame.Itres.MandrelFits, 1);
    EXPECT_EQ(frame.Itres.Failed, 0);
}

// Assignment leaves the target's own MandrelFits alone. Both directions are tried: a source with 0
// leaves the target at 1, then a source with 1 leaves the target at 0.
TEST(DocumentData, ResultArraysCopyAllButTheMandrelFlag)
{
    CItres source;
    source.Nx = 4;
    source.NodeValues[CItres::kAx] = 0.001;
    source.FanPoints[19][0] = -12;
    source.Failed = 1;
    source.MandrelFits = 0;

    CItres target;
    target = source;
    EXPECT_EQ(target.Nx, 4);
    EXPECT_EQ(target.NodeValues[CItres::kAx], 0.001);
    EXPECT_EQ(target.FanPoints[19][0], -12);
    EXPECT_EQ(target.Failed, 1);
    EXPECT_EQ(target.MandrelFits, 1);

    target.MandrelFits = 0;
    source.MandrelFits = 1;
    target = source;
    EXPECT_EQ(target.MandrelFits, 0);

    const CItres copy(source);
    EXPECT_EQ(copy.Nx, 4);
    EXPECT_EQ(copy.MandrelFits, 1);
}

// The expected numbers follow from the defaults of the two input records. For the corbel, h = 600
// and b = 400 give 2.3 x 600 + 400 = 1780, and l = ls = 500 give 1.8 x 500 + 500 = 1400.
TEST(DocumentData, ModelExtentsOfEachElement)
{
    CDiskDoc doc;
    doc.m_nElementType = ELEMENT_CORBEL;
    EXPECT_DOUBLE_EQ(doc.GetModelHeight(0), 1780); // 2.3 h + b
    EXPECT_DOUBLE_EQ(doc.GetModelWidth(0), 1400);  // 1.8 l + ls
    doc.GetKonsDoc()->b = -2000;
    EXPECT_DOUBLE_EQ(doc.GetModelHeight(0), 620); // h + t is the largest
    doc.GetKonsDoc()->ls = -2000;
    EXPECT_DOUBLE_EQ(doc.GetModelWidth(0), 1100); // |1.8 l + ls|

    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    // With hx = 350, hy = 300 and b = 1000, argument 1 counts the width b: 1.3 x (350 + 1000 +
    // 360) = 2223. Argument 0 leaves b out for this joint type: 1.5 x (350 + 360) = 1065.
    EXPECT_DOUBLE_EQ(doc.GetModelHeight(1), 2223); // 1.3 (hx + b + 1.2 hy)
    EXPECT_DOUBLE_EQ(doc.GetModelWidth(1), 2236);  // 1.3 (b + 1.2 hx + hy)
    EXPECT_DOUBLE_EQ(doc.GetModelHeight(0), 1065); // 1.5 (hx + 1.2 hy)
    EXPECT_DOUBLE_EQ(doc.GetModelWidth(0), 1080);  // 1.5 (1.2 hx + hy)
    doc.GetRammeDoc()->JointType = 2;
    EXPECT_DOUBLE_EQ(doc.GetModelHeight(0), 4360); // 2 (bs + b) + 1.2 hy
    EXPECT_DOUBLE_EQ(doc.GetModelWidth(1), 3140);  // 2.4 hx + 2 b + hy

    // An element type without a model answers 1.0 and not 0, so a scale divided by the extent
    // stays finite.
    doc.m_nElementType = 3;
    EXPECT_EQ(doc.GetModelHeight(0), 1.0);
    EXPECT_EQ(doc.GetModelWidth(0), 1.0);
}

// The same document is used twice. Its corbel input can be designed from the start, so the code 0
// after the first call shows that the element type alone held the corbel design back.
TEST(DocumentData, CalculateRunsTheCorbelOnlyForACorbel)
{
    CDiskDoc doc;
    CCalcMessages messages;
    doc.m_nElementType = 3;
    doc.Calculate(messages);
    EXPECT_EQ(doc.GetKonsRes()->ResultCode, 0);
    doc.m_nElementType = ELEMENT_CORBEL;
    doc.Calculate(messages);
    EXPECT_EQ(doc.GetKonsRes()->ResultCode, 3);
}

// The results belong to the input they were calculated from: resetting the
// record or changing anything the calculation reads takes them away, the
// project texts do not; a design that fails leaves none.
TEST(DocumentData, ResultsAreThoseOfTheInputTheyWereCalculatedFrom)
{
    // Each row makes one change to a freshly calculated document; current tells whether the
    // results still count afterwards. The first row is the control that changes nothing.
    const struct {
        const char* change;
        void (*apply)(CDiskDoc&);
        bool current;
    } cases[] = {
        {"nothing", [](CDiskDoc&) {}, true},
        {"project texts", [](CDiskDoc& d) { d.m_strProject = "Bru"; d.m_strDoneBy = "Åse"; }, true},
        {"result record reset", [](CDiskDoc& d) { d.GetKonsRes()->Reset(); }, false},
        {"load", [](CDiskDoc& d) { d.GetKonsDoc()->F = 400; }, false},
        {"crack check", [](CDiskDoc& d) { d.m_bCrackCheck = 1; }, false},
        {"concrete", [](CDiskDoc& d) { d.GetMaterial().SetConcreteNS3473(45, 1.0, 1.0); }, false},
        {"cover", [](CDiskDoc& d) { d.GetOptions().Cover = 30; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        CDiskDoc doc;
        doc.m_nElementType = ELEMENT_CORBEL;
        EXPECT_FALSE(doc.HasResults());
        TestResponder().Reset();
        CCalcMessages messages;
        EXPECT_TRUE(doc.Calculate(messages));
        EXPECT_TRUE(doc.HasResults());
        // The rows mostly write public fields directly, so no setter can mark the results as
        // outdated. HasResults itself has to notice that the input differs from what was
        // calculated.
        c.apply(doc);
        EXPECT_EQ(doc.HasResults(), c.current);
    }
    // A design that fails: a corbel without a load, a frame corner whose
    // members cannot hold their bars.
    CDiskDoc corbel;
    corbel.m_nElementType = ELEMENT_CORBEL;
    corbel.GetKonsDoc()->F = 0;
    TestResponder().Reset();
    // One collector serves the three calculations below. The corbel without load adds one message,
    // the good frame none and the spoilt frame one, which makes the 2 expected at the end;
    // Calculate must therefore not clear it.
    CCalcMessages messages;
    EXPECT_FALSE(corbel.Calculate(messages));
    EXPECT_FALSE(corbel.HasResults());
    CDiskDoc frame;
    frame.m_nElementType = ELEMENT_FRAME_CORNER;
    // A good design comes first so that there are results to lose. Then hx = 20 is less than cover
    // 25 + stirrup 10 + half a bar 6 = 41 mm, and the input check refuses it.
    EXPECT_TRUE(frame.Calculate(messages));
    frame.GetRammeDoc()->hx = 20;
    EXPECT_FALSE(frame.Calculate(messages));
    EXPECT_FALSE(frame.HasResults());
    // Each failure is one message for the caller to show; the model shows
    // no box.
    EXPECT_EQ(messages.Messages().size(), 2u);
    EXPECT_TRUE(TestResponder().Shown().empty());
    TestResponder().Reset();
}
