/*
 * Finds the strengths of a concrete class by blending two neighbouring table rows with one weight
 * for all four values. The row index follows from the class by arithmetic, so the rows must stay
 * in order and 10 apart.
 */
#include "programs/rozezud/model/Ns3473ConcreteTable.h"

#include <cmath>
#include <iterator>

namespace {

const Ns3473ConcreteRow kRows[] = {
    {1.00, 11.2, 12, 1.55}, // 15
    {1.40, 16.8, 20, 2.10}, // 25
    {1.70, 22.4, 28, 2.55}, // 35
    {2.00, 28.0, 36, 2.95}, // 45
    {2.25, 33.6, 44, 3.30}, // 55
    {2.50, 39.2, 54, 3.65}, // 65
    {2.60, 44.8, 64, 4.00}, // 75
    {2.70, 50.4, 74, 4.30}, // 85
    {2.70, 56.0, 84, 4.60}, // 95
    {2.70, 61.6, 94, 4.90}, // 105
};
constexpr double kFirstClass = 15;
constexpr double kClassStep = 10;
constexpr int kRowCount = static_cast<int>(std::size(kRows));

double Blend(double lower, double upper, double weight)
{
    return (1 - weight) * lower + weight * upper;
}

} // namespace

bool LookUpNs3473Concrete(double concreteClass, Ns3473ConcreteRow& row)
{
    // Negated so that NaN is refused too. The bound also keeps lower + 1 inside the table: class
    // 105 gives rows 8 and 9.
    if (!(concreteClass <= kFirstClass + kClassStep * (kRowCount - 1)))
        return false;
    if (concreteClass == kFirstClass) {
        row = kRows[0];
        return true;
    }
    // The lower row of the pair: r < class <= r + 10, the first pair below 15.
    int lower = static_cast<int>(std::ceil((concreteClass - kFirstClass) / kClassStep)) - 1;
    // Class 12 gets row 0 and the weight -0.3, so fcn = 1.3 x 11.2 - 0.3 x 16.8 = 9.52.
    if (lower < 0)
        lower = 0;
    const Ns3473ConcreteRow& r0 = kRows[lower];
    const Ns3473ConcreteRow& r1 = kRows[lower + 1];
    const double weight = (concreteClass - (kFirstClass + kClassStep * lower)) / kClassStep;
    row.ftn = Blend(r0.ftn, r1.ftn, weight);
    row.fcn = Blend(r0.fcn, r1.fcn, weight);
    row.fck = Blend(r0.fck, r1.fck, weight);
    row.ftk = Blend(r0.ftk, r1.ftk, weight);
    return true;
}
