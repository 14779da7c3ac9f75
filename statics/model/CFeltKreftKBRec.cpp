/*
 * Condenses the stations of a span into one record of end forces, smallest moment and peak mark.
 * Reset prepares the fields and the working members, then AddStation takes the stations one at a
 * time from index 0 to count - 1. The order matters, because each moment is compared with the one
 * before it.
 */
#include "statics/model/CFeltKreftKBRec.h"

#include "statics/model/CKombQvRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsFieldMasks.h"

#include <algorithm>

IMPLEMENT_SERIAL(CFeltKreftKBRec, CFeltKreftQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFeltKreftKBRec)

namespace {

// The moment fields, shown with the opposite sign.
constexpr int kNegated[] = {2, 3, 5};

WORD FlagsOf(int fieldId)
{
    // The ids must match those in DefineFields: 2, 3 and 5 are moments, while position 1 and
    // shears 4 and 6 keep their sign.
    for (const int id : kNegated) {
        if (id == fieldId)
            return QV_FIELD_NEGATED;
    }
    return 0;
}

} // namespace

void CFeltKreftKBRec::DefineFields(CQvDataExchange& dx)
{
    CFeltKreftQvRec::DefineFields(dx);
    for (int id = 1; id <= 6; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = FlagsOf(id), .mask = ST_MASK_STATICS,
                                                    .format = (id == 1 ? "%.0f" : "%.1f")});
    DefineStringField(dx, m_mark, 7, {.mask = ST_MASK_STATICS});
}

int CFeltKreftKBRec::Reset()
{
    for (const int id : {1, 3, 4, 5, 6})
        PutFloat(0.0f, id);
    auto* combination = RecordCast<CKombQvRec>(GetLink());
    // Without a linked combination the record counts as filled, so an envelope also starts at 1e20
    // and the first smaller moment replaces it.
    const bool filled = !combination || combination->IsCalculated();
    PutFloat(filled ? 1e20f : 0.0f, 2);
    if (filled)
        m_peak = -1e20f;
    m_previousMoment = 0.0f;
    m_bRising = false;
    return 1;
}

int CFeltKreftKBRec::AddStation(CQvRecord* stationRecord, int index, int count, float position)
{
    if (!stationRecord)
        return 0;
    // The fields of the four sets are the same in a combination's and an
    // envelope's station record.
    const float largest = stationRecord->GetFloat(1);
    const float smallest = stationRecord->GetFloat(4);
    if (index == 0) {
        PutFloat(largest, 3);
        PutFloat(stationRecord->GetFloat(7), 4);
        // A peak needs a rise followed by a fall: largest moments 0, 5, 3 set m_bRising at 5 and
        // record 5 as the peak at 3. Equal neighbours change nothing, so 0, 5, 5, 3 gives the same
        // peak.
        m_bRising = false;
    } else if (m_bRising && largest < m_previousMoment) {
        m_bRising = false;
        m_peak = std::max(m_peak, m_previousMoment);
    } else if (!m_bRising && largest > m_previousMoment) {
        m_bRising = true;
    }
    m_previousMoment = largest;
    // The strict comparison keeps the first position when several stations share the smallest
    // moment.
    if (smallest < m_values[1]) {
        PutFloat(smallest, 2);
        PutFloat(position, 1);
    }
    if (index == count - 1) {
        PutFloat(largest, 5);
        PutFloat(stationRecord->GetFloat(10), 6);
        // If no fall followed a rise since a filled Reset, m_peak is still -1e20, both ends pass
        // and the mark stays blank.
        const bool atEnds = m_values[2] >= m_peak && m_values[4] >= m_peak;
        PutString(atEnds ? "  " : "**", 7);
    }
    return 1;
}
