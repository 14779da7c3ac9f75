// An MDI program: main frame with menu, tool bar and status bar, documents
// opened through a template in child frames with their views, commands
// routed view - document - frame - application, update handlers deciding
// what runs, and the recent files on the File menu.
#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "platform/app/CDocument.h"
#include "platform/base/CFile.h"
#include "platform/dialog/CFileDialog.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/CMenu.h"
#include "platform/app/CMultiDocTemplate.h"
#include "platform/app/CRecentFileList.h"
#include "platform/window/CStatusBar.h"
#include "platform/window/CToolBar.h"
#include "platform/window/CView.h"
#include "platform/window/WindowHandle.h"
#include "platform/app/CWinApp.h"
#include "platform/qt/QtMenus.h"
#include "platform/qt/QtWindow.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <string>
#include <vector>

using namespace vkalo::qt;

namespace {

// Drives a small beam program end to end and checks what the user would see in the real Qt
// widgets. The fixture registers texts, menus, keys and tool bar as resources, then builds the
// application, its document template and the main frame, so each test starts with an empty,
// visible frame. Tests act through window messages, menu actions or simulated mouse and key input,
// then let Qt process its events before they look at the result. The small document, view, frame
// and application classes share one log of handler names, which shows who took a routed command.
// Menu states are only current after a popup is prepared, and tool bar states after an idle run.
constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT IDR_BEAMTYPE = 3;
constexpr UINT ID_CALCULATE = 26080;
constexpr UINT ID_ROUTE_VIEW = 40101; // handled by view, document, frames and application
// The five route ids must stay consecutive and in this order, because the message maps below take
// them as ranges starting at ID_ROUTE_VIEW. 40103, for example, lies in the ranges of the child
// frame, the main frame and the application, but not in those of the view and the document.
constexpr UINT ID_ROUTE_DOC = 40102;
constexpr UINT ID_ROUTE_CHILD = 40103;
constexpr UINT ID_ROUTE_MAIN = 40104;
constexpr UINT ID_ROUTE_APP = 40105;

// Log of the handlers that ran, in order. It lives as long as the process, so entries would carry
// over from one test to the next; the fixture clears it, and the routing test clears it before
// each command.
std::vector<std::string>& Ran()
{
    static std::vector<std::string> ran;
    return ran;
}

// In a command's text the part before the line break is the status bar prompt and the part after
// it the tool tip. The document type's text is a list of fields separated by line breaks; its
// second field, "qvdok", plus a running number gives the titles "qvdok1", "qvdok2".
const StringTableEntry kTexts[] = {
    {57344, "Bjelkeprogram"},
    {IDR_MAINFRAME, "Bjelkeprogram"},
    {IDR_BEAMTYPE, "\nqvdok\nQvdok\nDokument (*.qv3)\n.qv3\nVkaloModul3\nQvBeam Dokument"},
    {ID_FILE_NEW, "Lag et nytt dokument\nNytt"},
    {ID_FILE_OPEN, "Åpne et dokument som finnes\nÅpne"},
    {ID_FILE_SAVE, "Lagre dokumentet\nLagre"},
    {ID_CALCULATE, "Beregn bjelken med gjeldende lastkombinasjoner\nBeregning"},
    {ID_EDIT_UNDO, "Angre siste handling\nAngre"},
};

// The first number is the depth: 0 puts an item on the menu bar, 1 puts it in the popup above it.
// This menu shows while no document is open.
const MenuTemplateItem kMainMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_MRU_FILE1, "Siste fil"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
    {0, MF_POPUP, 0, "&Hjelp"},
    {1, 0, ID_APP_ABOUT, "&Om Bjelkeprogram..."},
};

// Replaces the main menu while a document is active. The tests find its popups by their exact
// titles, ampersand included. Item 40999 is there because no class handles it, so it must show
// disabled. The window list at the end of "&Vindu" is added at run time, after the two items given
// here.
const MenuTemplateItem kBeamMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},
    {1, 0, ID_FILE_SAVE, "La&gre\tCtrl+S"},
    {1, 0, ID_FILE_CLOSE, "&Lukk"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_MRU_FILE1, "Siste fil"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
    {0, MF_POPUP, 0, "&Rediger"},
    {1, 0, ID_EDIT_UNDO, "&Angre\tCtrl+Z"},
    {0, MF_POPUP, 0, "&Beregning"},
    {1, 0, ID_CALCULATE, "B&eregning...\tF9"},
    {1, 0, 40999, "Uten behandler"},
    {0, MF_POPUP, 0, "&Vindu"},
    {1, 0, ID_WINDOW_CASCADE, "&Overlappet"},
    {1, 0, ID_WINDOW_TILE_HORZ, "&Side ved side"},
};

// Registered for both the main frame and the document type. F9 leads to the same command id as the
// menu item and the tool bar button, so one update handler governs all three.
const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY, VK_F9, ID_CALCULATE},
};

