// The concrete material: the values of the strength classes of both
// editions of NS 3473 as the tables print them, light-weight concrete, the
// check of the class against the density, the long-term values of each
// section, the stress-strain laws of concrete and steel, the reactions to
// edits and the file versions.
#include "ConcreteModel.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "concrete/members/ConcreteChoices.h"
#include "concrete/members/ConcreteMaterialStrings.h"
#include "concrete/members/ConcreteStrings.h"
#include "platform/base/StringTable.h"
#include "statics/model/StaticsStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Column {
    int fieldId;
    int decimals;
};

// The material of the model with the strength class typed in.
CBMatQvRec* MaterialOfClass(ConcreteModel& model, bool sixthEdition, float w)
{
    CBMatQvRec* material = model.Material();
    EXPECT_TRUE(model.TypeInt(material, BM_SIXTH_EDITION, sixthEdition ? 1 : 0));
    EXPECT_TRUE(model.Type(material, sixthEdition ? BM_B_CLASS : BM_C_CLASS, w));
    return material;
}

} // namespace

TEST(ConcreteMaterial, StrengthClassesGiveTheValuesOfThePrintedTables)
{
    // 6th edition, normal concrete: B, then C, fcn, ftk, ftn, Eck, Ecn,
    // eps_cn, eps_co, eps_cu as printed.
    const Column sixth[] = {{BM_C_CLASS, 0}, {BM_FCN, 1},     {BM_FTK, 2},     {BM_FTN, 2},    {BM_ECK, 0},
                            {BM_ECN, 0},     {BM_EPS_CN, 2}, {BM_EPS_CO, 2}, {BM_EPS_CU, 2}};
    struct Row {
        float w;
        std::vector<std::string> printed;
    };
    const Row sixthRows[] = {
        {20, {"25", "16.8", "2.10", "1.40", "23336", "23313", "-0.72", "-1.97", "-3.84"}},
        {25, {"30", "20.3", "2.35", "1.60", "24952", "24675", "-0.82", "-1.98", "-3.72"}},
        {30, {"37", "23.8", "2.65", "1.80", "26355", "25881", "-0.92", "-2.00", "-3.61"}},
        {35, {"45", "27.3", "2.90", "2.00", "27602", "26968", "-1.01", "-2.01", "-3.50"}},
        {45, {"55", "34.3", "3.35", "2.30", "29764", "28879", "-1.19", "-2.04", "-3.31"}},
        {55, {"67", "39.8", "3.70", "2.55", "31611", "30197", "-1.32", "-2.06", "-3.17"}},
        {65, {"80", "45.4", "4.05", "2.65", "33235", "31414", "-1.45", "-2.08", "-3.04"}},
        {75, {"90", "51.0", "4.40", "2.70", "34693", "32529", "-1.57", "-2.10", "-2.91"}},
        {85, {"100", "56.6", "4.70", "2.70", "36020", "33562", "-1.69", "-2.13", "-2.79"}},
        {95, {"110", "62.2", "5.00", "2.70", "37243", "34525", "-1.80", "-2.15", "-2.67"}},
    };
    // 5th edition, normal concrete: C, then B, fcn, ftk, ftn.
    const Column fifth[] = {{BM_B_CLASS, 0}, {BM_FCN, 1}, {BM_FTK, 2}, {BM_FTN, 2}};
    const Row fifthRows[] = {
        {25, {"20", "16.8", "2.10", "1.40"}}, {35, {"28", "22.4", "2.55", "1.70"}},
        {45, {"36", "28.0", "2.95", "2.00"}}, {55, {"44", "33.6", "3.30", "2.25"}},
        {65, {"54", "39.2", "3.65", "2.50"}}, {75, {"64", "44.8", "4.00", "2.60"}},
        {85, {"74", "50.4", "4.30", "2.70"}},
    };
    struct Table {
        bool sixthEdition;
        const Column* columns;
        const Row* rows;
        std::size_t rowCount;
    };
    for (const Table& table : {Table{true, sixth, sixthRows, std::size(sixthRows)},
                               Table{false, fifth, fifthRows, std::size(fifthRows)}}) {
        for (std::size_t r = 0; r < table.rowCount; ++r) {
            const Row& row = table.rows[r];
            SCOPED_TRACE(std::string(table.sixthEdition ? "B" : "C") + Printed(row.w, 0));
            ConcreteModel model;
            CBMatQvRec* material = MaterialOfClass(model, table.sixthEdition, row.w);
            for (std::size_t c = 0; c < row.printed.size(); ++c) {
                const Column& column = table.columns[c];
                EXPECT_EQ(Printed(material->GetFloat(column.fieldId), column.decimals), row.printed[c])
                    << "field " << column.fieldId;
            }
            // The E-modulus of the statics is the short-term modulus; the
            // steel is the same in every class.
            EXPECT_EQ(material->GetFloat(GM_E), material->GetFloat(BM_ECK));
            EXPECT_EQ(material->GetFloat(BM_ES), 200000.0f);
            EXPECT_EQ(material->GetFloat(BM_EPS_SU), 10.0f);
        }
    }
}

