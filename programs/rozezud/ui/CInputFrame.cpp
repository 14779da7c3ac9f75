/*
 * Builds the window of one document and routes its commands to the panes. An outer splitter holds
 * the report below and an inner splitter above, which in turn holds the input on the left and the
 * plot on the right. Menu commands are turned into mode or tool values through small tables, and
 * the same tables decide which item is checked. The window's placement is read from the profile
 * before creation, applied when it is first shown and written back when it is destroyed.
 */
#include "programs/rozezud/ui/CInputFrame.h"

#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CInputView.h"
#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/RozezudIds.h"
#include "programs/rozezud/ui/WindowPlacementText.h"

#include "platform/app/CCmdUI.h"
#include "platform/app/CWinApp.h"
#include "platform/base/StandardIds.h"

#include <algorithm>

// The ON_COMMAND_EX entries pass the command id on, so one handler serves a whole group. A new id
// needs its command entry, its update entry and a row in the matching value table.
IMPLEMENT_DYNCREATE(CInputFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CInputFrame, CMDIChildWnd)
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_COMMAND_EX(ID_PLOT_GEOMETRY, OnPlotMode)
    ON_COMMAND_EX(ID_PLOT_LOADS, OnPlotMode)
    ON_COMMAND_EX(ID_PLOT_REINFORCEMENT, OnPlotMode)
    ON_COMMAND_EX(ID_PLOT_STRESS_FIELD, OnPlotMode)
    ON_UPDATE_COMMAND_UI(ID_PLOT_GEOMETRY, OnUpdatePlotMode)
    ON_UPDATE_COMMAND_UI(ID_PLOT_LOADS, OnUpdatePlotMode)
    ON_UPDATE_COMMAND_UI(ID_PLOT_REINFORCEMENT, OnUpdatePlotMode)
    ON_UPDATE_COMMAND_UI(ID_PLOT_STRESS_FIELD, OnUpdatePlotMode)
    ON_COMMAND_EX(ID_PLOT_ZOOM_IN, OnPlotTool)
    ON_COMMAND_EX(ID_PLOT_ZOOM_OUT, OnPlotTool)
    ON_COMMAND_EX(ID_PLOT_PAN, OnPlotTool)
    ON_COMMAND_EX(ID_PLOT_ZOOM_AREA, OnPlotTool)
    ON_COMMAND_EX(ID_PLOT_MARK_AREA, OnPlotTool)
    ON_UPDATE_COMMAND_UI(ID_PLOT_ZOOM_IN, OnUpdatePlotTool)
    ON_UPDATE_COMMAND_UI(ID_PLOT_ZOOM_OUT, OnUpdatePlotTool)
    ON_UPDATE_COMMAND_UI(ID_PLOT_PAN, OnUpdatePlotTool)
    ON_UPDATE_COMMAND_UI(ID_PLOT_ZOOM_AREA, OnUpdatePlotTool)
    ON_UPDATE_COMMAND_UI(ID_PLOT_MARK_AREA, OnUpdatePlotTool)
    ON_COMMAND(ID_PLOT_SHOW_ALL, OnPlotShowAll)
    ON_UPDATE_COMMAND_UI(ID_PLOT_SHOW_ALL, OnUpdatePlotShowAll)
    ON_COMMAND(ID_PLOT_PRINT, OnPlotPrint)
    ON_COMMAND(ID_PLOT_PREVIEW, OnPlotPreview)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND_EX(ID_TABLE_GEOMETRY, OnTableMode)
    ON_COMMAND_EX(ID_TABLE_MATERIAL, OnTableMode)
    ON_COMMAND_EX(ID_TABLE_LOADS, OnTableMode)
    ON_COMMAND_EX(ID_TABLE_REINFORCEMENT, OnTableMode)
    ON_COMMAND_EX(ID_TABLE_CONCRETE, OnTableMode)
    ON_COMMAND_EX(ID_TABLE_REPORT, OnTableMode)
    ON_UPDATE_COMMAND_UI(ID_TABLE_GEOMETRY, OnUpdateTableMode)
    ON_UPDATE_COMMAND_UI(ID_TABLE_MATERIAL, OnUpdateTableMode)
    ON_UPDATE_COMMAND_UI(ID_TABLE_LOADS, OnUpdateTableMode)
    ON_UPDATE_COMMAND_UI(ID_TABLE_REINFORCEMENT, OnUpdateTableMode)
    ON_UPDATE_COMMAND_UI(ID_TABLE_CONCRETE, OnUpdateTableMode)
    ON_UPDATE_COMMAND_UI(ID_TABLE_REPORT, OnUpdateTableMode)
