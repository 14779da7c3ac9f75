// The plot pane of a document window (upper right). For now it keeps only
// what the frame's Plot commands set, the plot mode and the mouse tool, and
// shows an empty drawing area: the drawings of the corbel and the frame
// corner, the zooming and the printing of the plot come with them.
#pragma once

#include "platform/window/CView.h"

// The plot modes.
constexpr int PLOT_GEOMETRY = 1;
constexpr int PLOT_LOADS = 2;
constexpr int PLOT_REINFORCEMENT = 3;
constexpr int PLOT_STRESS_FIELD = 4; // the stress field of a frame corner, the strut-and-tie model of a corbel

// The mouse tools.
constexpr int TOOL_ZOOM_IN = 0;
constexpr int TOOL_ZOOM_OUT = 1;
constexpr int TOOL_PAN = 2;
constexpr int TOOL_ZOOM_AREA = 3;
constexpr int TOOL_MARK_AREA = 5;

class CPlotView : public CView {
    DECLARE_DYNCREATE(CPlotView)
public:
    CPlotView() = default;

    void SetTool(int tool) { m_nTool = tool; }
    int GetTool() const { return m_nTool; }
    // Fits the drawing to the pane.
    void FitToObject();

    int m_nPlotMode = PLOT_GEOMETRY;

    void OnDraw(CDC* pDC) override;

protected:
    int m_nTool = TOOL_ZOOM_IN;
};
