// The anchorage lengths of the frame corner's bars: the primary bars,
// bent round the mandrel at the corner, and the diagonal bars of a corner
// moment that is positive.
#include "programs/rozezud/model/CBeregnRamme.h"

#include "programs/rozezud/model/CArmOptions.h"
#include "programs/rozezud/model/CRammeDoc.h"
#include "programs/rozezud/model/NumberText.h"

#include "platform/base/CString.h"

#include <algorithm>
#include <cmath>

// The design bond strength for bars at the centre spacing s: better bond
// between bars that lie far apart (m = 1 to 1.6), limited to k fct.
double CBeregnRamme::BondStrength(double spacing) const
{
    const double phi = m_pOptions->PrimaryDiameter / 1000.0;
    const double c = m_pOptions->Cover / 1000;
    const double fct = m_Itres.ColumnValues[CItres::kfct];
    // The smaller of half the clear gap between bars and the cover governs. At zero spacing g is
    // -phi/2, which brings the bracket in the return value to about zero, and Anchorage then
    // treats the bond as missing.
    const double g = std::min((spacing - phi) / 2, c);
    const double wide = std::max(9 * phi, phi + 6 * g);
    const double narrow = std::max(5 * phi, phi + 3 * g);
    double m = 1;
    // With phi 0.016, cover 0.030 and spacing 0.151, g is 0.030, wide 0.196 and narrow 0.106, so m
    // = 1 + 0.6 * 0.045 / 0.090 = 1.3.
    if (spacing >= wide)
        m = 1.6;
    else if (spacing > narrow)
        m = 1 + 0.6 * (spacing - narrow) / std::max(wide - narrow, 1e-8);
    const double k = m_bNS3473 != 0 ? 2.8 : 2.1;
    // The same bar gives 0.98 * 1.3 * (1.25 + 0.33) = 2.02 fct, under both limits; with m = 1.6 it
    // would be 2.48 fct, which is cut to 2.1 unless NS 3473 applies.
    return std::min(0.7 * 1.4 * m * (2 * g / (3 * phi) + 1.0 / 3) * fct, k * fct);
}