// A separator takes no image: the five entries use four images, and ID_CALCULATE, fifth in the
// list, gets the fourth one.
const UINT kButtons[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_CALCULATE};
// The leading separator is pane 0, where prompts and messages show; "CAP" is therefore pane 1.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// Four 16 x 15 button images drawn for the test, as a BMP file.
const QByteArray& ButtonImages()
{
    // Built once and kept in a static, so the pointer and size given to RegisterBitmapResource
    // stay valid and are the same for each fixture.
    static const QByteArray bytes = [] {
        QImage strip(64, 15, QImage::Format_RGB32);
        strip.fill(QColor(192, 192, 192));
        QPainter painter(&strip);
        const QColor colours[] = {Qt::darkBlue, Qt::darkYellow, Qt::darkGreen, Qt::darkRed};
        for (int i = 0; i < 4; ++i) {
            painter.setPen(Qt::black);
            painter.setBrush(colours[i]);
            // Each picture keeps within its own 16 pixel cell. For i = 3 the cell covers columns
            // 48 to 63; the rectangle starts at 50 and, as the outline adds one pixel to the width
            // of 11, ends at 61.
            painter.drawRect(i * 16 + 2, 2, 11, 10);
        }
        // Drawing must be finished before the image is saved, as the painter would still be active
        // on it otherwise.
        painter.end();
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        strip.save(&buffer, "BMP");
        return data;
    }();
    return bytes;
}

