// The statics program as a framework program: its ids, registry key and
// texts, only the statics' clipboard formats, its main frame with the two
// tool bars, the status bar and the help pane, the menus without and with
// a document, and the start-up steps whose failure ends it.
#include "QvStatProgram.h"

#include "framework/app/CQvWinApp.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "framework/ui/tests/SharedPromptsTests.h"
#include "framework/ui/StandardMenus.h"
#include "framework/ui/UiResources.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/app/Resources.h"
#include "platform/base/Clipboard.h"
#include "platform/testsupport/DesktopChecks.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/ProgramStringTablesTests.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/base/StringTableConflicts.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CMenu.h"
#include "platform/window/CToolBar.h"
#include "platform/window/WinMessages.h"
#include "programs/qvstat/shell/CMainFrame.h"
#include "programs/qvstat/shell/StatResources.h"
#include "programs/qvstat/ui/StatStringTables.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/StaticsUiStrings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using Application = QvStatProgram;

// An item of a menu: its popup's title, its id (0 for a separator) and
// text.
struct Item {
    std::string popup;
    UINT id;
    std::string text;
    // Compares popup, id and text together, so comparing two lists of items also checks their
    // order and catches an item that moved to another popup.
    bool operator==(const Item&) const = default;
};

// The test library finds this operator because it stands in the same namespace as Item, and uses
// it to print items readably when an expectation fails. The quotes around the text make leading or
// trailing blanks visible.
std::ostream& operator<<(std::ostream& out, const Item& item)
{
    return out << item.popup << " " << item.id << " \"" << item.text << "\"";
}

// The items of a menu resource with their popups, separators left out.
std::vector<Item> MenuItems(UINT menuId)
{
    std::vector<Item> items;
    std::size_t count = 0;
    // A menu that is not found gives a null pointer, which the loop's condition catches. The list
    // is then empty and differs from the expected rows instead of crashing the test.
    const MenuTemplateItem* entries = FindMenuResource(menuId, &count);
    std::string popup;
    for (std::size_t i = 0; entries && i < count; ++i) {
        // An entry of depth 0 only sets the title that the entries after it carry, so it adds no
        // item itself. After "&Fil" at depth 0, the entry 57600 becomes {"&Fil", 57600,
        // "&Ny\tCtrl+N"}. A popup without items leaves no trace in the list.
        if (entries[i].depth == 0)
            popup = entries[i].text;
        else if (!(entries[i].flags & MF_SEPARATOR))
            items.push_back({popup, entries[i].id, entries[i].text});
    }
    return items;
}

// The names of every clipboard format registered in the process.
std::vector<std::string> RegisteredFormatNames()
{
    std::vector<std::string> names;
    // Walks up from the first id of the registered formats and stops at the first one without a
    // name. This relies on the ids being handed out without gaps: a format behind a gap would not
    // be listed.
    for (UINT format = 0xC000; format < 0xC400; ++format) {
        char name[256] = {};
        if (GetClipboardFormatName(format, name, sizeof name) <= 0)
            break;
        names.emplace_back(name);
    }
    return names;
}

// The main frame with a step of its creation made to fail: 1 the main
// tool bar, 2 the graphic tool bar, 3 the status bar, 4 the help pane.
class CFailingFrame : public CMainFrame {
public:
    explicit CFailingFrame(int failingStep) : m_failingStep(failingStep) {}

protected:
    BOOL CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId) override
    {
        // Only two bars are made through this method, so an id other than the main bar's counts as
        // step 2.
        const int step = id == IDW_QST_MAIN_TOOLBAR ? 1 : 2;
        // The failing step is tested first, so the real creation is not even begun for it. For the
        // other bar the real method runs, and its own failure still comes through.
        return m_failingStep != step && CMainFrame::CreateToolBar(bar, id, resource, titleId);
    }
    BOOL CreateStatusPanes() override { return m_failingStep != 3 && CMainFrame::CreateStatusPanes(); }
    BOOL CreateHelpPane() override { return m_failingStep != 4 && CMainFrame::CreateHelpPane(); }

private:
    // Holds 1 to 4, counted from the frame's first step and not from the application's.
    int m_failingStep;
};

