/*
 * Hosts three stacked views in a splitter and gives them one current drawing description to paint
 * from. ShowDrawingInfo stores the description and its focus state, then repaints the rows, whose
 * paint handlers fetch it through GetDescription. ForgetDescription drops the pointer and empties
 * the rows. Row heights follow a separate path: RestoreRowHeights reads them from the user's
 * settings once, OnSize scales them with the bar, and OnDestroy writes them back.
 */
#include "framework/ui/CHelpDockingWnd.h"

#include "framework/model/CAppUserFile.h"
#include "framework/ui/CHelpAllView.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

IMPLEMENT_DYNCREATE(CHelpDockingWnd, CControlBar)

BEGIN_MESSAGE_MAP(CHelpDockingWnd, CControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr int kRows = 3;
// The sum is 300, the divisor in the fallback of ProportionalHeights; the two must change
// together.
constexpr int kInitialHeights[kRows] = {200, 20, 80};
constexpr int kLeastHeight = 10;
constexpr int kSettingsKind = 1;
constexpr LPCTSTR kHeightsKey = "Deling";
// The bar's height when it floats.
constexpr int kBarHeight = 400;

// Reads numbers separated by commas, semicolons or spaces and stops at the first thing that is no
// number: "200, 20;80" gives 200, 20 and 80, while "120,x,80" gives just 120. Empty text gives an
// empty list.
std::vector<int> ParseHeights(const CString& text)
{
    std::vector<int> numbers;
    const char* p = text.c_str();
    while (*p) {
        while (*p == ',' || *p == ';' || *p == ' ')
            ++p;
        if (!*p)
            break;
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p)
            break;
        numbers.push_back(static_cast<int>(value));
        p = end;
    }
    return numbers;
}

} // namespace

BOOL CHelpDockingWnd::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateBar(nullptr, "Hjelp", dwStyle, pParentWnd, nID);
}

CSize CHelpDockingWnd::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    // Fills in a width or height that the base leaves at zero or below for a vertical bar;
    // horizontal sizes pass unchanged.
    if (!bHorz && size.cx <= 0)
        size.cx = m_nBarWidth;
    if (!bHorz && size.cy <= 0)
        size.cy = kBarHeight;
    return size;
}

int CHelpDockingWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndSplitter.CreateStatic(this, kRows, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return 0; // the bar stays empty
    const CRuntimeClass* views[kRows] = {RUNTIME_CLASS(CHelpGraphicView), RUNTIME_CLASS(CHelpAlfaCView),
                                         RUNTIME_CLASS(CHelpAlfaVView)};
    for (int row = 0; row < kRows; ++row)
        m_wndSplitter.CreateView(row, 0, const_cast<CRuntimeClass*>(views[row]), CSize(100, kInitialHeights[row]),
                                 nullptr);
    return 0;
}

void CHelpDockingWnd::OnDestroy()
{
    // The child windows still exist while WM_DESTROY is handled, so the row heights can be read
    // here.
    if (m_wndSplitter.GetSafeHwnd()) {
        int heights[kRows] = {};
        int least = 0;
        for (int row = 0; row < kRows; ++row)
            m_wndSplitter.GetRowInfo(row, heights[row], least);
        CString text;
        text.Format("%d,%d,%d", heights[0], heights[1], heights[2]);
        CAppUserFile().WriteString(CAppUserFile::MakeSetupSectionName(kSettingsKind), kHeightsKey, text);
    }
    CControlBar::OnDestroy();
}

void CHelpDockingWnd::ProportionalHeights(const int current[3], int total, int heights[3])
{
    const int sum = current[0] + current[1] + current[2];
    for (int row = 0; row < kRows; ++row) {
        // Heights of 100, 50 and 50 in a total of 400 become 200, 100 and 100. In a total of 30
        // they become 15, 10 and 10: 7.5 is cut to 7 and raised to the minimum, so the sum may
        // exceed the total.
        const double share = sum > 0 ? static_cast<double>(current[row]) / sum
                                     : static_cast<double>(kInitialHeights[row]) / 300.0;
        heights[row] = std::max(static_cast<int>(total * share), kLeastHeight);
    }
}

