// Concrete and steel of NS 3473 and BBK 94 by class and grade.
#include "programs/rozezud/model/CMaterial.h"
#include "programs/rozezud/model/DesignInputChecks.h"

#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The NS 3473 rows: class, ftn, fcn, fck, ftk.
struct NsRow {
    int cls;
    double ftn, fcn, fck, ftk;
};
// Rows must stay in ascending class order, because ExpectedNs stops at the first row above the
// class it looks for. They lie 10 classes apart, so the classes ending in 0 have no row of their
// own and come out as means.
const NsRow kNsRows[] = {{15, 1.00, 11.2, 12, 1.55}, {25, 1.40, 16.8, 20, 2.10}, {35, 1.70, 22.4, 28, 2.55},
                         {45, 2.00, 28.0, 36, 2.95}, {55, 2.25, 33.6, 44, 3.30}, {65, 2.50, 39.2, 54, 3.65},
                         {75, 2.60, 44.8, 64, 4.00}, {85, 2.70, 50.4, 74, 4.30}, {95, 2.70, 56.0, 84, 4.60},
                         {105, 2.70, 61.6, 94, 4.90}};

// The strengths of a class the pages offer (15 to 105 in steps of 5): a row,
// or the mean of the rows on either side.
NsRow ExpectedNs(int cls)
{
    for (std::size_t i = 0; i < std::size(kNsRows); ++i) {
        // An exact row is tried before the comparison below, so 45 gives its own row and not a
        // mean of 35 and 45.
        if (kNsRows[i].cls == cls)
            return kNsRows[i];
        // The first larger row and the one before it enclose the class. The plain mean is linear
        // interpolation only for a class halfway between them: 40 lies between 35 and 45, so fcn =
        // (22.4 + 28.0) / 2 = 25.2 and fck = (28 + 36) / 2 = 32. The class must be at least 15, as
        // the first row has none before it.
        if (kNsRows[i].cls > cls) {
            const NsRow& p = kNsRows[i - 1];
            const NsRow& q = kNsRows[i];
            return {cls, (p.ftn + q.ftn) / 2, (p.fcn + q.fcn) / 2, (p.fck + q.fck) / 2, (p.ftk + q.ftk) / 2};
        }
    }
    // A class above 105 finds no row and gets one full of zeros.
    return {};
}

struct BbkRow {
    int cls;
    double fct, Ec, fcc;
};
// Ec is in thousands of the unit the material stores, so class 16 with 25.5 is expected as 25500.
// There is no interpolation here: a class without a row is one the setter refuses.
const BbkRow kBbkRows[] = {{16, 1.05, 25.5, 11.5}, {20, 1.2, 27, 14.5},  {25, 1.4, 28.5, 18},   {30, 1.6, 30, 21.5},
                           {35, 1.8, 31, 25},      {40, 1.95, 32, 28.5}, {45, 2.1, 33, 32},     {50, 2.25, 34, 35.5},
                           {55, 2.4, 35, 39},      {60, 2.5, 36, 42.5},  {70, 2.6, 37.5, 49.5}, {80, 2.65, 38.5, 56.5}};

// Used after a refused setter call to show that the material kept its old values. The comparison
// is exact, with no tolerance, since numbers that were never written must be identical.
void ExpectSameConcrete(const CCmat& a, const CCmat& b)
{
    EXPECT_EQ(a.Valid, b.Valid);
    EXPECT_EQ(a.Class, b.Class);
    EXPECT_EQ(a.fcn, b.fcn);
    EXPECT_EQ(a.ftk, b.ftk);
    EXPECT_EQ(a.ftn, b.ftn);
    EXPECT_EQ(a.Ecn, b.Ecn);
    EXPECT_EQ(a.eco, b.eco);
    EXPECT_EQ(a.ecu, b.ecu);
    EXPECT_EQ(a.gc, b.gc);
    EXPECT_EQ(a.Eck, b.Eck);
}

} // namespace

TEST(Material, NewMaterialIsC35AndB500CInExposureNA)
{
    CMaterial m;
    EXPECT_EQ(m.Exposure, 2);
    EXPECT_EQ(m.Gn, 1.0);
    EXPECT_EQ(m.Cmat.Class, 35);
    EXPECT_EQ(m.Cmat.Valid, 1);
    EXPECT_EQ(m.Cmat.Factor, 1.0);
    EXPECT_EQ(m.Rmat.Grade, 500);
    EXPECT_STREQ(m.Rmat.Name, "B500C");
    EXPECT_EQ(m.Rmat.Flag, 0);
}