// The application with a start-up step made to fail: 1 the settings
// without recent files, 2 the framework's start, 3 the main frame, 4 to 7
// the steps of the main frame's creation.
class CFailingApp : public CQvStatApp {
public:
    explicit CFailingApp(int failingStep) : m_failingStep(failingStep) {}
    // Replaces the inherited step and does not call it: it simply succeeds for all steps but 2.
    BOOL InitProgram() override { return m_failingStep != 2; }
    BOOL CreateMainFrame() override
    {
        // Fails before a frame object exists, unlike steps 4 to 7, where the frame is there and
        // one of its parts fails.
        if (m_failingStep == 3)
            return FALSE;
        if (m_failingStep < 4)
            return CQvStatApp::CreateMainFrame();
        // Turns the application's numbering into the frame's: step 4 becomes 1, the main tool bar,
        // and step 7 becomes 4, the help pane. The new frame is handed on to LoadMainFrame and not
        // kept here.
        return LoadMainFrame(new CFailingFrame(m_failingStep - 3));
    }

protected:
    // Step 1 asks for a list of 0 recent files, which the test below expects to end the start with
    // a message. The other steps ask for 4, so that the start gets past the settings to the step
    // under test.
    void LoadProfileSettings() override { LoadStdProfileSettings(m_failingStep == 1 ? 0 : 4); }

private:
    int m_failingStep;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvStat, SharedPrompts, Application);

TEST_F(Application, ItsIconsAndItsDocumentTypeOnTheDesktop)
{
    // Must be an assertion that leaves the test, as the lines after it use the main frame, which
    // is there only after a successful start.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->m_hWnd, IDR_MAINFRAME));
    ExpectOnTheDesktop({"qvstat", "QvStat", "vkalomodul2", "qv2"});
}

