// The concrete section geometries: area, second moment, notional size,
// centroid, width and the strip table of every kind, the queries on the
// strips, the reactions to edits, the dimensioned figures drawn on a
// recording surface, the T-beam of older files, and a pasted geometry
// whose row names another kind than its record form.
#include "ConcreteModel.h"

#include "concrete/members/CBBjeTGQvRec.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CMinArmBjeRec.h"
#include "concrete/members/CMinArmBoyRec.h"
#include "concrete/members/CMinArmT_BjeRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvProgram.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CGenGeomInfo.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsClipboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Lengths are in millimetres, and the centroid is measured from the lowest edge of the section,
// not from the origin of its coordinates.
struct Expected {
    double area;
    double inertia;
    double notionalSize;
    double height;
    double centroid;
    double width;
};

// Checks the stored fields, the getters and the strip table against the same values. This suits a
// section whose flanges act in full; with reduced acting flanges the field TG_AREA and GetArea
// differ.
void ExpectSection(CBetTGQvRec* geometry, const Expected& e)
{
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_NE(geometry, nullptr);
    // The tolerance is relative because the fields are floats: for an inertia of 5.4e9
    // neighbouring floats lie 512 apart, while the tolerance allows 5400.
    EXPECT_NEAR(geometry->GetFloat(TG_AREA), e.area, 1e-6 * e.area);
    EXPECT_NEAR(geometry->GetFloat(TG_INERTIA), e.inertia, 1e-6 * e.inertia);
    EXPECT_NEAR(geometry->GetNotionalSize(), e.notionalSize, 1e-3);
    EXPECT_NEAR(geometry->GetArea(), e.area, 1e-6 * e.area);
    EXPECT_NEAR(geometry->GetInertia(), e.inertia, 1e-6 * e.inertia);
    EXPECT_NEAR(geometry->GetHeight(), e.height, 1e-9);
    EXPECT_NEAR(geometry->GetCentroidHeight(), e.centroid, 1e-6);
    EXPECT_NEAR(geometry->GetWidth(), e.width, 1e-9);
    // The strips must add up to the whole area, so a strip table left over from earlier dimensions
    // is noticed here.
    double sum = 0.0;
    for (int i = 0; i < CBetTGQvRec::kStrips; ++i)
        sum += geometry->GetStripArea(i);
    EXPECT_NEAR(sum, e.area, 1e-6 * e.area);
}

// Copies the strip areas from the bottom up, so that a test can compare the whole table at once or
// keep it for later.
std::vector<double> Strips(const CBetTGQvRec* geometry)
{
    std::vector<double> strips;
    for (int i = 0; i < CBetTGQvRec::kStrips; ++i)
        strips.push_back(geometry->GetStripArea(i));
    return strips;
}

// Makes a geometry of kind 7 from corner points given as (z, y) in drawing order. The outline is
// closed without repeating the first point.
CBVBjeTGQvRec* Polygon(ConcreteModel& model, const std::vector<std::pair<float, float>>& points)
{
    auto* polygon = dynamic_cast<CBVBjeTGQvRec*>(model.AddGeometry(7));
    for (const auto& [z, y] : points) {
        CQvRecordList* list = polygon->GetPoints();
        CQvRecord* point = list->GetRecordAt(list->AddTail(nullptr));
        point->PutFloat(z, PT_Z);
        point->PutFloat(y, PT_Y);
    }
    // The points were put in directly, not typed, so the section is computed here. The properties
    // come first, and the strip table follows when they report a non-zero result.
    if (polygon->ComputeProperties(0))
        polygon->ComputeStripTable();
    return polygon;
}

// A program whose drawing colours tell their kind.
class CColoursProgram : public IQvProgram {
public:
    // Installs itself as the current program and keeps the one it displaced, which the destructor
    // puts back. Declare it before the model and the drawing so that it outlives both.
    CColoursProgram() : m_previous(SetQvProgram(this)) {}
    ~CColoursProgram() override { SetQvProgram(m_previous); }
    int GetProgramVersion() const override { return QV_PROGRAM_VERSION; }
    CString GetUserInitials() const override { return CString(); }
    COLORREF GetDrawingColor(int kind) const override { return Colour(kind); }
    // Adding 100 makes the kind readable from a recorded call: a pen of colour 106 was asked for
    // as kind 6.
    static COLORREF Colour(int kind) { return static_cast<COLORREF>(100 + kind); }

private:
    IQvProgram* m_previous;
};

