/*
 * Holds the default bar diameters and derives the covers from them and from the owning material. A
 * reset without loading, or a new slab flag, sets the diameters first, because ComputeCovers reads
 * them. Both steps are virtual, so derived data join the same sequence. Later edits pass through
 * OnChanged, which updates the covers that depend on the edited diameter.
 */
#include "concrete/members/CKGenArmQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "platform/base/CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CKGenArmQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKGenArmQvRec)

void CKGenArmQvRec::DefineGeneralFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_bottomDiameter, GA_BOTTOM_DIAMETER);
    DefineFloatField(dx, m_topDiameter, GA_TOP_DIAMETER);
    DefineFloatField(dx, m_stirrupDiameter, GA_STIRRUP_DIAMETER);
    DefineFloatField(dx, m_bottomCover, GA_BOTTOM_COVER);
    DefineFloatField(dx, m_topCover, GA_TOP_COVER);
    DefineFloatField(dx, m_value6, GA_VALUE_6);
    DefineFloatField(dx, m_sideCover, GA_SIDE_COVER);
}

void CKGenArmQvRec::DefineFields(CQvDataExchange& dx)
{
    DefineGeneralFields(dx);
    AdjustFieldsForType(dx, *this, CM_LIST_REINFORCEMENT_DATA);
}

void CKGenArmQvRec::Serialize(CArchive& ar)
{
    CQvRecord::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_slab;
        return;
    }
    // The slab flag is no field, so it is read by hand. The oldest format holds it as a short, and
    // reading an int there would take two bytes too many.
    const int flags = RequireFileFormatFlags();
    if (flags & QV_FILE_OLDEST_FORMAT) {
        short slab = 0;
        ar >> slab;
        m_slab = slab;
    } else {
        ar >> m_slab;
    }
}

CBMatQvRec* CKGenArmQvRec::GetMaterial() const
{
    return dynamic_cast<CBMatQvRec*>(GetParentRecord());
}

void CKGenArmQvRec::ResetState(bool loading)
{
    // When loading, the values from the file stand, including covers the user has raised.
    if (!loading) {
        SetDefaults();
        ComputeCovers(GetMaterial());
    }
    CQvRecord::ResetState(loading);
}

void CKGenArmQvRec::SetCoverFlag(int slab)
{
    // The flag comes first, since the calls below branch on it.
    m_slab = slab;
    SetDefaults();
    ComputeCovers(GetMaterial());
}

void CKGenArmQvRec::SetDefaults()
{
    const bool slab = m_slab != 0;
    SetFloat(slab ? 12.0f : 16.0f, 0, nullptr, GA_BOTTOM_DIAMETER);
    SetFloat(slab ? 12.0f : 16.0f, 0, nullptr, GA_TOP_DIAMETER);
    SetFloat(slab ? 0.0f : 10.0f, 0, nullptr, GA_STIRRUP_DIAMETER);
}

void CKGenArmQvRec::ComputeCovers(CBMatQvRec* material)
{
    if (!material)
        return;
    float cover = material->MinimumCover();
    // With a stirrup of 10 and a minimum of 25, a beam gets 10 + max(10, 25) = 35, while a slab
    // keeps 25. A thicker bar raises only its own face: a 40 bar gets 40, and the side cover
    // remains 35.
    if (m_slab == 0)
        cover = m_stirrupDiameter + std::max(m_stirrupDiameter, cover);
    SetFloat(std::max(m_bottomDiameter, cover), 0, nullptr, GA_BOTTOM_COVER);
    SetFloat(std::max(m_topDiameter, cover), 0, nullptr, GA_TOP_COVER);
    SetFloat(cover, 0, nullptr, GA_SIDE_COVER);
}

void CKGenArmQvRec::RecomputeFrom(CQvRecord* parent)
{
    ComputeCovers(dynamic_cast<CBMatQvRec*>(parent));
}

float CKGenArmQvRec::BarCentreDistance(bool bottom) const
{
    return bottom ? m_bottomCover + m_bottomDiameter / 2.0f : m_topCover + m_topDiameter / 2.0f;
}

float CKGenArmQvRec::BottomStirrupCover() const
{
    return m_bottomCover - m_stirrupDiameter;
}

void CKGenArmQvRec::RaiseCoverToDiameter(bool bottom)
{
    if (bottom && m_bottomCover < m_bottomDiameter)
        SetFloat(m_bottomDiameter, 0, nullptr, GA_BOTTOM_COVER);
    if (!bottom && m_topCover < m_topDiameter)
        SetFloat(m_topDiameter, 0, nullptr, GA_TOP_COVER);
}

bool CKGenArmQvRec::IsDerivedField(int fieldId) const
{
    return (fieldId == GA_STIRRUP_DIAMETER && m_slab != 0) || CQvRecord::IsDerivedField(fieldId);
}

bool CKGenArmQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!PassesFieldLimits(*this, flags, fieldId, value))
        return false;
    // The helpers read the members, not value, so they run only for a stored change. A bar
    // diameter can only raise its face's cover, but a stirrup diameter derives all covers anew.
    if (IsStoredChange(flags)) {
        switch (fieldId) {
        case GA_STIRRUP_DIAMETER:
            ComputeCovers(GetMaterial());
            break;
        case GA_BOTTOM_DIAMETER:
            RaiseCoverToDiameter(true);
            break;
        case GA_TOP_DIAMETER:
            RaiseCoverToDiameter(false);
            break;
        default:
            break;
        }
    }
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}
