// The concrete result tables' columns in the displacement and section-force
// sketches: each part of the sketch lights also for the columns that show
// its value in the tables of the beam program.
#include "framework/model/CQvDrawing.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"

#include <span>

IMPLEMENT_DYNCREATE(CForskyBetTegneInfo, CForskyvningerTegneInfo)
IMPLEMENT_DYNCREATE(CBetKrefterTegneInfo, CKrefterTegneInfo)

namespace {

// The result tables.
constexpr int kSpanDisplacements = 2079;
constexpr int kSpanSummary = 2085;
constexpr int kSectionSummary = 2075;
constexpr int kMoments = 2076;
constexpr int kCracks = 2078;
constexpr int kShear = 2086;

struct Column {
    int table;
    int help;
};

// The largest displacement, then the smallest.
const Column kLargestDisplacement[] = {{kSpanDisplacements, 3728}, {kSpanDisplacements, 3732},
                                       {kSpanDisplacements, 3736}, {kSpanDisplacements, 3744},
                                       {kSpanSummary, 3568},       {kSectionSummary, 3624}};
const Column kSmallestDisplacement[] = {{kSpanDisplacements, 3740}, {kSpanDisplacements, 3748}};

// The section's place, its moments and its shear forces.
const Column kSectionPlace[] = {{kMoments, 3584},     {kCracks, 3584},      {kShear, 3584},
                                {kSpanSummary, 3548}, {kSpanSummary, 3556}, {kSectionSummary, 3584}};
const Column kSectionMoments[] = {{kMoments, 3588},        {kMoments, 3592},        {kMoments, 3604},
                                  {kMoments, 3608},        {kCracks, 3682},         {kCracks, 3686},
                                  {kSpanSummary, 3552},    {kSpanSummary, 3560},    {kSectionSummary, 3588},
                                  {kSectionSummary, 3592}, {kSectionSummary, 3604}, {kSectionSummary, 3608}};
const Column kSectionShears[] = {
    {kShear, 3644}, {kShear, 3648}, {kSpanSummary, 3564}, {kSectionSummary, 3620}};

// Adds the columns to the part's open highlight group.
void AddColumns(CTegneInfo& info, CQvDrawing* surface, std::span<const Column> columns)
{
    for (const Column& column : columns)
        info.HighlightSelected(surface, column.table, column.help, TRUE);
}

} // namespace

void CForskyBetTegneInfo::HighlightPart(CQvDrawing* surface, int part)
{
    if (part == 0)
        AddColumns(*this, surface, kLargestDisplacement);
    else if (part == 1)
        AddColumns(*this, surface, kSmallestDisplacement);
}

void CBetKrefterTegneInfo::HighlightPart(CQvDrawing* surface, int part)
{
    if (part == 0)
        AddColumns(*this, surface, kSectionPlace);
    else if (part == 1)
        AddColumns(*this, surface, kSectionMoments);
    else if (part == 2)
        AddColumns(*this, surface, kSectionShears);
}
