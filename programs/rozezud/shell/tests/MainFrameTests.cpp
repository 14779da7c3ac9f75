// rozezud's main window: its menus and keys, the three tool bars and their
// customising sheet, the status bar's prompts, and the placement it keeps.
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/ui/CAboutDlg.h"
#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/shell/CToolBarManager.h"
#include "programs/rozezud/shell/CToolBarSheet.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/CMultiDocTemplate.h"
#include "platform/app/HelpFile.h"
#include "platform/app/Resources.h"
#include "platform/base/AppProfile.h"
#include "platform/base/CFile.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CListBox.h"
#include "platform/testsupport/StaticPictures.h"
#include "platform/window/CMenu.h"
#include "platform/window/CToolBar.h"
#include "platform/window/WindowPeer.h"

namespace {

// A menu bar as lines "popup: id text".
std::vector<std::string> MenuLines(CMenu* menu)
{
    // Without a menu the list stays empty, so a comparison with an expected menu fails instead of
    // reading through a null pointer.
    std::vector<std::string> lines;
    if (!menu)
        return lines;
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
        CString popupText;
        menu->GetMenuString(i, popupText, MF_BYPOSITION);
        CMenu* popup = menu->GetSubMenu(static_cast<int>(i));
        // An item of the bar itself that opens no popup has nothing to walk and adds no line.
        if (!popup)
            continue;
        for (UINT j = 0; j < popup->GetMenuItemCount(); ++j) {
            // A separator has the id 0 and becomes "&Fil: -"; a command becomes its id and its
            // text, as in "&Fil: 57600 &Ny\tCtrl+N". The mnemonic mark and the key text behind the
            // tab are kept, so a change in either shows up in the comparison.
            const UINT id = popup->GetMenuItemID(static_cast<int>(j));
            CString text;
            popup->GetMenuString(j, text, MF_BYPOSITION);
            lines.push_back(popupText.str() + ": " + (id == 0 ? std::string("-") : std::to_string(id) + " " + text.str()));
        }
    }
    return lines;
}

// Compared letter by letter with the bar, so the texts stand exactly as the menu has them: "Åpne"
// has two dots here and three in the document menu, and "Avslutt" has no mnemonic mark here. The
// tool bar item is 59392 here, but 32822, which opens the customising sheet, with a document.
const std::vector<std::string> kNoDocumentMenu = {
    "&Fil: 57600 &Ny\tCtrl+N",          "&Fil: 57601 &Åpne..\tCtrl+O", "&Fil: -",
    "&Fil: 57606 &Printer Oppsett...", "&Fil: -",                     "&Fil: 57616 Siste fil",
    "&Fil: -",                         "&Fil: 57665 Avslutt",         "V&is: 59392 &Verktøylinje",
    "V&is: 59393 &Statuslinje",        "&Hjelp: 57664 &Om konsoll...",
};

// The order counts as much as the texts, since the vectors are compared element by element: a
// command added to the menu needs its line at the same place here.
const std::vector<std::string> kDocumentMenu = {
    "&Fil: 57600 &Ny\tCtrl+N",
    "&Fil: 57601 &Åpne...\tCtrl+O",
    "&Fil: 32824 P&rosjekt",
    "&Fil: 57602 &Lukk",
    "&Fil: 57603 La&gre\tCtrl+S",
    "&Fil: 57604 Lagre &Som...",
    "&Fil: -",
    "&Fil: 57609 &Forhåndsvisning",
    "&Fil: 57607 Skriv &ut...\tCtrl+P",
    "&Fil: 57606 &Printer Oppsett...",
    "&Fil: -",
    "&Fil: 57616 Siste fil",
    "&Fil: -",
    "&Fil: 57665 &Avslutt",
    "&Rediger: 57635 Klipp &ut\tCtrl+X",
    "&Rediger: 57634 &Kopier\tCtrl+C",
    "&Rediger: 57637 &Lim inn\tCtrl+V",
    "V&is: 32822 Verktøylinjer ...",
    "V&is: 59393 &Statuslinje",
    "&Tabell: 32796 &Geometri",
    "&Tabell: 32788 &Materiale",
    "&Tabell: 32789 &Belastning",
    "&Tabell: 32797 &Armering",
    "&Tabell: 32792 B&etong",
    "&Tabell: -",
    "&Tabell: 32793 &Rapport",
    "&Plot: 32781 &Geometri",
    "&Plot: 32799 &Belastning",
    "&Plot: 32795 &Armering",
    "&Plot: 32798 &Spenningsfelt",
    "&Plot: -",
    "&Plot: 32780 &Vis alt",
    "&Plot: 32778 Zoom &Inn",
    "&Plot: 32774 Zoom &Ut",
    "&Plot: 32775 F&lytt",
    "&Plot: 32776 Zoom &Område",
    "&Plot: 32777 &Marker Område",
    "&Plot: -",
    "&Plot: 32826 &Forhåndsvisning",
    "&Plot: 32825 Skriv &ut",
    "&Beregn: 32787 Utfør &Beregning",
    "&Vindu: 57650 &Overlappede",
    "&Vindu: 57651 Ordne &Horisontalt",
    "&Vindu: 57652 Ordne &Vertikalt",
    "&Hjelp: 32804 &Teori",
    "&Hjelp: 57664 &Om Design...",
};

