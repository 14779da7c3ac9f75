// The bar and stirrup lists of a section: required bars placed layer by
// layer, the stirrups' legs, spacing and area, the bar count near a level,
// and the bars and stirrups in a section drawing.
#include "ConcreteModel.h"

#include "concrete/members/CBBjelkeTverr.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmNodvBoyle.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ReinforcementDrawing.h"
#include "framework/model/testmodel/CRecordingDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstring>

namespace {

struct Beam {
    Beam()
    {
        geometry = model.AddGeometry(5);
        CStavQvElem* span = model.AppendSpan(5, 6000.0f);
        span->GenerateSections(1000.0f);
        section = dynamic_cast<CBBjelkeTverr*>(span->GetStation(0));
    }
    CBTArmSQvRec* AddGroup(CBTArmStrekk* list, float diameter, int bars, float cover) const
    {
        auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        group->PutFloat(diameter, BA_DIAMETER);
        group->PutInt(bars, BA_BARS);
        group->PutInt(1, BA_BUNDLE);
        group->PutFloat(cover, BA_COVER);
        return group;
    }
    ConcreteModel model;
    CBetTGQvRec* geometry = nullptr;
    CBBjelkeTverr* section = nullptr;
};

} // namespace

TEST(RequiredBars, FullLayerOpensTheNextOneInsideAndStopsAtHalfTheHeight)
{
    Beam beam;
    CBTArmStrekk* bars = beam.section->GetBarListById(CM_LIST_REQUIRED_BOTTOM);
    CBTArmSQvRec* first = beam.AddGroup(bars, 25.0f, 0, 40.0f);
    const int fit = first->BarsThatFit(beam.geometry, true, beam.model.Material());
    ASSERT_GT(fit, 1);
    first->PutInt(fit, BA_BARS);
    // 1 mm2 asks for a whole bar, which the full layer has no room for.
    ASSERT_EQ(bars->PlaceArea(1.0, beam.geometry, beam.model.Material(), true), 0);
    ASSERT_EQ(bars->GetCount(), 2);
    EXPECT_EQ(bars->GetAt(1)->GetFloat(BA_COVER), 40.0f + 25.0f + 25.0f);
    EXPECT_EQ(bars->GetAt(1)->GetFloat(BA_DIAMETER), 25.0f);
    EXPECT_EQ(bars->GetAt(1)->GetInt(BA_BARS), 1);
    EXPECT_EQ(first->GetInt(BA_BARS), fit);

    // In a low section the third layer would lie beyond half the height:
    // 20006, and the two layers stay.
    ASSERT_TRUE(ConcreteModel::Type(beam.geometry, RT_HEIGHT, 250.0f));
    bars->GetAt(1)->PutInt(fit, BA_BARS);
    EXPECT_EQ(bars->PlaceArea(1.0, beam.geometry, beam.model.Material(), true),
              static_cast<int>(IDS_CM_BARS_DO_NOT_FIT));
    EXPECT_EQ(bars->GetCount(), 2);
    // The given bars take nothing; a total within 1 mm2 needs nothing.
    CBTArmStrekk* given = beam.section->GetBarListById(CM_LIST_GIVEN_BOTTOM);
    EXPECT_EQ(given->PlaceArea(100.0, beam.geometry, beam.model.Material(), true),
              static_cast<int>(IDS_CM_BARS_DO_NOT_FIT));
    EXPECT_EQ(bars->TopUpArea(bars->TotalArea() + 0.5, beam.geometry, beam.model.Material(), true), 0);
    EXPECT_EQ(bars->GetCount(), 2);
}

TEST(RequiredBars, AnAreaOfMoreBarsThanAnyCountIsLaidUntilHalfTheHeightAndDoesNotFit)
{
    Beam beam;
    CBTArmStrekk* bars = beam.section->GetBarListById(CM_LIST_REQUIRED_BOTTOM);
    beam.AddGroup(bars, 25.0f, 0, 40.0f);
    EXPECT_EQ(bars->PlaceArea(1e30, beam.geometry, beam.model.Material(), true),
              static_cast<int>(IDS_CM_BARS_DO_NOT_FIT));
    EXPECT_GT(bars->GetCount(), 1);
}

