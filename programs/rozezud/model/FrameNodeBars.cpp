// The bars of the frame node: bar groups for the tie and stirrup forces,
// the mandrel tables of NS 3473 and BBK 94, the choice of the mandrel
// diameter of the primary bars and its limit inside the node.
#include "programs/rozezud/model/CStatikk.h"

#include "programs/rozezud/model/CorbelRules.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Bar diameters (mm) and the least mandrel diameter of each (mm).
const int kNsBars[] = {6, 8, 10, 12, 14, 16, 20, 25, 32};
const double kNsMandrels[] = {16, 20, 25, 32, 40, 50, 80, 125, 160};
const int kK500Bars[] = {8, 10, 12, 16, 20, 25};
const double kK500Mandrels[] = {15, 19, 24, 38, 60, 94, 120};
const int kKs60SBars[] = {6, 8, 10, 12, 16, 20};
const double kKs60SMandrels[] = {14, 18, 23, 36, 48, 60, 94};
const double kBarSizes[] = {6, 8, 10, 12, 16, 20, 25, 32};

// The standard mandrel diameters of BKR 94, and the upper bounds of the
// classes of a required diameter (mm).
const double kBkrMandrels[] = {22, 28, 44, 58, 116, 180, 225, 290, 360, 450, 570};
const double kBkrClassBounds[] = {12, 16, 24, 32, 64, 100, 125, 160, 200, 250, 320};

int WholeMillimetres(double metres)
{
    if (!(std::fabs(metres) < 1e6))
        return -1;
    return static_cast<int>(std::lround(metres * 1000));
}

template <std::size_t n>
int IndexOf(const int (&bars)[n], double diameter, int other)
{
    const int mm = WholeMillimetres(diameter);
    for (std::size_t i = 0; i < n; ++i) {
        if (bars[i] == mm)
            return static_cast<int>(i);
    }
    return other;
}

} // namespace

void CStatikk::FillTables()
{
    if (m_nStandard != 0) {
        for (int i = 0; i < 9; ++i)
            nsMandrels[i] = kNsMandrels[i] / 1000;
        m_Res.ColumnValues[CItres::kD] = nsMandrels[MandrelIndexNS(phip)];
    } else {
        const int row = BbkRow();
        if (row == 0) {
            Fail("Armeringskvaliteten har ingen dordiametre i BBK94!\r\nBeregning foretas ikke");
            return;
        }
        for (int i = 0; i < 7; ++i)
            bbkMandrels[i] = (row == 2 ? kKs60SMandrels : kK500Mandrels)[i] / 1000;
        m_Res.ColumnValues[CItres::kD] = bbkMandrels[MandrelIndexBBK(phip)];
    }
    for (int i = 0; i < 8; ++i)
        barSizes[i] = kBarSizes[i] / 1000;
}

// The row of the BBK 94 mandrel table: by the grade's name; a name of
// another standard (the name is not kept in the document file, so a
// document read back carries the name it had before) takes the row of the
// grade's value, 60 for Ks60S and 500 for K500.
int CStatikk::BbkRow() const
{
    if (m_bK500 != 0)
        return 1;
    if (m_bKs60S != 0)
        return 2;
    if (m_dGrade == 60)
        return 2;
    if (m_dGrade == 500)
        return 1;
    return 0;
}

int CStatikk::MandrelIndexNS(double diameter)
{
    return IndexOf(kNsBars, diameter, 0);
}

int CStatikk::MandrelIndexBBK(double diameter) const
{
    if (BbkRow() == 2)
        return IndexOf(kKs60SBars, diameter, 6);
    return IndexOf(kK500Bars, diameter, 6);
}

int CStatikk::NextBarSizeIndex(double diameter)
{
    for (int i = 0; i < 8; ++i) {
        if (kBarSizes[i] / 1000 >= diameter)
            return i;
    }
    return 0;
}

CBarGroup CStatikk::PrimaryBarGroup(double force) const
{
    CBarGroup group;
    const double k = 4 * force / (phip * phip * fyd * pi);
    group.Count = std::max(RoundUpCount(k), 2);
    group.Spacing = (b - phip - 2 * (c + phis)) / (group.Count - 1);
    group.Area = group.Count * pi * phip * phip / 4;
    group.Utilisation = k / group.Count;
    return group;
}