std::vector<UINT> ButtonIds(CToolBar* bar)
{
    // From left to right, with a separator as 0, so the result can be compared directly with the
    // rows of numbers in the tests and in the profile.
    std::vector<UINT> ids;
    for (int i = 0; i < bar->GetCount(); ++i)
        ids.push_back(bar->GetItemID(i));
    return ids;
}

CString Placement(LPCTSTR section)
{
    // Reads the stored text and not the window, so it can be used after Stop(), when the windows
    // are gone.
    return CAppProfile::Instance().GetProfileString(section, "Position");
}

} // namespace

using RozezudMainFrame = RozezudProgram;

// The start opens a document by itself, so the document menu is compared first; then its window is
// closed and the same bar is read again.
TEST_F(RozezudMainFrame, MenusFollowTheActiveDocument)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuLines(MainFrame()->GetMenu()), kDocumentMenu);
    ActiveFrame()->SendMessage(WM_CLOSE);
    Process();
    // No document may be left here: one still open would account for a document menu below, and
    // the comparison would say nothing about the bar without documents.
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 0);
    m_app->RunIdle();
    EXPECT_EQ(MenuLines(MainFrame()->GetMenu()), kNoDocumentMenu);
    // An empty recent-file list is a grey "Siste fil", as in the other
    // programs.
    EXPECT_FALSE(CommandEnabled(ID_FILE_MRU_FILE1));
    // The project and calculate commands belong to a document.
    EXPECT_FALSE(CommandEnabled(ID_PROJECT));
    EXPECT_FALSE(CommandEnabled(ID_CALCULATE));
}