TEST(RequiredBars, BarsNearALevel)
{
    Beam beam;
    CBTArmStrekk* bars = beam.section->GetBarListById(CM_LIST_GIVEN_BOTTOM);
    EXPECT_DOUBLE_EQ(bars->CountBarsNearLevel(beam.geometry, 50.0, 20.0, false), 0.05);
    beam.AddGroup(bars, 20.0f, 3, 40.0f);
    beam.AddGroup(bars, 16.0f, 2, 42.0f);
    beam.AddGroup(bars, 20.0f, 2, 85.0f);
    EXPECT_DOUBLE_EQ(bars->CountBarsNearLevel(beam.geometry, 50.0, 20.0, false), 5.05);
    EXPECT_DOUBLE_EQ(bars->CountBarsNearLevel(beam.geometry, 95.0, 20.0, false), 2.05);
}

TEST(Stirrups, LegsSpacingAndArea)
{
    const struct {
        float width;
        int legs;
    } widths[] = {{300.0f, 2}, {1200.0f, 2}, {1800.0f, 4}, {3000.0f, 6}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.width);
        Beam beam;
        ASSERT_TRUE(ConcreteModel::Type(beam.geometry, RT_WIDTH, w.width));
        auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(beam.section->GetStirrupList(CM_LIST_REQUIRED_STIRRUPS));
        EXPECT_EQ(stirrups->GetFirstStirrup()->LegsForSection(), w.legs);
    }
    Beam beam;
    auto* stirrups = dynamic_cast<CBTArmNodvBoyle*>(beam.section->GetStirrupList(CM_LIST_REQUIRED_STIRRUPS));
    ASSERT_NE(stirrups, nullptr);
    CBTArmBQvRec* first = stirrups->GetFirstStirrup();
    first->PutFloat(10.0f, BQ_DIAMETER);
    first->PutInt(2, BQ_LEGS);
    first->PutFloat(300.0f, BQ_SPACING);
    const double legArea = std::numbers::pi / 4.0 * 100.0;
    EXPECT_NEAR(stirrups->StirrupAreaPerLength(), 2.0 * legArea / 300.0, 1e-12);
    // Enough already: nothing changes; more: the spacing for the area.
    EXPECT_EQ(stirrups->PlaceStirrups(0.4), 0);
    EXPECT_EQ(first->GetFloat(BQ_SPACING), 300.0f);
    EXPECT_EQ(stirrups->PlaceStirrups(1.0), 0);
    EXPECT_NEAR(first->GetFloat(BQ_SPACING), 2.0 * legArea, 1e-3);
    // Without legs there is no spacing to find.
    first->PutInt(0, BQ_LEGS);
    EXPECT_EQ(stirrups->PlaceStirrups(2.0), static_cast<int>(IDS_CM_NO_STIRRUP_DIAMETER));
    // A beam's design caps the spacing at the largest allowed.
    first->PutInt(2, BQ_LEGS);
    beam.section->SelectBarLists(1);
    EXPECT_EQ(beam.section->DesignStirrups(0.1, 120.0), 0);
    EXPECT_EQ(first->GetFloat(BQ_SPACING), 120.0f);
    // The given stirrups take no required area.
    auto* given = dynamic_cast<CBTArmBoyleRec*>(beam.section->GetStirrupList(CM_LIST_GIVEN_STIRRUPS));
    EXPECT_EQ(given->PlaceStirrups(1.0), static_cast<int>(IDS_CM_BARS_DO_NOT_FIT));
}

