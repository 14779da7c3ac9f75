// The secondary bars of the corbel: closed stirrups by the vertical model
// (the load shared between the strut and a vertical tie) or the horizontal
// model (horizontal stirrups across the splitting strut).
#include "programs/rozezud/model/CBeregnRozezud.h"

#include "programs/rozezud/model/CKonsRes.h"
#include "programs/rozezud/model/CorbelRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

double Degrees(double radians)
{
    return radians * 180 / kPi;
}

} // namespace

void CBeregnRozezud::DesignSecondary()
{
    z = d - x / 2;
    if (m_nCode == 2)
        SecondaryVertical();
    else
        SecondaryHorizontal();
}

// Step 1: the stirrups carry (aT / z - 1) Fd to the top, and the strut's
// splitting force.
void CBeregnRozezud::SecondaryVertical()
{
    const double x2 = X2(d);
    const double u1 = U1();
    const double stirrupForce = (aT / z - 1) * Fd;
    const double strutShare = std::max(Fd - stirrupForce, 0.0);

    double u = x * x / (2 * u0);
    double v = x2 * x2 / (2 * u1);
    if (u + v > a - u1 / 2)
        u = v = (a - u1 / 2) / 2;
    if (l - (aT - (u1 + u0) / 2 - v) < c)
        m_messages.Add("Ytre bøyle (vertikal sekundærarmering)\nmindre enn overdekningen (c) fra konsollende.");
    const double zone = std::max(aT - u1 / 2 - u0 / 2 - u - v, 0.0);

    const double angle = std::atan(z / aT);
    const double ePrime = strutShare / (fcd1 * b);
    const double root = d * d - 2 * ePrime * aT;
    const double dPrime = root >= 0 ? std::max(d - std::sqrt(root), 0.0001) : 0.0001;
    double strutForce = b * fcd1 * std::sqrt(dPrime * dPrime + ePrime * ePrime) / (4 * std::cos(kPi / 6));
    if (std::cos(angle) >= 1e-6)
        strutForce /= std::cos(angle);

    m_dTs = 2 * strutForce + stirrupForce;
    const double areaRequired = m_dTs / fsd;
    VerticalStirrups(zone, RoundBarCount(areaRequired / Aphis), stirrupForce);

    CKonsRes& res = *m_pRes;
    res.AsSecReq = areaRequired * 1e6;
    res.Ts = m_dTs / 1000;
    res.Fc = strutShare / 1000;
    res.C = fcd1 * b * x / 1000;
    res.D = std::sqrt(x * x + u0 * u0) * fcd1 * b / 1000;
    res.c3 = std::sqrt(x * x + u0 * u0) * 1000;
    res.x2 = x2 * 1000;
    res.c3s = std::sqrt(x2 * x2 + u1 * u1) * 1000;
    res.ShareU0 = Fd > 1e-7 ? u0 * stirrupForce / Fd * 1000 : 0;
    res.ShareU1 = Fd > 1e-7 ? u1 * stirrupForce / Fd * 1000 : 0;
    res.NodeU = u * 1000;
    res.NodeV = v * 1000;
    res.StirrupZone = zone * 1000;
    m_dStirrupZone = zone;
    m_dTheta = angle;
    res.theta = Degrees(angle);
}

// Step 2: horizontal stirrups take the splitting force of the strut, at
// least a fifth of the load.
void CBeregnRozezud::SecondaryHorizontal()
{
    const double x2 = X2(d);
    const double u1 = U1();
    m_dTheta = aT < 1e-6 ? kPi / 4 : std::atan(z / aT);
    const double strut = std::sqrt(x * x + u0 * u0) * fcd1 * b;
    double splitting = strut / (4 * std::cos(kPi / 6));
    if (std::sin(m_dTheta) >= 1e-6)
        splitting /= std::sin(m_dTheta);

    m_dTs = 2 * splitting;
    const double areaRequired = std::max(2 * splitting / fsd, 0.2 * Fd / fsd);
    HorizontalStirrups(RoundBarCount(areaRequired / Aphis));

    CKonsRes& res = *m_pRes;
    res.Ts = m_dTs / 1000;
    res.C = fcd1 * b * x / 1000;
    res.D = strut / 1000;
    res.c3 = std::sqrt(x * x + u0 * u0) * 1000;
    res.x2 = x2 * 1000;
    res.c3s = std::sqrt(x2 * x2 + u1 * u1) * 1000;
    res.theta = Degrees(m_dTheta);
    res.AsSecReq = areaRequired * 1e6;
}

// Step 3: legs per stirrup by the width, stirrups over the zone by the
// spacing rules, as many as fit three diameters apart.
void CBeregnRozezud::VerticalStirrups(double zone, int legs, double stirrupForce)
{
    const int perStirrup = std::max(RoundBarCount(2 * b / h), RoundBarCount(3.3333333333333335 * b));
    double spacing = 2 * ftd * d * b > stirrupForce ? 0.6 * z : 0.4 * z;
    spacing = std::min(spacing, 0.5);
    const int fit = std::max(WholePartCount(zone / (3 * phis)) + 1, 2);
    const int bySpacing = std::max(RoundUpCount(zone / spacing) + 1, 2);
    const int needed = RoundUpCount(static_cast<double>(legs) / perStirrup);
    m_nStirrupLegs = perStirrup;
    if (fit < needed) {
        m_messages.Add("For stort antall bøyler (vertikal sekundærrarmering).\nØk armeringsdimensjon og/eller konsollhøyde");
        m_nStirrups = needed;
        m_pRes->SecOk = 0;
    } else {
        m_nStirrups = std::max(needed, bySpacing);
        m_pRes->SecOk = 1;
    }
}

// Step 4: two legs a stirrup over the height between the strut and the
// primary bars.
void CBeregnRozezud::HorizontalStirrups(int legs)
{
    m_dStirrupHeight = std::min(d - x - X2(d) / 2, h - 2 * phis - x - BottomEdgeLevel() - phi / 2);
    const int fit = WholePartCount(m_dStirrupHeight / (3 * phis));
    const int bySpacing = RoundUpCount(std::min(m_dStirrupHeight / 0.15, 2.0));
    const int needed = RoundUpCount(legs / 2.0);
    m_nStirrupLegs = 2;
    if (fit < needed) {
        m_messages.Add("For stort antall bøyler (horisontal sekundærrarmering).\nØk armeringsdimensjon og/eller konsollhøyde");
        m_nStirrups = needed;
        m_pRes->SecOk = 0;
        return;
    }
    m_nStirrups = std::max(needed, bySpacing);
    if (Degrees(m_dTheta) < 30)
        m_messages.Add("Vinkelen theta mindre enn 30 grader.\nFagverksmodell inkompatibel.");
    else
        m_pRes->SecOk = 1;
}