TEST_F(Application, ItsIdsVersionRegistryKeyAndTexts)
{
    ASSERT_TRUE(Start());
    // The numbers are written out here, not taken from the program's constants, so a constant
    // changed by mistake fails the test instead of changing both sides.
    EXPECT_EQ(m_app->GetModuleId(), 2);
    EXPECT_EQ(m_app->GetNormId(), 1);
    EXPECT_EQ(m_app->GetProgramFlags(), 4);
    EXPECT_EQ(m_app->GetProgramVersion(), 622);
    EXPECT_STREQ(m_app->m_pszRegistryKey, "KLN\\VKALO\\Zavuda\\QVSTAT_32");
    EXPECT_EQ(m_app->GetSplashBitmap(), 4u);
    // A line break inside a text separates its parts. For commands such as 32784 the status bar's
    // prompt comes first and the tool tip second; for 27013 the short name "NS" comes first and
    // the full name second.
    const struct {
        UINT id;
        const char* text;
    } texts[] = {
        {1866, "KLN\\VKALO\\Zavuda\\QVSTAT_32"},
        {1867, "MainToolBar"},
        {1868, "Kontinuerlig bjelke"},
        {1869, "Grafiske inndata"},
        {27010, "Beregning av statikk for kontinuerlig bjelke"},
        {27013, "NS\nNorsk Standard NS3490 2. utg. desember 2004"},
        {32784, "Beregner statikk for en kontinuerlig bjelke\nStatikk"},
        {26001, "Velg hva som skal skrives ut\nInnhold utskrift"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(LoadStringText(t.id), t.text) << t.id;
    // The name is the part of text 27013 behind the line break, so a change to that text must keep
    // its two parts.
    EXPECT_EQ(CQvWinApp::GetNormName(), "Norsk Standard NS3490 2. utg. desember 2004");
    EXPECT_FALSE(LoadStringText(27008).IsEmpty());
    EXPECT_FALSE(LoadStringText(27009).IsEmpty());
    // The main window's title is the program's title.
    CString title;
    MainFrame()->GetWindowText(title);
    // Position 0 means that the title begins with the program's title; whatever follows it, such
    // as a document's name, does not matter.
    EXPECT_EQ(title.Find(LoadStringText(AFX_IDS_APP_TITLE)), 0) << title.c_str();
}

TEST_F(Application, OnlyTheTenStaticsClipboardFormatsInTheirOrder)
{
    ASSERT_TRUE(Start());
    // The place in this list is the index given to GetStaticsFormat, so the order matters as much
    // as the names.
    const char* const expected[] = {
        "VRKS DozeRovez Materialdata",           "VRKS DozeRovez Hovedgeometri",
        "VRKS DozeRovez Alle Tverrsnittsgeometrier", "VRKS DozeRovez En Tverrsnittsgeometri",
        "VRKS DozeRovez Alle Søylegeometrier",   "VRKS DozeRovez En Søylegeometri",
        "VRKS DozeRovez Alle Lasttilfeller",     "VRKS DozeRovez Et Lasttilfelle",
        "VRKS DozeRovez Alle Kombinasjoner",     "VRKS DozeRovez En Kombinasjon",
    };
    for (int i = 0; i < 10; ++i) {
        char name[256] = {};
        // A result of 0 means that the id has no registered name; the test then ends, as there is
        // no name to compare.
        ASSERT_GT(GetClipboardFormatName(m_app->GetStaticsFormat(i), name, sizeof name), 0) << i;
        EXPECT_STREQ(name, expected[i]) << i;
        if (i > 0) {
            // The ten ids must follow each other without a gap: format i is the first id plus i.
            // Index 0 has no predecessor and is left out.
            EXPECT_EQ(m_app->GetStaticsFormat(i), m_app->GetStaticsFormat(i - 1) + 1) << i;
        }
    }
    // Nothing of the other programs: every format of the suite's data is a
    // statics format.
    int statics = 0;
    for (const std::string& name : RegisteredFormatNames()) {
        // Searching backwards from position 0 can only match at the start, so this is a test for a
        // prefix. Formats with other names are passed over and not counted.
        if (name.rfind("VRKS", 0) == 0) {
            EXPECT_EQ(name.rfind("VRKS DozeRovez ", 0), 0u) << name;
            ++statics;
        }
    }
    // Catches an additional format that has the right prefix and would pass the check in the loop,
    // as well as one that is absent.
    EXPECT_EQ(statics, 10);
}

TEST_F(Application, TheToolBarsStatusBarAndHelpPane)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = MainFrame();
    ASSERT_NE(frame, nullptr);
    // An overlapped window; the framework's main frame keeps the title
    // itself, without the frame's add-to-title bit.
    EXPECT_EQ(frame->GetStyle() & 0xCF0000u, 0xCF0000u);
    // The ids stand in the order of the slots, with 0 for a gap. Gaps count as slots, also the
    // three at the end of the graphic bar, which makes 26 and 21 slots as in StatResources.h.
    const ShownToolBar bars[] = {
        {static_cast<CToolBar*>(frame->GetMainToolBar()), 0xE800, "Kontinuerlig bjelke",
         {57600, 57601, 57603, 0, 26001, 57608, 57609, 0, 57643, 57644, 0, 32800, 32802,
          32801, 32805, 32806, 0, 26080, 0, 32824, 32828, 32829, 32830, 0, 57666, 57669}},
        {&frame->GetGraphicsToolBar(), 59402, "Grafiske inndata",
         {2016, 26071, 26072, 26073, 0, 2017, 2018, 2019, 2020, 2021, 2022, 0, 2023, 0, 2028, 2029, 2030, 2031, 0,
          0, 0}},
    };
    for (const ShownToolBar& bar : bars)
        ExpectToolBar(bar);
    // The status bar of four panes.
    CStatusBar& status = frame->GetStatusBar();
    ASSERT_TRUE(status.GetSafeHwnd());
    EXPECT_EQ(status.GetDlgCtrlID(), 59393);
    // The expected value is put together from two places: the upper half, 0x5000, from the
    // window's style and the lower half, 0x8200, from the style the bar keeps itself.
    EXPECT_EQ((status.GetStyle() & 0xFFFF0000u) | (status.GetBarStyle() & 0xFFFFu), 0x50008200u);
    ASSERT_EQ(status.GetCount(), 4);
    const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(status.GetItemID(i), panes[i]) << i;
    // The help pane, docked at the side.
    CHelpDockingWnd& pane = frame->GetHelpPaneWindow();
    ASSERT_TRUE(pane.GetSafeHwnd());
    EXPECT_TRUE(pane.IsWindowVisible());
    CString title;
    pane.GetWindowText(title);
    EXPECT_EQ(title, "Hjelpeinfo");
    // The cast to the interface comes before the comparison because a base class may lie at
    // another address than the whole object; the two pointers are equal only when both have the
    // interface's type.
    EXPECT_EQ(frame->GetHelpPane(), static_cast<IQvHelpPane*>(&pane));
}

TEST_F(Application, TheBarsComeBackAsTheUserLeftThem)
{
    ASSERT_TRUE(Start());
    // The first FALSE hides the bar, the second asks for it at once and not delayed. The messages
    // are then processed before the program stops, so that the hidden state is in force when the
    // program ends.
    MainFrame()->ShowControlBar(&MainFrame()->GetGraphicsToolBar(), FALSE, FALSE);
    Process();
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(MainFrame()->GetGraphicsToolBar().IsWindowVisible());
    // The main bar was left alone and must still be shown; otherwise a start that hides both bars
    // would pass.
    EXPECT_TRUE(MainFrame()->GetMainToolBar()->IsWindowVisible());
}

TEST_F(Application, EveryItemOfTheMenusWithoutAndWithADocument)
{
    ASSERT_TRUE(Start());
    // Menu 2, then what menu 3 has instead or besides; a row with a menu
    // of 0 belongs to both.
    struct Row {
        int menu; // 2, 3 or 0 for both
        const char* popup;
        UINT id;
        const char* text;
    };
    // The rows stand in menu order, and picking those of one menu keeps that order. An item whose
    // text differs has two rows: 26005 reads "&Firmaopplysninger" in menu 2 and ends in dots in
    // menu 3.
    const Row rows[] = {
        {0, "&Fil", 57600, "&Ny\tCtrl+N"},
        {0, "&Fil", 57601, "&Åpne...\tCtrl+O"},
        {0, "&Fil", 57602, "&Lukk"},
        {0, "&Fil", 57603, "La&gre\tCtrl+S"},
        {0, "&Fil", 57604, "Lagre &som..."},
        {3, "&Fil", 57612, "Send som E&-mail..."},
        {0, "&Fil", 26000, "Doku&mentinformasjon..."},
        {2, "&Fil", 26005, "&Firmaopplysninger"},
        {3, "&Fil", 26005, "&Firmaopplysninger..."},
        {0, "&Fil", 57605, "U&tskriftsformat..."},
        {0, "&Fil", 26001, "&Innhold utskrift..."},
        {0, "&Fil", 57609, "&Forhåndsvisning"},
        {0, "&Fil", 57607, "Skriv &ut...\tCtrl+P"},
        {0, "&Fil", 57606, "&Velg skriver..."},
        {0, "&Fil", 57616, "Siste fil"},
        {0, "&Fil", 57665, "&Avslutt"},
        {0, "&Rediger", 57643, "&Angre\tCtrl+Z"},
        {3, "&Rediger", 57644, "&Gjenopprett\tCtrl +Y"},
        {0, "&Rediger", 57635, "Klipp &ut\tCtrl+X"},
        {0, "&Rediger", 57634, "&Kopier\tCtrl+C"},
        {0, "&Rediger", 57637, "&Lim inn\tCtrl+V"},
        {2, "&Rediger", 26016, "Sl&ett\tAlt+Del"},
        {3, "&Rediger", 26016, "Sl&ett linje\tAlt+Del"},
        {0, "&Rediger", 26017, "Se&tt inn\tAlt+Ins"},
        {3, "&Rediger", 32793, "Nytt &tverrsnitt"},
        {3, "&Rediger", 32794, "Ny &søyle"},
        {3, "&Rediger", 32795, "&Nytt lasttilfelle"},
        {3, "&Rediger", 32796, "Ny &kombinasjon"},
        {3, "&Rediger", 32797, "&Slett datagruppe"},
        {0, "&Rediger", 26018, "&Endre grenser...\tCtrl+F1"},
        {0, "V&is", 59392, "&Verktøylinje"},
        {0, "V&is", 59393, "&Statuslinje"},
        {0, "V&is", 26020, "&Hjelpevindu"},
        {0, "V&is", 26073, "&Alternativer..."},
        {0, "V&is", 26074, "&Farger..."},
        {0, "&Modell", 32784, "&Statikk"},
        {3, "&Data", 32800, "&Materialdata"},
        {3, "&Data", 32802, "&Tverrsnittsgeometri"},
        {3, "&Data", 32803, "&Søyledata"},
        {3, "&Data", 32801, "&Hovedgeometri"},
        {3, "&Data", 32805, "&Lasttilfeller"},
        {3, "&Data", 32806, "Last&kombinasjoner"},
        {3, "&Data", 32811, "Snittinn&deling..."},
        {3, "&Data", 26080, "B&eregning...\tF9"},
        {3, "R&esultater", 32824, "Sammendrag s&nittkrefter"},
        {3, "R&esultater", 32828, "&Forskyvninger"},
        {3, "R&esultater", 32829, "&Oppleggskrefter"},
        {3, "R&esultater", 32830, "&Moment/skjær"},
        {3, "&Vindu", 57648, "&Nytt vindu"},
        {0, "&Vindu", 57650, "&Overlappet"},
        {0, "&Vindu", 57651, "&Side ved side"},
        {0, "&Vindu", 57649, "Ordne &ikoner"},
        {0, "&Hjelp", 57666, "&Innhold"},
        {0, "&Hjelp", 26048, "&Søk etter hjelp om..."},
        {0, "&Hjelp", 57668, "&Hvordan bruke hjelp"},
        {0, "&Hjelp", 26051, "&V-KALO"},
        {0, "&Hjelp", 57664, "&Om QvStat..."},
    };
    for (const int menu : {2, 3}) {
        SCOPED_TRACE(menu);
        std::vector<Item> expected;
        for (const Row& row : rows) {
            if (row.menu == 0 || row.menu == menu)
                expected.push_back({row.popup, row.id, row.text});
        }
        EXPECT_EQ(MenuItems(static_cast<UINT>(menu)), expected);
    }
    // The popups in their order.
    std::vector<std::string> popups;
    // Takes a title only when it differs from the one before, so the run of items under "&Fil"
    // gives one entry.
    for (const Item& item : MenuItems(3)) {
        if (popups.empty() || popups.back() != item.popup)
            popups.push_back(item.popup);
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"&Fil", "&Rediger", "V&is", "&Modell", "&Data", "R&esultater",
                                                "&Vindu", "&Hjelp"}));
    // None of the beam design program's commands: quantities, and nothing
    // outside the statics' and the framework's ranges.
    for (const Item& item : MenuItems(3)) {
        EXPECT_NE(item.id, ID_BJ_QUANTITIES) << item;
        EXPECT_TRUE(item.id >= 57344 || (item.id >= 26000 && item.id <= 26080) ||
                    (item.id >= ID_BJ_STATICS_MODULE && item.id <= ID_BJ_MOMENT_SHEAR))
            << item;
    }

    // The keys of both menus.
    const struct {
        BYTE virt;
        WORD key;
        UINT command;
    } keys[] = {
        {FVIRTKEY | FCONTROL, 'N', 57600},  {FVIRTKEY | FCONTROL, 'O', 57601},  {FVIRTKEY | FCONTROL, 'S', 57603},
        {FVIRTKEY | FCONTROL, 'P', 57607},  {FVIRTKEY | FCONTROL, 'Z', 57643},  {FVIRTKEY | FCONTROL, 'Y', 57644},
        {FVIRTKEY | FCONTROL, 'X', 57635},  {FVIRTKEY | FCONTROL, 'C', 57634},  {FVIRTKEY | FCONTROL, 'V', 57637},
        {FVIRTKEY | FALT, VK_DELETE, 26016}, {FVIRTKEY | FALT, VK_INSERT, 26017}, {FVIRTKEY | FCONTROL, VK_F1, 26018},
        {FVIRTKEY, VK_F9, 26080},
    };
    // Both tables hold the same keys, although menu 2 has no item for Ctrl+Y (57644) or F9
    // (26080).
    for (const UINT table : {2u, 3u}) {
        std::size_t count = 0;
        const ACCEL* accel = AcceleratorKeys(LoadAccelerators(nullptr, table), &count);
        ASSERT_NE(accel, nullptr) << table;
        // Has to end the test when the counts differ, since the loop uses the table's count to
        // index the expected keys.
        ASSERT_EQ(count, std::size(keys)) << table;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(accel[i].fVirt, keys[i].virt) << table << " " << i;
            EXPECT_EQ(accel[i].key, keys[i].key) << table << " " << i;
            EXPECT_EQ(accel[i].cmd, keys[i].command) << table << " " << i;
        }
    }

    // The main window shows menu 2, then menu 3 with a document: the data
    // commands answer only then.
    EXPECT_FALSE(Enabled(ID_BJ_MATERIAL));
    ASSERT_NE(NewDocument(), nullptr);
    EXPECT_TRUE(Enabled(ID_BJ_MATERIAL));
    EXPECT_TRUE(Enabled(ID_QV_PRINT_CONTENTS));
}

