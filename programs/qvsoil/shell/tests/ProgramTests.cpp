// The geotechnics program started as its main starts it: its values, new
// documents by File New and by the model commands and their marks, the
// views of its trees' items that the program holds, and its main frame's
// bars.
#include "SoilProgram.h"

#include "concrete/members/ConcreteMaterialFieldStrings.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/tests/MaterialFieldTextsTests.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/CHelpAllView.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "framework/ui/StandardMenus.h"
#include "framework/ui/UiResources.h"
#include "framework/ui/tests/SharedPromptsTests.h"
#include "framework/ui/tests/StandardButtonsTests.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/app/Resources.h"
#include "platform/base/AppProfile.h"
#include "platform/base/StringTable.h"
#include "platform/base/StringTableConflicts.h"
#include "platform/testsupport/DesktopChecks.h"
#include "platform/testsupport/ProgramStringTablesTests.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/TestWindowClose.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotTreeControlView.h"
#include "programs/qvsoil/ui/CModelDlg.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilShellResources.h"
#include "programs/qvsoil/ui/SoilStringTables.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilViewResources.h"


#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Returns a std::string so that EXPECT_EQ compares characters with the literals in these tests;
// two plain character pointers would be compared by address.
std::string Text(UINT id)
{
    return static_cast<LPCTSTR>(LoadStringText(id));
}

} // namespace

// Compares the values the started program reports with fixed numbers and texts, so a change to its
// key, extension, colours or format names has to be made here as well.
TEST_F(SoilProgram, ItsModuleVersionKeyColoursAndFormats)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetModuleId(), 8);
    EXPECT_EQ(m_app->GetProgramVersion(), 622);
    EXPECT_EQ(Text(IDS_QVSOIL_REGISTRY_KEY), "KLN\\VKALO\\Zavuda\\QVSOIL_32");
    CString extension;
    // The extension comes back through the first argument, and the expected text includes the dot.
    m_app->GetModuleCode(extension, true);
    EXPECT_EQ(extension, ".qv8");
    ASSERT_EQ(m_app->GetColorCount(), 18);
    // The names of the colours are string resources numbered on from this id: colour 8 has its
    // name in string 5056 + 8 = 5064. Inserting a colour in the middle would shift the names of
    // those after it.
    EXPECT_EQ(m_app->GetColorNameId(), 5056);
    // A COLORREF holds blue, green and red from the high byte to the low one. 0x0080FF is
    // therefore red 255, green 128 and blue 0, an orange, and 0x80FFFF is a pale yellow.
    const struct {
        int index;
        const char* name;
        COLORREF colour;
    } colours[] = {{0, "Grid-linjer", 0xC0C0C0},  {1, "Snittet zavuda", 0x0080FF}, {8, "Overskridelser", 0x8080FF},
                   {9, "Målelinje-streker", 0},   {14, "Utheving", 0x0000FF},
                   {15, "Plassering av snitt for kapasitetskontroll", 0x0000FF},
                   {16, "Vindu med hjelpe-informasjon", 0x80FFFF}, {17, "Felter med resultater", 0x80FFFF}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Text(5056 + static_cast<UINT>(c.index)), c.name);
        EXPECT_EQ(m_app->GetDefaultColor(c.index), c.colour);
    }
    // The numbered interface colours are compared with entries of the colour table, not with fixed
    // values, so the two must agree whatever the table holds.
    EXPECT_EQ(m_app->GetUiColor2(), m_app->GetTableColor(8));
    EXPECT_EQ(m_app->GetUiColor5(), m_app->GetTableColor(17));
    // The sketches light the focused element in "Utheving".
    EXPECT_EQ(m_app->GetUiColor4(), m_app->GetTableColor(14));
    // The formats in their order, one id each.
    ASSERT_EQ(std::size(kSoilClipboardFormats), 23u);
    EXPECT_STREQ(kSoilClipboardFormats[0], "VRKS Geotek Materialdata");
    EXPECT_STREQ(kSoilClipboardFormats[22], "VRKS Geotek 1 Kombinasjon");
    // A format's place in the array is its index in GetFormat, so reordering the names changes
    // which format an index means. The count asserted above keeps index 22 and this loop inside
    // the array.
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(m_app->GetFormat(i), QvClipboardFormat(kSoilClipboardFormats[i])) << i;
        EXPECT_NE(m_app->GetFormat(i), 0u);
        // The first format has no predecessor to differ from, hence the guard.
        if (i > 0) {
            EXPECT_NE(m_app->GetFormat(i), m_app->GetFormat(i - 1));
        }
    }
    EXPECT_EQ(m_app->GetSplashBitmap(), 50u);
}

