/*
 * Accepts a material only if seven of its values are both positive and finite.
 */
#include "programs/rozezud/calculation/DesignInputChecks.h"

#include "programs/rozezud/calculation/CCmat.h"
#include "programs/rozezud/calculation/CRmat.h"

#include <algorithm>
#include <cmath>

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool MaterialIsUsable(const CCmat& concrete, const CRmat& steel)
{
    // NaN already fails a comparison with zero, but positive infinity passes it, so the finiteness
    // test below is still needed.
    const bool positive = concrete.fcn > 0 && concrete.ftn > 0 && concrete.gc > 0 && steel.fsy > 0 &&
                          steel.Es > 0 && steel.epm > 0 && steel.gs > 0;
    return positive && AllFinite({concrete.fcn, concrete.ftn, concrete.gc, steel.fsy, steel.Es, steel.epm, steel.gs});
}
