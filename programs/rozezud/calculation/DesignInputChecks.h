// The checks both designs make of what a document file may hold but the
// input pages never let through.
#pragma once

#include <initializer_list>

class CCmat;
class CRmat;

// Every value is a finite number.
bool AllFinite(std::initializer_list<double> values);
// The strengths, moduli, strains and factors the designs divide by are
// positive finite numbers.
bool MaterialIsUsable(const CCmat& concrete, const CRmat& steel);