TEST(ConcreteMaterial, LightweightConcreteHasLowerStrengthsAndModuli)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    EXPECT_STREQ(material->GetStrengthClassSymbol(), "B");
    ASSERT_TRUE(model.Type(material, BM_DENSITY, 1800.0f));
    ASSERT_TRUE(model.Type(material, BM_B_CLASS, 35.0f));
    EXPECT_STREQ(material->GetStrengthClassSymbol(), "LB");
    EXPECT_EQ(Printed(material->GetFloat(BM_C_CLASS), 0), "38");
    EXPECT_EQ(Printed(material->GetFloat(BM_FTK), 3), "2.452");
    EXPECT_EQ(Printed(material->GetFloat(BM_FTN), 3), "1.691");
    EXPECT_EQ(Printed(material->GetFloat(BM_ECK), 0), "18478");
    EXPECT_EQ(material->GetFloat(GM_WEIGHT), 1800.0f);

    // A density typed in re-derives the class: B75 at 2100 has ftk and ftn
    // times eta, fcn capped at 51 and both moduli times (2100/2200)^2.
    ASSERT_TRUE(model.Type(material, BM_DENSITY, 2400.0f));
    ASSERT_TRUE(model.Type(material, BM_B_CLASS, 85.0f));
    const float fcnNormal = material->GetFloat(BM_FCN);
    const float eckNormal = material->GetFloat(BM_ECK);
    const float ecnNormal = material->GetFloat(BM_ECN);
    ASSERT_TRUE(model.Type(material, BM_DENSITY, 2100.0f));
    const double eta = 0.15 + 0.85 * 2100.0 / 2200.0;
    const double f = (2100.0 / 2200.0) * (2100.0 / 2200.0);
    EXPECT_NEAR(material->GetFloat(BM_FTK), 4.4 * eta, 1e-5);
    EXPECT_NEAR(material->GetFloat(BM_FTN), 2.7 * eta, 1e-5);
    EXPECT_GT(fcnNormal, 51.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(BM_FCN), 51.0f);
    EXPECT_NEAR(material->GetFloat(BM_ECK), eckNormal * f, 0.05);
    EXPECT_NEAR(material->GetFloat(BM_ECN), 10000.0 * std::pow(51.0, 0.3) * f, 0.05);
    EXPECT_NE(material->GetFloat(BM_ECN), ecnNormal);
    EXPECT_STREQ(material->GetStrengthClassSymbol(), "LB");
}

