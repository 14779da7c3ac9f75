// The concrete strengths of NS 3473 by concrete class (MPa), rows 10 apart
// from class 15 to class 105, with linear blending between the rows.
#pragma once

struct Ns3473ConcreteRow {
    double ftn; // design tensile strength
    double fcn; // design compressive strength
    double fck; // characteristic cylinder strength
    double ftk; // characteristic tensile strength
};

// The strengths of a class: class 15 takes the first row; any other class
// blends the row r with r < class <= r + 10 and the next one with the weight
// (class - r) / 10 on the upper row, so class 20 is the mean of 15 and 25 and
// class 25 takes row 25. A class below 15 extrapolates from the first two
// rows. False for a class above 105, which lies beyond the table.
bool LookUpNs3473Concrete(double concreteClass, Ns3473ConcreteRow& row);
