// The general reinforcement data on the clipboard and in the windows.
#include "platform/base/ScopeGuard.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKGenArmKBInfo.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "framework/model/CQvChangeView.h"

#include <utility>

COleDataSource* CKGenArmKBRec::CopyToClipboard()
{
    // The layout is a local object that points at this record, so it lets go of the record as soon
    // as the rows are in the archive.
    return CreateBeamData(BeamFormat::kGenArmering, [this](CArchive& ar) {
        CKGenArmKBInfo layout;
        layout.BindData(this);
        layout.CopyRows(ar);
        layout.SetSource(nullptr);
    });
}

QvPasteResult CKGenArmKBRec::Paste(const COleDataObject& data)
{
    // The record is overwritten in place through a local layout, with m_pasting set for the whole
    // time the rows are read.
    return PasteBeamData(GetDocument(), data, BeamFormat::kGenArmering, [this](CArchive& ar) {
        CKGenArmKBInfo layout;
        layout.BindData(this);
        // The earlier value is kept and put back instead of plain false, so a paste started inside
        // another one does not end the outer one's state.
        const bool wasPasting = std::exchange(m_pasting, true);
        // Declared after the layout, the guard runs before the layout is destroyed, and it also
        // runs when PasteRowsOver throws. Without it m_pasting could stay set, and later edits of
        // a diameter would no longer recompute the covers.
        const ScopeExit pasted([&] {
            m_pasting = wasPasting;
            layout.SetSource(nullptr);
        });
        layout.PasteRowsOver(ar);
    });
}

void CKGenArmKBRec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

bool CKGenArmKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!m_pasting)
        return CKGenArmBjeQvRec::OnChanged(value, flags, sender, fieldId);
    // This path goes round CKGenArmBjeQvRec::OnChanged, so the field limits are tested here before
    // the change is passed on to CQvRecord.
    if (!PassesFieldLimits(*this, flags, fieldId, value))
        return false;
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}

CQvChangeView* CKGenArmKBRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CKGenArmBjeQvRec::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly)
        return view;
    const CBetBjelkeQvRec* run = Run();
    const int model = run ? run->GetModelKind() : 0;
    // With another model kind the view keeps the set-up of the base class and gets neither the
    // beam windows nor the clipboard format.
    if (model != QB_MODEL_SLAB && model != QB_MODEL_BEAM)
        return view;
    SetBeamViews(view, model == QB_MODEL_SLAB ? "CKGenArmKBView" : "CKGenArmBjeKBView", 0, "CKnuteOpplKBGrafFrame",
                 QB_LOWER_FLAGS);
    AddBeamFormat(view, BeamClipboardFormat(BeamFormat::kGenArmering));
    return view;
}
