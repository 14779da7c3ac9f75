/*
 * Ties a layout's columns and rows to data sources and passes what those sources report to the
 * destinations of the columns and to the row handler. A column is first described by SetColumn and
 * then given its destination, which also registers it with its sources; unbinding works out the
 * same registrations again from that description. Each layout enters one shared list when
 * constructed and leaves it when destroyed, and the static operations walk a copy of that list.
 * GetRecordForCell decides which record and field a cell shows.
 */
#include "framework/model/CQvSpreadInfo.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDataDestination.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/IQvLayoutWindow.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/CList.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQvSpreadInfoColData, CObject)
IMPLEMENT_DYNAMIC(CQvSpreadInfo, CObject)

namespace {

// Built on first use, so a layout constructed during static initialisation elsewhere already finds
// the list.
CObList& Layouts()
{
    static CObList layouts;
    return layouts;
}

// The walks call virtual methods and send window messages, which may create or destroy layouts and
// so change the list under a running position. They therefore loop over this copy; a layout made
// meanwhile is not visited.
std::vector<CQvSpreadInfo*> LayoutsNow()
{
    std::vector<CQvSpreadInfo*> layouts;
    for (POSITION pos = Layouts().GetHeadPosition(); pos;)
        layouts.push_back(static_cast<CQvSpreadInfo*>(Layouts().GetNext(pos)));
    return layouts;
}

// Compares the pointer with the list entries without following it, so it may be asked about a
// layout that has since been deleted.
bool StillExists(CQvSpreadInfo* layout)
{
    return Layouts().Find(layout) != nullptr;
}

} // namespace

CQvSpreadInfoColData::~CQvSpreadInfoColData()
{
    delete m_pDestination;
}

CQvSpreadInfo::CQvSpreadInfo()
{
    Layouts().AddTail(this);
}

CQvSpreadInfo::~CQvSpreadInfo()
{
    // The layout leaves the list and lets go of its window before it releases anything, so no walk
    // finds it half torn down and no message goes to the window from here on.
    if (POSITION pos = Layouts().Find(this))
        Layouts().RemoveAt(pos);
    m_pWnd = nullptr;
    ReleaseAll();
}

const CObList& CQvSpreadInfo::GetAllLayouts()
{
    return Layouts();
}

CQvRecordDocument* CQvSpreadInfo::GetDocument() const
{
    if (m_pMainSource)
        return m_pMainSource->GetDocument();
    return m_pSource ? m_pSource->GetDocument() : nullptr;
}

void CQvSpreadInfo::OnSourceReplaced(CQvDataSource* newSource, CQvRecord** slot)
{
    (void)slot;
    SetSource(newSource);
}

LRESULT CQvSpreadInfo::DisconnectWindow(CQvDataSource* source)
{
    if (!m_pWnd)
        return 0;
    // The data lives in this stack frame and travels as an address, so the receiver may use it
    // only until the call returns.
    CQvDisconnectSourceData data(this, source);
    return m_pWnd->SendLayoutMessage(WM_QV_SOURCEDISCONNECTED, 0, reinterpret_cast<LPARAM>(&data));
}

CQvRecord* CQvSpreadInfo::GetLinkedRecord(int column, CQvRecord* rowRecord)
{
    (void)column;
    (void)rowRecord;
    return nullptr;
}

CQvRecord* CQvSpreadInfo::CreateRowRecord(int column)
{
    (void)column;
    return nullptr;
}

bool CQvSpreadInfo::CanAddRow(int index)
{
    return m_pSource && m_pSource->CanAdd(index);
}

bool CQvSpreadInfo::CanRemoveRow(int index)
{
    return m_pSource && m_pSource->CanRemove(index);
}

int CQvSpreadInfo::RowOfRecord(CQvRecord* record, int column)
{
    if (!record)
        return -1;
    // The index in the record's own list is only a candidate. A record at index 3 of some other
    // list also gives 3, but the cell in row 3 then shows a different record and the answer is -1.
    const int row = record->GetIndexInList();
    return row >= 0 && RecordAt(column, row) == record ? row : -1;
}

int CQvSpreadInfo::InsertRow(UINT flags, int row, CQvRecord* record, CObject* sender)
{
    if (!m_pSource || !m_pSource->IsRecordList())
        return 0;
    auto* list = static_cast<CQvRecordList*>(m_pSource);
    // With 5 rows, row 2 inserts before the third record, while 5, or a negative row such as -1,
    // appends.
    const POSITION inserted = row >= 0 && row < list->GetCount() ? list->InsertBeforeIndex(row, record, flags, sender)
                                                                 : list->AddTail(record, flags, sender);
    return inserted ? 1 : 0;
}

