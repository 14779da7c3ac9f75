// Dialogs from templates: controls at their places in dialog units,
// found by class and style; data exchange both ways with a failing value
// keeping the dialog open on its control; the dialog keys; modal and
// modeless; centring; the up-down control with its buddy.
#include "platform/dialog/CComboBox.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/CSpinButtonCtrl.h"
#include "platform/app/CWinApp.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/QtWindow.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace vkalo::qt;

namespace {

// Runs real dialog windows on Qt widgets and checks them through window messages, Qt events and
// the widgets' own state. Most tests use one beam dialog, registered by the fixture and shown over
// its owner window; its handlers write to a shared list of notes that the tests compare. Modeless
// tests call Create and destroy the window themselves. Modal tests queue their work with
// WhileModal before DoModal, which blocks until that work ends the dialog, and keep what they
// measure in locals because the window is gone afterwards.
constexpr UINT IDD_BEAM = 220;
constexpr int IDC_NAME = 1000;
constexpr int IDC_LENGTH = 1001;
constexpr int IDC_LENGTH_SPIN = 1002;
constexpr int IDC_SELF_WEIGHT = 1003;
constexpr int IDC_FREE = 1004;
constexpr int IDC_FIXED = 1005;
constexpr int IDC_GRADE = 1006;
constexpr int IDC_COMBINATIONS = 1007;

// The order matters. UDS_AUTOBUDDY takes the control just before the up-down, so the length edit
// must precede it. WS_GROUP on the first radio button opens the group and WS_GROUP on the next
// label closes it. The first test also compares the windows with this table by index.
const DialogItemTemplate kBeamItems[] = {
    {"Static", "&Navn på bjelken:", IDC_STATIC, WS_VISIBLE | SS_LEFT, 7, 9, 70, 8},
    {"Edit", nullptr, IDC_NAME, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 81, 7, 58, 12},
    {"Static", "&Lengde (mm):", IDC_STATIC, WS_VISIBLE | SS_LEFT, 7, 25, 70, 8},
    {"Edit", nullptr, IDC_LENGTH, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 81, 23, 50, 12},
    {"msctls_updown32", nullptr, IDC_LENGTH_SPIN,
     WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 131, 23, 9, 12},
    {"Button", "&Medta egenvekt", IDC_SELF_WEIGHT, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 7, 41, 110, 10},
    {"Button", "Opplegg ved endene", IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, 7, 55, 132, 40},
    {"Button", "&Fritt opplagt", IDC_FREE, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 14, 67, 100, 10},
    {"Button", "F&ast innspent", IDC_FIXED, WS_VISIBLE | BS_AUTORADIOBUTTON, 14, 80, 100, 10},
    {"Static", "&Betongkvalitet:", IDC_STATIC, WS_VISIBLE | WS_GROUP | SS_LEFT, 148, 9, 110, 8},
    {"ComboBox", nullptr, IDC_GRADE, WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 148, 19, 110, 80},
    {"Static", "Last&kombinasjoner:", IDC_STATIC, WS_VISIBLE | SS_LEFT, 148, 41, 110, 8},
    {"ListBox", nullptr, IDC_COMBINATIONS, WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 148, 51, 110, 44},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 148, 104, 52, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 206, 104, 52, 14},
};

// DS_CENTER places the dialog over its owner; the placement test clears that bit in a copy to see
// what 0,0 means without it.
const DialogTemplate kBeamDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                 0,
                                 0,
                                 265,
                                 125,
                                 "Bjelkedata for søyle og spenn",
                                 "MS Sans Serif",
                                 8,
                                 kBeamItems,
                                 std::size(kBeamItems)};

// One list for the whole run, made at first use. Handlers append to it and the fixture empties it
// before each test, so no notes carry over from one test to the next.
std::vector<std::string>& Notes()
{
    static std::vector<std::string> notes;
    return notes;
}

// The public members are the values the dialog edits. DoDataExchange copies them into the controls
// at the start and back on OK, so after DoModal the tests read the outcome from them.
class CBeamDialog : public CDialog {
public:
    explicit CBeamDialog(CWnd* parent = nullptr) : CDialog(IDD_BEAM, parent) {}

