/*
 * Screens design input and design results, returning plain yes or no answers and changing nothing.
 * The material check first demands that a wide set of fields be finite, then holds the main
 * strengths, moduli, strain and factors to ranges. The two result checks scan whole result arrays,
 * scalar values and bar counts through the same small helpers. The message texts are only defined
 * here; showing them and stopping the design is left to the caller.
 */
#include "programs/rozezud/model/DesignInputChecks.h"

#include "programs/rozezud/model/CCmat.h"
#include "programs/rozezud/model/CItres.h"
#include "programs/rozezud/model/CKonsRes.h"
#include "programs/rozezud/model/CRmat.h"
#include "programs/rozezud/model/CorbelRules.h"
#include "programs/rozezud/model/InputRanges.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// The limits are written out as text here and in the next message, so a changed range constant
// needs its wording changed too.
const char kUnusableMaterialMessage[] =
    "Ugyldige materialdata!\nMaterialfaktorer skal ligge mellom 0,5 og 5, tillatt tøyning mellom 1 og 100 promille.";
const char kOutOfRangeMessage[] =
    "Inndata utenfor gyldig område!\nMål høyst 100000 mm, overdekning og lagavstand høyst 1000 mm,\n"
    "laster mellom -100000 og 100000 kN.";
const char kUnsoundResultsMessage[] = "Beregningen ga ingen gyldige resultater!\nKontroller inndata.";

namespace {

// Strengths and moduli of real concrete and steel, MPa.
constexpr ValueRange kConcreteStrength{1, 200};
constexpr ValueRange kConcreteTensileStrength{0.01, 20};
constexpr ValueRange kConcreteModulus{0, 1e6};
constexpr ValueRange kSteelStrength{100, 2000};
constexpr ValueRange kSteelModulus{1e4, 1e6};

bool AllFinite(const double* first, const double* last)
{
    return std::all_of(first, last, [](double v) { return std::isfinite(v); });
}

bool CountIsSound(int count)
{
    // Zero is accepted, but a count equal to kCorbelMaxCount is refused, since a count cut to the
    // cap can't be told from a real one.
    return count >= 0 && count < kCorbelMaxCount;
}

} // namespace

bool AllFinite(std::initializer_list<double> values)
{
    // The iterators of an initializer_list<double> are plain pointers, so this picks the pointer
    // overload above and does not call itself. An empty list gives true.
    return AllFinite(values.begin(), values.end());
}

bool AllWithin(const ValueRange& range, std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [&](double v) { return range.Holds(v); });
}

bool MaterialIsUsable(const CCmat& concrete, const CRmat& steel)
{
    const CCmat& c = concrete;
    const CRmat& r = steel;
    // Covers more fields than the range test below, such as c.k and r.Kfactor, which have no range
    // of their own but must still not be NaN or infinite.
    if (!AllFinite({c.fcn, c.ftk, c.ftn, c.Ecn, c.eco, c.ecu, c.ec06, c.k, c.kr, c.gc, c.gc2, c.Eck, c.eck, c.gcs,
                    r.fsy, r.Es, r.gs, r.epm, r.Kfactor, r.esu, r.gss, r.esy}))
        return false;
    // The range is kept in per mille while epm is a plain ratio: limits of 1 and 100 become 0.001
    // and 0.1.
    const ValueRange strain{kSteelStrainRange.least / 1000, kSteelStrainRange.most / 1000};
    return kConcreteStrength.Holds(c.fcn) && kConcreteTensileStrength.Holds(c.ftn) && kConcreteModulus.Holds(c.Ecn) &&
           kMaterialFactorRange.Holds(c.gc) && kSteelStrength.Holds(r.fsy) && kSteelModulus.Holds(r.Es) &&
           strain.Holds(r.epm) && kMaterialFactorRange.Holds(r.gs);
}

bool SafetyClassIsUsable(double gn)
{
    return std::isfinite(gn) && kMaterialFactorRange.Holds(gn);
}

bool IsUsableBarDiameter(int diameter)
{
    return diameter >= kLeastBarDiameter && diameter <= kLargestBarDiameter;
}

bool CorbelResultsAreSound(const CKonsRes& r)
{
    // Whole arrays are scanned whatever LayerCount says, so entries of unused layers must hold
    // finite numbers too.
    const bool finite = AllFinite(std::begin(r.BarPos), std::end(r.BarPos)) &&
                        AllFinite(std::begin(r.LayerLevel), std::end(r.LayerLevel)) &&
                        AllFinite({r.AsReq, r.AsTot, r.PlateEdgeGap, r.BarLength, r.AnchorExtension, r.AnchorLength,
                                   r.ColumnPressure, r.T, r.sp, r.spbt, r.spb, r.upb, r.up, r.CoverPrim,
                                   r.PlateHeight, r.CoverPrim2, r.CoverSec, r.Do, r.Ds, r.TopLayerLevel, r.sc, r.uc,
                                   r.AsSecReq, r.AsSecTot, r.SecSpacingB, r.SecSpacing, r.Ts, r.Fc, r.ss, r.us,
                                   r.StirrupZone, r.NodeU, r.NodeV, r.SecFirstLevel, r.SecMinSpacing, r.C, r.D,
                                   r.u0, r.x, r.c3, r.u1, r.x2, r.c3s, r.ShareU1, r.ShareU0, r.a1, r.z, r.d,
                                   r.theta, r.psi, r.e});
    const bool counts = std::all_of(std::begin(r.BarsInLayer), std::end(r.BarsInLayer), CountIsSound) &&
                        CountIsSound(r.LayerCount) && CountIsSound(r.BendCount) && CountIsSound(r.StirrupLegs) &&
                        CountIsSound(r.Stirrups);
    return finite && counts;
}

bool FrameCornerResultsAreSound(const CItres& r)
{
    const bool finite = AllFinite(std::begin(r.StressShares), std::end(r.StressShares)) &&
                        AllFinite(std::begin(r.NodeValues), std::end(r.NodeValues)) &&
                        AllFinite(std::begin(r.BeamValues), std::end(r.BeamValues)) &&
                        AllFinite(std::begin(r.ColumnValues), std::end(r.ColumnValues)) &&
                        AllFinite({r.ScaleMin, r.ScaleMax, r.Asx, r.As45, r.Asy, r.As45y});
    // The frame corner shares the corbel's cap on counts; changing kCorbelMaxCount moves the limit
    // for both designs.
    const bool counts = CountIsSound(r.Nx) && CountIsSound(r.Nsx) && CountIsSound(r.Ns45) && CountIsSound(r.NsSubsX) &&
                        CountIsSound(r.Ny) && CountIsSound(r.Nsy) && CountIsSound(r.Ns45y) && CountIsSound(r.NsSubsY);
    return finite && counts;
}