// First the table as it is loaded, entry by entry in its order, then some of the keys pressed in a
// document window to see that they reach their commands.
TEST_F(RozezudMainFrame, TheKeysOfTheAcceleratorTable)
{
    std::size_t count = 0;
    ASSERT_TRUE(Start());
    const ACCEL* keys = AcceleratorKeys(LoadAccelerators(nullptr, IDR_MAINFRAME), &count);
    ASSERT_NE(keys, nullptr);
    // ACCEL is a plain structure without a comparison, so each entry is copied to a tuple of its
    // flags, key and command, which EXPECT_EQ can compare.
    std::vector<std::tuple<int, int, int>> table;
    for (std::size_t i = 0; i < count; ++i)
        table.emplace_back(keys[i].fVirt, keys[i].key, keys[i].cmd);
    // Four commands have two keys each: 57643 has Ctrl+Z and Alt+Backspace, 57635 Ctrl+X and
    // Shift+Delete, 57634 Ctrl+C and Ctrl+Insert, 57637 Ctrl+V and Shift+Insert. The two F6
    // entries differ in the Shift flag and in their command.
    const std::vector<std::tuple<int, int, int>> expected = {
        {FVIRTKEY | FCONTROL, 'N', 57600}, {FVIRTKEY | FCONTROL, 'O', 57601},  {FVIRTKEY | FCONTROL, 'S', 57603},
        {FVIRTKEY | FCONTROL, 'P', 57607}, {FVIRTKEY | FCONTROL, 'Z', 57643},  {FVIRTKEY | FCONTROL, 'X', 57635},
        {FVIRTKEY | FCONTROL, 'C', 57634}, {FVIRTKEY | FCONTROL, 'V', 57637},  {FVIRTKEY | FALT, VK_BACK, 57643},
        {FVIRTKEY | FSHIFT, VK_DELETE, 57635}, {FVIRTKEY | FCONTROL, VK_INSERT, 57634},
        {FVIRTKEY | FSHIFT, VK_INSERT, 57637}, {FVIRTKEY, VK_F6, 57680}, {FVIRTKEY | FSHIFT, VK_F6, 57681},
    };
    EXPECT_EQ(table, expected);

    // Ctrl+N on the document window makes the next frame corner.
    PressTestKey(ActiveFrame()->GetSafeHwnd(), 'N', false, true);
    Process();
    // The start has already made "Rammeknute beregning 1", so one press gives two documents and
    // the number 2.
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 2);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Rammeknute beregning 2");
    // F6 goes from pane to pane: input, plot, table, and back to the input.
    CInputFrame* frame = ActiveFrame();
    EXPECT_EQ(frame->GetActiveView(), frame->GetInputPane());
    PressTestKey(frame->GetSafeHwnd(), VK_F6);
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(frame->GetPlotPane()));
    PressTestKey(frame->GetSafeHwnd(), VK_F6);
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(frame->GetTablePane()));
    PressTestKey(frame->GetSafeHwnd(), VK_F6);
    EXPECT_EQ(frame->GetActiveView(), frame->GetInputPane());
    // With Shift the walk goes backwards: from the input, the first pane, it wraps round to the
    // table, the last one.
    PressTestKey(frame->GetSafeHwnd(), VK_F6, true);
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(frame->GetTablePane()));
    // Undo, cut and paste have no handler: their keys do nothing.
    EXPECT_FALSE(CommandEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(CommandEnabled(ID_EDIT_CUT));
    EXPECT_FALSE(CommandEnabled(ID_EDIT_PASTE));
}

TEST_F(RozezudMainFrame, ThreeToolBarsDockedAtTheTop)
{
    ASSERT_TRUE(Start());
    CToolBarManager* bars = MainFrame()->GetToolBarManager();
    ASSERT_EQ(bars->GetBarCount(), 3);
    // The three arrays run in step: entry i of each belongs to the bar that GetBar(i) returns.
    // Other tests build on this order when they take bar 0 for "Hoved" and bar 2 for "Plot".
    const UINT ids[] = {59392, 59397, 59398};
    const char* const titles[] = {"Hoved", "Tabell", "Plot"};
    const std::vector<UINT> buttons[] = {
        {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664, 0, 32783, 32784, 32787},
        {32796, 32788, 32789, 0, 32797, 32792, 0, 32793},
        {32778, 32774, 32775, 32776, 32777, 0, 32780, 0, 32781, 32799, 0, 32795, 32798},
    };
    CRect previous;
    for (int i = 0; i < 3; ++i) {
        CToolBar* bar = bars->GetBar(i);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(static_cast<UINT>(bar->GetDlgCtrlID()), ids[i]);
        // The frame finds bars by their id and the manager by their index; both must lead to the
        // same object.
        EXPECT_EQ(MainFrame()->GetControlBar(ids[i]), bar);
        CString title;
        bar->GetWindowText(title);
        EXPECT_EQ(title, titles[i]);
        EXPECT_EQ(ButtonIds(bar), buttons[i]);
        EXPECT_TRUE(bar->IsWindowVisible());
        EXPECT_FALSE(bar->IsFloating());
        // Docked at the top, side by side in this order.
        CRect rect;
        bar->GetWindowRect(&rect);
        CRect client;
        // This is the whole window, not its client area, in screen coordinates like the bar's
        // rectangle. The difference is therefore counted from the frame's outer edge and has to
        // leave room for the caption and the menu within the 60 pixels.
        MainFrame()->GetWindowRect(&client);
        EXPECT_LT(rect.top - client.top, 60);
        // The first bar has no neighbour to be compared with. For the others the same top means
        // the same row, and a left edge equal to the neighbour's right edge is allowed: bars may
        // touch but not overlap.
        if (i > 0) {
            EXPECT_EQ(rect.top, previous.top);
            EXPECT_GE(rect.left, previous.right);
        }
        previous = rect;
    }
    // Cut, paste and undo stay disabled; copy has no pane to copy yet.
    m_app->RunIdle();
    // Button states are brought up to date in idle time, so they are read only after RunIdle().
    CToolBar* main = bars->GetBar(0);
    // CommandToIndex finds the button by its command, so the check holds wherever the button
    // stands. Only the one flag is tested, since the style carries other bits too.
    EXPECT_TRUE(main->GetButtonStyle(main->CommandToIndex(ID_EDIT_CUT)) & TBBS_DISABLED);
    EXPECT_TRUE(main->GetButtonStyle(main->CommandToIndex(ID_EDIT_PASTE)) & TBBS_DISABLED);
    EXPECT_FALSE(main->GetButtonStyle(main->CommandToIndex(ID_FILE_NEW)) & TBBS_DISABLED);
    // The new-document buttons show the element of the last new document.
    EXPECT_TRUE(main->GetButtonStyle(main->CommandToIndex(ID_NEW_FRAME_CORNER)) & TBBS_CHECKED);
    EXPECT_FALSE(main->GetButtonStyle(main->CommandToIndex(ID_NEW_CORBEL)) & TBBS_CHECKED);
    Command(ID_NEW_CORBEL);
    // The check mark has to move from one button to the other, and it does so on the bar only with
    // another idle pass.
    m_app->RunIdle();
    EXPECT_TRUE(main->GetButtonStyle(main->CommandToIndex(ID_NEW_CORBEL)) & TBBS_CHECKED);
    EXPECT_FALSE(main->GetButtonStyle(main->CommandToIndex(ID_NEW_FRAME_CORNER)) & TBBS_CHECKED);
}