INSTANTIATE_TYPED_TEST_SUITE_P(QvSoil, SharedPrompts, SoilProgram);

namespace {

// The values the shared StandardButtons suite takes from this program. The suite reads them
// through the type, so the member names have to stay as the suite expects them.
struct SoilButtons : SoilProgram {
    static constexpr UINT kToolBar = IDR_QVSOIL_MAINFRAME;
    // Copies the program's own button array, so a button added there reaches the suite without a
    // change here.
    static std::vector<UINT> Buttons() { return {std::begin(kSoilToolBarButtons), std::end(kSoilToolBarButtons)}; }
    static constexpr PixelPicture::Colour kClear = 0xC0C0C0;
    static constexpr PixelPicture::Colour kInk = 0x202830;
    // New, open, save, cut, copy, paste, undo, redo, print, preview and
    // calculate; the help pane and the About box show the program's own.
    static constexpr int kStandardButtons = 11;
};

} // namespace

// Runs the whole shared suite with SoilButtons as its fixture type; the first argument becomes the
// prefix of the test names.
INSTANTIATE_TYPED_TEST_SUITE_P(QvSoil, StandardButtons, SoilButtons);

// Calls static functions of the application class, so it needs neither the fixture nor a started
// program.
TEST(SoilApplication, VersionsAreClassedAsTexts)
{
    // The kinds don't rise with the version: "6.1.65" gives 6 while "6.1.7" gives 4. As text
    // "6.1.65" falls between "6.1.6" and "6.1.7", although 65 is the larger number, which makes it
    // the case to watch when the comparison is changed.
    const struct {
        const char* text;
        int kind;
    } cases[] = {{"6.1.5", 2}, {"6.1.6", 3}, {"6.1.65", 6}, {"6.1.7", 4}, {"6.2", 5}, {"5.9", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CQvSoilApp::ClassifyVersion(c.text), c.kind) << c.text;
    EXPECT_EQ(CQvSoilApp::GetModelTitle(2), "Stripefundament");
    // An index that stands for no model gives the general title rather than a model's name.
    EXPECT_EQ(CQvSoilApp::GetModelTitle(-1), "Geoteknikk");
}

namespace {

// Lists the program's tables for the shared ProgramStringTables suite. A table the program starts
// to load has to be added to RegisterEveryTable too, or the suite works without its texts.
struct SoilTables : SoilProgram {
    // The statics' messages and combination kinds use numbers the soil
    // program gives texts of its own (1171 the unit "mm", 1814 "T(kN/m)"),
    // so the program must not load them.
    static void RegisterEveryTable()
    {
        RegisterCoreStrings();
        RegisterReportStrings();
        RegisterGraphicsStrings();
        RegisterFrameworkUiResources();
        RegisterConcreteStrings();
        RegisterConcreteMaterialFieldStrings();
        RegisterPlateStrings();
        RegisterSoilStrings();
        RegisterSoilViewResources();
        RegisterGeoMemberViewResources();
        RegisterInputViewResources();
    }
    // No id is declared here as having two texts.
    static std::set<UINT> IdsWithTwoTexts() { return {}; }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvSoil, ProgramStringTables, SoilTables);

TEST_F(SoilProgram, ItsStartUpRegistersEveryStringTableItLoads)
{
    // After the start-up list no library's nor program's registration of
    // the tables the program loads adds one: none is left to be
    // registered lazily, by whichever code happens to run first.
    RegisterSoilStringTables();
    // Taken after the start-up list has run and before the program starts. The order matters:
    // counted after Start, a table added by starting would already be included and the next check
    // could not notice it.
    const std::size_t registered = RegisteredStringTableCount();
    ASSERT_TRUE(Start());
    EXPECT_EQ(RegisteredStringTableCount(), registered) << "starting the program";
    // Calls the registrations one after another under a readable name. The names belong to the
    // comparison, so a failure can tell which table was missing from the start-up list.
    EXPECT_EQ(TablesAddedBy({
                  {"core", RegisterCoreStrings},
                  {"report", RegisterReportStrings},
                  {"graphics", RegisterGraphicsStrings},
                  {"framework windows", RegisterFrameworkUiStrings},
                  {"concrete", RegisterConcreteStrings},
                  {"concrete material fields", RegisterConcreteMaterialFieldStrings},
                  {"plates", RegisterPlateStrings},
                  {"model", RegisterSoilStrings},
                  {"views", RegisterSoilViewTexts},
                  {"input views", RegisterInputViewTexts},
                  {"member views", RegisterGeoMemberViewTexts},
                  {"shell", RegisterSoilShellTexts},
              }),
              "");
}

namespace {

// The material's field texts the program shares with the section and the
// punching programs, beside its own title of the stirrups' yield stress and
// its own environment and corrosion texts after them.
struct SoilMaterialTexts : testing::Test {
    // The fixture is a plain test, not SoilProgram: the texts need the registered tables but no
    // running program.
    static void RegisterStringTables() { RegisterSoilStringTables(); }
    // Pairs of string id and expected text for the shared MaterialFieldTexts suite. The entry for
    // 1024 is the stirrups' title, and 1036 and 1044 are the environment and corrosion texts.
    static std::vector<StringTableEntry> Shown()
    {
        return {
            {1000, "Materialdata"}, {1008, "Materialfaktor for stål"}, {1011, " "}, {1014, "C"},
            {1020, "Strekkarmeringens flytegrense"}, {1024, "Bøylenes flytegrense"}, {1027, "MPa"},
            {1030, "RH"}, {1032, "Alder ved pålastning"}, {1034, "t0"},
            {1036, "Miljøklasse"}, {1044, "Korrosjonsømfintlighet"}, {1107, " "}, {1115, "mm"},
            {1116, "Grenseverdi for karakterisitsk rissvidde"},
        };
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvSoil, MaterialFieldTexts, SoilMaterialTexts);

// The answer to the dialog is handed over before the command is sent, because the command does not
// return until its modal dialog has closed. The same order is used for the second round, which
// cancels.
TEST_F(SoilProgram, FileNewAsksTheModelAndTheContents)
{
    ASSERT_TRUE(Start());
    WhenModalLoopRuns([] {
        // The checks inside the lambda end just the lambda when an ASSERT fails, not the test
        // around it.
        auto* dialog = OpenDialog<CModelDlg>();
        ASSERT_NE(dialog, nullptr);
        CString text;
        dialog->GetDlgItemText(IDC_MODEL_TITLE, text);
        // No model chosen yet counts as the wall.
        EXPECT_EQ(text, "Støttemur");
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_MODEL_WALL, IDC_MODEL_STRIP), IDC_MODEL_WALL);
        // CheckRadioButton changes the marks without telling the dialog. The click is therefore
        // sent by hand afterwards, as a user's click would send it, and that is what makes the
        // title follow the model.
        dialog->CheckRadioButton(IDC_MODEL_WALL, IDC_MODEL_STRIP, IDC_MODEL_STRIP);
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MODEL_STRIP, BN_CLICKED),
                            reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_MODEL_STRIP)->m_hWnd));
        dialog->GetDlgItemText(IDC_MODEL_TITLE, text);
        EXPECT_EQ(text, "Stripefundament");
        WindowPicture(dialog, "qvsoil-modell");
        // The title is typed after the model is chosen, since choosing a model writes that model's
        // standard title into the field.
        dialog->SetDlgItemText(IDC_MODEL_TITLE, "Lager på Åsen");
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_FILE_NEW);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    // The choice has to arrive in several places: the model in the run record, the typed title in
    // both the document and string 10 of the record, and the model's own name at the root of the
    // tree.
    EXPECT_EQ(document->GetRunRecord()->GetModel(), GT_MODEL_STRIP);
    EXPECT_EQ(document->GetTitle(), "Lager på Åsen");
    EXPECT_EQ(document->GetRunRecord()->GetString(10), "Lager på Åsen");
    ASSERT_FALSE(TreeTexts().empty());
    EXPECT_EQ(TreeTexts()[0], "Stripefundament");
    // The program remembers the model chosen last. The second dialog below depends on it when it
    // opens with the strip already marked.
    EXPECT_EQ(m_app->GetNewModel(), GT_MODEL_STRIP);
    // Cancel makes nothing.
    WhenModalLoopRuns([] {
        auto* dialog = OpenDialog<CModelDlg>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_MODEL_WALL, IDC_MODEL_STRIP), IDC_MODEL_STRIP);
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_FILE_NEW);
    // The count is still the one document from the first round, so the cancelled dialog added
    // none.
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(SoilProgram, ADocumentWithoutAChosenModelIsAWall)
{
    ASSERT_TRUE(Start());
    // A precondition of the test: -1 means that no model has been chosen since the start. With a
    // remembered model the new document would not exercise the fallback to the wall.
    ASSERT_EQ(m_app->GetNewModel(), -1);
    // Makes the document directly instead of through File New, so no dialog asks for the model.
    m_app->NewDocument(false);
    Process();
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetRunRecord()->GetModel(), GT_MODEL_WALL);
    EXPECT_NE(document->GetProblem(), nullptr);
    EXPECT_FALSE(TreeTexts().empty());
}

