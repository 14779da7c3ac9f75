/*
 * Holds the behaviour of a section geometry that does not depend on its record class, so that the
 * BeamSectionRec template can forward to it with its kind. A copy between records runs through
 * CopySectionFields and CopyMinimumLists and ends with RaiseSectionChange. A copy over the
 * clipboard writes the kind number and then the layout rows, and the paste reads them in the same
 * order. Change handling and printing look up the run from the geometry's root record and do
 * without it when there is none.
 */
#include "programs/qvbeam/model/BeamSections.h"

#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <memory>

namespace {

CStatBjelkQvRec* RunOf(const CQvRecord& record)
{
    return CStatBjelkQvRec::AsStatBjelkRec(record.GetRootRecord());
}

} // namespace

// The answer counts only when handled is set; otherwise the caller asks the geometry class's own
// OnChanged.
bool HandleSectionChange(CBetTGQvRec& geometry, const void* value, UINT flags, int fieldId, bool& handled)
{
    handled = false;
    if (fieldId == TG_STANDARD && value && *static_cast<const int*>(value) != 0) {
        handled = true;
        // Choosing a standard section is accepted in the validating pass too, but the other
        // sections lose their mark only once the change is applied.
        if ((flags & QV_CHANGE_POST_HOOK) && !(flags & QV_CHANGE_VALIDATE)) {
            if (CStatBjelkQvRec* run = RunOf(geometry))
                run->ClearOtherStandardSections(&geometry);
        }
        return true;
    }
    // Unlike the standard mark, a change of area is claimed only when applied; its validation is
    // left to the geometry class.
    if (fieldId == TG_AREA && (flags & QV_CHANGE_POST_HOOK) && !(flags & QV_CHANGE_VALIDATE)) {
        handled = true;
        if (CStatBjelkQvRec* run = RunOf(geometry))
            run->UpdateSelfWeightForSection(&geometry);
        return true;
    }
    return true;
}

void CopySectionFields(CBetTGQvRec& target, CQvRecord* source, const BeamSectionKind& kind)
{
    constexpr int kCopiedFields = 10;
    constexpr int kCopiedBeamFields = 12;
    if (!source)
        return;
    // A rectangular beam and a T-beam name each other as twins and so copy 12 fields; between
    // other kinds, and within one kind, 10 are copied here.
    const bool twin = kind.twinKind >= 0 && source->GetInt(TG_KIND) == kind.twinKind;
    target.CopyFieldsFrom(source, twin ? kCopiedBeamFields : kCopiedFields, true);
}

void CopyMinimumLists(CBetTGQvRec& target, CQvRecord* source, std::span<const BeamSectionMinimum> minimums)
{
    if (!source)
        return;
    for (const BeamSectionMinimum& minimum : minimums) {
        CQvRecordList** mine = target.GetChildList(minimum.listType);
        CQvRecordList** theirs = source->GetChildList(minimum.listType);
        // When both records share one list, emptying the target's would empty the source's as
        // well, so it is skipped.
        if (!mine || !*mine || !theirs || !*theirs || *mine == *theirs)
            continue;
        CQvRecordList* list = *mine;
        // The target's old minimums go even when the source list is empty, so the target then ends
        // up with none.
        list->RemoveAll();
        for (POSITION pos = (*theirs)->GetHeadPosition(); pos;) {
            CQvRecord* original = (*theirs)->GetNextRecord(pos);
            // A record of the class this geometry makes, so that a T-beam
            // keeps the flange part of its minimum.
            CQvRecord* copy = target.CreateChild(list, -1, -1);
            if (!copy)
                continue;
            // A copy the list refuses still belongs to this function and is deleted.
            if (!list->AddTail(copy)) {
                delete copy;
                continue;
            }
            copy->CopyFieldsFrom(original, -1, false);
        }
    }
}

CQvRecord* CreateSectionMinimum(const BeamSectionKind& kind, int listType)
{
    // Null means that the kind has no minimum list of this type; BeamSectionRec then lets its
    // geometry class create the child.
    for (const BeamSectionMinimum& minimum : kind.minimums) {
        if (minimum.listType == listType)
            return minimum.make();
    }
    return nullptr;
}

void RaiseSectionChange(CBetTGQvRec& geometry)
{
    // With no value and field -1, neither rule of HandleSectionChange applies, so the call reaches
    // the geometry class's own handling.
    geometry.OnChanged(nullptr, QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, -1);
}

