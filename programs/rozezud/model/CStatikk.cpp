// The frame-node analysis: preparation, section forces and the share of a
// stress in the range of the stress field.
#include "programs/rozezud/model/CStatikk.h"

#include "programs/rozezud/model/CArmOptions.h"
#include "programs/rozezud/model/CCmat.h"
#include "programs/rozezud/model/CRammeDoc.h"
#include "programs/rozezud/model/CRmat.h"


#include <algorithm>
#include <cmath>

namespace {

// A corner force of less than 1 N (or 1 N m) counts as 1 of its sign, and
// nothing counts as positive: every force has a direction.
double AwayFromZero(double value)
{
    if (value >= 0 && value <= 1)
        return 1.0;
    if (value >= -1 && value < 0)
        return -1.0;
    return value;
}

} // namespace

CStatikk::CStatikk()
{
    m_x.beta = m_y.beta = 0.785398;
}

CStatikk::~CStatikk() = default;

void CStatikk::Fail(LPCTSTR text)
{
    if (Failed())
        return;
    m_Res.Failed = 1;
    m_messages.Add(text);
}

void CStatikk::Prepare(CRammeDoc* input, CArmOptions* options, CCmat* concrete, CRmat* steel, int standard,
                       double gn)
{
    if (input == nullptr || options == nullptr || concrete == nullptr || steel == nullptr)
        return;
    m_pInput = input;
    m_pOptions = options;
    hx = input->hx / 1000;
    hy = input->hy / 1000;
    b = input->b / 1000;
    c = options->Cover / 1000;
    phip = options->PrimaryDiameter / 1000.0;
    phis = options->SecondaryDiameter / 1000.0;
    m_x.h = hx;
    m_y.h = hy;
    m_nStandard = standard;

    m_strGrade = steel->Name;
    m_dGrade = steel->Grade;
    m_bB500C = m_strGrade == "B500C" ? 1 : 0;
    m_bK400TE = m_bK500 = m_bKs60S = 0;
    if (m_strGrade == "K400TE")
        m_bK400TE = 1;
    else if (m_strGrade == "K500")
        m_bK500 = 1;
    else if (m_strGrade == "Ks60S")
        m_bKs60S = 1;

    // Design strengths: NS 3473 takes the material factors as they are, BBK
    // 94 multiplies them by the safety-class factor.
    const double gammaN = m_nStandard != 0 ? 1.0 : gn;
    const double gammaC = concrete->gc >= 1e-8 && gammaN >= 1e-8 ? gammaN * concrete->gc : 1.0;
    const double gammaS = steel->gs >= 1e-9 && gammaN >= 1e-8 ? gammaN * steel->gs : 1.0;
    fce = concrete->fcn * 1e6 / gammaC;
    fct = concrete->ftn * 1e6 / gammaC;
    fyd = std::min(steel->fsy, steel->Es * steel->epm) * 1e6 / gammaS;
    m_Res.NodeValues[CItres::kfydMPa] = fyd * 1e-6;
    // The struts of the node work at a reduced strength.
    fce *= m_nStandard != 0 ? 0.9 : 0.8;
    m_Res.ColumnValues[CItres::kfyd] = fyd;
    m_Res.ColumnValues[CItres::kfce] = fce;
    m_Res.ColumnValues[CItres::kfct] = fct;

    ReadCornerForces();
    m_x.d = hx - c - phis - phip / 2;
    m_y.d = hy - c - phis - phip / 2;

    // The lever arms of the two sections as the section design found them.
    m_x.z = input->zx / 1000;
    m_y.z = input->zy / 1000;
    if (!(m_x.z >= 0.001) || !(m_y.z >= 0.001)) {
        m_Res.Failed = 1;
        m_messages.Add("Konvergens ikke oppnådd!");
        return;
    }
    m_x.e = hx / 2 - c - phis - phip / 2;
    m_y.e = hy / 2 - c - phis - phip / 2;
    ComputeSectionDistances();
    ComputeSectionForces();
    m_x.beta = m_y.beta = truss3 = 0.785398;
    FillTables();
}

void CStatikk::ReadCornerForces()
{
    M = AwayFromZero(m_pInput->M1 * 1000);
    V = AwayFromZero(m_pInput->V1 * 1000);
    N = AwayFromZero(m_pInput->N1 * 1000);
}

// The sections lie a lever arm (at 45 degrees) and the other member's tie
// offset away from the node.
void CStatikk::ComputeSectionDistances()
{
    const double t = std::tan(pi * 0.25);
    ax = m_x.z * t + m_y.e;
    ay = m_y.z * t + m_x.e;
}

// The beam section carries the corner shear as its shear and the corner
// normal force as its normal force; the column the other way round.
void CStatikk::ComputeSectionForces()
{
    if (M >= 1e-5) {
        Ms = M;
        Ns = N;
        Vs = V;
        m_x.M = M - V * ax;
        m_x.V = std::fabs(V);
        m_x.N = N;
        m_y.M = M - N * ay;
        m_y.V = std::fabs(N);
        m_y.N = V;
        if (m_x.M <= -1e-5 || m_y.M <= -1e-5)
            Fail("Negativt moment i snitt - beregning foretas ikke!");
    } else if (M <= -1e-5) {
        Ms = M;
        Ns = -N;
        Vs = -V;
        m_x.M = std::fabs(M) - V * hy / 2;
        m_x.V = std::fabs(V);
        m_x.N = N;
        m_y.M = std::fabs(M) + N * hx / 2;
        m_y.V = std::fabs(N);
        m_y.N = -V;
        if (m_x.M <= -1e-5 || m_y.M <= -1e-5)
            Fail("Positivt moment i snitt - beregning foretas ikke!");
    }
}

void CStatikk::UpdateSectionForces(CRammeDoc* input)
{
    m_pInput = input;
    ReadCornerForces();
    pi = 3.141592654;
    ComputeSectionDistances();
    ComputeSectionForces();
}

// The share runs from low at the smallest value of the list to high at the
// largest, so that the colours of the stress field follow the legend, which
// runs from the smallest to the largest stress.
double CStatikk::ScaleValue(double value, const double* values, int count, double low, double high)
{
    if (count <= 0)
        return 0.0;
    if (low > high)
        return -1.0;
    if (high > 1)
        return 1.0;
    double smallest = 1e8;
    double largest = -1e8;
    for (int i = 0; i < count; ++i) {
        smallest = std::min(smallest, values[i]);
        largest = std::max(largest, values[i]);
    }
    m_Res.ScaleMin = smallest;
    m_Res.ScaleMax = largest;
    if (largest - smallest > 1e-8)
        return low + (value - smallest) * (high - low) / (largest - smallest);
    return 0.0;
}
