// The form of a beam section of arbitrary shape (kind 7): its name, the
// notional size h0, the web's width bw for the shear check, whether new
// spans take it, and the grid of its corners (z and y).
#pragma once

#include "programs/qvbeam/model/CBTGPunkterKBInfo.h"
#include "programs/qvbeam/model/CBVBjeTGKBInfo.h"
#include "programs/qvbeam/model/CBVBjeTGKBRec.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamSectionView.h"

class CSpreadControl;

class CBVilkAlfaView : public BeamSectionView<CBVBjeTGKBInfo, CBVBjeTGKBRec, CTrelkTegneInfoVBGeom> {
    DECLARE_DYNCREATE(CBVilkAlfaView)
public:
    CBVilkAlfaView();

    CBTGPunkterKBInfo& GetPointLayout() { return m_points; }
    CSpreadControl* GetCornerGrid() const;

protected:
    // The corners follow the section: the first section's, the place's;
    // the grid shows them.
    void OnFirstSection() override;
    void OnSectionBound(CBVBjeTGKBRec& section) override;
    void BindMoreControls() override;
    void OnSectionShown() override;
    void SetUpGrid(CSpreadControl& grid);
    // A record asked to be shown: a corner is selected in the grid; 0 for
    // any other record.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CBTGPunkterKBInfo m_points;

    DECLARE_MESSAGE_MAP()
};
