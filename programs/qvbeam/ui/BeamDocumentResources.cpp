// The template of the beam design program's model dialog.
#include "programs/qvbeam/ui/BeamDocumentResources.h"

#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

using namespace DialogItems;

// The model dialog "Beregningsmodell".
const DialogItemTemplate kModelItems[] = {
    Group("Modell", 7, 7, 140, 58),
    Radio(IDC_QVB_MODEL_STATICS, "&Statikkbjelke", 14, 19, 126, 10, kRadioStyle | WS_GROUP | WS_TABSTOP),
    Radio(IDC_QVB_MODEL_BEAM, "Zavuda&bjelke", 14, 33, 126, 10),
    Radio(IDC_QVB_MODEL_SLAB, "Zavuda&dekke", 14, 47, 126, 10),
    Static(IDC_STATIC, "&Innhold:", 7, 73, 40, 8, kLabelStyle | WS_GROUP),
    EditBox(IDC_QVB_MODEL_CONTENT, 7, 83, 140, 13, kTextStyle),
    PushButton(IDOK, "OK", 155, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 155, 25, 50, 14),
};
const DialogTemplate kModelDialog = Dialog(212, 104, "Beregningsmodell", kModelItems);

} // namespace

void RegisterBeamDocumentResources()
{
    static const bool registered = [] {
        RegisterDialogResource(IDD_QVB_MODEL, kModelDialog);
        return true;
    }();
    (void)registered;
}
