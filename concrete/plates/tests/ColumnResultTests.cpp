// The results of a column section: the transformed section, the N-M
// diagram, the table of cracked stiffnesses, the combination and result
// records with their links, defaults and change rules, and the column
// records in the document file.
//
// The transformed section of the worked column (B35: Eck 27602, n - 1 =
// 200000 / 27602 - 1 = 6.2459; 8 bars of 20, 2513.3 mm2, 150 mm from the
// centroid): A_t = 160000 + 6.2459 x 2513.3 = 175697 mm2, I_t = 400^4 / 12
// + 6.2459 x 2513.3 x 150^2 = 2.4865e9 mm4.
//
// Its stiffness at N = 0 (serviceability: Ecn 26954, n = 7.42): the
// cracked section has its neutral axis 98.7 mm below the top face and I =
// 736e6 mm4, EI = 19845 kNm2 by hand, up to Mk = 159.9 / 1.4 = 114.2 kNm.
#include "ColumnModel.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBNMResult.h"
#include "concrete/plates/CBSSoylTverr.h"
#include "concrete/plates/CBStiResult.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CBTRisSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordTree.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

struct WorkedColumn {
    explicit WorkedColumn(std::set<int> withoutLists = {}, bool counting = false)
        : model(CP_KIND_RECT_COLUMN, std::move(withoutLists), counting)
    {
        model.AddStandardBars();
    }
    CBSoyleTverr& Section() const { return *model.section; }
    ColumnModel model;
};

std::vector<CQvRecord*> Records(CQvRecordList* list)
{
    std::vector<CQvRecord*> records;
    for (int i = 0; list && i < list->GetCount(); ++i)
        records.push_back(list->GetAt(i));
    return records;
}

} // namespace

TEST(ColumnResults, TransformedSectionOfTheWorkedColumn)
{
    WorkedColumn w;
    ASSERT_NEAR(w.model.Material()->GetFloat(BM_ECK), 27602.0f, 0.5f);
    double inertia = 0.0;
    double centroid = 0.0;
    double area = 0.0;
    w.Section().TransformedProperties(inertia, centroid, area);
    EXPECT_NEAR(area, 175697.0, 1.0);
    EXPECT_NEAR(centroid, 200.0, 1e-9);
    EXPECT_NEAR(inertia / 2.4865e9, 1.0, 1e-4);

    // Bars at the bottom only: each bar about the transformed centroid, the
    // concrete by the parallel axes.
    w.Section().GetBarList(false)->RemoveAll();
    w.Section().TransformedProperties(inertia, centroid, area);
    const double added = 200000.0 / w.model.Material()->GetFloat(BM_ECK) - 1.0;
    const double bars = added * 4.0 * std::acos(-1.0) * 100.0;
    const double expectedCentroid = (160000.0 * 200.0 + bars * 50.0) / (160000.0 + bars);
    EXPECT_NEAR(area, 160000.0 + bars, 1e-4);
    EXPECT_NEAR(centroid, expectedCentroid, 1e-6);
    const double expected = 400.0 * std::pow(400.0, 3) / 12.0 + 160000.0 * std::pow(200.0 - expectedCentroid, 2) +
                            bars * std::pow(50.0 - expectedCentroid, 2);
    EXPECT_NEAR(inertia / expected, 1.0, 1e-9);
}

TEST(ColumnResults, TransformedSectionOfACircle)
{
    ColumnModel model(CP_KIND_ROUND_COLUMN);
    model.AddStandardBars(); // 8 bars of 20 on the circle of radius 150
    double inertia = 0.0;
    double centroid = 0.0;
    double area = 0.0;
    model.section->TransformedProperties(inertia, centroid, area);
    const double added = 200000.0 / model.Material()->GetFloat(BM_ECK) - 1.0;
    const double bars = added * 8.0 * std::acos(-1.0) * 100.0;
    EXPECT_DOUBLE_EQ(centroid, 200.0);
    EXPECT_NEAR(area, std::acos(-1.0) * 40000.0 + bars, 1e-4);
    // Six positions, a sixth of the bars each, at sin 90 and sin 30 of the
    // radius: the mean square lever is (2 x 150^2 + 4 x 75^2) / 6.
    const double lever = (2.0 * 150.0 * 150.0 + 4.0 * 75.0 * 75.0) / 6.0;
    EXPECT_NEAR(inertia / (std::acos(-1.0) / 64.0 * std::pow(400.0, 4) + bars * lever), 1.0, 1e-9);
}

