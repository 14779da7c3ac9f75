// The grids of the section forces and results of the section program: each
// row a load case whose forces the user types (the input columns) and whose
// results the calculation writes (the other columns, over-utilisations in
// the exceedance colour); and the grids of the N-M points, the column
// stiffnesses and the unmet minimum requirements, which only show. The
// help pane shows the kind's force schematic with the force of the focused
// column highlighted.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsect/model/SectResultLayouts.h"

#include <vector>

class CSpreadControl;

// One column of a result grid: the grid's column (from 1), the layout's,
// and the string ids of its help text and its head.
struct ResultGridColumn {
    int gridColumn;
    int layoutColumn;
    int help;
    UINT head;
};

// How a result grid is set up.
struct ResultGridSetup {
    int gridId;
    std::vector<ResultGridColumn> columns;
    int inputColumns;                          // the first columns take input
    double width;                              // of every column
    std::vector<std::pair<int, double>> wider; // then these
    UINT rowHead;                              // of column 0; 0 none
    bool lineEditing = true;                   // rows may be inserted and deleted
};

// The base of the section-force views: the layout bound to the document,
// the grid bound and set up.
class CSectGridView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CSectGridView)
public:
    CSectGridView(UINT templateId, UINT helpId, UINT infoId, CSectResultInfo& layout, ResultGridSetup setup);
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    CSpreadControl* GetGrid();
    // The set-up of a result grid (after its columns are bound).
    static void SetUpGrid(CSpreadControl* grid, const ResultGridSetup& setup);

protected:
    CSectResultInfo& m_layout;
    ResultGridSetup m_setup;
};

class CBKapB1ResView : public CSectGridView {
    DECLARE_DYNAMIC(CBKapB1ResView)
public:
    using CSectGridView::CSectGridView;
};

class CBRisB1ResView : public CSectGridView {
    DECLARE_DYNAMIC(CBRisB1ResView)
public:
    using CSectGridView::CSectGridView;
};

// Capacity of slabs and beams.
class CBKapBDB1ResView : public CBKapB1ResView {
    DECLARE_DYNCREATE(CBKapBDB1ResView)
public:
    CBKapBDB1ResView();
    void OnInitialUpdate() override;

protected:
    CTKapBB1SnittInfo m_sections;
};

// Capacity of columns.
class CBKapSB1ResView : public CBKapB1ResView {
    DECLARE_DYNCREATE(CBKapSB1ResView)
public:
    CBKapSB1ResView();
    void OnInitialUpdate() override;

protected:
    CTKapSB1SnittInfo m_sections;
};

// Capacity of walls: the columns' without the shear.
class CBKapVB1ResView : public CBKapB1ResView {
    DECLARE_DYNCREATE(CBKapVB1ResView)
public:
    CBKapVB1ResView();
    void OnInitialUpdate() override;

protected:
    CTKapSB1SnittInfo m_sections;
};

// Cracks of slabs and beams.
class CBRisBDB1ResView : public CBRisB1ResView {
    DECLARE_DYNCREATE(CBRisBDB1ResView)
public:
    CBRisBDB1ResView();
    void OnInitialUpdate() override;

protected:
    CTRisBDB1SnittInfo m_sections;
};

// Cracks of columns and walls.
class CBRisSB1ResView : public CBRisB1ResView {
    DECLARE_DYNCREATE(CBRisSB1ResView)
public:
    CBRisSB1ResView();
    void OnInitialUpdate() override;

protected:
    CTRisSB1SnittInfo m_sections;
};

// Torsion of beams: its moment per capacity section, and the results; no
// rows are inserted or deleted here (they are the capacity sections).
class CBTorBDB1ResView : public CSectGridView {
    DECLARE_DYNCREATE(CBTorBDB1ResView)
public:
    CBTorBDB1ResView();
    void OnInitialUpdate() override;

protected:
    CTTorBDB1SnittInfo m_sections;
};

// The points of the N-M diagram of a column.
class CBNMB1ResView : public CSectGridView {
    DECLARE_DYNCREATE(CBNMB1ResView)
public:
    CBNMB1ResView();
    void OnInitialUpdate() override;

protected:
    CBNMB1ResultInfo m_points;
};

// The stiffnesses of a column.
class CBStivB1ResView : public CSectGridView {
    DECLARE_DYNCREATE(CBStivB1ResView)
public:
    CBStivB1ResView();
    void OnInitialUpdate() override;

protected:
    CBStiB1ResultInfo m_points;
};

// The unmet minimum requirements: what is not met and the value needed.
class CMinMangelB1View : public CSectGridView {
    DECLARE_DYNCREATE(CMinMangelB1View)
public:
    CMinMangelB1View();

protected:
    CMinMangelB1Info m_rows;
};