TEST_F(Application, AFailingStepOfTheSettingsFrameworkMainFrameOrItsBarsEndsTheStart)
{
    struct Case {
        int step;
        const char* message; // null: none
    };
    for (const Case c : {Case{1, "no recentfilelist"}, Case{2, nullptr}, Case{3, nullptr}, Case{4, nullptr},
                         Case{5, nullptr}, Case{6, nullptr}, Case{7, nullptr}}) {
        SCOPED_TRACE(c.step);
        // Clears the messages of the case before; without this the count of texts below would
        // include them.
        TestResponder().Reset();
        auto app = std::make_unique<CFailingApp>(c.step);
        // The ownership moves into StartApp on the next line, so a plain pointer is kept to look
        // at the application afterwards. It is used only before Stop.
        CFailingApp* failing = app.get();
        EXPECT_FALSE(StartApp(std::move(app)));
        // A failed start must not leave a main window behind, also in steps 4 to 7, where a frame
        // had already been made.
        EXPECT_EQ(failing->m_pMainWnd, nullptr);
        if (c.message) {
            ASSERT_EQ(TestResponder().Texts().size(), 1u);
            EXPECT_EQ(TestResponder().Texts()[0], c.message);
        } else {
            // These steps fail silently: only the settings without recent files tell the user
            // something.
            EXPECT_TRUE(TestResponder().Texts().empty());
        }
        // Needed after a failed start too, so that the next case begins without the application of
        // this one.
        Stop();
    }
}