TEST_F(RozezudMainFrame, StatusPromptsAndToolTipsComeFromThePromptStrings)
{
    ASSERT_TRUE(Start());
    CStatusBar& status = MainFrame()->GetStatusBar();
    EXPECT_EQ(status.GetDlgCtrlID(), static_cast<int>(AFX_IDW_STATUS_BAR));
    // Pane 0 takes the messages; the three behind it show the Caps Lock, Num Lock and Scroll Lock
    // keys.
    ASSERT_EQ(status.GetCount(), 4);
    EXPECT_EQ(status.GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(status.GetItemID(2), ID_INDICATOR_NUM);
    EXPECT_EQ(status.GetItemID(3), ID_INDICATOR_SCRL);
    EXPECT_EQ(status.GetPaneText(0), "Klar");
    const struct {
        UINT id;
        const char* prompt;
        const char* tip;
    } prompts[] = {
        {ID_FILE_NEW, "Lag nytt dokument", "Ny"},
        {ID_FILE_OPEN, "Åpne eksisterende dokument", "Åpne"},
        {ID_FILE_SAVE, "Lagre aktivt dokument", "Lagre"},
        {ID_FILE_PRINT, "Skriv ut aktivt dokument", "Skriv ut"},
        {ID_EDIT_COPY, "Kopier til klippbord", "Kopier"},
        {ID_WINDOW_TILE_VERT, "Ordne vinduer vertikalt ", "Ordne vinduer vertikalt"},
        {ID_APP_EXIT, "Avslutt programmet; spør om lagring av dokument", "Avslutt"},
    };
    for (const auto& prompt : prompts) {
        MainFrame()->SendMessage(WM_SETMESSAGESTRING, prompt.id);
        EXPECT_EQ(status.GetPaneText(0), prompt.prompt);
        EXPECT_EQ(LoadStringLine(prompt.id, 1), prompt.tip);
    }
    // Puts the idle text back, so that the hovering below begins from "Klar" and a prompt seen
    // there comes from a button.
    MainFrame()->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(status.GetPaneText(0), "Klar");

    // Every button of the three bars, the mouse resting on it: its tool tip
    // and its prompt in the status bar; the program's own commands take
    // their menu items' texts.
    const struct {
        UINT id;
        const char* text;
    } own[] = {{ID_CALCULATE, "Utfør Beregning"},     {ID_NEW_CORBEL, "Ny konsoll"},
               {ID_TABLE_GEOMETRY, "Tabell: Geometri"}, {ID_PLOT_GEOMETRY, "Plot: Geometri"},
               {ID_PLOT_ZOOM_AREA, "Zoom Område"},      {ID_PLOT_STRESS_FIELD, "Plot: Spenningsfelt"}};
    CToolBarManager* bars = MainFrame()->GetToolBarManager();
    int buttons = 0;
    for (int b = 0; b < bars->GetBarCount(); ++b) {
        CToolBar* bar = bars->GetBar(b);
        for (const UINT id : ButtonIds(bar)) {
            // A separator has neither a tip nor a prompt, so it is left out of the checks and of
            // the count.
            if (id == ID_SEPARATOR)
                continue;
            ++buttons;
            SCOPED_TRACE(id);
            const CString tip = HoverTestToolBarButton(bar->GetSafeHwnd(), id);
            EXPECT_FALSE(tip.IsEmpty());
            EXPECT_EQ(tip, LoadStringLine(id, 1));
            const CString prompt = status.GetPaneText(0);
            EXPECT_FALSE(prompt.IsEmpty());
            EXPECT_NE(prompt, "Klar");
            EXPECT_EQ(prompt, LoadStringLine(id, 0));
            // For the commands in this list both lines of the string hold the same text, so the
            // tip and the prompt are compared with one entry.
            for (const auto& o : own)
                if (o.id == id) {
                    EXPECT_EQ(tip, o.text);
                    EXPECT_EQ(prompt, o.text);
                }
            // The mouse leaves before the next button is tried, and the pane must be back at
            // "Klar"; otherwise the prompt of one button could still stand there when the next is
            // checked.
            LeaveTestToolBarButton(bar->GetSafeHwnd(), id);
            EXPECT_EQ(status.GetPaneText(0), "Klar");
        }
    }
    // 11 buttons on "Hoved", 6 on "Tabell" and 10 on "Plot", separators not counted. The number
    // also shows that the loops did run over all three bars.
    EXPECT_EQ(buttons, 27);
}

namespace {

// Emptied just before the command is sent, so a path found in it afterwards comes from that
// command.
CString g_helpOpened;

// Takes the place of the help opener during the test: it keeps the path it is given and opens
// nothing.
bool NoteHelpOpened(LPCTSTR path)
{
    g_helpOpened = path;
    return true;
}

} // namespace

// As the framework's programs: without its help file the program offers no
// help; with it "Teori" opens it.
TEST_F(RozezudMainFrame, TheoryIsOfferedOnlyWithItsHelpFile)
{
    ASSERT_TRUE(Start());
    // The program holds a bare pointer to this text and is still running when the test body ends,
    // so the string must outlive the body. It is assigned apart from its declaration, because a
    // static is initialised only once and a repeated test needs the path in its own folder.
    static CString help;
    help = m_folder + "/rozezud.HLP";
    m_app->m_pszHelpFilePath = help;
    EXPECT_FALSE(CommandEnabled(ID_HELP_THEORY));
    m_app->RunIdle();
    // The command is sent although it is disabled: it must then do nothing, not even show a
    // message.
    Command(ID_HELP_THEORY);
    EXPECT_TRUE(TestResponder().Shown().empty());

    {
        // The inner block ends the life of the file object, which closes the file before the
        // program looks for it.
        CFile file;
        ASSERT_TRUE(file.Open(help, CFile::modeCreate | CFile::modeWrite));
        file.Write("Teori", 5);
    }
    // The same running program now offers the command, so the file is looked for when the state is
    // asked and not only at the start.
    EXPECT_TRUE(CommandEnabled(ID_HELP_THEORY));
    const HelpFileOpener previous = SetHelpFileOpener(&NoteHelpOpened);
    g_helpOpened.Empty();
    Command(ID_HELP_THEORY);
    // The opener is shared by the whole program, so the previous one is put back at once, before
    // the results are checked.
    SetHelpFileOpener(previous);
    EXPECT_EQ(g_helpOpened, help);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

// The ten numbers follow the fields of WINDOWPLACEMENT: flags, show command, the minimised and the
// maximised position with two numbers each, and the left, top, right and bottom of the normal
// rectangle.
TEST_F(RozezudMainFrame, PlacementsAreKeptAsTenNumbers)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(30, 40, 700, 500); // within the test screen of 800 x 600
    ActiveFrame()->MoveWindow(5, 6, 600, 500);
    Process();
    Stop();
    // Read after Stop(), when both windows have closed and left their placements in the profile.
    const CString main = Placement("Main");
    const CString input = Placement("Input");
    WINDOWPLACEMENT read{};
    int numbers[10] = {};
    ASSERT_EQ(std::sscanf(main.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &numbers[0], &numbers[1], &numbers[2],
                          &numbers[3], &numbers[4], &numbers[5], &numbers[6], &numbers[7], &numbers[8], &numbers[9]),
              10)
        << main;
    EXPECT_EQ(numbers[1], SW_SHOWNORMAL);
    EXPECT_EQ(numbers[6], 30);
    EXPECT_EQ(numbers[7], 40);
    // The text keeps edges where MoveWindow takes sizes: 30 + 700 = 730 and 40 + 500 = 540.
    EXPECT_EQ(numbers[8], 730);
    EXPECT_EQ(numbers[9], 540);
    // Nine commas part ten numbers; for the document window only the form is checked here, not the
    // values.
    EXPECT_EQ(std::count(input.c_str(), input.c_str() + input.GetLength(), ','), 9) << input;
    (void)read;

    // The next start puts both windows back; closing them maximised opens
    // them maximised.
    ASSERT_TRUE(Start());
    CRect rect;
    MainFrame()->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(30, 40, 730, 540));
    MainFrame()->ShowWindow(SW_SHOWMAXIMIZED);
    ActiveFrame()->MDIMaximize();
    Process();
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(MainFrame()->IsZoomed());
    EXPECT_TRUE(ActiveFrame()->IsZoomed());
    Stop();

    // A text of nine numbers is not a placement.
    CAppProfile::Instance().WriteProfileString("Main", "Position", "0,1,-1,-1,-1,-1,50,60,850,660");
    ASSERT_TRUE(Start());
    MainFrame()->GetWindowRect(&rect);
    // This text has all ten numbers and is taken as it stands, although a window of 800 x 600 at
    // 50, 60 reaches past the right and lower edges of the screen. It is the counterpart to the
    // texts of nine numbers below.
    EXPECT_EQ(rect, CRect(50, 60, 850, 660));
    Stop();
    CAppProfile::Instance().WriteProfileString("Main", "Position", "0,1,-1,-1,-1,-1,70,80,870");
    // The second number, 3, is SW_SHOWMAXIMIZED: if this text were accepted in spite of its
    // missing tenth number, the document window would open maximised, which the last check rules
    // out.
    CAppProfile::Instance().WriteProfileString("Input", "Position", "0,3,-1,-1,-1,-1,0,0,400");
    ASSERT_TRUE(Start());
    MainFrame()->GetWindowRect(&rect);
    EXPECT_NE(rect, CRect(70, 80, 870, 660));
    EXPECT_FALSE(MainFrame()->IsZoomed());
    EXPECT_FALSE(ActiveFrame()->IsZoomed());
}

