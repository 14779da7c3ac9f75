// The concrete beam design program as a framework program: its ids, its
// clipboard formats behind the statics' ten, its templates, File New
// through "Beregningsmodell", the model commands, the colours of the
// drawing roles, its icons and document type on the desktop, and its main
// frame with the two tool bars, the status bar and the help pane.
#include "BeamProgram.h"

#include "concrete/members/ConcreteStrings.h"
#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/CHelpAllView.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "framework/ui/StandardMenus.h"
#include "framework/ui/UiResources.h"
#include "framework/ui/tests/SharedPromptsTests.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/app/Resources.h"
#include "platform/base/Clipboard.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTableConflicts.h"
#include "platform/base/WinTypes.h"
#include "platform/testsupport/DesktopChecks.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/ProgramStringTablesTests.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CToolBar.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "programs/qvbeam/shell/CMainFrame.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/BeamTableSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/BeamUiStrings.h"
#include "programs/qvbeam/ui/BendingScheduleUiResources.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CBetBjelk3WaySplitter.h"
#include "programs/qvbeam/ui/CBeamReport.h"
#include "programs/qvbeam/ui/CBeamSectionTableView.h"
#include "programs/qvbeam/ui/CBeamSpanTableView.h"
#include "programs/qvbeam/ui/CModelDlg.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "programs/qvbeam/ui/CSammenKBSnittGrafView.h"
#include "programs/qvbeam/ui/CUtilisationFigures.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/StaticsUiStrings.h"

#include <filesystem>
#include <set>
#include <utility>
#include <string>

namespace {

using Application = BeamProgram;

// Turns a clipboard format id back into its registered name. GetClipboardFormatName returns the
// number of characters copied and 0 on failure, so an unknown format comes back as an empty string
// and simply fails the comparison. A name has to fit the buffer of 256 with its terminator, or it
// would be cut and no longer match.
std::string FormatName(UINT format)
{
    char name[256] = {};
    return GetClipboardFormatName(format, name, sizeof name) > 0 ? std::string(name) : std::string();
}

} // namespace

// Pins the identity that the application's constructor passes on to its base. The numbers are
// written out instead of using the QVB_ constants, so that a changed constant makes the test fail
// rather than moving both sides of the comparison together.
TEST_F(Application, ItsIdsVersionAndDocumentExtension)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetModuleId(), 3);
    EXPECT_EQ(m_app->GetNormId(), 1);
    // The design code's full title, as the About box and the reports show it.
    EXPECT_EQ(m_app->GetNormName(), "Norsk Standard NS3473 6 utg. sep. 2003 og NS3490 2 utg. desember 2004");
    EXPECT_EQ(m_app->GetProgramFlags(), 4);
    EXPECT_EQ(m_app->GetProgramVersion(), 622);
    EXPECT_EQ(m_app->GetSplashBitmap(), 71u);
    EXPECT_TRUE(m_app->IsModule(3));
    EXPECT_FALSE(m_app->IsModule(2));
    CString extension;
    m_app->GetModuleCode(extension, true);
    EXPECT_EQ(extension, ".qv3");
    // The user's settings are kept under this key, so with a changed text the program would no
    // longer find the ones already stored.
    EXPECT_STREQ(m_app->m_pszRegistryKey, "KLN\\VKALO\\Zavuda\\QVBEAM_32");
}

// Runs the prompt tests shared by the framework's programs with this program as their type
// parameter. The cases come from SharedPromptsTests.h, so a change to them reaches this program as
// well.
INSTANTIATE_TYPED_TEST_SUITE_P(QvBeam, SharedPrompts, Application);

// Looks only at the text behind IDS_QVB_DESCRIPTION, by its number; no About box is opened here.
TEST_F(Application, TheAboutBoxTellsWhatTheProgramDoes)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadStringText(27010), "Beregning og dimensjonering av kontinuerlig rarizevideza");
}

