// The bar and stirrup lists of a section: required bars placed layer by
// layer, the stirrups' legs, spacing and area, the bar count near a level,
// and the bars and stirrups in a section drawing.
#include "ConcreteModel.h"

#include "concrete/members/CBBjelkeTverr.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmNodvBoyle.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ReinforcementDrawing.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "statics/model/CQvTverrElem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstring>
#include <tuple>
#include <vector>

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

TEST(RequiredBars, AHeightThatIsNoFiniteNumberTakesNoNewLayer)
{
    // Half of such a height is never reached, layer after layer: no layer
    // is added, and the area finds no room. A height of 10^30 mm in a web
    // too narrow for a bar takes no more layers than half the largest
    // section holds (5000 / 25 + 1), and a design's next call none.
    const struct {
        float height;
        float width;
        int most;
    } cases[] = {{INFINITY, 300.0f, 1}, {NAN, 300.0f, 1}, {1e30f, 10.0f, 1 + 201}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Beam beam;
        CBTArmStrekk* bars = beam.section->GetBarListById(CM_LIST_REQUIRED_BOTTOM);
        CBTArmSQvRec* first = beam.AddGroup(bars, 25.0f, 0, 40.0f);
        beam.geometry->PutFloat(c.width, RT_WIDTH);
        first->PutInt(first->BarsThatFit(beam.geometry, true, beam.model.Material()), BA_BARS);
        beam.geometry->PutFloat(c.height, RT_HEIGHT);
        ASSERT_TRUE(beam.geometry->ComputeStripTable());
        EXPECT_EQ(bars->PlaceArea(1000.0, beam.geometry, beam.model.Material(), true),
                  static_cast<int>(IDS_CM_BARS_DO_NOT_FIT));
        EXPECT_LE(bars->GetCount(), c.most);
        const int placed = bars->GetCount();
        EXPECT_EQ(bars->PlaceArea(1000.0, beam.geometry, beam.model.Material(), true),
                  static_cast<int>(IDS_CM_BARS_DO_NOT_FIT));
        EXPECT_EQ(bars->GetCount(), placed);
    }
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

TEST(ReinforcementDrawing, CountsNoFieldAllowsDrawNoMoreThanTheSectionHolds)
{
    // 100 000 bars or stirrup legs (a damaged file) in a section 300 wide
    // and 600 high: no more circles than lie a millimetre apart across it
    // (around it for a ring), and the labels as the fields read.
    constexpr int kMany = 100000;
    const auto layerOf = [](Beam& beam) {
        CBTArmStrekk* bars = beam.section->GetBarListById(CM_LIST_GIVEN_BOTTOM);
        beam.AddGroup(bars, 20.0f, kMany, 40.0f);
        return bars;
    };
    {
        Beam beam;
        CRecordingDrawing drawing;
        layerOf(beam)->DrawInSection(drawing, 0.0, beam.geometry, beam.section);
        EXPECT_LE(drawing.CallsOf("Ellipse").size(), 301u);
        ASSERT_EQ(drawing.CallsOf("DrawArrowLabel").size(), 1u);
        EXPECT_EQ(drawing.CallsOf("DrawArrowLabel")[0].text, "100000Ø20");
    }
    {
        Beam beam;
        CRecordingDrawing drawing;
        layerOf(beam)->DrawOnCircle(drawing, 0.0, beam.geometry);
        EXPECT_LE(drawing.CallsOf("Ellipse").size(), static_cast<size_t>(std::numbers::pi * 600.0 + 1.0));
    }
    {
        // Per metre: a spacing of a thousandth of a millimetre.
        Beam beam;
        CBetTGQvRec* slab = beam.model.AddGeometry(3);
        CBTArmStrekk* bars = beam.section->GetBarListById(CM_LIST_GIVEN_BOTTOM);
        beam.AddGroup(bars, 12.0f, 0, 30.0f)->PutFloat(0.001f, BA_SPACING);
        CRecordingDrawing drawing;
        bars->DrawInSection(drawing, 0.0, slab, nullptr);
        EXPECT_LE(drawing.CallsOf("Ellipse").size(), 10001u);
    }
    {
        Beam beam;
        auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(beam.section->GetStirrupList(CM_LIST_GIVEN_STIRRUPS));
        CBTArmBQvRec* first = stirrups->GetFirstStirrup();
        first->PutFloat(10.0f, BQ_DIAMETER);
        first->PutFloat(30.0f, BQ_COVER);
        first->PutFloat(200.0f, BQ_SPACING);
        first->PutInt(kMany, BQ_LEGS);
        CRecordingDrawing drawing;
        stirrups->DrawStirrupsInSection(drawing, 0.0, beam.geometry);
        EXPECT_LE(drawing.CallsOf("Polyline").size(), 301u); // two faces of each of at most 150 stirrups
        ASSERT_EQ(drawing.CallsOf("DrawArrowLabel").size(), 1u);
        EXPECT_EQ(drawing.CallsOf("DrawArrowLabel")[0].text, "50000xBØ10cc200");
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

namespace {

// A section of the beam kind on a geometry of its own, with top and bottom
// bars and the stirrups a designed beam has.
struct KindSection {
    KindSection(int kind, CBetTGQvRec* shape, ConcreteModel& model) : geometry(shape)
    {
        CStavQvElem* span = model.AppendSpan(kind, 6000.0f);
        span->GenerateSections(1000.0f);
        section = dynamic_cast<CBBjelkeTverr*>(span->GetStation(0));
        section->PutRecordPtr(geometry, TV_GEOMETRY);
        for (const auto& [list, bars, diameter] : {std::tuple{CM_LIST_GIVEN_TOP, 10, 12.0f},
                                                   std::tuple{CM_LIST_GIVEN_BOTTOM, 2, 16.0f}}) {
            CBTArmStrekk* given = section->GetBarListById(list);
            auto* group = dynamic_cast<CBTArmSQvRec*>(given->GetRecordAt(given->AddTail(nullptr)));
            group->PutFloat(diameter, BA_DIAMETER);
            group->PutInt(bars, BA_BARS);
            group->PutInt(1, BA_BUNDLE);
            group->PutFloat(45.0f, BA_COVER);
        }
        auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(section->GetStirrupList(CM_LIST_GIVEN_STIRRUPS));
        CBTArmBQvRec* first = stirrups->GetFirstStirrup();
        first->PutFloat(10.0f, BQ_DIAMETER);
        first->PutFloat(35.0f, BQ_COVER);
        first->PutFloat(300.0f, BQ_SPACING);
        first->PutInt(2, BQ_LEGS);
    }
    CBetTGQvRec* geometry;
    CBBjelkeTverr* section = nullptr;
};

struct Point2 {
    double x;
    double y;
};

// The points of a recorded line.
std::vector<Point2> PointsOf(const CRecordedCall& call)
{
    std::vector<Point2> points;
    for (std::size_t k = 0; k + 1 < call.values.size(); k += 2)
        points.push_back({call.values[k], call.values[k + 1]});
    return points;
}

// Whether the point lies inside the closed outline (a ray to the right
// crosses it an odd number of times).
bool Inside(const std::vector<Point2>& outline, const Point2& p)
{
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point2& a = outline[i];
        const Point2& b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

// The rightmost point of the outline at the height.
double RightFaceAt(const std::vector<Point2>& outline, double y)
{
    double right = -1e19;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point2& a = outline[i];
        const Point2& b = outline[j];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y))
            continue;
        right = std::max(right, a.y == b.y ? std::max(a.x, b.x) : a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    return right;
}

// A T-beam 300 by 600 with a flange 200 thick and overhangs of 500 on
// both sides, as typed.
CBTBjeTGQvRec* WideTBeam(ConcreteModel& model)
{
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(model.AddGeometry(6));
    for (const auto& [field, value] : {std::pair{TT_WEB_WIDTH, 300.0f}, {TT_HEIGHT, 600.0f}, {TT_FLANGE, 200.0f},
                                       {TT_LEFT_FLANGE, 500.0f}, {TT_RIGHT_FLANGE, 500.0f}}) {
        if (!tbeam || !ConcreteModel::Type(tbeam, field, value))
            return nullptr;
    }
    return tbeam;
}

} // namespace

TEST(ReinforcementDrawing, EachBeamKindDrawsItsBarsAndStirrupsInsideItsOutlineAndLabelsBesideIt)
{
    // A T-beam with wide overhangs, and an arbitrary section of a flange to
    // one side over a web: the bars at their covers inside the outline, the
    // stirrup round them, each label's text starting just right of the face
    // at its level, where the figure of the section drawing has room.
    ConcreteModel model;
    CBTBjeTGQvRec* tbeam = WideTBeam(model);
    ASSERT_NE(tbeam, nullptr);
    auto* polygon = dynamic_cast<CBVBjeTGQvRec*>(model.AddGeometry(7));
    for (const auto& [z, y] : {std::pair{0.0f, 0.0f}, {300.0f, 0.0f}, {300.0f, 500.0f}, {700.0f, 500.0f},
                               {700.0f, 700.0f}, {-400.0f, 700.0f}, {-400.0f, 500.0f}, {0.0f, 500.0f}}) {
        CQvRecord* point = polygon->GetPoints()->GetRecordAt(polygon->GetPoints()->AddTail(nullptr));
        point->PutFloat(z, PT_Z);
        point->PutFloat(y, PT_Y);
    }
    ASSERT_EQ(polygon->ComputeProperties(0), 1);
    ASSERT_EQ(polygon->ComputeStripTable(), 1);
    ASSERT_TRUE(ConcreteModel::Type(polygon, VT_WIDTH, 300.0f));

    for (const auto& [kind, shape] : {std::pair{6, static_cast<CBetTGQvRec*>(tbeam)}, {7, polygon}}) {
        SCOPED_TRACE(kind);
        KindSection beam(kind, shape, model);
        CLongTextDrawing drawing;
        beam.geometry->BeginFigure(drawing, 1);
        beam.section->DrawSection(drawing, 1);
        const auto lines = drawing.CallsOf("Polyline");
        ASSERT_GE(lines.size(), 3u); // the outline, the stirrup's two faces
        const std::vector<Point2> outline = PointsOf(lines[0]);
        const auto bars = drawing.CallsOf("Ellipse");
        EXPECT_EQ(bars.size(), 12u);
        for (const auto& bar : bars) {
            const Point2 centre{(bar.values[0] + bar.values[2]) / 2.0, (bar.values[1] + bar.values[3]) / 2.0};
            EXPECT_TRUE(Inside(outline, centre)) << centre.x << ", " << centre.y;
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            for (const Point2& p : PointsOf(lines[i]))
                EXPECT_TRUE(Inside(outline, p)) << "stirrup " << p.x << ", " << p.y;
        }
        // The figure's world holds the outline.
        const auto figure = drawing.CallsOf("BeginFigure");
        ASSERT_EQ(figure.size(), 1u);
        const double worldLeft = -figure[0].values[4];
        const double worldRight = figure[0].values[6] - figure[0].values[4];
        for (const Point2& p : outline) {
            EXPECT_GE(p.x, worldLeft);
            EXPECT_LE(p.x, worldRight);
        }
        const auto labels = drawing.CallsOf("DrawArrowLabel");
        ASSERT_EQ(labels.size(), 3u);
        for (const auto& label : labels) {
            SCOPED_TRACE(label.text);
            const double y = label.values[1];
            EXPECT_TRUE(Inside(outline, {label.values[0], y})) << label.values[0]; // from a bar or a leg
            const double face = RightFaceAt(outline, y);
            const double start = label.values[2] - 40.0 * label.text.size();
            EXPECT_GT(start, face);
            EXPECT_LT(start, face + 0.25 * 40.0 * label.text.size());
        }
    }
}

TEST(ReinforcementDrawing, ATBeamsFlangeBarsAreLabelledBesideItsTopBarsLabelNotOverIt)
{
    // Top bars and flange bars at the same cover: the two labels at one
    // level, neither text over the other (the flange's left of the section,
    // the top bars' right of it).
    ConcreteModel model;
    CBTBjeTGQvRec* tbeam = WideTBeam(model);
    ASSERT_NE(tbeam, nullptr);
    KindSection beam(6, tbeam, model);
    CBTArmStrekk* flange = beam.section->GetBarListById(CM_LIST_GIVEN_FLANGE);
    ASSERT_NE(flange, nullptr);
    auto* group = dynamic_cast<CBTArmSQvRec*>(flange->GetRecordAt(flange->AddTail(nullptr)));
    group->PutFloat(12.0f, BA_DIAMETER);
    group->PutInt(6, BA_BARS);
    group->PutInt(1, BA_BUNDLE);
    group->PutFloat(45.0f, BA_COVER);
    CLongTextDrawing drawing;
    beam.geometry->BeginFigure(drawing, 1);
    beam.section->DrawSection(drawing, 1);
    const auto labels = drawing.CallsOf("DrawArrowLabel");
    ASSERT_EQ(labels.size(), 4u); // top, bottom, stirrups, flange
    EXPECT_EQ(labels.back().text, "6Ø12");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t k = i + 1; k < labels.size(); ++k) {
            const auto& a = labels[i];
            const auto& b = labels[k];
            if (std::fabs(a.values[3] - b.values[3]) > 0.1 * 600.0)
                continue;
            const double aStart = a.values[2] - 40.0 * a.text.size();
            const double bStart = b.values[2] - 40.0 * b.text.size();
            EXPECT_TRUE(a.values[2] <= bStart || b.values[2] <= aStart) << a.text << " over " << b.text;
        }
    }
}

namespace {

// The stretch along the level that a label's leader covers, and the one
// its text covers (40 model units a character): over the leader's outer
// end for a leader to the right, beyond its end for one to the left.
struct LabelSpan {
    std::string text;
    double level;
    double leaderFrom;
    double leaderTo;
    double textFrom;
    double textTo;
};

LabelSpan SpanOf(const CRecordedCall& label)
{
    const double length = 40.0 * static_cast<double>(label.text.size());
    const double start = label.values[0];
    const double end = label.values[2];
    LabelSpan span{label.text, label.values[1], std::min(start, end), std::max(start, end), 0.0, 0.0};
    span.textFrom = end - length;
    span.textTo = end;
    return span;
}

} // namespace

TEST(ReinforcementDrawing, ATBeamsFlangeBarsSpreadOverItsFlangeAndTheirLabelStandsApart)
{
    // The flange bars of a T-beam spread evenly over the flange's width (3
    // bars over two equal overhangs: one each side and one over the web,
    // not one left and two right), and the leader and text of their label
    // cross no other label's text at about their level (the top bars'
    // "2Ø16").
    const struct {
        float left;
        float right;
        int bars;
    } cases[] = {{500.0f, 500.0f, 3}, {500.0f, 500.0f, 4}, {0.0f, 0.0f, 3}, {200.0f, 700.0f, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        SCOPED_TRACE(c.right);
        SCOPED_TRACE(c.bars);
        ConcreteModel model;
        CBTBjeTGQvRec* tbeam = WideTBeam(model);
        ASSERT_NE(tbeam, nullptr);
        ASSERT_TRUE(ConcreteModel::Type(tbeam, TT_LEFT_FLANGE, c.left));
        ASSERT_TRUE(ConcreteModel::Type(tbeam, TT_RIGHT_FLANGE, c.right));
        KindSection beam(6, tbeam, model);
        auto* top = dynamic_cast<CBTArmSQvRec*>(beam.section->GetBarListById(CM_LIST_GIVEN_TOP)->GetAt(0));
        top->PutFloat(16.0f, BA_DIAMETER);
        top->PutInt(2, BA_BARS);
        CBTArmStrekk* flange = beam.section->GetBarListById(CM_LIST_GIVEN_FLANGE);
        auto* group = dynamic_cast<CBTArmSQvRec*>(flange->GetRecordAt(flange->AddTail(nullptr)));
        group->PutFloat(12.0f, BA_DIAMETER);
        group->PutInt(c.bars, BA_BARS);
        group->PutInt(1, BA_BUNDLE);
        group->PutFloat(35.0f, BA_COVER);
        CLongTextDrawing drawing;
        beam.geometry->BeginFigure(drawing, 1);
        beam.section->DrawSection(drawing, 1);

        const double width = c.left + 300.0 + c.right;
        std::vector<double> flangeBars;
        for (const auto& circle : drawing.CallsOf("Ellipse")) {
            if (std::fabs(circle.values[2] - circle.values[0] - 12.0) < 1e-3)
                flangeBars.push_back((circle.values[0] + circle.values[2]) / 2.0);
        }
        ASSERT_EQ(flangeBars.size(), static_cast<size_t>(c.bars));
        std::sort(flangeBars.begin(), flangeBars.end());
        for (size_t i = 0; i < flangeBars.size(); ++i) {
            EXPECT_NEAR(flangeBars[i], (static_cast<double>(i) + 0.5) * width / c.bars, 1e-3) << i;
            EXPECT_NEAR(flangeBars[i] + flangeBars[flangeBars.size() - 1 - i], width, 1e-3) << i;
        }

        std::vector<LabelSpan> spans;
        for (const auto& label : drawing.CallsOf("DrawArrowLabel"))
            spans.push_back(SpanOf(label));
        ASSERT_EQ(spans.size(), 4u); // top, bottom, stirrups, flange
        for (const LabelSpan& a : spans) {
            for (const LabelSpan& b : spans) {
                if (&a == &b || std::fabs(a.level - b.level) > 0.1 * 600.0)
                    continue;
                EXPECT_TRUE(a.leaderTo <= b.textFrom || b.textTo <= a.leaderFrom)
                    << a.text << "'s leader under " << b.text;
                EXPECT_TRUE(a.textTo <= b.textFrom || b.textTo <= a.textFrom) << a.text << " over " << b.text;
            }
        }
    }
}

TEST(ReinforcementDrawing, AnArbitrarySectionsTopBarsFillItsWebBeforeTheyGoOutIntoTheFlange)
{
    // A flange of 1100 over a web of 300 (the section's field b): the top
    // bars lie inside the stirrup as far as they fit at their smallest
    // centre distance; only those that do not fit go out into the flange,
    // as many to each side. Never at the flange's tips while the web has
    // room. Ø16 lie 16 + 40 = 56 apart at the least; the web's 300 less
    // twice the side cover of 45 less 16 leaves 194: 194 / 56 + 1 = 4 bars
    // fit, 3 for an odd number of bars.
    ConcreteModel model;
    auto* polygon = dynamic_cast<CBVBjeTGQvRec*>(model.AddGeometry(7));
    for (const auto& [z, y] : {std::pair{0.0f, 0.0f}, {300.0f, 0.0f}, {300.0f, 500.0f}, {700.0f, 500.0f},
                               {700.0f, 700.0f}, {-400.0f, 700.0f}, {-400.0f, 500.0f}, {0.0f, 500.0f}}) {
        CQvRecord* point = polygon->GetPoints()->GetRecordAt(polygon->GetPoints()->AddTail(nullptr));
        point->PutFloat(z, PT_Z);
        point->PutFloat(y, PT_Y);
    }
    ASSERT_EQ(polygon->ComputeProperties(0), 1);
    ASSERT_EQ(polygon->ComputeStripTable(), 1);
    ASSERT_TRUE(ConcreteModel::Type(polygon, VT_WIDTH, 300.0f));
    // The web in the figure (its left corner at the origin): 400 to 700;
    // the stirrup's inner face 35 + 10 inside it.
    const double webLeft = 400.0 + 45.0;
    const double webRight = 700.0 - 45.0;
    const struct {
        int bars;
        int inWeb; // the bars inside the stirrup
    } cases[] = {{2, 2}, {3, 3}, {7, 3}, {8, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars);
        KindSection beam(7, polygon, model);
        auto* top = dynamic_cast<CBTArmSQvRec*>(beam.section->GetBarListById(CM_LIST_GIVEN_TOP)->GetAt(0));
        top->PutFloat(16.0f, BA_DIAMETER);
        top->PutInt(c.bars, BA_BARS);
        CRecordingDrawing drawing;
        beam.geometry->BeginFigure(drawing, 1);
        beam.section->DrawSection(drawing, 1);
        std::vector<double> xs;
        for (const auto& circle : drawing.CallsOf("Ellipse")) {
            if ((circle.values[1] + circle.values[3]) / 2.0 > 350.0) // the top layer
                xs.push_back((circle.values[0] + circle.values[2]) / 2.0);
        }
        ASSERT_EQ(xs.size(), static_cast<size_t>(c.bars));
        ASSERT_FLOAT_EQ(beam.section->GetReinforcementData()->GetFloat(GA_SIDE_COVER), 45.0f);
        std::sort(xs.begin(), xs.end());
        int inWeb = 0;
        for (const double x : xs) {
            inWeb += x - 8.0 >= webLeft - 1e-6 && x + 8.0 <= webRight + 1e-6 ? 1 : 0;
            EXPECT_GT(x, 0.0);
            EXPECT_LT(x, 1100.0);
        }
        EXPECT_EQ(inWeb, c.inWeb);
        // As many out to the left as to the right (one more on one side for
        // an odd number out).
        const int left = static_cast<int>(std::count_if(xs.begin(), xs.end(), [&](double x) { return x < webLeft; }));
        const int right = static_cast<int>(std::count_if(xs.begin(), xs.end(), [&](double x) { return x > webRight; }));
        EXPECT_LE(std::abs(left - right), 1);
    }
}