TEST_F(RozezudMainFrame, TheCustomisingSheetPutsButtonsOnTheToolBarsAndTheNextStartKeepsThem)
{
    ASSERT_TRUE(Start());
    bool shown = false;
    // The sheet is modal, so Command() below returns only when it is closed. Everything to be done
    // in the sheet is therefore handed over beforehand and runs inside its message loop.
    WhenModalLoopRuns([&] {
        auto* sheet = DynamicDowncast<CPropertySheet>(ModalWindow());
        // If some other window came up, it has to be closed here, or its modal loop would go on
        // and the test would never end.
        if (!sheet) {
            ADD_FAILURE() << "no sheet";
            if (CWnd* window = ModalWindow())
                window->SendMessage(WM_CLOSE);
            return;
        }
        // Checked after the command: without it the test could not tell a sheet that passed from
        // one that never appeared.
        shown = true;
        CString caption;
        sheet->GetWindowText(caption);
        EXPECT_EQ(caption, "Rediger");
        ASSERT_EQ(sheet->GetPageCount(), 2);
        EXPECT_EQ(sheet->GetPage(1)->GetCaption(), "Verktøy knapper");
        EXPECT_TRUE(ClickTestTab(sheet->GetTabControl()->GetSafeHwnd(), 1));
        ProcessTestEvents();
        // The cast is not checked at run time. It relies on the click above having made the second
        // page, the one with the buttons, the active page.
        auto* commands = static_cast<CToolBarCmdPage*>(sheet->GetActivePage());
        ASSERT_EQ(commands->m_lbGroups.GetCount(), 4);
        std::vector<CString> groups;
        for (int i = 0; i < 4; ++i) {
            CString name;
            commands->m_lbGroups.GetText(i, name);
            groups.push_back(name);
        }
        EXPECT_EQ(groups, (std::vector<CString>{"Fil", "Rediger", "Tabell", "Plot"}));
        // The group "Tabell": its six tables; "Rapport" goes to the end of
        // "Hoved".
        commands->m_lbGroups.SetCurSel(2);
        // Setting the selection by program sends no notification, so the test sends the one a
        // user's click would cause; the page fills its list of buttons in answer to it.
        commands->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CMDS_GROUPS, LBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(commands->m_lbGroups.GetSafeHwnd()));
        EXPECT_EQ(commands->m_lbButtons.GetCount(), 6);
        commands->m_lbButtons.SetCurSel(5);
        // The last button of the bar is selected before the new one is added, and the new one then
        // lands behind it: 32793 follows 32787 in the row expected below.
        commands->m_lbBarButtons.SetCurSel(commands->m_lbBarButtons.GetCount() - 1);
        ClickTestWindow(commands->GetDlgItem(IDC_CMDS_ADD)->GetSafeHwnd());
        ProcessTestEvents();
        sheet->PressButton(PSBTN_OK);
    });
    Command(ID_CUSTOMIZE_TOOLBARS);
    EXPECT_TRUE(shown);
    // The default row of fourteen entries, separators included, with 32793 as the fifteenth.
    const std::vector<UINT> changed{57600, 57601, 57603, 0,     57635, 57634, 57637, 0,
                                    57607, 57664, 0,     32783, 32784, 32787, 32793};
    EXPECT_EQ(ButtonIds(MainFrame()->GetToolBarManager()->GetBar(0)), changed);
    Stop();

    ASSERT_TRUE(Start());
    EXPECT_EQ(ButtonIds(MainFrame()->GetToolBarManager()->GetBar(0)), changed);
    // Each bar has a value of its own, named by the bar's id, with its entries in order and 0 for
    // a separator.
    EXPECT_EQ(CAppProfile::Instance().GetProfileString(kToolBarStateName, "Buttons59392"),
              "57600,57601,57603,0,57635,57634,57637,0,57607,57664,0,32783,32784,32787,32793");
    // A row with a command the program does not know leaves its bar as it is
    // by default.
    Stop();
    // 59398 is the bar "Plot". 32778 is a command it knows, yet the bar must come up with all its
    // default buttons: one unknown number discards the whole row, not just itself.
    CAppProfile::Instance().WriteProfileString(kToolBarStateName, "Buttons59398", "32778,99999");
    ASSERT_TRUE(Start());
    EXPECT_EQ(ButtonIds(MainFrame()->GetToolBarManager()->GetBar(2)),
              (std::vector<UINT>{32778, 32774, 32775, 32776, 32777, 0, 32780, 0, 32781, 32799, 0, 32795, 32798}));
}

