/*
 * Builds the four dialogs of the beam statics in code, as tables of controls with positions and
 * captions, and hands them to the platform's resource registry. Each table is wrapped in a
 * template that adds the dialog's size and title, and RegisterStaticsEditorResources files the
 * templates under their dialog ids. The same function registers the cursors of the editor's tools.
 * It has to run before a dialog or cursor is looked up by one of these ids.
 */
#include "statics/ui/StaticsEditorResources.h"

#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/base/MessageBox.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CLoadFigure.h"

#include <iterator>

namespace {

using namespace DialogItems;

// Each label stands directly before its field, because Windows moves the focus from a label's &
// letter to the next control in the table. Keep the pairs together when rows are added, and keep
// the letters distinct within a dialog. The fields here are read-only, so OK is the only button.
const DialogItemTemplate kStationItems[] = {
    Label(IDC_STATIC, "Felt&nr:", 7, 7, 60),
    EditBox(IDC_BJ_STATION_SPAN, 72, 7, 40, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "Snitt&avstand:", 7, 23, 60),
    EditBox(IDC_BJ_STATION_DISTANCE, 72, 23, 40, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "mm", 116, 23, 24),
    Group("Snittkrefter", 7, 42, 178, 74),
    Label(IDC_STATIC, "Max. &moment:", 14, 54, 64),
    EditBox(IDC_BJ_STATION_MAX_MOMENT, 82, 54, 60, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "kNm", 146, 54, 30),
    Label(IDC_STATIC, "Min. m&oment:", 14, 69, 64),
    EditBox(IDC_BJ_STATION_MIN_MOMENT, 82, 69, 60, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "kNm", 146, 69, 30),
    Label(IDC_STATIC, "Max. &skjær:", 14, 84, 64),
    EditBox(IDC_BJ_STATION_MAX_SHEAR, 82, 84, 60, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "kN", 146, 84, 30),
    Label(IDC_STATIC, "Min. s&kjær:", 14, 99, 64),
    EditBox(IDC_BJ_STATION_MIN_SHEAR, 82, 99, 60, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "kN", 146, 99, 30),
    Group("Forskyvninger", 7, 122, 178, 44),
    Label(IDC_STATIC, "Max. &forskyvning:", 14, 134, 64),
    EditBox(IDC_BJ_STATION_MAX_DISPLACEMENT, 82, 134, 60, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "mm", 146, 134, 30),
    Label(IDC_STATIC, "Min. fo&rskyvning:", 14, 149, 64),
    EditBox(IDC_BJ_STATION_MIN_DISPLACEMENT, 82, 149, 60, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "mm", 146, 149, 30),
    PushButton(IDOK, "OK", 135, 7, 50, 14, kDefaultStyle | WS_GROUP),
};

// The labels share IDC_STATIC and cannot be told apart by id; only the fields and buttons can be
// addressed. The first intensity allows for kN or kN/m depending on the load type, the second is
// in kN/m alone.
const DialogItemTemplate kLoadItems[] = {
    Label(IDC_STATIC, "&Lasttype:", 7, 7, 64),
    List(IDC_BJ_LOAD_TYPE, 76, 7, 80),
    Label(IDC_STATIC, "&Felt:", 7, 24, 64),
    Edit(IDC_BJ_LOAD_SPAN, 76, 24, 30),
    Label(IDC_STATIC, "&Avstand:", 7, 40, 64),
    Edit(IDC_BJ_LOAD_X1, 76, 40, 50),
    Label(IDC_STATIC, "mm", 130, 40, 40),
    Label(IDC_STATIC, "&Intensitet 1:", 7, 56, 64),
    Edit(IDC_BJ_LOAD_Q1, 76, 56, 50),
    Label(IDC_STATIC, "kN, kN/m", 130, 56, 40),
    Label(IDC_STATIC, "&Utbredelse:", 7, 72, 64),
    Edit(IDC_BJ_LOAD_EXTENT, 76, 72, 50),
    Label(IDC_STATIC, "mm", 130, 72, 40),
    Label(IDC_STATIC, "Intensitet &2:", 7, 88, 64),
    Edit(IDC_BJ_LOAD_Q2, 76, 88, 50),
    Label(IDC_STATIC, "kN/m", 130, 88, 40),
    PushButton(IDOK, "OK", 176, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 176, 25, 50, 14),
};

// The section is picked from a list, while the two lengths are typed in mm.
const DialogItemTemplate kSpanItems[] = {
    Label(IDC_STATIC, "&Spennvidde:", 7, 7, 70),
    Edit(IDC_BJ_SPAN_LENGTH, 82, 7, 50),
    Label(IDC_STATIC, "mm", 136, 7, 24),
    Label(IDC_STATIC, "Avstand til akse:", 7, 23, 70),
    Edit(IDC_BJ_SPAN_AXIS_DISTANCE, 82, 23, 50),
    Label(IDC_STATIC, "mm", 136, 23, 24),
    Label(IDC_STATIC, "&Tverrsnitt ID:", 7, 39, 70),
    List(IDC_BJ_SPAN_SECTION, 82, 39, 78),
    PushButton(IDOK, "OK", 170, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 170, 25, 50, 14),
};

// The type and both columns are chosen from lists; the width and the offset are typed in mm.
const DialogItemTemplate kSupportItems[] = {
    Label(IDC_STATIC, "Oppleggs&type:", 7, 7, 92),
    List(IDC_BJ_SUPPORT_TYPE, 104, 7, 84),
    Label(IDC_STATIC, "Søyle-ID &under:", 7, 24, 92),
    List(IDC_BJ_SUPPORT_COLUMN_BELOW, 104, 24, 84),
    Label(IDC_STATIC, "Søyle-ID &over:", 7, 41, 92),
    List(IDC_BJ_SUPPORT_COLUMN_ABOVE, 104, 41, 84),
    Label(IDC_STATIC, "Oppleggs&bredde:", 7, 58, 92),
    Edit(IDC_BJ_SUPPORT_WIDTH, 104, 58, 50),
    Label(IDC_STATIC, "mm", 158, 58, 24),
    Label(IDC_STATIC, "&Avvik fra senter opplegg:", 7, 74, 92),
    Edit(IDC_BJ_SUPPORT_OFFSET, 104, 74, 50),
    Label(IDC_STATIC, "mm", 158, 74, 24),
    PushButton(IDOK, "OK", 198, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 198, 25, 50, 14),
};

// The size leaves a margin of 7 units around the controls: the groups end at 7 + 178 = 185, giving
// the width 192, and the lower one at 122 + 44 = 166, giving the height 173.
const DialogTemplate kStationDialog = Dialog(192, 173, "Snittkrefter", kStationItems);
// The buttons end at 176 + 50 = 226, and 7 more give the width 233. A wider button column needs a
// wider dialog.
const DialogTemplate kLoadDialog = Dialog(233, 108, "Last egenskaper", kLoadItems);
const DialogTemplate kSpanDialog = Dialog(227, 60, "Felt egenskaper", kSpanItems);
const DialogTemplate kSupportDialog = Dialog(255, 94, "Opplegg egenskaper", kSupportItems);

} // namespace

