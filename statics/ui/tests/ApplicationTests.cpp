// The statics application: its start-up and the steps whose failure ends
// it, its string tables, its colours and clipboard formats, and the model
// kind of new documents.
#include "StatikkProgram.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "framework/ui/PageSetupResources.h"
#include "framework/ui/UiResources.h"
#include "platform/base/Clipboard.h"
#include "platform/base/StringTable.h"
#include "platform/base/StringTableConflicts.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/StaticsUiStrings.h"
#include "statics/ui/testprogram/StatikkTestResources.h"

namespace {

// The test program with one start-up step made to fail, and a record of
// how far the start-up went.
class CFailingApp : public CStatikkTestApp {
public:
    explicit CFailingApp(int failingStep) : m_failingStep(failingStep) {}

    BOOL InitProgram() override { return m_failingStep != 4; }
    BOOL CreateMainFrame() override { return m_failingStep != 6 && CStatikkTestApp::CreateMainFrame(); }
    void OnStarted() override { m_afterStart = true; }

    int m_failingStep;
    bool m_afterStart = false;

protected:
    void LoadProfileSettings() override
    {
        // Without recent files there is no recent-file list.
        LoadStdProfileSettings(m_failingStep == 3 ? 0 : 4);
    }
    BOOL InitDirectories() override { return m_failingStep != 7 && CStatikkTestApp::InitDirectories(); }
};

using Application = StatikkProgram;

} // namespace

