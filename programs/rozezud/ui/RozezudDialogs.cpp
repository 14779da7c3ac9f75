// The dialog templates of rozezud: the about box, the ten input pages, the
// project dialog and the pages of the tool bar customising sheet. Places
// and sizes are in dialog units of "MS Sans Serif" 8.
#include "programs/rozezud/ui/RozezudResources.h"

#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/base/MessageBox.h"
#include "platform/dialog/DialogItems.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"


namespace {

using namespace DialogItems;

// The program's modal dialogs name their font, as its pages do.
constexpr DWORD kModalStyle = kDialogStyle | DS_SETFONT;

// One line of text under the shared id IDC_STATIC, so page code cannot single it out by id; text
// that has to change at run time needs NamedLabel. The last argument is the style itself, not an
// addition to a default: passing 0 leaves out WS_VISIBLE, which is how the serviceability labels
// stay hidden while keeping their place in the template.
constexpr DialogItemTemplate Label(const char* text, short x, short y, short cx, DWORD extra = WS_VISIBLE)
{
    // Eight vertical dialog units are one character height of the font, so there is room for a
    // single line and text wider than cx loses what wraps. That is why "Moment        M1 =" starts
    // at 4 instead of 7: 4 + 62 = 66, right up to its edit.
    return Static(IDC_STATIC, text, x, y, cx, 8, extra);
}
// Same geometry as Label, but with an id of its own, so that a page can look the label up and
// change its text, as the factor labels of the frame corner's material page need.
constexpr DialogItemTemplate NamedLabel(int id, const char* text, short x, short y, short cx, DWORD extra = WS_VISIBLE)
{
    return Static(id, text, x, y, cx, 8, extra);
}
// A number field of fixed size, 40 by 14. As with Label, passing 0 for the last argument makes a
// hidden control.
constexpr DialogItemTemplate Edit(int id, short x, short y, DWORD extra = WS_VISIBLE)
{
    // The visible bit is cleared first because extra alone has to decide it: if kTextStyle brought
    // the bit along, an or with 0 could not take it away again.
    return EditBox(id, x, y, 40, 14, (kTextStyle & ~WS_VISIBLE) | extra);
}
// For values the program shows and the user may not type over, such as Ecn and fcn on the material
// pages. ES_READONLY blocks typing only: the program can still set the text, and the user can
// select and copy it.
constexpr DialogItemTemplate ReadOnlyEdit(int id, short x, short y, DWORD extra = WS_VISIBLE)
{
    return EditBox(id, x, y, 40, 14, (kTextStyle & ~WS_VISIBLE) | extra | ES_READONLY);
}
// The height covers the opened list, not just the closed field, so it may reach over the controls
// below. The primary diameter combo starts at 22 with 63, ending at 85, although the next label
// already stands at 47. Too small a height leaves little or no list to choose from.
constexpr DialogItemTemplate Combo(int id, short x, short y, short cy)
{
    return Drop(id, x, y, 48, cy);
}
// A picture's place: a bitmap static that the page hides and moves.
constexpr DialogItemTemplate Placeholder(int id, short x, short y, short cx, short cy)
{
    // The null text means that the template names no bitmap, so the picture has to be set at run
    // time. A Win32 SS_BITMAP static takes its size from the bitmap, which makes the small sizes
    // passed here, such as 17 by 15, nominal.
    return Static(id, nullptr, x, y, cx, cy, kLabelStyle | SS_BITMAP);
}
// A button that shows a bitmap and stays pressed while its choice holds.
constexpr DialogItemTemplate PictureButton(int id, short x, short y, short cx, short cy, DWORD extra = 0)
{
    // BS_CHECKBOX is the manual kind: a click notifies the page but does not change the check
    // state, so the page has to set it for the chosen button and clear it for the others.
    // BS_PUSHLIKE draws the checked state as pressed, and BS_BITMAP expects an image set at run
    // time. extra adds to these styles, unlike in Label; the T joint's button passes WS_DISABLED.
    return PushButton(id, nullptr, x, y, cx, cy, kPushStyle | BS_CHECKBOX | BS_PUSHLIKE | BS_BITMAP | extra);
}

// The about box names its icon with the text "#128", the Win32 spelling of a numeric resource id,
// and that text does not follow the constant. If IDR_MAINFRAME gets another number, the build
// stops here until the text is changed too.
static_assert(IDR_MAINFRAME == 128, "the about box shows the main frame's icon");

// 100: the about box.
const DialogItemTemplate kAboutItems[] = {
    // The program's icon: the main frame's, resource 128.
    Static(IDC_ABOUT_ICON, "#128", 11, 17, 20, 20, kLabelStyle | SS_ICON),
    Label("V-KALO Design Version 1.0.1", 40, 10, 119),
    PushButton(IDOK, "OK", 178, 7, 32, 14, kDefaultStyle),
};
// The width follows from the OK button: 178 + 32 = 210, plus a margin of 7, gives 217. The caption
// and the version line are literals of their own and are not taken from the string table.
const DialogTemplate kAbout = Outline(kModalStyle, 217, 55, "Om V-KALO Design", kAboutItems);

// 143: the corbel's geometry.
const DialogItemTemplate kCorbelGeometryItems[] = {
    Label("Rozezud", 7, 8, 60),
    Label("Høyde insp.  h =", 10, 19, 54),
    Edit(IDC_GEO_H, 65, 16),
    Label("Høyde nese h1=", 10, 35, 54),
    Edit(IDC_GEO_H1, 65, 32),
    Label("Dybde    l =", 10, 50, 54),
    Edit(IDC_GEO_L, 65, 47),
    Label("Bredde  b =", 10, 66, 54),
    Edit(IDC_GEO_B, 65, 63),
    Label("Effektiv lastflate", 7, 81, 80),
    Label("Tykkelse t =", 10, 96, 54),
    Edit(IDC_GEO_T, 65, 93),
    Label("Dybde   l1 =", 10, 112, 54),
    Edit(IDC_GEO_L1, 65, 109),
    Label("Bredde  l2 =", 10, 128, 54),
    Edit(IDC_GEO_L2, 65, 125),
    Label("Søyle/vegg", 7, 143, 60),
    Label("Tykkelse  ls  =", 10, 154, 54),
    Edit(IDC_GEO_LS, 65, 151),
    Label("Enhet           =", 7, 174, 56),
    Label("     mm", 64, 170, 40),
    Placeholder(IDC_GEO_PICTURE, 159, 25, 17, 15),
};

// The material pages' common fields.
#define MATERIAL_FIELDS                                                                                               \
    Label("Fasthetsklasse zavuda", 7, 11, 88), Combo(IDC_MAT_CONCRETE, 7, 21, 63),                                   \
        Label("Fasthetsklasse armering", 7, 84, 88), Combo(IDC_MAT_STEEL, 7, 94, 47),                                \
        Label("Materialparametre", 100, 7, 80), Label("Ecn =", 100, 25, 28), ReadOnlyEdit(IDC_MAT_ECN, 130, 22),     \
        ReadOnlyEdit(IDC_MAT_FCN, 130, 39), Edit(IDC_MAT_GMC, 130, 56), Label("epm =", 100, 93, 28),                 \
        Edit(IDC_MAT_EPM, 130, 90), Label("( max tillatt tøyning )", 175, 93, 90), Edit(IDC_MAT_GMS, 130, 107),     \
        Label("( materialfaktor )", 175, 110, 90), Label("Enheter", 7, 130, 40), Label(" MPa,  0.1%", 7, 143, 60)

// 144: the corbel's material.
const DialogItemTemplate kCorbelMaterialItems[] = {
    MATERIAL_FIELDS,
    Label("fcn  =", 100, 42, 28),
    Label("gm  =", 100, 59, 28),
    Label("gm   =", 100, 110, 28),
    Label("Miljøklasse", 200, 10, 50),
    Radio(IDC_MAT_ENV_MA, "MA", 200, 22, 40, 10, kRadioStyle | WS_TABSTOP | WS_GROUP),
    Radio(IDC_MAT_ENV_NA, "NA", 200, 39, 40, 10),
    Radio(IDC_MAT_ENV_LA, "LA", 200, 56, 40, 10),
    Label("Bruksgrense", 250, 120, 50, 0),
    Label("Ecn =", 250, 133, 28, 0),
    ReadOnlyEdit(IDC_MAT_ECN_SLS, 260, 130, 0),
    Label("gm   =", 250, 147, 28, 0),
    Edit(IDC_MAT_GMC_SLS, 260, 144, 0),
    Label("epm = ", 250, 161, 28, 0),
    Edit(IDC_MAT_EPM_SLS, 260, 158, 0),
    Label("gm   = ", 250, 175, 28, 0),
    Edit(IDC_MAT_GMS_SLS, 260, 172, 0),
};

// 162: the frame corner's material; its labels follow the design standard.
const DialogItemTemplate kFrameMaterialItems[] = {
    MATERIAL_FIELDS,
    NamedLabel(IDC_MAT_FCN_LABEL, "fcn =", 100, 42, 28),
    NamedLabel(IDC_MAT_GMC_LABEL, "gm =", 100, 59, 28),
    NamedLabel(IDC_MAT_GMS_LABEL, "gm =", 100, 110, 28),
    Label("Miljøklasse", 200, 10, 50, 0),
    Radio(IDC_MAT_ENV_MA, "MA", 200, 22, 40, 10, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON),
    Radio(IDC_MAT_ENV_NA, "NA", 200, 39, 40, 10, BS_AUTORADIOBUTTON),
    Radio(IDC_MAT_ENV_LA, "LA", 200, 56, 40, 10, BS_AUTORADIOBUTTON),
    NamedLabel(IDC_MAT_GN_NOTE, "gn, koeff. for sikkerhetsklasse", 100, 128, 150),
    NamedLabel(IDC_MAT_GN_LABEL, "gn   =", 100, 143, 28),
    Edit(IDC_MAT_GN, 130, 140),
};

#undef MATERIAL_FIELDS

// The leading spaces indent the unit within its label, so they are part of the layout. Both
// reinforcement pages use the same text at the same place.
const char* const kDiameterCaption = "       mm";

// 145: the corbel's reinforcement.
const DialogItemTemplate kCorbelReinforcementItems[] = {
    Label("Diam. primærarmering", 7, 12, 84),
    Combo(IDC_ARM_PRIMARY, 7, 22, 63),
    Label("Overdekning p-arm", 7, 47, 84),
    Edit(IDC_ARM_COVER, 7, 57),
    Label("Diam. sekundærarmering", 7, 84, 84),
    Combo(IDC_ARM_SECONDARY, 7, 94, 60),
    PictureButton(IDC_ARM_PLATE, 92, 7, 81, 74),
    PictureButton(IDC_ARM_HOOP, 179, 7, 81, 74),
    PictureButton(IDC_ARM_LOOP, 92, 85, 81, 74),
    PictureButton(IDC_ARM_S_HOOP, 179, 85, 81, 74),
    Label("Enhet", 7, 130, 40),
    Label(kDiameterCaption, 7, 143, 40),
    Label("Forankringstype for primærarmeringen", 93, 169, 168),
};

// 159: the frame corner's reinforcement.
const DialogItemTemplate kFrameReinforcementItems[] = {
    Label("Diam. primærarmering", 7, 12, 84),
    Combo(IDC_ARM_PRIMARY, 7, 22, 63),
    Label("Overdekning p-arm", 7, 47, 84),
    Edit(IDC_ARM_COVER, 7, 57),
    Label("Diam. sekundærarmering", 7, 84, 84),
    Combo(IDC_ARM_SECONDARY, 7, 94, 60),
    Label("Enhet", 7, 130, 40),
    Label(kDiameterCaption, 7, 143, 40),
};

// 146: the corbel's loads.
const DialogItemTemplate kCorbelLoadItems[] = {
    Label("Vert. last      F =", 7, 17, 58),
    Edit(IDC_LOAD_F, 66, 14),
    Label("Hor. last      H = ", 7, 34, 58),
    Edit(IDC_LOAD_H, 66, 31),
    Label("Avsett          a =", 7, 50, 58),
    Edit(IDC_LOAD_A, 66, 47),
    Label("Eksentrisitet e =", 7, 67, 58),
    Edit(IDC_LOAD_E, 66, 64),
    Label("Bruksgrense last", 7, 89, 80),
    Label("Vert. last   Fb =", 7, 102, 58),
    Edit(IDC_LOAD_FB, 66, 99),
    Label("Hor. last   Hb = ", 7, 119, 58),
    Edit(IDC_LOAD_HB, 66, 116),
    Label("Enheter          =", 7, 144, 58),
    Label(" kN og mm", 66, 140, 50),
    Placeholder(IDC_LOAD_PICTURE, 185, 34, 20, 20),
};

// 160: the frame corner's loads; the serviceability loads are hidden.
const DialogItemTemplate kFrameLoadItems[] = {
    // The long run of spaces needs the room up to the edit.
    Label("Moment        M1 =", 4, 17, 62),
    Edit(IDC_LOAD_M1, 66, 14),
    Label("Skjærkraft    V1 = ", 7, 34, 58),
    Edit(IDC_LOAD_V1, 66, 31),
    Label("Normalkraft  N1 =", 7, 50, 58),
    Edit(IDC_LOAD_N1, 66, 47),
    Label("Bruksgrense last", 7, 70, 80, 0),
    Label("Moment        M1 =", 4, 85, 62, 0),
    Edit(IDC_LOAD_M1B, 66, 82, 0),
    Label("Skjærkraft    V1 = ", 7, 103, 58, 0),
    Edit(IDC_LOAD_V1B, 66, 100, 0),
    Label("Normalkraft  N1 =", 7, 121, 58, 0),
    Edit(IDC_LOAD_N1B, 66, 118, 0),
    Label("Enhet         =", 7, 144, 58),
    Label("        kN,  m", 66, 140, 50),
    Placeholder(IDC_LOAD_PICTURE, 185, 34, 20, 20),
};

// Both calculation pages use this text and the same control id. The corbel's page shows it as an
// ordinary check box; the frame corner's passes a style without WS_VISIBLE. There the box comes
// last in the array, after the two standards, and its WS_GROUP ends their radio group. Tab order
// follows the array and not the positions, so moving the entry changes both the grouping and the
// keyboard order.
constexpr const char* kCrackCheckText = "Inkluder kontroll av armeringsspenning mhp. rissvidde";

// 147: the corbel's calculation options.
const DialogItemTemplate kCorbelCalculationItems[] = {
    Label("Beregningene utføres i brudd- eller ulykkesgrensetilstanden avhengig av", 7, 15, 290),
    Label("valgte materialfaktorer og påsatte laster.", 7, 25, 290),
    Check(IDC_CALC_CRACK, kCrackCheckText, 21, 40, 270),
    Label("Ved ønske om annen armeringsløsning enn foreslått kan teoretisk løsning", 7, 59, 290),
    Label("benyttes som grunnlag (for primærarmering).", 7, 69, 290),
    Check(IDC_CALC_THEORETICAL, "Beregn teoretisk løsning", 21, 86, 150),
    Label("Max antall snitt pr. lag        =", 21, 104, 106),
    Edit(IDC_CALC_SECTIONS, 129, 100),
    Label("(minst 2 snitt) ", 179, 102, 70),
    Label("Senteravstand mellom lag  =", 21, 120, 106),
    Edit(IDC_CALC_SPACING, 129, 118),
    Label("(mm)", 179, 121, 30),
};

// 161: the frame corner's calculation options: the design standard.
const DialogItemTemplate kFrameCalculationItems[] = {
    Label("Beregningene utføres i brudd- eller ", 7, 13, 200),
    Label("ulykkesgrensetilstanden avhengig av", 7, 26, 200),
    Label("valgte materialfaktorer og påsatte laster.", 7, 40, 200),
    Label("Velg Standard", 7, 60, 70),
    Radio(IDC_CALC_NS3473, "Norsk standard NS3473 1999", 21, 72, 150, 10, kRadioStyle | WS_TABSTOP | WS_GROUP),
    Radio(IDC_CALC_BBK94, "Svensk standard BBK94", 21, 93, 150, 10),
    CheckBox(IDC_CALC_CRACK, kCrackCheckText, 83, 57, 210, 10, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX),
};

// 158: the frame corner's geometry.
const DialogItemTemplate kFrameGeometryItems[] = {
    Label("Rammeknute", 7, 8, 60),
    // The long run of spaces needs the room up to the edit.
    Label("Bredde              b =", 4, 20, 64),
    Edit(IDC_FGEO_B, 68, 17),
    Label("Bjelkehøyde  hx =", 7, 37, 60),
    Edit(IDC_FGEO_HX, 68, 34),
    Label("Søylehøyde   hy =", 7, 54, 60),
    Edit(IDC_FGEO_HY, 68, 51),
    Label("Søylebredde bs =", 7, 73, 60, 0),
    Edit(IDC_FGEO_BS, 68, 70, 0),
    PictureButton(IDC_FGEO_L_JOINT, 7, 107, 35, 31),
    PictureButton(IDC_FGEO_T_JOINT, 68, 107, 35, 31, WS_DISABLED),
    Label("Enhet           =", 7, 149, 60),
    NamedLabel(IDC_FGEO_UNIT, "     mm", 68, 144, 41),
    Placeholder(IDC_FGEO_PICTURE, 159, 25, 17, 15),
};

// 157: the project texts.
const DialogItemTemplate kProjectItems[] = {
    Label("Prosjekt", 13, 25, 33),
    EditBox(IDC_PROJ_PROJECT, 47, 21, 131, 14, kTextStyle),
    Label("Utført av", 13, 57, 33),
    EditBox(IDC_PROJ_DONE_BY, 47, 55, 131, 14, kTextStyle),
    PushButton(IDOK, "OK", 70, 101, 50, 14, kDefaultStyle),
};
// The edits end at 47 + 131 = 178, which with a margin of 7 gives the width of 185. OK is the only
// button, but the Win32 dialog manager still sends IDCANCEL for Escape, so the dialog can end
// without OK.
const DialogTemplate kProject = Outline(kModalStyle, 185, 122, "Prosjektopplysninger", kProjectItems);

// The tool bar customising sheet: the bars, and the buttons by group.
const DialogItemTemplate kToolBarsItems[] = {
    Label("Vis verktøylinjene:", 7, 7, 120),
    Check(IDC_BARS_FIRST_CHECK, nullptr, 14, 19, 120),
    Check(IDC_BARS_FIRST_CHECK + 1, nullptr, 14, 32, 120),
    Check(IDC_BARS_FIRST_CHECK + 2, nullptr, 14, 45, 120),
    PushButton(IDC_BARS_RESET, "&Tilbakestill knappene", 7, 70, 100, 14),
};
// Laid out from left to right as the work goes: pick a group, pick one of its buttons, add it to
// the chosen bar or remove one from it. A label's & key moves the focus to the next control that
// can take it, so each label has to stay directly before its list. The bar's drop-down has a
// height of 60 for its opened list and so reaches over the list box at 34. Both outer columns end
// at the same height: 18 + 100 = 34 + 84 = 118.
const DialogItemTemplate kToolBarCommandsItems[] = {
    Label("&Grupper:", 7, 7, 60),
    ListBox(IDC_CMDS_GROUPS, 7, 18, 60, 100),
    Label("&Knapper:", 73, 7, 80),
    ListBox(IDC_CMDS_BUTTONS, 73, 18, 90, 100),
    PushButton(IDC_CMDS_ADD, "&Legg til >>", 169, 40, 50, 14),
    PushButton(IDC_CMDS_REMOVE, "<< &Fjern", 169, 60, 50, 14),
    Label("&Verktøylinje:", 225, 7, 80),
    List(IDC_CMDS_BAR, 225, 18, 90, 60),
    ListBox(IDC_CMDS_BAR_BUTTONS, 225, 34, 90, 84),
};

} // namespace

