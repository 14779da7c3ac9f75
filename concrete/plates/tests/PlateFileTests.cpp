// The plate records in the document file: a calculated plate reads back
// with the roles of its perimeter lists and their governing distributions
// and writes the same bytes again; the fields and lists that older data
// versions lack.
#include "PlateModel.h"

#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBGjenLinjeRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordTree.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CStavKBList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Reads saved bytes into a second run under a second document, so that no record is shared with
// the model that wrote them. The doc member is declared before run and is therefore complete when
// the run is made and the body starts.
struct Reopened {
    explicit Reopened(const std::vector<BYTE>& bytes) : run(new CPlateRun)
    {
        // The scope lasts to the end of the constructor, so the loading and the resolving of links
        // both happen within the opening operation.
        CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        // CMemFile takes a pointer to plain BYTE, hence the cast; the archive over the file is
        // opened for loading.
        CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &doc;
        CQvRecordTree::Load(ar, run);
        // Links come last: a record can refer to another elsewhere in the tree, as a result does
        // to its load, so the whole tree has to be in place first.
        run->ResolveLinks("");
    }
    // Gives null when the first span is of another class, so a test must check the pointer before
    // using it.
    CBPlate* Plate() const { return dynamic_cast<CBPlate*>(run->GetSpans()->GetAt(0)); }

    CPlateTestDocument doc;
    CPlateRun* run;
};

struct Distribution {
    double v0, a, b;
};

Distribution GoverningOf(const CBGjenLinjeList* list)
{
    Distribution d{};
    list->GetGoverningDistribution(d.v0, d.a, d.b);
    return d;
}

} // namespace

TEST(PlateFile, ACalculatedPlateKeepsItsGoverningPerimetersAndItsBytes)
{
    TestResponder().Reset();
    PlateModel m;
    // The left and the top edge, both 1200 mm from the load centre, meet in one corner. That
    // corner goes with the single diagonal segment expected below, beside the four segments of the
    // rectangular perimeter.
    m.SetEdge(GF_SIDE_LEFT, -1200.0f);
    m.SetEdge(GF_SIDE_TOP, -1200.0f);
    m.AddLoad(450.0f, 10.0f, 20.0f);
    ASSERT_EQ(m.Calculate(), 1);
    CBGjenLinjeList* rect = m.plate->GetPerimeters(CP_LIST_PERIMETER_GOVERNING);
    CBGjenLinjeList* diagonal = m.plate->GetPerimeters(CP_LIST_DIAGONAL_GOVERNING);
    // The governing lists are the second of each pair in the file.
    ASSERT_EQ(rect, *m.plate->GetChildList(CP_LIST_PERIMETER_GOVERNING));
    ASSERT_EQ(rect->GetCount(), 4);
    ASSERT_EQ(diagonal->GetCount(), 1);
    const Distribution rectangular = GoverningOf(rect);
    const Distribution across = GoverningOf(diagonal);
    // Guards the comparison further down: if the moments left this coefficient at zero, a
    // distribution lost in the file could pass as equal.
    EXPECT_NE(rectangular.a, 0.0);
    // The whole run is stored, not the plate alone, because Reopened loads a run as its root.
    const std::vector<BYTE> saved = StorePlateRecord(*m.run, m.doc);
    EXPECT_EQ(m.plate->GetByte(PT_GOVERNING_LISTS), 0x22);

    Reopened r(saved);
    CBPlate* plate = r.Plate();
    ASSERT_NE(plate, nullptr);
    // Storing the reopened run again and comparing bytes also catches stored values that the
    // checks below do not name.
    EXPECT_EQ(StorePlateRecord(*r.run, r.doc), saved);
    CBGjenLinjeList* readRect = plate->GetPerimeters(CP_LIST_PERIMETER_GOVERNING);
    CBGjenLinjeList* readDiagonal = plate->GetPerimeters(CP_LIST_DIAGONAL_GOVERNING);
    ASSERT_EQ(readRect->GetCount(), 4);
    ASSERT_EQ(readDiagonal->GetCount(), 1);
    EXPECT_EQ(plate->GetPerimeters(CP_LIST_PERIMETER_WORK)->GetCount(),
              m.plate->GetPerimeters(CP_LIST_PERIMETER_WORK)->GetCount());
    // The file holds the distribution as floats while the lists hand out doubles, so both sides
    // are narrowed to float before they are compared.
    for (const auto& [read, kept] : {std::pair{GoverningOf(readRect), rectangular}, std::pair{GoverningOf(readDiagonal), across}}) {
        EXPECT_FLOAT_EQ(static_cast<float>(read.v0), static_cast<float>(kept.v0));
        EXPECT_FLOAT_EQ(static_cast<float>(read.a), static_cast<float>(kept.a));
        EXPECT_FLOAT_EQ(static_cast<float>(read.b), static_cast<float>(kept.b));
    }
    // The segments keep their places and read their lines back.
    const CBGjenLinjeRec* segment = readDiagonal->GetSegment(0);
    EXPECT_FLOAT_EQ(static_cast<float>(segment->X1()), -1200.0f);
    EXPECT_NEAR(readDiagonal->SidePosition(GL_DIAGONAL), diagonal->SidePosition(GL_DIAGONAL), 1e-3);
    // The sections read back with their results and reinforcement.
    CBPlateTverr* side = plate->FindInSectionList(350.0, 1.0);
    // The side section lies at half the load area plus the effective depth: 300 / 2 + 200 = 350
    // mm, found within a tolerance of 1 mm.
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->GetResults()->GetCount(), m.XSection(350.0)->GetResults()->GetCount());
    EXPECT_EQ(side->GetGivenPunching()->GetFirstGroup()->GetInt(SK_COUNT), 2);
    const CBStatikkPlate* model = plate->GetModel();
    ASSERT_NE(model, nullptr);
    const auto* area = dynamic_cast<const CQvLastflateRec*>(model->GetLoadAreas()->GetAt(0));
    ASSERT_NE(area, nullptr);
    // Compares addresses: the result must point at the load object inside the reopened model,
    // which holds only if its link was resolved against the new tree.
    EXPECT_EQ(side->GetResults()->GetAt(0)->GetRecordPtr(PR_LOAD), area->GetLoads()->GetAt(0));
}

