// The minimum reinforcement: the rules of slabs and beams, the records of
// the geometries and of the sections with their face cases and governing
// areas, and the values of an earlier layout in older files.
#include "ConcreteModel.h"

#include "concrete/members/CBBjeTGQvRec.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/CBTMinArmDekkeRec.h"
#include "concrete/members/CBTMinArmT_BjeRec.h"
#include "concrete/members/CMinArmBjeRec.h"
#include "concrete/members/CMinArmBoyRec.h"
#include "concrete/members/CMinArmDekRec.h"
#include "concrete/members/CMinArmT_BjeRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/MinReinforcementRules.h"
#include "concrete/members/ReinforcementBars.h"
#include "framework/model/CQvColInfo.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

namespace {

// B30: ftk 2.65 over fsk 500.
constexpr double kRatio = 2.65 / 500.0;
// The records store areas as floats, whose step near 1060 mm² is about 0.0001, so a thousandth
// leaves room for rounding and still catches a changed term in a rule.
constexpr double kTolerance = 1e-3;

// Area of one round bar in mm² from its diameter in mm: 10 gives 78.54, 12 gives 113.10, 16 gives
// 201.06. The expected spacings and counts below are built on it, independently of the bar
// functions under test.
double Bar(double d)
{
    return d * d * std::numbers::pi / 4.0;
}

// Writes the field block of the record's class with the values given by
// field id, in the order a file holds them, with extra bytes after a
// field; then a sentinel.
std::vector<BYTE> FieldBlock(CQvRecord& record, const std::map<int, double>& values, int extraAfter, int extraBytes)
{
    CMemFile file;
    {
        // The archive lives in an inner scope because it buffers what is written: it must be
        // closed, and so flushed, before Detach takes the bytes.
        CArchive ar(&file, CArchive::store);
        const CQvRecordInfo* info = record.GetRecordInfo();
        // With QV_ALL_FIELDS the extra bytes stand ahead of every field. That is how a record
        // without fields of its own can still have old bytes to skip.
        if (extraAfter == QV_ALL_FIELDS) {
            for (int i = 0; i < extraBytes; ++i)
                ar << BYTE(0xAB);
        }
        WORD key = 0;
        CObject* column = nullptr;
        // The walk follows the map's own iteration order, not ascending ids. The block reads back
        // correctly only if LoadFields takes the fields in this same order.
        for (POSITION pos = info->GetFieldMap().GetStartPosition(); pos;) {
            info->GetFieldMap().GetNextAssoc(pos, key, column);
            // A field without a given value is written as zero rather than left out, since the
            // block has no ids and a gap would shift everything after it.
            const double value = values.count(key) ? values.at(key) : 0.0;
            // The column type decides how the value is written. Every type other than int goes out
            // as a float, so a record with a field of another size would need a branch here.
            if (static_cast<CQvColInfo*>(column)->GetType() == QV_TYPE_INT)
                ar << static_cast<int>(value);
            else
                ar << static_cast<float>(value);
            // The key is an unsigned WORD, so an extraAfter of -1 matches no field and leaves the
            // block without extra bytes at this point.
            if (key == extraAfter) {
                for (int i = 0; i < extraBytes; ++i)
                    ar << BYTE(0xAB);
            }
        }
        // The sentinel shows whether the reader stopped at the right byte. If it skips too little
        // or too much, the four bytes read here are no longer 0x12345678.
        ar << 0x12345678;
    }
    return file.Detach();
}

// Reads the field block into the record and answers the sentinel after it.
int ReadFieldBlock(CQvRecord& record, const std::vector<BYTE>& bytes, CTestDocument& doc)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // The archive gets the document before loading because the data version is kept there; the
    // callers set m_nDataVersion before they come here.
    ar.m_pDocument = &doc;
    record.GetRecordInfo()->LoadFields(ar, &record);
    int sentinel = 0;
    ar >> sentinel;
    return sentinel;
}

} // namespace