TEST_F(Application, AFailingStepOfTheSettingsFrameworkMainFrameOrDirectoriesEndsTheStart)
{
    struct Case {
        int step;
        bool templates;  // the templates were made
        bool mainWindow; // the main window was made
        LPCTSTR message; // null: none
    };
    const Case cases[] = {
        {3, false, false, "no recentfilelist"},
        {4, false, false, nullptr},
        {6, true, false, nullptr},
        {7, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TestResponder().Reset();
        auto app = std::make_unique<CFailingApp>(c.step);
        CFailingApp* failing = app.get();
        EXPECT_FALSE(StartApp(std::move(app)));
        EXPECT_EQ(failing->GetMainDocTemplate() != nullptr, c.templates);
        EXPECT_EQ(failing->m_pMainWnd != nullptr, c.mainWindow);
        EXPECT_FALSE(failing->m_afterStart);
        if (c.message) {
            ASSERT_EQ(TestResponder().Texts().size(), 1u);
            EXPECT_EQ(TestResponder().Texts()[0], c.message);
        } else {
            EXPECT_TRUE(TestResponder().Texts().empty());
        }
        Stop();
    }
}

TEST_F(Application, TheOtherStepsGoOnWhateverTheirOutcome)
{
    // A document on the command line that is not there: told, and the
    // program runs without it.
    auto app = std::make_unique<CFailingApp>(0);
    CFailingApp* started = app.get();
    ASSERT_TRUE(StartApp(std::move(app), {(m_folder + "/borte.qv2").str()}));
    EXPECT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_TRUE(started->m_afterStart);
    ASSERT_NE(MainFrame(), nullptr);
    EXPECT_TRUE(MainFrame()->IsWindowVisible());
    EXPECT_EQ(started->GetOpenDocumentCount(), 0);
    // The three templates: the workspace, then the two graphic windows.
    ASSERT_NE(started->GetMainDocTemplate(), nullptr);
    EXPECT_EQ(started->GetMainDocTemplate()->GetFrameClass()->m_lpszClassName, CString("CStatBjelk3WaySplitter"));
    EXPECT_EQ(started->GetMainGeometryTemplate()->GetFrameClass()->m_lpszClassName,
              CString("CKnuteOpplKBGrafFrame"));
    EXPECT_EQ(started->GetSectionForceTemplate()->GetViewClass()->m_lpszClassName,
              CString("CTKombKBSnittGrafView"));
}

TEST_F(Application, ItsStartUpListHoldsEveryStringTableTheLibrariesAndItsResourcesRegister)
{
    // The program registered its list when it started: no library's table
    // and no registration of resources adds another.
    EXPECT_EQ(TablesAddedBy({
                  {"core", RegisterCoreStrings},
                  {"report", RegisterReportStrings},
                  {"graphics", RegisterGraphicsStrings},
                  {"framework windows", RegisterFrameworkUiStrings},
                  {"colour names", RegisterGraphicsColourNames},
                  {"statics", RegisterStaticsStrings},
                  {"statics print", RegisterStaticsPrintStrings},
                  {"statics windows", RegisterStaticsUiStrings},
                  {"framework resources", RegisterFrameworkUiResources},
                  {"graphic windows' resources", RegisterDrawUiResources},
                  {"page setup", RegisterPageSetupResources},
                  {"statics resources", RegisterStaticsUi},
                  {"statics tables", RegisterStaticsTableResources},
                  {"statics editor", RegisterStaticsEditorResources},
                  {"program resources", RegisterStatikkTestResources},
              }),
              "");
}

TEST_F(Application, TwentySixColourSlotsNamedFrom5088WithTheirDefaults)
{
    struct Slot {
        const char* name;
        COLORREF colour;
    };
    const Slot slots[] = {
        {"Grid-linjer", RGB(192, 192, 192)},
        {"Hjelpelinjer", RGB(192, 192, 192)},
        {"Målelinje-streker", RGB(0, 0, 0)},
        {"Målelinje-tekst", RGB(0, 0, 0)},
        {"Aksekors-streker", RGB(128, 128, 128)},
        {"Aksekors-tekst", RGB(128, 128, 128)},
        {"Koordinat-punkter", RGB(255, 0, 0)},
        {"Koordinat-tekst", RGB(0, 0, 0)},
        {"Streker i tverrsnitts-omriss", RGB(0, 0, 0)},
        {"Felt i dekke/bjelke", RGB(128, 128, 128)},
        {"Opplegg", RGB(192, 192, 192)},
        {"Punktlast", RGB(128, 0, 128)},
        {"Momentlast", RGB(128, 0, 128)},
        {"Jevn last", RGB(128, 0, 128)},
        {"Trapeslast", RGB(128, 0, 128)},
        {"Armeringsjern", RGB(128, 64, 0)},
        {"Armeringstekst", RGB(128, 64, 0)},
        {"Kapasitet", RGB(0, 0, 255)},
        {"Nødvendig kapasitet", RGB(255, 0, 0)},
        {"Overskridelser", RGB(255, 128, 128)},
        {"Max. opptredende kraft/forskyvning", RGB(255, 0, 0)},
        {"Min. opptredende kraft/forskyvning", RGB(0, 0, 255)},
        {"Annen tekst", RGB(128, 64, 0)},
        {"Markert tegneobjekt", RGB(255, 0, 0)},
        {"Vindu med hjelpeinformasjon", RGB(255, 255, 128)},
        {"Felter med resultater", RGB(255, 255, 128)},
    };
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_app->GetColorCount(), 26);
    EXPECT_EQ(m_app->GetColorNameId(), 5088);
    for (int slot = 0; slot < 26; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(LoadStringText(static_cast<UINT>(m_app->GetColorNameId() + slot)), slots[slot].name);
        EXPECT_EQ(m_app->GetDefaultColor(slot), slots[slot].colour);
        EXPECT_EQ(m_app->GetTableColor(slot), slots[slot].colour); // no colours of the user yet
    }

    // The colour roles answer their slots.
    for (int slot = 0; slot < 26; ++slot)
        m_app->SetTableColor(slot, RGB(slot, 0, 0));
    EXPECT_EQ(m_app->GetGridColor(), RGB(0, 0, 0));
    EXPECT_EQ(m_app->GetExceedanceColor(), RGB(19, 0, 0));
    EXPECT_EQ(m_app->GetMarkedObjectColor(), RGB(23, 0, 0));
    EXPECT_EQ(m_app->GetHelpWindowColor(), RGB(24, 0, 0));
    EXPECT_EQ(m_app->GetResultFieldColor(), RGB(25, 0, 0));
    EXPECT_EQ(m_app->GetUiColor6(), RGB(25, 0, 0));
    // The dotted grid lines take slot 0, "Grid-linjer"; the drawings'
    // background stays the framework's white, so that the grid lines, grey
    // until the user chooses another colour for them, show on it.
    EXPECT_EQ(m_app->GetUiColor2(), RGB(0, 0, 0));
    EXPECT_EQ(m_app->GetUiColor1(), RGB(255, 255, 255));
    m_app->SetTableColor(0, m_app->GetDefaultColor(0));
    EXPECT_EQ(m_app->GetUiColor2(), RGB(192, 192, 192));
    EXPECT_EQ(m_app->GetUiColor1(), RGB(255, 255, 255));
}

