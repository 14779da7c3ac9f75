// The workspace window of a statics document: the project tree on the
// left, the record panes on the right. Its "Data" and "Resultater"
// commands show a place of the model by selecting its tree item; the tool
// commands and status panes of the main-geometry window go to that window
// while it is embedded in the lower pane; the navigation commands' states
// come from the upper record pane. Every command does nothing (and shows
// disabled) without a statics document.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"

class CFrameWnd;
class CKnuteOpplKBGrafFrame;
class CQvDataSource;
class CStatBjelkQvRec;

class CStatBjelk3WaySplitter : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CStatBjelk3WaySplitter)
public:
    CStatBjelk3WaySplitter() = default;

    // The tree document's run record; null without one.
    CStatBjelkQvRec* GetStatBjelkRec() const;
    // The embedded frame when it is a main-geometry window; null otherwise.
    CKnuteOpplKBGrafFrame* GetMainGeometryFrame() const;
    // The record panes at first: the main geometry's table and drawing.
    CRuntimeClass* GetUpperPaneClass() override;
    CRuntimeClass* GetLowerPaneClass() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // Shows the source's place (selects its tree item).
    void Show(CQvDataSource* source, int index);
    // The update rule of a command that shows a place.
    void UpdateShow(CCmdUI* pCmdUI, CQvDataSource* source, int index);

    void OnMaterial();
    void OnMainGeometry();
    void OnSections();
    void OnColumns();
    void OnOpenings() {}
    void OnLoadCases();
    void OnCombinations();
    void OnSectionDivision();
    void OnSpanForces();
    void OnDisplacements();
    void OnSupportForces();
    void OnMomentShear();
    void OnQuantities() {}
    void OnUpdateMaterial(CCmdUI* pCmdUI);
    void OnUpdateMainGeometry(CCmdUI* pCmdUI);
    void OnUpdateSections(CCmdUI* pCmdUI);
    void OnUpdateColumns(CCmdUI* pCmdUI);
    void OnUpdateOpenings(CCmdUI* pCmdUI);
    void OnUpdateLoadCases(CCmdUI* pCmdUI);
    void OnUpdateCombinations(CCmdUI* pCmdUI);
    void OnUpdateSectionDivision(CCmdUI* pCmdUI);
    void OnUpdateSpanForces(CCmdUI* pCmdUI);
    void OnUpdateDisplacements(CCmdUI* pCmdUI);
    void OnUpdateSupportForces(CCmdUI* pCmdUI);
    void OnUpdateMomentShear(CCmdUI* pCmdUI);
    void OnUpdateQuantities(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