// The expected names stand in the order of the BeamFormat enum, because GetBeamFormat casts its
// index straight to it. A format inserted in the middle would shift the names and ids of those
// after it, so both checks in the loop would fail from that place on.
TEST_F(Application, TheFifteenConcreteFormatsFollowTheStaticsTenInTheirOrder)
{
    ASSERT_TRUE(Start());
    const char* const expected[] = {
        "VRKS DozeRovez Zavuda Materialdata",
        "VRKS DozeRovez Alle Dekketverrsnitt",
        "VRKS DozeRovez Alle bjelketverrsnitt",
        "VRKS DozeRovez Dekketverrsnitt",
        "VRKS DozeRovez Rektangulært bjelketverrsnitt",
        "VRKS DozeRovez T-formet bjelketverrsnitt",
        "VRKS DozeRovez Vilkårlig bjelketverrsnitt",
        "VRKS DozeRovez Generelle armeringsdata",
        "VRKS DozeRovez Strekkarmering i UK for bjelke",
        "VRKS DozeRovez Strekkarmering i OK for bjelke",
        "VRKS DozeRovez Strekkarmering i UK for dekke",
        "VRKS DozeRovez Strekkarmering i OK for dekke",
        "VRKS DozeRovez Strekkarmering i flens for T-bjelke",
        "VRKS DozeRovez Bøylearmering",
        "VRKS DozeRovez GenArmering",
    };
    EXPECT_EQ(FormatName(m_app->GetStaticsFormat(0)), "VRKS DozeRovez Materialdata");
    // GetStaticsFormat(9) is the last of the statics' ten, so place 0 must have the next id and
    // place 14 the id 15 above it. This holds only as long as nothing else registers a format
    // between the two groups.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(FormatName(m_app->GetBeamFormat(i)), expected[i]) << i;
        // One run of ids: the statics' ten, then these in order.
        EXPECT_EQ(m_app->GetBeamFormat(i), m_app->GetStaticsFormat(9) + 1 + static_cast<UINT>(i)) << i;
    }
    // 15 is the first place past the end, where GetBeamFormat must answer 0 without reaching the
    // enum cast.
    EXPECT_EQ(m_app->GetBeamFormat(15), 0u);
}

// Lists the two templates whose windows are linked in through RUNTIME_CLASS. The section editor's
// template depends on a lookup by name, so it is compared with the same lookup at the end, and the
// test holds both with and without the editor's windows.
TEST_F(Application, TheTemplatesOfTheDocumentAndItsGraphicWindows)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(m_app->GetMainDocTemplate(), nullptr);
    EXPECT_EQ(m_app->GetMainDocTemplate()->GetResourceId(), 3u);
    const struct {
        CQvMultiDocTemplate* made;
        UINT id;
        CRuntimeClass* frame;
    } templates[] = {
        {m_app->GetReinforcementTemplate(), 54, RUNTIME_CLASS(CArmGrafFrame)},
        {m_app->GetSummaryTemplate(), 60, RUNTIME_CLASS(CSammenKBSnittGrafFrame)},
    };
    for (const auto& t : templates) {
        // ASSERT instead of EXPECT, since the following lines use the pointer.
        ASSERT_NE(t.made, nullptr) << t.id;
        EXPECT_EQ(t.made->GetResourceId(), t.id);
        // Comparing addresses is enough here, because a class has a single CRuntimeClass object.
        EXPECT_EQ(t.made->GetFrameClass(), t.frame) << t.id;
        EXPECT_EQ(t.made->GetDocClass(), RUNTIME_CLASS(CQvBeamDoc)) << t.id;
    }
    // The section editor's template comes with its windows.
    EXPECT_EQ(m_app->GetSectionEditorTemplate() != nullptr,
              CRuntimeClass::FromName("CBVBjeTGB1GrafFrame") != nullptr);
}