CRecordedCall Call(const char* name, std::vector<double> values, const char* text = "")
{
    return {name, std::move(values), text};
}

// Compares the calls one by one in order, with names and texts exact and numbers within 0.001. A
// different number of calls ends the comparison at once, since the indexes would no longer match.
void ExpectCalls(const std::vector<CRecordedCall>& actual, const std::vector<CRecordedCall>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Adds the index of the call to each failure message, as the same call name occurs several
        // times in a figure.
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].text, expected[i].text);
        ASSERT_EQ(actual[i].values.size(), expected[i].values.size()) << expected[i].name;
        for (std::size_t v = 0; v < expected[i].values.size(); ++v)
            EXPECT_NEAR(actual[i].values[v], expected[i].values[v], 1e-3) << expected[i].name << " value " << v;
    }
}

// Gives the name of the object's runtime class, or "(none)" for null, so that a missing record
// shows as a failed comparison instead of a crash.
std::string ClassName(const CObject* object)
{
    return object ? object->GetRuntimeClass()->m_lpszClassName : "(none)";
}

// These are the colours CColoursProgram gives for kinds 6, 0 and 1, held as doubles because
// recorded values are doubles.
constexpr double kOutline = 106;
constexpr double kDimension = 100;
constexpr double kDimensionText = 101;

} // namespace

TEST(ConcreteGeometry, RectangleHasTheValuesOfItsDimensions)
{
    ConcreteModel model;
    CBetTGQvRec* rectangle = model.AddGeometry(5);
    EXPECT_EQ(rectangle->GetInt(TG_KIND), 5);
    EXPECT_EQ(rectangle->GetFloat(RT_WIDTH), 300.0f);
    EXPECT_EQ(rectangle->GetFloat(RT_HEIGHT), 600.0f);
    // The notional size is twice the area over the perimeter: 2 x 180000 / 1800 = 200.
    ExpectSection(rectangle, {180000, 5.4e9, 200, 600, 300, 300});
    // Each of the 20 strips is 600 / 20 = 30 high and 300 wide, which gives 9000.
    EXPECT_EQ(Strips(rectangle), std::vector<double>(20, 9000.0));
    EXPECT_DOUBLE_EQ(rectangle->WidthAt(0.0), 300.0);
    EXPECT_DOUBLE_EQ(rectangle->WidthAt(600.0), 300.0);
    // The limits cut through strips: 150 of height at a width of 300 is 45000, so partial strips
    // must count in proportion.
    EXPECT_NEAR(rectangle->AreaBetween(100.0, 250.0), 45000.0, 1e-6);
    // A width typed in gives the section again.
    ASSERT_TRUE(model.Type(rectangle, RT_WIDTH, 400.0f));
    ExpectSection(rectangle, {240000, 7.2e9, 240, 600, 300, 400});
    // Undo takes the section back, strips and all.
    model.doc.GetUndoList()->BeginAction(IDS_QV_ACTION_PROPERTIES);
    // The earlier change to 400 was made outside this action, so one undo goes back to 400 and not
    // to the initial 300.
    ASSERT_TRUE(model.Type(rectangle, RT_WIDTH, 500.0f));
    model.doc.GetUndoList()->EndAction();
    EXPECT_DOUBLE_EQ(rectangle->WidthAt(300.0), 500.0);
    model.doc.GetUndoList()->Undo();
    EXPECT_EQ(rectangle->GetFloat(RT_WIDTH), 400.0f);
    EXPECT_EQ(rectangle->GetFloat(TG_AREA), 240000.0f);
    // The width at a height comes from the strips, so this shows that they were restored along
    // with the fields.
    EXPECT_DOUBLE_EQ(rectangle->WidthAt(300.0), 400.0);
    // Outside the limits (from 60) nothing changes.
    EXPECT_FALSE(model.Type(rectangle, RT_WIDTH, 50.0f));
    EXPECT_FALSE(model.Type(rectangle, RT_HEIGHT, 20000.0f));
    EXPECT_EQ(rectangle->GetFloat(RT_WIDTH), 400.0f);
    EXPECT_NEAR(rectangle->GetArea(), 240000.0, 1e-6);
}