END_MESSAGE_MAP()

namespace {

// Read in PreCreateWindow and written in OnDestroy under the same names; all windows of this class
// share the one entry, so the last one closed decides.
constexpr const char* kPlacementSection = "Input";
constexpr const char* kPlacementEntry = "Position";

// Sizes of the panes, in pixels: at creation, and the ideal and least sizes
// of the rows and columns.
constexpr SIZE kTableSize{400, 100};
constexpr SIZE kInputSize{200, 400};
constexpr SIZE kPlotSize{200, 400};
// Also the limit by which OnSize tells a window that is high enough from one that must share its
// height.
constexpr int kUpperRowHeight = 400;
constexpr int kUpperRowLeast = 50;
constexpr int kLowerRowHeight = 100;
constexpr int kLowerRowLeast = 10;
constexpr int kColumnWidth = 400;
constexpr int kColumnLeast = 50;
// The report below wants this much of a window too low for both rows.
constexpr int kTableRoom = 200;

struct CommandValue {
    UINT command;
    int value;
};

// Used in both directions: to set the mode from a command and to find which command to check.
constexpr CommandValue kPlotModes[] = {{ID_PLOT_GEOMETRY, PLOT_GEOMETRY},
                                       {ID_PLOT_LOADS, PLOT_LOADS},
                                       {ID_PLOT_REINFORCEMENT, PLOT_REINFORCEMENT},
                                       {ID_PLOT_STRESS_FIELD, PLOT_STRESS_FIELD}};
constexpr CommandValue kPlotTools[] = {{ID_PLOT_ZOOM_IN, TOOL_ZOOM_IN},
                                       {ID_PLOT_ZOOM_OUT, TOOL_ZOOM_OUT},
                                       {ID_PLOT_PAN, TOOL_PAN},
                                       {ID_PLOT_ZOOM_AREA, TOOL_ZOOM_AREA},
                                       {ID_PLOT_MARK_AREA, TOOL_MARK_AREA}};
constexpr CommandValue kTableModes[] = {{ID_TABLE_GEOMETRY, TABLE_GEOMETRY},
                                        {ID_TABLE_MATERIAL, TABLE_MATERIAL},
                                        {ID_TABLE_LOADS, TABLE_LOADS},
                                        {ID_TABLE_REINFORCEMENT, TABLE_REINFORCEMENT},
                                        {ID_TABLE_CONCRETE, TABLE_CONCRETE},
                                        {ID_TABLE_REPORT, TABLE_REPORT}};

int UpperRowHeight(int frameHeight)
{
    // The report keeps 200 pixels as long as the upper row still gets at least half: a height of
    // 700 gives the full 400, 500 gives 300, and 300 gives 150 rather than 100.
    return std::min(kUpperRowHeight, std::max(frameHeight - kTableRoom, frameHeight / 2));
}

template <std::size_t N>
int ValueOf(const CommandValue (&table)[N], UINT command)
{
    for (const CommandValue& entry : table) {
        if (entry.command == command)
            return entry.value;
    }
    // A command without a row in the table gives 0, with no other sign that the row was forgotten.
    return 0;
}

} // namespace

CInputView* CInputFrame::GetInputPane() const
{
    // The splitter has no window before OnCreateClient or after destruction, and its panes must
    // not be asked for then. The cast also gives null for a pane of another class, so callers
    // check the result.
    return m_wndTopSplitter.GetSafeHwnd() ? DynamicDowncast<CInputView>(m_wndTopSplitter.GetPane(0, 0)) : nullptr;
}

CPlotView* CInputFrame::GetPlotPane() const
{
    return m_wndTopSplitter.GetSafeHwnd() ? DynamicDowncast<CPlotView>(m_wndTopSplitter.GetPane(0, 1)) : nullptr;
}