    CString m_name = "Bjelke B1 over søyler";
    int m_length = 6000;
    int m_selfWeight = 1;
    // The position within the radio group, not a control id: 0 is IDC_FREE and 1 is IDC_FIXED.
    int m_support = 1;
    // Only the beginning of a list item: it selects "B30 Normalbetong". Reading back stores the
    // item's full text, so the value can grow from three characters to the whole name.
    CString m_grade = "B30";

protected:
    // Fills the lists first and calls the base last, because the base moves the members into the
    // controls. With the call first, "B30" would find no item to select.
    BOOL OnInitDialog() override
    {
        CComboBox* grade = static_cast<CComboBox*>(GetDlgItem(IDC_GRADE));
        for (const char* text : {"B25 Normalbetong", "B30 Normalbetong", "B35 Normalbetong"})
            ::SendMessage(grade->m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        for (const char* text : {"Bruddgrense 1", "Bruksgrense 2", "Ulykke 3"})
            SendDlgItemMessage(IDC_COMBINATIONS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        // The same limits as the check in DoDataExchange. The 32-bit message is needed because
        // 100000 does not fit the 16-bit range of UDM_SETRANGE.
        SendDlgItemMessage(IDC_LENGTH_SPIN, UDM_SETRANGE32, 100, 100000);
        return CDialog::OnInitDialog();
    }

    // Runs in both directions, as pDX tells. Each DDV check stands right after the DDX of its
    // control, since a failing check puts the focus on the control last exchanged. A failure also
    // ends the exchange, so members further down keep their old values.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, 30);
        DDX_Text(pDX, IDC_LENGTH, m_length);
        DDV_MinMaxInt(pDX, m_length, 100, 100000);
        DDX_Check(pDX, IDC_SELF_WEIGHT, m_selfWeight);
        // Takes the id of the group's first button; the others are found from it through the
        // WS_GROUP bounds.
        DDX_Radio(pDX, IDC_FREE, m_support);
        DDX_CBString(pDX, IDC_GRADE, m_grade);
    }

    void OnNameChanged() { Notes().push_back("name changed"); }
    void OnGradeChanged() { Notes().push_back("grade changed"); }
    void OnGradeChosen() { Notes().push_back("grade chosen"); }
    // The header is the first member of NMUPDOWN, which makes the cast valid. iPos is the position
    // before the step and iDelta the proposed change. A result of 0 lets the step happen; any
    // other value would stop it.
    void OnDeltaPos(NMHDR* header, LRESULT* result)
    {
        const auto* change = reinterpret_cast<NMUPDOWN*>(header);
        Notes().push_back("delta " + std::to_string(change->iPos) + " " + std::to_string(change->iDelta));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBeamDialog, CDialog)
    ON_EN_CHANGE(IDC_NAME, OnNameChanged)
    ON_CBN_SELCHANGE(IDC_GRADE, OnGradeChanged)
    ON_CBN_SELENDOK(IDC_GRADE, OnGradeChosen)
    ON_NOTIFY(UDN_DELTAPOS, IDC_LENGTH_SPIN, OnDeltaPos)
END_MESSAGE_MAP()

void Process()
{
    // Handling one event may post another, so several rounds are run. Five is a fixed number, not
    // a wait until the queue is empty.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Sends a key press without text and without a release. The event is handled before the call
// returns, so the next line can check its effect. It goes straight to the given widget, whether or
// not that has the focus.
void PressKey(HWND target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(QtWidgetOf(target), &press);
}

CString TextOf(CWnd* wnd)
{
    CString text;
    wnd->GetWindowText(text);
    return text;
}

// Runs the function inside the modal loop of the next dialog.
void WhileModal(std::function<void()> work)
{
    // The timer fires once an event loop runs, so this must be called before DoModal. The work has
    // to end the dialog, or DoModal never returns. The function is copied into the lambda because
    // the parameter is gone by then; locals that the work itself captures by reference live on
    // while DoModal blocks.
    QTimer::singleShot(0, [work]() { work(); });
}

// Gives each test an empty list of notes, the registered template and a visible owner of 800 by
// 600 pixels to centre over, disable and return the focus to.
class Dialogs : public testing::Test {
protected:
    Dialogs()
    {
        Notes().clear();
        RegisterDialogResource(IDD_BEAM, kBeamDialog);
        // EXPECT, as the fatal ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(m_owner.CreateEx(0, nullptr, "Eier", WS_OVERLAPPEDWINDOW, CRect(100, 80, 900, 680), nullptr, 0));
        m_owner.ShowWindow(SW_SHOW);
        Process();
    }
    ~Dialogs() override
    {
        // The owner goes before the events are run, so that work posted by its closing is done
        // before the next test begins.
        m_owner.DestroyWindow();
        Process();
    }

    CWnd m_owner;
};

} // namespace

TEST_F(Dialogs, TemplateControlsStandAtTheirDialogUnitPlacesWithClassAndStyle)
{
    CBeamDialog dialog(&m_owner);
    ASSERT_TRUE(dialog.Create(IDD_BEAM, &m_owner));
    // The font's average character width and its height in pixels. A dialog unit is a quarter of
    // the first across and an eighth of the second down.
    const CSize units = DialogBaseUnits("MS Sans Serif", 8);
    EXPECT_GT(units.cx, 3);
    EXPECT_GT(units.cy, 8);

    // Every control of the template, in template order, with its class,
    // style and place (the drop-down combo box keeps only its closed height).
    int index = 0;
    // Walks the children in their window order, which must be the template's. The index is raised
    // in the loop header, so it also advances past a control that is left with continue.
    for (CWnd* control = dialog.GetWindow(GW_CHILD); control; control = control->GetWindow(GW_HWNDNEXT), ++index) {
        // Fatal, because a surplus control would read past the end of the table on the next line.
        ASSERT_LT(index, static_cast<int>(std::size(kBeamItems)));
        const DialogItemTemplate& item = kBeamItems[index];
        EXPECT_EQ(control->GetClassName(), item.className) << index;
        EXPECT_EQ(control->GetDlgCtrlID(), item.id) << index;
        // The low 16 bits hold the styles particular to the control's class; the general WS_ bits
        // lie above them and are left out.
        EXPECT_EQ(control->GetStyle() & 0xFFFF, item.style & 0xFFFF) << index;
        EXPECT_TRUE(control->GetStyle() & WS_CHILD);
        // Edges are mapped, not sizes. With a base of 8 by 16 pixels, the name edit at 81,7 sized
        // 58 by 12 has edges 81,7,139,19 and becomes 162,14,278,38.
        CRect expected(item.x, item.y, item.x + item.cx, item.y + item.cy);
        dialog.MapDialogRect(&expected);
        CRect actual;
        control->GetWindowRect(&actual);
        // GetWindowRect answers in screen coordinates, while the expected place counts from the
        // dialog's client area.
        dialog.ScreenToClient(&actual);
        if (item.id == IDC_LENGTH_SPIN || item.id == IDC_LENGTH)
            continue; // the arrows sit inside the right edge of their buddy
        EXPECT_EQ(actual.TopLeft(), expected.TopLeft()) << index;
        EXPECT_EQ(actual.Width(), expected.Width()) << index;
        // For a drop-down list the template's 80 units include the opened list, so the closed box
        // must be lower than that.
        if (item.id != IDC_GRADE)
            EXPECT_EQ(actual.Height(), expected.Height()) << index;
        else
            EXPECT_LT(actual.Height(), expected.Height());
    }
    // Without this, a dialog that made too few controls would pass the loop.
    EXPECT_EQ(index, static_cast<int>(std::size(kBeamItems)));

    // Radio buttons by class and style: the group from WS_GROUP.
    std::vector<int> radios;
    for (CWnd* control = dialog.GetWindow(GW_CHILD); control; control = control->GetWindow(GW_HWNDNEXT)) {
        // The button kind is a value in the masked bits, not a flag, so it has to be compared
        // whole: a test of single bits would let other kinds through.
        if (control->GetClassName() == "Button" && (control->GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            radios.push_back(control->GetDlgCtrlID());
    }
    EXPECT_EQ(radios, (std::vector<int>{IDC_FREE, IDC_FIXED}));
    // The up-down's buddy is the edit before it, and sits at its right edge.
    CWnd* spin = dialog.GetDlgItem(IDC_LENGTH_SPIN);
    EXPECT_EQ(reinterpret_cast<HWND>(spin->SendMessage(UDM_GETBUDDY)), dialog.GetDlgItem(IDC_LENGTH)->m_hWnd);
    CRect edit;
    CRect arrows;
    dialog.GetDlgItem(IDC_LENGTH)->GetWindowRect(&edit);
    spin->GetWindowRect(&arrows);
    // A rectangle's right edge is exclusive, so equality means the edit was narrowed and the
    // arrows touch it without overlapping.
    EXPECT_EQ(arrows.left, edit.right);
    dialog.DestroyWindow();
}

TEST_F(Dialogs, DataExchangeMovesValuesIntoTheControlsAndBack)
{
    CBeamDialog dialog(&m_owner);
    ASSERT_TRUE(dialog.Create(IDD_BEAM, &m_owner));
    // Create has already run OnInitDialog, so the members are in the controls without a call to
    // UpdateData here.
    EXPECT_EQ(TextOf(dialog.GetDlgItem(IDC_NAME)), "Bjelke B1 over søyler");
    EXPECT_EQ(TextOf(dialog.GetDlgItem(IDC_LENGTH)), "6000");
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_SELF_WEIGHT), 1u);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_FREE, IDC_FIXED), IDC_FIXED);
    EXPECT_EQ(TextOf(dialog.GetDlgItem(IDC_GRADE)), "B30 Normalbetong"); // the first item that begins so
    EXPECT_TRUE(Notes().empty()); // filling the controls is not the user typing

