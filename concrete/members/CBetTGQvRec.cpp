/*
 * Keeps the derived values of a concrete section in step with its sizes and looks after one
 * long-term record per material. A kind supplies ComputeShape and ComputeStrips; ComputeProperties
 * writes area, second moment and notional size to the record's fields, and ComputeStripTable fills
 * the unstored members that the width and area queries read. Those queries are therefore
 * meaningful only after ComputeStripTable has succeeded. User changes come in through OnChanged,
 * which recomputes the section and then refreshes the long-term records.
 */
#include "concrete/members/CBetTGQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ReinforcementBars.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/QvProgram.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBetTGQvRec, CTGeomQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBetTGQvRec)

void CBetTGQvRec::DefineFields(CQvDataExchange& dx)
{
    CTGeomQvRec::DefineFields(dx);
    DefineFloatField(dx, m_notionalSize, BG_NOTIONAL_SIZE,
                     {.flags = CM_LOWER_USER, .format = "%.0f", .lower = 60.0f, .userLower = 60.0f,
                      .userUpper = 10000.0f});
    // The program's adjustments reach the fields of the kind too.
    AdjustFieldsForType(dx, *this, ST_LIST_SECTION_GEOMETRIES);
}

void CBetTGQvRec::Initialize()
{
    CTGeomQvRec::Initialize();
    MakeConcreteList(*this, CM_LIST_MATERIAL_SECTIONS);
}

CQvRecordList** CBetTGQvRec::GetChildList(int typeId)
{
    return typeId == CM_LIST_MATERIAL_SECTIONS ? &m_materialSections : CTGeomQvRec::GetChildList(typeId);
}

int CBetTGQvRec::GetChildListType(CQvRecordList* list) const
{
    if (list && list == m_materialSections)
        return CM_LIST_MATERIAL_SECTIONS;
    return CTGeomQvRec::GetChildListType(list);
}

CQvRecord* CBetTGQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (CQvRecord* record = CTGeomQvRec::CreateChild(list, kind, fieldId))
        return record;
    // Reached only when the inherited class made no record; a list unknown to both gives null.
    return GetChildListType(list) == CM_LIST_MATERIAL_SECTIONS ? new CBMatSniRec : nullptr;
}

void CBetTGQvRec::ResetState(bool loading)
{
    // The section first: the long-term records of a new geometry take its
    // notional size. An undo or redo gives the values back by its own steps
    // (a notional size typed among them); the strips follow them.
    if (GetDocumentOperation() == QV_DOCOP_UNDO_REDO)
        ComputeStripTable();
    else if (ComputeProperties(0))
        ComputeStripTable();
    // Loading adds no records here. Otherwise every concrete material of the run gets one, and
    // materials of other types are skipped by the cast.
    if (!loading) {
        CTekKjoringRec* run = CTekKjoringRec::Of(this);
        CQvRecordList* materials = run ? *run->GetChildList(ST_LIST_MATERIALS) : nullptr;
        if (materials) {
            for (POSITION pos = materials->GetHeadPosition(); pos;) {
                if (auto* material = dynamic_cast<CBMatQvRec*>(materials->GetNextRecord(pos)))
                    AddMaterialSection(material);
            }
        }
    }
    CTGeomQvRec::ResetState(loading);
}

bool CBetTGQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    const bool fromChild = (flags & QV_CHANGE_FROM_CHILD) != 0;
    // The limits are tested only for the geometry's own fields; a change reported by a child
    // carries a value of the child.
    if (!fromChild && !PassesFieldLimits(*this, flags, fieldId, value))
        return false;
    if (const int answer = AskAdministrator(value, flags, sender, fieldId))
        return answer != 0;
    // Within a series of changes the recomputation waits for the one that comes without this flag.
    if (flags & QV_CHANGE_MORE_FOLLOW)
        return true;
    // A notional size typed by the user must not start a recomputation, because ComputeProperties
    // would at once overwrite it with the derived one. A change from a child counts whatever its
    // field id is.
    if (IsStoredUserChange(flags) && (fromChild || fieldId != BG_NOTIONAL_SIZE))
        RecomputeSection();
    else if (fromChild && IsUserRowChange(flags))
        RecomputeSection();
    return true;
}

bool CBetTGQvRec::IsUserRowChange(UINT flags)
{
    // A corner the user inserts or deletes (in a grid or a figure) is told
    // without the post-change flag that a typed value carries; an undo or
    // redo step gives the values back by its own steps.
    return (flags & (QV_CHANGE_CHILD_INSERTED | QV_CHANGE_CHILD_REMOVED)) != 0 && (flags & CM_USER_CHANGE) != 0 &&
           !(flags & QV_CHANGE_UNDO);
}