// Checks the marks with no document open and again with two open, where they have to follow the
// active document and not the first one.
TEST_F(SoilProgram, AModelCommandOpensANewDocumentAndMarksTheActiveModel)
{
    ASSERT_TRUE(Start());
    // No document: no mark.
    for (const UINT id : {ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_FOOTING, ID_QVSOIL_MODEL_STRIP}) {
        // Starts at -1, a value that is neither marked nor unmarked, so a command whose handler
        // leaves the mark alone fails the comparison with 0.
        int checked = -1;
        EXPECT_TRUE(IsEnabled(id, &checked));
        EXPECT_EQ(checked, 0) << id;
    }
    Command(ID_QVSOIL_MODEL_WALL);
    CQvSoilDoc* wall = ActiveDocument();
    ASSERT_NE(wall, nullptr);
    Command(ID_QVSOIL_MODEL_FOOTING);
    CQvSoilDoc* footing = ActiveDocument();
    ASSERT_NE(footing, nullptr);
    // The second command must make a document of its own. If it changed the first one instead,
    // both pointers would be equal and the wall would have become a footing.
    EXPECT_NE(footing, wall);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 2);
    EXPECT_EQ(wall->GetRunRecord()->GetModel(), GT_MODEL_WALL);
    EXPECT_EQ(footing->GetRunRecord()->GetModel(), GT_MODEL_FOOTING);
    EXPECT_EQ(footing->GetTitle(), "Rektangulært fundament");
    for (const UINT id : {ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_FOOTING, ID_QVSOIL_MODEL_STRIP}) {
        int checked = -1;
        IsEnabled(id, &checked);
        // The footing was opened last and is the active document, so its command has the mark 1
        // and the other two have 0.
        EXPECT_EQ(checked, id == ID_QVSOIL_MODEL_FOOTING ? 1 : 0) << id;
    }
    // Setting up the new document must not leave a step in its undo list, or the first Undo would
    // take away part of what the command made.
    EXPECT_TRUE(footing->GetUndoList()->GetUndoCount() == 0);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