// Walks through data versions on both sides of each change of format. Compression fields come with
// 520, the list pairs and capacities with 604 and the bar area with 605, so each of these versions
// stands beside its predecessor in the table.
TEST(PlateFile, OlderDataVersionsLackTheLaterFieldsAndLists)
{
    PlateModel m;
    CBGjenLinjeList* rectGoverning = m.plate->GetPerimeters(CP_LIST_PERIMETER_GOVERNING);
    CBGjenLinjeList* rectWorking = m.plate->GetPerimeters(CP_LIST_PERIMETER_WORK);
    CBGjenLinjeList* diagonalGoverning = m.plate->GetPerimeters(CP_LIST_DIAGONAL_GOVERNING);
    CBGjenLinjeList* diagonalWorking = m.plate->GetPerimeters(CP_LIST_DIAGONAL_WORK);
    // These four records stand alone, outside the model's lists. They are given the document below
    // because the answers depend on its data version.
    auto result = std::make_unique<CTGPResult>();
    auto summary = std::make_unique<CBTArmSkGjRec>();
    auto group = std::make_unique<CBTArmSkjaerRec>();
    auto segment = std::make_unique<CBGjenLinjeRec>();
    for (CQvRecord* record : std::initializer_list<CQvRecord*>{result.get(), summary.get(), group.get(), segment.get()})
        record->SetDocument(&m.doc);
    CKGenArmSkjRec* data = m.PunchingData();
    const struct {
        int version;
        // Zero just for the version after the program's own: data newer than the program are
        // refused, while the field questions still answer as for the current version.
        int accepted;
        int plateFlags;      // the plate's own format bits
        bool pairs;          // field 8 and list 323 of the plate; the fields of segments
        bool compression;    // summary fields 6 to 8
        bool capacities;     // result fields 6 to 12, summary fields 9 to 15, punching data 7 to 9, a group's legs
        bool barArea;        // summary field 16
        // True as long as the version lacks some summary field. At 604 the bar area is still
        // missing, so the flag is set; from 605 on nothing is missing and it is off.
        bool summaryAsks;
    } cases[] = {{519, 1, 0x12, false, false, false, false, true},
                 {520, 1, 0x12, false, true, false, false, true},
                 {603, 1, 0x12, false, true, false, false, true},
                 {604, 1, 0, true, true, true, false, true},
                 {605, 1, 0, true, true, true, true, false},
                 {QV_PROGRAM_VERSION, 1, 0, true, true, true, true, false},
                 {QV_PROGRAM_VERSION + 1, 0, 0, true, true, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        m.doc.m_nDataVersion = c.version;
        // Cleared for each case, and again before the summary is asked, so that bits from an
        // earlier call cannot satisfy a later check.
        int flags = 0;
        EXPECT_EQ(m.plate->GetFileFormatFlags(flags), c.accepted);
        if (c.accepted) {
            // The mask leaves out bits that are not the plate's own, and a refused version is not
            // checked for flags at all.
            EXPECT_EQ(flags & 0x12, c.plateFlags);
        }
        EXPECT_EQ(m.plate->IsFieldInFile(PT_GOVERNING_LISTS), c.pairs);
        // Of the four perimeter lists this is the one that comes and goes with the version; the
        // other three and the openings are expected in every case.
        EXPECT_EQ(m.plate->IsMemberInFile(diagonalGoverning), c.pairs);
        for (CQvRecordList* list : std::initializer_list<CQvRecordList*>{rectGoverning, rectWorking, diagonalWorking,
                                                                         m.plate->GetOpenings()})
            EXPECT_TRUE(m.plate->IsMemberInFile(list));
        for (int field = PR_LOAD; field <= PR_NAME; ++field)
            EXPECT_EQ(result->IsFieldInFile(field), field < PR_CAPACITY_KV || c.capacities) << field;
        flags = 0;
        EXPECT_EQ(summary->GetFileFormatFlags(flags), c.accepted);
        EXPECT_EQ((flags & QV_FILE_ASK_FIELDS) != 0, c.summaryAsks && c.accepted);
        // Fields outside the three ranges keep the initial true, so they are expected in every
        // version. At 603, for example, the compression fields are present, but the capacities and
        // the bar area are not.
        for (int field = PS_POSITION; field <= PS_BAR_AREA; ++field) {
            bool present = true;
            if (field >= PS_COMPRESSION_RATIO && field <= PS_CAPACITY)
                present = c.compression;
            else if (field >= PS_CAPACITY_KV && field <= PS_NAME)
                present = c.capacities;
            else if (field == PS_BAR_AREA)
                present = c.barArea;
            EXPECT_EQ(summary->IsFieldInFile(field), present) << field;
        }
        for (const int field : {GS_PUNCHING_DIAMETER, GS_PUNCHING_ANGLE, GS_SINGLE_LEG})
            EXPECT_EQ(data->IsFieldInFile(field), c.capacities);
        EXPECT_TRUE(data->IsFieldInFile(GA_TOP_COVER));
        EXPECT_EQ(group->IsFieldInFile(SK_SINGLE_LEG), c.capacities);
        EXPECT_TRUE(group->IsFieldInFile(SK_COUNT));
        EXPECT_EQ(segment->IsFieldInFile(GL_SIDE), c.pairs);
        EXPECT_EQ(segment->IsFieldInFile(GL_FLAG), c.pairs);
    }
    // The last case leaves the document one version ahead of the program, so the current version
    // is put back before the model is destroyed.
    m.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}

TEST(PlateFile, APerimeterListOfAnOlderFileHasNoDistribution)
{
    // The three floats of the governing distribution follow the segments
    // from data version 604 on.
    CPlateTestDocument doc;
    CBGjenLinjeList list;
    list.SetDocument(&doc);
    list.KeepGoverningDistribution();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &doc;
        list.Serialize(ar);
    }
    // The inner block has ended the storing archive by now, so everything written has reached the
    // file before its buffer is taken.
    std::vector<BYTE> bytes = file.Detach();
    // Keeps the subtraction of 12 below from wrapping round, as the size is unsigned.
    ASSERT_GT(bytes.size(), 12u);
    // The same bytes serve both versions. For 603 the last 12 bytes, three floats of four bytes,
    // are cut off, so a reader that still expected them would run past the end.
    for (const auto& [version, size] : {std::pair{603, bytes.size() - 12}, std::pair{604, bytes.size()}}) {
        SCOPED_TRACE(version);
        doc.m_nDataVersion = version;
        CBGjenLinjeList read;
        CMemFile in(bytes.data(), static_cast<UINT>(size));
        CArchive ar(&in, CArchive::load);
        ar.m_pDocument = &doc;
        read.Serialize(ar);
        // The position must equal the given size: stopping short at 604 would mean that the
        // distribution was left unread.
        EXPECT_EQ(in.GetPosition(), size);
        EXPECT_EQ(read.GetCount(), 0);
    }
}