TEST(ConcreteGeometry, TBeamWithoutOverhangsIsTheRectangleOfItsWeb)
{
    ConcreteModel model;
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(model.AddGeometry(6));
    ASSERT_NE(tbeam, nullptr);
    // The notional size differs from that of the plain rectangle although the shape is the same.
    // The T-beam divides the area by width plus height less the flange thickness of 200, so 180000
    // / 700 gives about 257 instead of 200.
    ExpectSection(tbeam, {180000, 5.4e9, 180000.0 / (300 + 600 - 200), 600, 300, 300});
    EXPECT_EQ(Strips(tbeam), std::vector<double>(20, 9000.0));
    // Without overhangs the measure is the flange thickness times the web width alone.
    EXPECT_NEAR(tbeam->GetFlangeMeasure(), 200.0 * 300.0, 1e-9);
}

TEST(ConcreteGeometry, TBeamStripsFollowTheUndersideOfTheFlange)
{
    ConcreteModel model;
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(model.AddGeometry(6));
    ASSERT_TRUE(model.Type(tbeam, TT_LEFT_FLANGE, 500.0f));
    ASSERT_TRUE(model.Type(tbeam, TT_RIGHT_FLANGE, 500.0f));
    // Flange 1000 x 200 over a web 300 x 600.
    const double area = 380000.0;
    // The two parts are weighted by their areas. The overhangs, 200000 in all, have their centre
    // at 500 and the web its centre at 300, which puts the centroid at about 405.3.
    const double zc = (200000.0 * 500.0 + 180000.0 * 300.0) / area;
    const double inertia = 200.0 * 200.0 * 200.0 * 1000.0 / 12.0 + 600.0 * 600.0 * 600.0 * 300.0 / 12.0 +
                           180000.0 * (300.0 - zc) * (300.0 - zc) + 200000.0 * (500.0 - zc) * (500.0 - zc);
    // The divisor is half the perimeter, 300 + 600 + 1000, less the flange thickness, so the two
    // end faces of the flange do not count: 380000 / 1700 is about 223.5. The width expected is
    // that of the web, not the 1300 of the flange.
    ExpectSection(tbeam, {area, inertia, area / (300 + 600 + 1000 - 200), 600, zc, 300});
    // Thirteen strips of 30 reach up to 390 and lie wholly in the web. The next has 10 of web and
    // 20 of flange: 10 x 300 + 20 x 1300 = 29000. The six above are 30 x 1300 = 39000 each.
    std::vector<double> expected(13, 9000.0);
    expected.push_back(29000.0); // heights 390 to 420, the flange begins at 400
    expected.resize(20, 39000.0);
    EXPECT_EQ(Strips(tbeam), expected);
    EXPECT_DOUBLE_EQ(tbeam->WidthAt(590.0), 1300.0);
    EXPECT_DOUBLE_EQ(tbeam->WidthAt(100.0), 300.0);
    EXPECT_NEAR(tbeam->AreaBetween(390.0, 420.0), 29000.0, 1e-6);
    // Within a strip the area is spread evenly. The true area from 400 to 410 is 13000, but a
    // third of the mixed strip's 29000 is given.
    EXPECT_NEAR(tbeam->AreaBetween(400.0, 410.0), 29000.0 / 3.0, 1e-6);
    EXPECT_NEAR(tbeam->AreaBetween(0.0, 600.0), area, 1e-6);
    // Heights outside the section are clipped to it, and limits in reverse order give zero, not a
    // negative area.
    EXPECT_NEAR(tbeam->AreaBetween(-50.0, 700.0), area, 1e-6);
    EXPECT_EQ(tbeam->AreaBetween(300.0, 200.0), 0.0);
    EXPECT_NEAR(tbeam->GetFlangeMeasure(), 200.0 * 1300.0, 1e-9);
    EXPECT_FALSE(model.Type(tbeam, TT_LEFT_FLANGE, -1.0f));
}