    dialog.SetDlgItemText(IDC_NAME, "Bjelke B2 – endefelt");
    // A text set by the program after the start does send EN_CHANGE, unlike the filling above, so
    // exactly one note appears.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"name changed"}));
    // The blanks around the number are to be ignored: 7200 is read.
    dialog.SetDlgItemText(IDC_LENGTH, " 7200 ");
    // The click must also clear the other button of the group, as m_support is read from whichever
    // is checked.
    dialog.GetDlgItem(IDC_FREE)->SendMessage(BM_CLICK);
    // An automatic check box toggles by itself: it started at 1, so it reads 0.
    dialog.GetDlgItem(IDC_SELF_WEIGHT)->SendMessage(BM_CLICK);
    // Counts from 0 in the order OnInitDialog added the items, so 2 is "B35 Normalbetong".
    dialog.SendDlgItemMessage(IDC_GRADE, CB_SETCURSEL, 2);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_name, "Bjelke B2 – endefelt");
    EXPECT_EQ(dialog.m_length, 7200);
    EXPECT_EQ(dialog.m_support, 0);
    EXPECT_EQ(dialog.m_selfWeight, 0);
    EXPECT_EQ(dialog.m_grade, "B35 Normalbetong");
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_FREE, IDC_FIXED), IDC_FREE);

    // The user's choice in the combo box is told; the program's is not.
    QComboBox* combo = qobject_cast<QComboBox*>(QtWidgetOf(dialog.GetDlgItem(IDC_GRADE)));
    ASSERT_NE(combo, nullptr);
    Notes().clear();
    // Qt emits this signal only for a choice made by the user, so emitting it stands in for a
    // click in the list. The emit does not change the selection.
    emit combo->activated(0);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"grade changed", "grade chosen"}));
    dialog.DestroyWindow();
}

