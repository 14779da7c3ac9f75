#include "programs/rozezud/model/CRammeRes.h"

#include <algorithm>
#include <iterator>

void CRammeRes::Reset()
{
    Spare = 0;
    std::fill(std::begin(SpareValues), std::end(SpareValues), 0.0);
    // A newly constructed set of arrays; assignment keeps MandrelFits, so it
    // takes the constructed value by hand.
    Itres = CItres();
    Itres.MandrelFits = 1;
    SignCase = 0;
    Calculated = false;
}
