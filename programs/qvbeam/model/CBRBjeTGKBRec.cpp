#include "programs/qvbeam/model/CBRBjeTGKBRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CMinArBjeKBRec.h"
#include "programs/qvbeam/model/CMinArBoyKBRec.h"

IMPLEMENT_SERIAL(CBRBjeTGKBRec, CBRBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr BeamSectionValue kValues[] = {
    {10, IDS_QB_BEAM_HEIGHT, IDS_QB_SYMBOL_H},
    {9, IDS_QB_BEAM_WIDTH, IDS_QB_SYMBOL_B},
    {11, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0},
};

constexpr BeamSectionMinimum kMinimums[] = {
    {CM_LIST_STIRRUP_MINIMUM, []() -> CQvRecord* { return new CMinArBoyKBRec; }},
    {CM_LIST_BEAM_MINIMUM, []() -> CQvRecord* { return new CMinArBjeKBRec; }},
};

// A T-beam's fields 10 and 11 are its width and height too.
constexpr BeamSectionKind kKind{IDS_QB_RECTANGLE_SECTION, BeamFormat::kRectangleSection, "CBRBjeAlfaView",
                                "CGeomGraphView", 0, 53, kValues, kMinimums, QB_KIND_TBEAM};

} // namespace

const BeamSectionKind& CBRBjeTGKBRec::SectionKind() const
{
    return kKind;
}
