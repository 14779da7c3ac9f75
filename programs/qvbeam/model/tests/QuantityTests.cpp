// The quantities of the beam: the concrete volumes of the spans and the
// steel weights of the bars and stirrups, and their printout.
#include "BeamModel.h"

#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Density in kg per mm3, so that an area in mm2 times a length in mm gives kilograms with no
// further factor. One metre of a 16 mm bar: 201.06 x 1000 x 7.85e-6 = 1.578 kg.
constexpr double kSteel = 7.85e-6; // kg per mm3

double Bar(double diameter)
{
    return std::numbers::pi / 4.0 * diameter * diameter;
}

} // namespace

TEST(BeamQuantities, TheVolumesOfTheSpans)
{
    BeamModel model;
    CBetTGQvRec* rectangle = model.AddGeometry(QB_KIND_RECTANGLE);
    ASSERT_TRUE(BeamModel::Type(rectangle, RT_WIDTH, 300));
    ASSERT_TRUE(BeamModel::Type(rectangle, RT_HEIGHT, 600));
    model.AppendSpan(6000.0f);
    ASSERT_EQ(model.run->CalculateQuantities(QB_MODEL_BEAM), 1);
    // The record is fetched once and read again after the second calculation. The test therefore
    // needs the run to keep the same record, and each calculation to replace the totals and not
    // add to them.
    CKMengdeKBRec* q = model.run->GetQuantities();
    // 300 x 600 over 6000 mm: 1.08 m3, all of it web.
    EXPECT_FLOAT_EQ(q->GetFloat(QM_VOLUME), 1.08f);
    EXPECT_FLOAT_EQ(q->GetFloat(QM_WEB_VOLUME), 1.08f);
    EXPECT_EQ(q->GetFloat(QM_FLANGE_VOLUME), 0.0f);

    // A T-beam span adds its flange: t x (bfv + b + bfh).
    CBetTGQvRec* tbeam = model.AddGeometry(QB_KIND_TBEAM);
    // Marked as the standard before the span is appended, so that the new span takes this section.
    // The first span keeps its rectangle, which is why 1.08 m3 stays in the sums below.
    ASSERT_TRUE(BeamModel::TypeInt(tbeam, TG_STANDARD, 1));
    ASSERT_TRUE(BeamModel::Type(tbeam, TT_LEFT_FLANGE, 500));
    ASSERT_TRUE(BeamModel::Type(tbeam, TT_RIGHT_FLANGE, 500));
    model.AppendSpan(5000.0f);
    ASSERT_EQ(model.run->CalculateQuantities(QB_MODEL_BEAM), 1);
    // The slab thickness 200, the web width 300 and the height 600 are not typed in this test:
    // they are the values a new T-beam comes with. 200 x 1300 x 5000 / 1e9 = 1.3 m3.
    const double flange = 200.0 * (500 + 300 + 500) * 5000 / 1e9;
    // The whole section less the flange: (180000 + 200000) x 5000 / 1e9 = 1.9 m3, less 1.3 leaves
    // 0.6 m3. That is the 300 x 400 web below the flange, so the part where web and flange cross
    // counts as flange.
    const double web = (300.0 * 600 + 200.0 * 1000) * 5000 / 1e9 - flange;
    EXPECT_NEAR(q->GetFloat(QM_FLANGE_VOLUME), flange, 1e-6);
    EXPECT_NEAR(q->GetFloat(QM_WEB_VOLUME), 1.08 + web, 1e-6);
    EXPECT_NEAR(q->GetFloat(QM_VOLUME), 1.08 + web + flange, 1e-6);
}

