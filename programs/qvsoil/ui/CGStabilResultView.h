// The stability and bearing results of the combinations in a read-only grid,
// one row per combination, with the model's ground-pressure figure beside
// it: clicking a combination's row shows the effective foundation area of
// its result in the graphic pane. One pair of views for the rectangular
// footing (two directions), one shared by the retaining wall and the strip
// footing.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/ui/GeoGridSetup.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"

#include <span>
#include <vector>

class CGStabilResultView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CGStabilResultView)
public:
    // The layout shows the results of the combinations of the kind
    // (stability 3, bearing 4).
    CGStabilResultView(UINT templateId, UINT captionId, int gridId, int combinationKind, CStabilEnveisInfo& layout,
                       std::span<const GeoGridColumn> columns);

    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    // The columns the grid shows, as bound at the initial update.
    const std::vector<GeoGridColumn>& GetColumns() const { return m_bound; }
    void OnInitialUpdate() override;

protected:
    // The columns this view shows of the model (all of them here).
    virtual std::vector<GeoGridColumn> ColumnsToBind() const;

    CStabilEnveisInfo& m_layout;
    int m_gridId;
    int m_combinationKind;
    std::span<const GeoGridColumn> m_columns;
    std::vector<GeoGridColumn> m_bound;
};

// The retaining wall's and the strip's: the drawing description of the run's
// model (none for the footing) before the form's own update.
class CGStotteResultView : public CGStabilResultView {
    DECLARE_DYNAMIC(CGStotteResultView)
public:
    using CGStabilResultView::CGStabilResultView;
    void OnInitialUpdate() override;
};

class CGStabilFundamView : public CGStabilResultView {
    DECLARE_DYNCREATE(CGStabilFundamView)
public:
    CGStabilFundamView();

private:
    CStabilToveisInfo m_results;
};

class CGGrunnbrFundamView : public CGStabilResultView {
    DECLARE_DYNCREATE(CGGrunnbrFundamView)
public:
    CGGrunnbrFundamView();

private:
    CStabilToveisInfo m_results;
};

// Its last column, the anchor force, only for a wall on rock.
class CGStabilStotteView : public CGStotteResultView {
    DECLARE_DYNCREATE(CGStabilStotteView)
public:
    CGStabilStotteView();

protected:
    std::vector<GeoGridColumn> ColumnsToBind() const override;

private:
    CStabilEnveisInfo m_results;
};

class CGGrunnbrStotteView : public CGStotteResultView {
    DECLARE_DYNCREATE(CGGrunnbrStotteView)
public:
    CGGrunnbrStotteView();

private:
    CStabilEnveisInfo m_results;
};
