// The strut-and-tie model of a designed corbel drawn into its outline: the
// nodes at the column face and under the bearing plate, the struts, the
// forces as arrows with their values in kN, the node heights and a strip of
// the model's zones along the corbel in plan. The vertical model (stirrups
// standing) and the horizontal one (stirrups lying) share the nodes, the
// main forces and the strip.
//
// A model point (u, v), u from the column face toward the nose and v upward
// from the underside at the column face, is drawn at x = X + u |s| and
// y = yB - v s. Offsets that are no model lengths go up by y - sigma L.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

class CDiskDoc;
class CDrawObject;
class CKonsDoc;
class CKonsRes;

class CorbelStrutTie {
public:
    // X, Y: the column face at the mid-height of h, as the outline left them.
    CorbelStrutTie(CDrawObject& object, const CDiskDoc& doc, double s, double x, double y, bool report);

    void DrawVertical();
    void DrawHorizontal();

    int GetTextHeight() const { return m_fh; }
    double GetForceScale() const { return m_k; }

private:
    double PX(double u) const { return m_X + u * m_u; }
    double PY(double v) const { return m_yB - v * m_s; }
    double Up(double y, double length) const { return y - m_sigma * length; }
    POINT At(double u, double v) const;
    void Polygon(const POINT* points, int count, COLORREF fill);
    void Arrow(double x1, double y1, double x2, double y2);
    void Text(double x, double y, const CString& text);
    void DrawBottomNode();
    void DrawTopNode();
    void DrawMainForces();
    void DrawStrutForce(double pbU, double pbV, double ptU, double ptV);
    void DrawZones(const double* edges, const COLORREF* fills, const CString* texts, const double* shifts,
                   const double* depths, int zones);

    CDrawObject& m_o;
    const CKonsDoc& m_k0;
    const CKonsRes& m_r;
    double m_s, m_u, m_sigma, m_X, m_Y;
    bool m_bReport;
    double m_yB;
    int m_fh;
    double m_Lmax;
    double m_k = 0;
    double m_Wb, m_Wt, m_Wb2, m_Wt2, m_C2b, m_C2t, m_F1, m_F2;
    double m_uL, m_yC, m_yT, m_yTop, m_xN;
};
