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

using DialogItems::kFont;
using DialogItems::kPointSize;

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kGroupBox = WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
constexpr DWORD kFirstRadio = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON | BS_MULTILINE;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON | BS_MULTILINE;
constexpr DWORD kLabel = WS_VISIBLE | WS_GROUP | SS_LEFT;
constexpr DWORD kHiddenLabel = WS_GROUP | SS_LEFT;
constexpr DWORD kNumber = DialogItems::kEditStyle;
constexpr DWORD kHiddenNumber = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;
constexpr DWORD kGrade = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
constexpr DWORD kOk = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The radio buttons: two columns in each group, a row each.
constexpr short kLeft = 7;
constexpr short kColumnA = 14;
constexpr short kColumnB = 132;
constexpr short kRadioWidth = 114;
constexpr short kRadioHeight = 22;
constexpr short kRow = 24;
constexpr short kGroupWidth = 336;
constexpr short kSideX = 252;
constexpr short kSideWidth = 84;
constexpr short kStirrupTop = 4;
constexpr short kStirrupHeight = 14 + 3 * kRow;
constexpr short kMainTop = kStirrupTop + kStirrupHeight + 4;
constexpr short kMainHeight = 14 + 2 * kRow;
constexpr short kHairpinTop = kMainTop + kMainHeight + 4;
constexpr short kHairpinHeight = 14 + 2 * kRow;
constexpr short kWidthTop = kHairpinTop + kHairpinHeight + 6;
constexpr short kButtonX = kLeft + kGroupWidth + 8;
constexpr short kButtonWidth = 64;
constexpr short kDialogWidth = kButtonX + kButtonWidth + 7;
constexpr short kDialogHeight = kWidthTop + 20;

constexpr short RowY(short top, int row)
{
    return static_cast<short>(top + 12 + row * kRow);
}

const DialogItemTemplate kItems[] = {
    {"Button", "Bøyler", IDC_STATIC, kGroupBox, kLeft, kStirrupTop, kGroupWidth, kStirrupHeight},
    {"Button", "Lukkede bøyler", 2118, kFirstRadio, kColumnA, RowY(kStirrupTop, 0), kRadioWidth, kRadioHeight},
    {"Button", "Dobble bøyler", 2119, kRadio, kColumnA, RowY(kStirrupTop, 1), kRadioWidth, kRadioHeight},
    {"Button", "Åpne bøyler", 2120, kRadio, kColumnA, RowY(kStirrupTop, 2), kRadioWidth, kRadioHeight},
    {"Button", "Lukkede bøyler \nMed endekroker", 2121, kRadio, kColumnB, RowY(kStirrupTop, 0), kRadioWidth,
     kRadioHeight},
    {"Button", "Dobble bøyler\nMed endekroker", 2122, kRadio, kColumnB, RowY(kStirrupTop, 1), kRadioWidth,
     kRadioHeight},
    {"Button", "Åpne bøyler \nMed endekroker", 2123, kRadio, kColumnB, RowY(kStirrupTop, 2), kRadioWidth,
     kRadioHeight},
    {"Static", "ArmB", IDC_QB_STIRRUP_GRADE_LABEL, kLabel, kSideX, RowY(kStirrupTop, 0), kSideWidth, 8},
    {"ComboBox", nullptr, IDC_QB_STIRRUP_GRADE, kGrade, kSideX, static_cast<short>(RowY(kStirrupTop, 0) + 10),
     kSideWidth, 70},
    {"Static", "AlfaB", IDC_QB_STIRRUP_ANGLE_LABEL, kHiddenLabel, kSideX, RowY(kStirrupTop, 2), 30, 8},
    {"Edit", nullptr, IDC_QB_STIRRUP_ANGLE, kHiddenNumber, kSideX + 34, RowY(kStirrupTop, 2), 40, 12},

    {"Button", "Hovedarmering", IDC_STATIC, kGroupBox, kLeft, kMainTop, kGroupWidth, kMainHeight},
    {"Button", "Oppbøyde jern", 2125, kFirstRadio, kColumnA, RowY(kMainTop, 0), kRadioWidth, kRadioHeight},
    {"Button", "Rett jern \nMed endekroker", 2126, kRadio, kColumnB, RowY(kMainTop, 0), kRadioWidth, kRadioHeight},
    {"Button", "Oppbøyde jern \nMed endekroker", 2127, kRadio, kColumnA, RowY(kMainTop, 1), kRadioWidth,
     kRadioHeight},
    {"Static", "ArmS", IDC_QB_MAIN_BAR_GRADE_LABEL, kLabel, kSideX, RowY(kMainTop, 0), kSideWidth, 8},
    {"ComboBox", nullptr, IDC_QB_MAIN_BAR_GRADE, kGrade, kSideX, static_cast<short>(RowY(kMainTop, 0) + 10),
     kSideWidth, 70},
    {"Static", "AlfaS", IDC_QB_MAIN_BAR_ANGLE_LABEL, kHiddenLabel, kSideX, RowY(kMainTop, 1), 30, 8},
    {"Edit", nullptr, IDC_QB_MAIN_BAR_ANGLE, kHiddenNumber, kSideX + 34, RowY(kMainTop, 1), 40, 12},

    {"Button", "Hårnåler", IDC_STATIC, kGroupBox, kLeft, kHairpinTop, kGroupWidth, kHairpinHeight},
    {"Button", "Horisontale hårnåler", 2128, kFirstRadio, kColumnA, RowY(kHairpinTop, 0), kRadioWidth,
     kRadioHeight},
    {"Button", "Vertikale hårnåler", 2129, kRadio, kColumnA, RowY(kHairpinTop, 1), kRadioWidth, kRadioHeight},
    {"Button", "Horisontale hårnåler \nMed endekroker", 2130, kRadio, kColumnB, RowY(kHairpinTop, 0), kRadioWidth,
     kRadioHeight},
    {"Button", "Vertikale hårnåler \nMed endekroker", 2131, kRadio, kColumnB, RowY(kHairpinTop, 1), kRadioWidth,
     kRadioHeight},
    {"Static", "ArmN", IDC_QB_HAIRPIN_GRADE_LABEL, kLabel, kSideX, RowY(kHairpinTop, 0), kSideWidth, 8},
    {"ComboBox", nullptr, IDC_QB_HAIRPIN_GRADE, kGrade, kSideX, static_cast<short>(RowY(kHairpinTop, 0) + 10),
     kSideWidth, 70},
    {"Static", "Grense S/N", IDC_QB_HAIRPIN_LIMIT_LABEL, kLabel, kSideX, static_cast<short>(RowY(kHairpinTop, 1) + 6),
     40, 8},
    {"Edit", nullptr, IDC_QB_HAIRPIN_LIMIT, kNumber, kSideX + 44, static_cast<short>(RowY(kHairpinTop, 1) + 4), 40,
     12},
    {"Static", "AlfaN", IDC_QB_HAIRPIN_ANGLE_LABEL, kHiddenLabel, kSideX, static_cast<short>(kHairpinTop + 2), 30, 8},
    {"Edit", nullptr, IDC_QB_HAIRPIN_ANGLE, kHiddenNumber, kSideX + 34, static_cast<short>(kHairpinTop + 2), 40, 12},

    {"Static", "Arm.bredde", IDC_QB_SLAB_WIDTH_LABEL, kLabel, kColumnA, static_cast<short>(kWidthTop + 2), 50, 8},
    {"Edit", nullptr, IDC_QB_SLAB_WIDTH, kNumber, kColumnA + 54, kWidthTop, 50, 12},

    {"Button", "OK", IDOK, kOk, kButtonX, 8, kButtonWidth, 14},
    {"Button", "Avbryt", IDCANCEL, kButton, kButtonX, 26, kButtonWidth, 14},
    {"Button", "Hent standard", IDC_QB_LOAD_STANDARD, kButton, kButtonX, 52, kButtonWidth, 14},
    {"Button", "Sett standard", IDC_QB_SAVE_STANDARD, kButton, kButtonX, 70, kButtonWidth, 14},
};