// Works the modal dialog from inside. The callback has to be handed to WhenModalLoopRuns before
// the command is sent, because the command does not return until the dialog has closed. Each
// callback must therefore end its dialog, by IDCANCEL or IDOK, or the test would wait for ever.
TEST_F(Application, FileNewAlwaysAsksTheModelAndCancelMakesNoDocument)
{
    ASSERT_TRUE(Start());
    // Proves that the dialog really came up. Without it, a File New that did nothing at all would
    // also leave zero documents and pass.
    bool asked = false;
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CModelDlg>();
        // An ASSERT in a lambda leaves only the lambda, not the test. The test goes on after the
        // command, where asked is still false and reports the missing dialog.
        ASSERT_NE(dialog, nullptr);
        asked = true;
        CString caption;
        dialog->GetWindowText(caption);
        EXPECT_EQ(caption, "Beregningsmodell");
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_FILE_NEW);
    EXPECT_TRUE(asked);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);

    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    EXPECT_EQ(ActiveDocument()->GetModelKind(), QB_MODEL_BEAM);
    EXPECT_EQ(ActiveDocument()->GetProjectName(), "Dimensjonering av rarizevideza");

    // The next File New asks again, preset with the beam; a click on the
    // slab shows the slab's name, and the typed content names the document.
    WhenModalLoopRuns([] {
        auto* dialog = OpenDialog<CModelDlg>();
        ASSERT_NE(dialog, nullptr);
        // The beam is checked because the document made just before was a beam, so this shows that
        // the kind is remembered from one dialog to the next.
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_QVB_MODEL_STATICS, IDC_QVB_MODEL_SLAB), IDC_QVB_MODEL_BEAM);
        CString content;
        dialog->GetDlgItemText(IDC_QVB_MODEL_CONTENT, content);
        EXPECT_EQ(content, "Dimensjonering av rarizevideza");
        dialog->CheckRadioButton(IDC_QVB_MODEL_STATICS, IDC_QVB_MODEL_SLAB, IDC_QVB_MODEL_SLAB);
        // CheckRadioButton only moves the mark and sends no notification. The click is therefore
        // sent by hand, with the control's id and BN_CLICKED in wParam and its window handle in
        // lParam, as a real button would, so that the dialog changes the content text.
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QVB_MODEL_SLAB, BN_CLICKED),
                            reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_QVB_MODEL_SLAB)->m_hWnd));
        dialog->GetDlgItemText(IDC_QVB_MODEL_CONTENT, content);
        EXPECT_EQ(content, "Dimensjonering av zavudadekke");
        // The text differs from both model names, so the last check can tell typed content from
        // the preset name.
        dialog->SetDlgItemText(IDC_QVB_MODEL_CONTENT, "Dekke over kjeller");
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_FILE_NEW);
    // Two, because the beam document made earlier is still open beside the new slab.
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 2);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetModelKind(), QB_MODEL_SLAB);
    EXPECT_EQ(ActiveDocument()->GetProjectName(), "Dekke over kjeller");
}