// A small excess over a whole number of bars is forgiven: 3.004 bars stay 3, while 3.006 become 4.
// A zero area or a zero diameter gives no bars instead of a division by zero.
TEST(MinimumRules, BarFunctions)
{
    EXPECT_EQ(BarsForArea(3.004 * Bar(10.0), 10.0), 3);
    EXPECT_EQ(BarsForArea(3.006 * Bar(10.0), 10.0), 4);
    EXPECT_EQ(BarsForArea(3.0 * Bar(10.0), 10.0), 3);
    EXPECT_EQ(BarsForArea(0.0, 10.0), 0);
    EXPECT_EQ(BarsForArea(100.0, 0.0), 0);
    // The same function converts both ways, because area and spacing are each 1000 times the bar
    // area divided by the other: 78.54 x 1000 / 150 = 523.6, and 78.54 x 1000 / 523.6 = 150.
    EXPECT_NEAR(BarAreaPerMetre(150.0, 10.0), 523.599, kTolerance);
    EXPECT_NEAR(BarAreaPerMetre(523.599, 10.0), 150.0, kTolerance);
    // The factors in these tests fit 1.5 - h / 1000 with a floor of 1.0: a height of 200 gives
    // 1.3, and 600 would give 0.9 but is held at 1.0.
    EXPECT_DOUBLE_EQ(MinimumHeightFactor(200.0), 1.3);
    EXPECT_DOUBLE_EQ(MinimumHeightFactor(600.0), 1.0);
    EXPECT_DOUBLE_EQ(MinimumHeightFactor(1000.0), 1.0);
}

// The two flags of Calculate choose between the whole area, half of it and nothing. The results
// are then taken to the spacing limits with a thin and a thick slab.
TEST(MinimumRules, SlabTensionAndDistribution)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    CBetTGQvRec* slab = model.AddGeometry(3); // 200 thick: kw 1.3
    // Per metre of width: 0.25 x 1.3 x 200000 mm² x 0.0053 = 344.5 mm², which 10 mm bars cover at
    // a spacing of about 228 mm.
    const double area = 0.25 * 1.3 * 200000.0 * kRatio;
    CMinStrekkDekke full;
    EXPECT_EQ(full.Calculate(*slab, *material, 10.0, true, false), 1);
    EXPECT_NEAR(full.m_area, area, kTolerance);
    EXPECT_NEAR(full.m_spacing, Bar(10.0) * 1000.0 / area, kTolerance);
    CMinStrekkDekke half;
    half.Calculate(*slab, *material, 10.0, false, true);
    EXPECT_NEAR(half.m_area, area / 2.0, kTolerance);
    EXPECT_NEAR(half.m_spacing, 2.0 * Bar(10.0) * 1000.0 / area, kTolerance);
    // With both flags off the spacing is zero as well, so a zero spacing means no bars and must
    // not be read as bars lying close together.
    CMinStrekkDekke none;
    none.Calculate(*slab, *material, 10.0, false, false);
    EXPECT_EQ(none.m_area, 0.0);
    EXPECT_EQ(none.m_spacing, 0.0);
    // 100 thick (kw 1.4): the spacing keeps below 2 h = 200 mm, and doubles
    // after that limit in the half case.
    ASSERT_TRUE(ConcreteModel::Type(slab, DT_THICKNESS, 100.0f));
    // The same object is calculated again, so Calculate has to overwrite the earlier result. The
    // area of 185.5 mm² alone would allow about 423 mm, and the limit of 200 mm takes over.
    full.Calculate(*slab, *material, 10.0, true, false);
    EXPECT_NEAR(full.m_area, 0.25 * 1.4 * 100000.0 * kRatio, kTolerance);
    EXPECT_EQ(full.m_spacing, 200.0);
    // Limiting comes before doubling: 2 x 200 = 400. In the other order, 847 mm would be cut down
    // to 200.
    half.Calculate(*slab, *material, 10.0, false, true);
    EXPECT_EQ(half.m_spacing, 400.0);
    // The three distribution spacings follow from the thickness: 2 h = 200, twice that, and 3 h =
    // 300.
    const CMinFordelDekke thin(*slab, *material);
    EXPECT_EQ(thin.m_spacing[0], 200.0);
    EXPECT_EQ(thin.m_spacing[1], 400.0);
    EXPECT_EQ(thin.m_spacing[2], 300.0);
    ASSERT_TRUE(ConcreteModel::Type(slab, DT_THICKNESS, 400.0f));
    // Bars of 25 mm would allow more than 700 mm here, and 2 h is 800, so the fixed limit of 300
    // mm governs.
    full.Calculate(*slab, *material, 25.0, true, false);
    EXPECT_EQ(full.m_spacing, 300.0); // never above 300 mm
    // Here the fixed limits replace the multiples of the thickness: 300 instead of 2 h = 800, its
    // double 600, and 500 instead of 3 h = 1200.
    const CMinFordelDekke thick(*slab, *material);
    EXPECT_EQ(thick.m_spacing[0], 300.0);
    EXPECT_EQ(thick.m_spacing[1], 600.0);
    EXPECT_EQ(thick.m_spacing[2], 500.0);
}

