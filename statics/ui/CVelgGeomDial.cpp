/*
 * Asks for the kind of a new section geometry and hands it to the target list. The model reaches
 * the dialog through ISectionKindChoice, whose registered object runs a modal CVelgGeomDial. One
 * table maps kinds to radio buttons both ways, and the run record's model kind decides which
 * buttons are enabled.
 */
#include "statics/ui/CVelgGeomDial.h"

#include "framework/app/CVrkDocument.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/SectionKindChoice.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNAMIC(CVelgGeomDial, CBjelkeDialog)

namespace {

struct KindRadio {
    int kind;
    int radio;
};

constexpr KindRadio kKindRadios[] = {
    {3, IDC_BJ_KIND_SLAB},
    {5, IDC_BJ_KIND_RECTANGLE},
    {6, IDC_BJ_KIND_T_BEAM},
    {7, IDC_BJ_KIND_ANY},
    {0, IDC_BJ_KIND_GENERAL},
};

// Whether the model kind offers the radio button.
bool IsOffered(int modelKind, int radio)
{
    switch (modelKind) {
    case 0:
        return radio == IDC_BJ_KIND_GENERAL;
    case 1:
        return radio == IDC_BJ_KIND_RECTANGLE || radio == IDC_BJ_KIND_T_BEAM || radio == IDC_BJ_KIND_ANY;
    case 2:
        return radio == IDC_BJ_KIND_SLAB;
    default:
        // Model kinds outside 0 to 2 offer every button.
        return true;
    }
}

// The dialog as the model asks for it: on the list's document.
class SectionKindDialog : public ISectionKindChoice {
public:
    bool AskSectionKind(CTverrGeomKBList* list, int kind) override
    {
        CVelgGeomDial dialog(kind, list);
        // Must precede DoModal, because OnInitDialog runs inside it and asks for the run record.
        dialog.SetDocument(CVrkDocument::Of(list ? list->GetDocument() : nullptr));
        return dialog.DoModal() == IDOK;
    }
};

} // namespace

CVelgGeomDial::CVelgGeomDial(int kind, CTverrGeomKBList* target, CWnd* parent)
    : CBjelkeDialog(IDD_BJ_SECTION_KIND, 1, parent), m_nKind(kind), m_pTarget(target)
{
}

int CVelgGeomDial::RadioOfKind(int kind)
{
    for (const KindRadio& pair : kKindRadios) {
        if (pair.kind == kind)
            return pair.radio;
    }
    // A kind missing from the table, such as 4, falls back to the general section.
    return IDC_BJ_KIND_GENERAL;
}

int CVelgGeomDial::KindOfRadio(int radioId)
{
    for (const KindRadio& pair : kKindRadios) {
        if (pair.radio == radioId)
            return pair.kind;
    }
    return 0;
}

BOOL CVelgGeomDial::OnInitDialog()
{
    CBjelkeDialog::OnInitDialog();
    // Works on a range of ids, so all the kind buttons must be numbered between the slab's and the
    // general one's.
    CheckRadioButton(IDC_BJ_KIND_SLAB, IDC_BJ_KIND_GENERAL, RadioOfKind(m_nKind));
    const CStatBjelkQvRec* run = GetStatBjelkRec();
    // Without a run record the model kind is 0, which leaves only the general section enabled.
    const int modelKind = run ? run->GetModelKind() : 0;
    for (const KindRadio& pair : kKindRadios) {
        if (CWnd* radio = GetDlgItem(pair.radio))
            radio->EnableWindow(IsOffered(modelKind, pair.radio));
    }
    return TRUE;
}

void CVelgGeomDial::OnOK()
{
    // Every button is read, whatever the model offered.
    for (const KindRadio& pair : kKindRadios) {
        if (CWnd* radio = GetDlgItem(pair.radio))
            radio->EnableWindow(TRUE);
    }
    // With no button checked the id is 0, which KindOfRadio turns into kind 0.
    m_nKind = KindOfRadio(GetCheckedRadioButton(IDC_BJ_KIND_SLAB, IDC_BJ_KIND_GENERAL));
    // The list gets the kind stored above; without a target the caller can still read it with
    // GetKind.
    CBjelkeDialog::OnOK();
    if (m_pTarget)
        m_pTarget->SetPendingKind(m_nKind);
}

void RegisterSectionKindDialog()
{
    // Static because the registered pointer has to stay valid after this function returns.
    static SectionKindDialog dialog;
    SetSectionKindChoice(&dialog);
}
