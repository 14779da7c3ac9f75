// Dialog 342 in dialog units of "MS Sans Serif" 8, and the shape pictures:
// the bars in red on white, hooks as small loops at the bar ends.
#include "programs/qvbeam/ui/BendingScheduleUiResources.h"

#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <iterator>
#include <vector>

namespace {

using namespace DialogItems;

// The radio buttons: two columns in each group, a row each.
constexpr short kLeft = 7;
constexpr short kColumnA = 14;
// Column A ends at 14 + 114 = 128, which leaves 4 units before this column. Column B ends at 132 +
// 114 = 246, 6 units short of the side fields at 252, so a wider radio button means moving both.
constexpr short kColumnB = 132;
constexpr short kRadioWidth = 114;
constexpr short kRadioHeight = 22;
constexpr short kRow = 24;
constexpr short kGroupWidth = 336;
constexpr short kSideX = 252;
constexpr short kSideWidth = 84;
constexpr short kStirrupTop = 4;
// Three rows of 24 and 14 units for the frame: 14 + 72 = 86. The last row starts 60 below the
// group's top and is 22 high, so it ends at 82, inside the frame. A group with another number of
// rows must change its factor here.
constexpr short kStirrupHeight = 14 + 3 * kRow;
// The groups are stacked, each top taken from the one above: this one lies at 4 + 86 + 4 = 94, the
// hairpins at 94 + 62 + 4 = 160 and the slab width at 160 + 62 + 6 = 228. A changed height
// therefore moves what lies below it and the dialog's own height.
constexpr short kMainTop = kStirrupTop + kStirrupHeight + 4;
constexpr short kMainHeight = 14 + 2 * kRow;
constexpr short kHairpinTop = kMainTop + kMainHeight + 4;
constexpr short kHairpinHeight = 14 + 2 * kRow;
constexpr short kWidthTop = kHairpinTop + kHairpinHeight + 6;
// The button column stands right of the groups: 7 + 336 + 8 = 351. With 64 for the buttons and a
// margin of 7 the dialog becomes 422 wide.
constexpr short kButtonX = kLeft + kGroupWidth + 8;
constexpr short kButtonWidth = 64;
constexpr short kDialogWidth = kButtonX + kButtonWidth + 7;
constexpr short kDialogHeight = kWidthTop + 20;

// Rows begin 12 units below the group's top, clear of its caption. The second row of the main bars
// is at 94 + 12 + 24 = 130. The sum is computed as int, hence the cast back to the template's
// short.
constexpr short RowY(short top, int row)
{
    return static_cast<short>(top + 12 + row * kRow);
}

// The order of the items is also the tab order, and WS_GROUP marks where a radio group begins. It
// stands on the first radio button of a set and again on the label after the set, so that the
// arrow keys and the automatic unchecking stay within the set. An item moved between them would
// join or split a group. The radio ids must run on without a gap inside a set, as the header gives
// them by first and last. The angle labels and edits are passed styles without WS_VISIBLE, in
// keeping with the header's rule that they are not shown.
const DialogItemTemplate kItems[] = {
    GroupBox("Bøyler", kLeft, kStirrupTop, kGroupWidth, kStirrupHeight, kGroupStyle | WS_GROUP),
    Radio(2118, "Lukkede bøyler", kColumnA, RowY(kStirrupTop, 0), kRadioWidth, kRadioHeight,
          kRadioStyle | WS_GROUP | WS_TABSTOP | BS_MULTILINE),
    Radio(2119, "Dobble bøyler", kColumnA, RowY(kStirrupTop, 1), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Radio(2120, "Åpne bøyler", kColumnA, RowY(kStirrupTop, 2), kRadioWidth, kRadioHeight, kRadioStyle | BS_MULTILINE),
    Radio(2121, "Lukkede bøyler \nMed endekroker", kColumnB, RowY(kStirrupTop, 0), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Radio(2122, "Dobble bøyler\nMed endekroker", kColumnB, RowY(kStirrupTop, 1), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Radio(2123, "Åpne bøyler \nMed endekroker", kColumnB, RowY(kStirrupTop, 2), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Static(IDC_QB_STIRRUP_GRADE_LABEL, "ArmB", kSideX, RowY(kStirrupTop, 0), kSideWidth, 8, kLabelStyle | WS_GROUP),
    ComboBox(IDC_QB_STIRRUP_GRADE, kSideX, static_cast<short>(RowY(kStirrupTop, 0) + 10), kSideWidth, 70,
             kDropStyle | CBS_AUTOHSCROLL),
    Static(IDC_QB_STIRRUP_ANGLE_LABEL, "AlfaB", kSideX, RowY(kStirrupTop, 2), 30, 8, WS_GROUP),
    EditBox(IDC_QB_STIRRUP_ANGLE, kSideX + 34, RowY(kStirrupTop, 2), 40, 12,
            WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT),

    GroupBox("Hovedarmering", kLeft, kMainTop, kGroupWidth, kMainHeight, kGroupStyle | WS_GROUP),
    Radio(2125, "Oppbøyde jern", kColumnA, RowY(kMainTop, 0), kRadioWidth, kRadioHeight,
          kRadioStyle | WS_GROUP | WS_TABSTOP | BS_MULTILINE),
    Radio(2126, "Rett jern \nMed endekroker", kColumnB, RowY(kMainTop, 0), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Radio(2127, "Oppbøyde jern \nMed endekroker", kColumnA, RowY(kMainTop, 1), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Static(IDC_QB_MAIN_BAR_GRADE_LABEL, "ArmS", kSideX, RowY(kMainTop, 0), kSideWidth, 8, kLabelStyle | WS_GROUP),
    ComboBox(IDC_QB_MAIN_BAR_GRADE, kSideX, static_cast<short>(RowY(kMainTop, 0) + 10), kSideWidth, 70,
             kDropStyle | CBS_AUTOHSCROLL),
    Static(IDC_QB_MAIN_BAR_ANGLE_LABEL, "AlfaS", kSideX, RowY(kMainTop, 1), 30, 8, WS_GROUP),
    EditBox(IDC_QB_MAIN_BAR_ANGLE, kSideX + 34, RowY(kMainTop, 1), 40, 12,
            WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT),

    GroupBox("Hårnåler", kLeft, kHairpinTop, kGroupWidth, kHairpinHeight, kGroupStyle | WS_GROUP),
    Radio(2128, "Horisontale hårnåler", kColumnA, RowY(kHairpinTop, 0), kRadioWidth, kRadioHeight,
          kRadioStyle | WS_GROUP | WS_TABSTOP | BS_MULTILINE),
    Radio(2129, "Vertikale hårnåler", kColumnA, RowY(kHairpinTop, 1), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Radio(2130, "Horisontale hårnåler \nMed endekroker", kColumnB, RowY(kHairpinTop, 0), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Radio(2131, "Vertikale hårnåler \nMed endekroker", kColumnB, RowY(kHairpinTop, 1), kRadioWidth, kRadioHeight,
          kRadioStyle | BS_MULTILINE),
    Static(IDC_QB_HAIRPIN_GRADE_LABEL, "ArmN", kSideX, RowY(kHairpinTop, 0), kSideWidth, 8, kLabelStyle | WS_GROUP),
    ComboBox(IDC_QB_HAIRPIN_GRADE, kSideX, static_cast<short>(RowY(kHairpinTop, 0) + 10), kSideWidth, 70,
             kDropStyle | CBS_AUTOHSCROLL),
    Static(IDC_QB_HAIRPIN_LIMIT_LABEL, "Grense S/N", kSideX, static_cast<short>(RowY(kHairpinTop, 1) + 6), 40, 8,
           kLabelStyle | WS_GROUP),
    Edit(IDC_QB_HAIRPIN_LIMIT, kSideX + 44, static_cast<short>(RowY(kHairpinTop, 1) + 4), 40),
    Static(IDC_QB_HAIRPIN_ANGLE_LABEL, "AlfaN", kSideX, static_cast<short>(kHairpinTop + 2), 30, 8, WS_GROUP),
    EditBox(IDC_QB_HAIRPIN_ANGLE, kSideX + 34, static_cast<short>(kHairpinTop + 2), 40, 12,
            WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT),

    Static(IDC_QB_SLAB_WIDTH_LABEL, "Arm.bredde", kColumnA, static_cast<short>(kWidthTop + 2), 50, 8,
           kLabelStyle | WS_GROUP),
    Edit(IDC_QB_SLAB_WIDTH, kColumnA + 54, kWidthTop, 50),

    PushButton(IDOK, "OK", kButtonX, 8, kButtonWidth, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", kButtonX, 26, kButtonWidth, 14),
    PushButton(IDC_QB_LOAD_STANDARD, "Hent standard", kButtonX, 52, kButtonWidth, 14),
    PushButton(IDC_QB_SAVE_STANDARD, "Sett standard", kButtonX, 70, kButtonWidth, 14),
};

// The pictures: 40 x 28 pixels.
constexpr int kPictureWidth = 40;
constexpr int kPictureHeight = 28;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBar = RGB(200, 0, 0);
constexpr COLORREF kCap = RGB(0, 0, 160);

// Uses whatever pen the context holds, so the caller selects one first. Polyline does not close
// the shape: a closed outline has to repeat its first point at the end.
void Line(CDC& dc, std::initializer_list<POINT> points)
{
    const std::vector<POINT> line(points);
    dc.Polyline(line.data(), static_cast<int>(line.size()));
}

// A hook: a small loop at the bar's end.
void Hook(CDC& dc, int x, int y)
{
    // Arc draws the whole ellipse when its start and end points are the same, here both (x + 3,
    // y). The box is 6 pixels wide and high around the given point, so a centre must lie at least
    // 3 pixels inside the picture.
    dc.Arc(x - 3, y - 3, x + 3, y + 3, x + 3, y, x + 3, y);
}

// The stirrups seen along the beam: closed (the two hook legs crossing at
// the top left), double (an open stirrup and a cap), open.
void DrawStirrup(CDC& dc, int kind, bool hooks)
{
    // With top at 3 a hook centred on an upper corner reaches up to row 0, so the stirrup cannot
    // go higher without cutting its hooks.
    constexpr int left = 12, right = 28, top = 3, bottom = 25;
    switch (kind) {
    case 0:
        // The line starts and ends at the inner point (18, 9). It passes the corner (12, 3) twice,
        // which closes the outline and lays both legs on the same diagonal.
        Line(dc, {{left + 6, top + 6}, {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top},
                  {left + 6, top + 6}});
        if (hooks) {
            Hook(dc, left + 7, top + 8);
        }
        break;
    case 1: {
        Line(dc, {{left, top + 2}, {left, bottom}, {right, bottom}, {right, top + 2}});
        // The cap lies one pixel inside the stirrup's legs, at x 13 and 27, and reaches down to y
        // 11 while the stirrup begins at y 5, so the two overlap. The former pen must be put back
        // before this one goes out of scope, and the hooks drawn after the switch need it too.
        CPen cap(PS_SOLID, 2, kCap);
        CPen* old = dc.SelectObject(&cap);
        Line(dc, {{left + 1, top + 8}, {left + 1, top}, {right - 1, top}, {right - 1, top + 8}});
        dc.SelectObject(old);
        break;
    }
    default:
        Line(dc, {{left, top}, {left, bottom}, {right, bottom}, {right, top}});
        break;
    }
    // Kind 0 has had its single hook at the inner legs already. The other two kinds have two free
    // ends, and so a hook at each upper corner.
    if (hooks && kind != 0) {
        Hook(dc, left, top);
        Hook(dc, right, top);
    }
}

// The main bars along the beam: bent up at both ends, or straight.
void DrawMainBar(CDC& dc, bool bent, bool hooks)
{
    constexpr int left = 3, right = 37, level = 22, top = 6;
    if (bent)
        Line(dc, {{left, top}, {left, level}, {right, level}, {right, top}});
    else
        Line(dc, {{left, level}, {right, level}});
    if (hooks) {
        // On a straight bar the loop's centre is 3 pixels above the bar, its radius, so that it
        // touches the line at y 22. On a bent bar it sits on the raised end at y 6.
        Hook(dc, left, bent ? top : level - 3);
        Hook(dc, right, bent ? top : level - 3);
    }
}

// A hairpin at the end of a beam: horizontal (seen from above, its legs
// side by side) or vertical (seen from the side, its legs one above the
// other).
void DrawHairpin(CDC& dc, bool vertical, bool hooks)
{
    constexpr int left = 4, right = 34;
    // The legs lie 20 pixels apart in the vertical hairpin and 8 in the horizontal one. The line
    // leaves the left side open, which is where the hooks go.
    const int top = vertical ? 4 : 10;
    const int bottom = vertical ? 24 : 18;
    Line(dc, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    if (hooks) {
        Hook(dc, left, top);
        Hook(dc, left, bottom);
    }
}

// The prompts of the two numbers.
const StringTableEntry kTexts[] = {
    {static_cast<UINT>(IDC_QB_HAIRPIN_LIMIT), "Grense for forankringsfaktor mellom hovedarmering og hårnåler"},
    {static_cast<UINT>(IDC_QB_SLAB_WIDTH), "Dekkebredde for denne armering"},
};

} // namespace

void RegisterBendingScheduleUiTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

void RegisterBendingScheduleUiResources()
{
    // The lambda runs when the flag is initialised, at the first call, and later calls skip it.
    // The template is static as well, so it outlives the call whatever the registry keeps of it.
    static const bool registered = [] {
        static const DialogTemplate dialog = Dialog(kDialogWidth, kDialogHeight, "Data for bøyeliste", kItems);
        RegisterDialogResource(IDD_QB_BENDING_SCHEDULE, dialog);
        return true;
    }();
    (void)registered;
}

// An id outside the range leaves the bitmap as it was. Once the id is accepted the former image is
// given up, even if creating the new one then fails and the result is false. The drawing itself is
// done in a memory context that lives for this call.
bool MakeShapePicture(CBitmap& bitmap, UINT iconId)
{
    if (iconId < IDI_QB_SHAPE_FIRST || iconId > IDI_QB_SHAPE_LAST)
        return false;
    bitmap.DeleteObject();
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&dc, kPictureWidth, kPictureHeight))
        return false;
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, kPictureWidth, kPictureHeight, kWhite);
    CPen pen(PS_SOLID, 2, kBar);
    CPen* oldPen = dc.SelectObject(&pen);
    // The ids follow the order of the radio buttons: picture 350 gives index 4, and the button at
    // 2118 + 4 = 2122 is the double stirrup with hooks. Reordering one series means reordering the
    // other and the tests below.
    const int index = static_cast<int>(iconId - IDI_QB_SHAPE_FIRST);
    // For the stirrups the remainder by 3 is the kind and the second three have hooks: index 4
    // gives kind 1 with hooks. Of the main bars 6 is bent, 7 straight with hooks and 8 bent with
    // hooks. The hairpins alternate between horizontal (9, 11) and vertical (10, 12), with hooks
    // from 11 on.
    if (index < 6)
        DrawStirrup(dc, index % 3, index >= 3);
    else if (index < 9)
        DrawMainBar(dc, index != 7, index != 6);
    else
        DrawHairpin(dc, (index - 9) % 2 == 1, index >= 11);
    // Both objects leave the context before the pen is destroyed and the bitmap goes back to the
    // caller. GDI does not delete a pen that is still selected, nor let a bitmap be selected into
    // a second context meanwhile.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBitmap);
    return true;
}