TEST(MinimumRules, BeamTensionStirrupsAndFlange)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    CBetTGQvRec* beam = model.AddGeometry(5); // 300 x 600: kw 1.0
    // 0.25 x 180000 mm² x 0.0053 = 238.5 mm². This is 2.11 bars of 12 mm, rounded up to 3.
    const double area = 0.25 * 300.0 * 600.0 * kRatio;
    CMinStrekkBjelke tension;
    EXPECT_EQ(tension.Calculate(*beam, *material, 12.0, true), 1);
    EXPECT_NEAR(tension.m_area, area, kTolerance);
    EXPECT_EQ(tension.m_bars, 3);
    EXPECT_EQ(tension.m_side, 0.0);
    tension.Calculate(*beam, *material, 20.0, true); // 0.76 bars
    // A beam face gets at least two bars, even where one would cover the area.
    EXPECT_EQ(tension.m_bars, 2);
    tension.Calculate(*beam, *material, 12.0, false);
    // Half is 119.25 mm², or 1.05 bars of 12 mm. The excess of 0.05 is above the rounding
    // allowance, so the count goes up to 2.
    EXPECT_NEAR(tension.m_area, area / 2.0, kTolerance);
    EXPECT_EQ(tension.m_bars, 2);

    // Stirrups: 300 x max(2.65, 2.55) x 1000 x 0.2 / 500 per metre; the
    // largest spacing from the bar centre depths 53 + 53.
    CMinSkjaerBjelke stirrups;
    EXPECT_EQ(stirrups.Calculate(*beam, *material, 10.0), 1);
    // The 318 mm² per metre is shared by the two legs of a stirrup, so the spacing below is worked
    // out with 159 mm² per leg: 78.54 x 1000 / 159 = 494 mm.
    EXPECT_NEAR(stirrups.m_area, 318.0, kTolerance);
    EXPECT_NEAR(stirrups.m_spacing, Bar(10.0) * 1000.0 / 159.0, kTolerance);
    // This limit is kept apart from the spacing of the diameter: 0.6 x 494 = 296.4 mm. The 494 mm
    // here is a depth between bar centres and only happens to be close to that spacing.
    EXPECT_NEAR(stirrups.m_maxSpacing, 0.6 * (600.0 - 106.0), kTolerance);
    EXPECT_EQ(stirrups.m_height, 600.0);
    // A weak concrete counts with 2.55.
    ASSERT_TRUE(ConcreteModel::Type(material, BM_B_CLASS, 20.0f)); // ftk 2.10
    stirrups.Calculate(*beam, *material, 10.0);
    EXPECT_NEAR(stirrups.m_area, 300.0 * 2.55 * 1000.0 * 0.2 / 500.0, kTolerance);
    // The class goes back to B30 before the side reinforcement is checked; with B20 the same rule
    // would give 306 instead of 318.
    ASSERT_TRUE(ConcreteModel::Type(material, BM_B_CLASS, 30.0f));
    // A beam deeper than 1200 mm gets side reinforcement: the stirrup rule
    // per metre of each side face.
    ASSERT_TRUE(ConcreteModel::Type(beam, RT_HEIGHT, 1500.0f));
    tension.Calculate(*beam, *material, 20.0, true);
    EXPECT_NEAR(tension.m_side, 318.0, kTolerance);

    CBetTGQvRec* tbeam = model.AddGeometry(6);
    ASSERT_TRUE(ConcreteModel::Type(tbeam, TT_LEFT_FLANGE, 500.0f));
    ASSERT_TRUE(ConcreteModel::Type(tbeam, TT_RIGHT_FLANGE, 500.0f));
    // The 1000 mm are the two flanges of 500 mm typed above, without the web. The area is 1060
    // mm², or 9.37 bars of 12 mm, hence 10.
    const double flangeArea = 200.0 * 1000.0 * kRatio;
    CMinFlensTBjelke flange;
    EXPECT_EQ(flange.Calculate(*tbeam, *material, 12.0, true), 1);
    EXPECT_NEAR(flange.m_area, flangeArea, kTolerance);
    EXPECT_EQ(flange.m_bars, 10);
    // Without tension in the flange a quarter remains, not the half that a beam face keeps: 265
    // mm² is 2.34 bars, hence 3.
    flange.Calculate(*tbeam, *material, 12.0, false);
    EXPECT_NEAR(flange.m_area, flangeArea / 4.0, kTolerance);
    EXPECT_EQ(flange.m_bars, 3);
    // A flange diameter of zero clears the area too, not just the count, so results of the
    // previous call do not linger.
    flange.Calculate(*tbeam, *material, 0.0, true);
    EXPECT_EQ(flange.m_area, 0.0);
    EXPECT_EQ(flange.m_bars, 0);
}

