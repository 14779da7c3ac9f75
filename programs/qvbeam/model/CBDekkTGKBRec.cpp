#include "programs/qvbeam/model/CBDekkTGKBRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CMinArDekKBRec.h"

IMPLEMENT_SERIAL(CBDekkTGKBRec, CBDekkTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr BeamSectionValue kValues[] = {
    {9, IDS_QB_SLAB_THICKNESS, IDS_QB_SYMBOL_T},
    {10, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0},
};

constexpr BeamSectionMinimum kMinimums[] = {
    {CM_LIST_SLAB_MINIMUM, []() -> CQvRecord* { return new CMinArDekKBRec; }},
};

// A rectangular beam's width and height are not a slab's thickness.
constexpr BeamSectionKind kKind{IDS_QB_SLAB_SECTION, BeamFormat::kSlabSection, "CBDekkAlfaView", "CGeomGraphView",
                                0, 50, kValues, kMinimums, -1};

} // namespace

int CBDekkTGKBRec::Recompute()
{
    if (!ComputeProperties(0))
        return 0;
    return ComputeStripTable();
}

const BeamSectionKind& CBDekkTGKBRec::SectionKind() const
{
    return kKind;
}
