// The mouse tools of the punching program's graphic window: the load area
// tool sets the shape of the load area clicked (it never makes one), the
// opening tool sets the shape of the opening clicked or places a new
// opening of 100 mm at the snapped point, and the plate edge tool places an
// edge parallel to the Z axis (kind 0) or to the X axis (kind 1) at the
// snapped point. Each shows its cursor (150 to 155) over the view.
#pragma once

#include "framework/ui/CQvDrawTool.h"
#include "framework/model/CQvPoint.h"

class CGjenFigure;

// The base of the program's tools; it behaves as its base.
class CGjenDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CGjenDrawTool)
public:
    CGjenDrawTool() = default;

protected:
    CGjenFigure* GetGjenFigure() const;
    // The model point of a client point, snapped while the view snaps
    // (drawing coordinates: y = -z).
    CQvPoint SnappedModelPoint(CPoint point) const;
    // Shows the cursor resource of the id, loaded once per id.
    BOOL ShowCursor(UINT id) const;
};

class CLastflateDrawTool : public CGjenDrawTool {
    DECLARE_DYNAMIC(CLastflateDrawTool)
public:
    explicit CLastflateDrawTool(int shape) : m_nShape(shape) {}
    int GetShape() const { return m_nShape; }
    void OnButtonDown(UINT flags, CPoint point) override;
    BOOL SetCursor(CPoint point) override;

private:
    int m_nShape;
};

class CUtsparingDrawTool : public CGjenDrawTool {
    DECLARE_DYNAMIC(CUtsparingDrawTool)
public:
    explicit CUtsparingDrawTool(int shape) : m_nShape(shape) {}
    int GetShape() const { return m_nShape; }
    void OnButtonDown(UINT flags, CPoint point) override;
    BOOL SetCursor(CPoint point) override;

private:
    int m_nShape;
};

class CPlatekantDrawTool : public CGjenDrawTool {
    DECLARE_DYNAMIC(CPlatekantDrawTool)
public:
    explicit CPlatekantDrawTool(int kind) : m_nKind(kind) {}
    int GetKind() const { return m_nKind; }
    void OnButtonDown(UINT flags, CPoint point) override;
    BOOL SetCursor(CPoint point) override;

private:
    int m_nKind;
};
