/*
 * Stores and shows the section names of the spans' grid and lets the graphic window follow its
 * active row; the supports' grid adds nothing to its base class here. A typed name goes from
 * StoreCellValue through SectionNamed to the run's span list, the views are told, and the cell is
 * then read back and written through ShowCellValue. The run is found through the main source of
 * the grid's layout, so a grid without a layout has no run.
 */
#include "statics/ui/CKnuteOpplKBSpreadControl.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CQvStringMap.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsHints.h"

IMPLEMENT_DYNAMIC(CKnuteOpplKBSpreadControl, CSpreadControl)
IMPLEMENT_DYNAMIC(CStavKBSpreadControl, CSpreadControl)

namespace {

CStatBjelkQvRec* RunOf(const CQvSpreadInfo* layout)
{
    return layout ? CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(layout->GetMainSource())) : nullptr;
}

// The first section geometry of the name.
CTGeomQvRec* SectionNamed(const CStatBjelkQvRec* run, const CString& name)
{
    const CTverrGeomKBList* geometries = run ? run->GetSectionGeometries() : nullptr;
    const int count = geometries ? geometries->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        auto* geometry = dynamic_cast<CTGeomQvRec*>(geometries->GetAt(i));
        // Case is ignored, so "ht200" finds "HT200"; of two names that differ only in case the
        // earlier in the list is taken.
        if (geometry && geometry->GetString(TG_NAME).CompareNoCase(name) == 0)
            return geometry;
    }
    return nullptr;
}

} // namespace

BOOL CStavKBSpreadControl::StoreCellValue(CQvDataCell& cell, int column, int row, UINT flags, CObject* destination)
{
    if (column != kSectionColumn)
        return CSpreadControl::StoreCellValue(cell, column, row, flags, destination);
    CStatBjelkQvRec* run = RunOf(GetSpreadInfo());
    CTGeomQvRec* geometry = SectionNamed(run, GetCellText(column, row));
    // Grid rows count from 1 and spans from 0: with three spans, rows 1 to 3 reach spans 0 to 2,
    // and row 4 stores nothing.
    if (geometry && run && row >= 1 && row <= run->GetSpans()->GetCount()) {
        run->GetSpans()->ApplyToIndex(row - 1, geometry);
        if (CQvRecordDocument* document = run->GetDocument())
            document->BroadcastHint(ST_HINT_SECTIONS_CHANGED, this);
    }
    // A name of no section changes nothing: the cell shows the span's
    // section again.
    CQvDataCell shown = GetSpreadInfo()->GetCell(GetColData(column - 1)->m_nLayoutColumn, row - 1);
    BOOL aboveOne = FALSE;
    CString text;
    // ShowCellValue counts columns and rows from 0, so grid column 3 is passed as 2; passing 3
    // would miss its test for the section column.
    ShowCellValue(text, column - 1, row - 1, shown, aboveOne);
    SetCellText(column, row, text);
    return TRUE;
}

BOOL CStavKBSpreadControl::HasRecordCell(int column, int row)
{
    if (column != kSectionColumn)
        return CSpreadControl::HasRecordCell(column, row);
    const CStatBjelkQvRec* run = RunOf(GetSpreadInfo());
    return run && row >= 1 && row <= run->GetSpans()->GetCount();
}

void CStavKBSpreadControl::ShowCellValue(CString& text, int column, int row, CQvDataCell& cell, BOOL& aboveOne)
{
    if (column + 1 != kSectionColumn) {
        CSpreadControl::ShowCellValue(text, column, row, cell, aboveOne);
        return;
    }
    // The section's own name, whatever its place among the choices.
    aboveOne = FALSE;
    text.Empty();
    if (cell.GetRecord())
        cell.FormatField(text, 0, 0);
}

void CStavKBSpreadControl::OnActiveRowEntered(long, long newRow)
{
    if (m_bShowingSpan || !GetSpreadInfo() || newRow < 1)
        return;
    auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    CWnd* graphic = frame ? frame->GetSecondRightView() : nullptr;
    CQvRecord* span = GetSpreadInfo()->RecordAt(0, static_cast<int>(newRow) - 1);
    if (!graphic || !graphic->GetSafeHwnd() || !span)
        return;
    // SendMessage returns only when the graphic window has handled the record. A row change that
    // arises meanwhile finds the flag set and returns at the top, so the selection can't go round
    // in a circle.
    m_bShowingSpan = TRUE;
    graphic->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(span), GetDlgCtrlID());
    m_bShowingSpan = FALSE;
}
