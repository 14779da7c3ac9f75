// The tool bar customising sheet "Rediger": a page that shows or hides each
// tool bar and gives them their default buttons back, and the page "Verktøy
// knapper" that puts the buttons of four groups ("Fil", "Rediger", "Tabell",
// "Plot") on a tool bar or takes them off. Changes reach the tool bars at
// once; the layout is kept when the main frame closes.
#pragma once

#include "platform/dialog/CComboBox.h"
#include "platform/dialog/CListBox.h"
#include "platform/dialog/CPropertyPage.h"
#include "platform/dialog/CPropertySheet.h"

class CFrameWnd;
class CToolBarManager;

class CToolBarsPage : public CPropertyPage {
public:
    CToolBarsPage(CToolBarManager& manager, CFrameWnd* pFrame);

protected:
    BOOL OnInitDialog() override;
    void OnBarCheck(UINT nID);
    void OnReset();

    CToolBarManager& m_manager;
    CFrameWnd* m_pFrame;

    DECLARE_MESSAGE_MAP()
};

class CToolBarCmdPage : public CPropertyPage {
public:
    explicit CToolBarCmdPage(CToolBarManager& manager);

    CListBox m_lbGroups;
    CListBox m_lbButtons;
    CComboBox m_cbBar;
    CListBox m_lbBarButtons;

protected:
    BOOL OnInitDialog() override;
    void OnGroupChosen();
    void OnBarChosen();
    void OnAdd();
    void OnRemove();
    void ShowGroup();
    void ShowBar();

    CToolBarManager& m_manager;

    DECLARE_MESSAGE_MAP()
};

class CToolBarSheet : public CPropertySheet {
public:
    CToolBarSheet(CToolBarManager& manager, CFrameWnd* pFrame);

    CToolBarsPage m_barsPage;
    CToolBarCmdPage m_commandsPage;
};

// The name of a command as the customising sheet lists it: its tool tip, or
// else its menu text without the mnemonic mark.
CString ToolBarCommandName(UINT command);
