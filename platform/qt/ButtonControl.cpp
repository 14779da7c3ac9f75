// The "Button" control in its kinds by style: push buttons, check boxes
// (two or three states, automatic or not), radio buttons (grouped by
// WS_GROUP, automatic or not), group boxes and push-like check boxes. A
// click tells the parent BN_CLICKED; an automatic button first takes its
// new state as the system's buttons do.
#include "platform/qt/ControlSupport.h"
#include "platform/qt/GdiObjectData.h"
#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

DWORD ButtonKind(HWND hWnd)
{
    // The kind is a number in the low bits, not a set of flags, so it is masked out and compared
    // as a whole.
    return hWnd->style & BS_TYPEMASK;
}

bool IsCheckKind(DWORD kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

bool IsRadioKind(DWORD kind)
{
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

int CheckOf(HWND hWnd)
{
    auto* button = ControlWidget<QAbstractButton>(hWnd);
    if (!button)
        return BST_UNCHECKED;
    // Only QCheckBox knows a third state; radio buttons and push-like buttons are read through
    // isChecked below.
    if (auto* box = dynamic_cast<QCheckBox*>(button)) {
        switch (box->checkState()) {
        case Qt::Checked: return BST_CHECKED;
        case Qt::PartiallyChecked: return BST_INDETERMINATE;
        default: return BST_UNCHECKED;
        }
    }
    return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void SetCheckOf(HWND hWnd, WPARAM check)
{
    auto* button = ControlWidget<QAbstractButton>(hWnd);
    if (!button)
        return;
    if (auto* box = dynamic_cast<QCheckBox*>(button)) {
        // An indeterminate state asked of a two-state box clears it. Setting a state from code
        // does not emit clicked, so the parent gets no BN_CLICKED for it.
        box->setCheckState(check == BST_CHECKED ? Qt::Checked
                           : check == BST_INDETERMINATE && box->isTristate() ? Qt::PartiallyChecked
                                                                              : Qt::Unchecked);
        return;
    }
    if (button->isCheckable())
        button->setChecked(check == BST_CHECKED);
}

// The radio buttons of a button's group: from the last control with
// WS_GROUP before it (or itself) up to the next one with WS_GROUP.
std::vector<HWND> RadioGroupOf(HWND hWnd)
{
    std::vector<HWND> group;
    if (!hWnd->parent)
        return group;
    const auto& siblings = hWnd->parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), hWnd);
    if (it == siblings.end())
        return group;
    auto first = it;
    // Stops at the first sibling if none has WS_GROUP. With four radio buttons of which the first
    // and third carry WS_GROUP, the second belongs to the group of the first and second, the
    // fourth to that of the third and fourth.
    while (first != siblings.begin() && !((*first)->style & WS_GROUP))
        --first;
    for (auto member = first; member != siblings.end(); ++member) {
        if (member != first && ((*member)->style & WS_GROUP))
            break;
        // Controls of another class or kind between the radio buttons are passed over; they do not
        // end the group unless they carry WS_GROUP.
        if ((*member)->windowClass == hWnd->windowClass && IsRadioKind(ButtonKind(*member)))
            group.push_back(*member);
    }
    return group;
}

// What a click does before the parent hears of it.
void OnClicked(HWND hWnd, bool wasChecked)
{
    const DWORD kind = ButtonKind(hWnd);
    auto* button = ControlWidget<QAbstractButton>(hWnd);
    if (kind == BS_AUTORADIOBUTTON) {
        // Qt's own exclusion is switched off for radio buttons, so this loop is what clears the
        // others of the group.
        for (HWND member : RadioGroupOf(hWnd))
            SetCheckOf(member, member == hWnd ? BST_CHECKED : BST_UNCHECKED);
    } else if (kind == BS_RADIOBUTTON || kind == BS_CHECKBOX || kind == BS_3STATE) {
        // A button that is not automatic keeps its state: the program sets it.
        if (button)
            SetCheckOf(hWnd, wasChecked ? BST_CHECKED : BST_UNCHECKED);
    }
    // Comes last: the parent's handler then reads the new state, and it may destroy the window,
    // which is not touched here afterwards.
    NotifyParent(hWnd, BN_CLICKED);
}

// A Qt button that tells the window of each click, with the state it had
// before the click.
template <class Base>
class ButtonWidget : public Base {
public:
    ButtonWidget(HWND hWnd, QWidget* parent) : Base(parent), m_hWnd(hWnd)
    {
        // Qt changes the check state between pressed and clicked, so the old state has to be read
        // at pressed. OnClicked needs it to undo the change on buttons that are not automatic.
        QObject::connect(this, &QAbstractButton::pressed, this, [this]() { m_wasChecked = CheckOf(m_hWnd) == BST_CHECKED; });
        QObject::connect(this, &QAbstractButton::clicked, this, [this]() {
            if (IsWindow(m_hWnd))
                OnClicked(m_hWnd, m_wasChecked);
        });
    }
    bool m_wasChecked = false;

protected:
    void nextCheckState() override
    {
        // Three-state boxes go unchecked, checked, indeterminate.
        if (auto* box = dynamic_cast<QCheckBox*>(static_cast<QAbstractButton*>(this)); box && box->isTristate()) {
            // Qt's own order is unchecked, partially checked, checked, so boxes with three states
            // take their step here and the others leave it to Base.
            const Qt::CheckState next = box->checkState() == Qt::Unchecked ? Qt::Checked
                                        : box->checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                                           : Qt::Unchecked;
            box->setCheckState(next);
            return;
        }
        Base::nextCheckState();
    }

private:
    HWND m_hWnd;
};

// The style at creation decides the widget: a frame for group boxes, Qt's check box or radio
// button for those kinds without BS_PUSHLIKE, and a push button for everything else, including
// push-like check and radio kinds.
QWidget* CreateButton(HWND hWnd, QWidget* parent)
{
    const DWORD kind = ButtonKind(hWnd);
    const QString text = ToQString(hWnd->text);
    if (kind == BS_GROUPBOX) {
        auto* box = new QGroupBox(text, parent);
        // The controls inside the frame are its siblings, not its children, so the frame must let
        // the mouse through to them.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    }
    if (IsCheckKind(kind) && !(hWnd->style & BS_PUSHLIKE)) {
        auto* box = new ButtonWidget<QCheckBox>(hWnd, parent);
        box->setText(text);
        box->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
        return box;
    }
    if (IsRadioKind(kind) && !(hWnd->style & BS_PUSHLIKE)) {
        auto* radio = new ButtonWidget<QRadioButton>(hWnd, parent);
        radio->setText(text);
        // Qt would treat all radio buttons of one parent as a single group, while WS_GROUP can
        // divide them into several; OnClicked does the clearing instead.
        radio->setAutoExclusive(false);
        return radio;
    }
    auto* push = new ButtonWidget<QPushButton>(hWnd, parent);
    push->setText(text);
    // Otherwise Qt makes a push button in a dialog the default as soon as it has the focus. Here
    // the default follows the style alone.
    push->setAutoDefault(false);
    push->setDefault(kind == BS_DEFPUSHBUTTON);
    // Push-like check and radio buttons show their state by staying down, which a push button does
    // only when it is checkable.
    push->setCheckable(IsCheckKind(kind) || IsRadioKind(kind));
    if (hWnd->style & BS_FLAT)
        push->setFlat(true);
    return push;
}

// The property of a button's widget that keeps the bitmap it shows.
constexpr const char* kBitmapProperty = "vkaloBitmap";

// A BS_BITMAP button shows the bitmap instead of its text, at the bitmap's
// size; answers the bitmap it showed before.
LRESULT SetBitmapImage(HWND hWnd, QAbstractButton* button, HGDIOBJ bitmap)
{
    if (!button)
        return 0;
    // The property holds the handle as a number; a button that never had a bitmap gives 0. Nothing
    // here deletes a bitmap, neither the one replaced nor the new one.
    const auto previous = static_cast<LRESULT>(button->property(kBitmapProperty).value<quintptr>());
    const GdiObjectPtr data = bitmap ? GdiLookup(bitmap) : nullptr;
    // A null handle, one that is not found, or one of another kind of object takes the image away
    // and brings back the text kept in the window.
    if (!data || data->kind != GdiKind::bitmap) {
        button->setProperty(kBitmapProperty, QVariant::fromValue<quintptr>(0));
        button->setIcon(QIcon());
        button->setText(ToQString(hWnd->text));
        return previous;
    }
    button->setProperty(kBitmapProperty, QVariant::fromValue(reinterpret_cast<quintptr>(bitmap)));
    button->setIcon(QIcon(QPixmap::fromImage(data->image)));
    button->setIconSize(data->image.size());
    // Only the widget's text is emptied; hWnd->text stays, so the text can return later. Without
    // BS_BITMAP, the button shows image and text together.
    if (hWnd->style & BS_BITMAP)
        button->setText(QString());
    return previous;
}

LRESULT ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A group box is no QAbstractButton and the other kinds are no QGroupBox, so at most one of
    // the two pointers is set, and each use has to check its own.
    auto* button = ControlWidget<QAbstractButton>(hWnd);
    auto* group = ControlWidget<QGroupBox>(hWnd);
    switch (message) {
    case WM_SETTEXT:
        hWnd->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        if (button)
            button->setText(ToQString(hWnd->text));
        else if (group)
            group->setTitle(ToQString(hWnd->text));
        return TRUE;
    case WM_GETDLGCODE: {
        const DWORD kind = ButtonKind(hWnd);
        // The button kinds add their flag to DLGC_BUTTON, but a group box replaces it, so that a
        // dialog does not take the frame for a button.
        LRESULT code = DLGC_BUTTON;
        if (kind == BS_DEFPUSHBUTTON)
            code |= DLGC_DEFPUSHBUTTON;
        else if (kind == BS_PUSHBUTTON)
            code |= DLGC_UNDEFPUSHBUTTON;
        else if (IsRadioKind(kind))
            code |= DLGC_RADIOBUTTON;
        else if (kind == BS_GROUPBOX)
            code = DLGC_STATIC;
        return code;
    }
    case BM_GETCHECK:
        return CheckOf(hWnd);
    case BM_SETCHECK:
        SetCheckOf(hWnd, wParam);
        return 0;
    case BM_GETSTATE: {
        // The check state takes the values 0 to 2, and the two flags are bits above it: a checked
        // button that is held down and has the focus gives 1 + 4 + 8 = 13.
        LRESULT state = CheckOf(hWnd);
        if (button && button->isDown())
            state |= BST_PUSHED;
        if (button && button->hasFocus())
            state |= BST_FOCUS;
        return state;
    }
    case BM_SETSTATE:
        // Changes only the pressed look; no click follows and the parent hears nothing.
        if (button)
            button->setDown(wParam != 0);
        return 0;
    case BM_CLICK:
        // click() emits pressed and clicked as the mouse does, so the state changes and the parent
        // gets BN_CLICKED by the same path.
        if (button && button->isEnabled())
            button->click();
        return 0;
    case BM_SETIMAGE:
        return wParam == IMAGE_BITMAP ? SetBitmapImage(hWnd, button, reinterpret_cast<HGDIOBJ>(lParam)) : 0;
    case BM_GETIMAGE:
        return wParam == IMAGE_BITMAP && button
                   ? static_cast<LRESULT>(button->property(kBitmapProperty).value<quintptr>())
                   : 0;
    case BM_SETSTYLE: {
        const DWORD newKind = static_cast<DWORD>(wParam) & BS_TYPEMASK;
        // The low 16 bits are the button's own styles and are replaced; the high 16 are general
        // window styles such as WS_GROUP and stay. A style of 0x50010000 with wParam 1 becomes
        // 0x50010001.
        hWnd->style = (hWnd->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFFu);
        if (auto* push = dynamic_cast<QPushButton*>(button))
            push->setDefault(newKind == BS_DEFPUSHBUTTON);
        return 0;
    }
    case WM_SETFOCUS:
        // The parent hears of focus changes only if the style asks for it; the message goes on to
        // DefWindowProc either way.
        if (hWnd->style & BS_NOTIFY)
            NotifyParent(hWnd, BN_SETFOCUS);
        break;
    case WM_KILLFOCUS:
        if (hWnd->style & BS_NOTIFY)
            NotifyParent(hWnd, BN_KILLFOCUS);
        break;
    case WM_LBUTTONDBLCLK:
        // Radio and owner-drawn buttons report double clicks even without BS_NOTIFY. For the other
        // kinds, the message goes to DefWindowProc.
        if ((hWnd->style & BS_NOTIFY) || IsRadioKind(ButtonKind(hWnd)) || ButtonKind(hWnd) == BS_OWNERDRAW) {
            NotifyParent(hWnd, BN_DOUBLECLICKED);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

// The procedure and the factory below are local to this file, so other code reaches them through
// these pointers alone.
WNDPROC ButtonWindowProc()
{
    return &ButtonProc;
}

WidgetFactory ButtonWidgetFactory()
{
    return &CreateButton;
}

} // namespace vkalo::peer