TEST(ConcreteMaterial, EachEditionDerivesTheClassOfTheOther)
{
    ConcreteModel model;
    CBMatQvRec* fifth = MaterialOfClass(model, false, 25.0f);
    EXPECT_EQ(fifth->GetFloat(BM_B_CLASS), 20.0f);
    ConcreteModel other;
    CBMatQvRec* sixth = MaterialOfClass(other, true, 20.0f);
    EXPECT_EQ(sixth->GetFloat(BM_C_CLASS), 25.0f);
    for (const CBMatQvRec* material : {fifth, sixth}) {
        EXPECT_EQ(Printed(material->GetFloat(BM_FCN), 1), "16.8");
        EXPECT_EQ(Printed(material->GetFloat(BM_FTK), 2), "2.10");
        EXPECT_EQ(Printed(material->GetFloat(BM_FTN), 2), "1.40");
    }
    // fcn breaks at class 46, not 45.
    ConcreteModel b45;
    EXPECT_NEAR(MaterialOfClass(b45, true, 45.0f)->GetFloat(BM_FCN), 34.3, 1e-5);
    ConcreteModel b46;
    EXPECT_NEAR(MaterialOfClass(b46, true, 46.0f)->GetFloat(BM_FCN), 34.76, 1e-5);
    // Below class 20 the tensile strength runs from 1.25 at class 12 to 2.10
    // at class 20.
    ConcreteModel b12;
    EXPECT_NEAR(MaterialOfClass(b12, true, 12.0f)->GetFloat(BM_FTK), 1.25, 1e-6);
    ConcreteModel b19;
    EXPECT_NEAR(MaterialOfClass(b19, true, 19.999f)->GetFloat(BM_FTK), 2.10, 1e-3);
}

TEST(ConcreteMaterial, ClassTooHighForTheDensityIsReported)
{
    EXPECT_EQ(LoadStringText(IDS_CM_LIGHTWEIGHT_CLASS), CString("For stor trykkfasthet for zavuda med lett tilslag."));
    struct Case {
        float density;
        float b;
        int status;
    };
    // At normal density every class above 94 is reported; at 1800 the limit
    // is 94 (1800/2200)^2, about 62.9. A concrete so light that its linear
    // branch reaches past the strain at peak stress (LB35 at 1560) has a
    // curve without a peak and is reported as well.
    for (const Case c : {Case{2400, 95, 20044}, Case{2400, 94, 0}, Case{1800, 65, 20044}, Case{1800, 60, 0},
                         Case{1560, 35, 20044}, Case{1700, 35, 0}}) {
        SCOPED_TRACE(Printed(c.density, 0) + " B" + Printed(c.b, 0));
        ConcreteModel model;
        CBMatQvRec* material = model.Material();
        ASSERT_TRUE(model.Type(material, BM_DENSITY, c.density));
        ASSERT_TRUE(model.Type(material, BM_B_CLASS, c.b));
        EXPECT_EQ(material->CheckValues(), c.status);
    }
    // The concrete curve without a peak answers the same status instead of
    // a stress that is not a number.
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    ASSERT_TRUE(model.Type(material, BM_DENSITY, 1560.0f));
    ASSERT_TRUE(model.Type(material, BM_B_CLASS, 35.0f));
    material->SetupConcreteCurve(0.0);
    const double between = (0.6 * material->GetFloat(BM_EPS_CN) + material->GetFloat(BM_EPS_CO)) / 2000.0;
    double refStrain = 0.0;
    double refStress = 0.0;
    int status = 0;
    const double stress = material->ConcreteStress(between, 0.0, false, false, refStrain, refStress, status);
    EXPECT_EQ(status, IDS_CM_LIGHTWEIGHT_CLASS);
    EXPECT_TRUE(std::isfinite(stress));
    EXPECT_GE(stress, -material->GetFloat(BM_FCN));
}

