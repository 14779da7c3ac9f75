// The punching program as a framework program: its ids and keys, the four
// clipboard formats in their order, the 17 colour layers, the templates,
// the name of new documents, the menus of the main window without and with
// a document, the tool bars, and the start-up steps whose failure ends it.
#include "PunchProgram.h"

#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteMaterialFieldStrings.h"
#include "concrete/members/ConcreteMaterialStrings.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/tests/MaterialFieldTextsTests.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "framework/ui/StandardMenus.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "framework/ui/UiResources.h"
#include "framework/ui/tests/SharedPromptsTests.h"
#include "framework/ui/tests/StandardButtonsTests.h"
#include "platform/app/Resources.h"
#include "platform/base/Clipboard.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/base/StringTableConflicts.h"
#include "platform/testsupport/ProgramStringTablesTests.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CMenu.h"
#include "platform/window/CToolBar.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenTreeControlView.h"
#include "programs/qvpunch/shell/CMainFrame.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchStringTables.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <algorithm>
#include <set>

namespace {

using Application = PunchProgram;

// The texts of a menu's items at a depth, separators left out.
std::vector<std::string> MenuTexts(UINT menuId, int depth)
{
    std::vector<std::string> texts;
    std::size_t count = 0;
    const MenuTemplateItem* items = FindMenuResource(menuId, &count);
    for (std::size_t i = 0; items && i < count; ++i) {
        if (items[i].depth == depth && !(items[i].flags & MF_SEPARATOR))
            texts.emplace_back(items[i].text);
    }
    return texts;
}

// The ids of the items of the popup of the text, in order.
std::vector<UINT> PopupIds(UINT menuId, const char* popup)
{
    std::vector<UINT> ids;
    std::size_t count = 0;
    const MenuTemplateItem* items = FindMenuResource(menuId, &count);
    bool inside = false;
    for (std::size_t i = 0; items && i < count; ++i) {
        if (items[i].depth == 0) {
            inside = std::string(items[i].text) == popup;
            continue;
        }
        if (inside)
            ids.push_back(items[i].flags & MF_SEPARATOR ? 0u : items[i].id);
    }
    return ids;
}

// The test program with a start-up step made to fail.
class CFailingApp : public CQvPunchApp {
public:
    explicit CFailingApp(int failingStep) : m_failingStep(failingStep) {}
    BOOL InitProgram() override { return m_failingStep != 4; }

protected:
    void LoadProfileSettings() override { LoadStdProfileSettings(m_failingStep == 3 ? 0 : 4); }
    BOOL CreateMainFrame() override { return m_failingStep != 6 && CQvPunchApp::CreateMainFrame(); }

private:
    int m_failingStep;
};

} // namespace

TEST_F(Application, IdsKeyFormatsAndTheNameOfNewDocuments)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetModuleId(), 4);
    EXPECT_EQ(m_app->GetNormId(), 1);
    EXPECT_EQ(m_app->GetProgramFlags(), 4);
    EXPECT_EQ(m_app->GetProgramVersion(), 622);
    EXPECT_TRUE(m_app->IsModule(4));
    EXPECT_FALSE(m_app->IsModule(3));
    EXPECT_EQ(m_app->GetSplashBitmap(), 50u);
    CString extension;
    m_app->GetModuleCode(extension, true);
    EXPECT_EQ(extension, ".qv4");
    EXPECT_EQ(LoadStringText(IDS_QP_REGISTRY_KEY), "KLN\\VKALO\\Zavuda\\QVPUNCH_32");
    EXPECT_STREQ(m_app->m_pszRegistryKey, "KLN\\VKALO\\Zavuda\\QVPUNCH_32");
    // The four formats registered in their order: consecutive ids.
    const char* const names[] = {"VRKS Gjennom Material", "VRKS Gjennom Geometri", "VRKS Gjennom Armering",
                                 "VRKS Gjennom Krefter"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m_app->GetPunchFormat(i), PunchClipboardFormat(names[i])) << i;
        if (i > 0) {
            EXPECT_EQ(m_app->GetPunchFormat(i), m_app->GetPunchFormat(i - 1) + 1) << i;
        }
    }
    EXPECT_EQ(m_app->GetPunchFormat(4), 0u);
    // The templates 3 and 8.
    ASSERT_NE(m_app->GetMainDocTemplate(), nullptr);
    EXPECT_EQ(m_app->GetMainDocTemplate()->GetResourceId(), 3u);
    EXPECT_EQ(m_app->GetMainDocTemplate()->GetFrameClass(), RUNTIME_CLASS(CGjen3WaySplitter));
    ASSERT_NE(m_app->GetGraphicTemplate(), nullptr);
    EXPECT_EQ(m_app->GetGraphicTemplate()->GetResourceId(), 8u);
    EXPECT_EQ(m_app->GetGraphicTemplate()->GetFrameClass(), RUNTIME_CLASS(CGjenGrafiskFrame));
    // A new document is "Gjennomlokking" everywhere.
    CQvPunchDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetDocumentName(), "Gjennomlokking");
    EXPECT_EQ(document->GetDescription(), "Gjennomlokking");
    EXPECT_EQ(m_app->GetDocumentName(), "Gjennomlokking");
    EXPECT_EQ(Run()->GetString(KJ_HEADING), "Gjennomlokking");
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetUndoList()->GetUndoCount(), 0);
}