CTableView* CInputFrame::GetTablePane() const
{
    // The report is in the outer splitter, unlike the other two panes.
    return m_wndSplitter.GetSafeHwnd() ? DynamicDowncast<CTableView>(m_wndSplitter.GetPane(1, 0)) : nullptr;
}

BOOL CInputFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // The outer splitter must exist first, as it is the parent of both the report and the inner
    // splitter.
    if (!m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    if (!m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(CTableView), kTableSize, pContext))
        return FALSE;
    // The inner splitter takes the id of the outer one's upper cell; by that id the outer splitter
    // finds it as its pane and lays it out.
    if (!m_wndTopSplitter.CreateStatic(&m_wndSplitter, 1, 2, WS_CHILD | WS_VISIBLE, m_wndSplitter.IdFromRowCol(0, 0)))
        return FALSE;
    if (!m_wndTopSplitter.CreateView(0, 0, RUNTIME_CLASS(CInputView), kInputSize, pContext) ||
        !m_wndTopSplitter.CreateView(0, 1, RUNTIME_CLASS(CPlotView), kPlotSize, pContext))
        return FALSE;
    m_wndSplitter.SetRowInfo(0, kUpperRowHeight, kUpperRowLeast);
    m_wndSplitter.SetRowInfo(1, kLowerRowHeight, kLowerRowLeast);
    m_wndTopSplitter.SetColumnInfo(0, kColumnWidth, kColumnLeast);
    m_wndTopSplitter.SetColumnInfo(1, kColumnWidth, kColumnLeast);
    // The outer layout goes first, because it sets the room that the inner one divides between its
    // columns.
    m_wndSplitter.RecalcLayout();
    m_wndTopSplitter.RecalcLayout();
    return TRUE;
}

BOOL CInputFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    const CString text = AfxGetApp()->GetProfileString(kPlacementSection, kPlacementEntry);
    // There is no window to place yet, so the parsed placement waits for OnShowWindow. Text that
    // cannot be parsed leaves the default placement in force.
    if (ParsePlacement(text, m_placement))
        m_bPlacementPending = TRUE;
    // Noted before the base class may change cs; below, cs.x and cs.y are used as real positions.
    const bool placedByDefault = cs.x == CW_USEDEFAULT || cs.cx == CW_USEDEFAULT;
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    // Without a placement of its own the window takes the document area
    // from where the new windows cascade, down to its right and bottom
    // edges: the input, the plot and the report want all the room there is.
    CWnd* area = cs.hwndParent ? CWnd::FromHandle(cs.hwndParent) : nullptr;
    if (placedByDefault && !m_bPlacementPending && area) {
        CRect room;
        area->GetClientRect(&room);
        // A room 1200 wide with the window starting at 44 gives a width of 1156; a window already
        // wider than that keeps its width.
        cs.cx = std::max(room.Width() - cs.x, cs.cx);
        cs.cy = std::max(room.Height() - cs.y, cs.cy);
    }
    return TRUE;
}

void CInputFrame::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CMDIChildWnd::OnShowWindow(bShow, nStatus);
    if (bShow && m_bPlacementPending) {
        // Cleared first, because SetWindowPlacement can itself show the window and lead back here.
        // Later shows then leave the window where the user has put it.
        m_bPlacementPending = FALSE;
        SetWindowPlacement(&m_placement);
    }
}

void CInputFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIChildWnd::OnSize(nType, cx, cy);
    // A window too low for the full upper row and the report below shares
    // its height between them; one high enough gets the full upper row
    // back, and then keeps its rows (the user's bar too) while it stays
    // high enough.
    if (cy < 2 * kUpperRowLeast || !m_wndSplitter.GetSafeHwnd())
        return;
    // A height under 100, as when the window is minimized, has already returned, so the rows are
    // not squeezed for it.
    const int upper = UpperRowHeight(cy);
    // Shrinking to 500 sets the upper row to 300 and the flag. Growing to 700 passes here once
    // more because of the flag, restores 400 and clears it; from then on the rows are left alone.
    if (upper < kUpperRowHeight || m_bRowsShared) {
        m_bRowsShared = upper < kUpperRowHeight;
        m_wndSplitter.SetRowInfo(0, upper, kUpperRowLeast);
        m_wndSplitter.RecalcLayout();
    }
}

