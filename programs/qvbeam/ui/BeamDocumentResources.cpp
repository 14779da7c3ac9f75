// The template of the beam design program's model dialog and the texts of
// the project tree's concrete branches.
#include "programs/qvbeam/ui/BeamDocumentResources.h"

#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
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
// The size follows from the items: the buttons end at 155 + 50 = 205, 7 short of the width 212,
// and the content field at 83 + 13 = 96, 8 short of the height 104. The order of the items is also
// the tab order. WS_GROUP on the content label ends the group opened by the first radio button, so
// the arrow keys stay among the three models.
const DialogTemplate kModelDialog = Dialog(212, 104, "Beregningsmodell", kModelItems);

// The project tree's concrete branches.
const StringTableEntry kDocumentTexts[] = {
    {IDS_QVB_REINFORCEMENT, "Armering"},
    {IDS_QVB_GENERAL_DATA, "Generelle armeringsdata"},
    {IDS_QVB_BOTTOM_BARS, "Armering i underkant"},
    {IDS_QVB_TOP_BARS, "Armering i overkant"},
    {IDS_QVB_FLANGE_BARS, "Fordelingsarmering i flensen"},
    {IDS_QVB_STIRRUPS, "Bøylearmering"},
    {IDS_QVB_MINIMUM_BARS, "Minimumsarmering, lengderetning"},
    {IDS_QVB_MINIMUM_STIRRUPS, "Minimumsarmering, bøyler"},
    {IDS_QVB_ALL_SECTIONS, "Presentasjon av alle snitt"},
    {IDS_QVB_CAPACITY_CHECK, "Kapasitetskontroll"},
    {IDS_QVB_REQUIRED, "Nødvendig armeringsareal"},
    {IDS_QVB_CAPACITY_SUMMARY, "Sammendrag av kapasitetskontroll"},
    {IDS_QVB_MOMENT_CHECK, "Kapasitetskontroll for moment"},
    {IDS_QVB_SHEAR_CHECK, "Kapasitetskontroll for skjærkraft"},
    {IDS_QVB_CRACK_CHECK, "Kapasitetskontroll for riss"},
    {IDS_QVB_UNMET, "Minimumskrav som ikke er oppfylt"},
    {IDS_QVB_FLANGE_WIDTHS, "Effektive flensbredder"},
    {IDS_QVB_QUANTITIES, "Mengder"},
};

} // namespace

// Has no guard of its own, unlike the template registration below: each call hands the table to
// the registry again.
void RegisterBeamDocumentTexts()
{
    CStringTableRegistry::RegisterProgram(kDocumentTexts);
}

// Later calls have no effect, because the initialiser of a local static runs on the first call
// only. The lambda returns a value merely to give that static something to hold.
void RegisterBeamDocumentResources()
{
    static const bool registered = [] {
        RegisterDialogResource(IDD_QVB_MODEL, kModelDialog);
        return true;
    }();
    (void)registered;
}