TEST_F(Application, SeventeenColourLayersWithTheirDefaults)
{
    ASSERT_TRUE(Start());
    struct Layer {
        const char* name;
        COLORREF colour;
    };
    const Layer layers[] = {
        {"Grid-linjer", RGB(192, 192, 192)},     {"Zavuda", RGB(203, 205, 180)},
        {"Utsparinger", RGB(255, 255, 255)},     {"Lastflater", RGB(128, 0, 0)},
        {"Krefter", RGB(128, 0, 128)},           {"Omriss", RGB(0, 0, 0)},
        {"Hjelpelinjer", RGB(128, 128, 128)},    {"Overskridelser", RGB(255, 128, 128)},
        {"Målelinje-streker", RGB(0, 0, 0)},     {"Målelinje-tekst", RGB(0, 0, 0)},
        {"Aksekors-streker", RGB(128, 128, 128)}, {"Aksekors-tekst", RGB(128, 128, 128)},
        {"Armeringsjern", RGB(0, 64, 128)},      {"Uthevet tegneobjekt", RGB(0, 0, 255)},
        {"Kritisk bruddlinje", RGB(0, 0, 255)},  {"Vindu med hjelpe-informasjon", RGB(128, 255, 255)},
        {"Felter med resultater", RGB(128, 255, 255)},
    };
    ASSERT_EQ(m_app->GetColorCount(), 17);
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LoadStringText(static_cast<UINT>(m_app->GetColorNameId() + i)), layers[i].name);
        EXPECT_EQ(m_app->GetDefaultColor(i), layers[i].colour);
        EXPECT_EQ(m_app->GetColor(i), layers[i].colour);
    }
    // The framework's colour roles: grid lines, exceedances, the
    // highlighted object, the help window, fields with results.
    EXPECT_EQ(m_app->GetUiColor2(), layers[0].colour);
    EXPECT_EQ(m_app->GetUiColor3(), layers[7].colour);
    EXPECT_EQ(m_app->GetUiColor4(), layers[13].colour);
    EXPECT_EQ(m_app->GetUiColor5(), layers[15].colour);
    EXPECT_EQ(m_app->GetUiColor6(), layers[16].colour);
}

