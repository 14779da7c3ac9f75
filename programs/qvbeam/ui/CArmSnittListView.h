// The tables of the reinforcement sections: the list of all sections with
// their name, span and distance (365), and the table of all their data
// beside the drawing of the chosen section (368).
#pragma once

#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/CArmSnittListInfo.h"

#include <functional>

class CArmSnittRec;
class CDC;
struct tagRECT;

class CArmSnittListView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CArmSnittListView)
public:
    CArmSnittListView();
    ~CArmSnittListView() override;

    CArmSnittListInfo& GetLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CSpreadControl* GetSectionGrid() const;

    // Binds the sections of the document's root record and sets the grid
    // up, once.
    void UpdateForm() override;

protected:
    explicit CArmSnittListView(UINT templateId);
    virtual void SetUpGrid(CSpreadControl& grid);
    // A section record chosen elsewhere is selected in the grid.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CArmSnittListInfo m_layout;
    bool m_bSetUp = false;

    DECLARE_MESSAGE_MAP()
};

class CArmSnittListViewNy : public CArmSnittListView {
    DECLARE_DYNCREATE(CArmSnittListViewNy)
public:
    // What draws a section into the drawing area; false when it could not.
    using SectionPainter = std::function<bool(CDC& dc, const CRect& area, CArmSnittRec& section)>;
    static void SetSectionPainter(SectionPainter painter);
    // Draws the section into the area as the view draws its chosen one;
    // false when it could not (or nothing draws sections).
    static bool PaintSection(CDC& dc, const CRect& area, CArmSnittRec& section);

    CArmSnittListViewNy();

    // The section of the current row, whose drawing is shown; null once
    // it left the list.
    CArmSnittRec* GetShownSection() const;
    // The current row changed: its section is shown, and the station cells
    // take its limits.
    void OnCurrentRowChanged(int row);
    // Stores a span or station number typed into the grid as one "Skrive
    // data" step; answers whether the cell was one of these.
    bool StoreSpanOrStation(int gridColumn, int row, int value);
    // Whether the message "Data for snittegning mangler" is shown.
    bool ShowsNoDataMessage() const;
    void RedrawSection();

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // Then the table fits its rows.
    void UpdateForm() override;

protected:
    void SetUpGrid(CSpreadControl& grid) override;
    // The table in its place beside the drawing, fourteen rows high.
    void PlaceGrid(CSpreadControl& grid);
    void FitGridToRows(CSpreadControl& grid);
    CSpreadControl* CreateGridObject(int id) override;
    void UpdateStationRange();
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalculationEnded(WPARAM wParam, LPARAM lParam);
    void OnPaint();

    CArmSnittRec* m_pShown = nullptr;

    DECLARE_MESSAGE_MAP()
};

// The grid of the sections' table with their drawing: tells the view of its
// current row and stores typed span and station numbers through it.
class CArmSnittSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CArmSnittSpreadControl)
public:
    CArmSnittSpreadControl() = default;
    void OnActiveRowEntered(long oldRow, long newRow) override;
    BOOL StoreCellValue(CQvDataCell& cell, int column, int row, UINT flags, CObject* destination) override;
};
