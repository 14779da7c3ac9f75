// The footing's punching plate statics: the column forces as loads of the
// load area with the ground pressure, the plate's sections from the strip
// sections, the set-up of the control sections, and the punching results
// gathered per direction.
#include "FootingModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/CTGPResult.h"
#include "programs/qvsoil/model/CGeoPlateStatikk.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "programs/qvsoil/model/CStatikkStavGeo.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// The footing 2000 x 1500 with a 300 x 300 column at its centre, its
// statics model built, and one capacity combination.
struct PlateFooting : FootingModel {
    PlateFooting()
    {
        Set(FD_WIDTH, 2000.0f);
        Set(FD_LENGTH, 1500.0f);
        Set(FD_COLUMN_X, 1000.0f);
        Set(FD_COLUMN_Z, 750.0f);
        built = Footing()->BuildStaticsModel();
        uls = AddCombination(GT_COMBINATION_CAPACITY);
    }

    CBPlate* Plate() const { return Footing()->GetPunchingPlate(); }
    CGeoPlateStatikk* Statics() const { return dynamic_cast<CGeoPlateStatikk*>(Plate()->GetModel()); }
    CQvRecordList* Loads() const { return Statics()->GetLoadArea()->GetLoads(); }
    // The envelope of the column's first section in the combination.
    void SetColumnForces(std::initializer_list<std::pair<int, float>> values) const
    {
        CKombSnittGeoRec* envelope = CStatikkStavGeo::EnvelopeOf(Footing()->GetColumn()->GetStation(0), uls);
        ASSERT_NE(envelope, nullptr);
        for (const auto& [fieldId, value] : values)
            envelope->PutFloat(value, fieldId);
    }

    bool built = false;
    CKombGeoRec* uls = nullptr;
};

struct Load {
    float V, Ma, Mb, q;
};

std::vector<Load> LoadsOf(const CQvRecordList* loads)
{
    std::vector<Load> out;
    for (int i = 0; loads && i < loads->GetCount(); ++i) {
        const CQvRecord* r = loads->GetAt(i);
        out.push_back({r->GetFloat(PL_FORCE), r->GetFloat(PL_MOMENT_X), r->GetFloat(PL_MOMENT_Z),
                       r->GetFloat(PL_DISTRIBUTED)});
    }
    return out;
}

CBPlateTverr* AppendSection(CQvRecordList* list, float position)
{
    const POSITION at = list->AddTail(nullptr);
    auto* section = dynamic_cast<CBPlateTverr*>(list->GetRecordAt(at));
    if (section)
        section->PutFloat(position, TV_POSITION);
    return section;
}

// One bar group of the diameter and spacing in the list.
void AddBars(CBTArmStrekk* bars, float diameter, float spacing)
{
    ASSERT_NE(bars, nullptr);
    const POSITION at = bars->AddTail(nullptr);
    CQvRecord* group = bars->GetRecordAt(at);
    ASSERT_NE(group, nullptr);
    group->PutFloat(diameter, BA_DIAMETER);
    group->PutFloat(spacing, BA_SPACING);
}

} // namespace