TEST_F(Application, TheMenusWithoutAndWithADocument)
{
    ASSERT_TRUE(Start());
    const std::vector<std::string> framework = {"&Fil", "&Rediger", "V&is", "&Vindu", "&Hjelp"};
    EXPECT_EQ(MenuTexts(IDR_MAINFRAME, 0), framework);
    const std::vector<std::string> withDocument = {"&Fil", "&Rediger", "V&is", "&Data", "R&esultater", "&Vindu",
                                                   "&Hjelp"};
    EXPECT_EQ(MenuTexts(IDR_GJENTYPE, 0), withDocument);
    const std::vector<UINT> data = {32771, 32772, 32775, 32776, 0, 26080};
    EXPECT_EQ(PopupIds(IDR_GJENTYPE, "&Data"), data);
    const std::vector<UINT> results = {32781, 32777, 32780, 32778};
    EXPECT_EQ(PopupIds(IDR_GJENTYPE, "R&esultater"), results);
    // The texts of the window commands and their prompts.
    const std::vector<std::string> resultTexts = {"&Minimumsarmering", "Skjærarmering i &X-retn",
                                                  "Skjærarmering i &Z-retn", "Sk&rå Skjærarmering"};
    std::vector<std::string> shown = MenuTexts(IDR_GJENTYPE, 1);
    for (const std::string& text : resultTexts)
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    EXPECT_EQ(LoadStringText(26080), "Beregn resultater\nBeregn resultater");
    EXPECT_EQ(LoadStringText(32778), "Aktiver vinduet for skrå skjærarmering\nSkrå skjærarmering");
    // The tree's context menu.
    const std::vector<std::string> tree = {"Klipp ut", "&Kopier", "&Lim inn"};
    EXPECT_EQ(MenuTexts(IDR_TREE_MENU, 1), tree);
    // The main window shows menu 2, then menu 3 with a document.
    EXPECT_FALSE(Enabled(ID_QP_MATERIAL));
    ASSERT_NE(NewDocument(), nullptr);
    EXPECT_TRUE(Enabled(ID_QP_MATERIAL));
}

TEST_F(Application, TheToolBarsOfTwentyAndTwelveButtons)
{
    ASSERT_TRUE(Start());
    CToolBar& main = *static_cast<CToolBar*>(MainFrame()->GetMainToolBar());
    EXPECT_EQ(main.GetCount(), 20);
    CString title;
    main.GetWindowText(title);
    EXPECT_EQ(title, "Gjennomlokking");
    CToolBar& graphics = MainFrame()->GetGraphicsToolBar();
    EXPECT_EQ(graphics.GetCount(), 12);
    graphics.GetWindowText(title);
    EXPECT_EQ(title, "Geometri grafisk");
    for (UINT id = ID_QP_MODE_SELECT; id <= ID_QP_MODE_CIRCLE_OPENING; ++id)
        EXPECT_GE(graphics.CommandToIndex(id), 0) << id;
    EXPECT_GE(main.CommandToIndex(ID_QV_CALCULATE), 0);
    // The help pane.
    CString pane;
    MainFrame()->GetHelpPaneWindow().GetWindowText(pane);
    EXPECT_EQ(pane, "Hjelpeinfo");
    // Docked at the right at its width.
    CRect docked;
    MainFrame()->GetHelpPaneWindow().GetWindowRect(&docked);
    EXPECT_EQ(docked.Width(), 260);
}

INSTANTIATE_TYPED_TEST_SUITE_P(QvPunch, SharedPrompts, Application);