// Needs an open document: the document icon is looked for on the active child window, which does
// not exist before a model command has run.
TEST_F(SoilProgram, ItsWindowsAndTheDesktopShowItsIconsAndItsDocumentType)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    ASSERT_NE(MainFrame()->MDIGetActive(), nullptr);
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->m_hWnd, IDR_QVSOIL_MAINFRAME));
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->MDIGetActive()->m_hWnd, IDR_QVSOIL_TYPE));
    EXPECT_TRUE(SaveIconPicture(IDR_QVSOIL_MAINFRAME, 128, TestOutputFolder() + "/qvsoil-icon.png"));
    EXPECT_TRUE(SaveIconPicture(IDR_QVSOIL_TYPE, 128, TestOutputFolder() + "/qvsoil-document-icon.png"));
    // The names looked for on the desktop, among them the document type and the extension without
    // its dot. The type's name returns in the file name of the MIME package read next.
    ExpectOnTheDesktop({"qvsoil", "Qvsoil", "vkalomodul8", "qv8"});
    const std::string mime = FileText(DesktopDataFolder() / "mime" / "packages" / "vkalo-vkalomodul8.xml");
    EXPECT_NE(mime.find("<comment>Qvsoil-dokument</comment>"), std::string::npos);
}

TEST_F(SoilProgram, TheDesktopClosesTheProgramWithEachModelsDocumentOpen)
{
    // The 0 stands for a round without a document, so closing is tried with the bare main window
    // as well as with a document of each model.
    const UINT commands[] = {0, ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_FOOTING, ID_QVSOIL_MODEL_STRIP};
    for (const UINT command : commands) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(Start());
        if (command != 0)
            Command(command);
        ASSERT_NE(MainFrame(), nullptr);
        // Alt+F4 or the close box: the window manager asks the window to
        // close; nothing to save, so the main window goes and the program
        // ends.
        CloseTestWindowFromDesktop(MainFrame()->m_hWnd);
        // The application object is still there after the window has closed, and its pointer to
        // the main window must have been cleared.
        EXPECT_EQ(m_app->m_pMainWnd, nullptr);
        EXPECT_TRUE(TestResponder().Shown().empty());
        // Ends this round's program so that Start can begin the next one afresh.
        Stop();
    }
}

