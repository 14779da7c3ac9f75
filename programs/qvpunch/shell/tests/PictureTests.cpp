// Pictures of the punching program's main window for the eye: the main
// window with every form (whose texts must all fit), every page of the
// report in the print preview of the main frame, and the program's icons.
#include "PunchProgram.h"

#include "framework/ui/CQvPrintView.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/testsupport/DesktopChecks.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CPreviewWnd.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/ui/tests/PunchPictureTest.h"

#include <filesystem>
#include <string>

namespace {

class Pictures : public PunchPictureTest<PunchProgram> {};

} // namespace

TEST_F(Pictures, TheMainWindowAndEveryForm)
{
    // The column is typed and calculated before the loop, so the result forms at the end of the
    // table are pictured with a finished calculation behind them. Any state other than 1 ends the
    // test before a picture is saved.
    TypeWorkedColumn();
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    // Each path names the tree items from the root down, and each name gives two files:
    // "qvpunch-geometri" becomes qvpunch-geometri.png of the whole main frame and
    // qvpunch-geometri-skjema.png of the form alone.
    const struct {
        std::initializer_list<const char*> path;
        const char* name;
    } forms[] = {
        {{"Gjennomlokking"}, "qvpunch-hovedvindu"},
        {{"Gjennomlokking", "Materialdata"}, "qvpunch-materialdata"},
        {{"Gjennomlokking", "Geometri"}, "qvpunch-geometri"},
        {{"Gjennomlokking", "Armering"}, "qvpunch-armering"},
        {{"Gjennomlokking", "Krefter"}, "qvpunch-krefter"},
        {{"Gjennomlokking", "Resultater", "Minimumsarmering"}, "qvpunch-minimumsarmering"},
        {{"Gjennomlokking", "Resultater", "Skjærarmering i X-retningen"}, "qvpunch-skjaerarmering-x"},
        {{"Gjennomlokking", "Resultater", "Skjærarmering i Z-retningen"}, "qvpunch-skjaerarmering-z"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // A missing item ends the test, because the pictures after it would show the former form
        // under the wrong name. The upper view is asked for again after each selection and not
        // kept from one round to the next.
        ASSERT_TRUE(SelectItem(form.path));
        CView* upper = UpperView();
        ASSERT_NE(upper, nullptr);
        upper->SetFocus();
        Repaint();
        // An empty list means that no text is cut off. As an expectation and not an assertion, it
        // lets the pictures be saved even when a text doesn't fit, so the failure can be looked
        // at.
        EXPECT_EQ(Clipped(*upper, true), std::vector<std::string>{});
        SaveViewPicture(*MainFrame(), (std::string(form.name) + ".png").c_str());
        SaveViewPicture(*upper, (std::string(form.name) + "-skjema.png").c_str());
    }
}

TEST_F(Pictures, EveryPageOfTheReportInThePreview)
{
    TypeWorkedColumn();
    CStatGjenPlate* model = Run()->GetPlateModel();
    // Two plate edges are added to the worked column, each with its flag and its distance: 500 to
    // the right and -500 at the top. This comes before the calculation, so that the report covers
    // them.
    model->SetInt(1, kTyped, nullptr, SP_HAS_RIGHT);
    model->SetFloat(500.0f, kTyped, nullptr, SP_RIGHT);
    model->SetInt(1, kTyped, nullptr, SP_HAS_TOP);
    model->SetFloat(-500.0f, kTyped, nullptr, SP_TOP);
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    Command(ID_FILE_PRINT_PREVIEW);
    CQvPrintView* view = MainFrame()->GetPrintView();
    ASSERT_NE(view, nullptr);
    CPreviewWnd* preview = CPreviewWnd::ForView(view);
    ASSERT_NE(preview, nullptr);
    preview->SetPagesShown(1);
    int pages = 0;
    // Pages count from 1, and the first number that GoToPage refuses ends the loop. If even page 1
    // is refused, the count stays 0 and the check for at least five pages fails.
    for (UINT page = 1; preview->GoToPage(page); ++page) {
        // Waiting events are handled first, so that the picture shows the page just turned to.
        ProcessTestEvents();
        SaveViewPicture(*preview, ("qvpunch-forhandsvisning-side-" + std::to_string(page) + ".png").c_str());
        ++pages;
    }
    EXPECT_GE(pages, 5);
    preview->Close();
    Process();
    EXPECT_EQ(CPreviewWnd::ForView(view), nullptr);
}

// The desktop opens .qv4 files with the program: their file type with the
// documents' drawn icon, and the program's entry with its own, as SVG.
TEST_F(Pictures, TheProgramsIcons)
{
    EXPECT_TRUE(SaveIconPicture(IDR_MAINFRAME, 48, TestOutputFolder() + "/qvpunch-ikon.png"));
    EXPECT_TRUE(SaveIconPicture(IDR_GJENTYPE, 48, TestOutputFolder() + "/qvpunch-dokumentikon.png"));
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->m_hWnd, IDR_MAINFRAME));

    ExpectOnTheDesktop({"qvpunch", "QvPunch", "vkalomodul4", "qv4"});
    const std::filesystem::path data = DesktopDataFolder();
    const std::string entry = FileText(data / "applications" / "vkalo-qvpunch.desktop");
    // The searched text begins with the quote that closes the program's path and ends with the
    // line, so %f, the one file to open, must be the last argument.
    EXPECT_NE(entry.find("\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=application/x-vkalomodul4;\n"), std::string::npos) << entry;
    // The type's name ties the two files together: the entry lists application/x-vkalomodul4, and
    // the package read here describes that type to the desktop.
    const std::string mime = FileText(data / "mime" / "packages" / "vkalo-vkalomodul4.xml");
    EXPECT_NE(mime.find("<comment>QvPunch Dokument</comment>"), std::string::npos) << mime;
}
