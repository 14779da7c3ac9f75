// The workspace of a geotechnics document: the project tree on the left
// and two record panes that show the selected item's place. The "&Data"
// and "R&esultater" commands select the tree item of their record or list;
// a result command is enabled only where its results can be.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CQvMDIChildWnd.h"

class CCmdUI;
class CQvDataSource;
class CQvGeotekKjor;
class CQvRecordList;

class CGeot3WaySplitter : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CGeot3WaySplitter)
public:
    CGeot3WaySplitter() = default;

    // Plain panes until the tree's first item shows its place.
    CRuntimeClass* GetUpperPaneClass() override;
    CRuntimeClass* GetLowerPaneClass() override;

    // The run record of the frame's document; null without one.
    CQvGeotekKjor* GetRunRecord() const;
    // The record or list of a workspace command and the place it shows;
    // null when the document has none.
    CQvDataSource* SourceOfCommand(UINT id, int& index) const;
    // Whether the command's own condition allows it (before the tree's).
    bool IsCommandAllowed(UINT id) const;

    void ShowLoadCases();
    void ShowCalculatedLoadCases();
    void ShowCombinations(int index);

protected:
    void OnShowCommand(UINT id);
    void OnUpdateShowCommand(CCmdUI* pCmdUI);
    void OnUpdateListCommand(CCmdUI* pCmdUI);

    int m_nUnused = 0;

    DECLARE_MESSAGE_MAP()
};

// The child frame of the program's data windows; it adds nothing to the
// framework's.
class CGeotekAlfaFrame : public CQvMDIChildWnd {
    DECLARE_DYNCREATE(CGeotekAlfaFrame)
public:
    CGeotekAlfaFrame() = default;
};