// Document whose public members let a test steer the update handlers and count how often the
// calculation command really ran.
class CBeamDoc : public CDocument {
    DECLARE_DYNCREATE(CBeamDoc)
public:
    // Starts FALSE, so the calculation is disabled in a new document. A change shows only after
    // the next popup opening or idle run, when the update handler reads it again.
    BOOL m_canCalculate = FALSE;
    int m_calculations = 0;
    // The update handler hands this over whole, so it must carry the tab and the key text too; the
    // text from the menu table is replaced, not extended.
    CString m_undoText = "Angre skriving\tCtrl+Z";

protected:
    // Counts instead of calculating, so a test can tell a command that ran once from one that ran
    // twice or not at all.
    void OnCalculate() { ++m_calculations; }
    void OnUpdateCalculate(CCmdUI* pCmdUI) { pCmdUI->Enable(m_canCalculate); }
    void OnUpdateUndo(CCmdUI* pCmdUI)
    {
        pCmdUI->SetText(m_undoText);
        pCmdUI->Enable(TRUE);
    }
    void OnUndo() {}
    // The range map entry passes the command id, which is not needed: the log records who handled
    // the command, and the test knows which one it sent.
    void OnRoute(UINT) { Ran().push_back("document"); }
    DECLARE_MESSAGE_MAP()
};
// The runtime class made here lets the template create the document by class. In the map below,
// the route range covers 40101 and 40102; the first reaches the document only if the view has let
// it pass.
IMPLEMENT_DYNCREATE(CBeamDoc, CDocument)
BEGIN_MESSAGE_MAP(CBeamDoc, CDocument)
    ON_COMMAND(ID_CALCULATE, OnCalculate)
    ON_UPDATE_COMMAND_UI(ID_CALCULATE, OnUpdateCalculate)
    ON_COMMAND(ID_EDIT_UNDO, OnUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
    ON_COMMAND_RANGE(ID_ROUTE_VIEW, ID_ROUTE_DOC, OnRoute)
END_MESSAGE_MAP()

class CBeamView : public CView {
    // First in the routing order. It handles a single route id, so the other four must travel on
    // to the document, the frames or the application.
    DECLARE_DYNCREATE(CBeamView)
protected:
    void OnRoute() { Ran().push_back("view"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CBeamView, CView)
BEGIN_MESSAGE_MAP(CBeamView, CView)
    ON_COMMAND(ID_ROUTE_VIEW, OnRoute)
END_MESSAGE_MAP()

class CBeamChildFrame : public CMDIChildWnd {
    // Stands between document and main frame in the routing. Its range includes the ids of the
    // view and the document, so a wrong order would show up as "child frame" in the log.
    DECLARE_DYNCREATE(CBeamChildFrame)
protected:
    void OnRoute(UINT) { Ran().push_back("child frame"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CBeamChildFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CBeamChildFrame, CMDIChildWnd)
    ON_COMMAND_RANGE(ID_ROUTE_VIEW, ID_ROUTE_CHILD, OnRoute)
END_MESSAGE_MAP()

class CBeamMainFrame : public CMDIFrameWnd {
    // Main frame that owns its bars as members, so they exist before the window is created and as
    // long as the frame object does.
    DECLARE_DYNCREATE(CBeamMainFrame)
public:
    CToolBar m_toolBar;
    CStatusBar m_statusBar;

protected:
    // Runs while LoadFrame creates the window. Returning -1 makes the creation fail, which the
    // fixture sees as a failed LoadFrame.
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        // The base class sets up the frame first; the bars are then created as children of that
        // window.
        if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The order of the two calls matters: buttons can only be loaded into a tool bar that has
        // a window, and the || skips the loading when the creation failed.
        if (!m_toolBar.CreateEx(this, 0, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
            !m_toolBar.LoadToolBar(IDR_MAINFRAME))
            return -1;
        m_toolBar.SetWindowText("Hovedverktøy");
        if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(kIndicators, 4))
            return -1;
        // Both the bar and the frame must allow docking before the bar is docked.
        m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_toolBar);
        return 0;
    }
    void OnRoute(UINT) { Ran().push_back("main frame"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CBeamMainFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(CBeamMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(ID_ROUTE_VIEW, ID_ROUTE_MAIN, OnRoute)
END_MESSAGE_MAP()

class CBeamApp : public CWinApp {
public:
    CBeamApp() : CWinApp("Bjelkeprogram") {}

protected:
    void OnRoute(UINT) { Ran().push_back("application"); }
    DECLARE_MESSAGE_MAP()
};
// The File menu's New and Open reach the base class only through these entries; NewDocument and
// the open dialog test depend on them. The route range covers all five ids, so the application
// would log any command that the others let pass.
BEGIN_MESSAGE_MAP(CBeamApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND_RANGE(ID_ROUTE_VIEW, ID_ROUTE_APP, OnRoute)
END_MESSAGE_MAP()

class MDIProgram : public testing::Test {
protected:
    // Resources come first, since LoadFrame looks up menu, keys, title and tool bar by
    // IDR_MAINFRAME, and the template uses IDR_BEAMTYPE for its menu and texts.
    MDIProgram()
    {
        Ran().clear();
        CStringTableRegistry::Register(kTexts);
        RegisterMenuResource(IDR_MAINFRAME, kMainMenu);
        RegisterMenuResource(IDR_BEAMTYPE, kBeamMenu);
        RegisterAcceleratorResource(IDR_MAINFRAME, kKeys);
        RegisterAcceleratorResource(IDR_BEAMTYPE, kKeys);
        RegisterBitmapResource(IDR_MAINFRAME, reinterpret_cast<const unsigned char*>(ButtonImages().constData()),
                               static_cast<std::size_t>(ButtonImages().size()));
        // Cell size 16 x 15 must match the image strip, and 5 counts the entries of kButtons with
        // the separator.
        RegisterToolBarResource(IDR_MAINFRAME, ToolBarResource{16, 15, kButtons, 5});
        // Limits the recent files to four; the recent files test saves five to go past the limit.
        m_app.LoadStdProfileSettings(4);
        m_app.AddDocTemplate(new CMultiDocTemplate(IDR_BEAMTYPE, RUNTIME_CLASS(CBeamDoc), RUNTIME_CLASS(CBeamChildFrame),
                                                   RUNTIME_CLASS(CBeamView)));
        m_main = new CBeamMainFrame;
        // EXPECT, not ASSERT, because the fatal form returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(m_main->LoadFrame(IDR_MAINFRAME));
        m_app.m_pMainWnd = m_main;
        m_main->MoveWindow(40, 40, 760, 520);
        m_main->ShowWindow(SW_SHOW);
        Process();
    }
    // Documents are closed while their main frame still exists, then the frame is destroyed. The
    // test skips both when the application no longer has a main window.
    ~MDIProgram() override
    {
        if (m_app.m_pMainWnd) {
            m_app.CloseAllDocuments(FALSE);
            m_app.m_pMainWnd->DestroyWindow();
        }
        Process();
        // Pairs with the Register call in the constructor, so the table is not left registered
        // between tests.
        CStringTableRegistry::Unregister(kTexts);
    }

    // Handling one event can post others, such as layout, show and paint requests, so several
    // rounds are run to let the widgets settle.
    static void Process()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Goes through the File New command, as a user would, and so also tests its routing. The new
    // window is expected to be active; with no active child the result is null. The cast holds
    // because the only template creates CBeamDoc.
    CBeamDoc* NewDocument()
    {
        m_main->SendMessage(WM_COMMAND, ID_FILE_NEW);
        Process();
        CMDIChildWnd* child = m_main->MDIGetActive();
        return child ? static_cast<CBeamDoc*>(child->GetActiveDocument()) : nullptr;
    }

    QMainWindow* MainWindow() const { return qobject_cast<QMainWindow*>(QtOuterWidgetOf(m_main->m_hWnd)); }

    // The popup of a menu bar item, after its update handlers ran.
    QMenu* OpenedPopup(const QString& title)
    {
        // Titles are compared as written in the menu table, with the ampersand. A missing bar or
        // title gives null.
        QMenuBar* bar = QtMenuBarOf(m_main->m_hWnd);
        if (!bar)
            return nullptr;
        for (QAction* action : bar->actions()) {
            if (action->text() == title && action->menu()) {
                // Runs the update handlers against the present state. A test that changes the
                // document must call OpenedPopup again to see the effect.
                PrepareQtPopup(action->menu(), m_main->m_hWnd, 0);
                return action->menu();
            }
        }
        return nullptr;
    }

    // Looks at the menu's own items only, not in submenus. An action without data reads as id 0,
    // so a search for 0 could find a separator.
    static QAction* FindAction(QMenu* menu, UINT id)
    {
        for (QAction* action : menu->actions()) {
            if (action->data().toUInt() == id)
                return action;
        }
        return nullptr;
    }

    CBeamApp m_app;
    // Ended through DestroyWindow in the destructor; the fixture does not delete it.
    CBeamMainFrame* m_main = nullptr;
};

} // namespace

// Follows the links between frame, view and document in both directions, then checks what shows:
// titles, the number of document windows and the menu that goes with the active document.
TEST_F(MDIProgram, TemplateOpensADocumentInAChildFrameWithItsView)
{
    EXPECT_EQ(m_main->GetClassName(), "AfxMDIFrame");
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Bjelkeprogram"));
    EXPECT_NE(MainWindow()->findChild<QStatusBar*>(), nullptr);
    EXPECT_NE(MainWindow()->findChild<QToolBar*>(), nullptr);

    CBeamDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CMDIChildWnd* child = m_main->MDIGetActive();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsKindOf(RUNTIME_CLASS(CBeamChildFrame)));
    CView* view = child->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CBeamView)));
    EXPECT_EQ(view->GetDocument(), document);
    EXPECT_EQ(view->GetParentFrame(), child);
    EXPECT_EQ(child->GetMDIFrame(), m_main);
    EXPECT_TRUE(view->IsWindowVisible());
    CString title;
    child->GetWindowText(title);
    EXPECT_EQ(title, "qvdok1");
    // The main title joins the program's name and the active document's title.
    EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Bjelkeprogram - qvdok1"));
    EXPECT_EQ(MainWindow()->findChild<QMdiArea*>()->subWindowList().size(), 1);

    // The document's menu shows while it is active.
    QMenuBar* bar = QtMenuBarOf(m_main->m_hWnd);
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&Fil", "&Rediger", "&Beregning", "&Vindu"}));

    // A second document gets the next title; closing both leaves the
    // frame's own menu.
    CBeamDoc* second = NewDocument();
    ASSERT_NE(second, nullptr);
    // The number counts on within the run of the application: the first document was "qvdok1".
    EXPECT_EQ(second->GetTitle(), "qvdok2");
    EXPECT_EQ(m_main->MDIGetActive()->GetActiveDocument(), second);
    m_app.CloseAllDocuments(FALSE);
    Process();
    EXPECT_EQ(m_main->MDIGetActive(), nullptr);
    // The bar pointer from above is still used: the same menu bar is filled anew when the menu
    // changes.
    titles.clear();
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&Fil", "&Hjelp"}));
}

// File Open runs a modal dialog, so SendMessage returns only after the dialog closes. A timer
// ticking inside that modal loop therefore notes the dialog's properties and closes it.
TEST_F(MDIProgram, TheOpenDialogStandsAboveTheMainWindowWithOrWithoutADocument)
{
    // The screen's own dialog, whatever the test main set up.
    IFileDialogPresenter* previous = SetFileDialogPresenter(nullptr);
    for (const int documents : {0, 1, 2}) {
        SCOPED_TRACE(documents);
        // Documents stay open from one round to the next, so each round adds only the one that is
        // missing.
        while (m_app.GetOpenDocumentCount() < documents)
            ASSERT_NE(NewDocument(), nullptr);
        // The defaults describe a dialog that was never seen, so a value left over from an earlier
        // round cannot pass for a new one.
        struct Seen {
            bool shown = false;
            QWidget* parent = nullptr;
            QWindow* transientParent = nullptr;
            Qt::WindowModality modality = Qt::NonModal;
            bool active = false;
        } seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                // Hidden dialogs are passed over; the next tick looks again.
                if (!dialog || !dialog->isVisible())
                    continue;
                seen.shown = true;
                seen.parent = dialog->parentWidget();
                // The native window may not exist yet, hence the test for null before asking for
                // its parent.
                seen.transientParent = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
                seen.modality = dialog->windowModality();
                seen.active = QApplication::activeModalWidget() == dialog;
                // Ends the modal loop as Cancel does; without it the test would hang in
                // SendMessage.
                dialog->reject();
            }
        });
        poll.start(20);
        m_main->SendMessage(WM_COMMAND, ID_FILE_OPEN);
        poll.stop();
        Process();
        // Checked first, as the values below mean nothing if no dialog was found.
        ASSERT_TRUE(seen.shown);
        // It belongs to the main window itself, not to the document area
        // or a document's window, so the window manager keeps it above.
        EXPECT_EQ(seen.parent, MainWindow());
        ASSERT_NE(MainWindow(), nullptr);
        EXPECT_EQ(seen.transientParent, MainWindow()->windowHandle());
        EXPECT_EQ(seen.modality, Qt::ApplicationModal);
        EXPECT_TRUE(seen.active);
    }
    // The presenter is global, so the previous one is put back for the tests that follow.
    SetFileDialogPresenter(previous);
}

