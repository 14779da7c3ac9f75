/*
 * Designs the bar layers of a section by trying a row of strain planes and interpolating between
 * the two whose moments enclose the one to carry. The setters only store, so they must have run
 * before Solve. Solve has PrepareConcrete turn the table values into a stress law, and SolvePlane
 * sums that law over the height through ConcreteStress. The results stay in members for the
 * getters; after a search that succeeds, KeepRecord copies input and results, and GetText makes
 * text of that copy on demand.
 */
#include "programs/rozezud/model/CDesCalcTools.h"

#include "programs/rozezud/model/Ns3473ConcreteTable.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// The factors scale the concrete table only. The steel values are used as given, so with mm and kN
// a yield strength of 500 MPa must arrive as 0.5.
void CDesCalcTools::SetUnits(double lengthUnit, double forceUnit)
{
    m_dLengthUnit = lengthUnit;
    m_dForceUnit = forceUnit;
}

void CDesCalcTools::SetConcrete(double concreteClass, double factor, double epsA)
{
    m_dClass = concreteClass;
    m_dMaterialFactor = factor;
    m_dEpsA = epsA;
}

void CDesCalcTools::SetSection(double type, double width, double height)
{
    m_dType = type;
    m_dWidth = width;
    m_dHeight = height;
}

void CDesCalcTools::SetReinforcement(double fy, double Es, double gsm, double epsU, double a, double Asu)
{
    m_dFy = fy;
    m_dEs = Es;
    m_dGsm = gsm;
    m_dEpsU = epsU;
    m_dA = a;
    m_dAsu = Asu;
}

void CDesCalcTools::SetForces(double M, double N, double V)
{
    m_dM = M;
    m_dN = N;
    m_dV = V;
}

int CDesCalcTools::Solve()
{
    const double fyd = m_dFy / m_dGsm;
    const double yieldStrain = m_dFy / m_dEs;
    const double d = m_dHeight - m_dA;
    const double dLayers = d - m_dA; // between the two layers

    // Both layers in tension: the force splits between them by the moment.
    const double h = m_dM / dLayers;
    const double n = m_dN / 2;
    // With N = 200 kN, M = 20 kNm and 400 mm between the layers, n = 100 and h = 50: the layers
    // take 150 and 50 kN. The concrete plays no part here, so its class is not yet looked at.
    if (n + h >= 0 && n - h >= 0) {
        m_dZ = dLayers;
        m_dAsTension = (n + h) / fyd;
        m_dAsOther = (n - h) / fyd;
        return 0;
    }
    // Written as a negated range so that a class that is not a number is refused too.
    if (!(m_dClass >= 15 && m_dClass <= 105))
        return 1;
    PrepareConcrete();

    // Planes 0 to 10 hold the tension layer at its ultimate strain while the face goes from 0 to
    // epsA; planes 11 to 21 hold the face at epsA while the tension strain falls to 0. The search
    // relies on this order.
    Plane planes[kPlanes];
    for (int i = 0; i <= 10; ++i)
        planes[i] = SolvePlane(m_dEpsU, i * m_dEpsA / 10);
    for (int i = 0; i <= 10; ++i)
        planes[11 + i] = SolvePlane(m_dEpsU - i * m_dEpsU / 10, m_dEpsA);

    // The moment to carry about the tension layer.
    const double J = m_dM - m_dN * dLayers / 2;
    const Plane& last = planes[kPlanes - 1];
    // Passing this test also guarantees that the loop below stops within the array, since the last
    // plane then reaches J.
    if (last.moment < J) {
        m_dAsTension = (n - h) / last.compressionLayerStress;
        m_dAsOther = (n + h) / last.compressionLayerStress;
        m_dZ = m_dHeight / 2;
        return 4;
    }

    int reached = 0;
    while (planes[reached].moment < J)
        ++reached;
    double C = planes[reached].force;
    double tensionStrain = planes[reached].tensionStrain;
    if (reached > 0) {
        const Plane& before = planes[reached - 1];
        const Plane& after = planes[reached];
        // The plane before lies below J and this one does not, so the divisor is positive. Moments
        // of 80 and 120 with J = 90 give a share of 0.25.
        const double share = (J - before.moment) / (after.moment - before.moment);
        C = before.force + share * (after.force - before.force);
        tensionStrain = before.tensionStrain + share * (after.tensionStrain - before.tensionStrain);
    }
    const double layerStress = tensionStrain >= yieldStrain ? fyd : tensionStrain * m_dEs / m_dGsm;
    // Equilibrium of the section: the tension layer balances the compression and the outer normal
    // force. C = 300 kN and N = -100 kN leave 200 kN, which at 0.4 kN/mm2 needs 500 mm2.
    m_dAsTension = (C + m_dN) / layerStress;
    m_dAsOther = m_dAsu; // the given layer
    // No compression at all (a moment the first plane already carries): the
    // arm between the layers.
    m_dZ = C > 0 ? J / C : dLayers;
    KeepRecord();
    return 0;
}