// The expected numbers are written out, not computed, so they do not depend on the formulas the
// next test repeats. They follow from fcn 22.4: eco = -(0.004 * 22.4 + 1.9) * 0.001 = -0.0019896,
// fcn / Ecn = 0.0008814, k = 0.0019896 / 0.0008814 = 2.2573, and ecu = -(2.5 * 2.2573 - 1.5) *
// 0.0008814 = -0.0036519.
TEST(Material, Ns3473Class35AndItsStrains)
{
    CMaterial m;
    ASSERT_EQ(m.SetConcreteNS3473(35, 1.0, 1.0), 1);
    const CCmat& c = m.Cmat;
    EXPECT_DOUBLE_EQ(c.fcn, 22.4);
    EXPECT_DOUBLE_EQ(c.ftn, 1.7);
    EXPECT_DOUBLE_EQ(c.ftk, 2.55);
    EXPECT_DOUBLE_EQ(c.gc, 1.4);
    EXPECT_DOUBLE_EQ(c.gc2, 1.2);
    EXPECT_DOUBLE_EQ(c.gcs, 1.0);
    EXPECT_DOUBLE_EQ(c.Ecn, 25414.080749809502);
    EXPECT_DOUBLE_EQ(c.Eck, 25814.933741432997);
    EXPECT_DOUBLE_EQ(c.eco, -0.0019896);
    EXPECT_DOUBLE_EQ(c.k, 2.2573149580277225);
    EXPECT_DOUBLE_EQ(c.ecu, -0.0036518982749454013);
    EXPECT_DOUBLE_EQ(c.ec06, -0.0005288406900218393);
    EXPECT_DOUBLE_EQ(c.kr, 1.3181382655523775);
    EXPECT_DOUBLE_EQ(c.eck, -0.0006779021854281377);

    // Class 40 has no row, so this checks the interpolation, on a material that already holds
    // class 35. Eck is taken from the mean fck of 28 and 36, which is 32, and is not itself a mean
    // of two moduli.
    ASSERT_EQ(m.SetConcreteNS3473(40, 1.0, 1.0), 1);
    EXPECT_DOUBLE_EQ(m.Cmat.fcn, 25.2);
    EXPECT_DOUBLE_EQ(m.Cmat.ftn, 1.85);
    EXPECT_DOUBLE_EQ(m.Cmat.ftk, 2.75);
    EXPECT_DOUBLE_EQ(m.Cmat.Eck, 9500 * std::pow(32.0, 0.3));
}

TEST(Material, Ns3473EveryClassThePagesOffer)
{
    for (int cls = 15; cls <= 105; cls += 5) {
        SCOPED_TRACE(cls);
        const NsRow row = ExpectedNs(cls);
        CMaterial m;
        ASSERT_EQ(m.SetConcreteNS3473(cls, 1.0, 1.0), 1);
        const CCmat& c = m.Cmat;
        // The derived values are recomputed from the strengths of the row. Ecn comes from fcn and
        // Eck from fck, so the two moduli differ even with both factors at 1.
        const double Ecn = 10000 * std::pow(row.fcn, 0.3);
        const double Eck = 9500 * std::pow(row.fck, 0.3);
        // Compressive strains are negative. k divides one negative strain by another and so comes
        // out positive.
        const double eco = -(0.004 * row.fcn + 1.9) * 0.001;
        const double k = eco / (-row.fcn / Ecn);
        EXPECT_EQ(c.Valid, 1);
        EXPECT_EQ(c.Class, cls);
        EXPECT_DOUBLE_EQ(c.fcn, row.fcn);
        EXPECT_DOUBLE_EQ(c.ftn, row.ftn);
        EXPECT_DOUBLE_EQ(c.ftk, row.ftk);
        EXPECT_DOUBLE_EQ(c.Ecn, Ecn);
        EXPECT_DOUBLE_EQ(c.Eck, Eck);
        EXPECT_DOUBLE_EQ(c.eco, eco);
        EXPECT_DOUBLE_EQ(c.k, k);
        EXPECT_DOUBLE_EQ(c.ecu, (2.5 * k - 1.5) * (-row.fcn / Ecn));
        EXPECT_DOUBLE_EQ(c.ec06, -0.6 * row.fcn / Ecn);
        EXPECT_DOUBLE_EQ(c.kr, (k - 0.6) / (k - 1));
        // eck uses half the class number, not fck: for class 35 it is -0.5 * 35 / 25814.93 =
        // -0.000678.
        EXPECT_DOUBLE_EQ(c.eck, -0.5 * cls / Eck);
        EXPECT_EQ(c.gc, 1.4);
        EXPECT_EQ(c.gc2, 1.2);
        EXPECT_EQ(c.gcs, 1.0);
        EXPECT_EQ(c.Factor, 1.0);
    }
}

