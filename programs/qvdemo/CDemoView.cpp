/*
 * Shows the beam as plain lines of text. GetLines builds them from the run record at each call and
 * OnDraw sets them out one below the other, so the view keeps no values that could grow old. Three
 * framework messages lead to the same handler, which marks the window for repainting.
 */
#include "programs/qvdemo/CDemoView.h"

#include "framework/model/QvWindowMessages.h"
#include "programs/qvdemo/CDemoDoc.h"
#include "programs/qvdemo/CDemoLoad.h"
#include "programs/qvdemo/CDemoResult.h"
#include "programs/qvdemo/CDemoRun.h"
#include "programs/qvdemo/DemoResources.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CDemoView, CView)

BEGIN_MESSAGE_MAP(CDemoView, CView)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnShowAgain)
    ON_MESSAGE(WM_QV_RELOAD, OnShowAgain)
    ON_MESSAGE(WM_QV_REFRESHTREE, OnShowAgain)
END_MESSAGE_MAP()

namespace {

// A result, or "****" while the calculation state does not hold it.
CString ResultText(const CQvRecord* result, int fieldId)
{
    // A result that was never calculated and one that a later change made unknown give the same
    // text.
    if (!result || !result->IsCalcStateValid(fieldId))
        return LoadStringText(IDS_DEMO_NOT_CALCULATED);
    CString text;
    text.Format("%.1f kN", static_cast<double>(result->GetFloat(fieldId)));
    return text;
}

} // namespace

CDemoDoc* CDemoView::GetDemoDocument() const
{
    return DynamicDowncast<CDemoDoc>(GetDocument());
}

LRESULT CDemoView::OnShowAgain(WPARAM, LPARAM)
{
    // The whole view is repainted, as a change can alter the number of lines and not just their
    // numbers.
    Invalidate();
    return 0;
}

void CDemoView::GetLines(std::vector<CString>& lines) const
{
    // Cleared before the first return, so a caller that reuses its vector gets no old lines when
    // there is no run.
    lines.clear();
    CDemoDoc* document = GetDemoDocument();
    CDemoRun* run = document ? document->Run() : nullptr;
    if (!run)
        return;
    CString line;
    line.Format("%s, L = %.0f mm", LoadStringText(IDS_DEMO_LOADS).c_str(), static_cast<double>(run->GetFloat(DEMO_SPAN)));
    lines.push_back(line);
    for (POSITION pos = run->Loads().GetHeadPosition(); pos;) {
        const CQvRecord* load = run->Loads().GetNextRecord(pos);
        line.Format("    %s: %.1f kN ved x = %.0f mm", load->GetString(DL_NAME).c_str(),
                    static_cast<double>(load->GetFloat(DL_VALUE)), static_cast<double>(load->GetFloat(DL_POSITION)));
        lines.push_back(line);
    }
    lines.push_back(CString());
    lines.push_back(LoadStringText(IDS_DEMO_RESULTS));
    // Read from the list and not through GetResult, which would add a record to the document
    // merely because it was drawn.
    const CQvRecord* result = run->Results().GetCount() > 0 ? run->Results().GetAt(0) : nullptr;
    lines.push_back("    Sum laster: " + ResultText(result, DR_TOTAL));
    lines.push_back("    A: " + ResultText(result, DR_REACTION_A));
    lines.push_back("    B: " + ResultText(result, DR_REACTION_B));
}

void CDemoView::OnDraw(CDC* pDC)
{
    CFont font;
    // The size is in tenths of a point, so 100 is 10 points, scaled to the resolution of the
    // device context.
    font.CreatePointFont(100, "Arial", pDC);
    CFont* old = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    // Measured after the font is selected, since the extent is that of the current font. The 4 is
    // the gap between lines; line n, counted from 0, stands at 10 + n * lineHeight.
    const int lineHeight = pDC->GetTextExtent("Xg", 2).cy + 4;
    std::vector<CString> lines;
    GetLines(lines);
    int y = 10;
    for (const CString& line : lines) {
        pDC->TextOut(12, y, line);
        y += lineHeight;
    }
    // The former font goes back before the local one is destroyed, as a GDI font should not be
    // deleted while it is selected.
    pDC->SelectObject(old);
}