TEST(ConcreteMaterial, ValuesOutsideTheirLimitsAreRefused)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    struct Case {
        int fieldId;
        float refused;
        float taken;
    };
    // The user limits of the fields are the ones that count.
    for (const Case c : {Case{BM_GAMMA_C, 0.9f, 1.5f}, Case{BM_DENSITY, 800.0f, 2000.0f}, Case{BM_FSK, 200.0f, 400.0f},
                         Case{BM_B_CLASS, 96.0f, 45.0f}, Case{BM_FSKB, 1800.0f, 600.0f},
                         Case{BM_LONG_TERM_SHARE, 1.5f, 0.5f}, Case{BM_DESIGN_LIFE, 40.0f, 100.0f},
                         Case{BM_TOLERANCE, 4.0f, 15.0f}, Case{BM_AGE, 600.0f, 90.0f}}) {
        SCOPED_TRACE(c.fieldId);
        const float before = material->GetFloat(c.fieldId);
        EXPECT_FALSE(model.Type(material, c.fieldId, c.refused));
        EXPECT_EQ(material->GetFloat(c.fieldId), before);
        EXPECT_TRUE(model.Type(material, c.fieldId, c.taken));
        EXPECT_EQ(material->GetFloat(c.fieldId), c.taken);
    }
    CRissdataQvRec* crack = material->GetCrackData();
    ASSERT_NE(crack, nullptr);
    EXPECT_FALSE(model.Type(crack, RD_CRACK_WIDTH, 0.6f));
    EXPECT_TRUE(model.Type(crack, RD_CRACK_WIDTH, 0.25f));
}

TEST(ConcreteMaterial, NewMaterialHasTheDefaultsAndTheValuesOfItsClass)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    ASSERT_NE(material, nullptr);
    struct Default {
        int fieldId;
        float value;
    };
    for (const Default d : {Default{BM_GAMMA_C, 1.4f}, Default{BM_GAMMA_S, 1.25f}, Default{BM_DENSITY, 2400.0f},
                            Default{BM_FSK, 500.0f}, Default{BM_FSKB, 500.0f}, Default{BM_HUMIDITY, 40.0f},
                            Default{BM_AGE, 28.0f}, Default{BM_LONG_TERM_SHARE, 1.0f}, Default{BM_B_CLASS, 30.0f},
                            Default{BM_TOLERANCE, 10.0f}, Default{BM_DESIGN_LIFE, 50.0f},
                            Default{BM_CRACK_LOAD, 1.0f}, Default{BM_C_CLASS, 37.0f}, Default{BM_FCN, 23.8f}})
        EXPECT_FLOAT_EQ(material->GetFloat(d.fieldId), d.value) << d.fieldId;
    EXPECT_EQ(material->GetInt(BM_ENVIRONMENT), CM_ENV_MA);
    EXPECT_EQ(material->GetInt(BM_SIXTH_EDITION), 1);
    EXPECT_EQ(material->GetInt(BM_EXPOSURE), CM_EXPOSURE_XC3);
    EXPECT_EQ(material->GetFloat(GM_WEIGHT), 2400.0f);
    EXPECT_EQ(material->GetReinforcementDataList()->GetCount(), 1);
    EXPECT_EQ(material->GetCrackDataList()->GetCount(), 1);
    // XC3, not corrosion sensitive, 50 years: 0.4 mm, factor 1.0, cover 25.
    float width = 0.0f;
    float cover = 0.0f;
    float factor = 0.0f;
    float steel = 0.0f;
    material->GetCoverData(width, cover, factor, steel);
    EXPECT_FLOAT_EQ(width, 0.4f);
    EXPECT_FLOAT_EQ(cover, 35.0f);
    EXPECT_FLOAT_EQ(factor, 1.0f);
    EXPECT_FLOAT_EQ(steel, 0.75f);
    EXPECT_FLOAT_EQ(material->MinimumCover(), 35.0f);
}

