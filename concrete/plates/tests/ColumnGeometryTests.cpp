// The column geometries: their areas, second moments, notional sizes and
// strip tables, their limits, the inner diameter that must stay below the
// outer one, their minimum record and the files that hold none.
#include "ColumnModel.h"

#include "concrete/plates/CBRSoyTGQvRec.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CMinArmRektSoyleRec.h"
#include "concrete/plates/CMinArmSirkSoyleRec.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/model/CQvRecordTree.h"
#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The run's list holds the new record, so callers don't delete it. AddTail returns a position, and
// the record is fetched back through it. The cast gives null for a kind that is no concrete
// geometry.
CBetTGQvRec* AddGeometry(ColumnModel& model, int kind)
{
    CTverrGeomKBList* geometries = model.run->GetSectionGeometries();
    return dynamic_cast<CBetTGQvRec*>(geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, 1))));
}

// The strips are doubles while TG_AREA is read as a float, so the sum is better compared with a
// computed area than with the field.
double StripSum(const CBetTGQvRec& geometry)
{
    double sum = 0.0;
    for (int i = 0; i < CBetTGQvRec::kStrips; ++i)
        sum += geometry.GetStripArea(i);
    return sum;
}

} // namespace

// A new record must be usable before anything is typed: its derived fields already fit the default
// sides. I = 300 x 300^3 / 12 = 675e6, and the notional size is 90000 / (300 + 300) = 150.
TEST(ColumnGeometry, NewRectangleIs300By300)
{
    ColumnModel model;
    auto* rectangle = dynamic_cast<CBRSoyTGQvRec*>(AddGeometry(model, CP_KIND_RECT_COLUMN));
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->GetInt(TG_KIND), CP_KIND_RECT_COLUMN);
    EXPECT_FLOAT_EQ(rectangle->GetFloat(RS_WIDTH), 300.0f);
    EXPECT_FLOAT_EQ(rectangle->GetFloat(RS_HEIGHT), 300.0f);
    EXPECT_FLOAT_EQ(rectangle->GetFloat(TG_AREA), 90000.0f);
    EXPECT_FLOAT_EQ(rectangle->GetFloat(TG_INERTIA), 675000000.0f);
    EXPECT_FLOAT_EQ(rectangle->GetFloat(BG_NOTIONAL_SIZE), 150.0f);
    // The strips divide the height evenly: 300 / 20 = 15 mm each, 15 x 300 = 4500 mm2.
    for (int i = 0; i < CBetTGQvRec::kStrips; ++i)
        EXPECT_DOUBLE_EQ(rectangle->GetStripArea(i), 4500.0);
    EXPECT_DOUBLE_EQ(rectangle->GetHeight(), 300.0);
    EXPECT_DOUBLE_EQ(rectangle->GetCentroidHeight(), 150.0);
    EXPECT_DOUBLE_EQ(rectangle->GetWidth(), 300.0);

    // 400 wide and 200 high: b h / (b + h) = 133.3.
    EXPECT_TRUE(ColumnModel::Type(rectangle, RS_WIDTH, 400.0f));
    // Each typed side recomputes the derived values at once; no separate update call is needed
    // before they are read.
    EXPECT_TRUE(ColumnModel::Type(rectangle, RS_HEIGHT, 200.0f));
    EXPECT_FLOAT_EQ(rectangle->GetFloat(TG_AREA), 80000.0f);
    EXPECT_FLOAT_EQ(rectangle->GetFloat(TG_INERTIA), 400.0f * 200.0f * 200.0f * 200.0f / 12.0f);
    EXPECT_NEAR(rectangle->GetFloat(BG_NOTIONAL_SIZE), 133.33f, 0.01f);
    // The strip table follows the typed sides too: 200 / 20 = 10 mm high, 400 wide. One strip
    // stands for all, since a rectangle's are equal.
    EXPECT_DOUBLE_EQ(rectangle->GetStripArea(7), 4000.0);
}