void CQvSpreadInfo::OnListChanged(CQvRecordList* list, int kind)
{
    (void)list;
    (void)kind;
}

void CQvSpreadInfo::OnSourceNotify(LPARAM argument)
{
    if (m_pRowHandler)
        m_pRowHandler->OnSourceNotify(argument);
}

int CQvSpreadInfo::IsCellLocked(int column, int row)
{
    (void)column;
    (void)row;
    return 0;
}

void CQvSpreadInfo::ReloadRows()
{
    OnSourceNotify(0);
}

void CQvSpreadInfo::SetSource(CQvDataSource* source)
{
    // Setting the same source again leaves the binding alone. Otherwise the old source hands the
    // binding over, to null as well, and only a layout without an old source binds itself
    // directly.
    if (source == m_pSource)
        return;
    if (m_pSource)
        m_pSource->MoveBinding(this, source);
    else if (source)
        source->AddSpreadBinding(this);
    m_pSource = source;
}

void CQvSpreadInfo::SetColumn(int column, int fieldId, int linkedFieldId, CQvDataSource* linkedSource)
{
    // An existing entry keeps its destination and its choice name field. A registered column has
    // to be unbound before its fields change, because UnregisterColumn derives what to remove from
    // these fields and would look under the new ones.
    auto* data = FindColumn(column);
    if (!data) {
        data = new CQvSpreadInfoColData;
        m_columns.SetAt(static_cast<WORD>(column), data);
    }
    data->m_nFieldId = fieldId;
    data->m_nLinkedFieldId = linkedFieldId;
    data->m_pLinkedSource = linkedSource;
}

void CQvSpreadInfo::SetColumnInSource(int column, int linkedFieldId, CQvDataSource* linkedSource)
{
    // Without a field in the row, the cell's record comes from the linked source when that is a
    // single record, the same one in every row, or from GetLinkedRecord when there is no linked
    // source.
    SetColumn(column, -1, linkedFieldId, linkedSource);
}

CQvSpreadInfoColData* CQvSpreadInfo::FindColumn(int column) const
{
    CObject* data = nullptr;
    return m_columns.Lookup(static_cast<WORD>(column), data) ? static_cast<CQvSpreadInfoColData*>(data) : nullptr;
}

std::vector<int> CQvSpreadInfo::GetColumnsInMapOrder() const
{
    // The keys are copied, so a caller may remove columns while it loops over them. They need not
    // come in ascending order.
    std::vector<int> columns;
    WORD key = 0;
    CObject* value = nullptr;
    for (POSITION pos = m_columns.GetStartPosition(); pos;) {
        m_columns.GetNextAssoc(pos, key, value);
        columns.push_back(key);
    }
    return columns;
}

CQvDataSource* CQvSpreadInfo::ValueSource(const CQvSpreadInfoColData& data, int& fieldId) const
{
    // Both -1 and the list choice -2 land here: a list choice takes its value from the pointer
    // field in the row. Field 4 with linked field -2 gives the row source and field 4.
    if (data.m_nLinkedFieldId < 0) {
        fieldId = data.m_nFieldId;
        return m_pSource;
    }
    fieldId = data.m_nLinkedFieldId;
    return data.m_pLinkedSource;
}

template <class Register>
void CQvSpreadInfo::ForEachRegistration(const CQvSpreadInfoColData& data, Register registerWith)
{
    // A column with row field 4 and field 7 of a linked source is registered twice: under 7 with
    // the linked source and under 4 with the rows. A column that shows its own field is registered
    // once, since both sources are then the same.
    int fieldId = -1;
    CQvDataSource* values = ValueSource(data, fieldId);
    if (values)
        registerWith(values, fieldId);
    // A linked column also hears of its own field in the rows, which
    // chooses the record it shows.
    if (values != m_pSource && m_pSource && data.m_nFieldId >= 0)
        registerWith(m_pSource, data.m_nFieldId);
}

void CQvSpreadInfo::SetColumnDestination(int column, CQvDataDestination* destination)
{
    auto* data = FindColumn(column);
    if (!data) {
        // The call takes ownership even when the column is not bound, so the caller must not use
        // the destination afterwards.
        delete destination;
        return;
    }
    // The comparison keeps a destination that is set a second time from being deleted just before
    // it is stored.
    if (data->m_pDestination != destination)
        delete data->m_pDestination;
    data->m_pDestination = destination;
    ForEachRegistration(*data,
                        [&](CQvDataSource* source, int fieldId) { source->AddDestination(fieldId, this, column); });
}

