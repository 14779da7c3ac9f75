// The template of the beam design program's model dialog.
#include "programs/qvbeam/ui/BeamDocumentResources.h"

#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

// The model dialog "Beregningsmodell".
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kFirstRadio = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kOk = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kGroupBox = WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;

const DialogItemTemplate kModelItems[] = {
    {"Button", "Modell", IDC_STATIC, kGroupBox, 7, 7, 140, 58},
    {"Button", "&Statikkbjelke", IDC_QVB_MODEL_STATICS, kFirstRadio, 14, 19, 126, 10},
    {"Button", "Zavuda&bjelke", IDC_QVB_MODEL_BEAM, kRadio, 14, 33, 126, 10},
    {"Button", "Zavuda&dekke", IDC_QVB_MODEL_SLAB, kRadio, 14, 47, 126, 10},
    {"Static", "&Innhold:", IDC_STATIC, kLabel | WS_GROUP, 7, 73, 40, 8},
    {"Edit", nullptr, IDC_QVB_MODEL_CONTENT, kEdit, 7, 83, 140, 13},
    {"Button", "OK", IDOK, kOk, 155, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kButton, 155, 25, 50, 14},
};
const DialogTemplate kModelDialog{kDialog, 0, 0, 212, 104, "Beregningsmodell", "MS Sans Serif", 8, kModelItems,
                                  std::size(kModelItems)};

} // namespace

void RegisterBeamDocumentResources()
{
    static const bool registered = [] {
        RegisterDialogResource(IDD_QVB_MODEL, kModelDialog);
        return true;
    }();
    (void)registered;
}