// The same record serves as a solid circle and as a ring, depending on whether the inner diameter
// is 0. Height and centroid come from the outer diameter alone, while area, inertia, notional size
// and mean width change with the hole.
TEST(ColumnGeometry, CircleAndRing)
{
    ColumnModel model;
    auto* circle = dynamic_cast<CBSSoyTGQvRec*>(AddGeometry(model, CP_KIND_ROUND_COLUMN));
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->GetFloat(TG_AREA), 70686.0f, 0.5f);
    const struct {
        float inner;
        double area;
        double inertia;
        // Twice the area over the perimeter, with the face of the hole counted: the ring gives 2 x
        // 62832 / (pi x (300 + 100)) = 100, its wall thickness. With the outer face alone it would
        // be 133.3.
        float notional;
    } cases[] = {{0.0f, std::numbers::pi / 4.0 * 90000.0, std::numbers::pi / 64.0 * std::pow(300.0, 4), 150.0f},
                 {100.0f, std::numbers::pi / 4.0 * (90000.0 - 10000.0),
                  std::numbers::pi / 64.0 * (std::pow(300.0, 4) - std::pow(100.0, 4)), 100.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inner);
        EXPECT_TRUE(ColumnModel::Type(circle, SS_INNER_DIAMETER, c.inner));
        EXPECT_NEAR(circle->GetFloat(TG_AREA), c.area, 0.01);
        // Compared as a ratio because the field is a float: near 4e8 neighbouring floats lie 32
        // apart, so a small absolute tolerance could not be met.
        EXPECT_NEAR(circle->GetFloat(TG_INERTIA) / c.inertia, 1.0, 1e-6);
        EXPECT_FLOAT_EQ(circle->GetFloat(BG_NOTIONAL_SIZE), c.notional);
        // The strips hold the whole ring, the same from either face, the
        // middle ones the widest.
        EXPECT_NEAR(StripSum(*circle), c.area, 1e-6 * c.area);
        // Strip i mirrors strip 19 - i. A table that measured from one face wrongly would break
        // this even with the right sum.
        for (int i = 0; i < CBetTGQvRec::kStrips / 2; ++i)
            EXPECT_DOUBLE_EQ(circle->GetStripArea(i), circle->GetStripArea(CBetTGQvRec::kStrips - 1 - i));
        EXPECT_DOUBLE_EQ(circle->GetHeight(), 300.0);
        EXPECT_DOUBLE_EQ(circle->GetCentroidHeight(), 150.0);
        // The width of a round section is a mean, area over height: 235.6 mm for the solid circle
        // and 209.4 mm for the ring.
        EXPECT_NEAR(circle->GetWidth(), c.area / 300.0, 1e-9);
    }
    // The outer strip of the solid circle: the cap beyond 0.45 d.
    EXPECT_TRUE(ColumnModel::Type(circle, SS_INNER_DIAMETER, 0.0f));
    // The outer strip is 300 / 20 = 15 mm deep, so its inner edge lies x = 135 mm from the centre.
    // Half the chord is y = 65.4, and the sector less the triangle gives 10148 - 8827 = 1321 mm2.
    const double r = 150.0;
    const double x = 135.0;
    const double y = std::sqrt(r * r - x * x);
    EXPECT_NEAR(circle->GetStripArea(0), r * r * std::atan2(y, x) - x * y, 1e-9);
    // The ring's strips through its hole are narrower than the circle's.
    const double solidMiddle = circle->GetStripArea(9);
    EXPECT_TRUE(ColumnModel::Type(circle, SS_INNER_DIAMETER, 100.0f));
    // Strip 9 reaches from 135 to 150 mm below the face and so passes through the hole, which
    // spans 100 to 200 mm. Strip 0 ends at 15 mm, clear of the hole, and must keep the area of the
    // solid cap.
    EXPECT_LT(circle->GetStripArea(9), solidMiddle);
    EXPECT_DOUBLE_EQ(circle->GetStripArea(0), r * r * std::atan2(y, x) - x * y);
}

