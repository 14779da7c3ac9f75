/*
 * Solves the beam side first and the column side second, then writes the stress field from both.
 * The order is fixed by m_x.handOn, which the strut-angle solution of m_y takes as input. The
 * polygons need both sides solved and are therefore written after the second side is closed.
 */
#include "programs/rozezud/model/Cppn.h"

void Cppn::SolveFirstSide()
{
    SolveByNodeMethod(m_x, true);
}

void Cppn::SolveSecondSide()
{
    SolveByStrutAngle(m_y, false, m_x.handOn);
    CloseSecondSide();
    WriteStressFieldData();
}

// Ten polygons: the beam's compression zone, strut and shear truss, the
// column's resultant strut and its shear truss.
void Cppn::WriteStressFieldData()
{
    const CNodeSide& x = m_x;
    const CNodeSide& y = m_y;
    const bool branch = x.d / 2 > x.u;
    const CNodePoint H1 = BeamTruss(1, branch), H2 = BeamTruss(2, branch), H3 = BeamTruss(3, branch);
    const double k = K();
    const double x0 = X0();
    // The third polygon links the two methods, from Q[4] and Q[5] on the beam side to Ca and Cm on
    // the column side.
    const CStressPolygon polygons[] = {
        {{{k, 0}, B(x.Q[3]), B(x.Q[2]), {k, x.y}}, x.sigma, x.sigma1},
        {{B(x.Q[3]), B(x.Q[4]), B(x.Q[5]), B(x.Q[2])}, x.sigma1, x.sigma1},
        {{B(x.Q[4]), C(y.Ca()), C(y.Cm()), B(x.Q[5])}, x.sigma1, y.sigma2},
        {{C(y.Ca()), C(y.Cf()), C(y.Cm()), C(y.Cm())}, y.sigma2, y.sigma2},
        {{C(y.Cf()), C(y.G1()), C(y.G2()), C(y.Cm())}, y.sigma2, y.sigma1},
        {{C(y.G1()), {0, x0}, {y.y, x0}, C(y.G2())}, y.sigma1, y.sigma},
        {{B(x.Q[5]), {k - x.Q[2].x, x.d}, H1, B(x.Q[2])}, x.sigma1, x.tau},
        {{B(x.Q[2]), H1, H2, B(x.Q[2])}, x.sigma1, x.tau},
        {{B(x.Q[2]), H2, H3, {k, x.y}}, x.tau, x.tau},
        {{{y.d - (y.S() + y.u), x0}, {y.d, x0}, {y.d, x0 - y.mq}, {y.d, x0 - y.mq}}, y.tau, y.tau},
    };
    const CNodePoint fan[] = {B(x.Q[0]), B(x.Q[1]), {y.d, x0 - y.Zs}, {y.d - y.aq, x0 - y.Zs}};
    WriteStressFieldWithShares(polygons, 10, fan, 4);
}