namespace {

// The type handed to the shared string table tests below, which reach its static functions by name
// through their type parameter; renaming one here breaks the suite.
struct QvStatTables : QvStatProgram {
    static void RegisterEveryTable()
    {
        RegisterCoreStrings();
        RegisterReportStrings();
        RegisterGraphicsStrings();
        RegisterFrameworkUiResources();
        RegisterStaticsStrings();
        RegisterStaticsPrintStrings();
    }
    // 27013, the design code, which the statics program names by NS 3490
    // alone in place of the framework's title of both codes.
    static std::set<UINT> IdsWithTwoTexts() { return {27013}; }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvStat, ProgramStringTables, QvStatTables);

// The program's start-up list registers every string table it loads:
// neither starting the program nor any library's or the program's own
// registration called after the list adds a table.
TEST_F(Application, ItsStartUpListRegistersEveryStringTableItLoads)
{
    // Called before the count is taken, so the tables of the list are already in it and only a
    // table the list lacks can raise the number.
    RegisterQvStatStringTables();
    const std::size_t registered = RegisteredStringTableCount();
    ASSERT_TRUE(Start());
    EXPECT_EQ(RegisteredStringTableCount(), registered) << "starting the program";
    // Each registration is paired with a name, and the expected empty result means that none of
    // them added a table. A name in the result points to the library whose table the start-up list
    // lacks.
    EXPECT_EQ(TablesAddedBy({
                  {"core", RegisterCoreStrings},
                  {"report", RegisterReportStrings},
                  {"graphics", RegisterGraphicsStrings},
                  {"framework windows", RegisterFrameworkUiStrings},
                  {"colour names", RegisterGraphicsColourNames},
                  {"statics", RegisterStaticsStrings},
                  {"statics print", RegisterStaticsPrintStrings},
                  {"statics windows", RegisterStaticsUiStrings},
              }),
              "");
}