TEST(ConcreteMaterial, EditsRederiveWhatDependsOnThem)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    ASSERT_TRUE(model.Type(material, BM_LONG_TERM_SHARE, 0.1f));
    EXPECT_FLOAT_EQ(material->GetFloat(BM_CRACK_LOAD), 0.5f);
    ASSERT_TRUE(model.Type(material, BM_LONG_TERM_SHARE, 0.5f));
    EXPECT_FLOAT_EQ(material->GetFloat(BM_CRACK_LOAD), 0.7f);
    float share = 0.0f;
    float crack = 0.0f;
    EXPECT_EQ(material->GetFactorPair(share, crack), 1);
    EXPECT_FLOAT_EQ(share, 0.5f);
    EXPECT_FLOAT_EQ(crack, 0.7f);

    // A new exposure class fills the crack data again, and the covers follow.
    CKGenArmQvRec* data = material->GetGeneralReinforcement();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->GetFloat(GA_SIDE_COVER), 45.0f);
    ASSERT_TRUE(model.TypeInt(material, BM_EXPOSURE, CM_EXPOSURE_XD3));
    EXPECT_FLOAT_EQ(material->GetCrackData()->GetMinimumCover(), 40.0f);
    EXPECT_FLOAT_EQ(data->GetFloat(GA_SIDE_COVER), 10.0f + 50.0f);
    // Corrosion-sensitive XC3 for 100 years: 0.2 mm, factor 1.5, 35 + 10 mm.
    ASSERT_TRUE(model.TypeInt(material, BM_EXPOSURE, CM_EXPOSURE_XC3));
    ASSERT_TRUE(model.TypeInt(material, BM_CORROSION, 1));
    ASSERT_TRUE(model.Type(material, BM_DESIGN_LIFE, 100.0f));
    float width = 0.0f;
    float cover = 0.0f;
    float factor = 0.0f;
    material->GetCrackData()->GetCrackData(width, cover, factor);
    EXPECT_FLOAT_EQ(width, 0.2f);
    EXPECT_FLOAT_EQ(factor, 1.5f);
    EXPECT_FLOAT_EQ(cover, 45.0f);
    // "X0" never gets the ten millimetres.
    ASSERT_TRUE(model.TypeInt(material, BM_EXPOSURE, CM_EXPOSURE_X0));
    EXPECT_FLOAT_EQ(material->GetCrackData()->GetMinimumCover(), 15.0f);
    // The 5th edition takes the environment class.
    ASSERT_TRUE(model.TypeInt(material, BM_SIXTH_EDITION, 0));
    EXPECT_FLOAT_EQ(material->GetCrackData()->GetMinimumCover(), 50.0f); // "MA", sensitive
    // A placing tolerance typed in moves the covers.
    ASSERT_TRUE(model.Type(material, BM_TOLERANCE, 20.0f));
    EXPECT_FLOAT_EQ(material->MinimumCover(), 70.0f);
    EXPECT_FLOAT_EQ(data->GetFloat(GA_SIDE_COVER), 80.0f);
}

TEST(ConcreteMaterial, CrackDataOfTheUsersClassKeepTheUsersValues)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    CRissdataQvRec* crack = material->GetCrackData();
    ASSERT_TRUE(model.Type(crack, RD_CRACK_WIDTH, 0.15f));
    EXPECT_FLOAT_EQ(crack->GetFloat(RD_USER_CRACK_WIDTH), 0.15f);
    ASSERT_TRUE(model.TypeInt(material, BM_EXPOSURE, CM_EXPOSURE_XD3));
    EXPECT_FLOAT_EQ(crack->GetFloat(RD_CRACK_WIDTH), 0.3f);
    EXPECT_FLOAT_EQ(crack->GetFloat(RD_USER_CRACK_WIDTH), 0.15f); // the table's values are not the user's
    ASSERT_TRUE(model.TypeInt(material, BM_EXPOSURE, CM_EXPOSURE_XSA));
    EXPECT_FLOAT_EQ(crack->GetFloat(RD_CRACK_WIDTH), 0.15f);
    EXPECT_FLOAT_EQ(crack->GetFloat(RD_COVER), 60.0f);
    // An environment class that no table holds gives zeros.
    EXPECT_FALSE(crack->SetFromEnvironment(true, 0, 25, 0, 50.0f));
    EXPECT_EQ(crack->GetFloat(RD_CRACK_WIDTH), 0.0f);
    EXPECT_FALSE(crack->SetFromEnvironment(false, 2, 0, 3, 50.0f));
}