// Each id is also handled by the classes later in the order. For ID_ROUTE_CHILD, view and document
// have no entry, the child frame takes it, and main frame and application could but must not be
// asked.
TEST_F(MDIProgram, CommandIsOfferedToViewDocumentFrameAndApplicationInThatOrder)
{
    ASSERT_NE(NewDocument(), nullptr);
    const struct {
        UINT id;
        const char* handler;
    } cases[] = {{ID_ROUTE_VIEW, "view"},
                 {ID_ROUTE_DOC, "document"},
                 {ID_ROUTE_CHILD, "child frame"},
                 {ID_ROUTE_MAIN, "main frame"},
                 {ID_ROUTE_APP, "application"}};
    for (const auto& entry : cases) {
        Ran().clear();
        m_main->SendMessage(WM_COMMAND, entry.id);
        // The log must hold exactly one name: a second one would mean the command went on after it
        // was handled.
        EXPECT_EQ(Ran(), (std::vector<std::string>{entry.handler})) << entry.id;
    }
}

// Tries the command by menu item, by message and by key, first with the document refusing it and
// then allowing it.
TEST_F(MDIProgram, DisabledCommandRunsNeitherFromItsMenuItemNorItsKey)
{
    CBeamDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    QMenu* calculation = OpenedPopup(QStringLiteral("&Beregning"));
    ASSERT_NE(calculation, nullptr);
    QAction* item = FindAction(calculation, ID_CALCULATE);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(FindAction(calculation, 40999)->isEnabled()); // no handler anywhere

    // Neither the menu command nor the accelerator runs it...
    item->trigger();
    // A disabled Qt action ignores trigger() by itself. The message goes past the action, so the
    // program's own check of the update handler has to stop it.
    m_main->SendMessage(WM_COMMAND, ID_CALCULATE);
    QWidget* view = QtWidgetOf(m_main->MDIGetActive()->GetActiveView());
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    // Sent straight to the view's widget, where typed keys arrive while a document is active.
    QCoreApplication::sendEvent(view, &f9);
    Process();
    EXPECT_EQ(document->m_calculations, 0);

    // ...until its update handler enables it.
    document->m_canCalculate = TRUE;
    // The popup is opened again because m_canCalculate is read only when the update handlers run.
    calculation = OpenedPopup(QStringLiteral("&Beregning"));
    item = FindAction(calculation, ID_CALCULATE);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    Process();
    QCoreApplication::sendEvent(view, &f9);
    Process();
    // One run from the menu item and one from F9; a count of 3 would mean that one of them ran the
    // command twice.
    EXPECT_EQ(document->m_calculations, 2);
}

