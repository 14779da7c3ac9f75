/*
 * Puts a list of beam lines into a spreadsheet grid in a shown dialog, and lets tests click, read
 * and extend it. The root record holds the list, the layout maps its fields to columns, and the
 * dialog joins the layout to the grid when it is initialised. Lines are appended without notices,
 * so the sheet must be reloaded before it shows them. Setup runs from texts and records to the
 * dialog, and teardown runs the other way, because the dialog and its layout point into the
 * records.
 */
#include "GridProgram.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CGridLine, CQvRecord)
IMPLEMENT_FIELD_MAP(CGridLine)
IMPLEMENT_DYNCREATE(CGridRoot, CQvRecord)

namespace {

// Each id is the base plus the grid column, counted from 1, which is how the dialog computes it
// when it binds the columns.
const StringTableEntry kGridTexts[] = {
    {IDS_LINE_HELP + 1, "Antall staver i linjen"},
    {IDS_LINE_HELP + 2, "Lengden av linjen i mm"},
    {IDS_LINE_HELP + 3, "Navnet på linjen"},
    {IDS_LINE_HELP + 4, "Opplegget ved enden"},
    {IDS_LINE_HELP + 5, "Utnyttelsen av tverrsnittet"},
};

const DialogItemTemplate kLineItems[] = {
    {"SPR32X30_SpreadSheet", "MaxCols=5 MaxRows=10", IDC_LINES, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 7, 7, 330,
     110},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 230, 122, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 287, 122, 50, 14},
};

const DialogTemplate kLineDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                 0,
                                 0,
                                 344,
                                 142,
                                 "Bjelkelinjer",
                                 "MS Sans Serif",
                                 8,
                                 kLineItems,
                                 std::size(kLineItems)};

const DialogItemTemplate kOneGridItems[] = {
    {"SPR32X30_SpreadSheet", "MaxCols=3 MaxRows=5", IDC_LINES, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 0, 150, 80},
};

const DialogTemplate kOneGridForm{WS_CHILD, 0, 0, 150, 80, "", "MS Sans Serif", 8, kOneGridItems,
                                  std::size(kOneGridItems)};

// Indexed by grid column minus one, since grid column 0 holds the row headers.
const char* const kHeaders[] = {"Antall", "Lengde (mm)", "Navn", "Opplegg", "Utnyttelse"};

} // namespace

void CGridLine::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_count, kLineCount,
                   {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER,
                    .initial = 1,
                    .lower = 0,
                    .upper = 50});
    // ResetLengthLimits repeats these flags and limits, so a change here must be made there too.
    DefineFloatField(dx, m_length, kLineLength,
                     {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_UPPER,
                      .format = "%.2f",
                      .lower = 0.0f,
                      .upper = 100000.0f,
                      .userUpper = 10000.0f});
    DefineStringField(dx, m_name, kLineName);
    DefineIntField(dx, m_support, kLineSupport,
                   {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .lower = 0, .upper = 2});
    // With this flag a utilisation of 1.25 is marked and one of 0.5 is not.
    DefineFloatField(dx, m_utilisation, kLineUtilisation, {.flags = QV_FIELD_ABOVE_ONE, .format = "%.2f"});
}

void CGridLine::ResetLengthLimits()
{
    // The probe only gives access to the column info. The limits set there outlast it and apply to
    // the other lines, so a test that changed them does not affect the next.
    CGridLine probe;
    CQvColInfo* info = probe.GetRecordInfo()->GetColInfo(kLineLength);
    info->SetFlags(QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_UPPER);
    info->SetFloatLowerLimit(0.0f);
    info->SetFloatUpperLimit(100000.0f);
    info->SetFloatUserLowerLimit(0.0f);
    info->SetFloatUserUpperLimit(10000.0f);
}

void CGridRoot::Initialize()
{
    CQvRecord::Initialize();
    m_lines = new CQvRecordList;
    m_lines->SetOwned(true);
    AddChildList(m_lines);
}

CQvRecord* CGridRoot::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The list is recognised by its address; a request for another list goes to the base class.
    if (list == m_lines)
        return new CGridLine;
    return CQvRecord::CreateChild(list, kind, fieldId);
}

CGridLine* CGridRoot::AddLine(int count, float length, LPCTSTR name, int support, float utilisation)
{
    // Both guards last until the function returns, so they cover the append and the assignments
    // below.
    CQvChangeTrackingOff quiet;
    CQvUndoSuspend suspend(GetDocument() ? GetDocument()->GetUndoList() : nullptr);
    // A new record takes its defaults as it goes into the list.
    auto* line = new CGridLine;
    m_lines->AddTail(line);
    line->m_count = count;
    line->m_length = length;
    line->m_name = name;
    line->m_support = support;
    line->m_utilisation = utilisation;
    return line;
}

int CGridLayout::IsCellLocked(int column, int row)
{
    // Columns here are the layout's, so the length is 1 although the grid shows it in column 2.
    // Without a source nothing is locked.
    if (column != kLineLength || !GetSource())
        return 0;
    const auto* line = dynamic_cast<CGridLine*>(GetSource()->GetAt(row));
    // A row without a line gives null from the cast and stays unlocked. The sample line
    // "Utkraging" has count 0, so its length is locked.
    return line && line->m_count == 0 ? 1 : 0;
}

CGridDialog::CGridDialog(CFormDoc* document, CGridRoot* root, CWnd* parent)
    : CQvDialog(IDD_LINES, parent), m_root(root)
{
    RegisterDialogResource(IDD_LINES, kLineDialog);
    RegisterDialogResource(IDD_ONE_GRID, kOneGridForm);
    SetDocument(document);
}