TEST(ConcreteMaterial, EachSectionGeometryKeepsTheLongTermValuesOfEachMaterial)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    CBetTGQvRec* rectangle = model.AddGeometry(5); // 300 x 600, h0 = 200
    CBMatSniRec* section = rectangle->FindMaterialSection(material);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(rectangle->GetMaterialSections()->GetCount(), 1);
    // B30, RH 40, t0 28: phi = 2.7909, EcL = 26355 / (1 + phi), shrinkage
    // -0.5012 per mille.
    EXPECT_NEAR(section->GetCreep(), 2.7909, 1e-4);
    EXPECT_NEAR(section->GetLongTermModulus(), material->GetFloat(BM_ECK) / (1.0 + section->GetCreep()), 0.01);
    EXPECT_NEAR(section->GetShrinkage(), -0.5012, 1e-4);

    // A wider section has its own notional size: 300 x 300 gives h0 = 150.
    ASSERT_TRUE(model.Type(rectangle, 11, 300.0f));
    EXPECT_FLOAT_EQ(rectangle->GetNotionalSize(), 150.0f);
    EXPECT_NEAR(section->GetCreep(), 2.9487, 1e-4);
    EXPECT_NEAR(section->GetShrinkage(), -0.5070, 1e-4);
    ASSERT_TRUE(model.Type(rectangle, 11, 600.0f));

    // The creep number of light-weight concrete: 2100 -> (2100/2200)^2,
    // 1600 -> also (1 + 0.2), 1400 -> 1.3 (1400/2200)^2.
    struct Case {
        float density;
        double creep;
    };
    for (const Case c : {Case{2100, 2.5430}, Case{1600, 1.7714}, Case{1400, 1.4693}}) {
        SCOPED_TRACE(c.density);
        ASSERT_TRUE(model.Type(material, BM_DENSITY, c.density));
        EXPECT_NEAR(section->GetCreep(), c.creep, 1e-4);
    }
    ASSERT_TRUE(model.Type(material, BM_DENSITY, 2400.0f));

    // A creep number the user types stays through density edits; a new
    // humidity recomputes it.
    ASSERT_TRUE(model.Type(section, MS_CREEP, 2.0f));
    EXPECT_EQ(section->GetInt(MS_USER_SET), 1);
    EXPECT_NEAR(section->GetLongTermModulus(), material->GetFloat(BM_ECK) / 3.0, 0.01);
    ASSERT_TRUE(model.Type(material, BM_DENSITY, 2300.0f));
    EXPECT_FLOAT_EQ(section->GetCreep(), 2.0f);
    ASSERT_TRUE(model.Type(material, BM_HUMIDITY, 70.0f));
    EXPECT_NEAR(section->GetCreep(), 2.0068, 1e-4);
    EXPECT_EQ(section->GetInt(MS_USER_SET), 0);
    EXPECT_NEAR(section->GetShrinkage(), -0.3518, 1e-4);

    // A second material adds its record to every geometry; removing it takes
    // them away again.
    CBMatQvRec* second = model.AddMaterial();
    EXPECT_EQ(rectangle->GetMaterialSections()->GetCount(), 2);
    EXPECT_NE(rectangle->FindMaterialSection(second), nullptr);
    model.run->GetMaterials()->RemoveAtIndex(1);
    EXPECT_EQ(rectangle->GetMaterialSections()->GetCount(), 1);
    EXPECT_EQ(rectangle->FindMaterialSection(material), section);
}