void CHelpDockingWnd::OnSize(UINT nType, int cx, int cy)
{
    // Read before the base call and before the splitter is moved, so that the proportions come
    // from the layout as it was before this resize.
    int current[kRows] = {};
    int least = 0;
    if (m_wndSplitter.GetSafeHwnd())
        for (int row = 0; row < kRows; ++row)
            m_wndSplitter.GetRowInfo(row, current[row], least);
    CControlBar::OnSize(nType, cx, cy);
    CRect inside;
    GetClientRect(&inside);
    // At a height of 10 or less the rows are left alone; scaling them would set all three to the
    // minimum and lose their proportions.
    if (!m_wndSplitter.GetSafeHwnd() || inside.Height() <= kLeastHeight)
        return;
    m_wndSplitter.SetWindowPos(nullptr, inside.left, inside.top, inside.Width(), inside.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
    int heights[kRows] = {};
    ProportionalHeights(current, inside.Height(), heights);
    for (int row = 0; row < kRows; ++row)
        m_wndSplitter.SetRowInfo(row, heights[row], kLeastHeight);
    m_wndSplitter.RecalcLayout();
}

void CHelpDockingWnd::RestoreRowHeights()
{
    if (!m_bRestorePending)
        return;
    // Cleared before the settings are read, so a later call does nothing even when no heights were
    // saved.
    m_bRestorePending = FALSE;
    CString saved;
    CAppUserFile().ReadString(CAppUserFile::MakeSetupSectionName(kSettingsKind), kHeightsKey, "", saved);
    const std::vector<int> heights = ParseHeights(saved);
    if (!heights.empty() && m_wndSplitter.GetSafeHwnd()) {
        // Missing heights keep their first ones; further numbers are not
        // rows.
        for (int row = 0; row < kRows; ++row) {
            const int height = row < static_cast<int>(heights.size()) ? heights[static_cast<std::size_t>(row)]
                                                                      : kInitialHeights[row];
            m_wndSplitter.SetRowInfo(row, std::max(height, kLeastHeight), kLeastHeight);
        }
        m_wndSplitter.RecalcLayout();
    }
    // Painted with the window's next picture, its first at start: painted
    // now, the rows would be painted at sizes the layout has yet to settle.
    Invalidate();
    for (int row = 0; row < kRows; ++row) {
        if (CWnd* view = GetRowView(row))
            view->Invalidate();
    }
}

void CHelpDockingWnd::ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId)
{
    // A null description drops the pointer without repainting: the rows keep their last picture
    // until something else makes them paint.
    if (!info) {
        if (m_pDescription) {
            m_pDescription = nullptr;
            m_nTemplateId = 0;
        }
        return;
    }
    const bool fresh = info != m_pDescription;
    if (fresh) {
        m_pDescription = info;
        m_nTemplateId = templateId;
    }
    // Owner and focus state are set before any repaint, because the rows paint at once and draw
    // from this state.
    info->SetOwner(this);
    info->SetFocusState(titleId, focusedId, helpId);
    if (fresh) {
        Refresh();
    } else {
        // With the same description only the sketch and the help text are painted again; the title
        // row stays as it is.
        RepaintRow(0);
        RepaintRow(1);
    }
}

void CHelpDockingWnd::ForgetDescription(CTegneInfo* info)
{
    // A call for a description that is no longer shown is ignored, so a form closing late does not
    // empty the pane for its successor. The pointer is not owned: the shown description must be
    // forgotten before it is destroyed, or the next paint would use a dangling pointer.
    if (!info || info != m_pDescription)
        return;
    m_pDescription = nullptr;
    m_nTemplateId = 0;
    // The form that went (the last document closed, say) takes its sketch
    // and texts with it: the rows are emptied.
    Refresh();
}

void CHelpDockingWnd::RepaintRow(int row)
{
    if (CWnd* view = GetRowView(row)) {
        view->Invalidate();
        view->UpdateWindow();
    }
}

void CHelpDockingWnd::Refresh()
{
    // Without a window there is nothing to paint; the stored description stays for a later paint.
    if (!GetSafeHwnd())
        return;
    Invalidate();
    UpdateWindow();
    for (int row = 0; row < kRows; ++row)
        RepaintRow(row);
}
