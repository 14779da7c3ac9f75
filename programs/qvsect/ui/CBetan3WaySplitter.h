// The document window of the section program: the project tree on the
// left, the form of the selected item above and its graphic pane below.
// The Data and Resultater commands show a part of the model by selecting
// its tree item (enabled where the kind has that part, ticked while it is
// shown); the corner editor's tools go to the graphic pane when it is the
// editor and are disabled otherwise.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"

class CCmdUI;
class CQvDataSource;
class CZavudaa1QvRec;

// The commands of the Data and Resultater menus.
constexpr UINT ID_QS_MATERIAL = 32778;          // "&Materialdata"
constexpr UINT ID_QS_GEOMETRY = 32779;          // "Geometri (alfa&numerisk)"
constexpr UINT ID_QS_REINFORCEMENT = 32793;     // "&Armering"
constexpr UINT ID_QS_MINIMUM = 32788;           // "&Minimumsarmering"
constexpr UINT ID_QS_UNMET_MINIMUM = 32797;     // "Min.arm. &ikke oppfylt"

class CBetan3WaySplitter : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CBetan3WaySplitter)
public:
    CBetan3WaySplitter() = default;

    // The tree document's run record; null without one.
    CZavudaa1QvRec* GetRunRecord() const;
    // The panes at first: the material's form and the section's geometry.
    CRuntimeClass* GetUpperPaneClass() override;
    CRuntimeClass* GetLowerPaneClass() override;
    // The source and the entry that a Data or Resultater command shows;
    // null where the model has none.
    CQvDataSource* SourceOfCommand(UINT id, int& index) const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void OnShowPart(UINT nID);
    void OnUpdateShowPart(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
