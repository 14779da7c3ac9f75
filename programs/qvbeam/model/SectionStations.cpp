#include "programs/qvbeam/model/SectionStations.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"

#include <cmath>

int NearestStation(const CStavQvElem& span, float x)
{
    const CQvRecordList* stations = span.GetStations();
    const int count = stations ? stations->GetCount() : 0;
    if (count == 0)
        return -1;
    // The first station beyond x, or the last; the one before it when that
    // is strictly nearer.
    int index = 0;
    while (index < count - 1 && span.GetStation(index)->GetPosition() <= x)
        ++index;
    if (index > 0) {
        const float after = std::fabs(span.GetStation(index)->GetPosition() - x);
        const float before = std::fabs(span.GetStation(index - 1)->GetPosition() - x);
        if (before < after)
            --index;
    }
    return index;
}
