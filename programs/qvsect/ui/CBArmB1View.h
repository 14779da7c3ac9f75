// The reinforcement forms of the section program: the grids of the bar
// groups of the section with its stirrups, and the general reinforcement
// data (GeneralReinforcementViews.h). The base sets up the grids of bar
// groups and fills the diameter lists of combo boxes. Each form shows the
// schematic of its element kind with the bars of the focused control drawn
// highlighted.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsect/model/CBTArmBB1Info.h"
#include "programs/qvsect/model/CBTArmSB1Info.h"

class CSpreadControl;

class CBArmB1View : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CBArmB1View)
public:
    // The form of the template with the information text 1652 or 1649.
    CBArmB1View(UINT templateId, UINT helpId, UINT infoId);

    // The grid of the id on the form; null without one.
    CSpreadControl* GetGrid(int id);
    // The common set-up of a grid of bar groups: font, widths, cell types
    // and their limits (the spacing 0 to 2000 mm in steps of 25 where the
    // kind counts by spacing, else 0 to 200 bars), 1 to 4 bars per bundle,
    // the heads and the diameters 6 to 40.
    static void SetUpGroupGrid(CSpreadControl* grid, bool spacing);
    // The diameters 6 to 32 (nine) into the list of a combo box.
    void FillDiameterList(int comboId);

protected:
    // Binds the layout to the list of the type of the kind, and the grid's
    // four columns to it (with the set-up first or last).
    void BindGroupGrid(int gridId, CBTArmSB1Info& layout, int listType, int kind, bool setUpFirst = false);
    // The stirrups' combo box and edits, with the diameter list.
    void BindStirrups();

    CBTArmBB1Info m_stirrupLayout;
};

// The group views: the grids of the kind's lists and (beams and columns)
// the stirrups.
class CBTArmDekkOB1View : public CBArmB1View {
    DECLARE_DYNCREATE(CBTArmDekkOB1View)
public:
    CBTArmDekkOB1View();
    void UpdateForm() override;

protected:
    CBTArmSB1Info m_bottom;
    CBTArmSB1Info m_top;
};

class CBTArmBjeOB1View : public CBArmB1View {
    DECLARE_DYNCREATE(CBTArmBjeOB1View)
public:
    CBTArmBjeOB1View();
    // The schematic of the beam kind first (rectangular, T or arbitrary).
    void OnInitialUpdate() override;
    void UpdateForm() override;

protected:
    CBTArmSB1Info m_bottom;
    CBTArmSB1Info m_top;
};

class CBTArmRSoyOB1View : public CBArmB1View {
    DECLARE_DYNCREATE(CBTArmRSoyOB1View)
public:
    CBTArmRSoyOB1View();
    void UpdateForm() override;

protected:
    CBTArmSB1Info m_left;
    CBTArmSB1Info m_right;
};

class CBTArmSSoyLB1View : public CBArmB1View {
    DECLARE_DYNCREATE(CBTArmSSoyLB1View)
public:
    CBTArmSSoyLB1View();
    void UpdateForm() override;

protected:
    CBTArmSB1Info m_ring;
};

class CBTArmBjeFB1View : public CBArmB1View {
    DECLARE_DYNCREATE(CBTArmBjeFB1View)
public:
    CBTArmBjeFB1View();
    void UpdateForm() override;

protected:
    CBTArmSB1Info m_flange;
};

class CBTArmDobbVeggView : public CBArmB1View {
    DECLARE_DYNCREATE(CBTArmDobbVeggView)
public:
    CBTArmDobbVeggView();
    void UpdateForm() override;

protected:
    CBTArmSB1Info m_left;
    CBTArmSB1Info m_right;
};

class CBTArmEnkVeggView : public CBArmB1View {
    DECLARE_DYNCREATE(CBTArmEnkVeggView)
public:
    CBTArmEnkVeggView();
    void UpdateForm() override;

protected:
    CBTArmSB1Info m_centre;
};
