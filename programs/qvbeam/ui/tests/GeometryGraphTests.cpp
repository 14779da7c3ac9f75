// The graphic pane of a section geometry: the geometry it shows, which
// places it takes, and its drawing.
#include "BeamViewProgram.h"

#include "concrete/members/CBRBjeTGQvRec.h"
#include "framework/model/QvChangeFlags.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/ui/CGeomGraphView.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

} // namespace

TEST(BeamGeometryGraph, ShowsTheFirstGeometryThenTheGeometryOfThePlace)
{
    BeamViewProgram program;
    CQvRecord* rectangle = nullptr;
    CQvRecord* tbeam = nullptr;
    auto* view = dynamic_cast<CGeomGraphView*>(program.OpenView(BeamView::Geometry, QB_MODEL_BEAM, [&](CBetBjelkeQvRec& run) {
        CTverrGeomKBList* geometries = run.GetSectionGeometries();
        rectangle = geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(QB_KIND_RECTANGLE, TG_KIND)));
        rectangle->SetFloat(300.0f, kTyped, nullptr, RT_WIDTH);
        rectangle->SetFloat(600.0f, kTyped, nullptr, RT_HEIGHT);
        tbeam = geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(QB_KIND_TBEAM, TG_KIND)));
    }));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetShownGeometry(), rectangle);
    SaveViewPicture(*view, "Tverrsnittsgeometri rektangel.png");
    // A change of the geometry is drawn (the picture shows the new width).
    rectangle->SetFloat(500.0f, kTyped, nullptr, RT_WIDTH);
    ProcessTestEvents();
    SaveViewPicture(*view, "Tverrsnittsgeometri rektangel 500.png");

    EXPECT_EQ(view->SetChangeView(tbeam), 1);
    ProcessTestEvents();
    EXPECT_EQ(view->GetShownGeometry(), tbeam);
    SaveViewPicture(*view, "Tverrsnittsgeometri T-bjelke.png");
    // A place without a geometry leaves the one shown.
    EXPECT_EQ(view->SetChangeView(program.Run()), 0);
    EXPECT_EQ(view->GetShownGeometry(), tbeam);
}

TEST(BeamGeometryGraph, WithoutGeometriesNothingIsShown)
{
    BeamViewProgram program;
    auto* view = dynamic_cast<CGeomGraphView*>(program.OpenView(BeamView::Geometry, QB_MODEL_SLAB));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetShownGeometry(), nullptr);
    SaveViewPicture(*view, "Tverrsnittsgeometri tom.png");
}
