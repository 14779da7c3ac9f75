// Pictures of the graphic windows of the beam statics, saved in the test
// output folder to be looked at: the beam with every support type, the
// loads of all four kinds with both signs, the result curves of a
// calculated beam of three spans, and the three property pages.
#include "EditorProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/dialog/CDialog.h"
#include "framework/graphics/CQvDrawObject.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/CLoadDrawObject.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/StaticsGraphicWindows.h"

namespace {

// Each test builds a beam, opens a window and has Save write a picture of the whole main frame.
// The check on a picture is that writing it succeeded; its pixels are compared with nothing, so a
// changed look fails no test.
class EditorPictures : public EditorProgram {
protected:
    // The view zoomed in, the beam's start at its left.
    void ZoomIn(float zoom)
    {
        GraphView()->SetZoom(zoom);
        Process();
        // Scrolling comes after the zoom because a zoom keeps the middle of the view in place and
        // would move the corner set here. The beam starts at x = 0, so -400 leaves a margin of 400
        // mm before it.
        Beam()->EnsureVisible(CQvPoint(-400.0f, 400.0f), QV_ANCHOR_TOP_LEFT);
        Process();
    }
    void Save(const char* file)
    {
        Paint();
        for (int i = 0; i < 4; ++i)
            Process();
        EXPECT_TRUE(SaveWindowPicture(MainFrame()->GetSafeHwnd(), TestOutputFolder() + "/" + file));
    }
};

} // namespace

TEST_F(EditorPictures, EverySupportType)
{
    Run()->GetSectionGeometries()->GetAt(0)->SetString("B300", kTyped, nullptr, TG_NAME);
    BuildSpans({3000.0f, 3000.0f, 3000.0f, 3000.0f, 3000.0f});
    // Five spans have six supports, one for each type. The fixed support and the cantilever end
    // stand first and last, since the tools refuse both inside the beam.
    const int types[] = {ST_FIXED, ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_ABOVE, ST_COLUMN_BOTH, ST_CANTILEVER_END};
    for (int i = 0; i < 6; ++i)
        Run()->GetNodes()->GetAt(i)->SetInt(types[i], kTyped, nullptr, KO_TYPE);
    ShowMainGeometry();
    ZoomIn(1.7f);
    Save("statics-editor-supports.png");
}

TEST_F(EditorPictures, LoadsOfAllFourKindsWithBothSigns)
{
    Run()->GetSectionGeometries()->GetAt(0)->SetString("B300", kTyped, nullptr, TG_NAME);
    BuildSpans({4000.0f, 4000.0f, 4000.0f});
    CLastKBRec* loadCase = AddLoadCase("Nyttelast", 0.0f);
    // Emptied first, so that the picture holds just the loads added below.
    loadCase->GetLoads()->RemoveAll();
    AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 6.0f);
    AddLoad(loadCase, LT_UNIFORM, 1, 0.0f, -3.0f);
    AddLoad(loadCase, LT_POINT, 0, 1500.0f, 20.0f);
    AddLoad(loadCase, LT_POINT, 1, 2000.0f, -12.0f);
    AddLoad(loadCase, LT_MOMENT, 0, 3000.0f, 15.0f);
    AddLoad(loadCase, LT_MOMENT, 2, 1000.0f, -15.0f);
    AddLoad(loadCase, LT_TRAPEZOID, 2, 1500.0f, 4.0f, 2000.0f, 8.0f);
    // The two values, -5 and 15, differ in sign, so this single load shows both.
    AddLoad(loadCase, LT_TRAPEZOID, 1, 500.0f, -5.0f, 3000.0f, 15.0f);
    Process();
    ShowLoads(loadCase);
    ZoomIn(1.7f);
    // ZoomIn scrolls by the beam figure; the loads need a scroll of their own afterwards, from a
    // height that follows the figure's total height.
    Loads()->EnsureVisible(CQvPoint(-400.0f, Loads()->GetTotalHeight() + 300.0f), QV_ANCHOR_TOP_LEFT);
    Process();
    Save("statics-editor-loads.png");
}

