// Dialogs on the screen: the dialog font and its base units, and the loop a
// modal dialog runs in.
#include "platform/dialog/DialogPeer.h"

#include "platform/dialog/CDialog.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <cmath>

using namespace vkalo::qt;
using namespace vkalo::peer;

namespace vkalo::qt {
namespace {

// The dialog font of a template: the face it names, or a sans-serif face of
// the same size when the face is not there ("MS Sans Serif" and friends).
QFont DialogFont(LPCTSTR fontName, int pointSize)
{
    static const bool substitutes = [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
        for (const char* face : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif", "Tahoma"})
            QFont::insertSubstitutions(QString::fromLatin1(face), sans);
        return true;
    }();
    (void)substitutes;
    QFont font = QApplication::font();
    if (fontName && *fontName)
        font.setFamily(ToQString(fontName));
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

} // namespace
} // namespace vkalo::qt

CSize DialogBaseUnits(LPCTSTR fontName, int pointSize)
{
    if (!PeerHaveScreen())
        return CSize(6, 13);
    const QFontMetrics metrics(DialogFont(fontName, pointSize > 0 ? pointSize : 8));
    // The average width of the letters, as the system measures it.
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return CSize((width / 26 + 1) / 2, metrics.height());
}

namespace vkalo::peer {

void PeerSetDialogFont(HWND dialog, LPCTSTR fontName, int pointSize)
{
    if (QWidget* widget = QtOuterWidgetOf(dialog))
        widget->setFont(DialogFont(fontName, pointSize > 0 ? pointSize : 8));
}

void PeerSetModal(HWND dialog, bool modal)
{
    QWidget* widget = QtOuterWidgetOf(dialog);
    if (!widget || !widget->isWindow())
        return;
    widget->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

void* PeerNewModalLoop()
{
    return new QEventLoop;
}

void PeerRunModalLoop(void* loop)
{
    static_cast<QEventLoop*>(loop)->exec(QEventLoop::DialogExec);
}

void PeerEndModalLoop(void* loop)
{
    static_cast<QEventLoop*>(loop)->exit(0);
}

void PeerDeleteModalLoop(void* loop)
{
    delete static_cast<QEventLoop*>(loop);
}

} // namespace vkalo::peer
