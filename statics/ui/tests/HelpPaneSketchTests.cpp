// The sketches in the help pane of the statics program: the focus moving
// from column to column of a table, or from control to control of a
// property page, paints the pane again with the element of the new focus
// lit; the column form shows the sketch of its column's type. Pictures of
// every sketch in the pane, and of the concrete members in a wide and in a
// tall pane, are saved in the test output folder to be looked at.
#include "EditorProgram.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "framework/graphics/CQvDrawObject.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "platform/dialog/CDialog.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CImageDC.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/CSoylOpplQvView.h"
#include "statics/ui/CTrelkTegneInfoDB.h"
#include "statics/ui/CTrelkTegneInfoS.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsTableViews.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The box of the pixels of one colour in a window's client area (empty
// when there are none).
CRect BoxOf(CWnd& window, COLORREF colour)
{
    CRect client;
    window.GetClientRect(&client);
    CClientDC dc(&window);
    CRect box(client.right, client.bottom, -1, -1);
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x) {
            if (dc.GetPixel(x, y) != colour)
                continue;
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    }
    return box.right < 0 ? CRect() : box;
}

class HelpPaneSketches : public EditorProgram {
protected:
    CHelpDockingWnd& Pane() const { return MainFrame()->GetHelpPaneWindow(); }
    CWnd& SketchRow() const { return *Pane().GetRowView(0); }
    // The box of the lit element in the pane's sketch.
    CRect LitBox() const { return BoxOf(SketchRow(), m_app->GetMarkedObjectColor()); }
    static CString Picture(const char* name) { return TestOutputFolder() + "/" + name; }
};

} // namespace

TEST_F(HelpPaneSketches, MovingFromColumnToColumnOfTheSpanTableLightsTheNewColumnsElement)
{
    BuildSpans({5000.0f, 6000.0f});
    Command(ID_BJ_MAIN_GEOMETRY);
    auto* view = Upper<CKnuteOpplKBAlfaView>();
    ASSERT_NE(view, nullptr);
    CSpreadControl& spans = *GridOf(view, IDC_BJ_SPAN_GRID);
    ASSERT_NE(Pane().GetRowView(0), nullptr);

    Click(spans, 1, 1); // "L(mm)"
    Process();
    ASSERT_EQ(Pane().GetDescription(), view->GetDrawingInfo());
    EXPECT_EQ(view->GetDrawingInfo()->GetFocusId(), IDC_BJ_SPAN_GRID);
    EXPECT_EQ(view->GetDrawingInfo()->GetHelpId(), 1036);
    const CRect length = LitBox();
    ASSERT_FALSE(length.IsRectEmpty());
    // The span's length: a flat dimension along the bottom, right of the
    // axis distance.
    EXPECT_GT(length.Width(), 2 * length.Height());
    CRect row;
    SketchRow().GetClientRect(&row);
    EXPECT_GT(length.top, row.Height() / 2);
    // The pane stands in the help window's colour.
    {
        CClientDC dc(&SketchRow());
        EXPECT_EQ(dc.GetPixel(1, 1), m_app->GetHelpWindowColor());
    }

    Click(spans, 2, 1); // "S(mm)"
    Process();
    EXPECT_EQ(view->GetDrawingInfo()->GetHelpId(), 1084);
    const CRect axis = LitBox();
    ASSERT_FALSE(axis.IsRectEmpty());
    // The axis distance: an upright dimension at the left edge.
    EXPECT_GT(axis.Height(), axis.Width());
    EXPECT_LT(axis.right, length.left);
    EXPECT_LT(axis.bottom, length.top);

    // The support table's distance column lights the distance from the
    // beam's start, below the span's length.
    CSpreadControl& supports = *GridOf(view, IDC_BJ_SUPPORT_GRID);
    Click(supports, 1, 1); // "X(mm)"
    Process();
    EXPECT_EQ(view->GetDrawingInfo()->GetFocusId(), IDC_BJ_SUPPORT_GRID);
    const CRect distance = LitBox();
    ASSERT_FALSE(distance.IsRectEmpty());
    EXPECT_GT(distance.top, axis.bottom);
    EXPECT_LT(distance.left, length.left);
}