TEST(MinimumRecords, GeometriesComputeTheirMinimum)
{
    ConcreteModel model;
    auto* beam = dynamic_cast<CBBjeTGQvRec*>(model.AddGeometry(5));
    CMinArmBjeRec* bars = beam->GetBeamMinimum();
    CMinArmBoyRec* stirrups = beam->GetStirrupMinimum();
    // The diameters must be in the records before the minimum is computed, as bar counts and
    // spacings are derived from them.
    bars->SetBottomBarDiameter(16.0f);
    bars->SetTopBarDiameter(12.0f);
    stirrups->SetStirrupDiameter(10.0f);
    EXPECT_EQ(beam->ComputeMinimumReinforcement(0), 1);
    const double area = 0.25 * 300.0 * 600.0 * kRatio;
    EXPECT_NEAR(bars->GetFloat(MB_BOTTOM_AREA), area, kTolerance);
    // 238.5 mm² is 1.19 bars of 16 mm, hence 2.
    EXPECT_EQ(bars->GetInt(MB_BOTTOM_BARS), 2);
    EXPECT_NEAR(bars->GetFloat(MB_TOP_AREA), area / 2.0, kTolerance); // the top gets half
    EXPECT_EQ(bars->GetInt(MB_TOP_BARS), 2);
    EXPECT_EQ(bars->GetFloat(MB_SIDE), 0.0f);
    EXPECT_NEAR(stirrups->GetFloat(BY_STIRRUP_AREA), 318.0, kTolerance);
    // The geometry's record stores the spacing for the diameter and the largest allowed spacing in
    // separate fields; the smaller is not picked here.
    EXPECT_NEAR(stirrups->GetFloat(BY_DIAMETER_SPACING), Bar(10.0) * 1000.0 / 159.0, kTolerance);
    EXPECT_NEAR(stirrups->GetFloat(BY_MAX_SPACING), 296.4, kTolerance);
    EXPECT_EQ(stirrups->GetFloat(BY_HEIGHT), 600.0f);

    // A T-beam adds the flange, reduced and full.
    auto* tbeam = dynamic_cast<CBBjeTGQvRec*>(model.AddGeometry(6));
    ASSERT_TRUE(ConcreteModel::Type(tbeam, TT_LEFT_FLANGE, 500.0f));
    ASSERT_TRUE(ConcreteModel::Type(tbeam, TT_RIGHT_FLANGE, 500.0f));
    // The T-beam returns its minimum through the beam's accessor, so the flange fields are reached
    // by a cast that fails if the geometry made a plain beam record.
    auto* tbars = dynamic_cast<CMinArmT_BjeRec*>(tbeam->GetBeamMinimum());
    ASSERT_NE(tbars, nullptr);
    tbars->SetFlangeBarDiameter(12.0f);
    EXPECT_EQ(tbeam->ComputeMinimumReinforcement(0), 1);
    // One computation fills both flange variants, since a geometry has no face case to choose
    // between them.
    EXPECT_NEAR(tbars->GetFloat(MT_FULL_FLANGE_AREA), 200.0 * 1000.0 * kRatio, kTolerance);
    EXPECT_NEAR(tbars->GetFloat(MT_REDUCED_FLANGE_AREA), 50.0 * 1000.0 * kRatio, kTolerance);
    EXPECT_EQ(tbars->GetInt(MT_FULL_FLANGE_BARS), 10);
    EXPECT_EQ(tbars->GetInt(MT_REDUCED_FLANGE_BARS), 3);

    // A slab: both faces whole, and the distribution spacings.
    auto* slab = dynamic_cast<CBDekkTGQvRec*>(model.AddGeometry(3));
    CMinArmDekRec* minimum = slab->GetSlabMinimum();
    minimum->SetBottomBarDiameter(10.0f);
    minimum->SetTopBarDiameter(10.0f);
    // The slab's record exists already, but GetMinimumRecord answers null until the minimum has
    // been computed.
    EXPECT_EQ(slab->GetMinimumRecord(), nullptr);
    EXPECT_EQ(slab->ComputeMinimumReinforcement(0), 1);
    EXPECT_EQ(slab->GetMinimumRecord(), static_cast<CQvRecord*>(minimum));
    const double slabArea = 0.25 * 1.3 * 200000.0 * kRatio;
    EXPECT_NEAR(minimum->GetFloat(MD_BOTTOM_AREA), slabArea, kTolerance);
    EXPECT_NEAR(minimum->GetFloat(MD_TOP_AREA), slabArea, kTolerance);
    EXPECT_NEAR(minimum->GetFloat(MD_TOP_SPACING), Bar(10.0) * 1000.0 / slabArea, kTolerance);
    EXPECT_EQ(minimum->GetFloat(MD_DISTRIBUTION_1), 300.0f);
    EXPECT_EQ(minimum->GetFloat(MD_DISTRIBUTION_2), 600.0f);
    EXPECT_EQ(minimum->GetFloat(MD_DISTRIBUTION_3), 500.0f);
}