void CBetTGQvRec::RecomputeSection()
{
    // The properties come before the records below, which take the notional size from here. If the
    // kind has no shape the strips are left alone, but the records are still refreshed.
    if (ComputeProperties(0))
        ComputeStripTable();
    if (m_materialSections) {
        for (POSITION pos = m_materialSections->GetHeadPosition(); pos;) {
            if (auto* section = dynamic_cast<CBMatSniRec*>(m_materialSections->GetNextRecord(pos)))
                section->Refresh(false);
        }
    }
}

void CBetTGQvRec::OnRelatedChanged(CQvUndoItem* item, int kind)
{
    CTGeomQvRec::OnRelatedChanged(item, kind);
    // A float value taken back by an undo step changes the strips.
    if (kind == QV_UNDO_FLOAT)
        ComputeStripTable();
}

void CBetTGQvRec::CopyFrom(CQvRecord* other)
{
    if (auto* geometry = dynamic_cast<CBetTGQvRec*>(other))
        CopyListFrom(geometry, m_materialSections);
    CTGeomQvRec::CopyFrom(other);
}

// Material sections.

CBMatSniRec* CBetTGQvRec::AddMaterialSection(CBMatQvRec* material)
{
    if (!m_materialSections || !material)
        return nullptr;
    const POSITION pos = m_materialSections->AddTail(nullptr);
    auto* section = pos ? dynamic_cast<CBMatSniRec*>(m_materialSections->GetRecordAt(pos)) : nullptr;
    if (!section)
        return nullptr;
    // The material is set before the refresh so that the record has it to work with. The same
    // pointer is the key by which FindMaterialSection and RemoveMaterialSection find the record
    // later.
    section->SetRecordPtr(material, QV_CHANGE_POST_HOOK, nullptr, MS_MATERIAL);
    section->Refresh(true);
    return section;
}

bool CBetTGQvRec::RemoveMaterialSection(const CBMatQvRec* material)
{
    if (!m_materialSections || !material)
        return false;
    const POSITION found = m_materialSections->FindPosByRecordPtr(MS_MATERIAL, material, nullptr);
    if (!found)
        return false;
    m_materialSections->Remove(found);
    return true;
}

CBMatSniRec* CBetTGQvRec::FindMaterialSection(const CBMatQvRec* material) const
{
    if (!m_materialSections || !material)
        return nullptr;
    const POSITION found = m_materialSections->FindPosByRecordPtr(MS_MATERIAL, material, nullptr);
    return found ? dynamic_cast<CBMatSniRec*>(m_materialSections->GetRecordAt(found)) : nullptr;
}

// Properties.

bool CBetTGQvRec::ComputeShape(Shape&) const
{
    // The answer false makes ComputeProperties and ComputeStripTable return 0 without changing a
    // value, so a kind has to override this to get any.
    return false;
}

void CBetTGQvRec::ComputeStrips(double (&strips)[kStrips], const Shape&) const
{
    std::fill(std::begin(strips), std::end(strips), 0.0);
}

int CBetTGQvRec::ComputeProperties(int)
{
    Shape shape;
    if (!ComputeShape(shape))
        return 0;
    SetFloat(static_cast<float>(shape.area), QV_CHANGE_POST_HOOK, nullptr, TG_AREA);
    SetFloat(static_cast<float>(shape.inertia), QV_CHANGE_POST_HOOK, nullptr, TG_INERTIA);
    SetFloat(static_cast<float>(shape.notionalSize), QV_CHANGE_POST_HOOK, nullptr, BG_NOTIONAL_SIZE);
    return 1;
}

int CBetTGQvRec::ComputeStripTable()
{
    Shape shape;
    // The shape is computed again instead of read from the fields. This keeps double precision and
    // leaves a typed notional size untouched.
    if (!ComputeShape(shape))
        return 0;
    m_sectionArea = shape.area;
    m_sectionInertia = shape.inertia;
    m_height = shape.height;
    m_centroid = shape.centroid;
    m_width = shape.width;
    ComputeStrips(m_strips, shape);
    return 1;
}

bool CBetTGQvRec::IsDerivedField(int fieldId) const
{
    return fieldId == TG_AREA || fieldId == TG_INERTIA || fieldId == BG_NOTIONAL_SIZE ||
           CTGeomQvRec::IsDerivedField(fieldId);
}