// The text comes from the document at each opening, so a changed m_undoText replaces the earlier
// one in the same menu item.
TEST_F(MDIProgram, UpdateHandlerSetsTheMenuItemText)
{
    CBeamDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    QMenu* edit = OpenedPopup(QStringLiteral("&Rediger"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(FindAction(edit, ID_EDIT_UNDO)->text(), QStringLiteral("Angre skriving\tCtrl+Z"));
    document->m_undoText = "Kan ikke Angre\tCtrl+Z";
    edit = OpenedPopup(QStringLiteral("&Rediger"));
    EXPECT_EQ(FindAction(edit, ID_EDIT_UNDO)->text(), QStringLiteral("Kan ikke Angre\tCtrl+Z"));
}

TEST_F(MDIProgram, IdleUpdatesToolBarAndStatusBar)
{
    CBeamDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    QToolBar* toolBar = MainWindow()->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    QAction* calculate = nullptr;
    for (QAction* action : toolBar->actions()) {
        // Tool bar actions carry the command id in their data, just as menu actions do.
        if (action->data().toUInt() == ID_CALCULATE)
            calculate = action;
    }
    ASSERT_NE(calculate, nullptr);
    // The tool tip is the part of the command's text after the line break.
    EXPECT_EQ(calculate->toolTip(), QStringLiteral("Beregning"));
    m_app.RunIdle();
    EXPECT_FALSE(calculate->isEnabled());
    // The button stays as it was until the next idle run calls the update handler again.
    document->m_canCalculate = TRUE;
    m_app.RunIdle();
    EXPECT_TRUE(calculate->isEnabled());
    calculate->trigger();
    EXPECT_EQ(document->m_calculations, 1);

    // A command's prompt shows in the message pane: its first line.
    m_main->SendMessage(WM_SETMESSAGESTRING, ID_CALCULATE);
    // Only the part before the line break is shown, without the tool tip text.
    EXPECT_EQ(m_main->m_statusBar.GetPaneText(0), "Beregn bjelken med gjeldende lastkombinasjoner");
    m_main->SetMessageText("Beregning pågår...");
    // Pane 0 is the first label in the status bar; value(0) gives null rather than failing when
    // there is none. Reading the label shows that the text reached the widget, not just the status
    // bar object.
    QLabel* pane = MainWindow()->findChild<QStatusBar*>()->findChildren<QLabel*>().value(0);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), QStringLiteral("Beregning pågår..."));
    EXPECT_EQ(m_main->m_statusBar.GetPaneText(1), "CAP");
}

// A context menu of a view belongs to the view's frame: the prompt of its
// item under the mouse shows in the main frame's status bar, and the idle
// text comes back when the menu closes.
TEST_F(MDIProgram, TheMenusOfADocumentWindowShowTheirPromptsInTheMainStatusBar)
{
    ASSERT_NE(NewDocument(), nullptr);
    CMDIChildWnd* child = m_main->MDIGetActive();
    ASSERT_NE(child, nullptr);
    // The low word is the item's id and the high word its flags. The message goes to the document
    // window, yet the prompt must show in the main frame.
    child->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_CALCULATE, 0), 0);
    EXPECT_EQ(m_main->m_statusBar.GetPaneText(0), "Beregn bjelken med gjeldende lastkombinasjoner");
    // Flags of 0xFFFF together with a null menu tell that the menu has closed.
    child->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(m_main->m_statusBar.GetPaneText(0), "Klar");
}

// Saves bjelke1 to bjelke5. Each save puts its file first, so the fifth pushes out bjelke1 and the
// list reads 5, 4, 3, 2.
TEST_F(MDIProgram, RecentFilesShowAtMostFourOnTheFileMenu)
{
    const CString folder = MakeTestFolder();
    for (int i = 1; i <= 5; ++i) {
        CBeamDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        CString path;
        path.Format("%s/bjelke%d.qv3", folder.c_str(), i);
        ASSERT_TRUE(document->DoSave(path));
    }
    QMenu* file = OpenedPopup(QStringLiteral("&Fil"));
    ASSERT_NE(file, nullptr);
    QStringList recent;
    for (QAction* action : file->actions()) {
        const UINT id = action->data().toUInt();
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST)
            recent << action->text();
    }
    QStringList expected;
    for (int i = 0; i < 4; ++i)
        expected << QStringLiteral("&%1 %2/bjelke%3.qv3").arg(i + 1).arg(QString::fromStdString(folder.str())).arg(5 - i);
    EXPECT_EQ(recent, expected);

    // Choosing an entry of a file that is gone removes it.
    m_app.CloseAllDocuments(FALSE);
    CFile::Remove(folder + "/bjelke4.qv3");
    // The second entry is bjelke4, the file just removed. Once it leaves the list, bjelke3 moves
    // up to second place, which is index 1 in the zero-based list.
    m_main->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE2);
    EXPECT_EQ((*m_app.m_pRecentFileList)[1], folder + "/bjelke3.qv3");
    ASSERT_EQ(TestResponder().Shown().size(), 1u); // the failed open is reported

    // The picture is saved for looking at; nothing compares it.
    const CString picture = TestOutputFolder() + "/main-frame.png";
    NewDocument();
    m_app.RunIdle();
    Process();
    MainWindow()->grab().save(QString::fromStdString(picture.str()));
}