// Puts each template under its own IDD number, by which the dialogs are later created. The about
// box and the project dialog are finished templates; the pages get their size and caption here,
// through PropertyPage. RegisterRozezudResources calls this inside its one-time block, so there is
// no guard here. A new dialog needs an id, an item array and a line below.
void RegisterRozezudDialogs()
{
    RegisterDialogResource(IDD_ABOUTBOX, kAbout);
    // The caption of a page is the text on its tab. The height of 190 leaves room below the last
    // label, which ends at 174 + 8 = 182.
    RegisterDialogResource(IDD_CORBEL_GEOMETRY, PropertyPage(305, 190, "Geometri", kCorbelGeometryItems));
    RegisterDialogResource(IDD_CORBEL_MATERIAL, PropertyPage(304, 175, "Materiale", kCorbelMaterialItems));
    // The largest page of the corbel's set. A Win32 property sheet sizes itself to its largest
    // page, so enlarging this one enlarges the whole sheet.
    RegisterDialogResource(IDD_CORBEL_REINFORCEMENT,
                           PropertyPage(309, 212, "Armeringstype", kCorbelReinforcementItems));
    RegisterDialogResource(IDD_CORBEL_LOADS, PropertyPage(305, 175, "Belastning", kCorbelLoadItems));
    RegisterDialogResource(IDD_CORBEL_CALCULATION, PropertyPage(305, 175, "Beregning", kCorbelCalculationItems));
    RegisterDialogResource(IDD_PROJECT, kProject);
    // The column width label and edit are in the template but hidden, and the T joint's button
    // starts disabled, so the page opens with the L joint as the only one that can be clicked.
    RegisterDialogResource(IDD_FRAME_GEOMETRY, PropertyPage(305, 190, "Geometri", kFrameGeometryItems));
    // Its controls end at 143 + 8 = 151, yet it keeps the 309 by 212 of the corbel's page, so that
    // both sets of pages have the same largest size.
    RegisterDialogResource(IDD_FRAME_REINFORCEMENT, PropertyPage(309, 212, "Armering", kFrameReinforcementItems));
    RegisterDialogResource(IDD_FRAME_LOADS, PropertyPage(305, 175, "Belastning", kFrameLoadItems));
    RegisterDialogResource(IDD_FRAME_CALCULATION, PropertyPage(305, 175, "Beregning", kFrameCalculationItems));
    // Shares its common fields, with their ids, with the corbel's material page through
    // MATERIAL_FIELDS, so a change in that macro shows on both pages. The factor labels differ:
    // here they have ids of their own.
    RegisterDialogResource(IDD_FRAME_MATERIAL, PropertyPage(304, 175, "Materiale", kFrameMaterialItems));
    // The three check boxes have no text in the template, so their captions have to be set at run
    // time. Their ids run on from IDC_BARS_FIRST_CHECK, 1200 to 1202; the reset button has 1210,
    // so at most ten boxes fit before it.
    RegisterDialogResource(IDD_TOOLBARS_PAGE, PropertyPage(322, 126, "Verktøylinjer", kToolBarsItems));
    // No caption in the template: the text for this page is in the string table, under
    // IDS_TOOLBAR_BUTTONS.
    RegisterDialogResource(IDD_TOOLBAR_COMMANDS_PAGE, PropertyPage(322, 126, nullptr, kToolBarCommandsItems));
}