TEST(ConcreteMaterial, ConcreteAndSteelLawsAreContinuousAtTheirBreakPoints)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material(); // B30: fcn 23.8
    const double fcn = material->GetFloat(BM_FCN);
    for (const double creep : {0.0, 2.0}) {
        SCOPED_TRACE(creep);
        material->SetupConcreteCurve(creep);
        const double shift = -creep * fcn / material->GetFloat(BM_ECK);
        const double epsCn = material->GetFloat(BM_EPS_CN) / 1000.0 + shift;
        const double epsCo = material->GetFloat(BM_EPS_CO) / 1000.0 + shift;
        const auto stress = [&](double eps) {
            double refStrain = 0.0;
            double refStress = 0.0;
            int status = -1;
            const double sigma = material->ConcreteStress(eps, creep, false, false, refStrain, refStress, status);
            EXPECT_EQ(status, 0) << eps;
            return sigma;
        };
        const auto tangent = [&](double eps) {
            int status = -1;
            return material->ConcreteTangent(eps, false, false, 0.0, status);
        };
        constexpr double h = 1e-9;
        EXPECT_NEAR(stress(0.6 * epsCn), -0.6 * fcn, 1e-9);
        EXPECT_NEAR(stress(0.6 * epsCn - h), stress(0.6 * epsCn + h), 1e-4);
        EXPECT_NEAR(stress(epsCo), -fcn, 1e-9);
        EXPECT_NEAR(stress(epsCo - h), stress(epsCo + h), 1e-4);
        EXPECT_NEAR(stress(-h), stress(h), 1e-4);
        // The curved branch leaves the linear one with a fractional power:
        // its tangent comes close to the linear one only very near the
        // break.
        const double ec = -fcn / epsCn;
        constexpr double near = 1e-13;
        EXPECT_NEAR(tangent(0.6 * epsCn - near), tangent(0.6 * epsCn + near), 1e-3 * ec);
        EXPECT_NEAR(tangent(0.6 * epsCn - near), ec, 1e-3 * ec);
        EXPECT_NEAR(tangent(epsCo + near), 0.0, 1e-3 * ec);
        // The tangent is the slope of the law on the curved branch.
        const double mid = (0.6 * epsCn + epsCo) / 2.0;
        EXPECT_NEAR(tangent(mid), (stress(mid + 1e-8) - stress(mid - 1e-8)) / 2e-8, 1e-3 * ec);
    }
    // The design law divides by gamma_c; a creep strain comes back.
    double refStrain = 0.0;
    double refStress = 0.0;
    int status = 0;
    material->SetupConcreteCurve(0.0);
    const double design = material->ConcreteStress(-0.0035, 1.0, true, false, refStrain, refStress, status);
    EXPECT_NEAR(design, -fcn / material->GetFloat(BM_GAMMA_C), 1e-9);
    EXPECT_NEAR(refStress, design, 1e-12);
    EXPECT_NEAR(refStrain, 1.0 * -fcn / material->GetFloat(BM_ECK), 1e-12);

    // The ultimate strain, with the tolerance of 1e-7.
    material->SetupConcreteCurve(0.0);
    status = 0;
    material->ConcreteStress(material->GetUltimateStrain() - 1e-7, 0.0, false, false, refStrain, refStress, status);
    EXPECT_EQ(status, IDS_CM_CONCRETE_STRAIN);
    material->ConcreteStress(material->GetUltimateStrain() - 0.5e-7, 0.0, false, false, refStrain, refStress, status);
    EXPECT_EQ(status, 0);

    // Steel: linear to the yield strain, then flat; status beyond 10 per mille.
    const double fsk = 500.0;
    const double yield = fsk / 200000.0;
    EXPECT_NEAR(material->SteelStress(yield, false, status), fsk, 1e-9);
    EXPECT_NEAR(material->SteelStress(yield + 1e-9, false, status), material->SteelStress(yield - 1e-9, false, status),
                1e-3);
    EXPECT_NEAR(material->SteelStress(-yield - 1e-9, true, status), -fsk / 1.25, 1e-9);
    EXPECT_NEAR(material->SteelTangent(yield / 2.0, false, status), 200000.0, 1e-9);
    EXPECT_NEAR(material->SteelTangent(yield / 2.0, true, status), 200000.0 / 1.25, 1e-9);
    EXPECT_EQ(material->SteelTangent(yield * 2.0, false, status), 0.0);
    EXPECT_EQ(status, 0);
    material->SteelStress(0.010 + 1e-7, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(material->SteelStress(-0.0101, false, status), -fsk, 1e-9);
    EXPECT_EQ(status, IDS_CM_STEEL_STRAIN);
    EXPECT_EQ(material->SteelTangent(0.0101, false, status), 0.0);
    EXPECT_EQ(status, IDS_CM_STEEL_STRAIN);
}