TEST_F(RozezudMainFrame, AToolBarHiddenStaysHiddenAtTheNextStart)
{
    ASSERT_TRUE(Start());
    CToolBar* plot = MainFrame()->GetToolBarManager()->GetBar(2);
    // The first FALSE hides the bar, the second asks for it at once rather than delayed.
    MainFrame()->ShowControlBar(plot, FALSE, FALSE);
    Process();
    Stop();
    ASSERT_TRUE(Start());
    // The bar is fetched anew, since the pointer above belongs to the run that has ended. The
    // first bar is checked too, so that hiding one bar is seen not to hide another.
    EXPECT_FALSE(MainFrame()->GetToolBarManager()->GetBar(2)->IsWindowVisible());
    EXPECT_TRUE(MainFrame()->GetToolBarManager()->GetBar(0)->IsWindowVisible());
}

TEST_F(RozezudMainFrame, PlacementsFromTheSettingsComeOntoTheScreen)
{
    const CRect screen = vkalo::peer::PeerScreenRect();
    // Each text has ten numbers, so none is refused for its form; it is the values that lead off
    // the screen. In the last pair they are the limits of a 32-bit int, where the width 2147483647
    // - (-2147483648) = 4294967295 no longer fits in an int, and the document window's rectangle
    // is also turned inside out.
    const struct {
        const char* main;
        const char* input;
    } kept[] = {
        {"100000,100000,100000,100000,100000,100000,100000,100000,100000,100000",
         "100000,100000,100000,100000,100000,100000,100000,100000,100000,100000"},
        {"0,1,0,0,0,0,100000,100000,200000,200000", "0,1,-1,-1,-1,-1,-100000,-100000,100000,100000"},
        {"0,1,-1,-1,-1,-1,-2147483648,-2147483648,2147483647,2147483647",
         "0,1,-1,-1,-1,-1,2147483647,2147483647,-2147483648,-2147483648"},
    };
    for (const auto& placement : kept) {
        // Written while the program is stopped, as closing the windows stores their own placements
        // under the same names.
        CAppProfile::Instance().WriteProfileString("Main", "Position", placement.main);
        CAppProfile::Instance().WriteProfileString("Input", "Position", placement.input);
        ASSERT_TRUE(Start()) << placement.main;
        CRect main;
        MainFrame()->GetWindowRect(&main);
        CRect shared;
        // IntersectRect gives zero when the rectangles share nothing, so a window that lies only
        // partly on the screen passes.
        EXPECT_TRUE(shared.IntersectRect(main, screen)) << placement.main;
        EXPECT_LE(main.Width(), screen.Width()) << placement.main;
        EXPECT_LE(main.Height(), screen.Height()) << placement.main;
        EXPECT_TRUE(MainFrame()->IsWindowVisible()) << placement.main;

        // The document window in the main window's client area.
        CRect area;
        CWnd::FromHandle(MainFrame()->m_hWndMDIClient)->GetClientRect(&area);
        CRect input;
        ActiveFrame()->GetWindowRect(&input);
        // The window's rectangle comes in screen coordinates, while the client area starts at 0,
        // 0; both must be in the same coordinates before they are intersected.
        CWnd::FromHandle(MainFrame()->m_hWndMDIClient)->ScreenToClient(&input);
        EXPECT_TRUE(shared.IntersectRect(input, area)) << placement.input;
        // The size is held against the screen and not against the area, so a document window
        // larger than the main window's client area is allowed.
        EXPECT_LE(input.Width(), screen.Width()) << placement.input;
        EXPECT_LE(input.Height(), screen.Height()) << placement.input;
        EXPECT_TRUE(ActiveFrame()->IsWindowVisible()) << placement.input;
        Stop();
    }
}

// The about box shows the program's icon beside its name and version.
TEST_F(RozezudMainFrame, TheAboutBoxShowsTheProgramsIcon)
{
    ASSERT_TRUE(Start());
    CAboutDlg about;
    // Create makes the dialog without a modal loop, so the test can look at it directly and has to
    // destroy the window itself before the object goes out of scope.
    ASSERT_TRUE(about.Create(IDD_ABOUTBOX, MainFrame()));
    CWnd* icon = about.GetDlgItem(IDC_ABOUT_ICON);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(StaticShowsIcon(icon->GetSafeHwnd(), IDR_MAINFRAME));
    CRect rect;
    icon->GetWindowRect(&rect);
    // The control has the size of the icon's drawing, 32 rows of 32 pixels, so the picture is
    // neither cut nor stretched.
    EXPECT_EQ(rect.Size(), CSize(32, 32));
    about.DestroyWindow();
}
