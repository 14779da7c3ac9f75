// The form of the punching reinforcement (template 110, "Skjærarmering"):
// the governing capacities per side and the reinforcement per section of
// one kind at a time (the X direction, the Z direction or the oblique
// failure line), read only, under the caption of the kind. The tree tells
// it the list it shows, and with it the kind. The column n is described
// as stirrups or as bars per side by the punching reinforcement's type.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvpunch/model/PunchResultLayouts.h"

class CSpreadControl;

class CGjenSkjaerArmView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGjenSkjaerArmView)
public:
    CGjenSkjaerArmView();

    int GetKind() const { return m_nKind; }
    CBTArmSkGjFellInfo& GetSidesLayout() { return m_sides; }
    CBTArmSkGjInfo& GetSectionsLayout() { return m_sections; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_sections; }
    CSpreadControl* GetSectionsGrid() const { return m_pSections; }
    CSpreadControl* GetSidesGrid() const { return m_pSides; }

    // Shows the kind of the list given (0 for anything but the lists of
    // the kinds 3 and 4); 1.
    int SetChangeView(CQvDataSource* source) override;
    // Both layouts show the kind, the caption and the sketch follow it.
    void ShowKind(int kind);
    // The description of the column n: stirrups or bars per side.
    UINT GetCountDescription() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    CBTArmSkGjFellInfo m_sides;
    CBTArmSkGjInfo m_sections;
    CSpreadControl* m_pSides = nullptr;    // child controls; they delete themselves
    CSpreadControl* m_pSections = nullptr;
    int m_nKind = 0;
};