// The face case says which face is in tension: 0 both, 1 the bottom, 2 the top. The records stand
// alone here and get geometry and material through Compute.
TEST(MinimumRecords, FaceCasesReduceTheFaceOutOfTension)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    CBetTGQvRec* beam = model.AddGeometry(5);
    CBetTGQvRec* slab = model.AddGeometry(3);
    CBTMinArmBjelkeRec beamMinimum;
    beamMinimum.PutFloat(16.0f, SM_BOTTOM_DIAMETER);
    beamMinimum.PutFloat(12.0f, SM_TOP_DIAMETER);
    beamMinimum.PutFloat(10.0f, SM_STIRRUP_DIAMETER);
    CBTMinArmDekkeRec slabMinimum;
    slabMinimum.PutFloat(10.0f, SM_BOTTOM_DIAMETER);
    slabMinimum.PutFloat(10.0f, SM_TOP_DIAMETER);
    const double beamArea = 0.25 * 300.0 * 600.0 * kRatio;
    const double slabArea = 0.25 * 1.3 * 200000.0 * kRatio;
    const double slabSpacing = Bar(10.0) * 1000.0 / slabArea;
    struct Case {
        int faceCase;
        double beamBottom;
        double beamTop;
        double slabBottom;
        double slabBottomSpacing;
        double slabTop;
        double slabTopSpacing;
    };
    // Beam and slab treat the other face differently. A beam keeps half on either face; a slab
    // drops its top entirely in case 1 but keeps half its bottom in case 2, at twice the spacing,
    // about 456 mm.
    for (const Case c : {Case{0, beamArea, beamArea, slabArea, slabSpacing, slabArea, slabSpacing},
                         Case{1, beamArea, beamArea / 2.0, slabArea, slabSpacing, 0.0, 0.0},
                         Case{2, beamArea / 2.0, beamArea, slabArea / 2.0, 2.0 * slabSpacing, slabArea, slabSpacing}}) {
        SCOPED_TRACE(c.faceCase);
        beamMinimum.Compute(beam, material, 0, c.faceCase);
        EXPECT_NEAR(beamMinimum.GetFloat(SM_BOTTOM_AREA), c.beamBottom, kTolerance);
        EXPECT_NEAR(beamMinimum.GetFloat(SM_TOP_AREA), c.beamTop, kTolerance);
        EXPECT_NEAR(beamMinimum.GetFloat(SM_STIRRUP_AREA), 318.0, kTolerance);
        // Unlike the geometry's record, the section's record stores one stirrup spacing, the
        // smaller of the two.
        EXPECT_NEAR(beamMinimum.GetFloat(SM_STIRRUP_SPACING), 296.4, kTolerance); // below 494 for the diameter
        slabMinimum.Compute(slab, material, 0, c.faceCase);
        EXPECT_NEAR(slabMinimum.GetFloat(SM_BOTTOM_AREA), c.slabBottom, kTolerance);
        EXPECT_NEAR(slabMinimum.GetFloat(SM_BOTTOM_SPACING), c.slabBottomSpacing, kTolerance);
        EXPECT_NEAR(slabMinimum.GetFloat(SM_TOP_AREA), c.slabTop, kTolerance);
        EXPECT_NEAR(slabMinimum.GetFloat(SM_TOP_SPACING), c.slabTopSpacing, kTolerance);
        EXPECT_EQ(slabMinimum.GetFloat(SM_DISTRIBUTION_1), 300.0f);
    }
    // Bars of their own diameter: with different diameters each face counts
    // its bars by its own.
    beamMinimum.Compute(beam, material, 0, 0);
    // Both faces need 238.5 mm²: 1.19 bars of 16 mm at the bottom, 2.11 bars of 12 mm at the top.
    EXPECT_EQ(beamMinimum.GetInt(SM_BOTTOM_BARS), 2);
    EXPECT_EQ(beamMinimum.GetInt(SM_TOP_BARS), 3);

    CBetTGQvRec* tbeam = model.AddGeometry(6);
    ASSERT_TRUE(ConcreteModel::Type(tbeam, TT_LEFT_FLANGE, 500.0f));
    ASSERT_TRUE(ConcreteModel::Type(tbeam, TT_RIGHT_FLANGE, 500.0f));
    CBTMinArmT_BjeRec tMinimum;
    tMinimum.PutFloat(12.0f, SM_FLANGE_DIAMETER);
    // The flange follows the top face: whole in case 2, where the top is in tension, and a quarter
    // in case 1.
    tMinimum.Compute(tbeam, material, 0, 2);
    EXPECT_NEAR(tMinimum.GetFlangeMinimumArea(), 200.0 * 1000.0 * kRatio, kTolerance);
    EXPECT_EQ(tMinimum.GetInt(SM_FLANGE_BARS), 10);
    tMinimum.Compute(tbeam, material, 0, 1);
    EXPECT_NEAR(tMinimum.GetFlangeMinimumArea(), 50.0 * 1000.0 * kRatio, kTolerance);
    EXPECT_EQ(tMinimum.GetInt(SM_FLANGE_BARS), 3);
}

