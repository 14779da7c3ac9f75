// The templates of the forms and dialogs. Controls that only one edition of
// the concrete standard, or only one shape of the load area, uses share a
// place with those of the other, since a form never shows both.
#include "programs/qvpunch/ui/PunchDialogTemplates.h"

#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogItems.h"
#include "platform/window/WinStyles.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <iterator>

namespace {

using namespace DialogItems;

// The lists of the forms drop 90 units.
constexpr short kPunchListHeight = 90;
// This four-argument version hides the one of DialogItems from the tables below, so the call
// inside must name the namespace; without it the compiler would find only this function and reject
// the fifth argument.
constexpr DialogItemTemplate List(int id, short x, short y, short cx)
{
    return DialogItems::List(id, x, y, cx, kPunchListHeight);
}
// As with List, the height given to a combo box in a template counts its dropped list. The 90
// units therefore do not push the rows below apart, and boxes may stand one row from the next.
constexpr DialogItemTemplate Drop(int id, short x, short y, short cx)
{
    return DialogItems::Drop(id, x, y, cx, kPunchListHeight);
}

// The upper edge of the forms' groups, captions and first rows. RowY counts the rows from the top
// it is given, so the forms pass kTop, while the small dialogs, which have no group around their
// rows, pass 0.
constexpr short kTop = 7;

// 102: the material, the input to the left and the derived values to the
// right.
constexpr short kIn = 7;       // the input group
// Labels start 7 units inside the group's left edge. They are 46 wide and end at 60, 2 units
// before the values.
constexpr short kInLabel = 14;
// Values 40 wide end at 102, 4 units before their units. The fields of fsk and fskb are only 32
// wide, to make room for a spin button at 62 + 32 = 94; that 94 is written out in their rows and
// has to be changed along with this value.
constexpr short kInValue = 62;
// The unit texts end at 136, well inside the group, whose right edge is at 183. The list of the
// corrosion row is 112 wide and runs across this column to 174, so that row can carry no unit.
constexpr short kInUnit = 106;
// The input group ends at 7 + 176 = 183, and 7 units of space give 190. This group is 130 wide and
// ends at 320, within the form's width of 325.
constexpr short kOut = 190;    // the derived values
// Inset by 7 like the input labels; 34 wide, they end at 231, 2 units before the values.
constexpr short kOutLabel = 197;
// The fields end at 273 and keep the same 4 units to their unit texts as on the input side.
constexpr short kOutValue = 233;
// These texts are 38 wide, enough for "promille", and end at 315, 5 units inside the group.
constexpr short kOutUnit = 277;
// Row 3 holds the C class and the B class, the latter with two alternative labels, and row 8 the
// environment and the exposure. The labels and units of such controls have ids of their own, since
// a form can show or hide only what it can find by id; an IDC_STATIC text cannot be singled out.
// The order of the entries is also the tab order. The group heights of 196 and the form's 210 (7 +
// 196 + 7) are written separately, so a row added at the bottom may need all of them raised.
const DialogItemTemplate kMaterialItems[] = {
    Group("Inndata", kIn, kTop, 176, 196),
    Label(IDC_STATIC, "GammaC:", kInLabel, RowY(kTop, 0), 46),
    Edit(IDC_QP_GAMMA_C, kInValue, RowY(kTop, 0), 40),
    Label(IDC_STATIC, "GammaS:", kInLabel, RowY(kTop, 1), 46),
    Edit(IDC_QP_GAMMA_S, kInValue, RowY(kTop, 1), 40),
    Check(IDC_QP_SIXTH, "Bruk 6. utg. av NS3473?", kInLabel, RowY(kTop, 2), 150),
    Label(IDC_QP_C_LABEL, "C:", kInLabel, RowY(kTop, 3), 46),
    Drop(IDC_QP_C_CLASS, kInValue, RowY(kTop, 3), 40),
    Label(IDC_QP_C_UNIT, "MPa", kInUnit, RowY(kTop, 3), 30),
    Label(IDC_QP_B_LABEL, "B:", kInLabel, RowY(kTop, 3), 46),
    Label(IDC_QP_LB_LABEL, "LB:", kInLabel, RowY(kTop, 3), 46),
    Drop(IDC_QP_B_CLASS, kInValue, RowY(kTop, 3), 40),
    Label(IDC_QP_B_UNIT, "MPa", kInUnit, RowY(kTop, 3), 30),
    Label(IDC_STATIC, "Rho:", kInLabel, RowY(kTop, 4), 46),
    Edit(IDC_QP_DENSITY, kInValue, RowY(kTop, 4), 40),
    Label(IDC_STATIC, "kg/m3", kInUnit, RowY(kTop, 4), 30),
    Label(IDC_STATIC, "fsk:", kInLabel, RowY(kTop, 5), 46),
    Edit(IDC_QP_FSK, kInValue, RowY(kTop, 5), 32),
    Spin(IDC_QP_FSK_SPIN, 94, RowY(kTop, 5)),
    Label(IDC_STATIC, "MPa", kInUnit, RowY(kTop, 5), 30),
    Label(IDC_STATIC, "fskb:", kInLabel, RowY(kTop, 6), 46),
    Edit(IDC_QP_FSKB, kInValue, RowY(kTop, 6), 32),
    Spin(IDC_QP_FSKB_SPIN, 94, RowY(kTop, 6)),
    Label(IDC_STATIC, "MPa", kInUnit, RowY(kTop, 6), 30),
    Label(IDC_STATIC, "Toleranse:", kInLabel, RowY(kTop, 7), 46),
    Edit(IDC_QP_TOLERANCE, kInValue, RowY(kTop, 7), 40),
    Label(IDC_STATIC, "mm", kInUnit, RowY(kTop, 7), 30),
    Label(IDC_QP_ENVIRONMENT_LABEL, "Miljø:", kInLabel, RowY(kTop, 8), 46),
    List(IDC_QP_ENVIRONMENT, kInValue, RowY(kTop, 8), 40),
    Label(IDC_QP_EXPOSURE_LABEL, "Eksponer:", kInLabel, RowY(kTop, 8), 46),
    List(IDC_QP_EXPOSURE, kInValue, RowY(kTop, 8), 40),
    Label(IDC_STATIC, "Korr:", kInLabel, RowY(kTop, 9), 46),
    List(IDC_QP_CORROSION, kInValue, RowY(kTop, 9), 112),
    Label(IDC_QP_LIFE_LABEL, "Levetid", kInLabel, RowY(kTop, 10), 46),
    Drop(IDC_QP_LIFE, kInValue, RowY(kTop, 10), 40),
    Label(IDC_QP_LIFE_UNIT, "år", kInUnit, RowY(kTop, 10), 30),

    Group("Beregnete materialdata", kOut, kTop, 130, 196),
    Label(IDC_STATIC, "Eck:", kOutLabel, RowY(kTop, 0), 34),
    Edit(IDC_QP_ECK, kOutValue, RowY(kTop, 0), 40),
    Label(IDC_STATIC, "MPa", kOutUnit, RowY(kTop, 0), 38),
    Label(IDC_STATIC, "Ecn:", kOutLabel, RowY(kTop, 1), 34),
    Edit(IDC_QP_ECN, kOutValue, RowY(kTop, 1), 40),
    Label(IDC_STATIC, "MPa", kOutUnit, RowY(kTop, 1), 38),
    Label(IDC_STATIC, "EcL:", kOutLabel, RowY(kTop, 2), 34),
    Edit(IDC_QP_ECL, kOutValue, RowY(kTop, 2), 40),
    Label(IDC_STATIC, "MPa", kOutUnit, RowY(kTop, 2), 38),
    Label(IDC_STATIC, "Eps.cn:", kOutLabel, RowY(kTop, 3), 34),
    Edit(IDC_QP_EPS_CN, kOutValue, RowY(kTop, 3), 40),
    Label(IDC_STATIC, "promille", kOutUnit, RowY(kTop, 3), 38),
    Label(IDC_STATIC, "Eps.c0:", kOutLabel, RowY(kTop, 4), 34),
    Edit(IDC_QP_EPS_C0, kOutValue, RowY(kTop, 4), 40),
    Label(IDC_STATIC, "promille", kOutUnit, RowY(kTop, 4), 38),
    Label(IDC_STATIC, "Eps.cu:", kOutLabel, RowY(kTop, 5), 34),
    Edit(IDC_QP_EPS_CU, kOutValue, RowY(kTop, 5), 40),
    Label(IDC_STATIC, "promille", kOutUnit, RowY(kTop, 5), 38),
    Label(IDC_STATIC, "ftk:", kOutLabel, RowY(kTop, 6), 34),
    Edit(IDC_QP_FTK, kOutValue, RowY(kTop, 6), 40),
    Label(IDC_STATIC, "MPa", kOutUnit, RowY(kTop, 6), 38),
    Label(IDC_STATIC, "ftn:", kOutLabel, RowY(kTop, 7), 34),
    Edit(IDC_QP_FTN, kOutValue, RowY(kTop, 7), 40),
    Label(IDC_STATIC, "MPa", kOutUnit, RowY(kTop, 7), 38),
    Label(IDC_STATIC, "fcn:", kOutLabel, RowY(kTop, 8), 34),
    Edit(IDC_QP_FCN, kOutValue, RowY(kTop, 8), 40),
    Label(IDC_STATIC, "MPa", kOutUnit, RowY(kTop, 8), 38),
};

// 103: the load area and the plate, then the openings' table. The
// diameter shares the row of h.
constexpr short kArea = 7;
// The load area's group ends at 7 + 155 = 162, 8 units before this one, which runs to 330 like the
// openings' group below. The plate's rows use the plain positions 177, 225 and 279, so they do not
// follow a change of this value.
constexpr short kPlate = 170;
// The groups above end at 7 + 92 = 99, and 7 units of space give 106. With its height of 104 the
// openings' group ends at 210, 7 units above the form's lower edge at 217.
constexpr short kOpeningsTop = 106;
// Labels, fields and units of h, b and d each have their own id, so that a whole row can be
// swapped when the shape changes: h and d lie on top of each other in row 1, and one of them must
// be hidden. The load area dialog uses the same ids, which need to be unique only within one
// window, but gives d a row of its own. The openings' grid starts 12 units below its group's top,
// under the caption, and ends at 118 + 86 = 204, 6 units above the group's lower edge.
const DialogItemTemplate kGeometryItems[] = {
    Group("Lastflate", kArea, kTop, 155, 92),
    Label(IDC_STATIC, "Form:", 14, RowY(kTop, 0), 40),
    List(IDC_QP_SHAPE, 60, RowY(kTop, 0), 50),
    Label(IDC_QP_H_LABEL, "h:", 14, RowY(kTop, 1), 40),
    Edit(IDC_QP_H, 60, RowY(kTop, 1), 50),
    Label(IDC_QP_H_UNIT, "mm", 114, RowY(kTop, 1), 20),
    Label(IDC_QP_D_LABEL, "d:", 14, RowY(kTop, 1), 40),
    Edit(IDC_QP_D, 60, RowY(kTop, 1), 50),
    Label(IDC_QP_D_UNIT, "mm", 114, RowY(kTop, 1), 20),
    Label(IDC_QP_B_LABEL2, "b:", 14, RowY(kTop, 2), 40),
    Edit(IDC_QP_B, 60, RowY(kTop, 2), 50),
    Label(IDC_QP_B_UNIT2, "mm", 114, RowY(kTop, 2), 20),

    Group("Plate", kPlate, kTop, 160, 92),
    Label(IDC_STATIC, "t:", 177, RowY(kTop, 0), 40),
    Edit(IDC_QP_T, 225, RowY(kTop, 0), 50),
    Label(IDC_STATIC, "mm", 279, RowY(kTop, 0), 20),
    Check(IDC_QP_HAS_X1, "X1", 177, RowY(kTop, 1), 40),
    Edit(IDC_QP_X1, 225, RowY(kTop, 1), 50),
    Label(IDC_STATIC, "mm", 279, RowY(kTop, 1), 20),
    Check(IDC_QP_HAS_X2, "X2", 177, RowY(kTop, 2), 40),
    Edit(IDC_QP_X2, 225, RowY(kTop, 2), 50),
    Label(IDC_STATIC, "mm", 279, RowY(kTop, 2), 20),
    Check(IDC_QP_HAS_Z1, "Z1", 177, RowY(kTop, 3), 40),
    Edit(IDC_QP_Z1, 225, RowY(kTop, 3), 50),
    Label(IDC_STATIC, "mm", 279, RowY(kTop, 3), 20),
    Check(IDC_QP_HAS_Z2, "Z2", 177, RowY(kTop, 4), 40),
    Edit(IDC_QP_Z2, 225, RowY(kTop, 4), 50),
    Label(IDC_STATIC, "mm", 279, RowY(kTop, 4), 20),

    Group("Utsparinger", kArea, kOpeningsTop, 323, 104),
    Grid(IDC_QP_OPENINGS_GRID, "MaxCols=6 MaxRows=1", 14, kOpeningsTop + 12, 309, 86),
};

// 107: the tension bars of each direction and the punching reinforcement
// data.
const DialogItemTemplate kTensionItems[] = {
    Label(IDC_QP_TENSION_X_LABEL, "Strekkarmering i X-retningen", 7, kTop, 160),
    Grid(IDC_QP_TENSION_X_GRID, "MaxCols=4 MaxRows=1", 7, kTop + 12, 190, 56),
    Label(IDC_QP_TENSION_Z_LABEL, "Strekkarmering i Z-retningen", 7, kTop + 74, 160),
    Grid(IDC_QP_TENSION_Z_GRID, "MaxCols=4 MaxRows=1", 7, kTop + 86, 190, 56),
    Group("Skjærarmering", 206, kTop, 124, 74),
    Label(IDC_STATIC, "Øs:", 213, RowY(kTop, 0), 30),
    List(IDC_QP_SHEAR_DIAMETER, 247, RowY(kTop, 0), 40),
    Label(IDC_STATIC, "mm", 291, RowY(kTop, 0), 30),
    Label(IDC_STATIC, "alfa:", 213, RowY(kTop, 1), 30),
    Edit(IDC_QP_SHEAR_ANGLE, 247, RowY(kTop, 1), 40),
    Label(IDC_STATIC, "grader", 291, RowY(kTop, 1), 34),
    Label(IDC_STATIC, "Type:", 213, RowY(kTop, 2), 30),
    List(IDC_QP_SHEAR_TYPE, 247, RowY(kTop, 2), 78),
};

// 108: the loads.
const DialogItemTemplate kForcesItems[] = {
    Label(IDC_STATIC, "Krefter", 7, kTop, 100),
    Grid(IDC_QP_FORCES_GRID, "MaxCols=4 MaxRows=1", 7, kTop + 12, 220, 90),
};

// 110: the punching reinforcement of one kind, per side and per section.
const DialogItemTemplate kShearItems[] = {
    Label(IDC_QP_SHEAR_CAPTION, "Skjærarmering i X-retningen", 7, kTop, 240),
    Grid(IDC_QP_SIDES_GRID, "MaxCols=10 MaxRows=1", 7, kTop + 12, 400, 60),
    Label(IDC_STATIC, "Skjærarmering per snitt", 7, kTop + 78, 240),
    Grid(IDC_QP_SECTIONS_GRID, "MaxCols=8 MaxRows=1", 7, kTop + 90, 400, 100),
};

// 200: the minimum reinforcement.
const DialogItemTemplate kMinimumItems[] = {
    Label(IDC_STATIC, "Minimumsarmering", 7, kTop, 160),
    Grid(IDC_QP_MINIMUM_GRID, "MaxCols=7 MaxRows=1", 7, kTop + 12, 330, 80),
};

// 113: the load area.
const DialogItemTemplate kLoadAreaItems[] = {
    Label(IDC_STATIC, "Form:", 7, RowY(0, 0), 40),
    List(IDC_QP_SHAPE, 53, RowY(0, 0), 50),
    Label(IDC_QP_H_LABEL, "h:", 7, RowY(0, 1), 40),
    Edit(IDC_QP_H, 53, RowY(0, 1), 50),
    Label(IDC_QP_H_UNIT, "mm", 107, RowY(0, 1), 20),
    Label(IDC_QP_B_LABEL2, "b:", 7, RowY(0, 2), 40),
    Edit(IDC_QP_B, 53, RowY(0, 2), 50),
    Label(IDC_QP_B_UNIT2, "mm", 107, RowY(0, 2), 20),
    Label(IDC_QP_D_LABEL, "d:", 7, RowY(0, 3), 40),
    Edit(IDC_QP_D, 53, RowY(0, 3), 50),
    Label(IDC_QP_D_UNIT, "mm", 107, RowY(0, 3), 20),
    Button(IDOK, "OK", 140, 10, true),
    Button(IDCANCEL, "Avbryt", 140, 28),
};

// 112: a plate edge.
const DialogItemTemplate kEdgeItems[] = {
    Label(IDC_STATIC, "X:", 7, RowY(0, 0), 30),
    Edit(IDC_QP_EDGE_DISTANCE, 40, RowY(0, 0), 50),
    Label(IDC_STATIC, "mm", 94, RowY(0, 0), 20),
    Button(IDOK, "OK", 125, 10, true),
    Button(IDCANCEL, "Avbryt", 125, 28),
};

// 111: an opening.
const DialogItemTemplate kOpeningItems[] = {
    Label(IDC_STATIC, "Uf:", 7, RowY(0, 0), 40),
    List(IDC_QP_OPENING_SHAPE, 53, RowY(0, 0), 50),
    Label(IDC_STATIC, "hu:", 7, RowY(0, 1), 40),
    Edit(IDC_QP_HU, 53, RowY(0, 1), 50),
    Label(IDC_STATIC, "mm", 107, RowY(0, 1), 20),
    Label(IDC_STATIC, "bu:", 7, RowY(0, 2), 40),
    Edit(IDC_QP_BU, 53, RowY(0, 2), 50),
    Label(IDC_STATIC, "mm", 107, RowY(0, 2), 20),
    Label(IDC_STATIC, "du:", 7, RowY(0, 3), 40),
    Edit(IDC_QP_DU, 53, RowY(0, 3), 50),
    Label(IDC_STATIC, "mm", 107, RowY(0, 3), 20),
    Label(IDC_STATIC, "Xu:", 7, RowY(0, 4), 40),
    Edit(IDC_QP_XU, 53, RowY(0, 4), 50),
    Label(IDC_STATIC, "mm", 107, RowY(0, 4), 20),
    Label(IDC_STATIC, "Zu:", 7, RowY(0, 5), 40),
    Edit(IDC_QP_ZU, 53, RowY(0, 5), 50),
    Label(IDC_STATIC, "mm", 107, RowY(0, 5), 20),
    Button(IDOK, "OK", 140, 10, true),
    Button(IDCANCEL, "Avbryt", 140, 28),
};

// 114: the print contents.
const DialogItemTemplate kPrintItems[] = {
    Tree(IDC_QP_PRINT_TREE, 7, 7, 190, 150),
    Button(IDOK, "OK", 206, 7, true),
    Button(IDCANCEL, "Avbryt", 206, 25),
    PushButton(IDC_QP_PRINT_ALL, "&Full utskrift", 206, 53, 62, 14),
    PushButton(IDC_QP_PRINT_NONE, "Inge&n utskrift", 206, 71, 62, 14),
};

} // namespace

