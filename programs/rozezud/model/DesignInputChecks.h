// The checks both designs make of what a document file may hold but the
// input pages never let through, and of the results before a design counts
// as done.
#pragma once

#include <initializer_list>

class CCmat;
class CRmat;
class CItres;
class CKonsRes;
struct ValueRange;

// Every value is a finite number.
bool AllFinite(std::initializer_list<double> values);
// Every value lies within the range.
bool AllWithin(const ValueRange& range, std::initializer_list<double> values);
// The strengths, moduli, strain and factors the designs divide by are finite
// and within the ranges of real concrete and steel (and of the material
// pages).
bool MaterialIsUsable(const CCmat& concrete, const CRmat& steel);
// A safety-class factor within the range of the material factors.
bool SafetyClassIsUsable(double gn);
// What the designs say of a material they refuse.
extern const char kUnusableMaterialMessage[];
// A bar diameter of the program's lists: 4 to 40 mm.
bool IsUsableBarDiameter(int diameter);
// What the designs say of sizes, loads, cover or layer spacing beyond the
// ranges of the input pages.
extern const char kOutOfRangeMessage[];

// The results of a design that stands: every number finite and every count
// below the largest the designs work with (a count cut to that is no design).
bool CorbelResultsAreSound(const CKonsRes& res);
bool FrameCornerResultsAreSound(const CItres& res);
// What the designs say when their results are not sound.
extern const char kUnsoundResultsMessage[];