TEST(Material, Ns3473OutsideTheTableAndTheFactors)
{
    CMaterial m;
    // A copy and not a reference, so that it still holds the old values after the refused calls.
    const CCmat before = m.Cmat;
    // Above the last row: refused, nothing stored.
    EXPECT_EQ(m.SetConcreteNS3473(110, 1.0, 1.0), 0);
    ExpectSameConcrete(m.Cmat, before);
    // The class is a valid one here; the call is refused for its last factor, which divides and is
    // too close to zero.
    EXPECT_EQ(m.SetConcreteNS3473(35, 1.0, 1e-9), 0);
    ExpectSameConcrete(m.Cmat, before);
    // Below the first row: extrapolated from the first two rows.
    ASSERT_EQ(m.SetConcreteNS3473(10, 1.0, 1.0), 1);
    // The slope between classes 15 and 25 is carried on downwards: 11.2 - 5 * (16.8 - 11.2) / 10 =
    // 8.4, and for ftn 1.00 - 5 * 0.40 / 10 = 0.8.
    EXPECT_DOUBLE_EQ(m.Cmat.fcn, 8.4);
    EXPECT_DOUBLE_EQ(m.Cmat.ftn, 0.8);
    // The factor a^2 / b scales strengths and moduli, not strains.
    ASSERT_EQ(m.SetConcreteNS3473(35, 2.0, 2.0), 1);
    // With a = 2 and b = 2 the factor is 4 / 2 = 2, so 22.4 becomes 44.8. eco below is still that
    // of the unscaled 22.4.
    EXPECT_DOUBLE_EQ(m.Cmat.fcn, 44.8);
    EXPECT_DOUBLE_EQ(m.Cmat.Ecn, 2 * 25414.080749809502);
    EXPECT_DOUBLE_EQ(m.Cmat.eco, -0.0019896);
}

TEST(Material, Bbk94EveryClassOfTheTable)
{
    for (const BbkRow& row : kBbkRows) {
        SCOPED_TRACE(row.cls);
        CMaterial m;
        const double ecoBefore = m.Cmat.eco;
        ASSERT_EQ(m.SetConcreteBBK94(row.cls, 1.0, 1.0), 1);
        const CCmat& c = m.Cmat;
        EXPECT_EQ(c.Valid, 1);
        EXPECT_EQ(c.Class, row.cls);
        EXPECT_DOUBLE_EQ(c.fcn, row.fcc);
        // The table has one tensile strength and one modulus for a class, and the setter stores
        // each of them twice, in ftk and ftn and in Ecn and Eck.
        EXPECT_DOUBLE_EQ(c.ftk, row.fct);
        EXPECT_DOUBLE_EQ(c.ftn, row.fct);
        EXPECT_DOUBLE_EQ(c.Ecn, row.Ec * 1000);
        EXPECT_DOUBLE_EQ(c.Eck, row.Ec * 1000);
        EXPECT_EQ(c.gc, 1.5);
        EXPECT_EQ(c.gc2, 1.2);
        EXPECT_EQ(c.gcs, 1.0);
        EXPECT_EQ(c.eco, ecoBefore); // the strains are not the setter's
    }
}

TEST(Material, Bbk94RefusesClassesOutsideItsTable)
{
    // 38 and 65 lie between rows, 15 and 85 just outside the ends, and -16 is a table class with
    // the wrong sign.
    for (int cls : {38, 15, 65, 85, 0, -16}) {
        CMaterial m;
        // The material is first moved away from its initial class 35, so a refusal that put the
        // initial values back would show as well.
        m.SetConcreteBBK94(30, 1.0, 1.0);
        const CCmat before = m.Cmat;
        EXPECT_EQ(m.SetConcreteBBK94(cls, 1.0, 1.0), 0) << cls;
        ExpectSameConcrete(m.Cmat, before);
    }
    CMaterial m;
    EXPECT_EQ(m.SetConcreteBBK94(35, 1.0, 0.0), 0);
    // Class 35 exists in both tables, so the strength tells them apart: 22.4 is the NS 3473 value
    // of the new material, while BBK 94 would have given 25.
    EXPECT_EQ(m.Cmat.Class, 35);
    EXPECT_DOUBLE_EQ(m.Cmat.fcn, 22.4);
}