TEST_F(MDIProgram, CascadeStacksTheDocumentWindowsAtAUsableSize)
{
    // Three windows make one stack; thirty make a stack deeper than the
    // area, which starts again at the top left.
    for (const int count : {3, 30}) {
        // Clears the three windows of the first round, so the second has exactly thirty.
        m_app.CloseAllDocuments(FALSE);
        for (int i = 0; i < count; ++i)
            ASSERT_NE(NewDocument(), nullptr);
        CMDIChildWnd* active = m_main->MDIGetActive();
        m_main->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
        Process();
        if (count == 3)
            SaveWindowPicture(m_main->m_hWnd, TestOutputFolder() + "/mdi-cascade.png");

        QMdiArea* area = MainWindow()->findChild<QMdiArea*>();
        ASSERT_NE(area, nullptr);
        // Stacking order runs from the back to the top: windows[i - 1] lies just behind
        // windows[i], and the last one is on top.
        const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(windows.size(), count);
        const QSize room = area->viewport()->size();
        int restarts = 0;
        for (int i = 0; i < windows.size(); ++i) {
            const QRect frame = windows[i]->geometry();
            // Each a window to work in, not a bare title bar, and inside the area.
            EXPECT_GE(frame.width(), room.width() / 2) << count << " " << i;
            // Half the area's height is the least that counts as usable, also for windows deep in
            // a stack of thirty.
            EXPECT_GE(frame.height(), room.height() / 2) << count << " " << i;
            EXPECT_LE(frame.right(), room.width()) << count << " " << i;
            EXPECT_LE(frame.bottom(), room.height()) << count << " " << i;
            EXPECT_TRUE(windows[i]->widget()->isVisible()) << count << " " << i;
            // Each stands below and right of the one behind it, by its title
            // bar, or starts a new stack at the top left.
            if (i > 0 && frame.topLeft() == QPoint(0, 0)) {
                // Window 0 is left out, since it begins the first stack and restarts nothing.
                ++restarts;
            } else if (i > 0) {
                EXPECT_GT(frame.top(), windows[i - 1]->geometry().top()) << count << " " << i;
                EXPECT_GT(frame.left(), windows[i - 1]->geometry().left()) << count << " " << i;
            }
        }
        // Three windows must fit in one stack, while thirty must start again at least once.
        EXPECT_EQ(restarts > 0, count == 30);
        // The active document stays active, on top.
        EXPECT_EQ(m_main->MDIGetActive(), active);
        EXPECT_EQ(HwndOfWidget(windows.back()), active->m_hWnd);
    }
}

// One window goes through all the states in turn, so each step relies on the one before having
// restored it. Rectangles are compared with each other, not with fixed sizes, which depend on the
// layout.
TEST_F(MDIProgram, DocumentWindowFrameMinimisesMaximisesMovesAndSizesWithTheMouse)
{
    ASSERT_NE(NewDocument(), nullptr);
    CMDIChildWnd* child = m_main->MDIGetActive();
    ASSERT_NE(child, nullptr);
    const HWND window = child->m_hWnd;
    auto frameRect = [&] {
        CRect rect;
        child->GetWindowRect(&rect);
        return rect;
    };

    // The maximise box fills the area and the restore box brings the
    // window back; a double click on the title maximises too.
    ClickTestFrame(window, TestFramePart::MaximizeBox);
    Process();
    EXPECT_TRUE(child->IsZoomed());
    // The main title is brought up to date in idle time, so it is read only after an idle run.
    m_app.RunIdle();
    // Square brackets mark the title of a maximised document window.
    EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Bjelkeprogram - [qvdok1]"));
    ClickTestFrame(window, TestFramePart::RestoreBox);
    Process();
    EXPECT_FALSE(child->IsZoomed());
    m_app.RunIdle();
    EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Bjelkeprogram - qvdok1"));
    DoubleClickTestFrame(window, TestFramePart::Caption);
    Process();
    EXPECT_TRUE(child->IsZoomed());
    ClickTestFrame(window, TestFramePart::RestoreBox);
    Process();
    // Fatal here, because the drags below need a window in its normal state.
    ASSERT_FALSE(child->IsZoomed());

    // Dragging the title moves the window; dragging its corner sizes it,
    // the view with it.
    const CRect before = frameRect();
    DragTestFrame(window, TestFramePart::Caption, CSize(30, 20));
    Process();
    const CRect moved = frameRect();
    EXPECT_EQ(moved.TopLeft(), before.TopLeft() + CSize(30, 20));
    EXPECT_EQ(moved.Size(), before.Size());
    // A corner dragged up and left shrinks the window and leaves its top left in place: 400 x 300
    // would become 360 x 270.
    DragTestFrame(window, TestFramePart::BottomRightCorner, CSize(-40, -30));
    Process();
    const CRect sized = frameRect();
    EXPECT_EQ(sized.TopLeft(), moved.TopLeft());
    EXPECT_EQ(sized.Size(), moved.Size() - CSize(40, 30));
    CRect view;
    child->GetActiveView()->GetWindowRect(&view);
    EXPECT_LE(view.right, sized.right);
    EXPECT_LE(view.bottom, sized.bottom);
    // The 20 pixels leave room for the window's borders; a view that had not followed the new size
    // would go past sized.right above or fall short here.
    EXPECT_GE(view.Width(), sized.Width() - 20);

    // The minimise box leaves the title; its restore box brings the window
    // back at its size.
    ClickTestFrame(window, TestFramePart::MinimizeBox);
    Process();
    EXPECT_TRUE(child->IsIconic());
    ClickTestFrame(window, TestFramePart::RestoreBox);
    Process();
    EXPECT_FALSE(child->IsIconic());
    // Compared with the size before minimising, so the restore must bring back the dragged size,
    // not the first one.
    EXPECT_EQ(frameRect().Size(), sized.Size());
}

