/*
 * Measures when a window first paints by watching the paint events of the whole application. Both
 * waits create a PaintWatch, cause a paint, and then process events until the watch has noted one
 * or the time is up.
 */
#include "platform/testsupport/ScreenPaint.h"

#include "platform/qt/QtWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

namespace {

// Notes the first paint of a widget of the top-level window watched.
class PaintWatch : public QObject {
public:
    // A filter on the application sees the events of every widget, so a paint of a child counts
    // for its top-level window too.
    explicit PaintWatch(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    bool Painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == m_window)
                m_painted = true;
        }
        // Returning false lets the event go on to its widget; the paint is noted just before it is
        // carried out.
        return false;
    }

private:
    QWidget* m_window;
    bool m_painted = false;
};

bool ProcessUntilPainted(const PaintWatch& watch, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // Each round is limited to about 5 ms, so the time-out is checked often even while events keep
    // coming.
    while (!watch.Painted() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return watch.Painted();
}

} // namespace

bool WaitUntilPainted(HWND window, int milliseconds)
{
    QWidget* widget = vkalo::qt::QtOuterWidgetOf(window);
    if (!widget)
        return false;
    PaintWatch watch(widget->window());
    // A window that painted before the watch began paints again.
    widget->window()->update();
    return ProcessUntilPainted(watch, milliseconds);
}

bool ShowBareMainWindowUntilPainted(int width, int height)
{
    QMainWindow window;
    window.menuBar()->addMenu("&Fil")->addAction("&Ny");
    window.addToolBar("Verktøy")->addAction("Ny");
    window.statusBar()->showMessage("Klar");
    window.setCentralWidget(new QWidget);
    window.resize(width, height);
    // Watching starts before show, so the first paint cannot be missed.
    PaintWatch watch(&window);
    window.show();
    return ProcessUntilPainted(watch, 10000);
}
