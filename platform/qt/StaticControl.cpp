// The "Static" control in its kinds by style: text (left, centred, right,
// simple), icon and bitmap pictures, filled rectangles, frames and etched
// lines. It takes no mouse input unless SS_NOTIFY asks for clicks.
#include "platform/qt/ControlSupport.h"
#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

DWORD KindOf(HWND hWnd)
{
    return hWnd->style & SS_TYPEMASK;
}

bool IsTextKind(DWORD kind)
{
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP ||
           kind == SS_OWNERDRAW || kind == SS_USERITEM;
}

QString LabelText(HWND hWnd)
{
    return (hWnd->style & SS_NOPREFIX) ? ToQString(hWnd->text) : WithoutMnemonics(hWnd->text);
}

class StaticLabel : public QLabel {
public:
    StaticLabel(HWND hWnd, QWidget* parent) : QLabel(parent), m_hWnd(hWnd) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && (m_hWnd->style & SS_NOTIFY))
            NotifyParent(m_hWnd, STN_CLICKED);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        if (m_hWnd->style & SS_NOTIFY)
            NotifyParent(m_hWnd, STN_DBLCLK);
    }

private:
    HWND m_hWnd;
};

void ApplyStyle(HWND hWnd, QFrame* frame)
{
    const DWORD kind = KindOf(hWnd);
    QPalette palette = frame->palette();
    switch (kind) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: {
        const QColor colour = kind == SS_BLACKRECT ? palette.color(QPalette::WindowText)
                              : kind == SS_GRAYRECT ? palette.color(QPalette::Mid)
                                                    : palette.color(QPalette::Base);
        palette.setColor(QPalette::Window, colour);
        frame->setPalette(palette);
        frame->setAutoFillBackground(true);
        break;
    }
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: frame->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case SS_ETCHEDHORZ: frame->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case SS_ETCHEDVERT: frame->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    case SS_ETCHEDFRAME: frame->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    default: break;
    }
    if (hWnd->style & SS_SUNKEN)
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if ((hWnd->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) || (hWnd->style & WS_BORDER))
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

QWidget* CreateStatic(HWND hWnd, QWidget* parent)
{
    const DWORD kind = KindOf(hWnd);
    QFrame* frame = nullptr;
    if (IsTextKind(kind) || kind == SS_ICON || kind == SS_BITMAP) {
        auto* label = new StaticLabel(hWnd, parent);
        if (IsTextKind(kind)) {
            label->setText(LabelText(hWnd));
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
            Qt::Alignment alignment = kind == SS_CENTER ? Qt::AlignHCenter : kind == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
            alignment |= (hWnd->style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
            label->setAlignment(alignment);
        } else {
            label->setAlignment((hWnd->style & SS_CENTERIMAGE) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
        }
        frame = label;
    } else {
        frame = new QFrame(parent);
    }
    ApplyStyle(hWnd, frame);
    frame->setFocusPolicy(Qt::NoFocus);
    if (!(hWnd->style & SS_NOTIFY))
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

LRESULT StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        hWnd->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        if (auto* label = ControlWidget<QLabel>(hWnd); label && IsTextKind(KindOf(hWnd)))
            label->setText(LabelText(hWnd));
        return TRUE;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

WNDPROC StaticWindowProc()
{
    return &StaticProc;
}

WidgetFactory StaticWidgetFactory()
{
    return &CreateStatic;
}

} // namespace vkalo::peer

namespace vkalo::qt {

void SetStaticPicture(HWND hWnd, const QPixmap& picture)
{
    if (auto* label = ControlWidget<QLabel>(hWnd))
        label->setPixmap(picture);
}

} // namespace vkalo::qt