TEST(MinimumRecords, GoverningAreaIsTheLargerLessAnAllowance)
{
    CBTMinArmDekkeRec slab;
    slab.PutFloat(344.5f, SM_BOTTOM_AREA);
    slab.PutFloat(10.0f, SM_BOTTOM_DIAMETER);
    slab.PutFloat(0.0f, SM_BOTTOM_SPACING);
    // With a spacing of zero no bars are chosen, so the required area governs and nothing is
    // divided by zero.
    EXPECT_NEAR(slab.GoverningArea(true), 344.5 - 0.3, 1e-4);
    slab.PutFloat(150.0f, SM_BOTTOM_SPACING); // the chosen bars give 523.6
    EXPECT_NEAR(slab.GoverningArea(true), Bar(10.0) * 1000.0 / 150.0 - 0.3, 1e-4);
    slab.PutFloat(0.5f, SM_TOP_SPACING);
    slab.PutFloat(12.0f, SM_TOP_AREA);
    EXPECT_NEAR(slab.GoverningArea(false), 12.0 - 0.3, 1e-4);

    CBTMinArmBjelkeRec beam;
    beam.PutFloat(static_cast<float>(2.0 * Bar(16.0)), SM_BOTTOM_AREA);
    beam.PutFloat(16.0f, SM_BOTTOM_DIAMETER);
    beam.PutInt(2, SM_BOTTOM_BARS);
    // Two bars of 16 mm equal the required 402.1 mm²; a third bar raises the governing area to
    // 603.2 mm², before the allowance.
    EXPECT_NEAR(beam.GoverningArea(true), 2.0 * Bar(16.0) - 0.3, 1e-3);
    beam.PutInt(3, SM_BOTTOM_BARS);
    EXPECT_NEAR(beam.GoverningArea(true), 3.0 * Bar(16.0) - 0.3, 1e-3);

    CBTMinArmT_BjeRec tbeam;
    tbeam.PutFloat(1060.0f, SM_FLANGE_AREA);
    tbeam.PutFloat(12.0f, SM_FLANGE_DIAMETER);
    tbeam.PutInt(10, SM_FLANGE_BARS);
    // Ten bars of 12 mm give 1131 mm², more than the 1060 required.
    EXPECT_NEAR(tbeam.GoverningFlangeArea(), 10.0 * Bar(12.0) - 0.3, 1e-3);
    // The base record has no faces and answers plain zero; the allowance must not turn it into
    // -0.3.
    EXPECT_EQ(CBTMinArmQvRec().GoverningArea(true), 0.0);
}

