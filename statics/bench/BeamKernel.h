// The station values of the beam solver computed straight into plain
// arrays: the yardstick of what the record tree costs on top of the
// arithmetic. It takes the beam as numbers (span lengths and stiffnesses,
// node springs and fixities, the loads of every load case by span, the
// station positions, the combination entries) and computes, as the solver
// does and in the same order of sums, the rotations, the end forces, the
// moment and shear of every load case at every station, the 18 values of
// every combination at every station and the two envelopes.
#pragma once

#include <vector>

namespace beamkernel {

enum LoadKind { kUniform, kPoint, kTrapezoid, kMoment };

// One load as the load record holds it: position a (mm), length c (mm),
// intensities q1, q2 (kN/m; kN for a point, kNm for a moment load).
struct Load {
    LoadKind kind = kUniform;
    double a = 0.0;
    double c = 0.0;
    double q1 = 0.0;
    double q2 = 0.0;
};

struct Entry {
    int loadCase = 0;
    bool permanent = false;
    double psi = 0.0;
    double maxFactor = 0.0; // as the entry holds it (single precision)
    double minFactor = 0.0;
    double longTermShare = 0.0;
};

struct Combination {
    bool ultimate = false; // else serviceability
    std::vector<Entry> entries;
};

// Every node is supported (none free), so unknown j is node j and span s
// runs from node s to node s + 1.
struct Beam {
    std::vector<float> lengths;   // per span
    std::vector<double> k;        // per span: k00, k01, k10, k11
    std::vector<double> springs;  // per node
    std::vector<char> fixed;      // per node
    std::vector<int> stationBegin;     // per span + 1: into positions
    std::vector<float> positions;      // every station, span by span
    int loadCases = 0;
    std::vector<int> loadBegin;   // per (load case, span) + 1: into loads
    std::vector<Load> loads;      // load case by load case, span by span, in record order
    std::vector<Combination> combinations;
};

// The values: per station, load case by load case (M Nmm, V N, R N);
// per station, combination by combination (18 fields); per station the
// ultimate and the serviceability envelope (16 fields).
struct Values {
    std::vector<float> loadCases;
    std::vector<float> combinations;
    std::vector<float> envelopes;
};

// Computes every value; false when the node matrix cannot be factored.
bool Solve(const Beam& beam, Values& values);

} // namespace beamkernel
