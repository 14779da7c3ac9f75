/*
 * Copies, pastes and shows the general reinforcement of a T-beam. Copying and pasting each fill a
 * fresh layout whose main source is the run record, and both must use the same layout class and
 * format name to understand each other's rows. The view does not depend on the element kind, so
 * its names are fixed.
 */
#include "programs/qvsect/model/CKGenArmTBjeB1Rec.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/QvClipboardHelpers.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/GeneralReinforcementLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

IMPLEMENT_SERIAL(CKGenArmTBjeB1Rec, CKGenArmBjeQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// Differs from the format name in CKGenArmB1Rec, whose rows come from another layout class.
constexpr const char* kFormat = "VRKS Ruvoze GenArmer Bjelke";
constexpr const char* kView = "CBjelkGenArmTBjeView";
constexpr const char* kDrawingView = "CBArmTGB1GrafView";

} // namespace

COleDataSource* CKGenArmTBjeB1Rec::CopyToClipboard()
{
    CKGenArmTBjeB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    return QvCopyLayoutRows(kFormat, {&layout});
}

void CKGenArmTBjeB1Rec::PasteFromClipboard(COleDataObject* data)
{
    // Without a data object nothing is pasted; the result of Paste is dropped here, so a caller
    // that needs it calls Paste itself.
    if (data)
        Paste(*data);
}

QvPasteResult CKGenArmTBjeB1Rec::Paste(const COleDataObject& data)
{
    CKGenArmTBjeB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    return QvPasteLayoutRows(*this, data, kFormat, {&layout});
}

CQvChangeView* CKGenArmTBjeB1Rec::GetChangeView(int index, bool lookupOnly)
{
    return QvChangeViewSetUpOnce(
        *this, index, lookupOnly, [this](int i, bool only) { return CKGenArmBjeQvRec::GetChangeView(i, only); },
        [](CQvChangeView& view) { SectGeometry::SetUpChangeView(view, kView, kDrawingView, 0, kFormat); });
}
