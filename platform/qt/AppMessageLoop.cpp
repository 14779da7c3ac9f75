// The message loop of the program on Qt's event loop: posted messages
// queued behind what is queued already, idle processing when the queue runs
// dry, one round of pending events for a long calculation, and the end of
// the loop.
#include "platform/app/AppMessageLoop.h"
#include "platform/app/DesktopRegistration.h"

#include "platform/app/CWinApp.h"
#include "platform/base/CFile.h"
#include "platform/window/CWnd.h"
#include "platform/qt/MenuReport.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/WindowHandle.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <clocale>
#include <deque>
#include <memory>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::User + 0x3A1);
const QEvent::Type kIdleStep = static_cast<QEvent::Type>(QEvent::User + 0x3A2);

struct PostedMessage {
    HWND hWnd;
    // The window's serial at the time of posting. Delivery asks for the same one, so the handle
    // alone does not decide who receives the message.
    std::uint64_t serial;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class PostedMessageEvent : public QEvent {
public:
    explicit PostedMessageEvent(const PostedMessage& message) : QEvent(kPostedMessage), posted(message) {}
    PostedMessage posted;
};

// Messages posted while no Qt event loop exists wait here.
std::deque<PostedMessage>& WaitingMessages()
{
    static std::deque<PostedMessage> queue;
    return queue;
}

void DispatchPosted(const PostedMessage& posted)
{
    if (!IsSameLiveWindow(posted.hWnd, posted.serial))
        return; // the window went away meanwhile
    MSG msg{posted.hWnd, posted.message, posted.wParam, posted.lParam, 0, POINT{0, 0}};
    if (posted.message == WM_KEYDOWN || posted.message == WM_SYSKEYDOWN || posted.message == WM_CHAR) {
        CWinApp* app = AfxGetApp();
        if (app && app->PreTranslateMessage(&msg))
            return;
        // PreTranslateMessage may run a command that destroys the window, so the check is made
        // again before the message goes on.
        if (!IsSameLiveWindow(posted.hWnd, posted.serial))
            return;
    }
    if (posted.message == WM_KEYDOWN) {
        // A posted key reaches the window's widget as a key of its own, so
        // that a control does with it what it does with a typed key.
        QWidget* widget = QtWidgetOf(posted.hWnd);
        const int key = VirtualKeyToQtKey(static_cast<UINT>(posted.wParam));
        // Without a widget, or for a key with no Qt counterpart, the message is delivered to the
        // window like the others.
        if (widget && key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // sendEvent delivers before it returns and does not take the event over, so the event
            // can live on the stack.
            QCoreApplication::sendEvent(widget, &press);
            return;
        }
    }
    DeliverMessage(posted.hWnd, posted.message, posted.wParam, posted.lParam);
}

// Runs the idle calls of the application when the event loop runs dry
// after something happened.
class IdleDriver : public QObject {
public:
    IdleDriver()
    {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            // aboutToBlock comes whenever the loop is about to sleep. A round of idle calls starts
            // only if something has happened since the last one and none is under way. Without the
            // activity flag, the wake-up by the idle step itself would lead to the next round, and
            // the loop would never rest.
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this]() {
                if (m_activity && !m_scheduled) {
                    m_activity = false;
                    m_scheduled = true;
                    m_count = 0;
                    // The low priority places the step behind posted events of normal priority,
                    // such as the posted messages.
                    QCoreApplication::postEvent(this, new QEvent(kIdleStep), Qt::LowEventPriority);
                }
            });
        }
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
        case QEvent::Show:
        case QEvent::Close:
        case QEvent::Timer:
            m_activity = true;
            break;
        default:
            if (event->type() == kPostedMessage)
                m_activity = true;
            break;
        }
        // Each event goes on to its receiver; the filter only takes note of it. The idle step is
        // not among the types noted, or idle work would count as activity.
        return false;
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != kIdleStep)
            return;
        CWinApp* app = AfxGetApp();
        // OnIdle gets 0, 1, 2 and so on, and is asked again while it answers true, up to 100 calls
        // a round (0 to 99). Each call is an event of its own, so the loop can handle input
        // between two calls.
        const bool more = app && m_count < 100 && app->OnIdle(m_count++);
        if (more)
            QCoreApplication::postEvent(this, new QEvent(kIdleStep), Qt::LowEventPriority);
        else
            m_scheduled = false;
    }

private:
    // True from the start, so that the first time the loop runs dry begins a round even if the
    // filter has seen nothing yet.
    bool m_activity = true;
    bool m_scheduled = false;
    LONG m_count = 0;
};

