#include "framework/model/CQvSpreadInfoCol.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"

IMPLEMENT_DYNAMIC(CQvSpreadInfoCol, CObject)
IMPLEMENT_DYNAMIC(CQvSpreadInfoCell, CQvSpreadInfoCol)

void CQvSpreadInfoCol::OnFieldChanged(CQvDataCell& cell, CQvDataDestination* skip)
{
    // A layout whose rows are a single record: a column that shows a linked
    // or fixed record hears only of that record. A table's layout, whose
    // source is a list, hears of every row, even when it was bound to the
    // record that owns the list; so does a column fixed to a list.
    const CQvDataSource* shown = m_pLayout->GetSource();
    const CQvSpreadInfoColData* data = m_pLayout->FindColumn(m_nColumn);
    const bool ofList = data && data->m_pLinkedSource && !data->m_pLinkedSource->IsRecord();
    if (shown && shown->IsRecord() && !ofList) {
        int fieldId = -1;
        if (m_pLayout->GetRecordForCell(m_nColumn, 0, fieldId) != cell.GetSource())
            return;
    }
    m_pLayout->OnCellChanged(cell, skip, m_nColumn);
}