TEST(MinimumRecords, SectionsHoldTheMinimumOfTheirKind)
{
    ConcreteModel model;
    model.AddGeometry(3);
    model.AddGeometry(5);
    model.AddGeometry(6);
    struct Case {
        int kind;
        const char* minimum;
    };
    for (const Case c : {Case{1, "CBTMinArmQvRec"}, Case{2, "CBTMinArmDeBjeRec"}, Case{3, "CBTMinArmDekkeRec"},
                         Case{5, "CBTMinArmBjelkeRec"}, Case{6, "CBTMinArmT_BjeRec"}}) {
        SCOPED_TRACE(c.kind);
        CStavQvElem* span = model.AppendSpan(c.kind, 4000.0f);
        span->GenerateSections(1000.0f);
        auto* section = dynamic_cast<CZavudaTverr*>(span->GetStation(0));
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetMinimumList()->GetCount(), 1);
        ASSERT_NE(section->GetMinReinforcement(), nullptr);
        // The runtime class name is compared, since a cast would also accept a class derived from
        // the expected one.
        EXPECT_STREQ(section->GetMinReinforcement()->GetRuntimeClass()->m_lpszClassName, c.minimum);
    }
    // The diameter setters store with the post-change hook.
    CStavQvElem* span = model.Span(3);
    // Span 3, counted from zero, is the one appended for kind 5, so its section holds a beam
    // minimum.
    auto* minimum = dynamic_cast<CBTMinArmBjelkeRec*>(
        dynamic_cast<CZavudaTverr*>(span->GetStation(0))->GetMinReinforcement());
    ASSERT_NE(minimum, nullptr);
    minimum->SetBottomBarDiameter(20.0f);
    minimum->SetTopBarDiameter(16.0f);
    minimum->SetStirrupDiameter(8.0f);
    EXPECT_EQ(minimum->GetBottomDiameter(), 20.0f);
    EXPECT_EQ(minimum->GetTopDiameter(), 16.0f);
    EXPECT_EQ(minimum->GetFloat(SM_STIRRUP_DIAMETER), 8.0f);
}

