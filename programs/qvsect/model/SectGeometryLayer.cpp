/*
 * Holds the shared work behind the layer template, whose methods hand over a geometry or a bound
 * layout together with the names of their kind. When one geometry replaces another, TakeOverFields
 * copies what the two kinds have in common, the library base then copies its part, and Recompute
 * comes last so that it works on the copied values.
 */
#include "programs/qvsect/model/SectGeometryLayer.h"

#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/QvPrintHelpers.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectStrings.h"

namespace {

// Fields taken over between kinds in general, and between the two beams
// with a web (up to their height).
constexpr int kCommonFields = 10;
constexpr int kWebFields = 12;

bool IsWebBeam(const CQvRecord& record)
{
    return record.IsKindOf(RUNTIME_CLASS(CBRBjeTGQvRec)) || record.IsKindOf(RUNTIME_CLASS(CBTBjeTGQvRec));
}

} // namespace

namespace SectGeometry {

int FieldsTakenOver(const CQvRecord& target, const CQvRecord& source)
{
    if (target.GetRuntimeClass() == source.GetRuntimeClass())
        return -1;
    const bool tBeam = target.IsKindOf(RUNTIME_CLASS(CBTBjeTGQvRec));
    const bool otherTBeam = source.IsKindOf(RUNTIME_CLASS(CBTBjeTGQvRec));
    // Two T-beams of different classes fail the last test and so take over 10 fields, not 12.
    if (IsWebBeam(target) && IsWebBeam(source) && tBeam != otherTBeam)
        return kWebFields;
    return kCommonFields;
}

void TakeOverFields(CBetTGQvRec& target, CQvRecord* source)
{
    // With no source the target keeps its values.
    if (source)
        target.CopyFieldsFrom(source, FieldsTakenOver(target, *source), false);
}

void Recompute(CBetTGQvRec& geometry)
{
    geometry.OnChanged(nullptr, QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, TG_AREA);
}

CQvDataSource* RootOf(const CQvRecord& geometry)
{
    return CZavudaa1QvRec::Of(&geometry);
}

// The layer calls this only for an entry that was not there before; a mere lookup neither sets the
// views nor adds the clipboard format again.
void SetUpChangeView(CQvChangeView& view, const char* viewName, const char* graphicName, DWORD graphicFlags,
                     const char* format)
{
    view.SetViewClass(QvViewClass(viewName), 0);
    view.SetGraphicView(QvViewClass(graphicName), graphicFlags);
    view.AddClipboardFormat(QvClipboardFormat(format));
}

void PrintBlock(CVrkPrintFile& file, CSectGeometryInfo& layout)
{
    // The layout must have its main source before it gets here, as PrintGeometry sees to; the rows
    // follow its column order.
    std::vector<QvPrintBlockRow> rows;
    for (const GeometryColumn& column : layout.GetColumns()) {
        const SectTextRow text{column.textId};
        rows.push_back({column.column, text.id, text.Symbol(), text.Unit()});
    }
    QvPrintRecordBlock(file, layout, IDS_QS_GEOMETRY, rows);
}

COleDataSource* Copy(const char* format, const std::vector<CQvSpreadInfo*>& layouts)
{
    return QvCopyLayoutRows(format, layouts);
}

QvPasteResult Paste(CQvDataSource& source, const COleDataObject& data, const char* format,
                    const std::vector<CQvSpreadInfo*>& layouts)
{
    return QvPasteLayoutRows(source, data, format, layouts);
}

} // namespace SectGeometry