COleDataSource* CopySectionToClipboard(CBetTGQvRec& geometry, IBeamSection& section, BeamFormat format)
{
    return CreateBeamData(format, [&](CArchive& ar) {
        // The kind goes first because the paste must know it before it can create the record that
        // reads the rows.
        ar << geometry.GetInt(TG_KIND);
        section.WriteClipboard(ar);
    });
}

int KindOfSectionFormat(BeamFormat format)
{
    switch (format) {
    case BeamFormat::kSlabSection:
        return QB_KIND_SLAB;
    case BeamFormat::kRectangleSection:
        return QB_KIND_RECTANGLE;
    case BeamFormat::kTBeamSection:
        return QB_KIND_TBEAM;
    case BeamFormat::kArbitrarySection:
        return QB_KIND_ARBITRARY;
    // Formats that hold no section give -1, which makes PasteSectionIntoList report no data.
    default:
        return -1;
    }
}

QvPasteResult PasteSectionIntoList(CQvRecordList* geometries, const COleDataObject& data, BeamFormat format)
{
    const int kind = KindOfSectionFormat(format);
    if (!geometries || kind < 0)
        return QvPasteResult::kNoData;
    return PasteBeamData(geometries->GetDocument(), data, format, [&](CArchive& ar) {
        int stored = 0;
        ar >> stored;
        // The stored kind must agree with the format, so that the rows are not read into a section
        // of another kind.
        if (stored != kind)
            AfxThrowArchiveException(CArchiveException::badClass);
        std::unique_ptr<CQvRecord> made(geometries->CreateRecord(kind, TG_KIND));
        // The cast also fails when no record was made; a record of an unsuitable class is deleted
        // by its unique_ptr as the exception leaves.
        if (!dynamic_cast<IBeamSection*>(made.get()))
            AfxThrowArchiveException(CArchiveException::badClass);
        const POSITION pos = geometries->AddTail(made.release());
        auto* section = pos ? dynamic_cast<IBeamSection*>(geometries->GetRecordAt(pos)) : nullptr;
        if (!section)
            AfxThrowArchiveException(CArchiveException::generic);
        // The rows are read only once the section is in the list.
        section->ReadClipboard(ar);
    });
}

void SetupSectionView(CQvChangeView* view, const BeamSectionKind& kind)
{
    SetBeamViews(view, kind.upperView, 0, kind.lowerView, kind.lowerFlags);
    AddBeamFormat(view, BeamClipboardFormat(kind.format));
    view->SetImageIndex(kind.image);
}

void PrintSection(CBetTGQvRec& geometry, CVrkPrintFile& file, UINT kindText, const std::function<void()>& values)
{
    CStatBjelkQvRec* run = RunOf(geometry);
    const CStaBjeUtsRec* options = run ? run->GetPrintOptions() : nullptr;
    // Without a run or its print options both choices are off, and nothing is printed.
    const bool data = options && options->GetInt(PU_GEOMETRY) != 0;
    const bool drawing = options && options->GetInt(PU_GEOMETRY_FIGURE) != 0;
    const auto nameLine = [&] {
        file.WriteText(LoadStringText(kindText) + ": " + geometry.GetString(TG_NAME));
        file.NewLines(1);
    };
    // The name is printed once: here when only the drawing is chosen, otherwise just above the
    // values.
    if (drawing && !data)
        nameLine();
    if (drawing)
        geometry.BeginFigure(file, 0);
    if (data) {
        nameLine();
        values();
    }
    // The figure is begun before the name and values are written but drawn after them, so the two
    // drawing steps must stay on either side of the text.
    if (drawing) {
        geometry.DrawFigure(file, false);
        file.EndFigure();
    }
}

void PrintSectionValues(CVrkPrintFile& file, CQvSpreadInfo* layout, std::span<const BeamSectionValue> values)
{
    // The fields are first collected in a group under its id, in the order of the kind's table,
    // and WriteGroups then puts them out.
    const int group = file.AddGroup(layout, 0, 0, 0, 0, 0, 0, GROUP_NUMBERED_TITLE);
    for (const BeamSectionValue& value : values)
        file.AddGroupField(group, value.column, value.name, value.symbol, IDS_QB_UNIT_MM, 0);
    file.WriteGroups();
}