TEST_F(Dialogs, FailingExchangeKeepsTheDialogOpenOnTheOffendingControl)
{
    CBeamDialog dialog(&m_owner);
    // Set inside the modal loop and checked after it, when the window no longer exists.
    bool stillOpen = false;
    bool focusOnLength = false;
    DWORD selection = 0;
    WhileModal([&]() {
        dialog.SetDlgItemText(IDC_LENGTH, "6 meter");
        // OK first reads the controls back. "6 meter" is no whole number, so the dialog must stay
        // up and the work continues here with the next value.
        dialog.SendMessage(WM_COMMAND, IDOK);
        stillOpen = IsWindow(dialog.m_hWnd) && dialog.IsWindowVisible();
        focusOnLength = CWnd::GetFocus() == dialog.GetDlgItem(IDC_LENGTH);
        selection = static_cast<DWORD>(dialog.GetDlgItem(IDC_LENGTH)->SendMessage(EM_GETSEL));
        dialog.SetDlgItemText(IDC_LENGTH, "50"); // below the least length
        dialog.SendMessage(WM_COMMAND, IDOK);
        dialog.SetDlgItemText(IDC_LENGTH, "8400");
        // 8400 lies within 100 to 100000, so this third OK closes the dialog.
        dialog.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(focusOnLength);
    // EM_GETSEL packs the start into the low word and the end into the high word; "6 meter" has 7
    // characters, giving 0 and 7.
    EXPECT_EQ(selection, static_cast<DWORD>(MAKELONG(0, 7))); // all of "6 meter" selected
    EXPECT_EQ(dialog.m_length, 8400);
    // Ending the modal run destroys the window and detaches the object, while its members keep
    // their values.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(m_owner.IsWindowEnabled());
    // One message for each refused OK and none for the accepted one: first the text that is no
    // number, then the 50 below the limit.
    ASSERT_EQ(TestResponder().Shown().size(), 2u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Skriv inn et heltall.");
    EXPECT_EQ(TestResponder().Shown()[1].text, "Skriv inn et heltall mellom 100 og 100000.");
}

TEST_F(Dialogs, EscapeCancelsEvenWithoutACancelButtonAndTheOwnerWaits)
{
    // Escape must answer IDCANCEL both with the Cancel button shown and with it hidden.
    for (bool hideCancel : {false, true}) {
        CBeamDialog dialog(&m_owner);
        bool ownerDisabled = false;
        WhileModal([&]() {
            // RunModalWindow disables the owner before it creates the dialog, so this already
            // holds when the loop starts.
            ownerDisabled = !m_owner.IsWindowEnabled();
            if (hideCancel)
                dialog.GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
            dialog.SetDlgItemText(IDC_NAME, "forkastes");
            // Sent to the edit, not to the dialog, so the key has to find its way from the focused
            // control to the dialog's own key handling.
            PressKey(dialog.GetDlgItem(IDC_NAME)->m_hWnd, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << hideCancel;
        EXPECT_TRUE(ownerDisabled);
        EXPECT_EQ(dialog.m_name, "Bjelke B1 over søyler"); // nothing taken back
    }
}

TEST_F(Dialogs, TheOwnersWindowThatHadTheFocusHasItAgainAfterTheDialog)
{
    CEdit first;
    CEdit second;
    ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 30), &m_owner, 101));
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 200, 60), &m_owner, 102));
    m_owner.SetActiveWindow();
    // The second edit is used on purpose: an owner that picked a child for itself might well
    // choose the first, and the test would then pass by chance.
    second.SetFocus();
    Process();
    // If the focus were not here before the dialog, the last check would say nothing about its
    // return.
    ASSERT_EQ(CWnd::GetFocus(), &second);
    CBeamDialog dialog(&m_owner);
    WhileModal([&]() { dialog.SendMessage(WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    Process();
    // RunModalWindow notes the focus before disabling the owner, and sets it again only after the
    // owner is enabled and active.
    EXPECT_EQ(CWnd::GetFocus(), &second);
}

TEST_F(Dialogs, KeysMoveBetweenControlsAndEnterPressesTheDefaultButton)
{
    CBeamDialog dialog(&m_owner);
    std::vector<int> visited;
    // Each key goes to whatever has the focus at that moment, and the control focused afterwards
    // is recorded, so the list shows the path step by step.
    auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        PressKey(CWnd::GetFocus()->m_hWnd, key, modifiers);
        visited.push_back(CWnd::GetFocus()->GetDlgCtrlID());
    };
    WhileModal([&]() {
        visited.push_back(CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0);
        // Two Tabs lead from the name to the length and on to the check box. The up-down between
        // them has no WS_TABSTOP and is passed over.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab); // into the radio group: its checked button
        press(Qt::Key_Down); // within the group, choosing as it goes
        press(Qt::Key_Tab);
        press(Qt::Key_Down); // the combo box keeps its arrows
        press(Qt::Key_Tab, Qt::ShiftModifier);
        // Sent to the name edit, which is no button, so Enter has to fall to the default button,
        // OK.
        PressKey(dialog.GetDlgItem(IDC_NAME)->m_hWnd, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The start and seven keys make eight entries. Down on the second radio button wraps round to
    // the first, Down in the combo box leaves the focus there, and Shift+Tab returns to the radio
    // button now checked.
    EXPECT_EQ(visited, (std::vector<int>{IDC_NAME, IDC_LENGTH, IDC_SELF_WEIGHT, IDC_FIXED, IDC_FREE, IDC_GRADE,
                                         IDC_GRADE, IDC_FREE}));
    EXPECT_EQ(dialog.m_support, 0);
}

TEST_F(Dialogs, DialogGivenNoPlaceShowsOverTheMiddleOfItsOwnerAndOneGivenAPlaceStaysThere)
{
    // Without DS_CENTER: a template at 0,0 has no place of its own; one
    // with a place counts it from the owner's client area; a dialog that
    // places itself while it starts stays where it put itself.
    constexpr UINT IDD_PLACED = 221;
    const struct {
        short x;
        short y;
        bool placesItself;
        bool centred;
    } cases[] = {{0, 0, false, true}, {10, 20, false, false}, {0, 0, true, false}};
    for (const auto& entry : cases) {
        // A copy, so that the shared template keeps DS_CENTER for the other tests.
        DialogTemplate placed = kBeamDialog;
        placed.style &= ~DS_CENTER;
        placed.x = entry.x;
        placed.y = entry.y;
        // Each round registers its own placement under the same id, and does so before its dialog
        // is made from it.
        RegisterDialogResource(IDD_PLACED, placed);
        class CPlacedDialog : public CDialog {
        public:
            CPlacedDialog(CWnd* owner, bool placesItself) : CDialog(IDD_PLACED, owner), m_placesItself(placesItself) {}
            BOOL OnInitDialog() override
            {
                // SWP_NOSIZE makes the two zero sizes ignored. For this popup window 30,40 are
                // screen coordinates.
                if (m_placesItself)
                    SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                return TRUE;
            }
            bool m_placesItself;
        } dialog(&m_owner, entry.placesItself);
        CRect own;
        // The place is held as the size of a rectangle at 0,0, so that MapDialogRect turns it into
        // pixels. With a base of 8 by 16 pixels, 10,20 units become 20,40.
        CRect place(0, 0, entry.x, entry.y);
        WhileModal([&]() {
            dialog.GetWindowRect(&own);
            dialog.MapDialogRect(&place);
            dialog.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        CRect owner;
        m_owner.GetWindowRect(&owner);
        // One pixel of slack, since halving an odd difference between the two sizes rounds.
        const bool centred = std::abs(own.CenterPoint().x - owner.CenterPoint().x) <= 1 &&
                             std::abs(own.CenterPoint().y - owner.CenterPoint().y) <= 1;
        EXPECT_EQ(centred, entry.centred) << entry.x << " " << entry.placesItself;
        if (entry.placesItself) {
            EXPECT_EQ(own.TopLeft(), CPoint(30, 40));
        } else if (!entry.centred) {
            // The owner's client origin lies below its caption and inside its frame, so it has to
            // be converted to the screen before the offset is added.
            CPoint origin(0, 0);
            m_owner.ClientToScreen(&origin);
            EXPECT_EQ(own.TopLeft(), origin + place.Size());
        }
    }
}

TEST_F(Dialogs, ModelessDialogIsCentredOverItsOwnerAndAsksItsParentBeforeStepping)
{
    CBeamDialog dialog(&m_owner);
    ASSERT_TRUE(dialog.Create(IDD_BEAM, &m_owner));
    dialog.ShowWindow(SW_SHOW);
    CRect owner;
    CRect own;
    m_owner.GetWindowRect(&owner);
    dialog.GetWindowRect(&own);
    EXPECT_LE(std::abs(own.CenterPoint().x - owner.CenterPoint().x), 1);
    EXPECT_LE(std::abs(own.CenterPoint().y - owner.CenterPoint().y), 1);

    // The arrows ask the dialog, then step the buddy's number.
    CSpinButtonCtrl* spin = static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_LENGTH_SPIN));
    // One step up and two down: 6000, 6001, 6000, 5999.
    StepUpDown(spin->m_hWnd, true);
    StepUpDown(spin->m_hWnd, false);
    StepUpDown(spin->m_hWnd, false);
    // Each note holds the number before its step, which shows that the dialog is asked before the
    // edit changes. The length edit adds no notes, as only the name's changes are mapped.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"delta 6000 1", "delta 6001 -1", "delta 6000 -1"}));
    EXPECT_EQ(TextOf(dialog.GetDlgItem(IDC_LENGTH)), "5999");

    const CString picture = TestOutputFolder() + "/dialog.png";
    dialog.SetFocus();
    Process();
    // Saves a picture of the dialog for people to look at. No expectation depends on it, not even
    // on whether it was written.
    QtOuterWidgetOf(dialog.m_hWnd)->grab().save(QString::fromStdString(picture.str()));
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

namespace {

// A dialog whose name field keeps the focus while its text is empty, and
// whose controls show tool tips that the dialog gives.
class CKeeperEdit : public CEdit {
public:
    // How often the focus was taken back; the test expects exactly one for one Tab, so a loop of
    // losing and regaining would show.
    int m_kept = 0;

protected:
    void OnKillFocus(CWnd* pNewWnd)
    {
        // The base handles the loss first. Taking the focus back before that would let its
        // handling of the loss run after the focus had returned.
        CEdit::OnKillFocus(pNewWnd);
        CString text;
        GetWindowText(text);
        if (text.IsEmpty()) {
            ++m_kept;
            SetFocus();
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeeperEdit, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

class CTipDialog : public CDialog {
public:
    explicit CTipDialog(CWnd* parent) : CDialog(IDD_BEAM, parent) {}
    // The ids asked about, in order. An id is stored negated when the request lacks TTF_IDISHWND,
    // so a wrong flag shows in the comparison.
    std::vector<int> m_asked;

protected:
    BOOL OnInitDialog() override
    {
        EnableToolTips(TRUE);
        return TRUE;
    }
    BOOL OnTip(UINT, NMHDR* header, LRESULT*)
    {
        auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
        // Under TTF_IDISHWND idFrom holds the control's window handle instead of its id, hence the
        // cast and the lookup.
        const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom));
        m_asked.push_back((tip->uFlags & TTF_IDISHWND) ? id : -id);
        // The other controls get no text and so must show no tip. The pointer is read after the
        // handler returns, which a string literal allows.
        if (id == IDC_LENGTH)
            tip->lpszText = const_cast<char*>("Lengden i millimeter, større enn 100");
        // In an extended notify handler TRUE means handled and ends the routing; FALSE would pass
        // the request on.
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTipDialog, CDialog)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFFFFFF, OnTip)
END_MESSAGE_MAP()

} // namespace

TEST_F(Dialogs, AFieldThatTakesTheFocusBackWhileLosingItKeepsIt)
{
    CBeamDialog dialog(&m_owner);
    ASSERT_TRUE(dialog.Create(IDD_BEAM, &m_owner));
    dialog.ShowWindow(SW_SHOW);
    CKeeperEdit keeper;
    // Puts the keeper in the place of the edit the template made, so its focus handler runs for
    // that window.
    ASSERT_TRUE(keeper.SubclassDlgItem(IDC_NAME, &dialog));
    dialog.SetDlgItemText(IDC_NAME, "");
    keeper.SetFocus();
    Process();
    ASSERT_EQ(CWnd::GetFocus(), &keeper);

    // The Tab moves the focus on, and the keeper's handler calls SetFocus while that move is still
    // under way.
    PressKey(keeper.m_hWnd, Qt::Key_Tab);
    Process();
    EXPECT_EQ(keeper.m_kept, 1);
    EXPECT_EQ(CWnd::GetFocus(), &keeper);
    // The platform's focus and Qt's must agree, or the keys would go to a different widget from
    // the one the program believes is focused.
    EXPECT_EQ(QApplication::focusWidget(), QtWidgetOf(keeper.m_hWnd));

    // With a text the field lets the focus go.
    dialog.SetDlgItemText(IDC_NAME, "B1");
    PressKey(keeper.m_hWnd, Qt::Key_Tab);
    Process();
    EXPECT_EQ(keeper.m_kept, 1);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_LENGTH));
    // The keeper lets go of the window before the dialog destroys it, so the two objects do not
    // both deal with the same handle.
    keeper.UnsubclassWindow();
    dialog.DestroyWindow();
}

TEST_F(Dialogs, ToolTipsOfTheControlsAreTheDialogsTexts)
{
    CTipDialog dialog(&m_owner);
    ASSERT_TRUE(dialog.Create(IDD_BEAM, &m_owner));
    dialog.ShowWindow(SW_SHOW);
    Process();
    // Sends the event that Qt gives a widget when the pointer rests on it, so no waiting is
    // needed. QToolTip::text is empty while no tip is shown.
    const auto askFor = [&](int id) {
        QWidget* widget = QtWidgetOf(dialog.GetDlgItem(id)->m_hWnd);
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(widget, &event);
        return QToolTip::text();
    };
    EXPECT_EQ(askFor(IDC_NAME), QString()); // no text: no tip
    EXPECT_EQ(askFor(IDC_LENGTH), QString::fromUtf16(u"Lengden i millimeter, større enn 100"));
    // Each control was asked about once, and the positive ids show that the requests carried
    // window handles.
    EXPECT_EQ(dialog.m_asked, (std::vector<int>{IDC_NAME, IDC_LENGTH}));
    // A tip belongs to the whole application, so one left showing could be seen by a later test.
    QToolTip::hideText();
    dialog.DestroyWindow();
}

namespace {

// An edit that keeps the characters it is given.
class CCharProbe : public CEdit {
public:
    std::string m_chars;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_chars += static_cast<char>(nChar);
        // The base call is what inserts the character; without it the probe would record the 7 but
        // the combo box would stay empty.
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCharProbe, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

} // namespace

TEST_F(Dialogs, TheFocusAndTheKeysOfATypedComboBoxGoToItsEdit)
{
    const DialogItemTemplate items[] = {
        {"ComboBox", nullptr, IDC_GRADE, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 7, 7, 100, 60},
        {"Edit", nullptr, IDC_NAME, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 7, 30, 100, 12},
    };
    // Keeps a pointer to the local array above, which is fine here because both live to the end of
    // the test.
    const DialogTemplate typed{WS_POPUP | WS_CAPTION, 0, 0, 120, 50, "Kvalitet", "MS Sans Serif", 8, items,
                               std::size(items)};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&typed, &m_owner));
    dialog.ShowWindow(SW_SHOW);
    CWnd* combo = dialog.GetDlgItem(IDC_GRADE);
    // 1001 is the id of the edit inside a drop-down combo box. It equals IDC_LENGTH by number
    // only: ids are looked up within one parent, and here that is the combo box.
    HWND edit = ::GetDlgItem(combo->m_hWnd, 1001);
    ASSERT_NE(edit, nullptr);
    combo->SetFocus();
    EXPECT_EQ(::GetFocus(), edit);
    // The keys reach the combo box's widget, which hands them to its edit:
    // the edit's window gets them as messages first.
    CCharProbe probe;
    ASSERT_TRUE(probe.SubclassWindow(edit));
    // Carries the text "7", which the events of PressKey lack; a typed character is taken from the
    // text and not from the key code.
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QCoreApplication::sendEvent(QtWidgetOf(combo->m_hWnd), &seven);
    EXPECT_EQ(probe.m_chars, "7");
    EXPECT_EQ(TextOf(combo), "7");
    // From the edit the Tab goes on to the dialog's next control.
    PressKey(edit, Qt::Key_Tab);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_NAME));
    probe.UnsubclassWindow();
    dialog.DestroyWindow();
}

namespace {

// A dialog that writes down when its combo box gets and loses the focus.
class CFocusNotes : public CDialog {
public:
    // The dialog's own list, apart from the shared Notes.
    std::vector<std::string> notes;

protected:
    void OnGradeFocus() { notes.push_back("focus"); }
    void OnGradeLeft() { notes.push_back("left"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFocusNotes, CDialog)
    ON_CBN_SETFOCUS(IDC_GRADE, OnGradeFocus)
    ON_CBN_KILLFOCUS(IDC_GRADE, OnGradeLeft)
END_MESSAGE_MAP()

} // namespace

TEST_F(Dialogs, ATypedComboBoxTellsWhenTheFocusLeavesItsEdit)
{
    const DialogItemTemplate items[] = {
        {"ComboBox", nullptr, IDC_GRADE, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 7, 7, 100, 60},
        {"Edit", nullptr, IDC_NAME, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 7, 30, 100, 12},
    };
    const DialogTemplate typed{WS_POPUP | WS_CAPTION, 0, 0, 120, 50, "Kvalitet", "MS Sans Serif", 8, items,
                               std::size(items)};
    CFocusNotes dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&typed, &m_owner));
    dialog.ShowWindow(SW_SHOW);
    CWnd* combo = dialog.GetDlgItem(IDC_GRADE);
    HWND edit = ::GetDlgItem(combo->m_hWnd, 1001);
    ASSERT_NE(edit, nullptr);
    // Counts only the departures, so the test does not depend on how many "focus" notes come
    // before them.
    const auto leavings = [&] { return std::count(dialog.notes.begin(), dialog.notes.end(), "left"); };
    combo->SetFocus();
    EXPECT_EQ(::GetFocus(), edit);
    // Focusing the box moves the focus on to its inner edit. That step must not be told as
    // leaving, or a program would act on an entry not yet finished.
    EXPECT_EQ(leavings(), 0); // the edit is the box's own
    PressKey(edit, Qt::Key_Tab);
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_NAME));
    EXPECT_EQ(leavings(), 1);
    EXPECT_EQ(dialog.notes.back(), "left");
    dialog.DestroyWindow();
}

