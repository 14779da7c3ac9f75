/*
 * Solves the column side first and the beam side second, then writes the stress field from both.
 * SolveFirstSide must run before SolveSecondSide, because the strut-angle solution of m_x takes
 * m_y.handOn as input. The polygons are written last, as they read the results of both sides.
 */
#include "programs/rozezud/model/Cpnp.h"

void Cpnp::SolveFirstSide()
{
    SolveByNodeMethod(m_y, false);
}

void Cpnp::SolveSecondSide()
{
    SolveByStrutAngle(m_x, true, m_y.handOn);
    CloseSecondSide();
    WriteStressFieldData();
}

// Ten polygons: the beam's resultant strut and its shear truss, the
// column's compression zone, strut and shear truss.
void Cpnp::WriteStressFieldData()
{
    const CNodeSide& x = m_x;
    const CNodeSide& y = m_y;
    const CNodePoint V1 = ColumnTruss(1), V2 = ColumnTruss(2), V3 = ColumnTruss(3);
    const double k = K();
    const double x0 = X0();
    // The fourth polygon links the two methods: its beam end uses the Ca and Cm points, its column
    // end Q[4] and Q[5].
    const CStressPolygon polygons[] = {
        {{{k, 0}, B(x.G1()), B(x.G2()), {k, x.y}}, x.sigma, x.sigma1},
        {{B(x.G1()), B(x.Cf()), B(x.Cm()), B(x.G2())}, x.sigma1, x.sigma2},
        {{B(x.Cf()), B(x.Ca()), B(x.Cm()), B(x.Cm())}, x.sigma2, x.sigma2},
        {{B(x.Ca()), C(y.Q[4]), C(y.Q[5]), B(x.Cm())}, x.sigma2, y.sigma1},
        {{C(y.Q[4]), C(y.Q[3]), C(y.Q[2]), C(y.Q[5])}, y.sigma1, y.sigma1},
        {{C(y.Q[3]), {0, x0}, {y.y, x0}, C(y.Q[2])}, y.sigma1, y.sigma},
        {{C(y.Q[2]), V2, V1, C(y.Q[2])}, y.sigma1, y.tau},
        {{C(y.Q[2]), V1, {y.d, x0 - y.Q[5].x}, C(y.Q[5])}, y.sigma1, y.tau},
        {{{k, x.d}, {k, x.d - (x.S() + x.u)}, {k - x.mq, x.d}, {k - x.mq, x.d}}, x.tau, x.tau},
        {{{y.y, x0}, V3, V2, C(y.Q[2])}, y.tau, y.tau},
    };
    const CNodePoint fan[] = {{k - x.Zs, x.d}, {k - x.Zs, x.d - x.aq}, C(y.Q[0]), C(y.Q[1])};
    WriteStressFieldWithShares(polygons, 10, fan, 4);
}