// The Cancel round leaves its window open, so the second round adds another document and works on
// that, the active one.
TEST_F(MDIProgram, DocumentWindowCloseBoxClosesThroughTheFramesCloseAskingToSaveChanges)
{
    // The user's answer to "Lagre endringer?" decides; Cancel keeps the window.
    const struct {
        int answer;
        bool closed;
    } cases[] = {{IDCANCEL, false}, {IDNO, true}};
    for (const auto& entry : cases) {
        TestResponder().Reset();
        CBeamDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        document->SetModifiedFlag(TRUE);
        CMDIChildWnd* child = m_main->MDIGetActive();
        // The handle is kept because the child object may be gone after the click; from then on
        // its pointer is only compared, never followed.
        const HWND window = child->m_hWnd;
        const CString title = document->GetTitle();
        TestResponder().Answer(entry.answer);
        ClickTestFrame(window, TestFramePart::CloseBox);
        Process();
        // Comparing the whole list also checks that the question was asked just once.
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Lagre endringer i " + title + "?"}) << entry.answer;
        EXPECT_EQ(IsWindow(window) != FALSE, !entry.closed) << entry.answer;
        EXPECT_EQ(m_main->MDIGetActive() == child, !entry.closed) << entry.answer;
    }
}

TEST_F(MDIProgram, CtrlF4ClosesTheActiveDocumentWindowAskingToSaveChanges)
{
    // Ctrl+F4 typed in a document window closes that window as its close box
    // does; F4 alone and Ctrl+Alt+F4 leave it open. The key is offered to the
    // application as the key path offers it, so no toolkit shortcut of the
    // window frame can stand in for the frame's own handling.
    const struct {
        bool control;
        bool alt;
        int answer;
        bool closed;
    } cases[] = {
        {true, false, IDCANCEL, false},
        {true, false, IDNO, true},
        {false, false, IDNO, false},
        {true, true, IDNO, false},
    };
    for (const auto& entry : cases) {
        // Works only because entry is a reference into cases; with a copy the difference of the
        // addresses would mean nothing.
        const int row = static_cast<int>(&entry - cases);
        TestResponder().Reset();
        // Stays open in the background, so a key that closed more than the active window would
        // show.
        CBeamDoc* first = NewDocument();
        CBeamDoc* document = NewDocument();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(document, nullptr);
        document->SetModifiedFlag(TRUE);
        CMDIChildWnd* child = m_main->MDIGetActive();
        const HWND window = child->m_hWnd;
        const CString title = document->GetTitle();
        TestResponder().Answer(entry.answer);
        // The message itself carries only F4; the modifiers are read from the keyboard state, so
        // that must be set before the key is offered.
        SetKeyDown(VK_CONTROL, entry.control);
        SetKeyDown(VK_MENU, entry.alt);
        // With Alt held, Windows sends keys as WM_SYSKEYDOWN, so the row with both modifiers uses
        // that message.
        MSG key{child->GetActiveView()->m_hWnd, static_cast<UINT>(entry.alt ? WM_SYSKEYDOWN : WM_KEYDOWN), VK_F4, 1, 0,
                POINT{0, 0}};
        const BOOL eaten = m_app.PreTranslateMessage(&key);
        // The key state outlives this call, so both modifiers are released before any other event
        // is handled.
        SetKeyDown(VK_CONTROL, false);
        SetKeyDown(VK_MENU, false);
        Process();
        // True for the first two rows only: the third lacks Ctrl and the fourth has Alt as well.
        // In those two the key must be left unhandled and no question asked.
        const bool asked = entry.control && !entry.alt;
        EXPECT_EQ(eaten != FALSE, asked) << row;
        EXPECT_EQ(TestResponder().Texts(),
                  asked ? std::vector<CString>{"Lagre endringer i " + title + "?"} : std::vector<CString>{})
            << row;
        EXPECT_EQ(IsWindow(window) != FALSE, !entry.closed) << row;
        // Only the active window closes; the other document stays open.
        EXPECT_NE(m_main->MDIGetActive(), nullptr) << row;
        EXPECT_EQ(m_main->MDIGetActive() == child, !entry.closed) << row;
        m_app.CloseAllDocuments(FALSE);
        Process();
    }
}

