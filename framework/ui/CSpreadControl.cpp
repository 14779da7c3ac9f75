// The grid host: construction, the set-up of its columns by the owning
// view, its options and its queries.
#include "framework/ui/CSpreadControl.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvLayoutWindow.h"
#include "framework/ui/CQvStringMap.h"
#include "framework/ui/CQvWndDestination.h"
#include "framework/ui/QvCharFilters.h"
#include "platform/base/CList.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/base/SysColor.h"

#include <algorithm>

// Ties a spreadsheet grid to a record layout through m_columns, which holds one entry per grid
// column. InitColumns has to run before the column setters, because they look up their entry with
// GetColData and do nothing when there is none. Callers count columns and rows from 1, while
// m_columns and the layout's rows count from 0, so the methods subtract one on the way. Setters
// that write grid properties move the grid's shared current address and must put it back. The
// queries go through the layout to its source and give a neutral answer while the grid is unbound.
IMPLEMENT_DYNAMIC(CSpreadControl, CSpreadSheet)

BEGIN_MESSAGE_MAP(CSpreadControl, CSpreadSheet)
    ON_MESSAGE(WM_QV_BIND, OnBind)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnRecordChanged)
    ON_MESSAGE(WM_QV_STORE, OnStore)
    ON_MESSAGE(WM_QV_RECORDINSERTED, OnRecordInserted)
    ON_MESSAGE(WM_QV_RECORDSREMOVED, OnRecordsRemoved)
    ON_MESSAGE(WM_QV_SELECTIONCHANGED, OnSelectionChanged)
    ON_MESSAGE(WM_QV_PARENTSIZED, OnParentSized)
    ON_MESSAGE(WM_QV_COMMITQUERY, OnCommitQuery)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnCalcStateChanged)
    ON_MESSAGE(WM_QV_CANCUT, OnCanCut)
    ON_MESSAGE(WM_QV_CANCOPY, OnCanCopy)
    ON_MESSAGE(WM_QV_CANPASTE, OnCanPaste)
    ON_MESSAGE(WM_QV_CANINSERTLINE, OnCanInsertLine)
    ON_MESSAGE(WM_QV_CANDELETELINE, OnCanDeleteLine)
    ON_MESSAGE(WM_QV_CANEDITLIMITS, OnCanEditLimits)
    ON_MESSAGE(WM_QV_SUSPENDUPDATES, OnSuspendUpdates)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnResumeUpdates)
    ON_MESSAGE(WM_QV_SOURCENOTIFY, OnSourceNotify)
    ON_MESSAGE(WM_QV_BEGINCHANGE, OnBeginChange)
    ON_MESSAGE(WM_QV_ENDCHANGE, OnEndChange)
    ON_MESSAGE(WM_QV_UNDOINPUT, OnUndoInput)
    ON_MESSAGE(WM_QV_REDOINPUT, OnRedoInput)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_QV_DELETE_LINES, OnDeleteLines)
    ON_COMMAND(ID_QV_INSERT_LINE, OnInsertLine)
    ON_COMMAND(ID_QV_EDIT_LIMITS, EditLimits)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePaste)
    ON_UPDATE_COMMAND_UI(ID_QV_DELETE_LINES, OnUpdateDeleteLines)
    ON_UPDATE_COMMAND_UI(ID_QV_INSERT_LINE, OnUpdateInsertLine)
    ON_UPDATE_COMMAND_UI(ID_QV_EDIT_LIMITS, OnUpdateEditLimits)
END_MESSAGE_MAP()

CSpreadControl::CSpreadControl() : m_lockedColour(GetSysColor(COLOR_WINDOW)) {}