// Enabling and marking are tested apart, since they follow different rules: the two concrete
// commands are enabled by the module alone, while the mark follows the kind of the active
// document. The drawings command shows the difference, as it can be marked but stays disabled.
TEST_F(Application, TheModelCommandsMarkTheActiveModelAndWorkingDrawingsAreNeverEnabled)
{
    ASSERT_TRUE(Start());
    // Without a document: the two concrete models can start one.
    EXPECT_TRUE(Enabled(ID_QVB_MODEL_BEAM));
    EXPECT_TRUE(Enabled(ID_QVB_MODEL_SLAB));
    EXPECT_FALSE(Enabled(ID_QVB_MODEL_DRAWINGS));
    // A row holds a model kind and the expected mark of the four commands, with a single 1 in each
    // row. As the documents of earlier rows stay open, a mark taken from an older document instead
    // of the active one would show up as a wrong 1.
    const struct {
        int kind;
        int beam, slab, drawings, statics;
    } cases[] = {
        {QB_MODEL_STATICS, 0, 0, 0, 1},
        {QB_MODEL_BEAM, 1, 0, 0, 0},
        {QB_MODEL_SLAB, 0, 1, 0, 0},
        {QB_MODEL_DRAWINGS, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The menu commands make the model without asking.
        const int before = m_app->GetOpenDocumentCount();
        // SelectModule is what the command handlers call themselves. Calling it directly also
        // makes a document of the drawings kind, which the user cannot reach through the disabled
        // command.
        m_app->SelectModule(c.kind);
        Process();
        // Counted relative to the row's start, because the documents add up over the loop.
        ASSERT_EQ(m_app->GetOpenDocumentCount(), before + 1);
        ASSERT_NE(ActiveDocument(), nullptr);
        EXPECT_EQ(ActiveDocument()->GetModelKind(), c.kind);
        EXPECT_EQ(Checked(ID_QVB_MODEL_BEAM), c.beam);
        EXPECT_EQ(Checked(ID_QVB_MODEL_SLAB), c.slab);
        EXPECT_EQ(Checked(ID_QVB_MODEL_DRAWINGS), c.drawings);
        EXPECT_EQ(Checked(ID_BJ_STATICS_MODULE), c.statics);
        EXPECT_FALSE(Enabled(ID_QVB_MODEL_DRAWINGS));
    }
    CString name;
    m_app->GetModuleName(QB_MODEL_DRAWINGS, name);
    EXPECT_EQ(name, "Arbeidstegninger for rarizevideza");
}

// Follows roles through the role table into the colour table. Role 0 reads entry 2, black, and
// role 4 reads entry 6, red; roles 9 and 10 read entries 15 and 16, which hold the same brown.
// Role -1 is outside the role table and goes to the base, which answers with the grey of entry 0.
// The slots from 11 up, the first number after the last role, take that same way with their own
// number.
TEST_F(Application, TheDrawingRolesTakeTheirColoursFromTheTable)
{
    ASSERT_TRUE(Start());
    // Roles 7 and 8 take the table's entries 10 (supports) and 9 (spans),
    // in that crossed order; 9 and 10 the bars and their texts.
    const struct {
        int role;
        COLORREF colour;
    } roles[] = {
        {0, RGB(0, 0, 0)},       {4, RGB(255, 0, 0)},     {7, RGB(192, 192, 192)}, {8, RGB(128, 128, 128)},
        {9, RGB(128, 64, 0)},    {10, RGB(128, 64, 0)},   {-1, RGB(192, 192, 192)},
    };
    for (const auto& r : roles)
        EXPECT_EQ(m_app->GetDrawingColor(r.role), r.colour) << r.role;
    // Above the roles the table's own slots, which the statics' drawings
    // and the reinforcement window ask for: never the background's grey,
    // on which their texts, loads and bars would not show.
    for (int slot = 11; slot < BJ_COLOR_COUNT; ++slot)
        EXPECT_EQ(m_app->GetDrawingColor(slot), m_app->GetColor(slot)) << slot;
    EXPECT_NE(m_app->GetDrawingColor(BJ_COLOR_TEXT), m_app->GetDrawingColor(0));
    EXPECT_NE(m_app->GetDrawingColor(BJ_COLOR_POINT_LOAD), RGB(192, 192, 192));
}

TEST_F(Application, ItsIconsAndItsDocumentTypeOnTheDesktop)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->m_hWnd, IDR_QVB_MAINFRAME));
    // The two pictures are written to the test output folder to be looked at. The test checks only
    // that saving them succeeds, not what they show.
    EXPECT_TRUE(SaveIconPicture(IDR_QVB_MAINFRAME, 48, TestOutputFolder() + "/qvbeam-ikon.png"));
    EXPECT_TRUE(SaveIconPicture(IDR_QVB_DOCTYPE, 48, TestOutputFolder() + "/qvbeam-dokumentikon.png"));
    ExpectOnTheDesktop({"qvbeam", "QvBeam", "vkalomodul3", "qv3"});
}