TEST(PlateStatics, TheColumnForcesBecomeOneLoadPerCombinationOfVaryingExtremes)
{
    // Envelope values as stored: axial forces with the opposite sign.
    const struct {
        const char* name;
        std::initializer_list<std::pair<int, float>> forces;
        std::vector<Load> loads;
    } cases[] = {
        {"every pair agrees",
         {{KS_AXIAL_MAX, -900}, {KS_AXIAL_MIN, -900.005f}, {KS_M2_MAX, 20}, {KS_M2_MIN, 20}, {KS_MOMENT_MAX, 10},
          {KS_MOMENT_MIN, 10}},
         {{900, 20, -10, -300}}},
        {"only Mb varies",
         {{KS_AXIAL_MAX, -900}, {KS_AXIAL_MIN, -900}, {KS_M2_MAX, 20}, {KS_M2_MIN, 20}, {KS_MOMENT_MAX, 10},
          {KS_MOMENT_MIN, -5}},
         {{900, 20, -10, -300}, {900, 20, 5, -300}}},
        {"every pair varies",
         {{KS_AXIAL_MAX, -900}, {KS_AXIAL_MIN, -600}, {KS_M2_MAX, 20}, {KS_M2_MIN, -30}, {KS_MOMENT_MAX, 10},
          {KS_MOMENT_MIN, -5}},
         {{900, 20, -10, -300},
          {900, 20, 5, -300},
          {900, -30, -10, -300},
          {900, -30, 5, -300},
          {600, 20, -10, -200},
          {600, 20, 5, -200},
          {600, -30, -10, -200},
          {600, -30, 5, -200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlateFooting footing;
        ASSERT_TRUE(footing.built);
        footing.SetColumnForces(c.forces);
        EXPECT_EQ(footing.Statics()->ClearLoadCases(), 1);
        EXPECT_EQ(footing.Statics()->AddLoadCases(footing.uls), 1);
        const std::vector<Load> loads = LoadsOf(footing.Loads());
        ASSERT_EQ(loads.size(), c.loads.size());
        for (std::size_t i = 0; i < loads.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(loads[i].V, c.loads[i].V);
            EXPECT_FLOAT_EQ(loads[i].Ma, c.loads[i].Ma);
            EXPECT_FLOAT_EQ(loads[i].Mb, c.loads[i].Mb);
            EXPECT_FLOAT_EQ(loads[i].q, c.loads[i].q);
            EXPECT_EQ(footing.Loads()->GetAt(static_cast<int>(i))->GetRecordPtr(0), nullptr);
        }
        // The capacity cases of the plate are these; clearing empties them.
        EXPECT_EQ(footing.Statics()->ClearCapacityCases(), 1);
        EXPECT_EQ(footing.Loads()->GetCount(), 0);
        EXPECT_EQ(footing.Statics()->AddCapacityCases(footing.uls), 1);
        EXPECT_EQ(footing.Loads()->GetCount(), static_cast<int>(c.loads.size()));
    }
}

TEST(PlateStatics, WithoutTheColumnSectionNoLoadIsWritten)
{
    PlateFooting footing;
    ASSERT_TRUE(footing.built);
    footing.Footing()->GetColumn()->GetStations()->RemoveAll();
    EXPECT_EQ(footing.Statics()->AddLoadCases(footing.uls), 0);
    EXPECT_EQ(footing.Loads()->GetCount(), 0);
}

TEST(PlateStatics, TheListsTheShapeAndTheQueriesOfTheFootingsPlate)
{
    PlateFooting footing;
    ASSERT_TRUE(footing.built);
    CGeoPlateStatikk* statics = footing.Statics();
    // List 1027 comes from the run's list factory, owned by the plate.
    CQvRecordList* results = statics->GetGeoResults();
    ASSERT_NE(results, nullptr);
    EXPECT_NE(dynamic_cast<CFundGjennomGeoList*>(results), nullptr);
    EXPECT_TRUE(results->IsOwned());
    EXPECT_EQ(*statics->GetChildList(1027), results);
    EXPECT_EQ(statics->GetChildListType(results), 1027);
    EXPECT_EQ(statics->CreateChild(results, 0, -1), nullptr);

    // A rectangle's sizes in fields 2 and 1, a circle's in 3.
    statics->SetPlateValues(0, 400.0, 250.0, 10.0, 20.0);
    const CQvGeoFlate* shape = statics->GetLoadArea()->GetShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetInt(GF_KIND), 0);
    EXPECT_FLOAT_EQ(shape->GetFloat(2), 400.0f);
    EXPECT_FLOAT_EQ(shape->GetFloat(1), 250.0f);
    EXPECT_FLOAT_EQ(shape->GetFloat(4), 10.0f);
    EXPECT_FLOAT_EQ(shape->GetFloat(5), 20.0f);
    statics->SetPlateValues(1, 350.0, 0.0, 0.0, 0.0);
    shape = statics->GetLoadArea()->GetShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetInt(GF_KIND), 1);
    EXPECT_FLOAT_EQ(shape->GetFloat(3), 350.0f);

    // Sections stay in ascending positions.
    CQvRecord* geometry = footing.Footing()->GetGeometries()->GetAt(0);
    for (const float position : {300.0f, -200.0f, 100.0f, 500.0f})
        ASSERT_NE(statics->InsertByPosition(position, geometry), nullptr);
    std::vector<float> positions;
    for (int i = 0; i < statics->GetSections()->GetCount(); ++i) {
        positions.push_back(statics->GetSections()->GetAt(i)->GetFloat(TV_POSITION));
        EXPECT_EQ(statics->GetSections()->GetAt(i)->GetRecordPtr(TV_GEOMETRY) != nullptr, true);
    }
    EXPECT_EQ(positions, (std::vector<float>{-200.0f, 0.0f, 100.0f, 300.0f, 500.0f}));

    // No rotation, no crack cases, the bottom bars.
    EXPECT_EQ(statics->GetTransform(), nullptr);
    EXPECT_EQ(statics->GetInverseTransform(), nullptr);
    EXPECT_EQ(statics->ClearCrackCases(), 1);
    EXPECT_EQ(statics->AddCrackCases(footing.uls), 1);
    EXPECT_EQ(statics->GetDirection(), 1);
}

TEST(PlateStatics, ThePlatesFirstSectionsTakeTheBottomBarsOfTheStrips)
{
    PlateFooting footing;
    ASSERT_TRUE(footing.built);
    CGFundProblem* f = footing.Footing();
    CStavQvElem* a = f->GetMember(FD_MEMBER_RIGHT);
    CStavQvElem* b = f->GetMember(FD_MEMBER_BACK);
    auto* lastA = dynamic_cast<CBDekBjeTverr*>(a->GetStation(a->GetStations()->GetCount() - 1));
    auto* lastB = dynamic_cast<CBDekBjeTverr*>(b->GetStation(b->GetStations()->GetCount() - 1));
    ASSERT_NE(lastA, nullptr);
    ASSERT_NE(lastB, nullptr);
    AddBars(lastA->GetBarListById(CM_LIST_GIVEN_BOTTOM), 16.0f, 150.0f);
    AddBars(lastB->GetBarListById(CM_LIST_GIVEN_BOTTOM), 12.0f, 200.0f);
    AddBars(lastB->GetBarListById(CM_LIST_GIVEN_BOTTOM), 10.0f, 300.0f);
    CQvRecordList* xSections = footing.Plate()->GetStations();
    CQvRecordList* zSections = footing.Statics()->GetSections();
    AppendSection(xSections, 400.0f);
    AppendSection(zSections, 400.0f);
    AppendSection(zSections, 500.0f);

    EXPECT_EQ(footing.Statics()->SyncSectionRecords(a, b), 1);
    ASSERT_EQ(xSections->GetCount(), 1);
    ASSERT_EQ(zSections->GetCount(), 1);
    const auto bottom = [](CQvRecordList* list) {
        return static_cast<CBPlateTverr*>(list->GetAt(0))->GetBarListById(CM_LIST_GIVEN_BOTTOM);
    };
    ASSERT_EQ(bottom(xSections)->GetCount(), 1);
    EXPECT_FLOAT_EQ(bottom(xSections)->GetAt(0)->GetFloat(BA_DIAMETER), 16.0f);
    ASSERT_EQ(bottom(zSections)->GetCount(), 2);
    EXPECT_FLOAT_EQ(bottom(zSections)->GetAt(1)->GetFloat(BA_DIAMETER), 10.0f);
    // Copies, not the strips' own groups.
    EXPECT_NE(bottom(xSections)->GetAt(0), lastA->GetBarListById(CM_LIST_GIVEN_BOTTOM)->GetAt(0));
}

TEST(PlateStatics, AMemberWithoutASectionLeavesThePlateAsItWas)
{
    PlateFooting footing;
    ASSERT_TRUE(footing.built);
    CGFundProblem* f = footing.Footing();
    CStavQvElem* a = f->GetMember(FD_MEMBER_RIGHT);
    CStavQvElem* b = f->GetMember(FD_MEMBER_BACK);
    AppendSection(footing.Statics()->GetSections(), 400.0f);
    b->GetStations()->RemoveAll();
    EXPECT_EQ(footing.Statics()->SyncSectionRecords(a, b), 0);
    EXPECT_EQ(footing.Statics()->GetSections()->GetCount(), 2);
    // The punching member itself without a section.
    PlateFooting bare;
    ASSERT_TRUE(bare.built);
    AppendSection(bare.Statics()->GetSections(), 400.0f);
    bare.Plate()->GetStations()->RemoveAll();
    EXPECT_EQ(bare.Statics()->SyncSectionRecords(bare.Footing()->GetMember(FD_MEMBER_RIGHT),
                                                 bare.Footing()->GetMember(FD_MEMBER_BACK)),
              0);
    EXPECT_EQ(bare.Statics()->GetSections()->GetCount(), 2);
}

TEST(PlateStatics, TheDiagonalSectionAddsTheAreaTheAngleAsksForBeyondTheSmaller)
{
    // d X, e Z (mm2/m): at 0 the Z area counts, at 90 degrees the X area.
    const double pi = std::numbers::pi;
    const struct {
        double d, e, angle, added;
    } cases[] = {{1000, 600, 0, 0},        {1000, 600, pi / 2, 400},   {600, 1000, 0, 400},
                 {600, 1000, pi / 2, 0},   {1000, 600, pi / 4, 200},   {500, 500, pi / 3, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(CGeoPlateStatikk::AddedDiagonalArea(c.d, c.e, c.angle), c.added, 1e-9)
            << c.d << " " << c.e << " " << c.angle;
}

TEST(PlateStatics, TheControlSectionsTakeTheFirstSectionsAndTheFootingsBottomBars)
{
    PlateFooting footing;
    ASSERT_TRUE(footing.built);
    CGeoPlateStatikk* statics = footing.Statics();
    auto* xBase = static_cast<CBPlateTverr*>(footing.Plate()->GetStations()->GetAt(0));
    auto* zBase = static_cast<CBPlateTverr*>(statics->GetSections()->GetAt(0));
    // X has the larger bottom area: the diagonal section starts from Z.
    AddBars(xBase->GetBarListById(CM_LIST_GIVEN_BOTTOM), 16.0f, 100.0f);
    AddBars(zBase->GetBarListById(CM_LIST_GIVEN_BOTTOM), 12.0f, 200.0f);
    CQvRecord* firstGeometry = footing.Footing()->GetGeometries()->GetAt(0);

    // A side section beyond the first copies the first at the position.
    CBPlateTverr* side = AppendSection(statics->GetSections(), 0.0f);
    statics->InitControlSection(side, 350.0);
    EXPECT_FLOAT_EQ(side->GetFloat(TV_POSITION), 350.0f);
    EXPECT_EQ(side->GetRecordPtr(TV_GEOMETRY), zBase->GetRecordPtr(TV_GEOMETRY));
    EXPECT_EQ(side->GetBarListById(CM_LIST_GIVEN_BOTTOM)->GetCount(), 1);

    // The first diagonal section: at 0 with the model's first geometry and
    // Z's bars; at 0 degrees nothing is added.
    CBPlateTverr* diagonal = AppendSection(statics->GetDiagonalSections(), 0.0f);
    EXPECT_EQ(statics->PrepareControlSection(diagonal, 420.0, 0.0), 0);
    EXPECT_FLOAT_EQ(diagonal->GetFloat(TV_POSITION), 420.0f);
    ASSERT_EQ(diagonal->GetBarListById(CM_LIST_GIVEN_BOTTOM)->GetCount(), 1);
    EXPECT_FLOAT_EQ(diagonal->GetBarListById(CM_LIST_GIVEN_BOTTOM)->GetAt(0)->GetFloat(BA_DIAMETER), 12.0f);
    (void)firstGeometry;
    const double zArea = zBase->GetBarListById(CM_LIST_GIVEN_BOTTOM)->AnchoredAreaSum();
    EXPECT_NEAR(diagonal->GetBarListById(CM_LIST_GIVEN_BOTTOM)->AnchoredAreaSum(), zArea, 1e-3);

    // At 90 degrees the X area is reached with bars added to Z's.
    PlateFooting steep;
    ASSERT_TRUE(steep.built);
    auto* xSteep = static_cast<CBPlateTverr*>(steep.Plate()->GetStations()->GetAt(0));
    auto* zSteep = static_cast<CBPlateTverr*>(steep.Statics()->GetSections()->GetAt(0));
    AddBars(xSteep->GetBarListById(CM_LIST_GIVEN_BOTTOM), 16.0f, 100.0f);
    AddBars(zSteep->GetBarListById(CM_LIST_GIVEN_BOTTOM), 12.0f, 200.0f);
    const double xArea = xSteep->GetBarListById(CM_LIST_GIVEN_BOTTOM)->AnchoredAreaSum();
    ASSERT_GT(xArea, zArea);
    CBPlateTverr* across = AppendSection(steep.Statics()->GetDiagonalSections(), 0.0f);
    EXPECT_EQ(steep.Statics()->PrepareControlSection(across, 420.0, std::numbers::pi / 2), 0);
    EXPECT_GE(across->GetBarListById(CM_LIST_GIVEN_BOTTOM)->AnchoredAreaSum(), xArea - 1.0);

    // A later diagonal section copies the first, with no punching bars.
    CBPlateTverr* next = AppendSection(steep.Statics()->GetDiagonalSections(), 0.0f);
    steep.Statics()->PrepareControlSection(next, 600.0, 0.3);
    EXPECT_FLOAT_EQ(next->GetFloat(TV_POSITION), 600.0f);
    EXPECT_NEAR(next->GetBarListById(CM_LIST_GIVEN_BOTTOM)->AnchoredAreaSum(),
                across->GetBarListById(CM_LIST_GIVEN_BOTTOM)->AnchoredAreaSum(), 1e-3);
}

TEST(PlateStatics, ASectionAtTheFaceOnlyFeedsTheCommonRecord)
{
    PlateFooting footing;
    ASSERT_TRUE(footing.built);
    CGeoPlateStatikk* statics = footing.Statics();
    // The 300 x 300 column: its faces at 150 from the centre.
    AppendSection(footing.Plate()->GetStations(), 150.5f);
    AppendSection(footing.Plate()->GetStations(), 151.5f);
    AppendSection(footing.Plate()->GetStations(), -400.0f);
    AppendSection(statics->GetSections(), -150.5f);
    AppendSection(statics->GetSections(), 148.5f);
    // Old rows go first.
    footing.List(1054)->AddTail(nullptr);
    EXPECT_EQ(statics->FillPunchingResults(), 1);
    const struct {
        int list;
        std::vector<float> positions;
    } expected[] = {{325, {151.5f, -400.0f}}, {1055, {}}, {1054, {}}, {1056, {}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.list);
        CQvRecordList* list = footing.List(e.list);
        if (e.list == 1055 || e.list == 1056) {
            EXPECT_EQ(list->GetCount(), 1); // the common record
            continue;
        }
        ASSERT_EQ(list->GetCount(), static_cast<int>(e.positions.size()));
        for (std::size_t i = 0; i < e.positions.size(); ++i)
            EXPECT_FLOAT_EQ(list->GetAt(static_cast<int>(i))->GetFloat(0), e.positions[i]);
    }
}

TEST(PlateStatics, TheHandDerivedFootingPunchesWith753kNAtOneDepth)
{
    // Footing 2000 x 1500, t 250, column 300 x 300 at its centre, bottom
    // bars 20 mm with cover 40 both ways: d = 250 - 40 - 10 = 200. N 900
    // kN gives q = -900 / 3 = -300 kN/m2; the perimeter at 1 d (700 x 700)
    // holds 0.49 m2 of it: 900 - 147 = 753 kN, 188.25 kN a side.
    PlateFooting footing;
    footing.Set(FD_THICKNESS, 250.0f);
    ASSERT_TRUE(footing.Footing()->BuildStaticsModel());
    CGeoPlateStatikk* statics = footing.Statics();
    CBPlate* plate = footing.Plate();
    for (CQvRecordList* list : {plate->GetStations(), statics->GetSections()}) {
        auto* centre = static_cast<CBPlateTverr*>(list->GetAt(0));
        CBTArmStrekk* bars = centre->GetBarListById(CM_LIST_GIVEN_BOTTOM);
        AddBars(bars, 20.0f, 150.0f);
        bars->GetAt(0)->PutFloat(40.0f, BA_COVER);
        // Stirrups of 10 mm at 90 degrees.
        CBTArmSkjaer* stirrups = centre->GetGivenPunching();
        ASSERT_NE(stirrups, nullptr);
        CQvRecord* group = stirrups->GetRecordAt(stirrups->AddTail(nullptr));
        ASSERT_NE(group, nullptr);
        group->PutFloat(10.0f, SK_DIAMETER);
        group->PutFloat(90.0f, SK_ANGLE);
        // The section's shape as the calculation computes it.
        ASSERT_EQ(dynamic_cast<CBetTGQvRec*>(centre->GetRecordPtr(TV_GEOMETRY))->ComputeStripTable(), 1);
    }
    footing.SetColumnForces({{KS_AXIAL_MAX, -900}, {KS_AXIAL_MIN, -900}, {KS_M2_MAX, 0}, {KS_M2_MIN, 0},
                             {KS_MOMENT_MAX, 0}, {KS_MOMENT_MIN, 0}});
    ASSERT_EQ(statics->AddLoadCases(footing.uls), 1);
    ASSERT_EQ(footing.Loads()->GetCount(), 1);
    EXPECT_FLOAT_EQ(footing.Loads()->GetAt(0)->GetFloat(PL_DISTRIBUTED), -300.0f);
    EXPECT_NEAR(plate->GetEffectiveDepth(), 200.0, 1e-3);

    ASSERT_EQ(plate->CalculatePunching(), 1);
    // The four-sided perimeter's right side at x = 150 + 200.
    CBPlateTverr* right = plate->FindInSectionList(350.0, 1.0);
    ASSERT_NE(right, nullptr);
    const CQvRecord* result = right->GetResults()->GetAt(0);
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(result->GetFloat(PR_SIDE_LENGTH), 700.0, 1e-3);
    EXPECT_NEAR(result->GetFloat(PR_FORCE_PER_LENGTH) * 0.7, 188.25, 0.01);

    ASSERT_EQ(statics->FillPunchingResults(), 1);
    // X in 325 and 1055, Z in 1054 and 1056; the sections at the faces of
    // the column (150 from its centre) only in the common records.
    for (const auto& [perSection, common] : {std::pair{325, 1055}, std::pair{1054, 1056}}) {
        SCOPED_TRACE(perSection);
        EXPECT_EQ(footing.List(common)->GetCount(), 1);
        ASSERT_GT(footing.List(perSection)->GetCount(), 0);
        for (int i = 0; i < footing.List(perSection)->GetCount(); ++i) {
            const float position = std::fabs(footing.List(perSection)->GetAt(i)->GetFloat(0));
            EXPECT_GT(position, 151.0f);
        }
    }
    // The row of the section at 1 d takes the governing variant: the
    // variants with free plate edges carry more than the closed square.
    bool found = false;
    for (int i = 0; i < footing.List(325)->GetCount(); ++i) {
        const CQvRecord* row = footing.List(325)->GetAt(i);
        if (std::fabs(row->GetFloat(0) - 350.0f) < 0.5f) {
            found = true;
            EXPECT_GE(row->GetFloat(7) * 0.7, 188.25 - 0.01);
        }
    }
    EXPECT_TRUE(found);
}