CSpreadControl::~CSpreadControl()
{
    CQvSpreadInfo* layout = m_pSpreadInfo;
    // The layout is not owned and may be gone before the grid. Its pointer is therefore looked up
    // in the list of all layouts before it is followed, and one no longer listed is left alone.
    if (layout && CQvSpreadInfo::GetAllLayouts().Find(layout)) {
        if (layout->GetSource()) {
            for (const CSpreadControlColData* data : m_columns) {
                if (data->IsBound())
                    layout->UnbindColumn(data->m_nLayoutColumn);
            }
        }
        // The layout's row handler sends to this window: it goes with it.
        if (auto* handler = dynamic_cast<CQvWndDestination*>(layout->GetRowHandler());
            handler && handler->GetWnd() == this)
            layout->ReleaseRowHandler();
    }
    // The entries go only after the loop above, which still reads their layout columns to unbind
    // them.
    for (CSpreadControlColData* data : m_columns)
        delete data;
    delete m_pControlSource;
}

void CSpreadControl::PostNcDestroy()
{
    // The object must therefore come from new, and nothing may touch a member after this call. A
    // grid that is a local variable or a member of another object would be deleted wrongly here.
    delete this;
}

BOOL CSpreadControl::SubclassControl(UINT id, CWnd* parent)
{
    return SubclassDlgItem(id, parent);
}

// A second call starts afresh: bindings, choices and flags set on the old entries are lost and
// have to be set again. Pointers got from GetColData or GetActiveEditData before the call are
// dangling after it.
void CSpreadControl::InitColumns(BOOL option16)
{
    SetOption(QV_GRID_OPTION_16, option16);
    for (CSpreadControlColData* data : m_columns)
        delete data;
    m_columns.clear();
    // The grid's column count must be final by now; columns added later get no entry until this
    // runs again.
    const long count = GetMaxCols();
    for (long column = 0; column < count; ++column)
        m_columns.push_back(new CSpreadControlColData);
    // The cast by way of unsigned char keeps a character above 127 from turning into a negative
    // number.
    SetLongProperty(SSP_DECIMALPOINT, static_cast<unsigned char>(QvDecimalSeparator()));
    // SetDefaults is virtual and runs last, so an override already finds the column entries in
    // place.
    SetDefaults();
}

void CSpreadControl::SetDefaults()
{
    SetBoolProperty(199, TRUE);
    SetLongProperty(SSP_MAXROWS, -1);
    SetLongProperty(201, 1);
    SetLongProperty(200, 1);
    SetBoolProperty(202, FALSE);
    SetBoolProperty(205, FALSE);
    SetBoolProperty(111, TRUE);
    SetBoolProperty(108, TRUE);
    SetBoolProperty(109, TRUE);
    SetLongProperty(277, 2);
    SetBoolProperty(49, TRUE);
    SetLongProperty(46, 5);
    SetBoolProperty(96, TRUE);
    SetLongProperty(116, 14);
    SetBoolProperty(6, TRUE);
    // The system colour is copied at this moment; a later change of the colour scheme shows only
    // when the defaults are set again.
    SetLongProperty(SSP_HEADERCOLOUR, static_cast<long>(GetSysColor(COLOR_BTNFACE)));
    SetLongProperty(215, 1);
}

// Set-up.

void CSpreadControl::SetSpreadInfo(CQvSpreadInfo* layout)
{
    m_pSpreadInfo = layout;
    if (!layout)
        return;
    // The destructor recognises this handler by its window and releases it, so that the layout
    // does not go on sending to a destroyed grid.
    layout->SetRowHandler(new CQvWndDestination(this, -1));
    // A layout that already has a window keeps it.
    if (!layout->GetWindow())
        layout->SetWindow(CQvLayoutWindow::OfWindow(this));
}

void CSpreadControl::SetColBinding(int column, int helpId, int layoutColumn)
{
    // Column 3 reaches m_columns[2]. Column 0, the row headings, becomes index -1, for which
    // GetColData returns null, so the call has no effect.
    if (CSpreadControlColData* data = GetColData(column - 1)) {
        data->m_nHelpId = helpId;
        data->m_nLayoutColumn = layoutColumn;
    }
}

// Only the flag changes. The texts in the column's string map stay, so turning the choice on again
// finds them as they were.
void CSpreadControl::SetColChoice(int column, BOOL on)
{
    if (CSpreadControlColData* data = GetColData(column - 1)) {
        if (on)
            data->m_wFlags |= QV_GRIDCOL_CHOICE;
        else
            data->m_wFlags &= static_cast<WORD>(~QV_GRIDCOL_CHOICE);
    }
}