bool CBetTGQvRec::HasValidSizes()
{
    // Every size the kind declares, the area and I within their fields; h0
    // is derived from them and may lie below the smallest h0 one may type.
    const CQvRecordInfo* info = GetRecordInfo();
    const CWordArray& fieldIds = info->GetDeclarationOrder();
    for (int i = 0; i < fieldIds.GetSize(); ++i) {
        const int fieldId = fieldIds[i];
        if (fieldId != BG_NOTIONAL_SIZE && info->GetFieldType(fieldId) == QV_TYPE_FLOAT &&
            !HoldsValidNumber(*this, fieldId))
            return false;
    }
    // Both tests are needed, since infinity would pass the comparison with zero alone. The
    // centroid only has to be finite. These members are filled by ComputeStripTable, so before its
    // first success the height is 0 and the answer is false.
    const auto positive = [](double value) { return std::isfinite(value) && value > 0.0; };
    return positive(m_height) && positive(m_width) && positive(m_sectionArea) && std::isfinite(m_centroid);
}

double CBetTGQvRec::GetStripArea(int strip) const
{
    return strip >= 0 && strip < kStrips ? m_strips[strip] : 0.0;
}

double CBetTGQvRec::WidthAt(double z) const
{
    const double s = GetStripHeight();
    if (s <= 0.0)
        return 0.0;
    // With a height of 500 the strips are 25 deep, so z = 60 lies in strip 2, and an area of 7500
    // there gives a width of 300. At the top face z / s is 20, one past the last strip, hence the
    // limit to 19.
    const int strip = std::min(WholeCount(z / s), kStrips - 1);
    return m_strips[strip] / s;
}

void CBetTGQvRec::FacesAt(double z, double& left, double& right) const
{
    left = 0.0;
    right = WidthAt(z);
}

double CBetTGQvRec::AreaBetween(double z1, double z2) const
{
    const double s = GetStripHeight();
    if (s <= 0.0 || z2 <= z1)
        return 0.0;
    double area = 0.0;
    for (int i = 0; i < kStrips; ++i) {
        // Each strip counts by the share of its depth that lies between the heights, as if its
        // area were spread evenly. With strips 25 deep and 7500 in area, 30 to 60 takes 20 of
        // strip 1 and 10 of strip 2: 6000 + 3000 = 9000. Parts outside the section add nothing.
        const double overlap = std::min(z2, (i + 1) * s) - std::max(z1, i * s);
        if (overlap > 0.0)
            area += m_strips[i] * overlap / s;
    }
    return area;
}

CBMatQvRec* CBetTGQvRec::GetFirstMaterial() const
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    CQvRecordList* materials = run ? *run->GetChildList(ST_LIST_MATERIALS) : nullptr;
    // Only the first entry is looked at; if it is not a concrete material the result is null, even
    // when a later one is.
    return materials ? dynamic_cast<CBMatQvRec*>(materials->GetAt(0)) : nullptr;
}

// Figures.

void CBetTGQvRec::BeginFrame(CQvDrawing& drawing, int size, int margin, double left, double lower, double right,
                             double upper)
{
    drawing.BeginFigure(size, size, margin, margin, static_cast<float>(left), static_cast<float>(lower),
                        static_cast<float>(right), static_cast<float>(upper), CM_SECTION_FIGURE_FLAGS);
}

void CBetTGQvRec::BeginOutline(CQvDrawing& drawing)
{
    // The pen stays pushed for the caller, who must pop it after drawing the outline; unlike the
    // dimensions, there is no matching end method.
    drawing.PushPenStyle(PS_SOLID, 0, QvDrawingColor(CM_COLOR_OUTLINE), TRUE);
}

void CBetTGQvRec::BeginDimensions(CQvDrawing& drawing)
{
    drawing.PushPenStyle(PS_SOLID, 0, QvDrawingColor(CM_COLOR_DIMENSION), TRUE);
    drawing.PushTextColor(QvDrawingColor(CM_COLOR_DIMENSION_TEXT), TRUE);
}

void CBetTGQvRec::EndDimensions(CQvDrawing& drawing)
{
    // Undoes BeginDimensions in reverse order, so the two calls must come in pairs.
    drawing.PopTextColor();
    drawing.PopPen();
}

void CBetTGQvRec::BeginFigure(CQvDrawing&, int) {}

void CBetTGQvRec::DrawFigure(CQvDrawing&, bool) {}
