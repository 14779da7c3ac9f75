// The section program's application: its ids and settings, its clipboard
// formats with the group-index table, its colours, its tool bars and help
// pane, its icons on the desktop, and the start-up's failure without a list
// of recent files.
#include "SectProgram.h"

#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteMaterialFieldStrings.h"
#include "concrete/members/ConcreteMaterialStrings.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/tests/MaterialFieldTextsTests.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "framework/ui/UiResources.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/app/Resources.h"
#include "platform/base/Clipboard.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Registry.h"
#include "platform/base/StringTable.h"
#include "platform/base/StringTableConflicts.h"
#include "platform/testsupport/DesktopChecks.h"
#include "platform/testsupport/ProgramStringTablesTests.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/shell/CMainFrame.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectResultLayouts.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/ui/SectForms.h"
#include "programs/qvsect/ui/SectUiResources.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/ui/SectViewStrings.h"
#include "programs/qvsect/shell/SectShellResources.h"

#include <filesystem>

// Start, Text, MainFrame and m_app come with SectProgram; this class adds nothing and only gives
// the tests their suite name.
class SectApplication : public SectProgram {};

TEST_F(SectApplication, ItsIdsVersionAndRegistryKey)
{
    // An ASSERT, since the lines after it use the application and would fail without meaning if
    // the start-up had not succeeded.
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetModuleId(), 1);
    EXPECT_EQ(m_app->GetNormId(), 1);
    EXPECT_EQ(m_app->GetProgramFlags(), 4);
    EXPECT_EQ(m_app->GetProgramVersion(), 622);
    EXPECT_EQ(Text(IDS_QS_REGISTRY_KEY), "KLN\\VKALO\\Zavuda\\QVSECT_32");
    // Compares the key the application really holds with the literal, while the line before checks
    // the text in the string table: together they show that the start-up took its key from that
    // text.
    EXPECT_STREQ(m_app->m_pszRegistryKey, "KLN\\VKALO\\Zavuda\\QVSECT_32");
    // Nothing has chosen a model yet, so the kind is the initial value of m_nNextKind and the
    // content text is empty.
    EXPECT_EQ(m_app->GetNextKind(), 5);
    EXPECT_TRUE(m_app->GetNextContents().IsEmpty());
}

TEST_F(SectApplication, TheClipboardFormatsInTheirOrderAndByGroupIndex)
{
    // An application that is constructed but not started: the formats must be usable without the
    // later start-up steps.
    CQvSectApp app;
    const std::vector<const char*>& names = CQvSectApp::ClipboardFormatNames();
    ASSERT_EQ(names.size(), 22u);
    EXPECT_STREQ(names.front(), "VRKS Ruvoze Materialdata");
    EXPECT_STREQ(names[8], "VRKS2 Ruvoze StrekkArmering Dekke");
    EXPECT_STREQ(names.back(), "VRKS Ruvoze GenArmer Dekke/Soyle");
    // Registering a name again returns the number it already has, so the application's formats can
    // be compared by name without knowing the numbers.
    const auto format = [](const char* name) { return RegisterClipboardFormat(name); };
    // The group index is not the place in the list of names: "VRKS2 Ruvoze StrekkArmering Dekke"
    // is name 8 but group 7. Group 10 shares the format of group 1, and both 11 and -1 give the
    // material data.
    const struct {
        int group;
        const char* name;
    } groups[] = {{0, "VRKS Ruvoze Geometri Dekke"},
                  {1, "VRKS Ruvoze Geometri Rekt Bjelke"},
                  {2, "VRKS Ruvoze Geometri T Bjelke"},
                  {3, "VRKS Ruvoze Geometri Vilk Bjelke"},
                  {4, "VRKS Ruvoze Geometri Rekt Soyle"},
                  {5, "VRKS Ruvoze Geometri Sirk Soyle"},
                  {6, "VRKS Ruvoze Geometri Vegg"},
                  {7, "VRKS2 Ruvoze StrekkArmering Dekke"},
                  {8, "VRKS2 Ruvoze StrekkArmering Bjelke"},
                  {9, "VRKS2 Ruvoze StrekkArmering Flens"},
                  {10, "VRKS Ruvoze Geometri Rekt Bjelke"},
                  {11, "VRKS Ruvoze Materialdata"},
                  {-1, "VRKS Ruvoze Materialdata"}};
    for (const auto& g : groups)
        EXPECT_EQ(app.GetGroupClipboardFormat(g.group), format(g.name)) << g.group;
    // The expected names of the further hooks 0 to 4, in order; hook 0 has the material data's
    // format, as groups 11 and -1 have.
    const char* const further[] = {"VRKS Ruvoze Materialdata", "VRKS2 Ruvoze StrekkArmering Sirk Soyle",
                                   "VRKS Ruvoze Strekkarmering Dobbel Vegg", "VRKS Ruvoze Strekkarmering Enkel Vegg",
                                   "VRKS Ruvoze Kapasitet Dekke/Bjelke"};
    for (int hook = 0; hook < 5; ++hook)
        EXPECT_EQ(app.GetFurtherClipboardFormat(hook), format(further[hook])) << hook;
    // Each name one format of its own.
    std::set<UINT> ids;
    // The set drops repeated numbers, so 22 entries remain only if no two names share a format.
    for (const char* name : names)
        ids.insert(format(name));
    EXPECT_EQ(ids.size(), 22u);
}