TEST(ConcreteGeometry, PolygonInEitherDirectionGivesTheSameSection)
{
    // Both lists describe the same rectangle. The direction decides the sign of a sum taken round
    // the outline, so the results must not depend on it.
    const std::vector<std::pair<float, float>> clockwise = {{0, 0}, {0, 600}, {300, 600}, {300, 0}};
    const std::vector<std::pair<float, float>> anticlockwise = {{0, 0}, {300, 0}, {300, 600}, {0, 600}};
    for (const auto& points : {clockwise, anticlockwise}) {
        ConcreteModel model;
        CBVBjeTGQvRec* polygon = Polygon(model, points);
        ExpectSection(polygon, {180000, 5.4e9, 200, 600, 300, 300});
        for (const double strip : Strips(polygon))
            EXPECT_NEAR(strip, 9000.0, 1e-6);
    }
    // An L-shape away from the origin: 400 x 100 under a web 100 x 400.
    ConcreteModel model;
    CBVBjeTGQvRec* l = Polygon(model, {{50, -200}, {450, -200}, {450, -100}, {150, -100}, {150, 300}, {50, 300}});
    // Both parts have an area of 40000, with centres at 50 and 300 above the bottom, so the common
    // centroid is at 175 and each part lies 125 from it.
    const double inertia = 400.0 * 1e6 / 12.0 + 40000.0 * 125.0 * 125.0 + 100.0 * 64e6 / 12.0 + 40000.0 * 125.0 * 125.0;
    ExpectSection(l, {80000, inertia, 2.0 * 80000.0 / 1800.0, 500, 175, 300});
    const std::vector<double> strips = Strips(l);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(strips[i], i < 4 ? 10000.0 : 2500.0, 1e-6) << i;
    EXPECT_NEAR(l->WidthAt(50.0), 400.0, 1e-9);
    EXPECT_NEAR(l->WidthAt(450.0), 100.0, 1e-9);
}

TEST(ConcreteGeometry, PolygonOfFewerThanThreePointsKeepsItsValues)
{
    ConcreteModel model;
    CBVBjeTGQvRec* polygon = Polygon(model, {{0, 0}, {300, 0}, {300, 600}, {0, 600}});
    // The last point goes first, so that index 2 still means the third corner afterwards.
    polygon->GetPoints()->RemoveAtIndex(3);
    polygon->GetPoints()->RemoveAtIndex(2);
    // Two points enclose no area. Both computations still return 1, but the values of the former
    // rectangle stay as they were.
    EXPECT_EQ(polygon->ComputeProperties(0), 1);
    EXPECT_EQ(polygon->ComputeStripTable(), 1);
    ExpectSection(polygon, {180000, 5.4e9, 200, 600, 300, 300});
    // A new polygon without points asks no division of its empty strips.
    ConcreteModel empty;
    CBVBjeTGQvRec* none = Polygon(empty, {});
    EXPECT_EQ(none->WidthAt(100.0), 0.0);
    EXPECT_EQ(none->AreaBetween(0.0, 100.0), 0.0);
    // A vertex typed in reshapes the section; out of range it is refused.
    CQvRecord* corner = polygon->GetPoints()->GetAt(1);
    EXPECT_FALSE(model.Type(corner, PT_Z, 20000.0f));
    const POSITION at = polygon->GetPoints()->AddTail(nullptr);
    CQvRecord* third = polygon->GetPoints()->GetRecordAt(at);
    // The height is put in silently and the Z value is then typed, so the typed value finds the
    // triangle (0, 0), (300, 0), (300, 300) complete.
    third->PutFloat(300.0f, PT_Y);
    ASSERT_TRUE(model.Type(third, PT_Z, 300.0f));
    // The right-angled triangle has the area 300 x 300 / 2, its centroid a third of the height
    // above the base, and a perimeter of two sides of 300 and a diagonal of about 424.
    ExpectSection(polygon, {45000, 300.0 * 300.0 * 300.0 * 300.0 / 36.0, 2.0 * 45000.0 / (600.0 + 300.0 * std::sqrt(2.0)),
                            300, 100, 300});
}