TEST_F(HelpPaneSketches, MovingFromControlToControlOfTheSpanPageLightsTheNewControlsElement)
{
    BuildSpans({3000.0f, 3000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    Paint();
    CRect length;
    CRect axis;
    CRect section;
    bool geometry = false;
    WhenDialogRuns([&](CDialog& page) {
        page.GetDlgItem(IDC_BJ_SPAN_AXIS_DISTANCE)->SetFocus();
        Process();
        const CTegneInfo* shown = Pane().GetDescription();
        geometry = shown && shown->IsKindOf(RUNTIME_CLASS(CHovedGeomTegneInfo));
        axis = LitBox();
        page.GetDlgItem(IDC_BJ_SPAN_LENGTH)->SetFocus();
        Process();
        length = LitBox();
        page.GetDlgItem(IDC_BJ_SPAN_SECTION)->SetFocus();
        Process();
        section = LitBox();
        SaveWindowPicture(SketchRow().GetSafeHwnd(), Picture("statics-help-span-page-section.png"));
    });
    ClickTestMouse(GraphView()->m_hWnd, SpanPart(0)->GetPiece(0)->GetClientRect().CenterPoint());
    Process();
    PressTestKey(GraphView()->m_hWnd, VK_RETURN);
    Process();
    EXPECT_TRUE(geometry);
    // The page's sketch went with the page.
    EXPECT_EQ(Pane().GetDescription(), nullptr);
    ASSERT_FALSE(axis.IsRectEmpty());
    ASSERT_FALSE(length.IsRectEmpty());
    EXPECT_GT(axis.Height(), axis.Width());
    EXPECT_GT(length.Width(), 2 * length.Height());
    EXPECT_LT(axis.right, length.left);
    // The section's id lights the section cut in the span.
    ASSERT_FALSE(section.IsRectEmpty());
    EXPECT_GT(section.left, axis.right);
    EXPECT_LT(section.bottom, length.top);
}

TEST_F(HelpPaneSketches, TheColumnFormShowsTheSketchOfItsColumnsType)
{
    StartDesignModel();
    auto* column = AppendRecord<CSoylOpplQvElem>(Run()->GetColumns());
    Process();
    ASSERT_TRUE(Show(column));
    auto* view = Upper<CSoylOpplQvView>();
    ASSERT_NE(view, nullptr);
    const struct {
        int kind;
        CRuntimeClass* sketch;
    } cases[] = {{SO_KIND_CIRCULAR, RUNTIME_CLASS(CTrelkTegneInfoSSGeom)},
                 {SO_KIND_RECTANGULAR, RUNTIME_CLASS(CTrelkTegneInfoRSGeom)},
                 {SO_KIND_GENERAL, RUNTIME_CLASS(CTrelkTegneInfoRSGeom)},
                 {SO_KIND_CIRCULAR, RUNTIME_CLASS(CTrelkTegneInfoSSGeom)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        column->SetInt(c.kind, kTyped, nullptr, SO_KIND);
        Process();
        ASSERT_NE(view->GetDrawingInfo(), nullptr);
        EXPECT_EQ(view->GetDrawingInfo()->GetRuntimeClass(), c.sketch);
        // The pane shows the form's sketch, not one that went.
        EXPECT_EQ(Pane().GetDescription(), view->GetDrawingInfo());
    }
    // The outer diameter lights both its dimensions.
    view->GetDlgItem(IDC_BJ_COLUMN_OUTER)->SetFocus();
    Process();
    EXPECT_EQ(view->GetDrawingInfo()->GetFocusId(), IDC_BJ_COLUMN_OUTER);
    EXPECT_FALSE(LitBox().IsRectEmpty());
    SaveWindowPicture(SketchRow().GetSafeHwnd(), Picture("statics-help-column-form.png"));
}

TEST_F(HelpPaneSketches, TheMaterialAndASectionHaveNoSketchAndLeaveTheRowBlank)
{
    CQvRecord* section = AddSection();
    AddSpan(5000.0f);
    for (CQvRecord* item : {static_cast<CQvRecord*>(Run()->GetFirstMaterial()), section}) {
        SCOPED_TRACE(item->GetRuntimeClass()->m_lpszClassName);
        ASSERT_TRUE(Show(item));
        Process();
        CWnd& row = SketchRow();
        row.Invalidate();
        row.UpdateWindow();
        Process();
        CRect client;
        row.GetClientRect(&client);
        ASSERT_FALSE(client.IsRectEmpty());
        // Every pixel of the row in the help window's colour: no frame or
        // box of another colour where a sketch would stand.
        EXPECT_EQ(BoxOf(row, m_app->GetHelpWindowColor()), client);
    }
}

TEST_F(HelpPaneSketches, PicturesOfEverySketchInThePaneWithOneElementLit)
{
    const struct {
        const char* file;
        std::function<CTegneInfo*()> make;
        int focus;
        int help;
    } pictures[] = {
        {"statics-help-main-geometry.png", [] { return new CHovedGeomTegneInfo; }, IDC_BJ_SPAN_GRID, 1036},
        {"statics-help-displacements.png", [] { return new CForskyvningerTegneInfo; }, IDC_BJ_DISPLACEMENT_GRID, 1264},
        {"statics-help-forces.png", [] { return new CKrefterTegneInfo; }, IDC_BJ_SECTION_FORCE_GRID, 1498},
        {"statics-help-support-forces.png", [] { return new COpplKrefterTegneInfo; }, IDC_BJ_SUPPORT_FORCE_GRID, 1336},
        {"statics-help-loads.png", [] { return new CHovedLastTegneInfo; }, IDC_BJ_LOAD_GRID, 1124},
        {"statics-help-member-rb.png", [] { return new CTrelkTegneInfoRB; }, -1, -1},
        {"statics-help-member-tb.png", [] { return new CTrelkTegneInfoTB; }, -1, -1},
        {"statics-help-member-vb.png", [] { return new CTrelkTegneInfoVB; }, -1, -1},
        {"statics-help-member-dek.png", [] { return new CTrelkTegneInfoDek; }, -1, -1},
        {"statics-help-member-rs.png", [] { return new CTrelkTegneInfoRS; }, -1, -1},
        {"statics-help-member-ss.png", [] { return new CTrelkTegneInfoSS; }, -1, -1},
        {"statics-help-member-rsgeom.png", [] { return new CTrelkTegneInfoRSGeom; }, IDC_BJ_COLUMN_DEPTH, -1},
        {"statics-help-member-ssgeom.png", [] { return new CTrelkTegneInfoSSGeom; }, IDC_BJ_COLUMN_OUTER, -1},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.file);
        std::unique_ptr<CTegneInfo> info(p.make());
        Pane().ShowDrawingInfo(info.get(), 0, IDS_BJ_HELP_COLUMN, p.focus, p.help);
        Process();
        SketchRow().UpdateWindow();
        EXPECT_EQ(LitBox().IsRectEmpty(), p.focus == -1);
        EXPECT_TRUE(SaveWindowPicture(SketchRow().GetSafeHwnd(), Picture(p.file)));
        info.reset();
        // The pane forgot the sketch that went.
        EXPECT_EQ(Pane().GetDescription(), nullptr);
    }
}

TEST_F(HelpPaneSketches, PicturesOfTheMembersInAWideAndInATallPane)
{
    const struct {
        const char* name;
        std::function<CTrelkTegneInfo*()> make;
        int focus;
    } members[] = {
        {"rb", [] { return new CTrelkTegneInfoRB; }, -1},
        {"tb", [] { return new CTrelkTegneInfoTB; }, -1},
        {"vb", [] { return new CTrelkTegneInfoVB; }, -1},
        {"dek", [] { return new CTrelkTegneInfoDek; }, -1},
        {"rsgeom", [] { return new CTrelkTegneInfoRSGeom; }, IDC_BJ_COLUMN_WIDTH},
        {"ssgeom", [] { return new CTrelkTegneInfoSSGeom; }, IDC_BJ_COLUMN_INNER},
    };
    for (const auto& m : members) {
        for (const auto& [shape, width, height] : {std::tuple{"wide", 420, 260}, std::tuple{"tall", 260, 420}}) {
            SCOPED_TRACE(std::string(m.name) + " " + shape);
            std::unique_ptr<CTrelkTegneInfo> info(m.make());
            info->SetFocusState(0, m.focus, -1);
            CImageDC dc(width, height);
            CRect client(0, 0, width, height);
            dc.FillSolidRect(&client, m_app->GetHelpWindowColor());
            {
                CClientDCDrawing surface(&dc, FALSE, width, height);
                info->DrawInPane(&surface, width, height);
            }
            const std::string file = "statics-help-" + std::string(m.name) + "-" + shape + ".png";
            EXPECT_TRUE(dc.SaveAsPng(Picture(file.c_str())));
        }
    }
}