void CSpreadControl::AddColChoice(int column, int value, UINT stringId)
{
    AddColChoiceText(column, value, LoadStringText(stringId));
}

// Adding a text also makes the column a choice column, with no need for SetColChoice. The grid's
// own list does not change until ApplyColChoices is called, once all texts are added.
void CSpreadControl::AddColChoiceText(int column, int value, LPCTSTR text)
{
    if (CSpreadControlColData* data = GetColData(column - 1)) {
        data->StringMap().Add(value, text);
        data->m_wFlags |= QV_GRIDCOL_CHOICE;
    }
}

void CSpreadControl::ApplyColChoices(int column)
{
    CSpreadControlColData* data = GetColData(column - 1);
    if (!data || !data->m_pStringMap)
        return;
    CString items;
    for (int i = 0; i < data->m_pStringMap->GetCount(); ++i) {
        // The tab goes before every text but the first, so no empty entry arises at the end: "Low"
        // and "High" give "Low", a tab, "High".
        if (i > 0)
            items += '\t';
        items += data->m_pStringMap->TextAt(i);
    }
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    // Row -1 addresses the whole column, so every cell in it gets the list.
    SetRow(-1);
    SetStringProperty(SSP_COMBOLIST, items);
    RestoreAddress(oldColumn, oldRow);
}

// Empties the map and the grid's list together, so that neither offers texts the other lacks. The
// choice flag stays set; SetColChoice turns it off.
void CSpreadControl::ClearColChoices(int column)
{
    CSpreadControlColData* data = GetColData(column - 1);
    if (!data)
        return;
    if (data->m_pStringMap)
        data->m_pStringMap->RemoveAll();
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    SetCol(column);
    SetRow(-1);
    SetStringProperty(SSP_COMBOLIST, "");
    RestoreAddress(oldColumn, oldRow);
}

void CSpreadControl::SetColNoCharCheck(int column, BOOL on)
{
    if (CSpreadControlColData* data = GetColData(column - 1)) {
        if (on)
            data->m_wFlags |= QV_GRIDCOL_NO_CHAR_CHECK;
        else
            data->m_wFlags &= static_cast<WORD>(~QV_GRIDCOL_NO_CHAR_CHECK);
    }
}

void CSpreadControl::SetSheetFont(LPCTSTR face, float size, COLORREF colour, BOOL bold, BOOL italic,
                                  BOOL underline, BOOL strikeOut)
{
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    const long oldColumn2 = GetCol2();
    const long oldRow2 = GetRow2();
    // In block mode a property write reaches the whole block from column and row to the second
    // column and row; with all four at -1 that is the entire sheet.
    SetBoolProperty(SSP_BLOCKMODE, TRUE);
    SetCol(-1);
    SetRow(-1);
    SetCol2(-1);
    SetRow2(-1);
    SetStringProperty(SSP_FONTNAME, face ? face : "MS Sans Serif");
    SetRealProperty(SSP_FONTSIZE, size);
    SetBoolProperty(SSP_FONTBOLD, bold);
    SetBoolProperty(SSP_FONTITALIC, italic);
    SetBoolProperty(SSP_FONTUNDERLINE, underline);
    SetBoolProperty(SSP_FONTSTRIKE, strikeOut);
    SetForeColour(colour);
    // Block mode ends before the address goes back, so that later property writes by other methods
    // reach a single address again.
    SetBoolProperty(SSP_BLOCKMODE, FALSE);
    SetCol2(oldColumn2);
    SetRow2(oldRow2);
    RestoreAddress(oldColumn, oldRow);
}

namespace {

// The room a column gives its longest text.
constexpr double kTextRoom = 1.2;

} // namespace

// A width of zero or more is passed on as it is, for column -1 too. A negative one is worked out
// from the text: a longest text needing 10 gives 1.2 * 10 = 12.
void CSpreadControl::SetColWidthChars(int column, double width)
{
    if (width >= 0.0) {
        SetColWidth(column, width);
        return;
    }
    if (column != -1) {
        SetColWidth(column, kTextRoom * GetMaxTextColWidth(column));
        return;
    }
    // Each column has its own longest text, so -1 cannot be measured in one call. The loop begins
    // at 1 and leaves the row headings as they are.
    for (int each = 1; each <= GetColumnCount(); ++each)
        SetColWidth(each, kTextRoom * GetMaxTextColWidth(each));
}