TEST(ConcreteGeometry, SlabsAreStripsOneMetreWide)
{
    // Kinds 3 and 11 must behave alike as sections, so both go through the same checks.
    for (const int kind : {3, 11}) {
        SCOPED_TRACE(kind);
        ConcreteModel model;
        CBetTGQvRec* slab = model.AddGeometry(kind);
        EXPECT_EQ(slab->GetInt(TG_KIND), kind);
        EXPECT_EQ(slab->GetFloat(DT_THICKNESS), 200.0f);
        // The notional size equals the thickness: only the upper and lower faces count, so 2 x
        // 200000 / 2000 = 200. The side faces of the metre strip are left out.
        ExpectSection(slab, {200000, 1000.0 * 200.0 * 200.0 * 200.0 / 12.0, 200, 200, 100, 1000});
        EXPECT_EQ(Strips(slab), std::vector<double>(20, 10000.0));
        EXPECT_EQ(slab->GetChildList(CM_LIST_SLAB_MINIMUM)[0]->GetCount(), 1);
        ASSERT_TRUE(model.Type(slab, DT_THICKNESS, 250.0f));
        ExpectSection(slab, {250000, 1000.0 * 250.0 * 250.0 * 250.0 / 12.0, 250, 250, 125, 1000});
        // The lower limit of the thickness lies above 59, and a refused value leaves the 250 in
        // place.
        EXPECT_FALSE(model.Type(slab, DT_THICKNESS, 59.0f));
        EXPECT_EQ(slab->GetFlangeMeasure(), 0.0);
    }
}

TEST(ConcreteGeometry, BeamsOwnTheirMinimumRecords)
{
    ConcreteModel model;
    auto* beam = dynamic_cast<CBBjeTGQvRec*>(model.AddGeometry(5));
    ASSERT_NE(beam, nullptr);
    EXPECT_NE(beam->GetStirrupMinimum(), nullptr);
    // The runtime class is compared because the T-beam must have its own kind of minimum record,
    // not just one that fits the base type.
    EXPECT_EQ(ClassName(beam->GetBeamMinimum()), "CMinArmBjeRec");
    auto* tbeam = dynamic_cast<CBBjeTGQvRec*>(model.AddGeometry(6));
    EXPECT_EQ(ClassName(tbeam->GetBeamMinimum()), "CMinArmT_BjeRec");
    // Not computed yet: no minimum to show.
    EXPECT_EQ(beam->GetMinimumRecord(), nullptr);
    // The records exist from the start, but the getter for the beam minimum gives null until this
    // computation has been made.
    EXPECT_EQ(beam->ComputeMinimumReinforcement(0), 1);
    EXPECT_EQ(beam->GetMinimumRecord(), static_cast<CQvRecord*>(beam->GetBeamMinimum()));
    EXPECT_EQ(beam->GetStirrupMinimumRecord(), static_cast<CQvRecord*>(beam->GetStirrupMinimum()));
}

TEST(ConcreteGeometry, KindChangeKeepsTheLongTermRecords)
{
    ConcreteModel model;
    CBetTGQvRec* rectangle = model.AddGeometry(5);
    CBMatSniRec* section = rectangle->FindMaterialSection(model.Material());
    ASSERT_NE(section, nullptr);
    // A creep value typed by hand cannot be derived again from the new shape, which makes it a
    // good sign of whether the record was carried over.
    ASSERT_TRUE(model.Type(section, MS_CREEP, 1.5f));
    // The change makes a new object in the same place in the list, so callers must go on with the
    // returned pointer and not with the old rectangle.
    CQvRecord* replaced = rectangle->ChangeKind(6, TG_KIND);
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(replaced);
    ASSERT_NE(tbeam, nullptr);
    EXPECT_EQ(model.Geometry(0), tbeam);
    EXPECT_EQ(tbeam->GetInt(TG_KIND), 6);
    ASSERT_EQ(tbeam->GetMaterialSections()->GetCount(), 1);
    CBMatSniRec* copied = tbeam->FindMaterialSection(model.Material());
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->GetCreep(), 1.5f);
    // The store of deleted records is shared by the whole program and outlives this model. Its
    // records are released here while their document still exists.
    CQvDeletedRecords::Instance().DeleteRecordsOf(&model.doc);
}

