// The tables of the spans: one row per span (its number in the row header)
// with the values of one of its records: the summary of the checks, the
// displacements, the effective flange width. Each has its own form, grid
// and help text. In the summary a double click on a span's row, or
// "Editere" on the current row, opens the span's table of the checks
// section by section.
#pragma once

#include "framework/ui/CNodeListControlStatic.h"
#include "programs/qvbeam/model/BeamSpanInfos.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "statics/ui/StaticsResultViews.h"

#include <span>
#include <utility>

class CSpreadControl;

// Form templates.
constexpr UINT IDD_QB_SPAN_SUMMARY = 317;
constexpr UINT IDD_QB_DISPLACEMENTS = 322;
constexpr UINT IDD_QB_FLANGE_WIDTHS = 335;
// Their grids.
constexpr int IDC_QB_SPAN_SUMMARY_GRID = 2085;
constexpr int IDC_QB_DISPLACEMENT_GRID = 2079;
constexpr int IDC_QB_FLANGE_WIDTH_GRID = 2102;
// Help-pane texts.
constexpr UINT IDS_QB_HELP_DISPLACEMENTS = 4276;
constexpr UINT IDS_QB_HELP_SPAN_SUMMARY = 4280;
constexpr UINT IDS_QB_HELP_FLANGE_WIDTHS = 3248;
// A span's place of its table of the checks section by section.
constexpr int QB_SPAN_SECTION_SUMMARY_PLACE = 1;

// How one span table looks: its form, grid and help, and the width of its
// columns in characters.
struct SpanTableLook {
    UINT templateId;
    int gridId;
    UINT helpContext;
    UINT helpText;
    BeamTable table;
    double defaultWidth;
    std::span<const std::pair<int, double>> widths; // by grid column
    bool navigation; // the form has the navigation bar
};

class CBeamSpanTableView : public CTBasKBListAlfaView {
    DECLARE_DYNAMIC(CBeamSpanTableView)
public:
    void OnInitialUpdate() override;
    // Binds the spans of the document's root record and sets the grid up,
    // once.
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout->GetSource() ? m_layout : nullptr; }
    CWnd* GetGrid() override;
    CSpreadControl* GetSpanGrid() const;
    const SpanTableLook& GetLook() const { return m_look; }

protected:
    CBeamSpanTableView(const SpanTableLook& look, CBeamSpanInfo* layout);
    ~CBeamSpanTableView() override;

private:
    const SpanTableLook& m_look;
    CBeamSpanInfo* m_layout; // owned
    bool m_bSetUp = false;
};

// The summary's grid: read only; a double click on any cell of a span's
// row opens that span's table of the checks section by section.
class CSammenFeltKBListControl : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CSammenFeltKBListControl)
public:
    CSammenFeltKBListControl() : CNodeListControlStatic(QB_SPAN_SECTION_SUMMARY_PLACE) {}
    // The span of the row (from 1); null for the header row or past the
    // last span.
    CQvRecord* SpanOfRow(long row);

protected:
    void OnSheetDblClick(long column, long row) override;
};

class CSammenFeltKBResultView : public CBeamSpanTableView {
    DECLARE_DYNCREATE(CSammenFeltKBResultView)
public:
    CSammenFeltKBResultView();
    CSpreadControl* CreateGridObject(int id) override;
    // The current row's span, as a double click opens it.
    void OnEdit() override;
};

class CForskyFeltKBetView : public CBeamSpanTableView {
    DECLARE_DYNCREATE(CForskyFeltKBetView)
public:
    CForskyFeltKBetView();
};

class CKFlensKBView : public CBeamSpanTableView {
    DECLARE_DYNCREATE(CKFlensKBView)
public:
    CKFlensKBView();
};

// Registers the help texts of the span tables (the program's list does).
void RegisterBeamSpanTableTexts();
