/*
 * Extends a section geometry with the effects a field change has on the rest of the run, which is
 * reached through the root record; when the root is no such run, those effects are left out.
 * Copying and the clipboard work on this one record through shared helpers.
 */
#include "statics/model/CTGeomKBRec.h"

#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/GeometryClipboard.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/model/StaticsFieldRules.h"

IMPLEMENT_SERIAL(CTGeomKBRec, CTGeomQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The fields a geometry takes over from another: ids 0 to 8.
constexpr int kCopiedFields = 9;

} // namespace

bool CTGeomKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (fieldId == TG_NAME && !CheckUniqueName(*this, fieldId, value, flags))
        return false;
    // Only the post-hook call with the flag set reaches the other sections; turning the flag off
    // leaves them alone.
    if (fieldId == TG_STANDARD && (flags & QV_CHANGE_POST_HOOK) && m_standard != 0) {
        if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord()))
            run->ClearOtherStandardSections(this);
    }
    // The base class decides first, so a refused area does not touch the self weight.
    const bool accepted = CTGeomQvRec::OnChanged(value, flags, sender, fieldId);
    // A new area gives the spans of this section their self weight again.
    if (accepted && fieldId == TG_AREA && (flags & QV_CHANGE_POST_HOOK)) {
        if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord()))
            run->UpdateSelfWeightForSection(this);
    }
    return accepted;
}

void CTGeomKBRec::CopyFrom(CQvRecord* other)
{
    CTGeomQvRec::CopyFrom(other);
    CopyFieldsFrom(other, kCopiedFields, false);
}

COleDataSource* CTGeomKBRec::CopyToClipboard()
{
    return CreateStaticsData(StaticsFormat::kOneSectionGeometry,
                             [this](CArchive& ar) { WriteGeometryRecord(ar, this); });
}

QvPasteResult CTGeomKBRec::Paste(const COleDataObject& data)
{
    return PasteStaticsData(GetDocument(), data, StaticsFormat::kOneSectionGeometry,
                            [this](CArchive& ar) { ReadGeometryInto(ar, this); });
}

void CTGeomKBRec::PasteFromClipboard(COleDataObject* data)
{
    // Without a data object nothing happens; the result of the paste is not passed on.
    if (data)
        Paste(*data);
}
