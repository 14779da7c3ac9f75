// The retaining wall's printout: its soils and the remarks on what the
// calculation assumed.
#include "programs/qvsoil/model/CGStotteProblem.h"

#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "programs/qvsoil/model/CGStotteProblemInfo.h"
#include "programs/qvsoil/model/SoilPrint.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/RecordsOf.h"

namespace {

constexpr UINT IDS_GS_SOIL_HEADING = 1601; // "JORDPARAMETRE FOR STØTTEMUR"
constexpr UINT IDS_GS_GEOMETRY_TITLE = 1141; // "Geometri for støttemur"

} // namespace

// Copying and pasting use the same layout class and the same clipboard format constant; the two
// must change together, or rows copied from one wall no longer fit the fields of the next.
COleDataSource* CGStotteProblem::CopyToClipboard()
{
    CGStotteProblemInfo layout;
    layout.SetMainSource(GetRootRecord());
    return QvCopyLayoutRows(GT_CLIP_GEOMETRY_WALL, {&layout});
}

void CGStotteProblem::PasteFromClipboard(COleDataObject* data)
{
    CQvDataSource* root = GetRootRecord();
    if (!data || !root)
        return;
    // The layout has to be bound to the root before the paste, since its columns decide which
    // field of the wall each pasted cell goes to.
    CGStotteProblemInfo layout;
    layout.SetMainSource(root);
    QvPasteLayoutRows(*root, *data, GT_CLIP_GEOMETRY_WALL, {&layout});
}

bool CGStotteProblem::PrintGeometryTable(CVrkPrintFile& file)
{
    CGStotteProblemInfo layout;
    layout.SetMainSource(GetRootRecord());
    // Per column its label, its symbol and its unit; the slope has none.
    std::vector<SoilPrintLine> lines;
    for (int column = 0; column < GS_BACKFILL_SLOPE; ++column) {
        // Each column owns a block of four string ids, of which three are used here: column 0
        // takes label 1148, symbol 1150 and unit 1151. The last column, 8, takes 1180 and 1182
        // with unit 0. A new column therefore needs its own block in the same spacing.
        const UINT text = 1148 + 4 * static_cast<UINT>(column);
        lines.push_back({column, text, text + 2, column + 1 < GS_BACKFILL_SLOPE ? text + 3 : 0});
    }
    return PrintSoilGroup(file, layout, lines, IDS_GS_GEOMETRY_TITLE);
}

// Only the bottom bars of the base and the back bars of the stem decide; bars in the other two
// lists alone do not count. The cast is needed because GetChildList is not const, while the lists
// are only read.
bool CGStotteProblem::HasGivenReinforcement() const
{
    auto* self = const_cast<CGStotteProblem*>(this);
    const CQvRecordList* base = *self->GetChildList(GT_LIST_BASE_BOTTOM);
    const CQvRecordList* stem = *self->GetChildList(GT_LIST_STEM_BACK);
    return base && stem && base->GetCount() > 0 && stem->GetCount() > 0;
}

bool CGStotteProblem::PrintSoil(CVrkPrintFile& file)
{
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeadingId(IDS_GS_SOIL_HEADING, 0);
    file.NewLines(1);
    CGJordBakRec* backfill = GetBackfill();
    CGJordUnderRec* soil = GetFoundationSoil();
    // The backfill's outcome is kept instead of returned at once, so the foundation soil is
    // printed even when the backfill is missing or fails. The method succeeds only when both were
    // printed.
    const bool printed = backfill && backfill->Print(file, false);
    return soil && soil->Print(file, false) && printed;
}

std::vector<UINT> CGStotteProblem::GetRemarks() const
{
    std::vector<UINT> remarks;
    const CGJordBakRec* backfill = GetBackfill();
    if (backfill && backfill->GetKind() == GJ_CLAY)
        remarks.push_back(IDS_GS_COHESIVE_BACKFILL);
    if (backfill && backfill->HasPassiveFront())
        remarks.push_back(IDS_GS_PASSIVE_FRONT);
    // The remark concerns the wall as a whole, so the first result that calls for it ends the
    // search and it is listed once.
    for (const CStabilEnveisRec* result : RecordsOf<CStabilEnveisRec>(m_stability)) {
        if (result->HasNegativeEccentricity()) {
            remarks.push_back(IDS_GS_ABOVE_REST);
            break;
        }
    }
    return remarks;
}

bool CGStotteProblem::PrintRemarks(CVrkPrintFile& file)
{
    for (const UINT remark : GetRemarks()) {
        file.NewLines(1);
        file.WriteTextId(remark);
        file.NewLines(1);
    }
    return true;
}