TEST(ColumnResults, InteractionDiagramOfTheWorkedColumn)
{
    WorkedColumn w;
    ASSERT_EQ(w.Section().ComputeInteractionDiagram(), 1);
    const std::vector<CQvRecord*> points = Records(w.model.List(CP_LIST_INTERACTION));
    ASSERT_EQ(points.size(), 21u);
    const double nmax = points.front()->GetFloat(NM_AXIAL);
    EXPECT_NEAR(nmax / -4076.0, 1.0, 0.01);
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[i]->GetFloat(NM_AXIAL), nmax * (1.0 - 0.05 * i), 0.01);
        EXPECT_GE(points[i]->GetFloat(NM_MOMENT), 0.0f);
        EXPECT_FLOAT_EQ(points[i]->GetFloat(NM_ECCENTRICITY), 0.0f);
        EXPECT_FLOAT_EQ(points[i]->GetFloat(NM_SECTION_MOMENT), points[i]->GetFloat(NM_MOMENT));
        if (i > 0) {
            EXPECT_GT(points[i]->GetFloat(NM_CURVATURE), 0.0f);
        }
    }
    // The last at pure bending, the middle one at half the axial capacity.
    EXPECT_FLOAT_EQ(points.back()->GetFloat(NM_AXIAL), 0.0f);
    EXPECT_NEAR(points.back()->GetFloat(NM_MOMENT), 159.9f, 1.6f);
    EXPECT_NEAR(points[10]->GetFloat(NM_MOMENT), 251.0f, 2.5f);
    // Computed again, the list holds the new points only.
    ASSERT_EQ(w.Section().ComputeInteractionDiagram(), 1);
    EXPECT_EQ(w.model.List(CP_LIST_INTERACTION)->GetCount(), 21);
}

TEST(ColumnResults, DiagramWithEccentricityAndGaps)
{
    // le = 3000 mm: the additional eccentricity 20 mm, the section moment
    // M + Ma + M2; points whose capacity fails leave gaps.
    WorkedColumn w({}, true);
    w.model.SetEffectiveLength(3000.0f);
    auto& section = dynamic_cast<CCountingSection&>(w.Section());
    ASSERT_EQ(section.ComputeInteractionDiagram(), 1);
    const size_t whole = Records(w.model.List(CP_LIST_INTERACTION)).size();
    ASSERT_GE(whole, 20u);
    double nmax = 0.0;
    ASSERT_EQ(section.FindAxialCapacity(0.0, 1.0, nmax), 0);
    section.failAt = {nmax * 0.75, nmax * 0.5};
    ASSERT_EQ(section.ComputeInteractionDiagram(), 1);
    const std::vector<CQvRecord*> points = Records(w.model.List(CP_LIST_INTERACTION));
    ASSERT_EQ(points.size(), whole - 2);
    for (CQvRecord* point : points) {
        const double n = point->GetFloat(NM_AXIAL) * 1000.0;
        EXPECT_GT(std::fabs(n - nmax * 0.75), 1000.0);
        EXPECT_GT(std::fabs(n - nmax * 0.5), 1000.0);
        EXPECT_NEAR(point->GetFloat(NM_ECCENTRICITY), -n * 20.0 / 1e6, 0.01);
        EXPECT_NEAR(point->GetFloat(NM_SECTION_MOMENT),
                    point->GetFloat(NM_MOMENT) + point->GetFloat(NM_ECCENTRICITY) + point->GetFloat(NM_SECOND_ORDER),
                    0.01);
    }
}