TEST_F(SectApplication, SixteenColoursWithTheirNamesAndDefaults)
{
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_app->GetColorCount(), 16);
    EXPECT_EQ(m_app->GetColorNameId(), 5088);
    // The values are COLORREFs with red in the lowest byte: 0x0000FF is pure red and 0x004080 is
    // the brown RGB(128, 64, 0).
    const struct {
        const char* name;
        COLORREF colour;
    } colours[] = {{"Grid-linjer", 0xC0C0C0},
                   {"Målelinje-streker", 0x000000},
                   {"Målelinje-tekst", 0x000000},
                   {"Aksekors-streker", 0x808080},
                   {"Aksekors-tekst", 0x808080},
                   {"Koordinat-punkter", 0x0000FF},
                   {"Koordinat-tekst", 0x000000},
                   {"Streker i tverrsnitts-omriss", 0x000000},
                   {"Snittet zavuda", 0x808080},
                   {"Zavuda i oppriss", 0xC0C0C0},
                   {"Kurve i NM-diagram", 0x800080},
                   {"Overskridelser", 0x8080FF},
                   {"Armering", 0x004080},
                   {"Markert tegneobjekt", 0x0000FF},
                   {"Vindu med hjelpe-informasjon", 0x80FFFF},
                   {"Felter med resultater", 0x80FFFF}};
    for (int i = 0; i < 16; ++i) {
        // Text 5088 + i must name colour i, which holds only while the ids of the names are
        // consecutive and in the order of the table.
        EXPECT_EQ(Text(5088 + static_cast<UINT>(i)), colours[i].name) << i;
        // The default and the colour in use are asked for separately; they must agree as long as
        // no colour has been changed.
        EXPECT_EQ(m_app->GetDefaultColor(i), colours[i].colour) << i;
        EXPECT_EQ(m_app->GetTableColor(i), colours[i].colour) << i;
    }
    // What the windows take from them: the exceedances, the marked object,
    // the help pane and the result fields; and the concrete drawings' kinds.
    EXPECT_EQ(m_app->GetUiColor3(), 0x8080FFu);
    EXPECT_EQ(m_app->GetUiColor4(), 0x0000FFu);
    EXPECT_EQ(m_app->GetUiColor5(), 0x80FFFFu);
    EXPECT_EQ(m_app->GetUiColor6(), 0x80FFFFu);
    // Three different colours are set before the kinds are asked for, because several defaults are
    // equal (the outline is black like the coordinate text) and could not show which entry a kind
    // reads.
    m_app->SetTableColor(QS_REINFORCEMENT, RGB(1, 2, 3));
    m_app->SetTableColor(QS_NM_CURVE, RGB(4, 5, 6));
    m_app->SetTableColor(QS_OUTLINE, RGB(7, 8, 9));
    // Kinds below 100 go through the concrete library's own numbering: 9 reads the reinforcement
    // and, further down, 6 the outline.
    EXPECT_EQ(m_app->GetDrawingColor(9), RGB(1, 2, 3));
    // From 100 on, a kind is the place in the table plus 100: 110 reads entry 10, the curve of the
    // NM diagram.
    EXPECT_EQ(m_app->GetDrawingColor(110), RGB(4, 5, 6));
    EXPECT_EQ(m_app->GetDrawingColor(6), RGB(7, 8, 9));
}

