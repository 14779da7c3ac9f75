// The column members and sections: the section each member kind makes,
// the lists of a section by type id, its two sets of reinforcement and
// their copies, the selection of a set with the effective length and the
// creep number, the bars in tension and the effective depths, and the
// drawings of the geometries and the sections.
#include "ColumnModel.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmNodvBoyle.h"
#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmSSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBRSoyTGQvRec.h"
#include "concrete/plates/CBSSoyStav.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CBSSoylTverr.h"
#include "concrete/plates/CBTMinArmSoyleRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

TEST(ColumnSection, MembersMakeTheSectionsOfTheirKind)
{
    const struct {
        int kind;
        const char* section;
    } cases[] = {{CP_KIND_RECT_COLUMN, "CBRSoylTverr"}, {CP_KIND_ROUND_COLUMN, "CBSSoylTverr"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ColumnModel model(c.kind);
        ASSERT_NE(model.section, nullptr);
        EXPECT_STREQ(model.section->GetRuntimeClass()->m_lpszClassName, c.section);
        EXPECT_EQ(model.member->GetInt(SB_KIND), c.kind);
        EXPECT_EQ(model.section->GetKindCode(), c.kind);
        EXPECT_EQ(model.section->IsColumnSection(), 1);
        EXPECT_EQ(model.geometry->GetInt(TG_KIND), c.kind);
    }
}

TEST(ColumnSection, ListsByTypeId)
{
    ColumnModel rectangle;
    // The section addresses its results as 273 and 274, made as 275 and 276.
    const struct {
        int typeId;
        const char* list;
        const char* record;
    } lists[] = {{CM_LIST_REQUIRED_STIRRUPS, "CBTArmNodvBoyle", "CBTArmBQvRec"},
                 {CM_LIST_GIVEN_STIRRUPS, "CBTArmBoyleRec", "CBTArmBQvRec"},
                 {CP_LIST_CAPACITY_RESULTS, "CQvRecordList", "CBTKapSResult"},
                 {CP_LIST_CRACK_RESULTS, "CQvRecordList", "CBTRisSResult"},
                 {CP_LIST_INTERACTION, "CQvRecordList", "CBNMResult"},
                 {CP_LIST_STIFFNESS, "CQvRecordList", "CBStiResult"},
                 {CM_LIST_REQUIRED_TOP, "CBTArmNodvStrekk", "CBTArmSQvRec"},
                 {CM_LIST_REQUIRED_BOTTOM, "CBTArmNodvStrekk", "CBTArmSQvRec"},
                 {CM_LIST_GIVEN_TOP, "CBTArmStrekk", "CBTArmSQvRec"},
                 {CM_LIST_GIVEN_BOTTOM, "CBTArmStrekk", "CBTArmSQvRec"},
                 {ST_LIST_CAPACITY_SECTIONS, "CQvRecordList", "CTKapSSnittRec"},
                 {ST_LIST_CRACK_SECTIONS, "CQvRecordList", "CTRisSSnittRec"},
                 {CM_LIST_SECTION_MINIMUM, "CQvRecordList", "CBTMinArmR_SoyRec"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.typeId);
        CQvRecordList* list = rectangle.List(l.typeId);
        ASSERT_NE(list, nullptr);
        EXPECT_STREQ(list->GetRuntimeClass()->m_lpszClassName, l.list);
        EXPECT_EQ(rectangle.section->GetChildListType(list), l.typeId);
        CQvRecord* record = rectangle.section->CreateChild(list, 0, 0);
        ASSERT_NE(record, nullptr);
        EXPECT_STREQ(record->GetRuntimeClass()->m_lpszClassName, l.record);
        delete record;
    }
    EXPECT_EQ(rectangle.List(CP_LIST_REQUIRED_BARS), nullptr);

    ColumnModel circle(CP_KIND_ROUND_COLUMN);
    for (const int typeId : {CP_LIST_REQUIRED_BARS, CP_LIST_GIVEN_BARS}) {
        CQvRecordList* list = circle.List(typeId);
        ASSERT_NE(list, nullptr);
        CQvRecord* record = circle.section->CreateChild(list, 0, 0);
        EXPECT_NE(dynamic_cast<CBTArmSSQvRec*>(record), nullptr);
        delete record;
    }
    EXPECT_NE(dynamic_cast<CBTArmNodvStrekk*>(circle.List(CP_LIST_REQUIRED_BARS)), nullptr);
    EXPECT_EQ(circle.List(CM_LIST_GIVEN_TOP), nullptr);
    // A new section has a stirrup record in either stirrup list.
    for (const int typeId : {CM_LIST_REQUIRED_STIRRUPS, CM_LIST_GIVEN_STIRRUPS})
        EXPECT_EQ(circle.List(typeId)->GetCount(), 1);
}

TEST(ColumnSection, FacesOfTheBarLists)
{
    ColumnModel rectangle;
    for (const auto& [typeId, face] : {std::pair{CM_LIST_REQUIRED_TOP, 0}, std::pair{CM_LIST_GIVEN_TOP, 0},
                                       std::pair{CM_LIST_REQUIRED_BOTTOM, 1}, std::pair{CM_LIST_GIVEN_BOTTOM, 1}})
        EXPECT_EQ(dynamic_cast<CBTArmStrekk*>(rectangle.List(typeId))->GetFaceFlag(), face);
    ColumnModel circle(CP_KIND_ROUND_COLUMN);
    for (const int typeId : {CP_LIST_REQUIRED_BARS, CP_LIST_GIVEN_BARS})
        EXPECT_EQ(dynamic_cast<CBTArmStrekk*>(circle.List(typeId))->GetFaceFlag(), 1);
    // The top bars lie at the top: their level is h less their distance.
    CBTArmSQvRec* top = ColumnModel::AddBars(rectangle.section->GetBarList(false), 20.0f, 2, 60.0f);
    EXPECT_DOUBLE_EQ(top->LevelAboveBottom(rectangle.geometry, -1), 340.0);
    EXPECT_DOUBLE_EQ(rectangle.section->GetEffectiveDepth(0), 340.0);
    EXPECT_DOUBLE_EQ(rectangle.section->GetEffectiveDepth(1), 400.0); // no bottom bars: h
}

TEST(ColumnSection, SelectingASet)
{
    ColumnModel model;
    CBSoyleTverr* section = model.section;
    // Set 2 without bars: nothing to check.
    EXPECT_FALSE(section->SelectReinforcementSet(2));
    EXPECT_EQ(section->GetBarList(true), model.List(CM_LIST_GIVEN_BOTTOM));
    EXPECT_EQ(section->GetBarList(false), model.List(CM_LIST_GIVEN_TOP));
    EXPECT_EQ(section->GetStirrupList(), model.List(CM_LIST_GIVEN_STIRRUPS));
    model.AddStandardBars();
    EXPECT_TRUE(section->SelectReinforcementSet(2));
    EXPECT_FALSE(section->SelectReinforcementSet(1));
    EXPECT_EQ(section->GetBarList(true), model.List(CM_LIST_REQUIRED_BOTTOM));
    EXPECT_EQ(section->GetStirrupList(), model.List(CM_LIST_REQUIRED_STIRRUPS));
    // The effective length of the member (length x factor), the creep
    // number of the geometry's long-term record.
    model.member->PutFloat(4000.0f, SB_LENGTH);
    model.member->PutFloat(0.7f, SB_FACTOR_3);
    model.geometry->FindMaterialSection(model.Material())->PutFloat(1.8f, MS_CREEP);
    section->SelectReinforcementSet(1);
    EXPECT_NEAR(section->GetEffectiveLength(), 2800.0, 1e-3);
    EXPECT_NEAR(section->GetCreep(), 1.8, 1e-6);
    // The bar element's walks select the sets too: the design set 1, the
    // checks set 2.
    EXPECT_TRUE(section->SelectBarLists(1));
    EXPECT_EQ(section->GetBarList(true), model.List(CM_LIST_REQUIRED_BOTTOM));
    EXPECT_TRUE(section->SelectBarLists(4));
    EXPECT_EQ(section->GetBarList(true), model.List(CM_LIST_GIVEN_BOTTOM));
}

TEST(ColumnSection, CopiesBetweenTheSets)
{
    const int kinds[] = {CP_KIND_RECT_COLUMN, CP_KIND_ROUND_COLUMN};
    for (const int kind : kinds) {
        SCOPED_TRACE(kind);
        ColumnModel model(kind);
        CBSoyleTverr* section = model.section;
        model.AddStandardBars();
        model.SetStirrups(12.0f, 2, 175.0f);
        const double bottom = section->GetBarList(true)->TotalArea();
        const double top = section->GetBarList(false)->TotalArea();
        EXPECT_EQ(section->CopySetTwoToOne(), 1);
        section->SelectReinforcementSet(1);
        EXPECT_NEAR(section->GetBarList(true)->TotalArea(), bottom, 1e-9);
        EXPECT_NEAR(section->GetBarList(false)->TotalArea(), top, 1e-9);
        EXPECT_FLOAT_EQ(section->GetStirrupList()->GetFirstStirrup()->GetFloat(BQ_SPACING), 175.0f);
        // Set 1 grows; copied back, set 2 takes it.
        ASSERT_EQ(section->AddReinforcementStep(), 0);
        const double grown = section->ActiveBarArea();
        EXPECT_GT(grown, bottom + (kind == CP_KIND_ROUND_COLUMN ? 0.0 : top));
        EXPECT_EQ(section->CopySetOneToTwo(), 1);
        section->SelectReinforcementSet(2);
        EXPECT_NEAR(section->ActiveBarArea(), grown, 1e-9);
        // Set 1 emptied; set 2 keeps its bars.
        EXPECT_EQ(section->ClearSetOne(), 1);
        EXPECT_TRUE(section->ClearFirstPair());
        EXPECT_NEAR(section->ActiveBarArea(), grown, 1e-9);
        section->SelectReinforcementSet(1);
        EXPECT_DOUBLE_EQ(section->ActiveBarArea(), 0.0);
    }
}

TEST(ColumnSection, BarsInTension)
{
    // A rectangular column: the bottom bars (side 0) when Mg + 0.6 Mp is
    // above 0, else the top bars (side 1); a circular one its bars, side 1.
    ColumnModel model;
    model.AddStandardBars();
    const struct {
        float mg, mp;
        int side;
    } cases[] = {{10.0f, 0.0f, 0}, {10.0f, -16.0f, 0}, {10.0f, -17.0f, 1}, {0.0f, 0.0f, 1}, {-5.0f, 0.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mg);
        SCOPED_TRACE(c.mp);
        CTKapSSnittRec* combination = model.AddCapacity(c.mg, 0.0f, c.mp);
        int side = -1;
        CBTArmStrekk* bars = model.section->GetTensionBars(*combination, side);
        EXPECT_EQ(side, c.side);
        EXPECT_EQ(bars, model.section->GetBarList(c.side == 0));
    }
    ColumnModel circle(CP_KIND_ROUND_COLUMN);
    int side = -1;
    EXPECT_EQ(circle.section->GetTensionBars(*circle.AddCapacity(10.0f, 0.0f), side), circle.section->GetBarList(true));
    EXPECT_EQ(side, 1);
    // The circle's depth: to its outermost bars.
    circle.AddStandardBars();
    EXPECT_DOUBLE_EQ(circle.section->GetEffectiveDepth(0), 350.0);
    EXPECT_FALSE(circle.section->HasUnequalFaces());
}

TEST(ColumnSection, UnequalFacesWarnWhenTheLargerBarsAreCompressed)
{
    const struct {
        int bottomBars, topBars;
        float m; // kNm
        bool warns;
    } cases[] = {{4, 2, -10.0f, true}, {4, 2, 10.0f, false}, {2, 4, 10.0f, true},
                 {2, 4, -10.0f, false}, {4, 4, -10.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        ColumnModel model;
        ColumnModel::AddBars(model.section->GetBarList(true), 20.0f, c.bottomBars, 50.0f);
        ColumnModel::AddBars(model.section->GetBarList(false), 20.0f, c.topBars, 50.0f);
        EXPECT_EQ(model.section->HasUnequalFaces(), c.bottomBars != c.topBars);
        model.section->CheckUnequalFaces(c.m * 1e6);
        EXPECT_EQ((model.doc.GetShownWarnings(0) & CW_UNEQUAL_FACES) != 0, c.warns);
    }
}

TEST(ColumnSection, DrawingsOfGeometriesAndSections)
{
    // A rectangular column is drawn turned, as its bars are: 300 wide and
    // 500 high, its height across.
    ColumnModel model;
    ASSERT_TRUE(ColumnModel::Type(model.geometry, RS_WIDTH, 300.0f));
    ASSERT_TRUE(ColumnModel::Type(model.geometry, RS_HEIGHT, 500.0f));
    CRecordingDrawing drawing;
    model.geometry->BeginFigure(drawing, 0);
    model.geometry->DrawFigure(drawing, false);
    auto frames = drawing.CallsOf("BeginFigure");
    ASSERT_EQ(frames.size(), 1u);
    // The window from (-50, -150) over 600 x 500: a tenth of 500 on either
    // side and above, three tenths below for the dimensions.
    EXPECT_EQ(frames[0].values[4], 50.0);
    EXPECT_EQ(frames[0].values[5], 150.0);
    EXPECT_EQ(frames[0].values[6], 600.0);
    EXPECT_EQ(frames[0].values[7], 500.0);
    // With its bars: two and a half tenths above for their labels.
    drawing.Clear();
    model.geometry->BeginFigure(drawing, 1);
    frames = drawing.CallsOf("BeginFigure");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].values[5], 50.0);
    EXPECT_EQ(frames[0].values[6], 600.0);
    EXPECT_EQ(frames[0].values[7], 300.0 + 50.0 + 125.0);
    drawing.Clear();
    model.geometry->BeginFigure(drawing, 0);
    model.geometry->DrawFigure(drawing, false);
    auto dimensions = drawing.CallsOf("DrawDimension");
    ASSERT_EQ(dimensions.size(), 2u);
    EXPECT_EQ(dimensions[0].text, "b = %.0f");
    EXPECT_EQ(dimensions[1].text, "h = %.0f");
    EXPECT_EQ(dimensions[1].values[4], 500.0);
    const auto outline = drawing.CallsOf("Rectangle");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].values, (std::vector<double>{0.0, 300.0, 500.0, 0.0}));
    // The bottom bars at the left, 50 mm from that side.
    ColumnModel::AddBars(model.section->GetBarList(true), 20.0f, 2, 50.0f);
    drawing.Clear();
    model.section->Draw(drawing, 1);
    bool left = false;
    for (const CRecordedCall& call : drawing.CallsOf("Ellipse"))
        left = left || std::abs((call.values[0] + call.values[2]) / 2.0 - 50.0) < 1e-3;
    for (const CRecordedCall& call : drawing.CallsOf("Circle"))
        left = left || std::abs(call.values[0] - 50.0) < 1e-3;
    EXPECT_TRUE(left);
    ASSERT_TRUE(ColumnModel::Type(model.geometry, RS_WIDTH, 400.0f));
    ASSERT_TRUE(ColumnModel::Type(model.geometry, RS_HEIGHT, 400.0f));
    model.section->GetBarList(true)->RemoveAll();

    // The section in mode 1: the outline, the bars of set 2, the stirrups.
    model.AddStandardBars();
    drawing.Clear();
    model.section->Draw(drawing, 1);
    EXPECT_EQ(drawing.CallsOf("Rectangle").size(), 1u);
    EXPECT_TRUE(drawing.CallsOf("DrawDimension").empty());
    EXPECT_TRUE(drawing.CallsOf("RoundRect").empty());
    EXPECT_EQ(drawing.CallsOf("Polyline").size(), 2u); // the faces of the stirrup
    EXPECT_GE(drawing.CallsOf("Ellipse").size() + drawing.CallsOf("Circle").size(), 8u);

    ColumnModel circle(CP_KIND_ROUND_COLUMN);
    ASSERT_TRUE(ColumnModel::Type(circle.geometry, SS_INNER_DIAMETER, 100.0f));
    drawing.Clear();
    circle.geometry->BeginFigure(drawing, 0);
    circle.geometry->DrawFigure(drawing, false);
    EXPECT_EQ(drawing.CallsOf("Ellipse").size(), 2u); // outer and inner face
    dimensions = drawing.CallsOf("DrawDimension");
    ASSERT_EQ(dimensions.size(), 2u);
    EXPECT_EQ(dimensions[0].text, "d = %0.f");
    EXPECT_EQ(dimensions[1].text, "di = %0.f");
    ASSERT_TRUE(ColumnModel::Type(circle.geometry, SS_INNER_DIAMETER, 0.0f));
    drawing.Clear();
    circle.geometry->DrawFigure(drawing, false);
    EXPECT_EQ(drawing.CallsOf("Ellipse").size(), 1u);
    EXPECT_EQ(drawing.CallsOf("DrawDimension").size(), 1u);
    // Its section: the stirrup's two circles (d - 2 c and d - 2 (c + 10))
    // as closed lines, so that no area is filled over the bars inside,
    // and its label at the end of a leader out past the face.
    circle.AddStandardBars();
    circle.SetStirrups(10.0f, 2, 200.0f, 30.0f);
    drawing.Clear();
    circle.section->Draw(drawing, 1);
    std::vector<double> acrossStirrup;
    for (const CRecordedCall& call : drawing.CallsOf("Polyline")) {
        // x, y of each point: closed, and as wide as high.
        const auto& v = call.values;
        ASSERT_GE(v.size(), 8u);
        EXPECT_NEAR(v[0], v[v.size() - 2], 1e-3);
        EXPECT_NEAR(v[1], v[v.size() - 1], 1e-3);
        double left = v[0], right = v[0], bottom = v[1], top = v[1];
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            left = std::min(left, v[i]);
            right = std::max(right, v[i]);
            bottom = std::min(bottom, v[i + 1]);
            top = std::max(top, v[i + 1]);
        }
        EXPECT_NEAR(right - left, top - bottom, 1e-3);
        EXPECT_NEAR((left + right) / 2.0, 200.0, 1e-3);
        acrossStirrup.push_back(right - left);
    }
    EXPECT_EQ(acrossStirrup.size(), 2u);
    EXPECT_NEAR(acrossStirrup.at(0), 340.0, 1e-3);
    EXPECT_NEAR(acrossStirrup.at(1), 320.0, 1e-3);
    for (const CRecordedCall& call : drawing.CallsOf("Ellipse")) {
        const double across = call.values[2] - call.values[0];
        EXPECT_TRUE(across < 50.0 || across == 400.0) << across; // the bars and the outline only
    }
    bool label = false;
    for (const CRecordedCall& call : drawing.CallsOf("DrawArrowLabel")) {
        if (call.text != "BØ10")
            continue;
        label = true;
        EXPECT_GT(call.values[2], 400.0); // the leader's end beyond the face
    }
    EXPECT_TRUE(label);
}