void CSpreadControl::SetColWidthAtLeastText(int column, double width)
{
    // With a longest text needing 10, a width of 8 becomes 12, while a width of 15 stays 15.
    SetColWidth(column, std::max(width, kTextRoom * GetMaxTextColWidth(column)));
}

void CSpreadControl::SetColCellType(long type, int column, BOOL keep)
{
    const long oldColumn = GetCol();
    const long oldRow = GetRow();
    // The value has to be read before SetCellType and written back after it, so that setting the
    // type cannot change it.
    const long kept = keep ? GetLongProperty(SSP_TYPEKEPT) : 0;
    SetCol(column);
    SetRow(-1);
    SetCellType(type);
    if (keep)
        SetLongProperty(SSP_TYPEKEPT, kept);
    RestoreAddress(oldColumn, oldRow);
}

void CSpreadControl::SetCellTextId(UINT stringId, int column, int row)
{
    SetCellText(column, row, LoadStringText(stringId));
}

void CSpreadControl::SetCellTextPair(UINT firstId, UINT secondId, int column, int row)
{
    SetCellText(column, row, LoadStringText(firstId) + "\n" + LoadStringText(secondId));
}

void CSpreadControl::SetCellString(LPCTSTR text, int column, int row)
{
    SetCellText(column, row, text);
}

// The mask may hold several bits, and bits outside it keep their state: from 0x04, turning on 0x08
// gives 0x0C. Nothing is redrawn here; after a change of the read-only state the colours need
// UpdateColColors.
void CSpreadControl::SetOption(DWORD mask, BOOL on)
{
    if (on)
        m_dwOptions |= mask;
    else
        m_dwOptions &= ~mask;
}

// Puts back column and row only. A caller that also changes the second column and row or block
// mode, as SetSheetFont does, restores those itself.
void CSpreadControl::RestoreAddress(long column, long row)
{
    SetCol(column);
    SetRow(row);
}

// Queries.

BOOL CSpreadControl::IsBound() const
{
    // Each pointer is tested before the next is reached through it. A layout with no source, or
    // whose source is not a record list, counts as unbound.
    return m_pSpreadInfo && m_pSpreadInfo->GetSource() && m_pSpreadInfo->GetSource()->IsRecordList();
}

int CSpreadControl::GetRecordCount() const
{
    return IsBound() ? m_pSpreadInfo->GetSource()->GetCount() : 0;
}

// Takes an index from 0, unlike the setters. Callers may pass a column number less one unchecked,
// since anything out of range gives null.
CSpreadControlColData* CSpreadControl::GetColData(int index) const
{
    if (index < 0 || index >= GetColumnCount())
        return nullptr;
    return m_columns[static_cast<std::size_t>(index)];
}

CSpreadControlColData* CSpreadControl::GetActiveColData() const
{
    return GetColData(GetActiveColIndex());
}

// The pointer leads into the column's entry and is good only until InitColumns or the destructor
// deletes it.
CQvEditData* CSpreadControl::GetActiveEditData() const
{
    CSpreadControlColData* data = GetActiveColData();
    return data ? &data->m_editData : nullptr;
}

// Column 2, row 5 reads the layout column bound to m_columns[1] at layout row 4. An unbound grid
// or column, or a heading, gives a default cell.
CQvDataCell CSpreadControl::GetCellAt(long column, long row) const
{
    const CSpreadControlColData* data = GetColData(static_cast<int>(column) - 1);
    if (!IsBound() || !data || !data->IsBound() || row < 1)
        return CQvDataCell();
    return m_pSpreadInfo->GetCell(data->m_nLayoutColumn, static_cast<int>(row) - 1);
}

CQvDataCell CSpreadControl::GetActiveCell()
{
    return GetCellAt(GetActiveCol(), GetActiveRow());
}

