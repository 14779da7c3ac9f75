/*
 * Runs the customising sheet with its two pages, one to show, hide and reset the bars and one to
 * add and remove buttons. Both work on the same CToolBarManager and act at once, without waiting
 * for the sheet to close. The commands page changes a copy of a bar's row, hands it to the manager
 * and reads the result back into its list, so the list shows what the manager really kept.
 */
#include "programs/rozezud/shell/CToolBarSheet.h"

#include "programs/rozezud/shell/CToolBarManager.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CToolBar.h"

BEGIN_MESSAGE_MAP(CToolBarsPage, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BARS_FIRST_CHECK, IDC_BARS_FIRST_CHECK + 9, OnBarCheck)
    ON_BN_CLICKED(IDC_BARS_RESET, OnReset)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CToolBarCmdPage, CPropertyPage)
    ON_LBN_SELCHANGE(IDC_CMDS_GROUPS, OnGroupChosen)
    ON_CBN_SELENDOK(IDC_CMDS_BAR, OnBarChosen)
    ON_BN_CLICKED(IDC_CMDS_ADD, OnAdd)
    ON_BN_CLICKED(IDC_CMDS_REMOVE, OnRemove)
END_MESSAGE_MAP()

namespace {

constexpr const char* kGap = "----";

// Turns a menu text into a plain name: "&Open\tCtrl+O" loses its shortcut from the tab on and then
// its ampersand, which leaves "Open".
CString WithoutMnemonic(CString text)
{
    const int tab = text.Find('\t');
    if (tab >= 0)
        text = text.Left(tab);
    text.Remove('&');
    return text;
}

} // namespace

CString ToolBarCommandName(UINT command)
{
    if (command == ID_SEPARATOR)
        return kGap;
    // The name is looked for in three places: the second line of the command's string, then the
    // menu, and last the bare number, so a command always has something to show.
    const CString tip = LoadStringLine(command, 1);
    if (!tip.IsEmpty())
        return tip;
    std::size_t count = 0;
    const MenuTemplateItem* items = FindMenuResource(IDR_ROZEZUD_TYPE, &count);
    CString popup;
    for (std::size_t i = 0; items && i < count; ++i) {
        // An item of depth 0 heads a menu, and its name is remembered for the commands that follow
        // it. In the Plot and Tabell menus it becomes a prefix, as in "Plot: Zoom", which tells
        // apart commands that both menus offer, such as geometry and loads.
        if (items[i].depth == 0)
            popup = WithoutMnemonic(items[i].text);
        else if (items[i].id == command && items[i].text)
            return popup == "Plot" || popup == "Tabell" ? popup + ": " + WithoutMnemonic(items[i].text)
                                                        : WithoutMnemonic(items[i].text);
    }
    CString number;
    number.Format("%u", command);
    return number;
}

CToolBarsPage::CToolBarsPage(CToolBarManager& manager, CFrameWnd* pFrame)
    : CPropertyPage(IDD_TOOLBARS_PAGE), m_manager(manager), m_pFrame(pFrame)
{
}

BOOL CToolBarsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < m_manager.GetBarCount(); ++i) {
        // A bar without a check box in the dialog is skipped. Where there is a box, the bar's
        // window must already exist, as its visibility is read.
        if (CWnd* check = GetDlgItem(IDC_BARS_FIRST_CHECK + i)) {
            check->SetWindowText(m_manager.GetBarTitle(i));
            CheckDlgButton(IDC_BARS_FIRST_CHECK + i, m_manager.GetBar(i)->IsWindowVisible() ? 1 : 0);
        }
    }
    return TRUE;
}

void CToolBarsPage::OnBarCheck(UINT nID)
{
    const int index = static_cast<int>(nID - IDC_BARS_FIRST_CHECK);
    // The map covers ten ids; a box beyond the last bar gets null from GetBar and does nothing.
    // The final FALSE asks for the change at once and not delayed.
    if (CToolBar* bar = m_manager.GetBar(index))
        m_pFrame->ShowControlBar(bar, IsDlgButtonChecked(static_cast<int>(nID)) != 0, FALSE);
}

void CToolBarsPage::OnReset()
{
    // Resets the rows of all bars, hidden ones too, and leaves their visibility alone.
    m_manager.ResetAll();
}

CToolBarCmdPage::CToolBarCmdPage(CToolBarManager& manager)
    : CPropertyPage(IDD_TOOLBAR_COMMANDS_PAGE, IDS_TOOLBAR_BUTTONS), m_manager(manager)
{
}

