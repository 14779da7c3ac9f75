// Pictures of the graphic windows, saved in the test output folder to be
// looked at: a graphic window with its rulers, status bar and grid showing
// a coordinate figure; a figure of boxes with a selection and its handles;
// and the graphics colour dialog. The tests check what can be measured.
#include "DrawProgram.h"

#include "framework/graphics/CQvFigureObject.h"
#include "framework/ui/CGrafikkFargerDialog.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/CQvRuler.h"
#include "framework/ui/DrawResources.h"
#include "platform/gdi/CClientDC.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

namespace {

CString PicturePath(LPCTSTR name)
{
    return TestOutputFolder() + "/" + name;
}

} // namespace

TEST(DrawPictures, AGraphicWindowWithRulersShowsTheCoordinateFigure)
{
    DrawProgram program;
    CDrawDoc* doc = program.OpenPoints(
        {{-400, -300}, {400, -300}, {400, 100}, {150, 100}, {150, 400}, {-150, 400}, {-150, 100}, {-400, 100}});
    auto* view = static_cast<CPointsView*>(DrawProgram::ViewOf(doc));
    CTestDrawFrame* frame = DrawProgram::FrameOf(doc);
    view->ShowGrid(TRUE);
    view->SetRulerSize(CQvSize(200, 50));
    view->Figure()->CenterOnPoints();
    view->Figure()->SelectPiece(view->Figure()->GetMark(4), FALSE, FALSE);
    frame->GetStatusBar()->SetPaneText(0, "z = 150  y = 400");
    view->Invalidate(FALSE);
    view->UpdateWindow();
    frame->RedrawHorzRuler(0);
    frame->RedrawVertRuler(0);
    ProcessTestEvents();

    // The rulers show the model's scale: ticks every 200 model units, the
    // labels in the view's format.
    const auto ticks = frame->GetHorzRuler()->MajorTicks();
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_DOUBLE_EQ(ticks[1].second - ticks[0].second, 200.0);
    const auto rows = frame->GetVertRuler()->MajorTicks();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_GT(rows[0].second, rows[1].second); // from the top down
    // The point marks are red (slot 6), filled.
    const CPoint mark = view->Figure()->GetMark(0)->GetClientRect().CenterPoint();
    EXPECT_EQ(CClientDC(view).GetPixel(mark.x, mark.y), RGB(255, 0, 0));
    EXPECT_TRUE(SaveWindowPicture(frame->m_hWnd, PicturePath("graphic-window-with-rulers.png")));
}

TEST(DrawPictures, ASelectedFigureShowsItsTrackerAndHandles)
{
    DrawProgram program;
    CDrawDoc* doc = program.OpenBoxes({{-450, -300, -150, 100}, {-50, -200, 250, 200}, {300, -350, 450, 300}});
    auto* view = static_cast<CBoxesView*>(DrawProgram::ViewOf(doc));
    CBoxFigure* figure = view->Figure();
    CQvDrawObject* other = figure->GetPart(0)->GetPiece(0);
    CQvDrawObject* current = figure->GetPart(1)->GetPiece(0);
    ClickTestMouse(view->m_hWnd, other->GetClientRect().CenterPoint(), {.inSteps = true});
    ClickTestMouse(view->m_hWnd, current->GetClientRect().CenterPoint(), {.control = true, .inSteps = true});
    ASSERT_EQ(figure->GetSelection().size(), 2u);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    ProcessTestEvents();

    // The current piece's handles are navy and filled, the other's white
    // in a light grey frame.
    const CRect navy = current->GetHandleRect(4);
    EXPECT_EQ(CClientDC(view).GetPixel(navy.left + 2, navy.top + 2), RGB(0, 0, 128));
    const CRect grey = other->GetHandleRect(4);
    EXPECT_EQ(CClientDC(view).GetPixel(grey.left, grey.top), RGB(192, 192, 192));
    EXPECT_EQ(CClientDC(view).GetPixel(grey.left + 2, grey.top + 2), RGB(255, 255, 255));
    EXPECT_TRUE(SaveWindowPicture(DrawProgram::FrameOf(doc)->m_hWnd, PicturePath("selected-figure-with-handles.png")));
}

TEST(DrawPictures, TheColourDialogListsTheSlotsAndShowsTheChosenColour)
{
    DrawProgram program;
    CGrafikkFargerDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_QV_GRAPHICS_COLOURS, nullptr));
    dialog.ShowWindow(SW_SHOW);
    dialog.SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_SETCURSEL, 6);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_COLOUR_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_QV_COLOUR_LIST)->m_hWnd));
    ProcessTestEvents();
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Grafikk farger");
    EXPECT_EQ(CClientDC(dialog.GetDlgItem(IDC_QV_COLOUR_SAMPLE)).GetPixel(4, 4), RGB(255, 0, 0));
    EXPECT_TRUE(SaveWindowPicture(dialog.m_hWnd, PicturePath("graphics-colour-dialog.png")));
    dialog.DestroyWindow();
}