bool CDesCalcTools::PrepareConcrete()
{
    Ns3473ConcreteRow row;
    if (!LookUpNs3473Concrete(m_dClass, row))
        return false;
    // Turns MPa into the caller's units: for mm and kN the factor is 0.001, and 25 MPa becomes
    // 0.025 kN/mm2.
    const double g = m_dLengthUnit * m_dLengthUnit / m_dForceUnit;
    m_dFcn = row.fcn * g;
    m_dFtk = row.ftk * g;
    m_dFtn = row.ftn * g;
    // The power and the peak strain take the unscaled MPa value, because both formulas hold for
    // MPa only. For 25 MPa the peak strain is -(0.1 + 1.9) / 1000 = -0.002.
    m_dEcn = 10000 * std::pow(row.fcn, 0.3) * g;
    m_dEco = -(0.004 * row.fcn + 1.9) * 0.001;
    m_dK = m_dEco / (-m_dFcn / m_dEcn);
    m_dEcu = (2.5 * m_dK - 1.5) * (-m_dFcn / m_dEcn);
    m_dE06 = -0.6 * m_dFcn / m_dEcn;
    m_dKr = (m_dK - 0.6) / (m_dK - 1);
    return true;
}

double CDesCalcTools::ConcreteStress(double strain) const
{
    const double gm = m_dMaterialFactor;
    if (strain > 0)
        return 0;
    if (strain > m_dE06)
        return strain * m_dEcn / gm;
    if (strain >= m_dEco) {
        // The base is 0 at 0.6 fcn, where the curve meets the straight line, and 1 at the peak
        // strain, where the sum becomes -fcn. Changing one branch alone would break these joints.
        const double base = (strain * m_dEcn / m_dFcn + 0.6) / (0.6 - m_dK);
        return (m_dFcn * (std::pow(base, m_dKr) * (m_dK - 1)) + strain * m_dEcn) / gm;
    }
    return -m_dFcn / gm;
}

CDesCalcTools::Plane CDesCalcTools::SolvePlane(double tensionStrain, double faceStrain) const
{
    const double d = m_dHeight - m_dA;
    // Heights count from the tension face: the line passes through tensionStrain at the tension
    // layer and through faceStrain at the opposite face, not at the other layer.
    auto strainAt = [&](double y) { return tensionStrain + (faceStrain - tensionStrain) * (y - m_dA) / d; };

    double force = 0;
    double moment = 0;
    if (m_dType == 1) {
        const double strip = m_dHeight / kStrips;
        for (int i = 0; i < kStrips; ++i) {
            // Each strip is taken at its middle: a height of 500 gives strips of 12.5 with centres
            // at 6.25, 18.75 and so on.
            const double y = (i + 0.5) * strip;
            const double stripForce = ConcreteStress(strainAt(y)) * m_dWidth * strip;
            force += stripForce;
            moment += stripForce * (y - m_dA);
        }
    }
    const double fyd = m_dFy / m_dGsm;
    // Compression is cut off at yield: with fyd = 400, a strain of -0.003 at Es / gsm = 160000
    // would give -480 and is held at -400.
    const double layerStress = std::max(-fyd, strainAt(m_dHeight - m_dA) * m_dEs / m_dGsm);
    force += layerStress * m_dAsu;
    moment += layerStress * m_dAsu * (m_dHeight - 2 * m_dA);
    // Force and moment change sign here so that Solve can count compression as positive; the layer
    // stress keeps its own sign, negative in compression.
    return Plane{tensionStrain, -force, -moment, layerStress};
}