BOOL CToolBarCmdPage::OnInitDialog()
{
    m_lbGroups.SubclassDlgItem(IDC_CMDS_GROUPS, this);
    m_lbButtons.SubclassDlgItem(IDC_CMDS_BUTTONS, this);
    m_cbBar.SubclassDlgItem(IDC_CMDS_BAR, this);
    m_lbBarButtons.SubclassDlgItem(IDC_CMDS_BAR_BUTTONS, this);
    CPropertyPage::OnInitDialog();
    for (const ToolBarButtonGroup& group : m_manager.GetGroups())
        m_lbGroups.AddString(group.name);
    for (int i = 0; i < m_manager.GetBarCount(); ++i)
        m_cbBar.AddString(m_manager.GetBarTitle(i));
    m_lbGroups.SetCurSel(0);
    m_cbBar.SetCurSel(0);
    // Setting a selection from code sends no notification, so both dependent lists are filled by
    // hand the first time.
    ShowGroup();
    ShowBar();
    return TRUE;
}

void CToolBarCmdPage::ShowGroup()
{
    m_lbButtons.ResetContent();
    const int group = m_lbGroups.GetCurSel();
    if (group < 0 || group >= static_cast<int>(m_manager.GetGroups().size()))
        return;
    for (UINT command : m_manager.GetGroups()[static_cast<std::size_t>(group)].commands) {
        // The command is stored at the index AddString returns, which need not be the last one if
        // the list sorts. OnAdd reads it back from there and needs no lookup by name.
        const int index = m_lbButtons.AddString(ToolBarCommandName(command));
        m_lbButtons.SetItemData(index, command);
    }
    m_lbButtons.SetCurSel(0);
}

void CToolBarCmdPage::ShowBar()
{
    m_lbBarButtons.ResetContent();
    const int bar = m_cbBar.GetCurSel();
    if (bar < 0 || bar >= m_manager.GetBarCount())
        return;
    // The entries must stand in the same order as the bar's row, because OnAdd and OnRemove use
    // the list index as an index into that row.
    for (UINT command : m_manager.GetButtons(bar))
        m_lbBarButtons.AddString(ToolBarCommandName(command));
}

void CToolBarCmdPage::OnGroupChosen()
{
    ShowGroup();
}

void CToolBarCmdPage::OnBarChosen()
{
    ShowBar();
}

void CToolBarCmdPage::OnAdd()
{
    const int bar = m_cbBar.GetCurSel();
    const int chosen = m_lbButtons.GetCurSel();
    if (bar < 0 || chosen < 0)
        return;
    // A copy is needed: GetButtons returns the manager's own row, which SetButtons clears before
    // it reads its argument.
    std::vector<UINT> buttons = m_manager.GetButtons(bar);
    const int at = m_lbBarButtons.GetCurSel();
    // The new button goes after the selected one: with entry 2 selected it gets index 3. Without a
    // selection it goes to the end.
    const auto position = at < 0 ? buttons.end() : buttons.begin() + at + 1;
    const auto inserted = buttons.insert(position, static_cast<UINT>(m_lbButtons.GetItemData(chosen)));
    m_manager.SetButtons(bar, buttons);
    ShowBar();
    // ShowBar has emptied the list and with it the selection. Selecting the new button makes the
    // next one added land right after it.
    m_lbBarButtons.SetCurSel(static_cast<int>(inserted - buttons.begin()));
}

void CToolBarCmdPage::OnRemove()
{
    const int bar = m_cbBar.GetCurSel();
    const int at = m_lbBarButtons.GetCurSel();
    if (bar < 0 || at < 0)
        return;
    std::vector<UINT> buttons = m_manager.GetButtons(bar);
    if (at >= static_cast<int>(buttons.size()))
        return;
    buttons.erase(buttons.begin() + at);
    m_manager.SetButtons(bar, buttons);
    ShowBar();
    // Keeps the selection at the same place, so that repeated removals work their way along. After
    // removing entry 4 of five, four remain and min(4, 3) selects entry 3; an emptied bar gives
    // -1, which is no selection.
    m_lbBarButtons.SetCurSel(std::min(at, m_lbBarButtons.GetCount() - 1));
}

CToolBarSheet::CToolBarSheet(CToolBarManager& manager, CFrameWnd* pFrame)
    : CPropertySheet(IDS_CUSTOMIZE, pFrame), m_barsPage(manager, pFrame), m_commandsPage(manager)
{
    // There is no Apply button, since the pages carry out each change immediately.
    m_psh_dwFlags |= PSH_NOAPPLYNOW;
    // The pages are members of the sheet, so they live as long as it does; the order of the calls
    // is the order of the tabs.
    AddPage(&m_barsPage);
    AddPage(&m_commandsPage);
}
