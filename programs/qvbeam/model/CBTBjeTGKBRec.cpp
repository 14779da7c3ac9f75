#include "programs/qvbeam/model/CBTBjeTGKBRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CMinArBoyKBRec.h"
#include "programs/qvbeam/model/CMinArTBjeKBRec.h"

IMPLEMENT_SERIAL(CBTBjeTGKBRec, CBTBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr BeamSectionValue kValues[] = {
    {10, IDS_QB_BEAM_HEIGHT, IDS_QB_SYMBOL_H},     {11, IDS_QB_SLAB_THICKNESS, IDS_QB_SYMBOL_T},
    {9, IDS_QB_BEAM_WIDTH, IDS_QB_SYMBOL_B},       {12, IDS_QB_LEFT_FLANGE, IDS_QB_SYMBOL_BFV},
    {13, IDS_QB_RIGHT_FLANGE, IDS_QB_SYMBOL_BFH},  {14, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0},
};

constexpr BeamSectionMinimum kMinimums[] = {
    {CM_LIST_STIRRUP_MINIMUM, []() -> CQvRecord* { return new CMinArBoyKBRec; }},
    {CM_LIST_BEAM_MINIMUM, []() -> CQvRecord* { return new CMinArTBjeKBRec; }},
};

// A rectangular beam's fields 10 and 11 are its width and height too.
constexpr BeamSectionKind kKind{IDS_QB_TBEAM_SECTION, BeamFormat::kTBeamSection, "CBTBjeAlfaView",
                                "CGeomGraphView", 0, 56, kValues, kMinimums, QB_KIND_RECTANGLE};

} // namespace

const BeamSectionKind& CBTBjeTGKBRec::SectionKind() const
{
    return kKind;
}