// Type returns whether the value was taken, and a refused value must leave the field as it was.
// The lower limit of a side lies above 50 and not above 60; 10000 is still taken as a diameter,
// 10001 is refused as a height.
TEST(ColumnGeometry, DimensionsOutsideTheLimitsAreRefused)
{
    ColumnModel model;
    CBetTGQvRec* rectangle = AddGeometry(model, CP_KIND_RECT_COLUMN);
    CBetTGQvRec* circle = AddGeometry(model, CP_KIND_ROUND_COLUMN);
    const struct {
        CBetTGQvRec* geometry;
        int field;
        float value;
        bool taken;
    } cases[] = {{rectangle, RS_WIDTH, 50.0f, false},      {rectangle, RS_HEIGHT, 50.0f, false},
                 {rectangle, RS_WIDTH, 60.0f, true},       {rectangle, RS_HEIGHT, 10001.0f, false},
                 {circle, SS_DIAMETER, 50.0f, false},      {circle, SS_INNER_DIAMETER, -1.0f, false},
                 {circle, SS_DIAMETER, 10000.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        SCOPED_TRACE(c.value);
        // Read anew for each case because the cases share the two records: a value taken in one
        // row is the starting value of the next row for that field.
        const float before = c.geometry->GetFloat(c.field);
        EXPECT_EQ(ColumnModel::Type(c.geometry, c.field, c.value), c.taken);
        EXPECT_FLOAT_EQ(c.geometry->GetFloat(c.field), c.taken ? c.value : before);
    }
}

TEST(ColumnGeometry, InnerDiameterNotBelowTheOuterIsRefusedAndChangesNothing)
{
    ColumnModel model;
    CBetTGQvRec* circle = AddGeometry(model, CP_KIND_ROUND_COLUMN);
    // The hole has to be there first: the last two cases type an outer diameter of 100 and 80,
    // which conflict only with an inner one of 100. Equal diameters are refused as well, from
    // either field.
    ASSERT_TRUE(ColumnModel::Type(circle, SS_INNER_DIAMETER, 100.0f));
    const float area = circle->GetFloat(TG_AREA);
    const double strip = circle->GetStripArea(3);
    const struct {
        int field;
        float value;
    } cases[] = {{SS_INNER_DIAMETER, 300.0f}, {SS_INNER_DIAMETER, 450.0f}, {SS_DIAMETER, 100.0f}, {SS_DIAMETER, 80.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Clears the messages of the previous case, so that the count of one below belongs to this
        // refusal alone.
        TestResponder().Reset();
        EXPECT_FALSE(ColumnModel::Type(circle, c.field, c.value));
        EXPECT_FLOAT_EQ(circle->GetFloat(SS_DIAMETER), 300.0f);
        EXPECT_FLOAT_EQ(circle->GetFloat(SS_INNER_DIAMETER), 100.0f);
        EXPECT_FLOAT_EQ(circle->GetFloat(TG_AREA), area);
        EXPECT_DOUBLE_EQ(circle->GetStripArea(3), strip);
        ASSERT_EQ(TestResponder().Texts().size(), 1u);
        EXPECT_EQ(TestResponder().Texts()[0], LoadStringText(IDS_CP_INNER_DIAMETER));
    }
    // Below the outer one it is taken.
    EXPECT_TRUE(ColumnModel::Type(circle, SS_INNER_DIAMETER, 299.0f));
    // The thinnest ring tried, with a wall of 0.5 mm: pi / 4 x (90000 - 89401) = 470 mm2.
    EXPECT_GT(circle->GetFloat(TG_AREA), 0.0f);
}

TEST(ColumnGeometry, MinimumRecordOfTheShape)
{
    ColumnModel model;
    auto* rectangle = dynamic_cast<CBSoyTGQvRec*>(AddGeometry(model, CP_KIND_RECT_COLUMN));
    auto* circle = dynamic_cast<CBSoyTGQvRec*>(AddGeometry(model, CP_KIND_ROUND_COLUMN));
    ASSERT_NE(dynamic_cast<CMinArmRektSoyleRec*>(rectangle->GetColumnMinimum()), nullptr);
    ASSERT_NE(dynamic_cast<CMinArmSirkSoyleRec*>(circle->GetColumnMinimum()), nullptr);
    EXPECT_EQ(rectangle->GetMinimumRecord(), nullptr); // not computed yet

    // 300 x 300 of B35 (fcn 27.3): 0.2 x 90000 x 27.3 / 500 = 982.8 above
    // 0.01 A; 491.4 a side, 3 bars of 16 mm.
    CMinArmSoyleRec* minimum = rectangle->GetColumnMinimum();
    // The diameters go in before the computation, because the number of bars and the stirrup
    // spacing are derived from them.
    minimum->PutFloat(16.0f, CM_MIN_DIAMETER);
    minimum->PutFloat(16.0f, CM_MIN_DIAMETER_1);
    minimum->PutFloat(8.0f, CM_MIN_STIRRUP_DIAMETER);
    ASSERT_EQ(rectangle->ComputeMinimumReinforcement(0), 1);
    // The computation fills the record the geometry already has and makes it available here;
    // before it, this getter gave null.
    EXPECT_EQ(rectangle->GetMinimumRecord(), minimum);
    EXPECT_NEAR(minimum->GetFloat(CM_MIN_AREA), 491.4f, 0.01f);
    EXPECT_NEAR(minimum->GetFloat(CM_MIN_AREA_1), 491.4f, 0.01f);
    // 491.4 / 201.1 = 2.44 bars, rounded up to 3.
    EXPECT_EQ(minimum->GetInt(CM_MIN_BARS), 3);
    EXPECT_EQ(minimum->GetInt(CM_MIN_BARS_1), 3);
    // 15 bar diameters: 15 x 16 = 240 mm.
    EXPECT_FLOAT_EQ(minimum->GetFloat(CM_MIN_STIRRUP_SPACING), 240.0f);
}

// The document's data version decides both whether a file is accepted and whether the list is
// expected in it. 613 is the first version with the list; a version newer than the program's is
// refused.
TEST(ColumnGeometry, FilesUpTo612HoldNoMinimumList)
{
    ColumnModel model;
    auto* rectangle = dynamic_cast<CBSoyTGQvRec*>(AddGeometry(model, CP_KIND_RECT_COLUMN));
    const struct {
        int version;
        int accepted;
        bool withList;
    } cases[] = {{600, 1, false}, {612, 1, false}, {613, 1, true}, {QV_PROGRAM_VERSION, 1, true},
                 {QV_PROGRAM_VERSION + 1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(rectangle->GetFileFormatFlags(flags), c.accepted);
        EXPECT_EQ(rectangle->IsMemberInFile(rectangle->GetColumnMinimumList()), c.withList);
        if (c.accepted) {
            // The flags are set just for the versions without the list. A refused version is left
            // out, as its flags are not checked.
            EXPECT_EQ(flags != 0, !c.withList);
        }
    }
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}

TEST(ColumnGeometry, A612FileReadsWithoutTheListAndGetsANewRecord)
{
    // The geometry written by this program, less its list 295 at the end:
    // the record of a file of data version 612.
    ColumnModel model;
    auto* rectangle = dynamic_cast<CBRSoyTGQvRec*>(AddGeometry(model, CP_KIND_RECT_COLUMN));
    // A width other than the default 300, so that the value found after reading must have come
    // from the file.
    ASSERT_TRUE(ColumnModel::Type(rectangle, RS_WIDTH, 350.0f));
    // Without long-term records, whose own format changed in those versions.
    rectangle->GetMaterialSections()->RemoveAll();
    const std::vector<BYTE> whole = StoreRecord(*rectangle, model.doc);
    std::vector<BYTE> list;
    {
        // The list is stored alone to learn how many bytes it takes at the end of the whole
        // record. Close comes before Detach, since the archive may still hold buffered bytes.
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &model.doc;
        rectangle->GetColumnMinimumList()->Serialize(ar);
        ar.Close();
        list = file.Detach();
    }
    ASSERT_GT(whole.size(), list.size());
    const std::vector<BYTE> old(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(list.size()));

    // The same shortened bytes are read under both versions, so only the version number can make
    // the difference.
    for (const int version : {612, 613}) {
        SCOPED_TRACE(version);
        ColumnModel reader;
        reader.doc.m_nDataVersion = version;
        auto* read = new CBRSoyTGQvRec;
        read->SetDocument(&reader.doc);
        CMemFile file(const_cast<BYTE*>(old.data()), static_cast<UINT>(old.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &reader.doc;
        bool failed = false;
        {
            // Marks the read as part of opening a document; the inner block ends the mark before
            // the checks.
            CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
            try {
                read->Serialize(ar);
            } catch (CException&) {
                failed = true;
            }
        }
        if (version == 613) {
            // A file of 613 holds the list: without it the record is cut short.
            EXPECT_TRUE(failed);
        } else {
            ASSERT_FALSE(failed);
            EXPECT_FLOAT_EQ(read->GetFloat(RS_WIDTH), 350.0f);
            EXPECT_EQ(read->GetColumnMinimumList()->GetCount(), 0);
            // The list is still empty straight after reading. After the reset the geometry has a
            // minimum record of its own shape again.
            read->ResetState(false);
            EXPECT_NE(dynamic_cast<CMinArmRektSoyleRec*>(read->GetColumnMinimum()), nullptr);
        }
        reader.doc.m_nDataVersion = QV_PROGRAM_VERSION;
        delete read;
    }
}