CGridDialog::~CGridDialog()
{
    // The window goes while the layout member still exists, because the grid was given a pointer
    // to it.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CGridDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A null pHandlerInfo means the event is really being dispatched, not just looked up for a
    // handler. The id is noted before routing, so it counts even if nothing handles it.
    if (nCode == CN_EVENT && pExtra && !pHandlerInfo)
        m_events.push_back(static_cast<SpreadEvent*>(pExtra)->id);
    return CQvDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CGridDialog::CountEvents(int id) const
{
    return static_cast<int>(std::count(m_events.begin(), m_events.end(), id));
}

BOOL CGridDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    m_grid = dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_LINES));
    // m_grid stays null in this case, which is why GridProgram tests it before setting the focus.
    if (!m_grid)
        return TRUE;
    m_layout.SetMainSource(m_root);
    m_layout.SetSource(m_root->m_lines);
    // Layout columns and field ids share the numbers 0 to 4, so each column maps to itself.
    for (int column = kLineCount; column <= kLineUtilisation; ++column)
        m_layout.SetColumn(column, column);
    m_grid->SetSpreadInfo(&m_layout);
    for (int column = 1; column <= 5; ++column) {
        // Grid column 2, for example, gets help text 4112, layout column 1 (the length) and the
        // header "Lengde (mm)".
        m_grid->SetColBinding(column, static_cast<int>(IDS_LINE_HELP) + column, column - 1);
        m_grid->SetCellText(column, 0, kHeaders[column - 1]);
    }
    m_grid->SetSheetFont(nullptr, 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    m_grid->SetColCellType(SS_CELL_COMBOBOX, 4, TRUE);
    m_grid->SetCol(4);
    // Row -1 addresses the whole column, so the property below applies to each of its cells.
    m_grid->SetRow(-1);
    m_grid->SetBoolProperty(SSP_COMBOEDITABLE, FALSE);
    // The choice values 0 to 2 are the values the support field allows.
    m_grid->AddColChoiceText(4, 0, "Fritt");
    m_grid->AddColChoiceText(4, 1, "Fast");
    m_grid->AddColChoiceText(4, 2, "Utkraget");
    m_grid->ApplyColChoices(4);
    m_grid->SetColCellType(SS_CELL_STATICTEXT, 5, TRUE);
    m_grid->SetColWidthChars(0, 4.09);
    m_grid->SetColWidthChars(1, 6.54);
    m_grid->SetColWidthChars(2, 12.28);
    m_grid->SetColWidthChars(3, 14.0);
    m_grid->SetColWidthChars(4, 10.0);
    m_grid->SetColWidthChars(5, 9.4);
    m_grid->SetRowHeight(0, 12.5);
    m_grid->ReloadSheet();
    return TRUE;
}

GridProgram::GridProgram()
{
    CStringTableRegistry::Register(kGridTexts);
    CGridLine::ResetLengthLimits();
    m_root = new CGridRoot;
    // The document comes first so that AddLine can find its undo list, and Initialize must precede
    // AddLine because it creates the list.
    m_root->SetDocument(m_program.m_doc);
    m_root->Initialize();
    m_root->AddLine(2, 1250.0f, "Spenn A", 0, 0.5f);
    m_root->AddLine(3, 4800.5f, "Spenn B", 1, 1.25f);
    m_root->AddLine(0, 0.0f, "Utkraging", 2, 0.0f);
    m_dialog = new CGridDialog(m_program.m_doc, m_root, m_program.m_main);
    m_dialog->Create(IDD_LINES, m_program.m_main);
    m_dialog->ShowWindow(SW_SHOW);
    if (m_dialog->m_grid)
        m_dialog->m_grid->SetFocus();
    ProcessTestEvents();
}

GridProgram::~GridProgram()
{
    delete m_dialog;
    ProcessTestEvents();
    // Undo entries may refer to the records, so they are dropped before the root is deleted.
    m_program.m_doc->GetUndoList()->Clear();
    delete m_root;
    CStringTableRegistry::Unregister(kGridTexts);
}

HWND GridProgram::GridWindow()
{
    return Grid().m_hWnd;
}

POINT GridProgram::CellPoint(long column, long row)
{
    CRect cell;
    Grid().GetCellRect(column, row, cell);
    return POINT{cell.CenterPoint().x, cell.CenterPoint().y};
}

void GridProgram::Click(long column, long row, bool shift, bool control)
{
    ClickTestMouse(GridWindow(), CellPoint(column, row), {.shift = shift, .control = control});
}

CString GridProgram::Text(long column, long row)
{
    return Grid().GetCellText(column, row);
}

COLORREF GridProgram::BackColour(long column, long row)
{
    // The colour is read for the grid's current cell, so that cell is moved and then put back,
    // leaving the test's position as it was.
    const long oldColumn = Grid().GetCol();
    const long oldRow = Grid().GetRow();
    Grid().SetCol(column);
    Grid().SetRow(row);
    const COLORREF colour = Grid().GetBackColour();
    Grid().SetCol(oldColumn);
    Grid().SetRow(oldRow);
    return colour;
}

void GridProgram::Fill(int count)
{
    // From the three starting lines, Fill(5) adds "Spenn 4" with length 4000 and "Spenn 5" with
    // length 5000. A list that is already long enough is only reloaded.
    while (LineCount() < count) {
        CString name;
        name.Format("Spenn %d", LineCount() + 1);
        m_root->AddLine(LineCount() + 1, 1000.0f * static_cast<float>(LineCount() + 1), name, 0, 0.0f);
    }
    Grid().ReloadSheet();
    ProcessTestEvents();
}
