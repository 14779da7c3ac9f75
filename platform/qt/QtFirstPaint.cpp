#include "platform/window/FirstPaint.h"

#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Waits for the first paint of one top-level window, then leaves the work
// to the next turn of the event loop. Its window owns it: it goes with the
// window, and the work with it.
class FirstPaintWaiter : public QObject {
public:
    FirstPaintWaiter(QWidget* window, std::function<void()> work)
        : QObject(window), m_window(window), m_work(std::move(work))
    {
        if (window->testAttribute(Qt::WA_Mapped))
            Schedule();
        else
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_scheduled) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == m_window) {
                qApp->removeEventFilter(this);
                Schedule();
            }
        }
        return false;
    }

private:
    void Schedule()
    {
        m_scheduled = true;
        // A timer of its own, not a posted event: the loop fires it at a
        // later turn than the paint's, once the picture is on the screen.
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, this, [this]() {
            std::function<void()> work = std::move(m_work);
            deleteLater();
            if (work)
                work();
        });
        timer->start(0);
    }

    QWidget* m_window;
    std::function<void()> m_work;
    bool m_scheduled = false;
};

} // namespace

bool CallAfterFirstPaint(HWND window, std::function<void()> work)
{
    QWidget* widget = vkalo::qt::QtOuterWidgetOf(window);
    if (!widget || !widget->window())
        return false;
    new FirstPaintWaiter(widget->window(), std::move(work));
    return true;
}