namespace {

// The pixels (0xRRGGBB, rows from the top) of a registered bitmap of 24
// bits a pixel; empty when it is none.
std::vector<std::uint32_t> BitmapPixels(UINT id, int& width, int& height)
{
    std::size_t size = 0;
    const unsigned char* bytes = FindBitmapResource(id, &size);
    // A bitmap file begins with "BM" and has 14 + 40 = 54 bytes of headers, with the bits per
    // pixel at byte 28. The size is tested before the bytes are read, so a short resource is not
    // read past its end. On this return width and height stay as the caller set them.
    if (!bytes || size < 54 || bytes[0] != 'B' || bytes[1] != 'M' || bytes[28] != 24)
        return {};
    // Numbers in a bitmap file have their lowest byte first: the bytes D0 01 00 00 give 0x1D0,
    // which is 464.
    const auto read32 = [&](std::size_t at) {
        return static_cast<int>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24));
    };
    width = read32(18);
    height = read32(22);
    // Rows are padded to a multiple of four bytes. A row of 10 pixels has 30 bytes and takes (30 +
    // 3) & ~3 = 32; a row of 16 pixels has 48 and needs no padding.
    const int rowBytes = (width * 3 + 3) & ~3;
    const std::size_t offset = static_cast<std::size_t>(read32(10));
    // A negative height, which marks a bitmap stored from the top down, is turned away here, so
    // the loop below can rely on rows stored from the bottom up.
    if (width <= 0 || height <= 0 || offset + static_cast<std::size_t>(rowBytes * height) > size)
        return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        // The last row in the file is the top one. With a height of 15, y = 0 reads stored row 14
        // and y = 14 reads stored row 0.
        const unsigned char* row = bytes + offset + static_cast<std::size_t>((height - 1 - y) * rowBytes);
        // A pixel is stored as blue, green, red. Shifting the third byte highest gives 0xRRGGBB,
        // the reverse of the byte order in a COLORREF.
        for (int x = 0; x < width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16)));
    }
    return pixels;
}

} // namespace