void CDesCalcTools::KeepRecord()
{
    // The order must match the keys in BuildText, which pairs the two arrays by index alone.
    const double values[kRecordValues] = {m_dLengthUnit, m_dForceUnit, m_dEpsA, m_dFcn, m_dFtk, m_dFtn, m_dEcn,
                                          m_dEco, m_dEcu, m_dE06, m_dK, m_dKr, m_dMaterialFactor, m_dType,
                                          m_dWidth, m_dHeight, m_dFy, m_dEs, m_dGsm, m_dEpsU, m_dA, m_dAsu,
                                          m_dAsTension, m_dZ, m_dM, m_dN, m_dV};
    std::copy(std::begin(values), std::end(values), m_record);
    m_bTextWritten = false;
}

const CString& CDesCalcTools::GetText() const
{
    // The flag starts out true, so before any record is kept this returns an empty text. Later
    // setter calls do not alter the text, which is built from the copied values.
    if (!m_bTextWritten) {
        BuildText();
        m_bTextWritten = true;
    }
    return m_strText;
}

void CDesCalcTools::BuildText() const
{
    // The keys of the record's lines, in the order of its values, and the
    // heading before each group.
    static const char* const keys[kRecordValues] = {
        "uni[0] = l-unit               :  ", "uni[1] = f-unit               :  ",
        "con[2] = eps-a                :  ", "cmp[0] = fcn                  :  ",
        "cmp[1] = ftk                  :  ", "cmp[2] = ftn                  :  ",
        "cmp[3] = Ecn                  :  ", "cmp[4] = epo                  :  ",
        "cmp[5] = epu                  :  ", "cmp[6] = ep6                  :  ",
        "cmp[7] = emm                  :  ", "cmp[8] = exp                  :  ",
        "cmp[9] = gcm                  :  ", "dim[0] = type                 :  ",
        "dim[1] = width                :  ", "dim[2] = height               :  ",
        "rei[0] = fy                   :  ", "rei[1] = Es                   :  ",
        "rei[2] = gsm                  :  ", "rei[3] = eps-u                :  ",
        "rei[4] = a                    :  ", "rei[5] = Asu                  :  ",
        "rei[6] = Asl                  :  ", "rei[7] = z                    :  ",
        "fom[0] = M                    :  ", "fom[1] = N                    :  ",
        "fom[2] = V                    :  "};
    struct Heading {
        int before;
        const char* text;
    };
    // Each number is the index of the value that the heading precedes: 13 is the section type, 16
    // is fy. Inserting a value means shifting the ones after it.
    static const Heading headings[] = {
        {2, "Concrete properties"}, {13, "Geometri"}, {16, "Reinforcement properties"}, {24, "Forces"}};

    m_strText = "Lengt and Force units mm,N = 1\r\n";
    for (int i = 0; i < kRecordValues; ++i) {
        for (const Heading& heading : headings) {
            if (heading.before == i) {
                m_strText += heading.text;
                m_strText += "\r\n";
            }
        }
        CString line;
        line.Format("%s%g\r\n", keys[i], m_record[i]);
        m_strText += line;
    }
}
