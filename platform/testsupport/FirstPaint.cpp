/*
 * Waits until a top-level window has been painted. A watch filters the application's events and
 * notes the window above each widget that gets a paint event; waiting runs the event loop until
 * the wanted window is noted or time runs out. The watch must exist before the window is shown,
 * since earlier paints aren't recorded.
 */
#include "platform/testsupport/FirstPaint.h"

#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <vector>

struct CFirstPaintWatch::Data : public QObject {
    // Entries turn null when their window is deleted, so a new window at the same address isn't
    // taken for painted.
    std::vector<QPointer<QWidget>> painted;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                QWidget* top = widget->window();
                if (std::find(painted.begin(), painted.end(), top) == painted.end())
                    painted.emplace_back(top);
            }
        }
        return QObject::eventFilter(watched, event);
    }

    // Null fails at once, and a window already noted succeeds without running events.
    bool WaitFor(QWidget* top, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        const auto done = [this, top] { return std::find(painted.begin(), painted.end(), top) != painted.end(); };
        while (top && !done() && timer.elapsed() < timeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return top && done();
    }
};

CFirstPaintWatch::CFirstPaintWatch() : m_data(std::make_unique<Data>())
{
    qApp->installEventFilter(m_data.get());
}

CFirstPaintWatch::~CFirstPaintWatch()
{
    qApp->removeEventFilter(m_data.get());
}

// For a child window, a paint anywhere in its top-level window is enough.
bool CFirstPaintWatch::WaitFor(HWND window, int timeoutMs)
{
    QWidget* widget = vkalo::qt::QtWidgetOf(window);
    return m_data->WaitFor(widget ? widget->window() : nullptr, timeoutMs);
}

bool ShowBareMainWindowUntilPainted(int width, int height, bool withText, int timeoutMs)
{
    CFirstPaintWatch watch;
    QMainWindow window;
    window.setWindowTitle("Bare");
    if (withText)
        window.statusBar()->showMessage("Klar");
    window.resize(width, height);
    window.show();
    const bool painted = watch.m_data->WaitFor(&window, timeoutMs);
    window.close();
    return painted;
}