TEST_F(SoilProgram, TheToolBarShowsAPictureAndTheTipOfEachCommand)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    CToolBar& bar = MainFrame()->GetToolBar();
    ASSERT_TRUE(bar.GetSafeHwnd());
    // The expected bar from left to right, where 0 is a separator. It has 36 entries, 7 of them
    // separators, which leaves 29 buttons with a picture.
    const std::vector<UINT> buttons = {
        ID_FILE_NEW,         ID_FILE_OPEN,         ID_FILE_SAVE,     0,
        ID_EDIT_CUT,         ID_EDIT_COPY,         ID_EDIT_PASTE,    0,
        ID_EDIT_UNDO,        ID_EDIT_REDO,         0,                ID_FILE_PRINT,
        ID_FILE_PRINT_PREVIEW, 0,                  ID_GT_MATERIAL,   ID_GT_GEOMETRY,
        ID_GT_SOIL,          ID_GT_GENERAL_BARS,   ID_GT_TENSION_ACROSS, ID_GT_TENSION_ALONG,
        ID_GT_EXTRA_BARS,    ID_GT_LOAD_CASES,     ID_GT_COMBINATIONS, 0,
        ID_QV_CALCULATE,     0,                    ID_GT_MINIMUM,    ID_GT_STABILITY,
        ID_GT_BEARING,       ID_GT_CAPACITY,       ID_GT_CRACKS,     ID_GT_COLUMN,
        ID_GT_PUNCHING,      0,                    ID_QV_HELP_PANE,  ID_APP_ABOUT,
    };
    ASSERT_EQ(bar.GetCount(), static_cast<int>(buttons.size()));
    // Counts the buttons met so far, separators left out. It gives the picture number expected for
    // the next button and, after the loop, the number of pictures the strip must hold.
    int images = 0;
    for (int i = 0; i < bar.GetCount(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(bar.GetItemID(i), buttons[static_cast<std::size_t>(i)]);
        if (buttons[static_cast<std::size_t>(i)] == ID_SEPARATOR)
            continue;
        // A picture of its own and no text label; the tip is the command's.
        UINT id = 0;
        UINT style = 0;
        int image = -1;
        bar.GetButtonInfo(i, id, style, image);
        // Separators take up a place on the bar but no picture. The cut button is at position 4
        // and must have picture 3, because one separator comes before it.
        EXPECT_EQ(image, images++);
        EXPECT_TRUE(bar.GetButtonText(i).IsEmpty()) << bar.GetButtonText(i).c_str();
        // Hovering is followed by leaving before the next button is tried, so one button's tip is
        // not still open when the next is asked for.
        const CString tip = HoverTestToolBarButton(bar.GetSafeHwnd(), id);
        LeaveTestToolBarButton(bar.GetSafeHwnd(), id);
        EXPECT_FALSE(tip.IsEmpty());
        EXPECT_EQ(tip, LoadStringLine(id, 1));
    }

    // The strip holds one picture for each button; each shows something
    // (not the transparent grey alone) and no two are alike.
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = BitmapPixels(IDR_QVSOIL_MAINFRAME, width, height);
    ASSERT_FALSE(pixels.empty());
    // With 29 buttons the strip must be 16 * 29 = 464 pixels wide. An extra or a missing picture
    // is caught here, before the loops below cut the strip up by that width.
    ASSERT_EQ(width, 16 * images);
    ASSERT_EQ(height, 15);
    std::vector<std::vector<std::uint32_t>> pictures(static_cast<std::size_t>(images));
    for (int n = 0; n < images; ++n) {
        // Cuts picture n out of the strip, row by row. Its pixel (x, y) is at y * width + 16 * n +
        // x, so the first pixel in the second row of picture 2 is at 464 + 32 = 496.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 16; ++x)
                pictures[static_cast<std::size_t>(n)].push_back(
                    pixels[static_cast<std::size_t>(y * width + 16 * n + x)]);
        const auto drawn = std::count_if(pictures[static_cast<std::size_t>(n)].begin(),
                                         pictures[static_cast<std::size_t>(n)].end(),
                                         [](std::uint32_t c) { return c != 0xC0C0C0; });
        // A picture has 16 * 15 = 240 pixels, and at least 20 of them must differ from the grey
        // background.
        EXPECT_GE(drawn, 20) << "picture " << n;
        // Compares with the pictures before this one, which covers each pair once.
        for (int m = 0; m < n; ++m)
            EXPECT_NE(pictures[static_cast<std::size_t>(m)], pictures[static_cast<std::size_t>(n)])
                << "pictures " << m << " and " << n;
    }
    // The whole bar in the picture, and the strip beside it to look at.
    MainFrame()->SetWindowPos(nullptr, 0, 0, 1000, 600, SWP_NOMOVE | SWP_NOZORDER);
    Process();
    WindowPicture(MainFrame(), "qvsoil-verktoylinje");
    std::size_t size = 0;
    // The same resource gave pixels above, so it is known to be found here. Its bytes are written
    // out unchanged, already being a complete bitmap file.
    const unsigned char* strip = FindBitmapResource(IDR_QVSOIL_MAINFRAME, &size);
    std::ofstream(std::filesystem::path(TestOutputFolder().c_str()) / "qvsoil-verktoylinje-bilder.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(strip), static_cast<std::streamsize>(size));
}

// The help pane docked at 160: none of its rows scrolls, empty or showing
// the geometry's sketch and texts, and each text fills its row.
TEST_F(SoilProgram, TheNarrowHelpPaneShowsItsRowsWhole)
{
    ASSERT_TRUE(Start());
    CHelpDockingWnd& pane = MainFrame()->GetHelpPaneWindow();
    // The empty pane has to come first: the document opened in the second round stays open, and
    // the pane could not be seen empty after it.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "a document" : "empty");
        if (shown)
            Command(ID_QVSOIL_MODEL_FOOTING);
        Process();
        CRect paneRect;
        pane.GetWindowRect(&paneRect);
        EXPECT_EQ(paneRect.Width(), 160);
        for (int row = 0; row < 3; ++row) {
            CWnd* view = pane.GetRowView(row);
            ASSERT_NE(view, nullptr);
            EXPECT_FALSE(view->GetStyle() & WS_HSCROLL) << row;
            EXPECT_FALSE(view->GetStyle() & WS_VSCROLL) << row;
            // The first row is checked for scroll bars alone; the text control looked up below is
            // expected in the other two rows.
            if (row == 0)
                continue;
            CRect client;
            view->GetClientRect(&client);
            CRect text;
            view->GetDlgItem(IDC_QV_HELP_TEXT)->GetWindowRect(&text);
            // Compares sizes and not positions, since one rectangle is in screen coordinates and
            // the other in the view's own.
            EXPECT_EQ(text.Width(), client.Width()) << row;
            EXPECT_EQ(text.Height(), client.Height()) << row;
        }
    }
}