TEST(ReinforcementDrawing, BarsAndStirrupsWithTheirLabels)
{
    Beam beam;
    CBTArmStrekk* bars = beam.section->GetBarListById(CM_LIST_GIVEN_BOTTOM);
    beam.AddGroup(bars, 20.0f, 3, 40.0f);
    CRecordingDrawing drawing;
    bars->DrawInSection(drawing, 0.0, beam.geometry, beam.section);
    const auto circles = drawing.CallsOf("Ellipse");
    ASSERT_EQ(circles.size(), 3u);
    for (const auto& circle : circles) {
        EXPECT_NEAR(circle.values[2] - circle.values[0], 20.0, 1e-3); // the bar diameter
        EXPECT_NEAR((circle.values[1] + circle.values[3]) / 2.0, 50.0, 1e-3); // at the bar level
    }
    const auto labels = drawing.CallsOf("DrawArrowLabel");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "3Ø20");

    drawing.Clear();
    auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(beam.section->GetStirrupList(CM_LIST_GIVEN_STIRRUPS));
    CBTArmBQvRec* first = stirrups->GetFirstStirrup();
    first->PutFloat(10.0f, BQ_DIAMETER);
    first->PutFloat(30.0f, BQ_COVER);
    first->PutFloat(200.0f, BQ_SPACING);
    first->PutInt(2, BQ_LEGS);
    stirrups->DrawStirrupsInSection(drawing, 0.0, beam.geometry);
    // The outer and the inner face of one stirrup, each a closed line round
    // it (a bent bar, nothing filled): the outer face at the cover, the
    // inner one a diameter further in.
    for (const char* filled : {"RoundRect", "Rectangle", "Polygon", "Ellipse"})
        EXPECT_TRUE(drawing.CallsOf(filled).empty()) << filled;
    const auto faces = drawing.CallsOf("Polyline");
    ASSERT_EQ(faces.size(), 2u);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<double>& v = faces[i].values;
        ASSERT_GE(v.size(), 10u);
        EXPECT_EQ(v[0], v[v.size() - 2]);
        EXPECT_EQ(v[1], v.back());
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
            left = std::min(left, v[k]);
            right = std::max(right, v[k]);
            bottom = std::min(bottom, v[k + 1]);
            top = std::max(top, v[k + 1]);
        }
        const double inset = 30.0 + 10.0 * static_cast<double>(i);
        EXPECT_NEAR(left, inset, 1e-3);
        EXPECT_NEAR(right, beam.geometry->GetWidth() - inset, 1e-3);
        EXPECT_NEAR(bottom, inset, 1e-3);
        EXPECT_NEAR(top, beam.geometry->GetHeight() - inset, 1e-3);
    }
    const auto stirrupLabels = drawing.CallsOf("DrawArrowLabel");
    ASSERT_EQ(stirrupLabels.size(), 1u);
    EXPECT_EQ(stirrupLabels[0].text, "BØ10cc200");
}

namespace {

// A surface on which a text takes 40 model units a character, as a report's
// small figure gives it.
class CLongTextDrawing : public CRecordingDrawing {
public:
    float TextModelLength(const char* text) override { return 40.0f * static_cast<float>(std::strlen(text)); }
};

} // namespace

TEST(ReinforcementDrawing, ALabelsTextEndsAtItsLeaderClearOfTheSection)
{
    // Where the text is short on the surface the leader reaches a fifth of
    // the height past the bar; where it is long, the leader goes on until
    // the text, which ends at the leader's end, lies wholly beside the face.
    Beam beam;
    const double b = beam.geometry->GetWidth();
    const double h = beam.geometry->GetHeight();
    CBTArmStrekk* bars = beam.section->GetBarListById(CM_LIST_GIVEN_BOTTOM);
    beam.AddGroup(bars, 20.0f, 3, 40.0f);
    auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(beam.section->GetStirrupList(CM_LIST_GIVEN_STIRRUPS));
    CBTArmBQvRec* first = stirrups->GetFirstStirrup();
    first->PutFloat(10.0f, BQ_DIAMETER);
    first->PutFloat(30.0f, BQ_COVER);
    first->PutFloat(200.0f, BQ_SPACING);
    first->PutInt(2, BQ_LEGS);

    CRecordingDrawing shortText;
    bars->DrawInSection(shortText, 0.0, beam.geometry, beam.section);
    stirrups->DrawStirrupsInSection(shortText, 0.0, beam.geometry);
    const auto shortLabels = shortText.CallsOf("DrawArrowLabel");
    ASSERT_EQ(shortLabels.size(), 2u);
    EXPECT_NEAR(shortLabels[0].values[2] - shortLabels[0].values[0], 0.2 * h, 1e-3);
    EXPECT_NEAR(shortLabels[1].values[2], b + 0.2 * h, 1e-3);

    CLongTextDrawing longText;
    bars->DrawInSection(longText, 0.0, beam.geometry, beam.section);
    stirrups->DrawStirrupsInSection(longText, 0.0, beam.geometry);
    const auto labels = longText.CallsOf("DrawArrowLabel");
    ASSERT_EQ(labels.size(), 2u);
    for (const auto& label : labels) {
        SCOPED_TRACE(label.text);
        const double start = label.values[2] - 40.0 * label.text.size();
        EXPECT_GT(start, b);
        EXPECT_LT(start, b + 0.25 * 40.0 * label.text.size());
        EXPECT_EQ(label.values[1], label.values[3]); // level
    }
}