TEST(ColumnResults, UnequalFacesGiveBothDirections)
{
    ColumnModel model;
    ColumnModel::AddBars(model.section->GetBarList(true), 25.0f, 4, 50.0f);
    ColumnModel::AddBars(model.section->GetBarList(false), 12.0f, 2, 50.0f);
    ASSERT_EQ(model.section->ComputeInteractionDiagram(), 1);
    const std::vector<CQvRecord*> points = Records(model.List(CP_LIST_INTERACTION));
    ASSERT_GT(points.size(), 21u);
    ASSERT_LE(points.size(), 42u);
    // The second direction: negative moments, weaker.
    const CQvRecord* positive = points[20];
    const CQvRecord* negative = points.back();
    EXPECT_FLOAT_EQ(positive->GetFloat(NM_AXIAL), 0.0f);
    EXPECT_FLOAT_EQ(negative->GetFloat(NM_AXIAL), 0.0f);
    EXPECT_LT(negative->GetFloat(NM_MOMENT), 0.0f);
    EXPECT_GT(positive->GetFloat(NM_MOMENT), 2.0f * -negative->GetFloat(NM_MOMENT));
    // The axial capacity is the less compressive of both directions.
    double up = 0.0;
    double down = 0.0;
    model.section->FindAxialCapacity(0.0, 1.0, up);
    model.section->FindAxialCapacity(0.0, -1.0, down);
    EXPECT_NEAR(points.front()->GetFloat(NM_AXIAL), std::max(up, down) / 1000.0, 0.1);
}