namespace {

// Every item of the tree, depth first.
void CollectItems(CTreeItemRef item, std::vector<CTreeItemRef>& items)
{
    // The loop goes along the siblings and the recursion down to the children, so a parent comes
    // before its children and these before its next sibling. An empty tree has a null root and
    // adds nothing.
    for (; !item.IsNull(); item = item.GetNextSibling()) {
        items.push_back(item);
        CollectItems(item.GetChild(), items);
    }
}

// The classes the program file defines (its symbols), as names.
std::string DefinedSymbols(const char* programFile)
{
    // Stays empty when nm cannot be run or finds no symbols. The caller therefore looks first for
    // a symbol that must be there, so such a failure is not mistaken for missing views.
    std::string symbols;
    std::string command = "nm --defined-only --demangle '";
    command.append(programFile).append("' 2>/dev/null");
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Appends just the number of bytes read, as the buffer has no terminating zero. A read of
        // 0 ends the loop.
        for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            symbols.append(buffer, read);
        pclose(pipe);
    }
    return symbols;
}

// One command for each model. The trees differ between the models, so the views have to be
// gathered from all three.
const UINT kModelCommands[] = {ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_FOOTING, ID_QVSOIL_MODEL_STRIP};

} // namespace

TEST_F(SoilProgram, TheProgramHoldsTheViewOfEveryItemOfItsTrees)
{
    // The document finds its views by name: a class that nothing in the
    // program names otherwise is left out of the program, and its items
    // show nothing there (though here, where the tests name it, they do).
    const std::string symbols = DefinedSymbols(VKALO_PROGRAM_FILE);
    // The application class is certain to be in the program. If its symbol is not found, the
    // symbol list itself is at fault and the comparisons below would mean nothing.
    ASSERT_NE(symbols.find("CQvSoilApp::classCQvSoilApp"), std::string::npos) << VKALO_PROGRAM_FILE;
    ASSERT_TRUE(Start());
    std::set<std::string> views;
    for (const UINT command : kModelCommands) {
        Command(command);
        std::vector<CTreeItemRef> items;
        // The command has just opened a new document, so the active tree is the one of this
        // round's model.
        CollectItems(ActiveTree()->GetTreeCtrlEx().GetRootItem(), items);
        for (const CTreeItemRef& item : items) {
            const CQvChangeView* place = item.GetDescriptor();
            // Items without a descriptor, or whose descriptor names no view class, are passed
            // over. The set keeps a class name once, however many items share it.
            if (const CRuntimeClass* view = place ? place->GetViewClass() : nullptr)
                views.insert(view->m_lpszClassName);
        }
    }
    // Shows that the trees gave real view classes; with an empty set the loop below would pass
    // without testing anything.
    EXPECT_TRUE(views.count("CBMat2GeotView"));
    for (const std::string& view : views)
        EXPECT_NE(symbols.find(view + "::class" + view), std::string::npos) << view;
}

