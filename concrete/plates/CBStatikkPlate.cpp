/*
 * Holds the edges of a plate and the lists of its load areas and sections, and answers whether
 * shapes lie within those edges. The framework reaches the lists through their type ids: one
 * method gives the slot for an id, another finds the id from a list, and record creation builds on
 * the latter. The geometric checks all rest on GetPlateEdge, which puts a missing edge so far out
 * that it cannot fail a shape. Type ids and lists unknown here go on to the base class.
 */
#include "concrete/plates/CBStatikkPlate.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CQvFlateRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/PlateFactories.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBStatikkPlate, CStatikkStav, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBStatikkPlate)

void CBStatikkPlate::DefineFields(CQvDataExchange& dx)
{
    CStatikkStav::DefineFields(dx);
    // The arrays follow the field order left, right, top, bottom, which is not the order of the
    // GF_SIDE_ numbers; GetPlateEdge translates between them.
    for (int side = 0; side < 4; ++side)
        DefineBoolField(dx, m_hasEdge[side], SP_HAS_LEFT + side);
    for (int side = 0; side < 4; ++side)
        DefineFloatField(dx, m_edge[side], SP_LEFT + side, {.format = "%.0f"});
    AdjustFieldsForType(dx, *this, CP_TYPE_PLATE_MODEL);
}

void CBStatikkPlate::Initialize()
{
    CStatikkStav::Initialize();
    for (const int typeId : {static_cast<int>(CP_LIST_LOAD_AREAS), static_cast<int>(ST_LIST_STATIONS),
                              static_cast<int>(CP_LIST_DIAGONAL_SECTIONS)})
        MakePlateList(*this, typeId);
}

// Returns the address of the member pointer, not the list, so that the caller can also set the
// slot.
CQvRecordList** CBStatikkPlate::GetChildList(int typeId)
{
    switch (typeId) {
    case CP_LIST_LOAD_AREAS:
        return &m_loadAreas;
    case ST_LIST_STATIONS:
        return &m_sections;
    case CP_LIST_DIAGONAL_SECTIONS:
        return &m_diagonalSections;
    default:
        return CStatikkStav::GetChildList(typeId);
    }
}

int CBStatikkPlate::GetChildListType(CQvRecordList* list) const
{
    // Must come first: a list not yet made is a null member, and a null argument would match it.
    if (!list)
        return 0;
    if (list == m_loadAreas)
        return CP_LIST_LOAD_AREAS;
    if (list == m_sections)
        return ST_LIST_STATIONS;
    if (list == m_diagonalSections)
        return CP_LIST_DIAGONAL_SECTIONS;
    return CStatikkStav::GetChildListType(list);
}

// The record class follows from the list it is made for. Side sections and diagonal sections share
// one class and differ only by their list.
CQvRecord* CBStatikkPlate::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CP_LIST_LOAD_AREAS:
        return new CQvLastflateRec;
    case ST_LIST_STATIONS:
    case CP_LIST_DIAGONAL_SECTIONS:
        return new CBPlateTverr;
    default:
        return CStatikkStav::CreateChild(list, kind, fieldId);
    }
}

CBPlate* CBStatikkPlate::GetPlate() const
{
    return dynamic_cast<CBPlate*>(GetParentRecord());
}

// A missing edge lies at 1e19 on the outer side, positive for right and bottom, negative for top
// and left. A wrong sign would make AreaInside reject every shape on that side.
double CBStatikkPlate::GetPlateEdge(int side) const
{
    switch (side) {
    case GF_SIDE_RIGHT:
        return m_hasEdge[SP_HAS_RIGHT] ? m_edge[SP_HAS_RIGHT] : SP_NO_EDGE;
    case GF_SIDE_TOP:
        return m_hasEdge[SP_HAS_TOP] ? m_edge[SP_HAS_TOP] : -SP_NO_EDGE;
    case GF_SIDE_LEFT:
        return m_hasEdge[SP_HAS_LEFT] ? m_edge[SP_HAS_LEFT] : -SP_NO_EDGE;
    case GF_SIDE_BOTTOM:
        return m_hasEdge[SP_HAS_BOTTOM] ? m_edge[SP_HAS_BOTTOM] : SP_NO_EDGE;
    default:
        return SP_NO_EDGE;
    }
}

bool CBStatikkPlate::AreaInside(const CQvFlateRec& area) const
{
    for (const int side : {GF_SIDE_RIGHT, GF_SIDE_TOP, GF_SIDE_LEFT, GF_SIDE_BOTTOM}) {
        // With a left edge at -500, a side at -300 gives -200 and is inside, while one at -600
        // gives +100 and fails. Right and bottom use the opposite sign, and a difference of 0
        // passes.
        const double beyond = GetPlateEdge(side) - area.GetSideLength(side, GF_SIZE_CIRCUMSCRIBED);
        const bool lowSide = side == GF_SIDE_TOP || side == GF_SIDE_LEFT;
        if (lowSide ? beyond > 0.0 : beyond < 0.0)
            return false;
    }
    return true;
}

// No list, or an empty one, counts as inside; records that are not shapes are skipped.
bool CBStatikkPlate::LoadAreasInside() const
{
    for (POSITION pos = m_loadAreas ? m_loadAreas->GetHeadPosition() : nullptr; pos;) {
        const auto* area = dynamic_cast<const CQvFlateRec*>(m_loadAreas->GetNextRecord(pos));
        if (area && !AreaInside(*area))
            return false;
    }
    return true;
}

bool CBStatikkPlate::OpeningInside(const CQvFlateRec& opening) const
{
    return AreaInside(opening);
}

bool CBStatikkPlate::OpeningClearOfLoadAreas(const CQvFlateRec& opening) const
{
    for (POSITION pos = m_loadAreas ? m_loadAreas->GetHeadPosition() : nullptr; pos;) {
        const auto* area = dynamic_cast<const CQvFlateRec*>(m_loadAreas->GetNextRecord(pos));
        // A gap of exactly 0 passes, so an opening may touch a load area but not overlap it.
        if (area && opening.Gap(*area) < 0.0)
            return false;
    }
    return true;
}