TEST_F(EditorPictures, TheEnvelopesOfAThreeSpanBeam)
{
    BuildThreeSpanBeam(true, true);
    const CTreeItemRef item = Find({"Statikk for kontinuerlig bjelke", "Statikkresultater", "Ekstremverdier",
                                    "Snittkrefter"});
    ASSERT_FALSE(item.IsNull());
    // Selecting the item brings up the result view, so messages are handled before the pane is
    // asked for it below.
    CTreeItemRef(item).Select();
    for (int i = 0; i < 4; ++i)
        Process();
    // The lower row gets most of the height for the curves. The sizes take effect at RecalcLayout.
    Workspace()->GetInnerSplitter().SetRowInfo(0, 150, 10);
    Workspace()->GetInnerSplitter().SetRowInfo(1, 700, 10);
    Workspace()->GetInnerSplitter().RecalcLayout();
    Process();
    auto* view = dynamic_cast<CTKombKBSnittGrafView*>(Workspace()->GetSecondRightView());
    ASSERT_NE(view, nullptr);
    // The ultimate moments and shears and the serviceability displacements.
    ASSERT_EQ(view->GetFigureCount(), 3);
    view->SetZoom(1.5f);
    Process();
    view->GetFigure(0)->EnsureVisible(CQvPoint(-560.0f, 1550.0f), QV_ANCHOR_TOP_LEFT);
    Process();
    // UpdateWindow paints at once instead of waiting for a paint message.
    view->Invalidate(FALSE);
    view->UpdateWindow();
    Save("statics-editor-envelopes.png");
}

TEST_F(EditorPictures, ThePropertyPages)
{
    Run()->GetSectionGeometries()->GetAt(0)->SetString("B300", kTyped, nullptr, TG_NAME);
    BuildSpans({4000.0f, 5000.0f});
    CLastKBRec* loadCase = AddLoadCase("Nyttelast", 0.0f);
    loadCase->GetLoads()->RemoveAll();
    AddLoad(loadCase, LT_TRAPEZOID, 1, 1000.0f, 4.0f, 2500.0f, 8.0f);
    Process();
    // Call this before the double click: the page is modal, so the click returns only after the
    // page has closed. The handler takes the picture while the page is up, and IDCANCEL then
    // closes it without accepting anything.
    const auto snap = [](const char* file) {
        WhenDialogRuns(
            [file](CDialog& page) {
                // Lets the page draw itself before its picture is taken.
                ProcessTestEvents();
                EXPECT_TRUE(SaveWindowPicture(page.GetSafeHwnd(), TestOutputFolder() + "/" + file));
            },
            IDCANCEL);
    };
    ShowLoads(loadCase);
    UseTool(ID_BJ_TOOL_SELECT);
    Paint();
    snap("statics-editor-load-page.png");
    // Piece 0 is the trapezoidal load, the only one in the emptied load case.
    DoubleClickTestMouseInSteps(GraphView()->m_hWnd, Loads()->GetLoadPiece(0)->GetClientRect().CenterPoint());
    Process();
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    Paint();
    snap("statics-editor-span-page.png");
    // Index 1 is the second span, from 4000 to 9000 mm.
    DoubleClickTestMouseInSteps(GraphView()->m_hWnd, Beam()->GetSpanPart(1)->GetPiece(0)->GetClientRect().CenterPoint());
    Process();
    snap("statics-editor-support-page.png");
    // Support 1 is the interior one, at 4000 mm. The window and the select tool are still those of
    // the span page.
    DoubleClickTestMouseInSteps(GraphView()->m_hWnd,
                                Beam()->GetSupportPart(1)->GetPiece(0)->GetClientRect().CenterPoint());
    Process();
}