TEST(Material, SteelOfBothStandards)
{
    CMaterial m;
    m.Rmat.Flag = 3;
    ASSERT_EQ(m.SetSteelNS3473(400, 1.0, 1.0), 1);
    // A reference, so the checks after SetSteelBBK94 further down read the new values through the
    // same name.
    const CRmat& s = m.Rmat;
    EXPECT_EQ(s.Grade, 400);
    EXPECT_EQ(s.fsy, 400);
    EXPECT_EQ(s.Es, 200000);
    EXPECT_EQ(s.gs, 1.25);
    EXPECT_EQ(s.epm, 0.01);
    EXPECT_EQ(s.Kfactor, 1.1);
    EXPECT_EQ(s.esu, 0.01);
    EXPECT_EQ(s.gss, 1.0);
    // The yield strain is fsy / Es: 400 / 200000 = 0.002, and for the 500 steel below 0.0025.
    EXPECT_DOUBLE_EQ(s.esy, 0.002);
    EXPECT_EQ(s.Flag, 3);            // no setter writes it
    EXPECT_STREQ(s.Name, "B500C");   // the caller names the grade

    ASSERT_EQ(m.SetSteelBBK94(500, 1.0, 1.0, 12), 1);
    EXPECT_EQ(s.fsy, 500);
    EXPECT_EQ(s.gs, 1.15);
    EXPECT_EQ(s.Kfactor, 1.0);
    EXPECT_DOUBLE_EQ(s.esy, 0.0025);

    // Grade 60: 620 MPa up to 16 mm bars, 590 above.
    const struct {
        int diameter;
        double fsy;
    } cases[] = {{12, 620}, {16, 620}, {20, 590}, {25, 590}};
    // Grade 60 is a name and not a strength, so fsy has to come from the bar diameter. The cases
    // put 16 itself on the stronger side; esy follows the chosen strength, 620 / 200000 = 0.0031
    // or 590 / 200000 = 0.00295.
    for (const auto& c : cases) {
        CMaterial g;
        ASSERT_EQ(g.SetSteelBBK94(60, 1.0, 1.0, c.diameter), 1);
        EXPECT_EQ(g.Rmat.fsy, c.fsy) << c.diameter;
        EXPECT_EQ(g.Rmat.Grade, 60);
        EXPECT_DOUBLE_EQ(g.Rmat.esy, c.fsy / 200000);
    }

    // Any other grade keeps its strength.
    CMaterial other;
    ASSERT_EQ(other.SetSteelBBK94(400, 1.0, 1.0, 12), 1);
    // The call succeeds and stores grade 400 and the factor 1.15, but fsy stays at the 500 of the
    // new material. Grade and strength can therefore disagree after this setter.
    EXPECT_EQ(other.Rmat.Grade, 400);
    EXPECT_EQ(other.Rmat.fsy, 500);
    EXPECT_EQ(other.Rmat.gs, 1.15);
}

// Every class and grade the pages offer, with the factors and strains at the
// edges of what the pages take, is a material the designs work with.
TEST(Material, EveryMaterialThePagesMakeIsUsable)
{
    for (int concreteClass = 15; concreteClass <= 105; concreteClass += 5) {
        for (double grade : {500.0, 400.0}) {
            CMaterial m;
            ASSERT_EQ(m.SetConcreteNS3473(concreteClass, 1.0, 1.0), 1);
            m.SetSteelNS3473(grade, 1.0, 1.0);
            EXPECT_TRUE(MaterialIsUsable(m.Cmat, m.Rmat)) << "C" << concreteClass << " " << grade;
        }
    }
    // These are the classes of kBbkRows; a class added to one list belongs in the other too.
    for (int concreteClass : {16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80}) {
        for (double grade : {500.0, 60.0}) {
            // The two diameters fall on either side of the 16 mm limit, so grade 60 is tried with
            // both of its strengths.
            for (int diameter : {6, 40}) {
                CMaterial m;
                ASSERT_EQ(m.SetConcreteBBK94(concreteClass, 1.0, 1.0), 1);
                m.SetSteelBBK94(grade, 1.0, 1.0, diameter);
                EXPECT_TRUE(MaterialIsUsable(m.Cmat, m.Rmat)) << "K" << concreteClass << " " << grade;
            }
        }
    }
    // The values are written straight into the fields, past the setters, so the rest of the
    // material is that of a new one and a failure points at the factor or the strain.
    for (double factor : {0.5, 5.0}) {
        for (double strain : {0.001, 0.1}) {
            CMaterial m;
            m.Cmat.gc = factor;
            m.Rmat.gs = factor;
            m.Rmat.epm = strain;
            EXPECT_TRUE(MaterialIsUsable(m.Cmat, m.Rmat)) << factor << " " << strain;
        }
    }
}