namespace {

struct PunchButtons : PunchProgram {
    static constexpr UINT kToolBar = IDR_MAINFRAME;
    static std::vector<UINT> Buttons()
    {
        int count = 0;
        const UINT* buttons = PunchToolBarButtons(IDR_MAINFRAME, count);
        return {buttons, buttons + count};
    }
    static constexpr PixelPicture::Colour kClear = 0xC0C0C0;
    static constexpr PixelPicture::Colour kInk = 0x202830;
    // New, open, save, cut, copy, paste, print, preview and calculate.
    static constexpr int kStandardButtons = 9;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvPunch, StandardButtons, PunchButtons);

TEST_F(Application, AFailingStepOfTheSettingsFrameworkOrMainFrameEndsTheStart)
{
    struct Case {
        int step;
        bool mainWindow;
        LPCTSTR message; // null: none
    };
    const Case cases[] = {{3, false, "no recentfilelist"}, {4, false, nullptr}, {6, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TestResponder().Reset();
        auto app = std::make_unique<CFailingApp>(c.step);
        CFailingApp* failing = app.get();
        EXPECT_FALSE(StartApp(std::move(app)));
        EXPECT_EQ(failing->m_pMainWnd != nullptr, c.mainWindow);
        if (c.message) {
            ASSERT_EQ(TestResponder().Texts().size(), 1u);
            EXPECT_EQ(TestResponder().Texts()[0], c.message);
        } else {
            EXPECT_TRUE(TestResponder().Texts().empty());
        }
        Stop();
    }
}

TEST_F(Application, EveryMessageOfTheCalculationReadsAsItsOwnInTheProgramsTables)
{
    // The ids the calculation shows: the input it refuses, the geometry and
    // reinforcement checks, the engines' of the plate and concrete
    // libraries (a section without sizes among them), the warnings of the
    // document's bits and the failed run. A text the libraries hold must
    // not be given otherwise by a table of the program, which is asked
    // first.
    ASSERT_TRUE(Start());
    CQvPunchDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    const CZavudaTverr bare;
    ASSERT_NE(bare.CheckSizes(), 0u);
    std::vector<UINT> ids = {
        IDS_CP_NO_PUNCHING, IDS_QP_NO_LOAD_AREA, IDS_QP_LOAD_AREA_SIZE, IDS_CP_PUNCHING_ANGLE,
        IDS_CP_LOAD_AREA_OUTSIDE, IDS_CP_OPENING_OUTSIDE, IDS_CP_OPENINGS_OVERLAP, IDS_CP_LOAD_AREA_ON_OPENING,
        IDS_CP_NO_TENSION_BARS_GIVEN, IDS_CP_CONFLICTING_COVERS, IDS_CP_NO_CENTRE_SECTIONS,
        IDS_CP_COMPRESSION_EXCEEDED, IDS_CM_BARS_DO_NOT_FIT, IDS_CM_NO_STIRRUP_DIAMETER, bare.CheckSizes(),
        IDS_QV_CALC_FAILED};
    for (const int bit : {32, 1024, 2048, 4096, 0x200000})
        ids.push_back(static_cast<UINT>(doc->GetCalcStepText(bit, 0)));
    for (const UINT id : ids) {
        const char* shown = CStringTableRegistry::Find(id);
        ASSERT_NE(shown, nullptr) << id;
        if (const char* own = CStringTableRegistry::FindOf(StringTableOwner::Library, id)) {
            EXPECT_STREQ(shown, own) << id;
        }
    }
}

namespace {

struct PunchTables : PunchProgram {
    static void RegisterEveryTable()
    {
        RegisterCoreStrings();
        RegisterReportStrings();
        RegisterGraphicsStrings();
        RegisterFrameworkUiResources();
        RegisterConcreteStrings();
        RegisterConcreteMaterialFieldStrings();
        RegisterConcreteMaterialStrings();
        RegisterPlateStrings();
        RegisterPunchStrings();
    }
    static std::set<UINT> IdsWithTwoTexts() { return {}; }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvPunch, ProgramStringTables, PunchTables);

TEST_F(Application, ItsStartUpRegistersEveryStringTableItLoads)
{
    // After the start-up list no library's nor program's registration of
    // the tables the program loads adds one: none is left to be
    // registered lazily, by whichever code happens to run first.
    RegisterPunchStringTables();
    const std::size_t registered = RegisteredStringTableCount();
    ASSERT_TRUE(Start());
    EXPECT_EQ(RegisteredStringTableCount(), registered) << "starting the program";
    EXPECT_EQ(TablesAddedBy({
                  {"core", RegisterCoreStrings},
                  {"report", RegisterReportStrings},
                  {"graphics", RegisterGraphicsStrings},
                  {"framework windows", RegisterFrameworkUiStrings},
                  {"concrete", RegisterConcreteStrings},
                  {"concrete material fields", RegisterConcreteMaterialFieldStrings},
                  {"concrete material", RegisterConcreteMaterialStrings},
                  {"plates", RegisterPlateStrings},
                  {"model", RegisterPunchStrings},
                  {"shell", RegisterPunchShellTexts},
              }),
              "");
}

namespace {

// The material's field texts the program shares with the section and the
// soil programs, beside its own title of the shear bars' yield stress
// where the others name the stirrups.
struct PunchMaterialTexts : testing::Test {
    static void RegisterStringTables() { RegisterPunchStringTables(); }
    static std::vector<StringTableEntry> Shown()
    {
        return {
            {1004, "Materialfaktor for zavuda"}, {1006, "GammaC"}, {1010, "GammaS"},
            {1012, "Zavudakvalitet"}, {1015, "MPa"}, {1018, "Rho"}, {1019, "kg/m3"}, {1022, "fsk"},
            {1024, "Skjærarmeringens flytegrense"}, {1026, "fskb"}, {1040, "Miljøklasse"},
            {1112, "Toleranse for plassering av jern vertikalt"},
        };
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvPunch, MaterialFieldTexts, PunchMaterialTexts);
