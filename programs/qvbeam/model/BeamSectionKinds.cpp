/*
 * Describes each kind of section as constant data: its title and clipboard format, its two views,
 * its tree image, its printed values, its minimum records and the kind it shares further fields
 * with. The BeamSectionRec template takes such an object as its argument and hands it to the
 * shared section functions, which read from it what differs between the kinds. A record for a
 * minimum list is made by the function that stands beside the list's type.
 */
#include "programs/qvbeam/model/BeamSectionKinds.h"

#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CMinArBjeKBRec.h"
#include "programs/qvbeam/model/CMinArBoyKBRec.h"
#include "programs/qvbeam/model/CMinArDekKBRec.h"
#include "programs/qvbeam/model/CMinArTBjeKBRec.h"

namespace {

// Gives the record classes creating functions of one signature, so that a table entry can name a
// class; the caller receives a new record and has to take care of it.
template <class Record>
CQvRecord* Make()
{
    return new Record;
}

constexpr BeamSectionValue kSlabValues[] = {{9, IDS_QB_SLAB_THICKNESS, IDS_QB_SYMBOL_T},
                                            {10, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0}};
// The values print in the order written here, not by layout column: the height in column 10 comes
// before the width in column 9.
constexpr BeamSectionValue kRectangleValues[] = {{10, IDS_QB_BEAM_HEIGHT, IDS_QB_SYMBOL_H},
                                                 {9, IDS_QB_BEAM_WIDTH, IDS_QB_SYMBOL_B},
                                                 {11, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0}};
constexpr BeamSectionValue kTBeamValues[] = {
    {10, IDS_QB_BEAM_HEIGHT, IDS_QB_SYMBOL_H},    {11, IDS_QB_SLAB_THICKNESS, IDS_QB_SYMBOL_T},
    {9, IDS_QB_BEAM_WIDTH, IDS_QB_SYMBOL_B},      {12, IDS_QB_LEFT_FLANGE, IDS_QB_SYMBOL_BFV},
    {13, IDS_QB_RIGHT_FLANGE, IDS_QB_SYMBOL_BFH}, {14, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0}};
constexpr BeamSectionValue kArbitraryValues[] = {{9, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0},
                                                 {10, IDS_QB_WEB_WIDTH, IDS_QB_SYMBOL_BW}};

// A T-beam's minimum, with that of its flange, is a class of its own.
constexpr BeamSectionMinimum kSlabMinimums[] = {{CM_LIST_SLAB_MINIMUM, Make<CMinArDekKBRec>}};
constexpr BeamSectionMinimum kBeamMinimums[] = {{CM_LIST_STIRRUP_MINIMUM, Make<CMinArBoyKBRec>},
                                                {CM_LIST_BEAM_MINIMUM, Make<CMinArBjeKBRec>}};
constexpr BeamSectionMinimum kTBeamMinimums[] = {{CM_LIST_STIRRUP_MINIMUM, Make<CMinArBoyKBRec>},
                                                 {CM_LIST_BEAM_MINIMUM, Make<CMinArTBjeKBRec>}};

} // namespace

// A copy takes a rectangular beam's and a T-beam's fields 10 and 11 (the
// width and the height) along from each other, never to or from a slab's
// thickness.
const BeamSectionKind kSlabSectionKind{IDS_QB_SLAB_SECTION, BeamFormat::kSlabSection, "CBDekkAlfaView",
                                       "CGeomGraphView", 0, 50, kSlabValues, kSlabMinimums, -1};
// The last entry is the twin kind: a copy from a T-beam takes 12 fields instead of 10. The -1 of
// the slab stands for no twin.
const BeamSectionKind kRectangleSectionKind{IDS_QB_RECTANGLE_SECTION, BeamFormat::kRectangleSection,
                                            "CBRBjeAlfaView", "CGeomGraphView", 0, 53, kRectangleValues,
                                            kBeamMinimums, QB_KIND_TBEAM};
const BeamSectionKind kTBeamSectionKind{IDS_QB_TBEAM_SECTION, BeamFormat::kTBeamSection, "CBTBjeAlfaView",
                                        "CGeomGraphView", 0, 56, kTBeamValues, kTBeamMinimums, QB_KIND_RECTANGLE};
const BeamSectionKind kArbitrarySectionKind{IDS_QB_ARBITRARY_SECTION, BeamFormat::kArbitrarySection,
                                            "CBVilkAlfaView", "CBVBjeTGB1GrafFrame", QB_LOWER_FLAGS, 59,
                                            kArbitraryValues, kBeamMinimums, -1};
