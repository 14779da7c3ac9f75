// The tables of the longitudinal tension bars: one row per bar group with
// its diameter, its number of bars (beams) or spacing (slabs), its
// distance to the axis, its range along the beam and its anchorage
// factors. One view per face and member kind: the top and bottom bars of
// a beam (bo, bu) and of a slab (do, du), and the flange's distribution
// bars (fl).
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/CKLArmSKBInfo.h"

class CSpreadControl;
class CStrekkArmTegneInfo;

class CKLArmSKBView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CKLArmSKBView)
public:
    CKLArmSKBView(UINT templateId, UINT helpId, int modelKind, bool bottom, bool flange);

    CKLArmSKBInfo& GetLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CSpreadControl* GetBarGrid() const;
    CStrekkArmTegneInfo* GetSketch() const;
    int GetModelKind() const { return m_modelKind; }
    bool IsBottom() const { return m_bBottom; }
    bool IsFlange() const { return m_bFlange; }

    // Binds the bars of the view's face and sets the grid up, once.
    void UpdateForm() override;
    // The grid's look: font, widths, cell types, the diameters offered,
    // the range of the number or spacing column and the headers.
    static void FormatGrid(CSpreadControl& grid, int modelKind, bool bottom, bool flange);

protected:
    // A record asked to be shown: a bar group of the view's face is
    // selected in the grid (the grid's answer); 0 for any other record.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CKLArmSKBInfo m_layout;
    int m_modelKind;
    bool m_bBottom;
    bool m_bFlange;
    bool m_bSetUp = false;

    DECLARE_MESSAGE_MAP()
};

// The top bars of a beam.
class CKLArmSKBboView : public CKLArmSKBView {
    DECLARE_DYNCREATE(CKLArmSKBboView)
public:
    CKLArmSKBboView();
};

// The bottom bars of a beam.
class CKLArmSKBbuView : public CKLArmSKBView {
    DECLARE_DYNCREATE(CKLArmSKBbuView)
public:
    CKLArmSKBbuView();
};

// The top bars of a slab.
class CKLArmSKBdoView : public CKLArmSKBView {
    DECLARE_DYNCREATE(CKLArmSKBdoView)
public:
    CKLArmSKBdoView();
};

// The bottom bars of a slab.
class CKLArmSKBduView : public CKLArmSKBView {
    DECLARE_DYNCREATE(CKLArmSKBduView)
public:
    CKLArmSKBduView();
};

// The distribution bars of a T-beam's flange; it leaves a record asked for
// by the other panes to the window's default.
class CKLArmSKBflView : public CKLArmSKBView {
    DECLARE_DYNCREATE(CKLArmSKBflView)
public:
    CKLArmSKBflView();
};
