/*
 * Solves both node sides in a single step and then writes the stress field. SolveSecondSide does
 * all the work of this class: the joint strut-angle solution fills m_x and m_y, the second side is
 * closed, and the drawing data is read from both.
 */
#include "programs/rozezud/model/Cpnn.h"

void Cpnn::SolveSecondSide()
{
    SolveBothByStrutAngle();
    CloseSecondSide();
    WriteStressFieldData();
}

// Nine polygons: the resultant struts of both sides and their shear
// trusses.
void Cpnn::WriteStressFieldData()
{
    const CNodeSide& x = m_x;
    const CNodeSide& y = m_y;
    const double k = K();
    const double x0 = X0();
    // Each entry has four corners and two stresses, so a triangle repeats a corner. The fourth
    // polygon joins the two sides, going from x.sigma2 to y.sigma2.
    const CStressPolygon polygons[] = {
        {{{k, 0}, B(x.G1()), B(x.G2()), {k, x.y}}, x.sigma, x.sigma1},
        {{B(x.G1()), B(x.Cf()), B(x.Cm()), B(x.G2())}, x.sigma1, x.sigma2},
        {{B(x.Cf()), B(x.Ca()), B(x.Cm()), B(x.Cm())}, x.sigma2, x.sigma2},
        {{B(x.Ca()), C(y.Ca()), C(y.Cm()), B(x.Cm())}, x.sigma2, y.sigma2},
        {{C(y.Ca()), C(y.Cf()), C(y.Cm()), C(y.Cm())}, y.sigma2, y.sigma2},
        {{C(y.Cf()), C(y.G1()), C(y.G2()), C(y.Cm())}, y.sigma2, y.sigma1},
        {{C(y.G1()), {0, x0}, {y.y, x0}, C(y.G2())}, y.sigma1, y.sigma},
        {{{k, x.d}, {k, x.d - (x.S() + x.u)}, {k - x.mq, x.d}, {k - x.mq, x.d}}, x.tau, x.tau},
        {{{y.d - (y.S() + y.u), x0}, {y.d, x0}, {y.d, x0 - y.mq}, {y.d, x0 - y.mq}}, y.tau, y.tau},
    };
    const CNodePoint fan[] = {{k - x.Zs, x.d}, {k - x.Zs, x.d - x.aq}, {y.d, x0 - y.Zs}, {y.d - y.aq, x0 - y.Zs}};
    WriteStressFieldWithShares(polygons, 9, fan, 4);
}
