/*
 * Lists the records of a bound source as static text and opens the double-clicked one through the
 * splitter frame. Insertions and removals share one handler, which takes the count from the source
 * again instead of adding or subtracting, so it does not matter how many records a notice covers.
 */
#include "framework/ui/CNodeListControlStatic.h"

#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/C3WaySplitterFrame.h"

IMPLEMENT_DYNAMIC(CNodeListControlStatic, CListSpreadControl)

BEGIN_MESSAGE_MAP(CNodeListControlStatic, CListSpreadControl)
    ON_MESSAGE(WM_QV_RECORDINSERTED, OnListChanged)
    ON_MESSAGE(WM_QV_RECORDSREMOVED, OnListChanged)
END_MESSAGE_MAP()

namespace {

constexpr int kStaticTextFlags = 76;
constexpr float kFontSize = 8.0f;

} // namespace

void CNodeListControlStatic::SetDefaults()
{
    CListSpreadControl::SetDefaults();
    SetLongProperty(kStaticTextFlags, 3);
    SetSheetFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    SetColCellType(SS_CELL_STATICTEXT, -1, TRUE);
    if (GetLongProperty(QV_GRID_RECORD_COUNT) > 0) {
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_QV_ROWENTER, 1, reinterpret_cast<LPARAM>(this));
    }
}

LRESULT CNodeListControlStatic::OnListChanged(WPARAM, LPARAM)
{
    const CQvDataSource* list = m_pSpreadInfo ? m_pSpreadInfo->GetSource() : nullptr;
    // The new count is set before the reload, so that the sheet is loaded with the right number of
    // records; without a source it is 0.
    SetLongProperty(QV_GRID_RECORD_COUNT, list ? list->GetCount() : 0);
    ReloadSheet();
    return 1;
}

void CNodeListControlStatic::OnSheetDblClick(long column, long row)
{
    if (row <= 0 || !m_pSpreadInfo)
        return;
    // The sheet counts from 1 with the headers at 0, the layout from 0: a double click on column
    // 3, row 5 asks for layout column 2, row 4. The row header falls back to column 0, and the
    // column header row was turned away above.
    const int layoutColumn = column > 0 ? static_cast<int>(column) - 1 : 0;
    CQvRecord* record = m_pSpreadInfo->RecordAt(layoutColumn, static_cast<int>(row) - 1);
    if (!record)
        return;
    if (auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame()))
        frame->SelectSourceInTree(record, m_nChangeViewIndex);
}
