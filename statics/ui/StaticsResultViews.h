// The tables of the statics results, read-only: the section-force summary
// of the spans, the section forces of one span, the displacements of the
// spans and the support forces. Each shows the extremes of all ultimate or
// all serviceability combinations, or the values of one combination, as
// the place it is shown for says, with that set's title; the summary and a
// span's section forces lead on to the neighbouring combinations, spans
// and overviews.
#pragma once

#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CObjectItemView.h"
#include "framework/ui/CObjectListView.h"
#include "statics/model/StaticsResultLayouts.h"

class CStatBjelkQvRec;

// The base of the result lists: the combination shown (null for the
// extremes).
class CTBasKBListAlfaView : public CObjectListView {
    DECLARE_DYNAMIC(CTBasKBListAlfaView)
public:
    explicit CTBasKBListAlfaView(UINT nIDTemplate) : CObjectListView(nIDTemplate) {}

    // Rows move the current row, "Editere" opens the current row's record;
    // no record is added or removed.
    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
    CQvRecord* GetCombination() const { return m_pCombination; }

protected:
    CQvRecord* m_pCombination = nullptr; // not owned
};

// The base of the tables of one span: the span (column 0 its length), the
// result set and the combination shown.
class CTBasKBSnittAlfaView : public CObjectItemView {
    DECLARE_DYNAMIC(CTBasKBSnittAlfaView)
public:
    explicit CTBasKBSnittAlfaView(UINT nIDTemplate);

    // "Forrige" and "Neste" while there is a span before or after, and
    // "Oversikt".
    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_span.GetSource() ? &m_span : nullptr; }
    CQvRecord* GetSpan() const;
    int GetResultSet() const { return m_nResultSet; }
    CQvRecord* GetCombination() const { return m_pCombination; }

protected:
    CQvSpreadInfo m_span;
    int m_nResultSet = ST_RESULT_ULS;
    CQvRecord* m_pCombination = nullptr; // not owned
};

// The summary's grid: a double click opens the span of the row, with the
// combination's results when a combination is shown.
class CNodeListControlFeltKreft : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CNodeListControlFeltKreft)
public:
    CNodeListControlFeltKreft() = default;

protected:
    void OnSheetDblClick(long column, long row) override;
};

// The section forces of each span: the largest field moment and where it
// lies, and the moments and shear forces at the span's ends.
class CFeltKreftKBAlfaView : public CTBasKBListAlfaView {
    DECLARE_DYNCREATE(CFeltKreftKBAlfaView)
public:
    CFeltKreftKBAlfaView();

    CWnd* GetGrid() override;
    CSpreadControl* CreateGridObject(int id) override;
    void OnInitialUpdate() override;
    void UpdateForm() override;
    // A combination (or a span's result of one) shows that combination;
    // anything else the extremes.
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }

    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
    void OnOverview() override;
    void OnPrevious() override;
    void OnNext() override;
    void OnEdit() override;
    // Opens the section forces of the span at the index: of the
    // combination shown, else the span's extremes.
    BOOL OpenSpan(int index);

protected:
    void Show(int set, CQvRecord* combination);
    // The combination before (-1) or after (+1) the one shown.
    void SelectCombination(int step);

    CFeltKreftKBInfo m_layout;
    bool m_bSetUp = false;
};

// The section forces of one span, station by station.
class CTKombKBSnittAlfaView : public CTBasKBSnittAlfaView {
    DECLARE_DYNCREATE(CTKombKBSnittAlfaView)
public:
    CTKombKBSnittAlfaView();

    void OnInitialUpdate() override;
    // Span 1 with the extremes; nothing without combinations.
    void UpdateForm() override;
    // A span shows its extremes, a span's result of a combination the
    // span with that combination.
    int SetChangeView(CQvDataSource* source) override;
    // The span at the index with the extremes.
    void ShowSpan(int index);

    void OnOverview() override;
    void OnPrevious() override;
    void OnNext() override;

    CSpreadControl* GetStationGrid() const;
    CTKombKBSnittInfo& GetLayout() { return m_layout; }

protected:
    void Show(CQvRecord* span, int set, CQvRecord* combination);
    void SelectSpan(int step);

    CTKombKBSnittInfo m_layout;
    bool m_bSetUp = false;
    bool m_bSpanBound = false;
};

// The displacements of each span.
class CForskyFeltKBAlfaView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CForskyFeltKBAlfaView)
public:
    CForskyFeltKBAlfaView();

    void OnInitialUpdate() override;
    void UpdateForm() override;
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }

protected:
    void Show(int set, CQvRecord* combination);

    CForskyFeltKBInfo m_layout;
    bool m_bSetUp = false;
};

// The support forces of each support.
class COpplKKreftKBAlfaView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(COpplKKreftKBAlfaView)
public:
    COpplKKreftKBAlfaView();

    void OnInitialUpdate() override;
    void UpdateForm() override;
    // By the place: the ultimate (1) or serviceability (2) extremes, each
    // the other kind's when there is none of its own, or one combination
    // (5).
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }

protected:
    void Show(int set, CQvRecord* combination);

    CTOpplKKreftKBInfo m_layout;
    bool m_bSetUp = false;
};
