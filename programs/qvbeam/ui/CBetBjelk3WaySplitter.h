// The document window of the concrete beam design program: the statics
// workspace with the "Data" and "Resultater" commands of the concrete
// design, each showing its place of the model by selecting its tree item
// (and disabled where the model has no such place: every concrete command
// in a statics model, the stirrups in a slab), and the tools of the
// reinforcement drawing and the section editor, which go to that window
// while it is the graphic window of the frame and are disabled otherwise.
#pragma once

#include "statics/ui/CStatBjelk3WaySplitter.h"

class CArmGrafFrame;
class CBetBjelkeQvRec;

class CBetBjelk3WaySplitter : public CStatBjelk3WaySplitter {
    DECLARE_DYNCREATE(CBetBjelk3WaySplitter)
public:
    CBetBjelk3WaySplitter() = default;

    // The tree document's beam design root record; null without one.
    CBetBjelkeQvRec* GetBeamRec() const;
    // The model kind when it is a concrete one (1 or 2), else 0.
    int GetConcreteKind() const;
    // The graphic window of the frame when it is the reinforcement drawing,
    // or the section editor; null otherwise.
    CArmGrafFrame* GetReinforcementFrame() const;
    CFrameWnd* GetSectionEditorFrame() const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // A command to the frame, or disabled (and done) without one.
    BOOL ForwardOrDisable(CFrameWnd* frame, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // The update of a concrete command: disabled unless the model is
    // concrete (of the kind when one is given).
    void UpdateConcrete(CCmdUI* pCmdUI, CQvDataSource* source, int index, int kind = 0);
    // Enabled while the tree has made the source's place at the index,
    // checked while it is the place shown.
    void UpdatePlace(CCmdUI* pCmdUI, CQvDataSource* source, int index);
    void ShowConcrete(CQvDataSource* source, int index);
    // The first span; null without one.
    CQvDataSource* FirstSpan() const;
    CQvDataSource* Spans() const;

    void OnGeneralData();
    void OnBottomBars();
    void OnTopBars();
    void OnStirrups();
    void OnDrawnSections();
    void OnFlangeWidths();
    void OnRequired();
    void OnMinimumMain();
    void OnMinimumStirrups();
    void OnUnmet();
    void OnSummary1();
    void OnSummary2();
    void OnMomentCheck();
    void OnShearCheck();
    void OnCrackCheck();
    void OnBeamQuantities();
    void OnUpdateGeneralData(CCmdUI* pCmdUI);
    void OnUpdateBottomBars(CCmdUI* pCmdUI);
    void OnUpdateTopBars(CCmdUI* pCmdUI);
    void OnUpdateStirrups(CCmdUI* pCmdUI);
    void OnUpdateDrawnSections(CCmdUI* pCmdUI);
    void OnUpdateFlangeWidths(CCmdUI* pCmdUI);
    void OnUpdateRequired(CCmdUI* pCmdUI);
    void OnUpdateMinimumMain(CCmdUI* pCmdUI);
    void OnUpdateMinimumStirrups(CCmdUI* pCmdUI);
    void OnUpdateUnmet(CCmdUI* pCmdUI);
    void OnUpdateSummary1(CCmdUI* pCmdUI);
    void OnUpdateSummary2(CCmdUI* pCmdUI);
    void OnUpdateMomentCheck(CCmdUI* pCmdUI);
    void OnUpdateShearCheck(CCmdUI* pCmdUI);
    void OnUpdateCrackCheck(CCmdUI* pCmdUI);
    void OnUpdateBeamQuantities(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
