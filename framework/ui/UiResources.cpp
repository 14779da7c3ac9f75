#include "framework/ui/UiResources.h"

#include "framework/ui/CQvCalcDialog.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"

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
        // The model names these classes only by name: they must be part of
        // every program whose main frame is the framework's.
        for (const CRuntimeClass* namedClass : {RUNTIME_CLASS(CQvCalcDialog), RUNTIME_CLASS(CQvMDIChildWnd)})
            (void)CRuntimeClass::FromName(namedClass->m_lpszClassName);
        return true;
    }();
    (void)registered;
}