void CQvSpreadInfo::RegisterColumn(int column)
{
    // UnbindColumn calls this for columns that may still have their entries, hence the call that
    // adds an entry once.
    if (const auto* data = FindColumn(column)) {
        ForEachRegistration(*data, [&](CQvDataSource* source, int fieldId) {
            source->AddDestinationOnce(fieldId, this, column);
        });
    }
}

void CQvSpreadInfo::UnregisterColumn(const CQvSpreadInfoColData& data)
{
    ForEachRegistration(data, [&](CQvDataSource* source, int fieldId) { source->RemoveDestination(fieldId, this); });
}

void CQvSpreadInfo::UnbindColumn(int column)
{
    auto* data = FindColumn(column);
    if (!data)
        return;
    // The sources are told while the description still exists, and the key goes before the data is
    // deleted, so that the loop below neither finds the freed entry nor registers it again.
    UnregisterColumn(*data);
    m_columns.RemoveKey(static_cast<WORD>(column));
    delete data;
    KeepSourceBinding();
    // A source forgets every entry of the layout under a field id, so the
    // other columns that show the same field are registered again.
    for (const int other : GetColumnsInMapOrder()) {
        // A column without a destination has nobody to tell of a change, so it is left out.
        if (FindColumn(other)->m_pDestination)
            RegisterColumn(other);
    }
}

void CQvSpreadInfo::UnbindSource()
{
    // The main source stays set, so GetDocument can still answer after this.
    if (m_pSource)
        m_pSource->MoveBinding(this, nullptr);
    m_pSource = nullptr;
}

void CQvSpreadInfo::UnbindAllColumns()
{
    for (const int column : GetColumnsInMapOrder()) {
        auto* data = FindColumn(column);
        UnregisterColumn(*data);
        m_columns.RemoveKey(static_cast<WORD>(column));
        delete data;
    }
    KeepSourceBinding();
}

void CQvSpreadInfo::KeepSourceBinding()
{
    // A source drops a layout once it has no entry of it left; a layout
    // that shows the source stays bound to hear of its rows.
    if (m_pSource)
        m_pSource->AddSpreadBinding(this);
}

void CQvSpreadInfo::SetRowHandler(CQvDataDestination* handler)
{
    if (m_pRowHandler != handler)
        delete m_pRowHandler;
    m_pRowHandler = handler;
}

void CQvSpreadInfo::ReleaseRowHandler()
{
    delete m_pRowHandler;
    m_pRowHandler = nullptr;
}

void CQvSpreadInfo::ReleaseAll()
{
    // The columns go first because their registrations are found through the row source; with that
    // already null, the entries under the row's fields would stay behind. UnbindAllColumns also
    // ends by binding the layout to its source again, which UnbindSource then undoes.
    UnbindAllColumns();
    UnbindSource();
    ReleaseRowHandler();
}

void CQvSpreadInfo::OnSourceGone(CQvDataSource* source)
{
    // The main and row sources are let go before the window is told, so a window that asks the
    // layout for them during the message no longer gets the one that goes away.
    if (source == m_pMainSource)
        m_pMainSource = nullptr;
    if (source == m_pSource) {
        SetSource(nullptr);
    } else {
        WORD key = 0;
        CObject* value = nullptr;
        for (POSITION pos = m_columns.GetStartPosition(); pos;) {
            m_columns.GetNextAssoc(pos, key, value);
            auto* data = static_cast<CQvSpreadInfoColData*>(value);
            // With its linked source null, the column turns to GetLinkedRecord for its record from
            // now on.
            if (data->m_pLinkedSource == source)
                data->m_pLinkedSource = nullptr;
        }
    }
    DisconnectWindow(source);
}

void CQvSpreadInfo::ReplaceRecordInViews(CQvRecordDocument* document, CQvRecord* oldRecord, CQvRecord* newRecord,
                                         CQvRecord** slot)
{
    for (CQvSpreadInfo* layout : LayoutsNow()) {
        // The existence test has to come first, since a handler called for an earlier layout may
        // have deleted this one. It is repeated below after each step that can run foreign code.
        if (!StillExists(layout) || !layout->m_pSource || layout->GetColumnCount() == 0 ||
            layout->GetDocument() != document || layout->m_pSource != oldRecord)
            continue;
        // Within one class the field ids of the columns keep their meaning, so exchanging the
        // source is enough.
        if (oldRecord->GetRuntimeClass() == newRecord->GetRuntimeClass()) {
            layout->SetSource(newRecord);
        } else {
            // A record of another class: the window may show it in a view
            // of its own; otherwise the layout takes it.
            LRESULT taken = 0;
            if (layout->m_pWnd) {
                CQvReplaceMainSourceData data(layout, newRecord, slot);
                taken = layout->m_pWnd->SendLayoutMessage(WM_QV_REPLACESOURCE, 0, reinterpret_cast<LPARAM>(&data));
            }
            if (!taken && StillExists(layout))
                layout->OnSourceReplaced(newRecord, slot);
        }
        // A layout bound to the old record follows it to the new one, so
        // that it never asks a record that has left the model.
        if (StillExists(layout) && layout->m_pMainSource == oldRecord && layout->m_pSource == newRecord)
            layout->m_pMainSource = newRecord;
    }
}

