#include "framework/ui/UiResources.h"

#include "platform/DialogTemplate.h"
#include "platform/MessageBox.h"
#include "platform/StandardIds.h"
#include "platform/StringTable.h"
#include "platform/WinStyles.h"

namespace {

const StringTableEntry kUiStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "Trykk F1 for hjelp"},
};

const DialogItemTemplate kCalcItems[] = {
    {"Static", "", IDC_QV_CALC_TEXT, WS_VISIBLE | SS_CENTER, 8, 10, 144, 10},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 55, 28, 50, 14},
};

const DialogTemplate kCalcDialog{WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                 0,
                                 0,
                                 160,
                                 50,
                                 "Beregning",
                                 "MS Sans Serif",
                                 8,
                                 kCalcItems,
                                 sizeof kCalcItems / sizeof kCalcItems[0]};

} // namespace

void RegisterFrameworkUiResources()
{
    static const bool registered = [] {
        CStringTableRegistry::Register(kUiStrings);
        RegisterDialogResource(IDD_QV_CALC_DIALOG, kCalcDialog);
        return true;
    }();
    (void)registered;
}