CString CSpreadControl::GetActiveCellText()
{
    return GetCellText(GetActiveCol(), GetActiveRow());
}

void CSpreadControl::SetActiveCellText(LPCTSTR text)
{
    SetCellText(GetActiveCol(), GetActiveRow(), text);
}

BOOL CSpreadControl::IsPastLastRecord(long row) const
{
    // With 10 records row 11 is the first one past them. An unbound grid answers FALSE for every
    // row.
    return IsBound() && row > GetRecordCount();
}

// Stricter than GetCellAt: the row must lie within the record count, and the layout must really
// have a record there for that column.
BOOL CSpreadControl::HasRecordCell(int column, int row)
{
    const CSpreadControlColData* data = GetColData(column - 1);
    if (!IsBound() || !data || !data->IsBound() || row < 1 || row > GetRecordCount())
        return FALSE;
    return m_pSpreadInfo->RecordAt(data->m_nLayoutColumn, row - 1) != nullptr;
}

int CSpreadControl::GetNeededRowCount() const
{
    if (!IsBound())
        return -1;
    CQvDataSource* list = m_pSpreadInfo->GetSource();
    // The extra row is the blank one for a new record: 10 records need 11 rows while a line may be
    // added at the end. The list's maximum caps this, so a list already full at 10 stays at 10.
    // The -1 above marks an unbound grid, as distinct from 0 for an empty list.
    int needed = list->GetCount() + (CanInsertLine(-1) ? 1 : 0);
    return std::min(needed, list->GetMaxCount());
}

// The row index counts from 0, and -1 means the end. Line editing and read-only are tested first,
// so they bar an unbound grid as well; only a bound one asks its layout.
BOOL CSpreadControl::CanInsertLine(int rowIndex) const
{
    if (!TestOption(QV_GRID_LINE_EDITING) || IsReadOnly())
        return FALSE;
    if (!IsBound())
        return TRUE;
    return m_pSpreadInfo->CanAddRow(rowIndex) ? TRUE : FALSE;
}

BOOL CSpreadControl::CanDeleteLine(int rowIndex) const
{
    if (!TestOption(QV_GRID_LINE_EDITING) || IsReadOnly())
        return FALSE;
    if (!IsBound())
        return TRUE;
    return m_pSpreadInfo->CanRemoveRow(rowIndex) ? TRUE : FALSE;
}

int CSpreadControl::InsertLine(int column, int row)
{
    // The binding is tested separately because CanInsertLine also agrees for an unbound grid,
    // which has no layout to insert into.
    if (!IsBound() || !CanInsertLine(row == -1 ? -1 : row - 1))
        return 0;
    (void)column; // every column of a row shows the same record
    // Row 3 inserts at index 2; row -1 with 10 records inserts at index 10, after the last.
    const int index = row == -1 ? GetRecordCount() : row - 1;
    int answer = 0;
    {
        m_bInserting = TRUE;
        // The flag is cleared when the inner block ends, even by an exception, and so before
        // ReloadSheet runs.
        const ScopeExit inserted([this] { m_bInserting = FALSE; });
        answer = m_pSpreadInfo->InsertRow(QV_FROM_GRID_LINE, index, nullptr, this);
    }
    // The sheet is reloaded whatever InsertRow answered.
    ReloadSheet();
    return answer;
}

CQvRecordDocument* CSpreadControl::GetDocument() const
{
    return m_pSpreadInfo ? m_pSpreadInfo->GetDocument() : nullptr;
}

CQvUndoList* CSpreadControl::GetUndoList() const
{
    CQvRecordDocument* document = GetDocument();
    return document ? document->GetUndoList() : nullptr;
}

void CSpreadControl::SendToViews(UINT message, LPARAM kinds)
{
    if (CQvRecordDocument* document = GetDocument())
        document->SendToViews(message, 0, kinds, nullptr);
}

BOOL CSpreadControl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The grid's own commands and events; nothing is routed on.
    if (nCode == CN_EVENT)
        return CSpreadSheet::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // CCmdTarget still searches this class's message map and those of its bases, so the handlers
    // above are found; a command with no handler there returns FALSE to the caller.
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