TEST(ConcreteMaterial, FactorsOfTheSteelTypes)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    struct Case {
        int type;
        float anchorage;
        float cover;
    };
    for (const Case c : {Case{CM_STEEL_RIBBED, 1.4f, 0.75f}, Case{CM_STEEL_INDENTED, 1.2f, 1.15f},
                         Case{CM_STEEL_PLAIN, 0.9f, 1.5f}, Case{CM_STEEL_MESH, 0.5f, 1.15f}, Case{7, 0.0f, 0.0f}}) {
        material->PutInt(c.type, BM_STEEL_TYPE);
        EXPECT_FLOAT_EQ(material->GetSteelTypeFactor(), c.anchorage) << c.type;
        float width = 0.0f;
        float cover = 0.0f;
        float factor = 0.0f;
        float steel = -1.0f;
        material->GetCoverData(width, cover, factor, steel);
        EXPECT_FLOAT_EQ(steel, c.cover) << c.type;
    }
}

TEST(ConcreteMaterial, OlderFilesLackLaterFieldsAndTheCrackData)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    struct Case {
        int version;
        int accepted;
        bool tolerance;
        bool exposure;
        bool crackData;
    };
    for (const Case c : {Case{600, 1, false, false, false}, Case{601, 1, true, false, false},
                         Case{612, 1, true, false, false}, Case{613, 1, true, false, true},
                         Case{614, 1, true, false, true}, Case{615, 1, true, true, true},
                         Case{QV_PROGRAM_VERSION, 1, true, true, true}, Case{QV_PROGRAM_VERSION + 1, 0, true, true, true}}) {
        SCOPED_TRACE(c.version);
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(material->GetFileFormatFlags(flags), c.accepted);
        EXPECT_EQ(material->IsFieldInFile(BM_TOLERANCE), c.tolerance);
        for (const int fieldId : {BM_SIXTH_EDITION, BM_EXPOSURE, BM_DESIGN_LIFE})
            EXPECT_EQ(material->IsFieldInFile(fieldId), c.exposure);
        EXPECT_EQ(material->IsFieldInFile(BM_ENVIRONMENT), true);
        EXPECT_EQ(material->IsMemberInFile(material->GetCrackDataList()), c.crackData);
    }
    // Read from a file of version 614, the environment class "MA" becomes
    // the exposure class "XD3" of the 5th edition.
    model.doc.m_nDataVersion = 614;
    material->PutInt(CM_ENV_MA, BM_ENVIRONMENT);
    {
        CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
        material->ResetState(true);
    }
    EXPECT_EQ(material->GetInt(BM_SIXTH_EDITION), 0);
    EXPECT_EQ(material->GetInt(BM_EXPOSURE), CM_EXPOSURE_XD3);
    EXPECT_STREQ(kExposureClassNames[material->GetInt(BM_EXPOSURE)], "XD3");
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}

TEST(ConcreteMaterial, FieldTextsWinOverTheStaticsTextsOfTheSameIds)
{
    // The statics' own table gives 1044 and 1068 other texts (a support
    // kind, a section kind); the material's texts are the program's, asked
    // first even when the statics' table comes later (as this folder
    // registers them: RegisteredTexts.cpp).
    const struct {
        UINT id;
        std::string text;
    } cases[] = {
        {1040, "Miljøklasse"},
        {1043, "LA"},
        {1044, "NA"},
        {1046, "SA"},
        {1051, "Lite korrosjonsømfintlig"},
        {1056, "Ståltype"},
        {1062, "Nett"},
        {1064, "Andel variabel last som er langtidslast"},
        {1068, "Zavudaens korttids E-modul"},
        {1078, "EcL"},
        {1083, "promille"},
        {1100, "Zavudaens trykkfasthet"},
        {1103, "MPa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(LoadStringText(c.id).c_str()), c.text) << c.id;
}