void CInputFrame::OnDestroy()
{
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement needs the length set beforehand.
    placement.length = sizeof(WINDOWPLACEMENT);
    // Taken before the base class handles the destruction, while the window still has its
    // placement.
    if (GetWindowPlacement(&placement))
        AfxGetApp()->WriteProfileString(kPlacementSection, kPlacementEntry, FormatPlacement(placement));
    CMDIChildWnd::OnDestroy();
}

namespace {

// A pane turned to results shows those of the input: they are made first
// when they are not.
void CalculateFor(CView* pane)
{
    // A pane with no document, or with one of another class, is passed over.
    if (auto* doc = dynamic_cast<CInputDoc*>(pane->GetDocument()))
        doc->EnsureCalculated();
}

} // namespace

BOOL CInputFrame::OnPlotMode(UINT nID)
{
    if (CPlotView* plot = GetPlotPane()) {
        // The mode is set before ShowsResults is asked, so that a calculation is started for the
        // new mode and not for the one being left.
        plot->m_nPlotMode = ValueOf(kPlotModes, nID);
        plot->Invalidate(TRUE);
        if (plot->ShowsResults())
            CalculateFor(plot);
    }
    // TRUE ends the routing of the command, even when there is no plot pane to act on.
    return TRUE;
}

void CInputFrame::OnUpdatePlotMode(CCmdUI* pCmdUI)
{
    CPlotView* plot = GetPlotPane();
    pCmdUI->Enable(plot != nullptr);
    // Each item compares its own value with the pane's mode, so the check follows the mode however
    // it was set.
    pCmdUI->SetCheck(plot && plot->m_nPlotMode == ValueOf(kPlotModes, pCmdUI->m_nID));
}

BOOL CInputFrame::OnPlotTool(UINT nID)
{
    if (CPlotView* plot = GetPlotPane())
        plot->SetTool(ValueOf(kPlotTools, nID));
    return TRUE;
}

void CInputFrame::OnUpdatePlotTool(CCmdUI* pCmdUI)
{
    CPlotView* plot = GetPlotPane();
    pCmdUI->Enable(plot != nullptr);
    pCmdUI->SetCheck(plot && plot->GetTool() == ValueOf(kPlotTools, pCmdUI->m_nID));
}

void CInputFrame::OnPlotShowAll()
{
    if (CPlotView* plot = GetPlotPane())
        plot->FitToObject();
}

void CInputFrame::OnUpdatePlotShowAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetPlotPane() != nullptr);
}

void CInputFrame::OnPlotPrint()
{
    if (CPlotView* plot = GetPlotPane())
        plot->OnFilePrint();
}

void CInputFrame::OnPlotPreview()
{
    // Makes the next ID_FILE_PRINT that reaches this frame print the plot instead of the report.
    m_bPlotPrintPending = TRUE;
    if (CPlotView* plot = GetPlotPane())
        plot->OnFilePrintPreview();
}

void CInputFrame::OnFilePrint()
{
    // The flag holds for one print only; after that the command prints the report again.
    if (m_bPlotPrintPending) {
        OnPlotPrint();
        m_bPlotPrintPending = FALSE;
    } else if (CTableView* table = GetTablePane()) {
        table->OnFilePrint();
    }
}

void CInputFrame::OnFilePrintPreview()
{
    // This preview is of the report and leaves the flag for plot printing as it is.
    if (CTableView* table = GetTablePane())
        table->OnFilePrintPreview();
}

BOOL CInputFrame::OnTableMode(UINT nID)
{
    if (CTableView* table = GetTablePane()) {
        table->m_nTableMode = ValueOf(kTableModes, nID);
        table->Invalidate(TRUE);
        // Modes that show only input are redrawn without a calculation. EnsureCalculated does
        // nothing when the results are current, so switching between result tables does not repeat
        // the design.
        if (table->ShowsResults())
            CalculateFor(table);
    }
    return TRUE;
}

void CInputFrame::OnUpdateTableMode(CCmdUI* pCmdUI)
{
    CTableView* table = GetTablePane();
    pCmdUI->Enable(table != nullptr);
    pCmdUI->SetCheck(table && table->m_nTableMode == ValueOf(kTableModes, pCmdUI->m_nID));
}