TEST_F(Application, TheToolBarsStatusBarAndHelpPane)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = MainFrame();
    ASSERT_NE(frame, nullptr);
    // The command ids stand in slot order, with 0 for a gap. The lists have 33 and 24 entries, the
    // same as QVB_MAIN_TOOLBAR_SLOTS and QVB_GRAPHICS_TOOLBAR_SLOTS, so a button added to a bar
    // has to be entered here at its own place, and a gap counts as a slot.
    const ShownToolBar bars[] = {
        {static_cast<CToolBar*>(frame->GetMainToolBar()), 59392, "Kontinuerlig bjelke",
         {57600, 57601, 57603, 0,     26001, 57608, 57609, 0,     57643, 57644, 0,     32800, 32802, 32801, 32805, 32806,
          32807, 32808, 32809, 32810, 0,     26080, 0,     32817, 32822, 32823, 32824, 32828, 32829, 32830, 0,     57666,
          57669}},
        {&frame->GetGraphicsToolBar(), 59402, "Grafiske inndata",
         {2016, 26071, 26072, 26073, 0, 2017, 2018, 2019, 2020, 2021, 2022, 0, 2023, 0, 2028, 2029, 2030, 2031, 0, 2100,
          0, 2096, 2097, 2098}},
    };
    for (const ShownToolBar& bar : bars)
        ExpectToolBar(bar);
    CStatusBar& status = frame->GetStatusBar();
    ASSERT_TRUE(status.GetSafeHwnd());
    EXPECT_EQ(status.GetDlgCtrlID(), 59393);
    EXPECT_EQ(status.GetCount(), 4);
    CHelpDockingWnd& pane = frame->GetHelpPaneWindow();
    ASSERT_TRUE(pane.GetSafeHwnd());
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_EQ(pane.GetBarWidth(), 160);
    CString title;
    pane.GetWindowText(title);
    EXPECT_EQ(title, "Hjelpeinfo");
    // Docked at the right of the main window.
    CRect paneRect;
    CRect frameRect;
    // GetWindowRect gives both rectangles in screen coordinates, so they can be compared without
    // converting. The pane's left edge is held against the middle of the frame, which leaves room
    // for borders and for any size of main window.
    pane.GetWindowRect(&paneRect);
    frame->GetWindowRect(&frameRect);
    EXPECT_GT(paneRect.left, frameRect.CenterPoint().x);
    EXPECT_EQ(paneRect.Width(), 160);
    // Narrow as it is, none of its rows scrolls sideways while it is empty.
    for (int row = 0; row < 3; ++row) {
        CWnd* view = pane.GetRowView(row);
        ASSERT_NE(view, nullptr);
        // The style carries WS_HSCROLL while a window has its horizontal scroll bar, so the bit
        // tells whether the row scrolls.
        EXPECT_FALSE(view->GetStyle() & WS_HSCROLL) << row;
    }
}

// Measures where the buttons really are after the main window has been resized. The same window
// goes from 1400 to 1000 pixels, so the second pass also shows that bars already laid out adapt to
// a narrower frame.
TEST_F(Application, EveryButtonOfBothToolBarsIsOnTheBarInAMainWindowOfCommonWidth)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = MainFrame();
    ASSERT_NE(frame, nullptr);
    // Side by side, the two bars need more than 1000 pixels: the graphics
    // bar has a row of its own below the main bar.
    for (const int width : {1400, 1000}) {
        SCOPED_TRACE(testing::Message() << "main window " << width << " pixels wide");
        frame->MoveWindow(0, 0, width, 900);
        // Pending events have to run before anything is measured, or the rectangles could still be
        // those of the former width.
        ProcessTestEvents();
        for (CToolBar* bar : {static_cast<CToolBar*>(frame->GetMainToolBar()), &frame->GetGraphicsToolBar()}) {
            ASSERT_TRUE(bar->GetSafeHwnd());
            CRect client;
            // The client rectangle and the item rectangles are both in the bar's own client
            // coordinates, so their edges compare directly.
            bar->GetClientRect(&client);
            for (int i = 0; i < bar->GetCount(); ++i) {
                if (bar->GetItemID(i) == ID_SEPARATOR)
                    continue;
                SCOPED_TRACE(testing::Message() << "button " << i << " (" << bar->GetItemID(i) << ")");
                CRect button;
                bar->GetItemRect(i, &button);
                // This has to be checked as well as the edges: a button without a place, with the
                // rectangle 0, 0, 0, 0, would pass both edge tests below.
                EXPECT_FALSE(button.IsRectEmpty());
                EXPECT_GE(button.left, client.left);
                EXPECT_LE(button.right, client.right);
            }
        }
    }
}

