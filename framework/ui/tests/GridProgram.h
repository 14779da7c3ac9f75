// A table of beam lines for the tests of the grid host: records with a
// whole number, a length with limits, a name, a choice of support and a
// utilisation, a layout that locks the length of a line without a count,
// and a dialog with the grid bound to the lines.
#pragma once

#include "FormProgram.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvDialog.h"

#include <vector>

class CSpreadControl;

// Field ids of a line (and the layout's columns, one less than the grid's).
enum GridLineField : int {
    kLineCount = 0,       // int 0 .. 50, default 1
    kLineLength = 1,      // float "%.2f", 0 .. 100000, the user's upper limit 10000
    kLineName = 2,        // text
    kLineSupport = 3,     // int 0 .. 2, shown as a choice
    kLineUtilisation = 4, // float "%.2f", values above 1 marked
};

constexpr UINT IDD_LINES = 4100;
constexpr int IDC_LINES = 4101;
constexpr UINT IDD_ONE_GRID = 4102;
// Help texts of the columns: IDS_LINE_HELP + column.
constexpr UINT IDS_LINE_HELP = 4110;

class CGridLine : public CQvRecord {
    DECLARE_DYNCREATE(CGridLine)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
    // The length field's limits as declared, for each test afresh.
    static void ResetLengthLimits();

    int m_count = 1;
    float m_length = 0.0f;
    CString m_name;
    int m_support = 0;
    float m_utilisation = 0.0f;
};

class CGridRoot : public CQvRecord {
    DECLARE_DYNCREATE(CGridRoot)
public:
    void Initialize() override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    CGridLine* Line(int index) const { return static_cast<CGridLine*>(m_lines->GetAt(index)); }
    // Appends a line without undo or notices.
    CGridLine* AddLine(int count, float length, LPCTSTR name, int support, float utilisation);

    CQvRecordList* m_lines = nullptr;
};

// The lines in a table: a line without a count has no length to give;
// fixed lines may not be removed.
class CGridLayout : public CQvSpreadInfo {
public:
    int IsCellLocked(int column, int row) override;
    bool CanRemoveRow(int index) override { return !m_fixedLines && CQvSpreadInfo::CanRemoveRow(index); }

    bool m_fixedLines = false;
};

// The dialog with the grid of lines; it keeps the numbers of the grid's
// events as they pass it.
class CGridDialog : public CQvDialog {
public:
    CGridDialog(CFormDoc* document, CGridRoot* root, CWnd* parent);
    ~CGridDialog() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    int CountEvents(int id) const;

    CGridRoot* m_root;
    CGridLayout m_layout;
    CSpreadControl* m_grid = nullptr;
    std::vector<int> m_events;

protected:
    BOOL OnInitDialog() override;
};

// The program with the dialog of three lines shown.
class GridProgram {
public:
    GridProgram();
    ~GridProgram();
    GridProgram(const GridProgram&) = delete;
    GridProgram& operator=(const GridProgram&) = delete;

    CSpreadControl& Grid() { return *m_dialog->m_grid; }
    HWND GridWindow();
    CGridLine* Line(int index) const { return m_root->Line(index); }
    int LineCount() const { return m_root->m_lines->GetCount(); }
    // The centre of a cell in the grid's client area (column 0 and row 0
    // are the headers).
    POINT CellPoint(long column, long row);
    void Click(long column, long row, bool shift = false, bool control = false);
    // Makes the cell active as a click on it does.
    void Activate(long column, long row) { Click(column, row); }
    CString Text(long column, long row);
    COLORREF BackColour(long column, long row);
    // Adds lines until the list has the count, then shows them.
    void Fill(int count);

    FormProgram m_program;
    CGridRoot* m_root = nullptr;
    CGridDialog* m_dialog = nullptr;
};
