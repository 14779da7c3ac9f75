// The result tables of walls, footings and strips in one read-only grid:
// the capacity check of the sections ("Kapasitetskontroll"), their crack
// check ("Risskontroll") and the footing column's check
// ("Søyleberegning"). The first column of the section tables is headed
// by the model: the wall's parts, the footings' directions.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/ui/GeoGridSetup.h"
#include "programs/qvsoil/model/CGeoKapBDResultInfo.h"
#include "programs/qvsoil/model/CGeoRisBDResultInfo.h"

#include <span>
#include <vector>

class CGeoResultView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CGeoResultView)
public:
    // The columns after the first come from the table; a table whose first
    // column names the part takes it by the model.
    CGeoResultView(UINT templateId, UINT helpId, int gridId, CQvSpreadInfo& layout,
                   std::span<const GeoGridColumn> columns, bool partColumn);

    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    // The columns the grid shows, as bound at the initial update.
    const std::vector<GeoGridColumn>& GetColumns() const { return m_bound; }
    void OnInitialUpdate() override;

protected:
    CQvSpreadInfo& m_layout;
    int m_gridId;
    std::span<const GeoGridColumn> m_columns;
    bool m_partColumn;
    std::vector<GeoGridColumn> m_bound;
};

class CGeoKapBDResultView : public CGeoResultView {
    DECLARE_DYNCREATE(CGeoKapBDResultView)
public:
    CGeoKapBDResultView();
    void OnInitialUpdate() override;

private:
    CGeoKapBDResultInfo m_results;
};

class CGeoRisBDResultView : public CGeoResultView {
    DECLARE_DYNCREATE(CGeoRisBDResultView)
public:
    CGeoRisBDResultView();
    void OnInitialUpdate() override;

private:
    CGeoRisBDResultInfo m_results;
};

class CGeoKapSResultView : public CGeoResultView {
    DECLARE_DYNCREATE(CGeoKapSResultView)
public:
    CGeoKapSResultView();

private:
    CGeoKapSResultInfo m_results;
};