TEST(BeamQuantities, TheWeightsOfTheBarsAndStirrups)
{
    BeamModel model;
    CBetTGQvRec* rectangle = model.AddGeometry(QB_KIND_RECTANGLE);
    model.AppendSpan(6000.0f);
    CKLArmSKBRec* bottom = model.AddBars(model.run->GetBottomBars(), 0, 6000);
    // Diameter, number of bars, depth, spacing, then start and end. A group given by number has
    // the spacing 0.
    bottom->SetFromGenerator(16, 3, 560, 0, 0, 6000, 0, 0, 0);
    model.AddBars(model.run->GetTopBars(), 0, 2000)->SetFromGenerator(12, 2, 40, 0, 0, 2000, 0, 0, 0);
    // Flange bars are no main reinforcement.
    model.AddBars(model.run->GetFlangeBars(), 0, 6000)->SetFromGenerator(10, 4, 40, 0, 0, 6000, 0, 0, 0);
    CKLArmBKBRec* stirrups = model.AddStirrups(model.Span(0), 0, 6000);
    stirrups->SetFromGenerator(model.Span(0), 10, 2, 25, 200, 0, 6000);
    ASSERT_EQ(model.run->CalculateQuantities(QB_MODEL_BEAM), 1);
    CKMengdeKBRec* q = model.run->GetQuantities();
    // 3 x 201.06 x 6000 gives 28.41 kg and 2 x 113.10 x 2000 gives 3.55 kg, 31.96 kg together. The
    // flange bars would add 14.80 kg if they were counted, far outside the tolerance.
    const double main = (3 * Bar(16) * 6000 + 2 * Bar(12) * 2000) * kSteel;
    EXPECT_NEAR(q->GetFloat(QM_MAIN_WEIGHT), main, 1e-3);
    // Two legs times height plus width is the outline of the section, with no cover taken off. The
    // number of stirrups is the plain quotient, 6000 / 200 = 30, without an extra one at the end.
    const double legs = rectangle->GetHeight() + rectangle->GetWidth();
    EXPECT_NEAR(q->GetFloat(QM_STIRRUP_WEIGHT), 6000.0 / 200 * 2 * Bar(10) * legs * kSteel, 1e-3);
    // Stirrups without a span weigh nothing.
    model.AddStirrups(nullptr, 0, 6000)->PutFloat(200, BO_SPACING);
    ASSERT_EQ(model.run->CalculateQuantities(QB_MODEL_BEAM), 1);
    EXPECT_NEAR(q->GetFloat(QM_STIRRUP_WEIGHT), 6000.0 / 200 * 2 * Bar(10) * legs * kSteel, 1e-3);
}

TEST(BeamQuantities, ASlabCountsItsBarsPerMetreAndNoStirrups)
{
    BeamModel model(QB_MODEL_SLAB);
    CBetTGQvRec* slab = model.AddGeometry(QB_KIND_SLAB);
    ASSERT_TRUE(BeamModel::Type(slab, DT_THICKNESS, 250));
    model.AppendSpan(5000.0f);
    // A number of 0 with a spacing of 150: the bars are counted per metre of width, 1000 / 150 =
    // 6.67, not rounded to whole bars. That makes about 29.59 kg.
    model.AddBars(model.run->GetBottomBars(), 0, 5000)->SetFromGenerator(12, 0, 200, 150, 0, 5000, 0, 0, 0);
    // Complete stirrups on a valid span, so that the weight of 0 below comes from the slab kind
    // and not from missing input.
    model.AddStirrups(model.Span(0), 0, 5000)->SetFromGenerator(model.Span(0), 10, 2, 25, 200, 0, 5000);
    ASSERT_EQ(model.run->CalculateQuantities(QB_MODEL_SLAB), 1);
    CKMengdeKBRec* q = model.run->GetQuantities();
    EXPECT_NEAR(q->GetFloat(QM_MAIN_WEIGHT), 1000.0 / 150 * Bar(12) * 5000 * kSteel, 1e-3);
    EXPECT_EQ(q->GetFloat(QM_STIRRUP_WEIGHT), 0.0f);
    // One metre of width is reckoned here too: 1000 x 250 x 5000 / 1e9 = 1.25 m3.
    EXPECT_FLOAT_EQ(q->GetFloat(QM_VOLUME), 1000.0f * 250 * 5000 / 1e9f);

    // The printout of a slab lists the volume and the main weight only.
    const PrintedReport report = PrintReport(model, [&](CVrkPrintFile& file) { q->PrintGroup(file, QB_MODEL_SLAB); });
    EXPECT_GE(report.Find("Mengder"), 0);
    EXPECT_GE(report.Find("Bvolum"), 0);
    EXPECT_GE(report.Find("Harmer"), 0);
    EXPECT_LT(report.Find("Barmer"), 0);
    EXPECT_LT(report.Find("BvolumS"), 0);
    // The same record printed as a beam: the kind handed to PrintGroup picks the rows.
    const PrintedReport beam = PrintReport(model, [&](CVrkPrintFile& file) { q->PrintGroup(file, QB_MODEL_BEAM); });
    // Find compares whole texts: "BvolumS" is printed here, yet "Bvolum" is not found.
    EXPECT_LT(beam.Find("Bvolum"), 0);
    for (const char* text : {"BvolumS", "BvolumF", "Harmer", "Barmer"})
        EXPECT_GE(beam.Find(text), 0) << text;
}