TEST_F(Application, TheTenClipboardFormatsAreRegisteredInTheirOrderBehindTheColours)
{
    const char* const names[] = {
        "VRKS DozeRovez Materialdata",
        "VRKS DozeRovez Hovedgeometri",
        "VRKS DozeRovez Alle Tverrsnittsgeometrier",
        "VRKS DozeRovez En Tverrsnittsgeometri",
        "VRKS DozeRovez Alle Søylegeometrier",
        "VRKS DozeRovez En Søylegeometri",
        "VRKS DozeRovez Alle Lasttilfeller",
        "VRKS DozeRovez Et Lasttilfelle",
        "VRKS DozeRovez Alle Kombinasjoner",
        "VRKS DozeRovez En Kombinasjon",
    };
    CStatikkTestApp app;
    UINT previous = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(names[i]);
        const UINT id = static_cast<UINT>(app.GetDefaultColor(26 + i));
        EXPECT_EQ(id, RegisterClipboardFormat(names[i]));
        EXPECT_EQ(app.GetStaticsFormat(i), id);
        if (i > 0) {
            EXPECT_EQ(id, previous + 1);
        }
        previous = id;
    }
    EXPECT_EQ(app.GetDefaultColor(36), 0u);
}

TEST_F(Application, TheModelKindOfADocumentReadBecomesTheKindOfTheNextNewOne)
{
    ASSERT_TRUE(Start());
    CBjelkeDocument* statics = NewDocument();
    ASSERT_NE(statics, nullptr);
    EXPECT_EQ(Run()->GetModelKind(), 0);
    EXPECT_EQ(statics->GetProjectName(), "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(statics->GetDescription(), "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(Run()->GetString(10), "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(Checked(ID_BJ_STATICS_MODULE), 1);

    // A document of the concrete beam, saved.
    m_app->SetCurrentModuleId(1);
    CBjelkeDocument* beam = NewDocument();
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(Run()->GetModelKind(), 1);
    const CString path = m_folder + "/bjelke.qv2";
    ASSERT_TRUE(beam->DoSave(path));

    // "Statikk" makes the next new document a statics one again.
    Command(ID_BJ_STATICS_MODULE);
    EXPECT_EQ(m_app->GetCurrentModuleId(), 0);
    EXPECT_EQ(Run()->GetModelKind(), 0);

    // Reading the concrete beam makes its kind the kind of the next one;
    // "Statikk" is not the chosen item while it is active.
    beam->OnCloseDocument();
    Process();
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    EXPECT_EQ(m_app->GetCurrentModuleId(), 1);
    ASSERT_EQ(ActiveDocument()->GetPathName(), path);
    EXPECT_EQ(Checked(ID_BJ_STATICS_MODULE), 0);
    EXPECT_TRUE(Enabled(ID_BJ_STATICS_MODULE));
    EXPECT_EQ(NewDocument()->GetStatBjelkRec()->GetModelKind(), 1);
}