TEST(ConcreteGeometry, TBeamActingFlangesChangeTheStripsButNotTheModel)
{
    ConcreteModel model;
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(model.AddGeometry(6));
    ASSERT_TRUE(model.Type(tbeam, TT_LEFT_FLANGE, 500.0f));
    ASSERT_TRUE(model.Type(tbeam, TT_RIGHT_FLANGE, 500.0f));
    const std::vector<double> whole = Strips(tbeam);
    // 250 mm acting on each side: a flange 800 x 200 over the web 300 x 600.
    tbeam->SetActingFlanges(250.0f, 250.0f);
    EXPECT_NEAR(tbeam->GetArea(), 280000.0, 1e-6);
    EXPECT_NEAR(tbeam->GetFlangeMeasure(), 200.0 * 800.0, 1e-9);
    EXPECT_DOUBLE_EQ(tbeam->WidthAt(590.0), 800.0);
    EXPECT_EQ(tbeam->GetFloat(TG_AREA), 380000.0f); // the statics keep the user's section
    // Setting the full overhangs again must give back exactly the first strips, with no remainder
    // from the reduced state.
    tbeam->SetActingFlanges(500.0f, 500.0f);
    EXPECT_EQ(Strips(tbeam), whole);
    EXPECT_NEAR(tbeam->GetArea(), 380000.0, 1e-6);
}

TEST(ConcreteGeometry, TBeamOfAnOlderFileGetsTheTBeamMinimum)
{
    ConcreteModel model;
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(model.AddGeometry(6));
    CQvRecordList* list = tbeam->GetBeamMinimumList();
    list->RemoveAll();
    // A T-beam with the minimum record of an ordinary beam is set up by hand, with three values
    // that differ from each other so that a mix-up in copying shows.
    auto* old = new CMinArmBjeRec;
    list->AddTail(old);
    old->PutFloat(412.5f, MB_BOTTOM_AREA);
    old->PutInt(3, MB_BOTTOM_BARS);
    old->PutFloat(1.5f, MB_SIDE);

    // The list hook is the sign that the minimum list needs conversion. Version 613 does not ask
    // for it and 612 does, so the boundary is tested on both sides.
    model.doc.m_nDataVersion = 613;
    int flags = 0;
    EXPECT_EQ(tbeam->GetFileFormatFlags(flags), 1);
    EXPECT_EQ(flags & QV_FILE_LIST_HOOK, 0);
    model.doc.m_nDataVersion = 612;
    flags = 0;
    EXPECT_EQ(tbeam->GetFileFormatFlags(flags), 1);
    EXPECT_NE(flags & QV_FILE_LIST_HOOK, 0);
    {
        // The conversion runs while the states are reset as part of opening a document, with the
        // data version still at 612. The scope ends before the version is set back.
        CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
        tbeam->ResetStatesDeep();
    }
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    ASSERT_EQ(list->GetCount(), 1);
    auto* replacement = dynamic_cast<CMinArmT_BjeRec*>(list->GetAt(0));
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->GetFloat(MB_BOTTOM_AREA), 412.5f);
    EXPECT_EQ(replacement->GetInt(MB_BOTTOM_BARS), 3);
    EXPECT_EQ(replacement->GetFloat(MB_SIDE), 1.5f);
    // The replaced record is kept in the store of deleted records, so the pointer is still valid
    // for this lookup.
    EXPECT_NE(CQvDeletedRecords::Instance().Find(old), nullptr);
    // The undo list must be left running after the conversion, or later edits could not be undone.
    EXPECT_FALSE(model.doc.GetUndoList()->IsSuspended());
    CQvDeletedRecords::Instance().DeleteRecordsOf(&model.doc);
}