void CQvSpreadInfo::UpdateTreesForList(CQvRecordDocument* document, CQvRecordList* list, int kind)
{
    for (CQvSpreadInfo* layout : LayoutsNow()) {
        if (StillExists(layout) && layout->m_pSource && layout->GetColumnCount() > 0 &&
            layout->GetDocument() == document)
            layout->OnListChanged(list, kind);
    }
}

CQvRecord* CQvSpreadInfo::GetRecordForCell(int column, int row, int& fieldId)
{
    const auto* data = FindColumn(column);
    if (!m_pSource || !data)
        return nullptr;
    CQvRecord* rowRecord = m_pSource->GetAt(row);
    if (!rowRecord)
        return nullptr;
    // A column showing its own field 3 gives the row's record and 3. With row field 4 and linked
    // field 7, it gives 7 and either the fixed linked record or the record that pointer field 4
    // chooses. When the row or column is missing, the field id is left untouched.
    fieldId = data->m_nLinkedFieldId >= 0 ? data->m_nLinkedFieldId : data->m_nFieldId;
    if (data->m_nLinkedFieldId < 0)
        return rowRecord;
    if (data->m_pLinkedSource) {
        if (data->m_pLinkedSource->IsRecord())
            return static_cast<CQvRecord*>(data->m_pLinkedSource);
        return data->m_nFieldId >= 0 ? rowRecord->GetRecordPtr(data->m_nFieldId) : nullptr;
    }
    CQvRecord* linked = GetLinkedRecord(column, rowRecord);
    if (linked)
        m_bLinkedRecord = 1;
    return linked;
}

CQvRecord* CQvSpreadInfo::RecordAt(int column, int row)
{
    int fieldId = -1;
    return GetRecordForCell(column, row, fieldId);
}

int CQvSpreadInfo::GetFieldIdOfColumn(int column) const
{
    const auto* data = FindColumn(column);
    if (!data)
        return -1;
    return data->m_nLinkedFieldId >= 0 ? data->m_nLinkedFieldId : data->m_nFieldId;
}

CQvRecord* CQvSpreadInfo::GetRowRecord(int column, int row, int& fieldId) const
{
    // Stays with the row's own record and field and never follows a link, unlike GetRecordForCell.
    // The field id is set in every case, to -1 for an unbound column.
    const auto* data = FindColumn(column);
    fieldId = data ? data->m_nFieldId : -1;
    if (fieldId < 0 || !m_pSource)
        return nullptr;
    return m_pSource->GetAt(row);
}

void CQvSpreadInfo::SelectRange(int first, int count, bool option1, bool option2, bool option3)
{
    if (m_pSource)
        m_pSource->NotifySelection(first, count, option1, option2, option3, this);
}

void CQvSpreadInfo::OnCellChanged(CQvDataCell& cell, CQvDataDestination* sender, int column)
{
    const auto tell = [&](CQvDataDestination* destination) {
        if (!destination)
            return;
        // The destination that made the change is not told of it, nor is another one with the same
        // non-null target, so a control does not hear its own edit back.
        if (sender == destination || (sender && sender->GetTarget() && sender->GetTarget() == destination->GetTarget()))
            return;
        destination->OnChange(cell);
    };
    // Once the layout has any column, a cell change goes to that column's destination alone; the
    // row handler hears cell changes only in a layout without columns.
    if (m_columns.GetCount() > 0) {
        if (const auto* data = FindColumn(column))
            tell(data->m_pDestination);
    } else {
        tell(m_pRowHandler);
    }
}

// Row insertions, removals and selections concern no single column, so they reach the row handler
// and no column destination.
void CQvSpreadInfo::OnRecordInserted(CQvRecordRow& row)
{
    if (m_pRowHandler)
        m_pRowHandler->OnRecordInserted(row);
}

void CQvSpreadInfo::OnRecordsRemoved(CQvRecordRange& range)
{
    if (m_pRowHandler)
        m_pRowHandler->OnRecordsRemoved(range);
}

void CQvSpreadInfo::OnSelectionChanged(CQvSelectRange& selection)
{
    if (m_pRowHandler)
        m_pRowHandler->OnSelectionChanged(selection);
}