class MessageDispatcher : public QObject {
protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == kPostedMessage)
            DispatchPosted(static_cast<PostedMessageEvent*>(event)->posted);
    }
};

// Null while there is no application. The first call with one makes the dispatcher and gives it to
// the application as a child; the pointer is cleared when the application is destroyed, so that a
// later application gets a new dispatcher instead of a dangling one.
MessageDispatcher* Dispatcher()
{
    static MessageDispatcher* dispatcher = nullptr;
    if (!dispatcher && QCoreApplication::instance()) {
        dispatcher = new MessageDispatcher;
        dispatcher->setParent(QCoreApplication::instance());
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, []() { dispatcher = nullptr; });
    }
    return dispatcher;
}

int g_exitCode = 0;
bool g_running = false;

int RunMessageLoop()
{
    if (!QCoreApplication::instance())
        return g_exitCode;
    auto idle = std::make_unique<IdleDriver>();
    QCoreApplication::instance()->installEventFilter(idle.get());
    g_running = true;
    const int code = QCoreApplication::exec();
    g_running = false;
    QCoreApplication::instance()->removeEventFilter(idle.get());
    return code;
}

} // namespace
} // namespace vkalo::qt

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(hWnd))
        return FALSE;
    const PostedMessage posted{hWnd, hWnd->serial, message, wParam, lParam};
    if (MessageDispatcher* dispatcher = Dispatcher()) {
        // Qt owns the event from here and deletes it after delivery. Posted messages share one
        // receiver and one priority, so they arrive in the order of posting.
        QCoreApplication::postEvent(dispatcher, new PostedMessageEvent(posted));
        return TRUE;
    }
    WaitingMessages().push_back(posted);
    return TRUE;
}

bool PumpOneRoundOfMessages()
{
    if (!WaitingMessages().empty()) {
        // Copied and taken off the queue before it is dispatched, because its handler may post or
        // pump messages itself. Each call handles one waiting message and returns without looking
        // at Qt's events.
        const PostedMessage posted = WaitingMessages().front();
        WaitingMessages().pop_front();
        DispatchPosted(posted);
        return true;
    }
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return false;
    // Handles what is pending without waiting for more, and answers whether there was anything.
    return dispatcher->processEvents(QEventLoop::AllEvents);
}

void AfxPostQuitMessage(int nExitCode)
{
    g_exitCode = nExitCode;
    if (g_running)
        QCoreApplication::exit(nExitCode);
}

int CWinApp::Run()
{
    // A start that left no living main window does not enter the loop: the code last given to
    // AfxPostQuitMessage, or 0, is stored before ExitInstance runs.
    if (!m_pMainWnd || !IsWindow(m_pMainWnd->m_hWnd)) {
        m_nExitCode = g_exitCode;
        return ExitInstance();
    }
    m_nExitCode = RunMessageLoop();
    return ExitInstance();
}

struct CToolkitApplication::Data {
    Data(int& argc, char** argv) : app(argc, argv) {}
    // QApplication keeps the reference to argc, so the caller's variable must live as long as the
    // application.
    QApplication app;
};

CToolkitApplication::CToolkitApplication(int& argc, char** argv) : m_data(std::make_unique<Data>(argc, argv))
{
    InstallDesktopServices();
}

// Defined here, where Data is a complete type, as its deletion needs.
CToolkitApplication::~CToolkitApplication() = default;

int AfxWinMain(int argc, char** argv)
{
    VkaloLetWritesFailAtTheFileSizeLimit();
    std::unique_ptr<QApplication> qtApp;
    // An application that exists already is used and left to its owner. Either way it comes before
    // the setlocale call below, since on Unix QApplication takes on the user's locale when it is
    // made and would undo the number format.
    if (!QCoreApplication::instance())
        qtApp = std::make_unique<QApplication>(argc, argv);
    InstallDesktopServices();
    // Numbers are read and written in the "C" form whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    const bool report = PrepareMenuReport();
    app->SetCommandLine(argc, argv);
    // The program's windows carry the name of its desktop entry, so that
    // the desktop shows them with the entry's name and icon.
    QGuiApplication::setDesktopFileName(QString::fromStdString(DesktopEntryName(app->m_pszExeName)));
    // InitInstance runs only if InitApplication succeeded. When either fails, a main window
    // already made is destroyed before ExitInstance, and the result is -1 whatever ExitInstance
    // answers.
    if (!app->InitApplication() || !app->InitInstance()) {
        if (app->m_pMainWnd && IsWindow(app->m_pMainWnd->m_hWnd))
            app->m_pMainWnd->DestroyWindow();
        app->ExitInstance();
        return -1;
    }
    if (report)
        ScheduleMenuReport(app);
    return app->Run();
}
