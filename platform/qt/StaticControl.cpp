// The "Static" control in its kinds by style: text (left, centred, right,
// simple), icon and bitmap pictures, filled rectangles, frames and etched
// lines. It takes no mouse input unless SS_NOTIFY asks for clicks.
//
// A picture static shows the icon or bitmap resource its text names ("#108"
// or "108", as a dialog template gives it), or the bitmap STM_SETIMAGE
// gives it, and takes the picture's size unless SS_CENTERIMAGE keeps the
// size it has.
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/GdiObjectData.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVariant>

#include <climits>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

DWORD StaticKind(HWND hWnd)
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
    const DWORD kind = StaticKind(hWnd);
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
    const DWORD kind = StaticKind(hWnd);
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

bool IsPictureKind(DWORD kind)
{
    return kind == SS_ICON || kind == SS_BITMAP;
}

// The side of an icon on a dialog, as the desktop's standard icon size.
constexpr int kIconSide = 32;
// The bitmap STM_SETIMAGE gave the static, kept on its label.
constexpr char kImageProperty[] = "vkaloStaticImage";

// The resource number a picture static's text names: "#108" or "108"; 0
// for a text that names none.
UINT ResourceIdOf(const CString& text)
{
    const char* digits = static_cast<LPCTSTR>(text);
    if (*digits == '#')
        ++digits;
    if (*digits == '\0')
        return 0;
    unsigned long id = 0;
    for (; *digits; ++digits) {
        if (*digits < '0' || *digits > '9' || id > 0xFFFF)
            return 0;
        id = id * 10 + static_cast<unsigned long>(*digits - '0');
    }
    return id <= 0xFFFF ? static_cast<UINT>(id) : 0;
}

// The picture of the resource the static's text names; null when there is
// none (or it can not be read).
QPixmap ResourcePicture(HWND hWnd)
{
    const UINT id = ResourceIdOf(hWnd->text);
    if (id == 0)
        return QPixmap();
    if (StaticKind(hWnd) == SS_ICON) {
        const IconResource* icon = FindIconResource(id);
        return icon ? QPixmap::fromImage(IconImage(*icon, kIconSide)) : QPixmap();
    }
    std::size_t size = 0;
    const unsigned char* bytes = FindBitmapResource(id, &size);
    if (!bytes || size > static_cast<std::size_t>(INT_MAX))
        return QPixmap();
    return QPixmap::fromImage(QImage::fromData(bytes, static_cast<int>(size)));
}

// Shows the picture; the control takes its size unless its style keeps
// the size it has.
void ShowPicture(HWND hWnd, const QPixmap& picture)
{
    auto* label = ControlWidget<QLabel>(hWnd);
    if (!label)
        return;
    label->setPixmap(picture);
    if (picture.isNull() || (hWnd->style & SS_CENTERIMAGE))
        return;
    ::SetWindowPos(hWnd, nullptr, 0, 0, picture.width(), picture.height(),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// STM_SETIMAGE with a bitmap: shown instead of the resource's picture (a
// null bitmap clears the picture); answers the bitmap set before.
LRESULT SetImage(HWND hWnd, HGDIOBJ bitmap)
{
    auto* label = ControlWidget<QLabel>(hWnd);
    if (!label)
        return 0;
    const auto previous = static_cast<LRESULT>(label->property(kImageProperty).value<quintptr>());
    const GdiObjectPtr data = bitmap ? GdiLookup(bitmap) : nullptr;
    if (!data || data->kind != GdiKind::bitmap) {
        label->setProperty(kImageProperty, QVariant::fromValue<quintptr>(0));
        label->setPixmap(QPixmap());
        return previous;
    }
    label->setProperty(kImageProperty, QVariant::fromValue(reinterpret_cast<quintptr>(bitmap)));
    ShowPicture(hWnd, QPixmap::fromImage(data->image));
    return previous;
}

LRESULT StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (IsPictureKind(StaticKind(hWnd)))
            ShowPicture(hWnd, ResourcePicture(hWnd));
        break;
    case WM_SETTEXT:
        hWnd->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        if (auto* label = ControlWidget<QLabel>(hWnd); label && IsTextKind(StaticKind(hWnd)))
            label->setText(LabelText(hWnd));
        else if (IsPictureKind(StaticKind(hWnd)))
            ShowPicture(hWnd, ResourcePicture(hWnd));
        return TRUE;
    case STM_SETIMAGE:
        return wParam == IMAGE_BITMAP && StaticKind(hWnd) == SS_BITMAP ? SetImage(hWnd, reinterpret_cast<HGDIOBJ>(lParam))
                                                                   : 0;
    case STM_GETIMAGE: {
        auto* label = ControlWidget<QLabel>(hWnd);
        return wParam == IMAGE_BITMAP && label ? static_cast<LRESULT>(label->property(kImageProperty).value<quintptr>())
                                               : 0;
    }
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