TEST(MinimumRecords, OlderFilesHoldValuesOfAnEarlierLayoutThatReadingDrops)
{
    ConcreteModel model;
    auto* beam = dynamic_cast<CBBjeTGQvRec*>(model.AddGeometry(5));
    CMinArmBjeRec* record = beam->GetBeamMinimum();
    const std::map<int, double> values = {{MB_BOTTOM_AREA, 238.5}, {MB_BOTTOM_DIAMETER, 16}, {MB_BOTTOM_BARS, 2},
                                          {MB_TOP_AREA, 119.25},   {MB_TOP_DIAMETER, 12},    {MB_TOP_BARS, 2},
                                          {MB_SIDE, 7}};
    struct Case {
        int version;
        int extraBytes;
        bool hook;
    };
    // The layout changes between 612 and 613: up to 612 eight more bytes follow the top bar count,
    // and the hook flag announces that they must be skipped.
    for (const Case c : {Case{612, 8, true}, Case{600, 8, true}, Case{613, 0, false}, Case{QV_PROGRAM_VERSION, 0, false}}) {
        SCOPED_TRACE(c.version);
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(record->GetFileFormatFlags(flags), 1);
        EXPECT_EQ((flags & QV_FILE_FIELD_HOOK) != 0, c.hook);
        // The side value is cleared before each pass; otherwise the 7 read in the previous pass
        // would hide a field that was not read.
        record->PutFloat(0.0f, MB_SIDE);
        EXPECT_EQ(ReadFieldBlock(*record, FieldBlock(*record, values, MB_TOP_BARS, c.extraBytes), model.doc),
                  0x12345678);
        for (const auto& [fieldId, value] : values)
            EXPECT_FLOAT_EQ(record->GetFloat(fieldId), static_cast<float>(value)) << fieldId;
    }
    // A file newer than the program is refused with 0.
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION + 1;
    int flags = 0;
    EXPECT_EQ(record->GetFileFormatFlags(flags), 0);

    // A section's minimum record of the earlier layout has no fields and 44
    // bytes; the records with fields read nothing more.
    model.doc.m_nDataVersion = 612;
    CBTMinArmQvRec plain;
    // This record belongs to no geometry or section, so it is given the document directly to find
    // the data version.
    plain.SetDocument(&model.doc);
    EXPECT_EQ(ReadFieldBlock(plain, FieldBlock(plain, {}, QV_ALL_FIELDS, 44), model.doc), 0x12345678);
    CBTMinArmBjelkeRec withFields;
    withFields.SetDocument(&model.doc);
    const std::map<int, double> sectionValues = {{SM_BOTTOM_AREA, 238.5}, {SM_BOTTOM_BARS, 2}, {SM_SIDE, 3}};
    // Version 612 alone does not mean bytes to skip: this record has fields, its block carries no
    // extra bytes, and skipping 44 here would run past the sentinel.
    EXPECT_EQ(ReadFieldBlock(withFields, FieldBlock(withFields, sectionValues, -1, 0), model.doc), 0x12345678);
    EXPECT_FLOAT_EQ(withFields.GetFloat(SM_BOTTOM_AREA), 238.5f);
    EXPECT_EQ(withFields.GetInt(SM_BOTTOM_BARS), 2);
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}