TEST(ConcreteGeometry, FiguresOfTheKindsWithTheirDimensions)
{
    CColoursProgram program;
    ConcreteModel model;
    CRecordingDrawing drawing;

    CBetTGQvRec* rectangle = model.AddGeometry(5);
    rectangle->BeginFigure(drawing, 0);
    rectangle->BeginFigure(drawing, 1);
    rectangle->DrawFigure(drawing, false);
    // The margin is a tenth of the larger dimension, here 60, so the figure spans 60 to 360 and 60
    // to 660. Mode 1 moves it sideways to 150 without changing its size. The dimension lines lie
    // at -60, within the margin.
    ExpectCalls(drawing.calls,
                {Call("BeginFigure", {500, 500, 40, 40, 60, 60, 360, 660, 52}),
                 Call("BeginFigure", {500, 500, 40, 40, 150, 60, 450, 660, 52}),
                 Call("PushPenStyle", {0, 0, kOutline, 1}), Call("Rectangle", {0, 600, 300, 0}), Call("PopPen", {}),
                 Call("PushPenStyle", {0, 0, kDimension, 1}), Call("PushTextColor", {kDimensionText, 1}),
                 Call("DrawDimension", {-60, 0, -60, 600, 600, 35}, "h = %.0f"),
                 Call("DrawDimension", {0, -60, 300, -60, 300, 35}, "b = %.0f"), Call("PopTextColor", {}),
                 Call("PopPen", {})});

    drawing.Clear();
    // With true, the outline is drawn alone, without the dimensions and their colours.
    rectangle->DrawFigure(drawing, true);
    EXPECT_EQ(drawing.Names(), (std::vector<std::string>{"PushPenStyle", "Rectangle", "PopPen"}));

    drawing.Clear();
    CBetTGQvRec* slab = model.AddGeometry(3);
    slab->BeginFigure(drawing, 0);
    slab->DrawFigure(drawing, false);
    // The slab has no end faces. Its sides are drawn in pen style 1 and run 100 past both
    // surfaces, from -100 to 300, to show that it continues.
    ExpectCalls(drawing.calls,
                {Call("BeginFigure", {500, 500, 40, 40, 100, 100, 1100, 300, 52}),
                 Call("PushPenStyle", {0, 0, kOutline, 1}), Call("MoveTo", {0, 0}), Call("LineTo", {1000, 0}),
                 Call("MoveTo", {0, 200}), Call("LineTo", {1000, 200}), Call("PopPen", {}),
                 Call("PushPenStyle", {1, 0, kOutline, 1}), Call("MoveTo", {0, -100}), Call("LineTo", {0, 300}),
                 Call("MoveTo", {1000, -100}), Call("LineTo", {1000, 300}), Call("PopPen", {}),
                 Call("PushPenStyle", {0, 0, kDimension, 1}), Call("PushTextColor", {kDimensionText, 1}),
                 Call("DrawDimension", {-100, 0, -100, 200, 200, 35}, "t = %.0f"), Call("PopTextColor", {}),
                 Call("PopPen", {})});

    drawing.Clear();
    CBetTGQvRec* tbeam = model.AddGeometry(6);
    ASSERT_TRUE(model.Type(tbeam, TT_LEFT_FLANGE, 500.0f));
    ASSERT_TRUE(model.Type(tbeam, TT_RIGHT_FLANGE, 500.0f));
    tbeam->BeginFigure(drawing, 0);
    tbeam->DrawFigure(drawing, false);
    // The left margin is 260, twice the usual 130, because two dimension lines stand there: the
    // height at -260 and the flange thickness at -130.
    ExpectCalls(drawing.calls,
                {Call("BeginFigure", {1000, 1000, 40, 40, 260, 130, 1560, 730, 52}),
                 Call("PushPenStyle", {0, 0, kOutline, 1}),
                 Call("Polyline", {500, 0, 800, 0, 800, 400, 1300, 400, 1300, 600, 0, 600, 0, 400, 500, 400, 500, 0}),
                 Call("PopPen", {}), Call("PushPenStyle", {0, 0, kDimension, 1}),
                 Call("PushTextColor", {kDimensionText, 1}),
                 Call("DrawDimension", {-260, 0, -260, 600, 600, 35}, "h = %.0f"),
                 Call("DrawDimension", {-130, 400, -130, 600, 200, 35}, "t = %.0f"),
                 Call("DrawDimension", {0, -130, 500, -130, 500, 35}, "bfv = %.0f"),
                 Call("DrawDimension", {500, -130, 800, -130, 300, 35}, "b = %.0f"),
                 Call("DrawDimension", {800, -130, 1300, -130, 500, 35}, "bfh = %.0f"), Call("PopTextColor", {}),
                 Call("PopPen", {})});

    drawing.Clear();
    CBVBjeTGQvRec* l = Polygon(model, {{50, -200}, {450, -200}, {450, -100}, {150, -100}, {150, 300}, {50, 300}});
    l->BeginFigure(drawing, 0);
    l->BeginFigure(drawing, 1);
    l->DrawFigure(drawing, false);
    // The corners are moved so that the lowest Z and Y become 0: (50, -200) is drawn at (0, 0).
    // The outline repeats its first point to close.
    std::vector<CRecordedCall> expected = {
        Call("BeginFigure", {500, 500, 60, 60, 50, 50, 450, 550, 52}),
        Call("BeginFigure", {1000, 500, 60, 60, 125, 50, 525, 550, 52}),
        Call("PushPenStyle", {0, 0, kOutline, 1}),
        Call("Polyline", {0, 0, 400, 0, 400, 100, 100, 100, 100, 500, 0, 500, 0, 0}),
        Call("PopPen", {})};
    const double corners[][2] = {{0, 0}, {400, 0}, {400, 100}, {100, 100}, {100, 500}, {0, 500}};
    // Corners are numbered from 1 in the order of the points, and the repeated closing point gets
    // no mark.
    for (int i = 0; i < 6; ++i)
        expected.push_back(Call("DrawNodeMark", {corners[i][0], corners[i][1], 104, 105, -1, double(i + 1), 29}));
    for (const CRecordedCall& call :
         {Call("PushPenStyle", {0, 0, 102, 1}), Call("PushTextColor", {103, 1}),
          Call("DrawArrowLabel", {-50, -50, 100, -50, 256}, "Z"), Call("DrawArrowLabel", {-50, -50, -50, 100, 256}, "Y"),
          Call("PopTextColor", {}), Call("PopPen", {})})
        expected.push_back(call);
    ExpectCalls(drawing.calls, expected);
}