// The work sits in the initialiser of a local static, which C++ runs on the first call only, even
// with several threads calling.
void RegisterStaticsEditorResources()
{
    static const bool registered = [] {
        RegisterDialogResource(IDD_BJ_STATION, kStationDialog);
        RegisterDialogResource(IDD_BJ_LOAD_PROPERTIES, kLoadDialog);
        RegisterDialogResource(IDD_BJ_SPAN_PROPERTIES, kSpanDialog);
        RegisterDialogResource(IDD_BJ_SUPPORT_PROPERTIES, kSupportDialog);
        // Every tool id gets the same system cross. The tools still ask for their own ids, so one
        // cursor can be changed here without touching a tool.
        for (const UINT cursor : {IDC_BJ_CANTILEVER, IDC_BJ_SIMPLE, IDC_BJ_FIXED, IDC_BJ_COLUMN_BELOW,
                                  IDC_BJ_COLUMN_ABOVE, IDC_BJ_COLUMN_BOTH, IDC_BJ_POINT_LOAD, IDC_BJ_MOMENT_LOAD,
                                  IDC_BJ_UNIFORM_LOAD, IDC_BJ_TRAPEZOID_LOAD, IDC_BJ_STANDARD_SECTION})
            RegisterCursorResource(cursor, IDC_CROSS);
        return true;
    }();
    (void)registered;
}
