/*
 * Gives a new frame-node result record its starting values and copies one record into another.
 * Both copy operations go through CopyValues, which names each member by hand, so a member added
 * to the class needs a line in the constructor and, if copies are to carry it, one there.
 */
#include "programs/rozezud/model/CItres.h"

#include <algorithm>
#include <iterator>

CItres::CItres()
{
    // The two-column array is filled as one run of 100 * 2 = 200 whole numbers.
    std::fill(&StressPoints[0][0], &StressPoints[0][0] + kStressPoints * 2, 0);
    std::fill(&FanPoints[0][0], &FanPoints[0][0] + kFanPoints * 2, 0);
    std::fill(std::begin(PolyCounts), std::end(PolyCounts), 0);
    std::fill(std::begin(StressShares), std::end(StressShares), 0.0);
    ScaleMin = ScaleMax = 0;
    PolygonCount = 0;
    std::fill(std::begin(NodeValues), std::end(NodeValues), 0.0);
    Nx = Nsx = Ns45 = NsSubsX = 0;
    Asx = As45 = 0;
    std::fill(std::begin(BeamValues), std::end(BeamValues), 0.0);
    Ny = Nsy = Ns45y = NsSubsY = 0;
    Asy = As45y = 0;
    std::fill(std::begin(ColumnValues), std::end(ColumnValues), 0.0);
    Failed = 0;
    MandrelFits = 1;
}

// Running the default constructor first gives MandrelFits its value of 1, since CopyValues does
// not set it.
CItres::CItres(const CItres& other) : CItres()
{
    CopyValues(other);
}

CItres& CItres::operator=(const CItres& other)
{
    // Assigning a record to itself is skipped because std::copy must not write to the start of the
    // range it reads.
    if (this != &other)
        CopyValues(other);
    return *this;
}

void CItres::CopyValues(const CItres& other)
{
    std::copy(&other.StressPoints[0][0], &other.StressPoints[0][0] + kStressPoints * 2, &StressPoints[0][0]);
    std::copy(&other.FanPoints[0][0], &other.FanPoints[0][0] + kFanPoints * 2, &FanPoints[0][0]);
    std::copy(std::begin(other.PolyCounts), std::end(other.PolyCounts), PolyCounts);
    std::copy(std::begin(other.StressShares), std::end(other.StressShares), StressShares);
    ScaleMin = other.ScaleMin;
    ScaleMax = other.ScaleMax;
    PolygonCount = other.PolygonCount;
    std::copy(std::begin(other.NodeValues), std::end(other.NodeValues), NodeValues);
    Nx = other.Nx;
    Asx = other.Asx;
    Nsx = other.Nsx;
    As45 = other.As45;
    Ns45 = other.Ns45;
    NsSubsX = other.NsSubsX;
    std::copy(std::begin(other.BeamValues), std::end(other.BeamValues), BeamValues);
    Ny = other.Ny;
    Asy = other.Asy;
    Nsy = other.Nsy;
    As45y = other.As45y;
    Ns45y = other.Ns45y;
    NsSubsY = other.NsSubsY;
    std::copy(std::begin(other.ColumnValues), std::end(other.ColumnValues), ColumnValues);
    Failed = other.Failed;
}