// Stirrups come in pairs of legs: a count that is not whole goes up to the
// next even number.
CBarGroup CStatikk::SecondaryBarGroup(double force, double length) const
{
    CBarGroup group;
    const double k = 4 * force / (phis * phis * fyd * pi);
    group.Count = std::max(RoundBarCount(k), 2);
    group.Spacing = length / (group.Count / 2.0);
    group.Area = group.Count * pi * phis * phis / 4;
    group.Utilisation = k / group.Count;
    return group;
}

double CStatikk::SelectMandrelDiameter(double force1, double force2)
{
    if (m_nStandard != 0) {
        double diameter = 0;
        if (phip <= 0.020) {
            diameter = nsMandrels[MandrelIndexNS(phip)];
        } else {
            // A large bar: the mandrel that keeps the splitting stress under
            // the bend within the tensile strength of the concrete.
            const double force = std::max(force1, force2);
            const int bars = std::max(RoundUpCount(4 * force / (fyd * phip * phip * pi)), 1);
            double w = 2 * (c + phis + phip / 2);
            w = std::min(w, PrimaryBarGroup(m_x.T).Spacing);
            w = std::min(w, PrimaryBarGroup(m_y.T).Spacing);
            const double stress = 4 * force / (pi * bars * phip * phip);
            diameter = 0.4 * std::cos(pi / 4) * stress * phip * phip * (1 - phip / w) / (w * fct);
        }
        m_Res.ColumnValues[CItres::kdBend] = phip;
        return CheckMandrelNS3473(diameter);
    }

    const double tableDiameter = bbkMandrels[MandrelIndexBBK(phip)];
    const double margin = phip <= 0.012 ? 0.010 : 0.050;
    double bend = phip;
    if (tableDiameter <= bend + margin) {
        m_Res.ColumnValues[CItres::kdBend] = bend;
        return CheckMandrelBKR94(tableDiameter, 0);
    }
    // A larger bar in the bend, up to three sizes up.
    for (int pass = 0; pass < 4; ++pass) {
        bend = barSizes[NextBarSizeIndex(bend + (pass == 0 ? 0 : 0.001))];
        if (pass == 3 || bend > tableDiameter)
            break;
        if (tableDiameter <= bend + margin) {
            m_Res.ColumnValues[CItres::kdBend] = bend;
            return CheckMandrelBKR94(tableDiameter, 0);
        }
    }
    m_Res.ColumnValues[CItres::kdBend] = bend;
    const double room = std::min({c, PrimaryBarGroup(m_x.T).Spacing / 2, PrimaryBarGroup(m_y.T).Spacing / 2});
    const double diameter = phip * (0.028 * fyd / fct - 0.5) - 1.4142271248762552 * (room + phip / 2);
    return CheckMandrelBKR94(diameter, 0);
}

double CStatikk::CheckMandrelNS3473(double diameter)
{
    if (diameter > kLargestStandardMandrel) {
        Fail(CString("For stor dordiameter iht. NS 3473\r\nDordiameter = ") + DoubleToText(diameter * 1000, 0));
        return diameter;
    }
    return StandardMandrelAtOrAbove(diameter);
}

double CStatikk::CheckMandrelBKR94(double diameter, int mode)
{
    const double mm = diameter * 1000;
    for (std::size_t i = 0; i < std::size(kBkrMandrels); ++i) {
        const double bound = mode == 1 ? kBkrMandrels[i] : kBkrClassBounds[i];
        if (mm <= bound)
            return kBkrMandrels[i] / 1000;
    }
    Fail("For stor dordiameter iht. BKR94\r\nDordiameter > 570 mm");
    return 1.0;
}

void CStatikk::LimitMandrelToNode(int clearOnly)
{
    if (clearOnly != 0) {
        m_Res.MandrelFits = 0;
        return;
    }
    const double inner = std::min(hx, hy) - 2 * (c + phis + phip);
    double& diameter = m_Res.ColumnValues[CItres::kD];
    if (inner < diameter) {
        m_Res.MandrelFits = 0;
        m_Res.ColumnValues[CItres::kDTable] = diameter;
        diameter = inner;
    }
}