// The pictures: 40 x 28 pixels.
constexpr int kPictureWidth = 40;
constexpr int kPictureHeight = 28;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBar = RGB(200, 0, 0);
constexpr COLORREF kCap = RGB(0, 0, 160);

void Line(CDC& dc, std::initializer_list<POINT> points)
{
    const std::vector<POINT> line(points);
    dc.Polyline(line.data(), static_cast<int>(line.size()));
}

// A hook: a small loop at the bar's end.
void Hook(CDC& dc, int x, int y)
{
    dc.Arc(x - 3, y - 3, x + 3, y + 3, x + 3, y, x + 3, y);
}

// The stirrups seen along the beam: closed (the two hook legs crossing at
// the top left), double (an open stirrup and a cap), open.
void DrawStirrup(CDC& dc, int kind, bool hooks)
{
    constexpr int left = 12, right = 28, top = 3, bottom = 25;
    switch (kind) {
    case 0:
        Line(dc, {{left + 6, top + 6}, {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top},
                  {left + 6, top + 6}});
        if (hooks) {
            Hook(dc, left + 7, top + 8);
        }
        break;
    case 1: {
        Line(dc, {{left, top + 2}, {left, bottom}, {right, bottom}, {right, top + 2}});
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
    static const bool registered = [] {
        static const DialogTemplate dialog{kDialog, 0, 0, kDialogWidth, kDialogHeight, "Data for bøyeliste", kFont,
                                           kPointSize, kItems, std::size(kItems)};
        RegisterDialogResource(IDD_QB_BENDING_SCHEDULE, dialog);
        return true;
    }();
    (void)registered;
}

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
    const int index = static_cast<int>(iconId - IDI_QB_SHAPE_FIRST);
    if (index < 6)
        DrawStirrup(dc, index % 3, index >= 3);
    else if (index < 9)
        DrawMainBar(dc, index != 7, index != 6);
    else
        DrawHairpin(dc, (index - 9) % 2 == 1, index >= 11);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBitmap);
    return true;
}