TEST_F(MDIProgram, WindowMenuListsTheOpenWindowsAndActivatesTheOneChosen)
{
    ASSERT_NE(NewDocument(), nullptr);
    ASSERT_NE(NewDocument(), nullptr);
    // Taken before the third document opens and becomes the active one.
    CMDIChildWnd* second = m_main->MDIGetActive();
    ASSERT_NE(NewDocument(), nullptr);
    CMDIChildWnd* third = m_main->MDIGetActive();

    // Opens the popup afresh on each call, so the list matches the windows open at that moment. A
    // star marks the checked entry, the active window.
    auto listed = [&] {
        QStringList items;
        QMenu* window = OpenedPopup(QStringLiteral("&Vindu"));
        if (!window)
            return items;
        for (QAction* action : window->actions()) {
            if (action->isSeparator())
                items << QStringLiteral("-");
            else
                items << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        }
        return items;
    };
    EXPECT_EQ(listed(), (QStringList{"&Overlappet", "&Side ved side", "-", "&1 qvdok1", "&2 qvdok2", "&3 qvdok3 *"}));

    // Choosing one activates it, a minimised one restored.
    second->ShowWindow(SW_MINIMIZE);
    Process();
    // Entry ids follow the numbering: the first window has AFX_IDM_FIRST_MDICHILD, so adding 1
    // picks "&2 qvdok2".
    QAction* chosen = FindAction(OpenedPopup(QStringLiteral("&Vindu")), AFX_IDM_FIRST_MDICHILD + 1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->isEnabled());
    chosen->trigger();
    Process();
    EXPECT_EQ(m_main->MDIGetActive(), second);
    EXPECT_FALSE(second->IsIconic());
    EXPECT_EQ(listed(), (QStringList{"&Overlappet", "&Side ved side", "-", "&1 qvdok1", "&2 qvdok2 *", "&3 qvdok3"}));

    // A closed window leaves the list, the others numbered again; the
    // status bar tells what an entry does.
    m_main->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    Process();
    // Numbers follow the place in the list and titles stay: qvdok3 moves from 3 to 2 when qvdok2
    // is closed.
    EXPECT_EQ(listed(), (QStringList{"&Overlappet", "&Side ved side", "-", "&1 qvdok1", "&2 qvdok3 *"}));
    EXPECT_EQ(m_main->MDIGetActive(), third);
    m_main->SendMessage(WM_SETMESSAGESTRING, AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(m_main->m_statusBar.GetPaneText(0), "Aktiver dette vinduet");
}

TEST_F(MDIProgram, DocumentAreaScrollsToAWindowPastItsEdge)
{
    ASSERT_NE(NewDocument(), nullptr);
    QMdiArea* area = MainWindow()->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // Checked first, so the bars seen later must come from the change of size and place.
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // A small main window: the document runs past the area's right and
    // bottom edges, and the area scrolls to show all of it.
    m_main->MoveWindow(40, 40, 420, 320);
    CMDIChildWnd* child = m_main->MDIGetActive();
    // The right edge lies at 150 + 400 = 550 and the bottom at 100 + 300 = 400, past a main window
    // of 420 x 320.
    child->MoveWindow(150, 100, 400, 300);
    Process();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    Process();
    const QRect shown = area->viewport()->rect();
    // Scrolled to its end, the area must show the window's far corner, so the scroll range reaches
    // all of it.
    EXPECT_TRUE(shown.contains(QtOuterWidgetOf(child->m_hWnd)->geometry().bottomRight()));
}

// A document window whose pane is a frame of its own (a graphic window
// with its tool bars) is still the document's only window: its close box
// asks to save the changes and closes the document, which a window of the
// document elsewhere keeps open.
TEST_F(MDIProgram, ClosingTheOnlyWindowOfADocumentClosesItAlsoWithAFrameAmongItsPanes)
{
    // Puts a frame with its own view of the same document inside the document window. The document
    // then has two views under two frames, though the user sees one window.
    auto addPaneFrame = [](CMDIChildWnd* child, CDocument* document) {
        CCreateContext context;
        context.m_pCurrentDoc = document;
        context.m_pNewViewClass = RUNTIME_CLASS(CBeamView);
        auto* pane = new CFrameWnd;
        EXPECT_TRUE(pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), child, nullptr, 0,
                                 &context));
        return pane;
    };
    // The same click is made with and without a second real document window, and only the window
    // that is the last one may ask and close the document.
    for (const bool secondWindow : {false, true}) {
        SCOPED_TRACE(secondWindow ? "with a second window" : "alone");
        TestResponder().Reset();
        CBeamDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        CMDIChildWnd* child = m_main->MDIGetActive();
        addPaneFrame(child, document);
        Process();
        CMDIChildWnd* other = nullptr;
        if (secondWindow) {
            CDocTemplate* docTemplate = document->GetDocTemplate();
            other = static_cast<CMDIChildWnd*>(docTemplate->CreateNewFrame(document, nullptr));
            ASSERT_NE(other, nullptr);
            // Completes what CreateNewFrame began: the views get their first update and the window
            // is shown.
            docTemplate->InitialUpdateFrame(other, document);
            Process();
        }
        document->SetModifiedFlag(TRUE);
        TestResponder().Answer(IDNO);
        ClickTestFrame(child->m_hWnd, TestFramePart::CloseBox);
        Process();
        if (secondWindow) {
            // The document lives on in the other window, so its changes are not lost and nothing
            // is asked.
            EXPECT_EQ(TestResponder().Shown().size(), 0u);
            EXPECT_EQ(m_main->MDIGetActive(), other);
            EXPECT_EQ(other->GetActiveDocument(), document);
            TestResponder().Reset();
            // The document is still marked as changed from above; clearing the mark lets it close
            // as an unchanged one.
            document->SetModifiedFlag(FALSE);
            m_app.CloseAllDocuments(FALSE);
            Process();
        } else {
            // The answer No was given beforehand, so the window closes without saving.
            EXPECT_EQ(TestResponder().Shown().size(), 1u); // "save the changes?"
            EXPECT_EQ(m_main->MDIGetActive(), nullptr);
            EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
        }
    }
}