TEST(ConcreteGeometry, APastedGeometryWhoseRowNamesAnotherKindIsRefused)
{
    // The record form of a rectangle whose row is that of a slab: the row's
    // kind would replace the new rectangle by a slab and give the
    // rectangle, out of the list, the row's values.
    ConcreteModel model;
    model.AddGeometry(5);
    CBetTGQvRec* slab = model.AddGeometry(3);
    CSharedFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The stream starts with the record form, 5 for a rectangle, and the rows copied after it
        // are those of the slab, of kind 3.
        ar << 5;
        CGenGeomInfo layout;
        layout.BindRecord(slab);
        layout.CopyRows(ar);
        // The layout lets go of the slab before it is destroyed. The archive then ends with the
        // block, which writes out its buffer before the file is detached.
        layout.SetSource(nullptr);
    }
    auto* data = new COleDataSource;
    data->CacheGlobalData(static_cast<CLIPFORMAT>(StaticsClipboardFormat(StaticsFormat::kOneSectionGeometry)),
                          file.Detach());
    data->SetClipboard();
    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    CTverrGeomKBList* geometries = model.run->GetSectionGeometries();
    // Clears earlier messages, so that the text checked below can come only from this paste.
    TestResponder().Reset();
    EXPECT_EQ(geometries->Paste(clipboard), QvPasteResult::kFailed);
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Dette gikk til @&* @@£$!"});
    // A refused paste must leave no trace: still two geometries, the same slab object in its
    // place, and no step in the undo list.
    ASSERT_EQ(geometries->GetCount(), 2);
    EXPECT_EQ(geometries->GetAt(1), slab);
    EXPECT_EQ(model.doc.GetUndoList()->GetUndoCount(), 0);
}