TEST_F(SoilProgram, TheMainFrameHasItsBars)
{
    ASSERT_TRUE(Start());
    CMainFrame* main = MainFrame();
    ASSERT_NE(main, nullptr);
    CToolBar& bar = main->GetToolBar();
    // Separators count as well: 29 buttons and 7 separators make 36, the same number as in the
    // button list of the tool bar test.
    EXPECT_EQ(bar.GetCount(), 36);
    EXPECT_EQ(bar.GetDlgCtrlID(), 59392);
    CString title;
    bar.GetWindowText(title);
    EXPECT_EQ(title, "Geoteknikk");
    EXPECT_EQ(main->GetStatusBar().GetCount(), 4);
    EXPECT_EQ(main->GetHelpPaneWindow().GetBarWidth(), 160);
    CRect pane;
    main->GetHelpPaneWindow().GetWindowRect(&pane);
    // The bar's own idea of its width and the width of its window on the screen are asked for
    // separately, and both must be 160.
    EXPECT_EQ(pane.Width(), 160);
    EXPECT_TRUE(main->GetHelpPaneWindow().IsWindowVisible());
    // The program is stopped before the profile is read, so that what it saves about its bars on
    // closing is there to be found.
    Stop();
    EXPECT_FALSE(CAppProfile::Instance().GetProfileString("MainToolBar", "Bars", "").IsEmpty());
}