TEST(ReinforcementDrawing, BarsOfABundleLieOnTheirCircle)
{
    // Two bars side by side, d/2 from the bundle's centre; three on a circle
    // of 0.5813953 d from -30 degrees; four on 0.7092199 d from 45 degrees;
    // each a circle of the bar diameter.
    const double d = 100.0;
    const struct {
        int bundle;
        double radius;        // as a share of d
        double firstDegrees;  // the angle of the first bar
    } cases[] = {{1, 0.0, 0.0}, {2, 0.5, 180.0}, {3, 0.5813953, -30.0}, {4, 0.7092199, 45.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundle);
        CRecordingDrawing drawing;
        DrawBarBundle(drawing, SectionAxes{}, 0.0, 0.0, d, c.bundle);
        const auto circles = drawing.CallsOf("Ellipse");
        ASSERT_EQ(circles.size(), static_cast<size_t>(c.bundle));
        for (int i = 0; i < c.bundle; ++i) {
            const auto& v = circles[static_cast<size_t>(i)].values;
            EXPECT_NEAR(v[2] - v[0], d, 1e-4);
            EXPECT_NEAR(v[1] - v[3], d, 1e-4);
            const double angle = (c.firstDegrees + 360.0 * i / c.bundle) * std::numbers::pi / 180.0;
            EXPECT_NEAR((v[0] + v[2]) / 2.0, c.radius * d * std::cos(angle), 1e-5) << i;
            EXPECT_NEAR((v[1] + v[3]) / 2.0, c.radius * d * std::sin(angle), 1e-5) << i;
        }
    }
}

TEST(ReinforcementDrawing, SectionDrawsItsGivenBarsAndStirrupsInMode1)
{
    Beam beam;
    beam.AddGroup(beam.section->GetBarListById(CM_LIST_GIVEN_BOTTOM), 20.0f, 3, 40.0f);
    beam.AddGroup(beam.section->GetBarListById(CM_LIST_REQUIRED_BOTTOM), 25.0f, 5, 40.0f); // not drawn
    CRecordingDrawing drawing;
    beam.section->DrawSection(drawing, 0);
    EXPECT_TRUE(drawing.CallsOf("Ellipse").empty());
    EXPECT_FALSE(drawing.Names().empty()); // the outline

    drawing.Clear();
    beam.section->DrawSection(drawing, 1);
    EXPECT_EQ(drawing.CallsOf("Ellipse").size(), 3u);
    EXPECT_TRUE(drawing.CallsOf("RoundRect").empty());
    EXPECT_GE(drawing.CallsOf("Polyline").size(), 2u); // the faces of the stirrup
    const auto names = drawing.Names();
    const int pushes = static_cast<int>(std::count(names.begin(), names.end(), "PushPenStyle"));
    const int pops = static_cast<int>(std::count(names.begin(), names.end(), "PopPen"));
    EXPECT_EQ(pushes, pops);
}
