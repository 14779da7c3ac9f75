// The "msctls_updown32" control: two arrows that step a position within a
// range. Each step asks the parent first (UDN_DELTAPOS, which may refuse
// it); then the position moves (wrapping with UDS_WRAP), the buddy shows it
// with UDS_SETBUDDYINT, and the parent gets a scroll message. The up arrow
// moves toward the upper bound; with the default range (100 down to 0) that
// makes the position smaller.
#include "platform/dialog/CommonControls.h"
#include "platform/qt/ControlSupport.h"
#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <vector>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// The widget behind the control. Clicks, the buddy's arrow keys and StepUpDown go through Step and
// EndScroll, while UpDownProc uses the public fields directly. With UDS_SETBUDDYINT the number
// lives in two places: ReadBuddy takes typed text into position before a step or a UDM_GETPOS
// answer, and SetPosition writes it back.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(HWND hWnd, QWidget* parent) : QWidget(parent), m_hWnd(hWnd)
    {
        auto* layout = (hWnd->style & UDS_HORZ) ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                                : static_cast<QBoxLayout*>(new QVBoxLayout(this));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_up = new QToolButton(this);
        m_down = new QToolButton(this);
        const bool horizontal = (hWnd->style & UDS_HORZ) != 0;
        m_up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
        m_down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
        // Auto-repeat makes a held arrow emit clicked again and again, each time running Step.
        // Without focus on the buttons, the keyboard stays with the buddy.
        for (QToolButton* button : {m_up, m_down}) {
            button->setAutoRepeat(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        }
        if (horizontal) {
            layout->addWidget(m_down);
            layout->addWidget(m_up);
        } else {
            layout->addWidget(m_up);
            layout->addWidget(m_down);
        }
        QObject::connect(m_up, &QToolButton::clicked, this, [this]() { Step(true); });
        QObject::connect(m_down, &QToolButton::clicked, this, [this]() { Step(false); });
        QObject::connect(m_up, &QToolButton::released, this, [this]() { EndScroll(); });
        QObject::connect(m_down, &QToolButton::released, this, [this]() { EndScroll(); });
        setFocusPolicy(Qt::NoFocus);
    }

    // Either bound may be the larger one. Their order gives the direction of the up arrow, and
    // range checks first sort the two.
    int lower = 100; // the system's default range runs from 100 down to 0
    int upper = 0;
    int position = 0;
    int base = 10;
    HWND buddy = nullptr;
    std::vector<UDACCEL> accel{{0, 1}};

    // Steps one increment toward the upper bound (up) or the lower one.
    void Step(bool up)
    {
        if (!IsWindow(m_hWnd))
            return;
        // A number typed into the buddy becomes the starting point. If the text can't be used, the
        // step starts from the last stored position.
        ReadBuddy();
        const int increment = accel.empty() ? 1 : static_cast<int>(accel.front().nInc);
        const int towardUpper = upper >= lower ? increment : -increment;
        // The parent may change iDelta in this structure, and the step below uses what it finds
        // there. A nonzero answer ends the step before the position changes.
        NMUPDOWN change{};
        change.iPos = position;
        change.iDelta = up ? towardUpper : -towardUpper;
        if (NotifyParent(m_hWnd, &change.hdr, UDN_DELTAPOS) != 0 || !IsWindow(m_hWnd))
            return; // the parent took care of it
        const int low = std::min(lower, upper);
        const int high = std::max(lower, upper);
        int next = position + change.iDelta;
        // Wrapping lands on the opposite bound, not on the remainder: in the range 0 to 100 with
        // an increment of 5, 98 becomes 103 and then 0. Without UDS_WRAP the same step stops at
        // 100.
        if (next < low || next > high) {
            if (m_hWnd->style & UDS_WRAP)
                next = next < low ? high : low;
            else
                next = std::max(low, std::min(next, high));
        }
        if (next == position)
            return;
        SetPosition(next);
        HWND parent = ::GetParent(m_hWnd);
        if (IsWindow(parent))
            ::SendMessage(parent, (m_hWnd->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                          MAKEWPARAM(SB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(m_hWnd));
        m_scrolled = true;
    }

    // Tells the parent that scrolling is over, but only if a step has moved the position since the
    // last end. The flag is cleared before sending, so a nested call doesn't report the end twice.
    void EndScroll()
    {
        if (!m_scrolled || !IsWindow(m_hWnd))
            return;
        m_scrolled = false;
        HWND parent = ::GetParent(m_hWnd);
        if (IsWindow(parent))
            ::SendMessage(parent, (m_hWnd->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, position),
                          reinterpret_cast<LPARAM>(m_hWnd));
    }

    // Stores the value unchecked, so callers must clamp it to the range first. The parent isn't
    // told; Step does that itself.
    void SetPosition(int value)
    {
        position = value;
        if ((m_hWnd->style & UDS_SETBUDDYINT) && IsWindow(buddy)) {
            CString text;
            // In base 16 the number 31 is shown as 0x1F, a prefix that strtol in ReadBuddy accepts
            // for that base.
            text.Format(base == 16 ? "0x%X" : "%d", position);
            ::SetWindowText(buddy, text);
        }
    }

    // With UDS_SETBUDDYINT the buddy's text is the position; answers false
    // when that text is not a number.
    bool ReadBuddy()
    {
        if (!(m_hWnd->style & UDS_SETBUDDYINT) || !IsWindow(buddy))
            return true;
        char text[64] = {};
        ::GetWindowText(buddy, text, sizeof text);
        char* end = nullptr;
        // Reading stops at the first character that isn't a digit of the base, so "12 mm" counts
        // as 12. Text without a leading number fails, and so does a number outside the range,
        // which is refused rather than clamped.
        const long value = std::strtol(text, &end, base == 16 ? 16 : 10);
        if (end == text)
            return false;
        const int low = std::min(lower, upper);
        const int high = std::max(lower, upper);
        if (value < low || value > high)
            return false;
        position = static_cast<int>(value);
        return true;
    }

    // Replaces the buddy, first removing the key filter from the old one so its arrow keys no
    // longer step this control.
    void AttachBuddy(HWND window)
    {
        if (m_buddyFilterTarget)
            m_buddyFilterTarget->removeEventFilter(this);
        buddy = window;
        m_buddyFilterTarget = QtWidgetOf(window);
        if (!IsWindow(window))
            return;
        // Both rectangles are measured in the same parent, so placing needs a sibling. With arrows
        // 20 wide and a buddy from 0 to 100, UDS_ALIGNRIGHT gives the buddy 0 to 80 and the arrows
        // 80 to 100.
        if ((m_hWnd->style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) && IsChildSibling(window)) {
            // The arrows sit at the buddy's edge, which gives up their width.
            CRect rect = window->rect;
            const int width = std::max(m_hWnd->rect.Width(), 16);
            CRect own;
            if (m_hWnd->style & UDS_ALIGNRIGHT) {
                own = CRect(rect.right - width, rect.top, rect.right, rect.bottom);
                rect.right -= width;
            } else {
                own = CRect(rect.left, rect.top, rect.left + width, rect.bottom);
                rect.left += width;
            }
            CWnd::FromHandle(window)->MoveWindow(&rect);
            CWnd::FromHandle(m_hWnd)->MoveWindow(&own);
        }
        if ((m_hWnd->style & UDS_ARROWKEYS) && m_buddyFilterTarget)
            m_buddyFilterTarget->installEventFilter(this);
    }

protected:
    // Sees the buddy's key presses before the buddy does. Answering true keeps a key that stepped
    // from reaching the buddy as well; arrow keys across the control's orientation pass through.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool horizontal = (m_hWnd->style & UDS_HORZ) != 0;
        if (key == (horizontal ? Qt::Key_Right : Qt::Key_Up) || key == (horizontal ? Qt::Key_Left : Qt::Key_Down)) {
            Step(key == Qt::Key_Up || key == Qt::Key_Right);
            EndScroll();
            return true;
        }
        return false;
    }

private:
    bool IsChildSibling(HWND window) const { return window->parent == m_hWnd->parent; }

    HWND m_hWnd;
    QToolButton* m_up;
    QToolButton* m_down;
    // Becomes null by itself when the buddy's widget is deleted, so a later AttachBuddy doesn't
    // touch a dead widget.
    QPointer<QWidget> m_buddyFilterTarget;
    bool m_scrolled = false;
};

LRESULT UpDownProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* updown = ControlWidget<UpDownWidget>(hWnd);
    if (!updown)
        return DefWindowProc(hWnd, message, wParam, lParam);
    switch (message) {
    // UDS_AUTOBUDDY takes the window just before this one in the Z order, so the buddy must
    // already exist when the control is created.
    case WM_CREATE:
        if (hWnd->style & UDS_AUTOBUDDY)
            updown->AttachBuddy(::GetWindow(hWnd, GW_HWNDPREV));
        break;
    // The low word is the upper bound and the high word the lower one, both signed:
    // MAKELPARAM(100, 0) makes the up arrow count upward. UDM_SETRANGE32 passes the lower bound
    // first.
    case UDM_SETRANGE:
        updown->upper = static_cast<short>(LOWORD(lParam));
        updown->lower = static_cast<short>(HIWORD(lParam));
        return 0;
    case UDM_GETRANGE:
        return MAKELRESULT(updown->upper, updown->lower);
    case UDM_SETRANGE32:
        updown->lower = static_cast<int>(static_cast<std::intptr_t>(wParam));
        updown->upper = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = updown->lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = updown->upper;
        return 0;
    // Only the low word counts, as a signed number, so 0xFFFF means -1 before clamping. In the
    // default range that gives 0, and 150 gives 100.
    case UDM_SETPOS: {
        const int old = updown->position;
        const int low = std::min(updown->lower, updown->upper);
        const int high = std::max(updown->lower, updown->upper);
        updown->SetPosition(std::max(low, std::min(static_cast<int>(static_cast<short>(LOWORD(lParam))), high)));
        return old;
    }
    // The high word is 1 when the buddy's text can't be used; the low word then still holds the
    // last stored position.
    case UDM_GETPOS: {
        const bool valid = updown->ReadBuddy();
        return MAKELRESULT(updown->position, valid ? 0 : 1);
    }
    case UDM_SETBUDDY: {
        HWND old = updown->buddy;
        updown->AttachBuddy(reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(IsWindow(updown->buddy) ? updown->buddy : nullptr);
    case UDM_SETACCEL: {
        const UDACCEL* entries = reinterpret_cast<const UDACCEL*>(lParam);
        if (!entries || wParam == 0)
            return FALSE;
        updown->accel.assign(entries, entries + wParam);
        return TRUE;
    }
    // Writes at most wParam entries but answers the full count, so a caller can pass a null array
    // to learn the size it needs.
    case UDM_GETACCEL: {
        UDACCEL* out = reinterpret_cast<UDACCEL*>(lParam);
        const std::size_t count = std::min<std::size_t>(wParam, updown->accel.size());
        for (std::size_t i = 0; out && i < count; ++i)
            out[i] = updown->accel[i];
        return static_cast<LRESULT>(updown->accel.size());
    }
    case UDM_SETBASE: {
        const int old = updown->base;
        if (wParam == 10 || wParam == 16)
            updown->base = static_cast<int>(wParam);
        return old;
    }
    case UDM_GETBASE:
        return updown->base;
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

QWidget* CreateUpDown(HWND hWnd, QWidget* parent)
{
    return new UpDownWidget(hWnd, parent);
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

WNDPROC UpDownWindowProc()
{
    return &UpDownProc;
}

WidgetFactory UpDownWidgetFactory()
{
    return &CreateUpDown;
}

} // namespace vkalo::peer

namespace vkalo::qt {

// For tests and the keyboard: one step of an up-down control.
void StepUpDown(HWND hWnd, bool up)
{
    // Ending the scroll right after the step gives the parent the same pair of messages as an
    // arrow key in the buddy.
    if (auto* updown = ControlWidget<UpDownWidget>(hWnd)) {
        updown->Step(up);
        updown->EndScroll();
    }
}

} // namespace vkalo::qt