TEST_F(Dialogs, ADialogsFrameCannotBeSizedOrMaximisedAndShowsOnlyTheButtonsItsStylesAskFor)
{
    // A dialog's frame (caption, no sizing border, no maximise box) keeps the
    // size the program gives it, so the desktop draws no sizing border or
    // grips; a main window's frame stays sizeable.
    const struct {
        DWORD style;
        bool fixed;
        bool close;
        bool minimise;
        bool maximise;
    } cases[] = {
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, true, true, false, false},
        {WS_POPUP | WS_CAPTION | DS_MODALFRAME, true, false, false, false},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, true, true, true, false},
        {WS_OVERLAPPEDWINDOW, false, true, true, true},
    };
    for (const auto& entry : cases) {
        // The row's index from its address in the table. This works only because entry is a
        // reference; a copy would lie elsewhere.
        const int row = static_cast<int>(&entry - cases);
        CWnd window;
        ASSERT_TRUE(window.CreateEx(0, nullptr, "Ramme", entry.style, CRect(120, 100, 420, 300), &m_owner, 0)) << row;
        window.ShowWindow(SW_SHOW);
        Process();
        QWidget* outer = QtOuterWidgetOf(window.m_hWnd);
        ASSERT_NE(outer, nullptr) << row;
        const Qt::WindowFlags flags = outer->windowFlags();
        // Qt has no flag for a fixed size; a window whose least and greatest size are equal cannot
        // be resized by the user.
        EXPECT_EQ(outer->minimumSize() == outer->maximumSize(), entry.fixed) << row;
        EXPECT_EQ((flags & Qt::WindowCloseButtonHint) != 0, entry.close) << row;
        EXPECT_EQ((flags & Qt::WindowMinimizeButtonHint) != 0, entry.minimise) << row;
        EXPECT_EQ((flags & Qt::WindowMaximizeButtonHint) != 0, entry.maximise) << row;
        // The program still sizes it, and the new size holds.
        window.MoveWindow(140, 110, 360, 250);
        Process();
        CRect rect;
        window.GetWindowRect(&rect);
        EXPECT_EQ(rect.Size(), CSize(360, 250)) << row;
        // The outer widget is as large as the whole window rectangle, frame included.
        EXPECT_EQ(outer->size(), QSize(360, 250)) << row;
        if (entry.fixed) {
            // The limits must move along with the program's new size, or they would force the
            // window back to 300 by 200.
            EXPECT_EQ(outer->maximumSize(), QSize(360, 250)) << row;
        }
        // Given a sizing border it becomes sizeable and stays shown.
        window.ModifyStyle(0, WS_THICKFRAME);
        Process();
        // The last row has a sizing border from the start, so for it this only confirms that
        // nothing changed.
        EXPECT_NE(outer->minimumSize(), outer->maximumSize()) << row;
        // Qt hides a widget when its window flags are changed, so a style change that alters them
        // has to show it again.
        EXPECT_TRUE(outer->isVisible()) << row;
        window.DestroyWindow();
        Process();
    }

    // A template dialog, as the programs show theirs.
    CBeamDialog dialog(&m_owner);
    QSize minimum;
    QSize maximum;
    QSize shown;
    WhileModal([&]() {
        QWidget* outer = QtOuterWidgetOf(dialog.m_hWnd);
        // Read while the loop runs, as the outer widget goes with the dialog's window.
        minimum = outer->minimumSize();
        maximum = outer->maximumSize();
        shown = outer->size();
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Both limits equal the size shown, so the dialog is fixed at exactly the size its template
    // gave it.
    EXPECT_EQ(minimum, shown);
    EXPECT_EQ(maximum, shown);
}
