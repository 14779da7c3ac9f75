// The reinforcement of a corbel drawn into its outline: the primary bars in
// elevation and in plan with their labels and dimensions. One routine for
// the plot pane (y downward, s > 0) and the report page (y upward, s < 0):
// horizontal lengths are drawn with |s|, vertical ones with s, and the
// report form writes larger and keeps its labels and dimensions below the
// plan on its upward y axis.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

class CDiskDoc;
class CDrawObject;
class CKonsDoc;
class CKonsRes;

class CorbelBars {
public:
    // X, Y: the column face at the mid-height of h, as the outline left them.
    CorbelBars(CDrawObject& object, const CDiskDoc& doc, double s, double x, double y, double ext, bool report);

    void DrawPrimary(int anchorage);
    // The stirrups of the model the design chose, vertical or horizontal.
    void DrawSecondary();

    // The pen colour of the primary bars: red for a failed or over-utilised
    // design.
    static COLORREF PrimaryColor(const CKonsRes& res);

private:
    double Depth(int layer) const;        // layer 1..n
    double Y(double depth) const { return m_yT + m_s * depth; }
    double PlanY(int position) const;
    double Below(double strokes) const { return m_bReport ? -strokes * m_tk : strokes * m_tk; }
    double Across(double t) const { return m_bReport ? -t : t; }
    double Rem(double depth) const;
    double Dist(double depth) const;

    void DrawTheoretical();
    void DrawElevation(int anchorage);
    void DrawHook(double xb, double yi, int layer, int anchorage);
    void DrawLabels(int anchorage);
    void DrawPlan(int anchorage);
    void DrawLoopsInPlan();
    void DrawHoopsInPlan();
    void DrawSHoopsInPlan();
    void DrawPlanDimensions(int anchorage);
    void DrawVerticalStirrups();
    void DrawHorizontalStirrups();
    void StirrupLabel(double x1, double y1, double x2, double y2);
    void Arc(double cx, double cy, double rx, double ry, double x1, double y1, double x2, double y2);

    CDrawObject& m_o;
    const CDiskDoc& m_doc;
    const CKonsDoc& m_k;
    const CKonsRes& m_r;
    double m_s, m_u, m_X, m_Y, m_ext;
    bool m_bReport;
    int m_n;
    int m_dP;
    double m_yT, m_XN, m_XC, m_PT, m_PB, m_PM;
    int m_fh;
    double m_tk;
    double m_e0;
    COLORREF m_barColor;
    int m_wB;
    int m_dS;
    int m_wS;
    COLORREF m_stirrupColor;
    bool m_bHasDot = false;
    double m_xDot = 0, m_yDot = 0;
};