TEST_F(SectApplication, ToolBarsOf31And7EntriesAndTheHelpPane260Wide)
{
    ASSERT_TRUE(Start());
    // The fixture hands out the main window by a more general type; the cast fails with null if
    // the start-up made another kind of frame.
    auto* main = dynamic_cast<CMainFrame*>(MainFrame());
    ASSERT_NE(main, nullptr);
    const ToolBarResource* bar = FindToolBarResource(IDR_QS_MAINFRAME);
    ASSERT_NE(bar, nullptr);
    const std::vector<UINT> entries(bar->ids, bar->ids + bar->count);
    // The ids are written as numbers and not by their constants, so that a changed constant fails
    // here. The zeros are the gaps and count as entries.
    EXPECT_EQ(entries, std::vector<UINT>({57600, 57601, 57603, 0,     26001, 57608, 57609, 0,     57643, 57644, 0,
                                          32771, 32772, 32773, 32774, 32775, 32776, 32794, 32795, 0,     26080, 0,
                                          32778, 32779, 32793, 32784, 32785, 32786, 0,     57666, 57669}));
    EXPECT_EQ(main->GetMainToolBar()->GetSafeHwnd() != nullptr, true);
    // The window's tool bar counts its gaps too, which gives 31 and not the 25 buttons.
    EXPECT_EQ(static_cast<CToolBar*>(main->GetMainToolBar())->GetCount(), 31);
    CString title;
    main->GetMainToolBar()->GetWindowText(title);
    EXPECT_EQ(title, LoadStringText(IDS_QS_PROGRAM_NAME));

    const ToolBarResource* graphics = FindToolBarResource(IDR_QS_GRAPHICS_TOOLBAR);
    ASSERT_NE(graphics, nullptr);
    // Checked against the registered resource first and then, by count and title, against the
    // window made from it.
    EXPECT_EQ(std::vector<UINT>(graphics->ids, graphics->ids + graphics->count),
              std::vector<UINT>({2064, 2065, 0, 26071, 26072, 26069, 26070}));
    EXPECT_EQ(main->GetGraphicsToolBar().GetCount(), 7);
    main->GetGraphicsToolBar().GetWindowText(title);
    EXPECT_EQ(title, "Geometri grafisk");

    CHelpDockingWnd& pane = main->GetHelpPaneWindow();
    ASSERT_TRUE(pane.GetSafeHwnd());
    EXPECT_TRUE(pane.IsWindowVisible());
    // The width the pane asks for; the rectangle read below is the width it really got when it was
    // docked. Both must be 260.
    EXPECT_EQ(pane.CalcFixedLayout(FALSE, FALSE).cx, 260);
    CRect docked;
    pane.GetWindowRect(&docked);
    EXPECT_EQ(docked.Width(), 260);
    pane.GetWindowText(title);
    EXPECT_EQ(title, "Hjelpeinfo");
    // The frame gives the pane out as an interface as well; it must be the very window checked
    // above and not a second one.
    EXPECT_EQ(main->GetHelpPane(), static_cast<IQvHelpPane*>(&pane));
}

TEST_F(SectApplication, ItsIconsAndItsDocumentTypeOnTheDesktop)
{
    ASSERT_TRUE(Start());
    // Asks the window itself for its icon, which shows that the registered icon reached the frame.
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->m_hWnd, IDR_QS_MAINFRAME));
    // The two pictures are written to the test's output folder to be looked at; the test itself
    // checks only that writing them succeeds.
    EXPECT_TRUE(SaveIconPicture(IDR_QS_MAINFRAME, 128, TestOutputFolder() + "/qvsect-icon.png"));
    EXPECT_TRUE(SaveIconPicture(IDR_QS_SECTTYPE, 128, TestOutputFolder() + "/qvsect-document-icon.png"));
    ExpectOnTheDesktop({"qvsect", "QvSect", "vkalomodul1", "qv1"});
}

