// The general reinforcement data of a slab (form 303): the bottom and top
// bar diameters and covers, the proposal mode, and the six options of the
// reinforcement proposal, each a check box and a grid of the spans or
// supports it applies to; a grid is enabled exactly while its box is
// checked.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/CKArmFeltKBInfo.h"
#include "programs/qvbeam/model/CKArmForsKBInfo.h"
#include "programs/qvbeam/model/CKGenArmKBInfo.h"

#include <array>
#include <memory>

class CSpreadControl;
struct ProposalOptionLook;

class CKGenArmKBView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CKGenArmKBView)
public:
    CKGenArmKBView();
    ~CKGenArmKBView() override;

    CKGenArmKBInfo& GetLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    // The grid of the option of the kind (1 to 6).
    CSpreadControl* GetOptionGrid(int kind) const;

    // Binds the controls to the document's root record, once.
    void UpdateForm() override;
    // The stirrup drawing for the diameters, the covers and the proposal
    // mode, the drawing of the general data for the other controls.
    void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId) override;
    // A stored value, an undo or a new content shows the controls enabled
    // as the data say.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // The help text of the focused control: an option's box tells what its
    // state means (the text two above the box's for a cleared box); any
    // other control the one given.
    int HelpTextOf(int focusedId, int helpId) const;
    // Each grid enabled exactly when its option's box is checked.
    void EnableOptionGrids();
    CTegneInfo* GetStirrupDrawing() const { return m_stirrupDrawing.get(); }

protected:
    explicit CKGenArmKBView(UINT templateId);
    // The controls of the form bound to the layouts and their lists filled.
    virtual void BindControls();
    // The controls enabled as the data say, after they show it.
    virtual void EnableControls();
    // The ten common diameters, written with the format of the layout
    // column's field.
    void FillDiameterList(int id, int column);
    void OnOptionBox(UINT id);
    void EnableOptionGrid(const ProposalOptionLook& option);
    void SetUpOptionGrid(CSpreadControl& grid, const ProposalOptionLook& option, CKArmFeltKBInfo& entries);

    CKGenArmKBInfo m_layout;
    std::array<CKArmForsKBInfo, 6> m_boxes;
    std::array<CKArmFeltKBInfo, 6> m_entries;
    std::unique_ptr<CTegneInfo> m_stirrupDrawing;
    bool m_bBound = false;

    DECLARE_MESSAGE_MAP()
};

// The beam's (form 359): besides, the stirrup diameter, the side cover, the
// flange bars' diameter and cover (enabled only with "Flensarmering?") and
// the three choices.
class CKGenArmBjeKBView : public CKGenArmKBView {
    DECLARE_DYNCREATE(CKGenArmBjeKBView)
public:
    CKGenArmBjeKBView();

    // "ØF:" and "CF:" enabled exactly when the flange bars are wanted.
    void EnableFlangeControls();

protected:
    void BindControls() override;
    void EnableControls() override;
};
