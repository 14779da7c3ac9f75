/*
 * Gives the general reinforcement of a section document its wall cover rule, its clipboard rows
 * and its view. All three start from the run record, which supplies the element kind, the geometry
 * and the main source of the layouts. Copy and paste build the same layout class and pass the same
 * format name, so a change to one has to be made in the other.
 */
#include "programs/qvsect/model/CKGenArmB1Rec.h"

#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/QvClipboardHelpers.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/GeneralReinforcementLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"
#include "programs/qvsect/model/SectKinds.h"

#include <algorithm>

IMPLEMENT_SERIAL(CKGenArmB1Rec, CKGenArmQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr const char* kFormat = "VRKS Ruvoze GenArmer Dekke/Soyle";
constexpr const char* kDrawingView = "CBArmTGB1GrafView";
// The wall thickness of a wall geometry.
constexpr int kWallThickness = 10;

} // namespace

void CKGenArmB1Rec::ComputeCovers(CBMatQvRec* material)
{
    // Has to run first: the wall rule below only raises the covers that this call leaves in the
    // fields.
    CKGenArmQvRec::ComputeCovers(material);
    const CZavudaa1QvRec* run = CZavudaa1QvRec::Of(this);
    if (!material || !run || run->GetKind() != SK_SINGLE_WALL)
        return;
    const CBetTGQvRec* geometry = run->GetGeometry();
    if (!geometry)
        return;
    // The cover that puts a bar in mid-wall. Thickness 200 and diameter 12 give (200 - 12) / 2 =
    // 94: a cover of 35 is raised to 94, one of 100 stays.
    const float middle = (geometry->GetFloat(kWallThickness) - m_bottomDiameter) / 2.0f;
    for (const int id : {GA_BOTTOM_COVER, GA_TOP_COVER})
        SetFloat(std::max(GetFloat(id), middle), 0, nullptr, id);
}

COleDataSource* CKGenArmB1Rec::CopyToClipboard()
{
    CKGenArmB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    return QvCopyLayoutRows(kFormat, {&layout});
}

void CKGenArmB1Rec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

QvPasteResult CKGenArmB1Rec::Paste(const COleDataObject& data)
{
    CKGenArmB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    return QvPasteLayoutRows(*this, data, kFormat, {&layout});
}

const char* CKGenArmB1Rec::ViewNameOfKind(int kind)
{
    switch (kind) {
    case SK_SLAB:
        return "CDekkGenArmView";
    case SK_RECT_COLUMN:
        return "CRSoylGenArmView";
    case SK_ROUND_COLUMN:
        return "CSSoylGenArmView";
    case SK_DOUBLE_WALL:
        return "CDVeggGenArmView";
    case SK_SINGLE_WALL:
        return "CEVeggGenArmView";
    // The beams end here, and so does any kind value not listed above.
    default:
        return "CBjelkGenArmView";
    }
}

CQvChangeView* CKGenArmB1Rec::GetChangeView(int index, bool lookupOnly)
{
    return QvChangeViewSetUpOnce(
        *this, index, lookupOnly, [this](int i, bool only) { return CKGenArmQvRec::GetChangeView(i, only); },
        [this](CQvChangeView& view) {
            SectGeometry::SetUpChangeView(view, ViewNameOfKind(CZavudaa1QvRec::KindOf(this)), kDrawingView, 0,
                                          kFormat);
        });
}
