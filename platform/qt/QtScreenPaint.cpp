/*
 * Finds out whether a window has really been painted, by watching the paint events of the whole
 * application. A filter notes the top-level window of each widget that paints, and a waiting loop
 * runs the event queue until the wanted window is noted or the time is up. The watch class does
 * this for an existing window. The free function builds a plain main window of a given shape,
 * shows it and waits for it in the same way. Only paints after the filter was installed count, so
 * it must exist before the window is shown.
 */
#include "platform/window/ScreenPaint.h"

#include "platform/qt/QtWindow.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace vkalo::qt {

// Notes the top-level windows of the widgets that paint.
class ScreenPaintFilter : public QObject {
public:
    // Installed on the application, the filter sees the events of its objects before they do. The
    // application object must therefore exist before the filter and outlive it.
    ScreenPaintFilter() { qApp->installEventFilter(this); }
    ~ScreenPaintFilter() override { qApp->removeEventFilter(this); }
    ScreenPaintFilter(const ScreenPaintFilter&) = delete;
    ScreenPaintFilter& operator=(const ScreenPaintFilter&) = delete;

    bool HasPainted(const QWidget* window) const { return m_painted.contains(window); }

protected:
    // A paint of any child counts for its top-level window. The false at the end lets each event
    // go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (auto* widget = qobject_cast<QWidget*>(watched))
                m_painted.insert(widget->window());
        }
        return false;
    }

private:
    // The pointers are only compared, never followed. Nothing is taken out, so a window stays
    // painted for as long as the filter lives.
    QSet<const QWidget*> m_painted;
};

} // namespace vkalo::qt

using vkalo::qt::ScreenPaintFilter;

namespace {

// A window already noted returns true at once, even with a time of 0. The limit is tested between
// rounds of events, so a slow handler can stretch the wait beyond it.
bool ProcessUntilPainted(const ScreenPaintFilter& filter, const QWidget* window, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!filter.HasPainted(window) && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return filter.HasPainted(window);
}

// A strip of 16 x 16 images, one a button.
QImage ButtonStrip(int buttons)
{
    // At least one image wide, because an image of no width is null and cannot be painted on.
    QImage strip(16 * std::max(buttons, 1), 16, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::lightGray);
    QPainter painter(&strip);
    for (int i = 0; i < buttons; ++i)
        painter.fillRect(16 * i + 3, 3, 10, 10, QColor(0, 0, 128 + (i * 8) % 128));
    return strip;
}

} // namespace

struct CScreenPaintWatch::Data {
    ScreenPaintFilter filter;
};

CScreenPaintWatch::CScreenPaintWatch() : m_data(std::make_unique<Data>()) {}

// Defined here, where Data is complete, as unique_ptr needs in order to delete it.
CScreenPaintWatch::~CScreenPaintWatch() = default;

// Goes from the outer widget to its top-level window, since the filter notes only those. For a
// child window, a paint anywhere in the same top-level window is thus enough. Without a widget the
// answer is false.
bool CScreenPaintWatch::WaitUntilPainted(HWND window, int milliseconds)
{
    QWidget* widget = vkalo::qt::QtOuterWidgetOf(window);
    return widget && ProcessUntilPainted(m_data->filter, widget->window(), milliseconds);
}

bool ShowBareMainWindowUntilPainted(const BareMainWindowShape& shape)
{
    // Declared before the window, so that it is destroyed after it and watches from the first
    // paint on.
    ScreenPaintFilter filter;
    QMainWindow window;
    for (int m = 0; m < shape.menus; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QString("Meny &%1").arg(m + 1));
        for (int i = 0; i < shape.itemsPerMenu; ++i)
            menu->addAction(QString("Valg %1").arg(i + 1));
    }
    for (const int buttons : shape.toolBars) {
        QToolBar* bar = window.addToolBar(QString("Verktøy"));
        bar->setIconSize(QSize(16, 16));
        const QImage strip = ButtonStrip(buttons);
        // Each button cuts its own 16 x 16 cell from the strip: button 2 takes the pixels from x =
        // 32.
        for (int i = 0; i < buttons; ++i)
            bar->addAction(QIcon(QPixmap::fromImage(strip.copy(16 * i, 0, 16, 16))), QString("Knapp %1").arg(i + 1));
    }
    window.statusBar()->showMessage("Klar");
    for (int i = 0; i < shape.statusPanes; ++i)
        window.statusBar()->addPermanentWidget(new QLabel("     "));
    if (shape.dockPanes > 0) {
        auto* dock = new QDockWidget("Hjelp", &window);
        auto* panes = new QSplitter(Qt::Vertical);
        for (int i = 0; i < shape.dockPanes; ++i)
            panes->addWidget(new QLabel(QString("Rute %1").arg(i + 1)));
        dock->setWidget(panes);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
    }
    // The main window takes ownership of the central widget, as it does of the bars and panes
    // above.
    window.setCentralWidget(shape.documentArea ? static_cast<QWidget*>(new QMdiArea) : new QWidget);
    window.resize(shape.width, shape.height);
    window.show();
    // Gives up after ten seconds and returns false. The window is destroyed on return in either
    // case.
    return ProcessUntilPainted(filter, &window, 10000);
}