// The names are plain text to the compiler, so a renamed class or one left out of the link gives
// no build error. FromName finds a class only when its code is in the program and the spelling
// matches exactly, which makes this list the check for both.
TEST_F(Application, TheResultTablesTheModelNamesAreInTheProgram)
{
    ASSERT_TRUE(Start());
    // The places of the design results name these classes; one missing
    // would be told to the user each time its place is made.
    for (const char* name :
         {"CSammenFeltKBResultView", "CNodvKBResultView", "CMomentKBAlfaView", "CSkjaerKBAlfaView", "CRissKBAlfaView",
          "CForskyFeltKBetView", "CKFlensKBView", "CSammenKBSnittGrafFrame", "CSammenKBSnittGrafView", "CArmGrafFrame",
          "CBetMat2View", "CKLArmBKBView", "CKMengdeBjeView", "CKMengdeDekView", "CVrkListNode", "CVrkFeltNode"})
        EXPECT_NE(CRuntimeClass::FromName(name), nullptr) << name;
}

namespace {

// Describes this program's string tables to the shared ProgramStringTables tests, which use it as
// their type parameter. They reach the two static functions by name, so these cannot be renamed
// here alone. IdsWithTwoTexts names the ids that may carry two different texts; an empty set
// allows no such clash.
struct BeamTables : BeamProgram {
    static void RegisterEveryTable()
    {
        // The libraries' tables come first and the program's own last, the order that the start-up
        // list keeps too.
        RegisterCoreStrings();
        RegisterReportStrings();
        RegisterGraphicsStrings();
        RegisterFrameworkUiResources();
        RegisterConcreteStrings();
        RegisterStaticsStrings();
        RegisterStaticsPrintStrings();
        RegisterBeamStrings();
        RegisterBeamUiResources();
    }
    // None: the concrete material view's help has an id of its own.
    static std::set<UINT> IdsWithTwoTexts() { return {}; }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvBeam, ProgramStringTables, BeamTables);

// Each material view tells the help pane its own text: the statics' general
// material view, which a "Statikkbjelke" shows, that of the stiffnesses; the
// concrete material view that of the own weight.
TEST_F(Application, EachMaterialViewShowsItsOwnHelpText)
{
    ASSERT_TRUE(Start());
    // Only the beginning of each help text is given. The loaded text is cut to the same length
    // before comparing, so its later sentences can change without touching this test, while the
    // leading tab, the title and the first sentence cannot.
    const CString statics = "\tMaterialdata\n\nElastisitetsmodulen benyttes for å beregne stivheter.";
    const CString concrete = "\tMaterialdata\n\nSpesifikk tyngde blir benyttet ved beregning av egenvekt.";
    EXPECT_EQ(LoadStringText(IDS_BJ_HELP_MATERIAL).Left(statics.GetLength()), statics);
    EXPECT_EQ(LoadStringText(IDS_QB_HELP_MATERIAL).Left(concrete.GetLength()), concrete);
    // On screen: the title row of the help pane while the material of
    // each model kind shows.
    const struct {
        int model;
        const char* view;
        // Refers to one of the two texts above, which outlive the table, so the rows need no
        // copies.
        const CString& text;
    } kinds[] = {
        {QB_MODEL_STATICS, "CGenMatKBAlfaView", statics},
        {QB_MODEL_BEAM, "CBetMat2View", concrete},
        {QB_MODEL_SLAB, "CBetMat2View", concrete},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.model);
        ASSERT_NE(NewDocument(kind.model), nullptr);
        Command(ID_BJ_MATERIAL);
        auto* view = dynamic_cast<CQvFormView*>(Workspace()->GetFirstRightView());
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, kind.view);
        // The view gets the focus and the events are processed before the pane is read, because
        // the pane follows the view in use.
        view->SetFocus();
        Process();
        CHelpDockingWnd& pane = MainFrame()->GetHelpPaneWindow();
        // Settles first that the pane describes this very view. A wrong title below then means a
        // wrong text, and not that the pane still shows another view.
        ASSERT_EQ(pane.GetDescription(), view->GetDrawingInfo());
        auto* title = dynamic_cast<CHelpAllView*>(pane.GetRowView(2));
        ASSERT_TRUE(title && title->GetTextWindow());
        CString shown;
        title->GetTextWindow()->GetWindowText(shown);
        EXPECT_EQ(shown.Left(kind.text.GetLength()), kind.text) << shown.c_str();
    }
}