TEST_F(SectApplication, EveryMessageOfTheCalculationReadsAsItsOwnInTheProgramsTables)
{
    // The ids the calculation shows: the engines' of the concrete and
    // column libraries (a section without sizes among them), the program's
    // own (the wall's, the warnings of the error bits, the failed run). A
    // text the libraries hold must not be given otherwise by a table of
    // the program, which is asked first.
    ASSERT_TRUE(Start());
    RegisterPlateStrings();
    // A section without sizes. Its CheckSizes gives the id of the message for that case, which
    // goes into the list beside the named ids.
    const CZavudaTverr bare;
    const std::vector<UINT> ids = {
        IDS_CM_CONCRETE_STRAIN, IDS_CM_STEEL_STRAIN, IDS_CM_YIELDING_SECTION, IDS_CM_NO_CONVERGENCE,
        IDS_CM_NO_TENSION_BARS, IDS_CM_SLAB_STIRRUPS, IDS_CM_BARS_DO_NOT_FIT, IDS_CM_NO_STIRRUP_DIAMETER,
        IDS_CM_BARS_OUTSIDE, IDS_CM_MEAN_STRAIN, IDS_CM_TORSION_NO_BARS, IDS_CM_TORSION_NO_CORE,
        IDS_CM_SMALL_FORCE_SINGULAR, IDS_CM_SMALL_FORCE_NO_CONVERGENCE, IDS_CM_LIGHTWEIGHT_CLASS, bare.CheckSizes(),
        IDS_CP_COMPRESSION_EXCEEDED, IDS_CP_LOAD_SLENDERNESS, IDS_CP_GEOMETRIC_SLENDERNESS, IDS_CP_OPPOSITE_SIGNS,
        IDS_QS_MOMENT_EXCEEDED, IDS_QS_SHEAR_EXCEEDED, IDS_QS_CRACK_EXCEEDED, IDS_QS_SAME_SIGN,
        IDS_QS_TENSION_NO_SHEAR, IDS_QS_WALL_SLENDER, IDS_QS_WALL_STIRRUPS, IDS_QS_WALL_COMPRESSION,
        IDS_QS_LARGER_COMPRESSION_BARS, IDS_QV_CALC_FAILED};
    // Zero would mean that the bare section was accepted, and the list would then hold an id that
    // stands for no message.
    ASSERT_NE(bare.CheckSizes(), 0u);
    for (const UINT id : ids) {
        // Find gives the text the program would show, FindOf the text of the libraries alone.
        // Where the libraries have none, the id is the program's own and only needs to be there;
        // where they have one, both must be equal, or a table of the program hides it with another
        // text.
        const char* shown = CStringTableRegistry::Find(id);
        ASSERT_NE(shown, nullptr) << id;
        if (const char* own = CStringTableRegistry::FindOf(StringTableOwner::Library, id)) {
            EXPECT_STREQ(shown, own) << id;
        }
    }
}

namespace {

// The section program's part of the shared string table tests: which tables it loads and which ids
// may have two texts.
struct SectTables : SectProgram {
    // The statics' tables and the beam programs' colour names use numbers
    // the section program gives texts of its own (1807 the unit "mm" of a
    // wall's minimum, 5089 "Målelinje-streker"), so the program must not
    // load them.
    static void RegisterEveryTable()
    {
        // The libraries' tables come before the program's own, as in the start-up list. A table
        // added to the program must be added here too, or the shared tests do not see it.
        RegisterCoreStrings();
        RegisterReportStrings();
        RegisterGraphicsStrings();
        RegisterFrameworkUiResources();
        RegisterConcreteStrings();
        RegisterConcreteMaterialFieldStrings();
        RegisterPlateStrings();
        RegisterSectStrings();
        RegisterResultHeads();
        RegisterSectForms();
        RegisterSectUi();
        RegisterSectUiStrings();
        RegisterSectViewStrings();
    }
    // Empty: no id of this program is excepted from having a single text.
    static std::set<UINT> IdsWithTwoTexts() { return {}; }
};

} // namespace