TEST(ColumnResults, StiffnessTableOfTheWorkedColumn)
{
    WorkedColumn w;
    ASSERT_EQ(w.Section().ComputeStiffnesses(), 1);
    const std::vector<CQvRecord*> points = Records(w.model.List(CP_LIST_STIFFNESS));
    std::set<float> levels;
    for (CQvRecord* point : points)
        levels.insert(point->GetFloat(SP_AXIAL));
    ASSERT_EQ(levels.size(), 6u); // Nk to 0 in fifths
    const float nk = *levels.begin();
    EXPECT_NEAR(nk / (-4076.0f / 1.4f), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(*levels.rbegin(), 0.0f);
    // At N = 0 from 0 to Mk in fifths, cracked: EI = 19845 by hand.
    std::vector<CQvRecord*> bending;
    for (CQvRecord* point : points) {
        if (point->GetFloat(SP_AXIAL) == 0.0f)
            bending.push_back(point);
    }
    ASSERT_EQ(bending.size(), 6u);
    EXPECT_FLOAT_EQ(bending.front()->GetFloat(SP_MOMENT), 0.0f);
    EXPECT_FLOAT_EQ(bending.front()->GetFloat(SP_STIFFNESS), 0.0f); // no curvature
    EXPECT_NEAR(bending.back()->GetFloat(SP_MOMENT), 114.2f, 1.2f);
    for (size_t i = 1; i < bending.size(); ++i) {
        SCOPED_TRACE(i);
        const CQvRecord* point = bending[i];
        EXPECT_NEAR(point->GetFloat(SP_STIFFNESS), 19845.0f, 0.01f * 19845.0f);
        EXPECT_NEAR(point->GetFloat(SP_STIFFNESS),
                    point->GetFloat(SP_MOMENT) / point->GetFloat(SP_CURVATURE) * 1000.0f, 0.5f);
        EXPECT_GT(point->GetFloat(SP_STEEL_STRAIN), 0.0f);
        EXPECT_LT(point->GetFloat(SP_CONCRETE_STRAIN), 0.0f);
    }
    // Under compression the section stays stiffer (uncracked at first).
    for (CQvRecord* point : points) {
        const float m = point->GetFloat(SP_MOMENT);
        if (point->GetFloat(SP_AXIAL) < -1000.0f && m > 0.0f && m < 50.0f) {
            EXPECT_GT(point->GetFloat(SP_STIFFNESS), 60000.0f);
        }
    }
}

TEST(ColumnResults, TablesWithoutTheirListsAnswerZero)
{
    WorkedColumn w({CP_LIST_INTERACTION, CP_LIST_STIFFNESS});
    EXPECT_EQ(w.model.List(CP_LIST_INTERACTION), nullptr);
    EXPECT_EQ(w.model.List(CP_LIST_STIFFNESS), nullptr);
    EXPECT_EQ(w.Section().ComputeInteractionDiagram(), 0);
    EXPECT_EQ(w.Section().ComputeStiffnesses(), 0);
    // A section without bars has no axial capacity to start from.
    WorkedColumn bare;
    bare.Section().GetBarList(true)->RemoveAll();
    bare.Section().GetBarList(false)->RemoveAll();
    EXPECT_EQ(bare.Section().ComputeInteractionDiagram(), 0);
    EXPECT_EQ(bare.model.List(CP_LIST_INTERACTION)->GetCount(), 0);
}

TEST(ColumnResults, TablesTakeTheCreepTimesTheLongTermShare)
{
    // Creep 2 and the program's share 0.6: the tables take 1.2; a program
    // without the share leaves 2.
    const struct {
        bool shares;
        double creep;
    } cases[] = {{true, 1.2}, {false, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.creep);
        WorkedColumn w;
        w.model.run->givesShares = c.shares;
        w.model.geometry->FindMaterialSection(w.model.Material())->PutFloat(2.0f, MS_CREEP);
        w.Section().SelectReinforcementSet(2);
        ASSERT_EQ(w.Section().ComputeInteractionDiagram(), 1);
        const CQvRecord* last = w.model.List(CP_LIST_INTERACTION)->GetAt(20);
        double m = 0.0;
        ASSERT_EQ(w.Section().FindMomentCapacity(c.creep, 0.0, 1, m), 0);
        EXPECT_NEAR(last->GetFloat(NM_MOMENT), m / 1e6, 1e-3);
    }
}

// The combination and result records.

TEST(ColumnRecords, NewCombinationsKeepTheirResultsAndTakeTheDefaults)
{
    WorkedColumn w;
    CTKapSSnittRec* capacity = w.model.AddCapacity(1.0f, -2.0f);
    CTRisSSnittRec* crack = w.model.AddCrack(1.0f, -2.0f);
    ASSERT_NE(capacity->GetResult(), nullptr);
    ASSERT_NE(crack->GetResult(), nullptr);
    EXPECT_EQ(capacity->GetResult()->GetRecordPtr(SR_COMBINATION), capacity);
    EXPECT_EQ(crack->GetResult()->GetRecordPtr(SW_COMBINATION), crack);
    EXPECT_EQ(w.model.List(CP_LIST_CAPACITY_RESULTS)->GetAt(0), capacity->GetResult());
    EXPECT_EQ(w.model.List(CP_LIST_CRACK_RESULTS)->GetAt(0), crack->GetResult());
    EXPECT_EQ(capacity->GetRelatedRecord(SC_RESULT, 0), capacity->GetResult());
    EXPECT_EQ(crack->GetResult()->GetRelatedRecord(SW_COMBINATION, 0), crack);
    EXPECT_EQ(capacity->GetResult()->GetRelatedRecord(SR_COMBINATION, 0), capacity);

    // The defaults of the program for records made new (the helper stored
    // values over them; new ones show them).
    CQvRecordList* capacities = w.model.List(ST_LIST_CAPACITY_SECTIONS);
    CQvRecordList* cracks = w.model.List(ST_LIST_CRACK_SECTIONS);
    CQvRecord* fresh = capacities->GetRecordAt(capacities->AddTail(nullptr));
    CQvRecord* freshCrack = cracks->GetRecordAt(cracks->AddTail(nullptr));
    EXPECT_FLOAT_EQ(fresh->GetFloat(SC_LONG_TERM_SHARE), 0.6f);
    EXPECT_FLOAT_EQ(fresh->GetFloat(SC_SHEAR), 0.0f);
    EXPECT_FLOAT_EQ(freshCrack->GetFloat(SC_LONG_TERM_SHARE), 0.6f);
    EXPECT_FLOAT_EQ(freshCrack->GetFloat(SC_CRACK_LOAD), 0.76f);

    // Removed, a combination takes its result with it.
    capacities->RemoveAtIndex(0);
    EXPECT_EQ(w.model.List(CP_LIST_CAPACITY_RESULTS)->GetCount(), 1);
    EXPECT_EQ(w.model.List(CP_LIST_CAPACITY_RESULTS)->GetAt(0)->GetRecordPtr(SR_COMBINATION), fresh);
}

TEST(ColumnRecords, LongTermShareOfACrackCombinationSetsItsCrackLoad)
{
    WorkedColumn w;
    CTRisSSnittRec* crack = w.model.AddCrack(1.0f, 0.0f);
    CTKapSSnittRec* capacity = w.model.AddCapacity(1.0f, 0.0f);
    capacity->PutFloat(12.0f, SC_SHEAR);
    const struct {
        float share;
        float crackLoad;
    } cases[] = {{0.0f, 0.5f}, {0.1f, 0.5f}, {0.5f, 0.7f}, {0.8f, 0.88f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        EXPECT_TRUE(ColumnModel::Type(crack, SC_LONG_TERM_SHARE, c.share));
        EXPECT_NEAR(crack->GetFloat(SC_CRACK_LOAD), c.crackLoad, 1e-6f);
        // The capacity combination takes the share as it is.
        EXPECT_TRUE(ColumnModel::Type(capacity, SC_LONG_TERM_SHARE, c.share));
        EXPECT_FLOAT_EQ(capacity->GetFloat(SC_LONG_TERM_SHARE), c.share);
        EXPECT_FLOAT_EQ(capacity->GetFloat(SC_SHEAR), 12.0f);
    }
    // The coefficient itself may be typed over.
    EXPECT_TRUE(ColumnModel::Type(crack, SC_CRACK_LOAD, 0.9f));
    EXPECT_FLOAT_EQ(crack->GetFloat(SC_CRACK_LOAD), 0.9f);
}

TEST(ColumnRecords, OlderFilesLackTheLaterFields)
{
    WorkedColumn w;
    CTKapSSnittRec* capacity = w.model.AddCapacity(1.0f, 0.0f);
    CTRisSSnittRec* crack = w.model.AddCrack(1.0f, 0.0f);
    CBTKapSResult* result = capacity->GetResult();
    const struct {
        int version;
        int accepted;
        bool share;  // field 7 of both combinations
        bool shear;  // field 8 of the capacity combination and fields 6 to 9 of its result
        bool asking; // the capacity records ask per field
    } cases[] = {{600, 1, false, false, true},          {606, 1, false, false, true},
                 {607, 1, true, false, true},           {612, 1, true, false, true},
                 {613, 1, true, true, false},           {QV_PROGRAM_VERSION, 1, true, true, false},
                 {QV_PROGRAM_VERSION + 1, 0, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        w.model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(capacity->GetFileFormatFlags(flags), c.accepted);
        EXPECT_EQ((flags & QV_FILE_ASK_FIELDS) != 0, c.asking);
        flags = 0;
        EXPECT_EQ(result->GetFileFormatFlags(flags), c.accepted);
        EXPECT_EQ(capacity->IsFieldInFile(SC_LONG_TERM_SHARE), c.share);
        EXPECT_EQ(capacity->IsFieldInFile(SC_SHEAR), c.shear);
        EXPECT_EQ(capacity->IsFieldInFile(SC_VARIABLE_N), true);
        EXPECT_EQ(crack->IsFieldInFile(SC_LONG_TERM_SHARE), c.share);
        EXPECT_EQ(crack->IsFieldInFile(SC_CRACK_LOAD), c.share);
        for (const int field : {SR_REQUIRED_STIRRUPS, SR_SHEAR_UTIL, SR_STRUT_UTIL, SR_CONCRETE_SHEAR})
            EXPECT_EQ(result->IsFieldInFile(field), c.shear);
        EXPECT_EQ(result->IsFieldInFile(SR_CONCRETE_STRAIN), true);
    }
    w.model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}

TEST(ColumnRecords, A606FileTakesTheDefaultsA607FileKeepsItsOwn)
{
    // Read from a file of version 606 (which holds no field 7 or 8), the
    // combinations take the program's values; of 607 they keep theirs.
    const struct {
        int version;
        float share;
        float crackLoad;
    } cases[] = {{606, 0.6f, 0.76f}, {607, 0.25f, 0.55f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        WorkedColumn w;
        CTKapSSnittRec* capacity = w.model.AddCapacity(1.0f, 0.0f, 0.0f, 0.0f, 0.25f);
        CTRisSSnittRec* crack = w.model.AddCrack(1.0f, 0.0f, 0.0f, 0.0f, 0.25f, 0.55f);
        w.model.doc.m_nDataVersion = c.version;
        {
            CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
            capacity->ResetState(true);
            crack->ResetState(true);
        }
        w.model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
        EXPECT_FLOAT_EQ(capacity->GetFloat(SC_LONG_TERM_SHARE), c.share);
        EXPECT_FLOAT_EQ(crack->GetFloat(SC_LONG_TERM_SHARE), c.share);
        EXPECT_FLOAT_EQ(crack->GetFloat(SC_CRACK_LOAD), c.crackLoad);
    }
}

TEST(ColumnRecords, ColumnModelReadsBackAndSavesTheSameBytes)
{
    WorkedColumn w;
    // The long-term values of the material as the geometry computes them
    // (a file keeps no others).
    w.model.geometry->FindMaterialSection(w.model.Material())->Refresh(true);
    w.model.SetStirrups(10.0f, 2, 250.0f);
    w.model.SetEffectiveLength(2000.0f);
    CTKapSSnittRec* capacity = w.model.AddCapacity(200.0f, -1000.0f, 10.0f, -50.0f, 0.5f, 150.0f);
    w.model.AddCrack(80.0f, -300.0f, 20.0f, 0.0f, 0.5f, 0.7f);
    ASSERT_EQ(w.Section().CheckCapacities(nullptr, 0), 1);
    ASSERT_EQ(w.Section().CheckStirrups(nullptr, 0), 1);
    ASSERT_EQ(w.Section().CheckCrackWidths(nullptr, 1), 1);
    ASSERT_EQ(w.Section().ComputeInteractionDiagram(), 1);
    ASSERT_EQ(w.Section().ComputeStiffnesses(), 1);
    const std::vector<BYTE> saved = StoreRecord(*w.model.run, w.model.doc);

    CColumnTestDocument doc;
    auto* run = new CColumnRun;
    {
        CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        CMemFile file(const_cast<BYTE*>(saved.data()), static_cast<UINT>(saved.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &doc;
        CQvRecordTree::Load(ar, run);
        run->ResolveLinks("");
    }
    EXPECT_EQ(StoreRecord(*run, doc), saved);
    auto* member = dynamic_cast<CStavQvElem*>(run->GetSpans()->GetAt(0));
    ASSERT_NE(member, nullptr);
    auto* section = dynamic_cast<CBRSoylTverr*>(member->GetStation(0));
    ASSERT_NE(section, nullptr);
    section->SelectReinforcementSet(2);
    EXPECT_EQ(section->GetBarList(true)->GetFaceFlag(), 1);
    EXPECT_EQ(section->GetBarList(false)->GetFaceFlag(), 0);
    EXPECT_NEAR(section->GetBarList(false)->TotalArea(), 4.0 * std::acos(-1.0) * 100.0, 1e-3);
    EXPECT_DOUBLE_EQ(section->GetEffectiveLength(), 2000.0);
    auto* readCapacity = dynamic_cast<CTKapSSnittRec*>((*section->GetChildList(ST_LIST_CAPACITY_SECTIONS))->GetAt(0));
    ASSERT_NE(readCapacity, nullptr);
    EXPECT_FLOAT_EQ(readCapacity->GetFloat(SC_SHEAR), 150.0f);
    ASSERT_NE(readCapacity->GetResult(), nullptr);
    EXPECT_FLOAT_EQ(readCapacity->GetResult()->GetFloat(SR_UTILISATION),
                    capacity->GetResult()->GetFloat(SR_UTILISATION));
    EXPECT_EQ(readCapacity->GetResult()->GetRecordPtr(SR_COMBINATION), readCapacity);
    EXPECT_EQ((*section->GetChildList(CP_LIST_INTERACTION))->GetCount(),
              (*w.Section().GetChildList(CP_LIST_INTERACTION))->GetCount());
    EXPECT_GT((*section->GetChildList(CP_LIST_INTERACTION))->GetCount(), 15);
    EXPECT_GT((*section->GetChildList(CP_LIST_STIFFNESS))->GetCount(), 20);
    EXPECT_EQ(section->GetStirrupList()->GetFirstStirrup()->GetFloat(BQ_SPACING), 250.0f);
}