// The program's start-up list registers every string table it loads:
// neither starting the program nor any library's or the program's own
// registration called after the list adds a table.
TEST_F(Application, ItsStartUpListRegistersEveryStringTableItLoads)
{
    RegisterBeamStringTables();
    // The count is taken straight after the list and before the start, so a table registered
    // anywhere during start-up shows as a difference.
    const std::size_t registered = RegisteredStringTableCount();
    ASSERT_TRUE(Start());
    EXPECT_EQ(RegisteredStringTableCount(), registered) << "starting the program";
    // Calls the registrations one by one and expects an empty answer, meaning that none of them
    // added a table. This relies on a repeated registration leaving the count unchanged. A new
    // registration function belongs both in the start-up list and here, since this check covers
    // only the functions it is given.
    EXPECT_EQ(TablesAddedBy({
                  {"core", RegisterCoreStrings},
                  {"report", RegisterReportStrings},
                  {"graphics", RegisterGraphicsStrings},
                  {"framework windows", RegisterFrameworkUiStrings},
                  {"colour names", RegisterGraphicsColourNames},
                  {"concrete", RegisterConcreteStrings},
                  {"statics", RegisterStaticsStrings},
                  {"statics print", RegisterStaticsPrintStrings},
                  {"statics windows", RegisterStaticsUiStrings},
                  {"model", RegisterBeamStrings},
                  {"column texts", RegisterBeamTableTexts},
                  {"bending schedule", RegisterBendingScheduleTexts},
                  {"windows", RegisterBeamUiStrings},
                  {"views", RegisterBeamViewTexts},
                  {"forms", RegisterBeamFormTexts},
                  {"reinforcement forms", RegisterReinforcementUiTexts},
                  {"reinforcement window", RegisterArmGrafTexts},
                  {"section marks", RegisterSectionMarkTexts},
                  {"bending schedule dialog", RegisterBendingScheduleUiTexts},
                  {"table sketches", RegisterTableSketchTexts},
                  {"utilisation figures", RegisterUtilisationFigureTexts},
                  {"section tables", RegisterBeamSectionTableTexts},
                  {"span tables", RegisterBeamSpanTableTexts},
                  {"beam report", RegisterBeamReportTexts},
              }),
              "");
}