// Runs the shared tests of ProgramStringTables with SectTables as their type; QvSect is the prefix
// of their names.
INSTANTIATE_TYPED_TEST_SUITE_P(QvSect, ProgramStringTables, SectTables);

// A message of the run record (a section's plate check shows them through
// it) brings no other table.
TEST_F(SectApplication, AMessageOfTheRunRecordBringsNoTableThatDisagrees)
{
    // All tables are loaded and found to agree before the message is shown, so a conflict reported
    // at the end can only come from showing it.
    ASSERT_TRUE(Start());
    SectTables::RegisterEveryTable();
    ASSERT_EQ(StringTableConflictReport(), "");
    CMessageBoxResponder boxes;
    // The responder takes the place of the real message box, which would wait for a user. The one
    // it replaces is kept to be put back.
    IMessageBoxPresenter* previous = SetMessageBoxPresenter(&boxes);
    CZavudaa1QvRec run;
    run.ShowMessage(IDS_CM_MISSING_GEOMETRY, MB_ICONERROR);
    // Put back before the next ASSERT: that one leaves the test on failure, and the presenter
    // would then point to the destroyed local responder.
    SetMessageBoxPresenter(previous);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts().front(), "Noen staver mangler geometridata.");
    EXPECT_EQ(StringTableConflictReport(), "");
}

// The program's start-up list registers every string table it loads:
// neither starting the program nor any library's or the program's own
// registration called after the list adds a table.
TEST_F(SectApplication, ItsStartUpListRegistersEveryStringTableItLoads)
{
    // The list is registered by itself first and the tables counted; starting the program must
    // leave that count as it is.
    RegisterSectStringTables();
    const std::size_t registered = RegisteredStringTableCount();
    ASSERT_TRUE(Start());
    EXPECT_EQ(RegisteredStringTableCount(), registered) << "starting the program";
    // Tries the registrations one by one after the list and gives the names of those that still
    // added a table. An empty text means that the list had them all; otherwise the name tells
    // which one is lacking.
    EXPECT_EQ(TablesAddedBy({
                  {"core", RegisterCoreStrings},
                  {"report", RegisterReportStrings},
                  {"graphics", RegisterGraphicsStrings},
                  {"framework windows", RegisterFrameworkUiStrings},
                  {"concrete", RegisterConcreteStrings},
                  {"concrete material fields", RegisterConcreteMaterialFieldStrings},
                  {"concrete material", RegisterConcreteMaterialStrings},
                  {"plates", RegisterPlateStrings},
                  {"model", RegisterSectStrings},
                  {"result heads", RegisterResultHeads},
                  {"windows", RegisterSectUiStrings},
                  {"views", RegisterSectViewStrings},
              }),
              "");
}

namespace {

// The material's field texts the program shares with the soil and the
// punching programs, beside its own title of the stirrups' yield stress and
// its own texts next to them.
struct SectMaterialTexts : testing::Test {
    // The shared tests call this to load the tables; the whole start-up list is used, so the texts
    // are looked up among all that the program loads.
    static void RegisterStringTables() { RegisterSectStringTables(); }
    static std::vector<StringTableEntry> Shown()
    {
        // Ids with the texts expected for them. Text 1007 is a single blank and not an empty text,
        // and 1024 is the program's own title of the stirrups' yield stress.
        return {
            {1000, "Materialdata"}, {1004, "Materialfaktor for zavuda"}, {1007, " "},
            {1016, "Zavudaens spesifikke tyngde"}, {1023, "MPa"}, {1024, "Bøylenes flytegrense"},
            {1026, "fskb"}, {1028, "Relativ fuktighet"}, {1031, "%"}, {1035, "døgn"},
            {1040, "Miljøklasse"}, {1104, "Kryptall"}, {1114, "Toleranse"}, {1116, "Dobbeltarmert vegg"},
        };
    }
};

} // namespace

// Runs the shared tests of the material fields on the texts above.
INSTANTIATE_TYPED_TEST_SUITE_P(QvSect, MaterialFieldTexts, SectMaterialTexts);
