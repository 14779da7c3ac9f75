// Pictures of the punching program for the eye: the main window, every
// form and dialog (whose texts must all fit), the graphic window in each
// edit mode, the sketches of the help pane with an element highlighted,
// every page of the report in the print preview, and the program's icons.
#include "PunchProgram.h"

#include "concrete/plates/CQvFlateRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvPrintView.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/testsupport/DesktopChecks.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/dialog/CTreeCtrl.h"
#include "platform/window/CPreviewWnd.h"
#include "programs/qvpunch/ui/CGGeomAlfaView.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/ui/CGjenLastflateProp.h"
#include "programs/qvpunch/ui/CGjenPlatekantProp.h"
#include "programs/qvpunch/ui/CGjenUtsDlg.h"
#include "programs/qvpunch/ui/CGjenUtsparProp.h"
#include "programs/qvpunch/shell/CMainFrame.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <filesystem>
#include <functional>
#include <string>

namespace {

class Pictures : public PunchProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        Enlarge();
    }

    // The window's visible children whose text does not fit, or (for a
    // window that does not scroll) that reach beyond its client area.
    static std::vector<std::string> Clipped(CWnd& window, bool scrolls = false)
    {
        CRect client;
        window.GetClientRect(&client);
        std::vector<std::string> texts;
        for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            if (!(child->GetStyle() & WS_VISIBLE))
                continue;
            CRect place;
            child->GetWindowRect(&place);
            window.ScreenToClient(&place);
            const bool inside = scrolls || (place.left >= client.left && place.top >= client.top &&
                                            place.right <= client.right && place.bottom <= client.bottom);
            if (TestTextFits(child->m_hWnd) && inside)
                continue;
            CString text;
            child->GetWindowText(text);
            texts.emplace_back(std::to_string(child->GetDlgCtrlID()) + " \"" + text.c_str() + "\"" +
                               (inside ? "" : " outside"));
        }
        return texts;
    }

    // The window and all its children painted afresh.
    static void RepaintAll(CWnd& window)
    {
        window.Invalidate();
        for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            RepaintAll(*child);
        window.UpdateWindow();
        Process();
    }

    static void RunDialog(CDialog& dialog, const std::function<void(CDialog&)>& work)
    {
        WhenModalLoopRuns([&] {
            work(dialog);
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
    }

    void Repaint() { RepaintAll(*MainFrame()); }
};

} // namespace

TEST_F(Pictures, TheMainWindowAndEveryForm)
{
    TypeWorkedColumn();
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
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
        ASSERT_TRUE(SelectItem(form.path));
        CView* upper = UpperView();
        ASSERT_NE(upper, nullptr);
        upper->SetFocus();
        Repaint();
        EXPECT_EQ(Clipped(*upper, true), std::vector<std::string>{});
        SaveViewPicture(*MainFrame(), (std::string(form.name) + ".png").c_str());
        SaveViewPicture(*upper, (std::string(form.name) + "-skjema.png").c_str());
    }
}

TEST_F(Pictures, EveryDialog)
{
    CbGjenUtsparList* openings = Run()->GetOpenings();
    openings->AddTail(nullptr);
    static_cast<CQvFlateRec*>(openings->GetAt(0))->SetShape(GF_RECTANGLE, 200.0, 100.0, 500.0, -300.0);
    const auto look = [&](CDialog& dialog, const char* name) {
        RunDialog(dialog, [&](CDialog& d) {
            RepaintAll(d);
            EXPECT_EQ(Clipped(d), std::vector<std::string>{}) << name;
            SaveViewPicture(d, name);
        });
    };
    CGjenLastflateProp area(MainFrame());
    area.SetDocument(ActiveDocument());
    look(area, "qvpunch-dialog-lastflate.png");
    CGjenPlatekantProp edge(2, MainFrame());
    edge.SetDocument(ActiveDocument());
    look(edge, "qvpunch-dialog-platekant.png");
    CGjenUtsparProp opening(0, TRUE, MainFrame());
    opening.SetDocument(ActiveDocument());
    look(opening, "qvpunch-dialog-utsparing.png");
    CGjenUtsDlg contents(MainFrame());
    contents.SetDocument(ActiveDocument());
    look(contents, "qvpunch-dialog-utskrift.png");
    // Every node of the print tree shows its whole text.
    RunDialog(contents, [&](CDialog& d) {
        auto* tree = dynamic_cast<CTreeCtrl*>(d.GetDlgItem(IDC_QP_PRINT_TREE));
        ASSERT_NE(tree, nullptr);
        CRect client;
        tree->GetClientRect(&client);
        int nodes = 0;
        for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextVisibleItem(item), ++nodes) {
            CRect text;
            ASSERT_TRUE(tree->GetItemRect(item, &text, TRUE));
            EXPECT_LE(text.right, client.right) << tree->GetItemText(item).c_str();
        }
        EXPECT_EQ(nodes, 12);
    });
}

