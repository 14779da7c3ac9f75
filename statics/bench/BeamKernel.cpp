/*
 * Solves a continuous beam for its load cases, then combines them at every station. The span
 * stiffness blocks form one tridiagonal system, factored once and solved per load case; the
 * resulting end forces and the loads on the span give moment and shear at each station. Those feed
 * each combination entry by entry, and each combination feeds one of two envelopes, so the three
 * value arrays must be filled in that order. Arithmetic is in double, but results are kept as
 * floats between steps.
 */
#include "BeamKernel.h"

#include "statics/model/CQvMatrise.h"
#include "statics/model/CQvTridiagonalSystem.h"
#include "statics/model/LoadFormulas.h"
#include "statics/model/ResultSets.h"

#include <algorithm>
#include <cmath>

namespace beamkernel {

namespace {

constexpr int kCaseValues = 3;
constexpr int kCombinationValues = 18;
constexpr int kEnvelopeValues = 16;

// A span's end forces: row 0 the left end (M, V, V), row 1 the right end.
struct EndForces {
    double f[2][3] = {};
};

// Fills only the first two columns; SolveEndForces derives the third once the node rotations are
// known.
void AddEnd(EndForces& forces, const SpanEndForces& add)
{
    forces.f[0][0] += add.ML;
    forces.f[0][1] += add.VL;
    forces.f[1][0] += add.MR;
    forces.f[1][1] += add.VR;
}

Trapezoid ShapeOf(const Load& load)
{
    Trapezoid shape;
    shape.a = load.a;
    shape.c = load.c;
    shape.q1 = load.q1;
    shape.q2 = load.q2;
    return shape;
}

// Point loads are scaled by 1000 and moments by 1000000, so a point load of 5 enters as 5000;
// AddEntry divides the same factors out again. SectionForces must use the same scaling, or end
// forces and span loads would not fit together.
void AddFixedEndForces(const Load& load, float L, EndForces& forces)
{
    switch (load.kind) {
    case kUniform:
        AddEnd(forces, UniformEndForces(load.q1, L, SpanEnds::BothHeld));
        break;
    case kPoint:
        AddEnd(forces, PointEndForces(1000.0 * load.q1, load.a, L, SpanEnds::BothHeld));
        break;
    case kTrapezoid:
        if (!ShapeOf(load).IsEmpty())
            AddEnd(forces, TrapezoidEndForces(ShapeOf(load), L, SpanEnds::BothHeld));
        break;
    case kMoment:
        AddEnd(forces, MomentEndForces(1000.0 * 1000.0 * load.q1, load.a, L, SpanEnds::BothHeld));
        break;
    }
}

SectionContribution SectionForces(const Load& load, double x)
{
    switch (load.kind) {
    case kUniform:
        return UniformSectionForces(load.q1, x);
    case kPoint:
        return PointSectionForces(1000.0 * load.q1, load.a, x);
    case kTrapezoid:
        // The same test as in AddFixedEndForces, so an empty trapezoid adds nothing to either the
        // end forces or the section.
        return ShapeOf(load).IsEmpty() ? SectionContribution{} : TrapezoidSectionForces(ShapeOf(load), x);
    case kMoment:
        return MomentSectionForces(1000.0 * 1000.0 * load.q1, load.a, x);
    }
    return {};
}

// Adds the row to the values kept in single precision, as a result record
// keeps them.
void Accumulate(float* kept, double M, double V)
{
    // Each addition is rounded to float at once, so changing the order in which loads are added
    // can change the last digits.
    if (M != 0.0)
        kept[0] = static_cast<float>(kept[0] + M);
    if (V != 0.0)
        kept[1] = static_cast<float>(kept[1] + V);
}

void StoreAll(float* kept, const double* values, int count)
{
    for (int i = 0; i < count; ++i)
        kept[i] = static_cast<float>(values[i]);
}

// One entry into a station's combination values.
void AddEntry(float* kept, const float* caseValues, const Entry& entry, bool ultimate)
{
    const double m = caseValues[0] * 1.0 / 1e6;
    const double v = caseValues[1] * 1.0 / 1000.0;
    const double r = caseValues[2] * 1.0 / 1000.0;
    const double fmax = entry.maxFactor * entry.psi;
    const double fmin = entry.minFactor * entry.psi;
    double values[kCombinationValues];
    LoadValues(kept, values, kCombinationValues);
    // Must run before AddByEntry, since it weighs this entry against the moment kept so far, less
    // the part that always acts.
    if (!entry.permanent && !ultimate) {
        const double always = values[12];
        // With a long-term share of 0.3 and psi 0.5 this is 0.6; a share above psi is capped at 1,
        // and psi 0 gives 1 instead of a division by zero.
        const double relative = entry.psi == 0.0 ? 1.0 : std::min(entry.longTermShare / entry.psi, 1.0);
        // The maximum takes fmax for a positive moment and fmin for a negative one, the minimum
        // the reverse. With m = -10 and factors 1 and 0, the maximum gets 0 and the minimum -10.
        values[14] = WeightedShare(values[14], values[0] - always, relative, m * (m > 0.0 ? fmax : fmin), 0.0, 1.0);
        values[16] = WeightedShare(values[16], values[3] - always, relative, m * (m > 0.0 ? fmin : fmax), 0.0, 1.0);
    }
    values[15] = CrackLoadCoefficient(values[14]);
    values[17] = CrackLoadCoefficient(values[16]);
    const double momentLed[3] = {m, v, r};
    const double shearLed[3] = {v, m, r};
    // Set positions count from one, so 1 and 4 are indices 0 and 3. The leading value comes first
    // in each triple, which is why moment and shear swap places in shearLed.
    AddByEntry(values, ResultSetPair{1, 4, 3}, momentLed, fmax, fmin);
    AddByEntry(values, ResultSetPair{7, 10, 3}, shearLed, fmax, fmin);
    // An entry with a positive minimum factor cannot be absent: m = 20 with fmin 0.9 adds 18 here.
    if (fmin > 0.0) {
        values[12] += m * fmin;
        values[13] += v * fmin;
    }
    StoreAll(kept, values, kCombinationValues);
}

void Gather(float* envelope, const float* combination)
{
    double values[kEnvelopeValues];
    double source[kCombinationValues];
    LoadValues(envelope, values, kEnvelopeValues);
    LoadValues(combination, source, kCombinationValues);
    // Compared before GatherSets works on the extremes, so the share and coefficient follow the
    // combination that sets a new one. On a tie the earlier combination keeps its place.
    if (source[0] > values[0]) {
        values[12] = source[14];
        values[13] = source[15];
    }
    if (source[3] < values[3]) {
        values[14] = source[16];
        values[15] = source[17];
    }
    GatherSets(values, ResultSetPair{1, 4, 3}, source);
    GatherSets(values, ResultSetPair{7, 10, 3}, source);
    StoreAll(envelope, values, kEnvelopeValues);
}

// The end forces of every span for every load case, span by span within a
// load case.
bool SolveEndForces(const Beam& beam, std::vector<EndForces>& forces)
{
    const int spans = static_cast<int>(beam.lengths.size());
    const int nodes = spans + 1;
    CQvTridiagonalSystem system(nodes);
    CQvMatrise block(2, 2);
    for (int s = 0; s < spans; ++s) {
        for (int i = 0; i < 4; ++i)
            block.At(i / 2, i % 2) = beam.k[4 * s + i];
        system.AddBlock(s, block);
    }
    for (int n = 0; n < nodes; ++n) {
        system.AddToDiagonal(n, beam.springs[n]);
        if (beam.fixed[n])
            system.Hold(n);
    }
    // The stiffness does not depend on the loads, so one factorization serves every load case. On
    // failure the forces are left untouched.
    if (system.Factor() != 0)
        return false;

    forces.assign(static_cast<size_t>(beam.loadCases) * spans, EndForces{});
    std::vector<double> R(nodes);
    for (int c = 0; c < beam.loadCases; ++c) {
        EndForces* F = forces.data() + static_cast<size_t>(c) * spans;
        std::fill(R.begin(), R.end(), 0.0);
        for (int s = 0; s < spans; ++s) {
            // Slots run span by span within a load case: with 3 spans, case 2 and span 1 give slot
            // 7. loadBegin needs one entry beyond the last slot, and equal bounds mean no loads.
            const int slot = c * spans + s;
            for (int l = beam.loadBegin[slot]; l < beam.loadBegin[slot + 1]; ++l)
                AddFixedEndForces(beam.loads[l], beam.lengths[s], F[s]);
            // An inner node collects the right end of one span and the left end of the next.
            R[s] += F[s].f[0][0];
            R[s + 1] += F[s].f[1][0];
        }
        for (int n = 0; n < nodes; ++n) {
            // Clears the moment at a held node, to match its Hold in the system.
            if (beam.fixed[n])
                R[n] = 0.0;
        }
        const std::vector<double> D = system.Solve(R);
        for (int s = 0; s < spans; ++s) {
            const double* k = beam.k.data() + 4 * s;
            const double b0 = k[0] * D[s] + k[1] * D[s + 1];
            const double b1 = k[2] * D[s] + k[3] * D[s + 1];
            // The shear that balances the two end moments from the rotations: b0 = 6 and b1 = 2
            // over a length of 4 give 2, taken from the left end and added to the right.
            const double v = (b0 + b1) / beam.lengths[s];
            double(&f)[2][3] = F[s].f;
            f[0][0] -= b0;
            f[1][0] -= b1;
            f[0][1] -= v;
            f[0][2] = f[0][1];
            f[1][1] += v;
            f[1][2] = -f[1][1];
        }
    }
    return true;
}

} // namespace

bool Solve(const Beam& beam, Values& values)
{
    std::vector<EndForces> forces;
    if (!SolveEndForces(beam, forces))
        return false;
    const int spans = static_cast<int>(beam.lengths.size());
    const size_t stations = beam.positions.size();
    const size_t cases = static_cast<size_t>(beam.loadCases);
    const size_t combinations = beam.combinations.size();
    // The zeros matter, because load cases and combinations are built up by adding to what is
    // there.
    values.loadCases.assign(stations * cases * kCaseValues, 0.0f);
    values.combinations.assign(stations * combinations * kCombinationValues, 0.0f);
    values.envelopes.assign(stations * 2 * kEnvelopeValues, 0.0f);

    for (int s = 0; s < spans; ++s) {
        for (int t = beam.stationBegin[s]; t < beam.stationBegin[s + 1]; ++t) {
            const double x = beam.positions[t];
            float* caseValues = values.loadCases.data() + t * cases * kCaseValues;
            for (size_t c = 0; c < cases; ++c) {
                float* kept = caseValues + c * kCaseValues;
                const double(&f)[2][3] = forces[c * spans + s].f;
                // Positions are measured from the span's left end: an end moment of 10 and a shear
                // of 4 leave 2 at x = 2, before the span's own loads are added.
                Accumulate(kept, f[0][0] - f[0][1] * x, f[0][1]);
                const int slot = static_cast<int>(c) * spans + s;
                for (int l = beam.loadBegin[slot]; l < beam.loadBegin[slot + 1]; ++l) {
                    const SectionContribution part = SectionForces(beam.loads[l], x);
                    Accumulate(kept, part.M, part.V);
                }
            }
            float* envelopes = values.envelopes.data() + t * 2 * kEnvelopeValues;
            // The first envelope is for ultimate combinations, the second for the others. The
            // extreme starting values let the first combination replace them; an envelope that
            // gets no combination keeps them.
            for (float* envelope : {envelopes, envelopes + kEnvelopeValues}) {
                envelope[0] = envelope[6] = -1e20f;
                envelope[3] = envelope[9] = 1e20f;
            }
            for (size_t k = 0; k < combinations; ++k) {
                const Combination& combination = beam.combinations[k];
                // Combinations lie together per station: station 2, combination 3 of 5 starts at
                // (2 * 5 + 3) * 18 = 234.
                float* kept = values.combinations.data() + (t * combinations + k) * kCombinationValues;
                // The shares and coefficients start at 1 and must be set before the first entry,
                // which reads them.
                std::fill(kept + 14, kept + 18, 1.0f);
                for (const Entry& entry : combination.entries)
                    AddEntry(kept, caseValues + entry.loadCase * kCaseValues, entry, combination.ultimate);
                Gather(combination.ultimate ? envelopes : envelopes + kEnvelopeValues, kept);
            }
        }
    }
    return true;
}

} // namespace beamkernel