// Pairs each template with its resource id by position in two arrays. A new form or dialog needs
// its item table, an entry in both arrays at the same place, and an id.
void RegisterPunchDialogTemplates()
{
    // Static, like the item tables it refers to, so templates and items outlive the call. The
    // sizes are worked out from the items by hand: the forces' grid ends at 7 + 220 = 227 and the
    // form is 234 wide, and the print dialog's buttons end at 206 + 62 = 268 in a width of 275. An
    // item moved outwards needs its size here adjusted too, or it is cut off.
    static const DialogTemplate templates[] = {
        Form(325, 210, kMaterialItems),
        Form(337, 217, kGeometryItems),
        Form(337, 150, kTensionItems),
        Form(234, 110, kForcesItems),
        Form(414, 197, kShearItems),
        Form(344, 99, kMinimumItems),
        Dialog(197, 84, "Lastflate egenskaper", kLoadAreaItems),
        Dialog(182, 48, "Platekant egenskaper", kEdgeItems),
        Dialog(197, 116, "Utsparing egenskaper", kOpeningItems),
        Dialog(275, 164, "Utskrift", kPrintItems),
    };
    // In the order of the templates: the six forms first, then the four dialogs. Entry 6, for
    // example, joins the load area's id to "Lastflate egenskaper".
    const UINT ids[] = {IDD_QP_MATERIAL,      IDD_QP_GEOMETRY,  IDD_QP_TENSION,      IDD_QP_FORCES,
                        IDD_QP_SHEAR,         IDD_QP_MINIMUM,   IDD_QP_LOAD_AREA_PROP, IDD_QP_EDGE_PROP,
                        IDD_QP_OPENING_PROP,  IDD_QP_PRINT};
    // Stops the build when an entry is missing from one array. Two entries in the wrong order have
    // equal counts and pass, and would open the wrong form under an id.
    static_assert(std::size(ids) == std::size(templates));
    // The check above makes the one bound valid for both arrays.
    for (std::size_t i = 0; i < std::size(ids); ++i)
        RegisterDialogResource(ids[i], templates[i]);
}