TEST_F(Pictures, TheGraphicWindowInEachMode)
{
    CStatGjenPlate* model = Run()->GetPlateModel();
    model->SetInt(1, kTyped, nullptr, SP_HAS_LEFT);
    model->SetFloat(-600.0f, kTyped, nullptr, SP_LEFT);
    model->SetInt(1, kTyped, nullptr, SP_HAS_TOP);
    model->SetFloat(-500.0f, kTyped, nullptr, SP_TOP);
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Geometri"}));
    ASSERT_NE(GraphicFrame(), nullptr);
    // A circular opening placed by its tool, the load area selected.
    Command(ID_QP_MODE_CIRCLE_OPENING);
    GraphicView()->UpdateWindow();
    ClickTestMouse(GraphicView()->m_hWnd, Figure()->ModelToClient(CQvPoint(450, -300)), {.inSteps = true});
    Process();
    ASSERT_EQ(Run()->GetOpenings()->GetCount(), 1);
    Command(ID_QP_MODE_SELECT);
    ClickTestMouse(GraphicView()->m_hWnd, Figure()->ModelToClient(CQvPoint(0, 0)), {.inSteps = true});
    Process();
    const struct {
        UINT command;
        const char* name;
    } modes[] = {
        {ID_QP_MODE_SELECT, "qvpunch-grafisk-velg.png"},
        {ID_QP_MODE_RECT_COLUMN, "qvpunch-grafisk-rektangulaer-soyle.png"},
        {ID_QP_MODE_CIRCLE_COLUMN, "qvpunch-grafisk-sirkulaer-soyle.png"},
        {ID_QP_MODE_EDGE_X, "qvpunch-grafisk-platekant-x.png"},
        {ID_QP_MODE_EDGE_Z, "qvpunch-grafisk-platekant-z.png"},
        {ID_QP_MODE_RECT_OPENING, "qvpunch-grafisk-rektangulaer-utsparing.png"},
        {ID_QP_MODE_CIRCLE_OPENING, "qvpunch-grafisk-sirkulaer-utsparing.png"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        Command(mode.command);
        EXPECT_EQ(Checked(mode.command), 1);
        // The cursor over the load area's centre.
        CGjenGrafiskFrame* frame = GraphicFrame();
        const CPoint centre = Figure()->ModelToClient(CQvPoint(0, 0));
        frame->UpdateRulers(0, centre.x, centre.y);
        Repaint();
        SaveViewPicture(*frame, mode.name);
    }
}

TEST_F(Pictures, TheSketchesWithTheirFocusedElement)
{
    CHelpDockingWnd& pane = MainFrame()->GetHelpPaneWindow();
    const auto focus = [&](CWnd& form, int id, const char* name) {
        CWnd* control = form.GetDlgItem(id);
        ASSERT_NE(control, nullptr) << name;
        control->SetFocus();
        Process();
        ASSERT_NE(pane.GetRowView(0), nullptr);
        RepaintAll(pane);
        SaveViewPicture(pane, name);
    };
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Geometri"}));
    CView* geometry = UpperView();
    ClickTestWindow(geometry->GetDlgItem(IDC_QP_HAS_X1)->m_hWnd);
    Process();
    focus(*geometry, IDC_QP_X1, "qvpunch-skisse-geometri-x1.png");
    focus(*geometry, IDC_QP_H, "qvpunch-skisse-geometri-h.png");
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Krefter"}));
    focus(*UpperView(), IDC_QP_FORCES_GRID, "qvpunch-skisse-krefter.png");
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Armering"}));
    focus(*UpperView(), IDC_QP_TENSION_Z_GRID, "qvpunch-skisse-strekkarmering-z.png");
}

TEST_F(Pictures, EveryPageOfTheReportInThePreview)
{
    TypeWorkedColumn();
    CStatGjenPlate* model = Run()->GetPlateModel();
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
    for (UINT page = 1; preview->GoToPage(page); ++page) {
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
    EXPECT_NE(entry.find("\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=application/x-vkalomodul4;\n"), std::string::npos) << entry;
    const std::string mime = FileText(data / "mime" / "packages" / "vkalo-vkalomodul4.xml");
    EXPECT_NE(mime.find("<comment>QvPunch Dokument</comment>"), std::string::npos) << mime;
}