// Mode 1: the primary bars; mode 0: the diagonal bars. Lengths in metres.
void CBeregnRamme::Anchorage(int mode)
{
    CItres& r = m_Itres;
    // Mandrel, strengths, spacings, forces and counts are read from the stored results, so they
    // must be in place before the call.
    const double D = r.ColumnValues[CItres::kD];
    const double fyd = r.ColumnValues[CItres::kfyd];
    const double fce = r.ColumnValues[CItres::kfce];
    const double fct = r.ColumnValues[CItres::kfct];
    // fce enters no length; when it is about zero the method leaves the stored lengths as they
    // were and adds no message.
    if (fce < 1e-5)
        return;
    const double phi = m_pOptions->PrimaryDiameter / 1000.0;
    const double phis = m_pOptions->SecondaryDiameter / 1000.0;
    const double c = m_pOptions->Cover / 1000;
    const double hx = m_pDoc->hx / 1000;
    const double hy = m_pDoc->hy / 1000;
    const bool ns = m_bNS3473 != 0;

    const double fbdX = BondStrength(r.ColumnValues[mode == 1 ? CItres::kccx : CItres::kcc45]);
    const double fbdY = BondStrength(r.ColumnValues[mode == 1 ? CItres::kccy : CItres::kcc45y]);
    // A bond strength that is not above 0.001 MPa gives the longest lengths
    // of the rules (its full lengths lie beyond 80 diameters).
    const bool bond = fbdX > 1000 && fbdY > 1000;
    const double straight = ns ? 3 * phi : 0;
    const double A = pi * phi * phi / 4;
    // Two quarter turns along the bar axis, radius (phi + D) / 2: phi 0.016 and D 0.100 give 0.182
    // m.
    const double bendLength = pi * (phi + D) / 2;

    if (mode == 0) {
        double L45x = 81 * phi;
        double L45y = 81 * phi;
        if (bond) {
            // Bond over the bar's surface must balance its stress: 300 MPa at a bond of 3 MPa and
            // phi 0.016 needs 0.016 * 300 / 12 = 0.4 m.
            L45x = straight + phi * (r.NodeValues[CItres::kF45] / r.As45) / (4 * fbdX);
            L45y = straight + phi * (r.BeamValues[CItres::kF45y] / r.As45y) / (4 * fbdY);
        }
        r.BeamValues[CItres::kls] = L45x;
        r.ColumnValues[CItres::kls45y] = L45y;
        // Mode 1 writes klx and kly as well, so the later of two calls decides what they hold.
        r.BeamValues[CItres::klx] = bendLength + L45x;
        r.ColumnValues[CItres::kly] = bendLength + L45y;
        return;
    }

    // Force per bar; a direction without bars gets zero instead of a division by zero.
    const double Fx = r.Nx > 0 ? r.NodeValues[CItres::kFsdx] / r.Nx : 0;
    const double Fy = r.Ny > 0 ? r.BeamValues[CItres::kFsdy] / r.Ny : 0;
    // Straight part between the two bends: hx 0.4, cover 0.030, phis 0.010, phi 0.016 and D 0.100
    // leave 0.188 m. In a small section the bends meet and it is held at zero.
    const double E = std::max(hx - 2 * (phi / 2 + phis + c) - D - phi, 0.0);
    const double u = std::max(hy - 2 * (phi / 2 + phis + c) - D - phi, 0.0);
    // Past the second bend the leg runs in the other direction, so Lx is measured against hy and
    // Ly against hx.
    const double roomInColumn = hy - c - phis - phi - D / 2;
    const double roomInBeam = hx - c - phis - phi - D / 2;
    // What one bend carries: under NS 3473 a quarter of the bar's design yield force, otherwise a
    // force set by fct.
    const double endForce = ns ? pi * phi * phi * fyd / 16 : 15 * pi * phi * phi * fct;
    double Lx = straight + 81 * phi;
    double Ly = straight + 81 * phi;
    if (bond) {
        // Force left for the leg after two bends and the bond along the straight part; a negative
        // rest means the leg needs no bond length.
        const double restX = std::max(Fx - (2 * endForce + pi * phi * fbdX * E), 0.0);
        const double restY = std::max(Fy - (2 * endForce + pi * phi * fbdY * u), 0.0);
        const double lxRest = phi * (restX / A) / (4 * fbdX);
        const double lyRest = phi * (restY / A) / (4 * fbdY);
        const double fullX = phi * (Fx / A) / (4 * fbdX);
        const double fullY = phi * (Fy / A) / (4 * fbdY);
        const double rx = std::max(fullX - 2 * (phi + D) * pi / 4 - E, 0.0);
        const double ry = std::max(fullY - 2 * (phi + D) * pi / 4 - u, 0.0);
        // One direction meeting the condition switches both to the rest lengths. With the bar
        // above at 300 MPa, bond 3 MPa and fyd 435 MPa under NS 3473, fullX is 0.4 and rx 0.030,
        // while the bends and straight part carry 72 kN of 60 kN, so lxRest is 0 and Lx is just 3
        // phi.
        if (rx >= lxRest || ry >= lyRest || fullX > 80 * phi || fullY > 80 * phi) {
            Lx = straight + lxRest;
            Ly = straight + lyRest;
        } else {
            Lx = straight + rx;
            Ly = straight + ry;
        }
    }
    // Too long a leg only adds a message; the length is stored uncut, next to the room it was
    // compared with.
    if (Lx > roomInColumn)
        m_messages.Add(CString("Nødvendig forankringslengde iht. aktuell standard for stor i bjelkesnitt\nOverskridelse = ") +
             DoubleToText((Lx - roomInColumn) * 1000, 0) + " mm");
    if (Ly > roomInBeam)
        m_messages.Add(CString("Nødvendig forankringslengde iht. aktuell standard for stor i søylesnitt\nOverskridelse = ") +
             DoubleToText((Ly - roomInBeam) * 1000, 0) + " mm");
    r.BeamValues[CItres::kLegX] = Lx;
    r.BeamValues[CItres::kRoomX] = roomInColumn;
    r.ColumnValues[CItres::kLegY] = Ly;
    r.ColumnValues[CItres::kRoomY] = roomInBeam;
    r.BeamValues[CItres::klx] = bendLength + Lx + E;
    r.ColumnValues[CItres::kly] = bendLength + Ly + u;
}