// The data and result menus of a document: the statics' items with the
// beam design's between them, separators in their places.
TEST_F(Application, TheDataAndResultMenusHoldTheStaticsItemsAndTheBeamDesignsOwn)
{
    ASSERT_TRUE(Start());
    std::size_t count = 0;
    // Reads the registered menu template itself and not a menu on screen, so the result does not
    // depend on which items are enabled or on the open document.
    const MenuTemplateItem* entries = FindMenuResource(IDR_QVB_DOCTYPE, &count);
    ASSERT_NE(entries, nullptr);
    std::vector<std::pair<UINT, std::string>> items;
    // The template is a flat list: an entry of depth 0 opens a menu, and the deeper entries after
    // it belong to that menu. The flag is set anew at each depth 0 entry and holds until the next
    // one, which skips the items of the other menus.
    bool inside = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].depth == 0) {
            // The conversion to std::string makes this a comparison of characters; two plain
            // character pointers would compare addresses.
            inside = std::string(entries[i].text) == "&Data" || std::string(entries[i].text) == "R&esultater";
            if (inside)
                items.push_back({0, entries[i].text});
        } else if (inside) {
            // A separator is recorded as "-" whatever text its entry has. Menu titles are pushed
            // with id 0 too, so in the expected list the text tells a title from a separator.
            items.push_back({entries[i].id, entries[i].flags & MF_SEPARATOR ? "-" : entries[i].text});
        }
    }
    // Ids, texts and order all count, because the two vectors are compared as a whole: a missing,
    // extra or moved item fails. The texts include the & before the access key and the tab before
    // the shortcut, so a changed key has to be entered here as well.
    const std::vector<std::pair<UINT, std::string>> expected = {
        {0, "&Data"},
        {ID_BJ_MATERIAL, "&Materialdata"},
        {ID_BJ_SECTIONS, "&Tverrsnittsgeometri"},
        {ID_BJ_COLUMNS, "&Søyledata"},
        {ID_BJ_MAIN_GEOMETRY, "&Hovedgeometri"},
        {ID_BJ_LOAD_CASES, "&Lasttilfeller"},
        {ID_BJ_COMBINATIONS, "Last&kombinasjoner"},
        {0, "-"},
        {ID_QVB_GENERAL_DATA, "Generelle &armeringsdata"},
        {ID_QVB_BOTTOM_BARS, "Strekkarmering &UK"},
        {ID_QVB_TOP_BARS, "Strekkarmering &OK"},
        {ID_QVB_STIRRUPS, "Armering &bøyler"},
        {ID_QVB_DRAWN_SECTIONS, "S&nitt som kan tegnes"},
        {ID_QVB_MINIMUM_MAIN, "Min.arm. &hoved"},
        {ID_QVB_MINIMUM_STIRRUPS, "Min.arm. &bøyler"},
        {0, "-"},
        {ID_BJ_SECTION_DIVISION, "Snittinn&deling..."},
        {0, "-"},
        {ID_QV_CALCULATE, "B&eregning...\tF9"},
        {0, "R&esultater"},
        {ID_BJ_SPAN_FORCES, "Sammendrag s&nittkrefter"},
        {ID_BJ_DISPLACEMENTS, "&Forskyvninger"},
        {ID_BJ_SUPPORT_FORCES, "&Oppleggskrefter"},
        {ID_BJ_MOMENT_SHEAR, "&Moment/skjær"},
        {0, "-"},
        {ID_QVB_FLANGE_WIDTHS, "Effektiv Fl&ensbredde"},
        {ID_QVB_REQUIRED, "Nødvendig &armering"},
        {ID_QVB_UNMET, "Min.arm. &ikke oppfylt"},
        {ID_QVB_SUMMARY_1, "Sammendrag &kapasitet I"},
        {ID_QVB_SUMMARY_2, "Sammendrag ka&pasitet II"},
        {ID_QVB_MOMENT_CHECK, "Kapasitetskontroll m&oment"},
        {ID_QVB_SHEAR_CHECK, "Kapasitetskontroll &skjær"},
        {ID_QVB_CRACK_CHECK, "Kapasitetskontroll &riss"},
        {ID_BJ_QUANTITIES, "Men&gder"},
        {0, "-"},
        {ID_QVB_BENDING_SCHEDULE, "Generer &Bøyeliste"},
    };
    EXPECT_EQ(items, expected);
}
