// The tables of the spans: one row per span (its number in the row header)
// with the values of one of its records: the summary of the checks, the
// displacements, the effective flange width.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/BeamSpanInfos.h"
#include "programs/qvbeam/model/BeamTableTexts.h"

class CSpreadControl;

// Form templates.
constexpr UINT IDD_QB_SPAN_SUMMARY = 317;
constexpr UINT IDD_QB_DISPLACEMENTS = 322;
constexpr UINT IDD_QB_FLANGE_WIDTHS = 335;
// The grid of every span table.
constexpr int IDC_QB_SPAN_GRID = 2085;

class CBeamSpanTableView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CBeamSpanTableView)
public:
    void OnInitialUpdate() override;
    // Binds the spans of the document's root record and sets the grid up,
    // once.
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout->GetSource() ? m_layout : nullptr; }
    CSpreadControl* GetSpanGrid() const;

protected:
    CBeamSpanTableView(UINT templateId, CBeamSpanInfo* layout, BeamTable table);
    ~CBeamSpanTableView() override;

private:
    CBeamSpanInfo* m_layout; // owned
    BeamTable m_table;
    bool m_bSetUp = false;
};

class CSammenFeltKBResultView : public CBeamSpanTableView {
    DECLARE_DYNCREATE(CSammenFeltKBResultView)
public:
    CSammenFeltKBResultView();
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
