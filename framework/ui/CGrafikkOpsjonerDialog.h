// "Grafikk alternativer": the options of one draw view and its frame (which
// bars show, crosshair, grid, snapping, grid spacing and zoom). The draw
// view fills the members, runs the dialog and applies them after OK; a
// control whose enable flag is 0 is disabled.
#pragma once

#include "framework/ui/CQvDialog.h"

// The enable flags, in order.
enum QvOptionEnable : int {
    QV_ENABLE_TOOL_FIELD = 0, // no control
    QV_ENABLE_TOOLBAR = 1,
    QV_ENABLE_STATUSBAR = 2,
    QV_ENABLE_RULERS = 3,
    QV_ENABLE_CROSSHAIR = 4,
    QV_ENABLE_GRID = 5,
    QV_ENABLE_SNAP = 6,
    QV_ENABLE_GRID_STEP = 7,
    QV_ENABLE_ZOOM = 8,
    QV_ENABLE_COUNT = 9
};

class CGrafikkOpsjonerDialog : public CQvDialog {
    DECLARE_DYNAMIC(CGrafikkOpsjonerDialog)
public:
    explicit CGrafikkOpsjonerDialog(CWnd* pParentWnd = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Reads the grid spacing, then the zoom, each checked against its
    // limits; a refused one keeps the dialog open on its edit.
    void OnOK() override;

    BOOL m_bShowToolField = FALSE;
    BOOL m_bShowGraphicsToolBar = FALSE;
    BOOL m_bShowStatusBar = FALSE;
    BOOL m_bShowRulers = FALSE;
    BOOL m_bShowCrosshair = FALSE;
    BOOL m_bShowGrid = FALSE;
    BOOL m_bSnapToGrid = FALSE;
    BOOL m_enable[QV_ENABLE_COUNT] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};
    float m_gridStep = 100.0f;
    float m_gridStepMin = 1.0f;
    float m_gridStepMax = 1000.0f;
    float m_zoom = 100.0f;
    float m_zoomMin = 50.0f;
    float m_zoomMax = 500.0f;

protected:
    LRESULT OnSubclassControl(WPARAM wParam, LPARAM lParam);
    // Reads the edit's value within its limits; false (focus on the edit)
    // when refused.
    BOOL ReadEdit(int id, float& value);

    DECLARE_MESSAGE_MAP()
};
