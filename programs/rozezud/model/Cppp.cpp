/*
 * Solves the beam side and then the column side, both by the node method, and writes the stress
 * field once the second side is closed. Unlike a strut-angle solution, the second solve is passed
 * no handOn value. The polygons combine results of m_x and m_y, so both solve steps must come
 * first.
 */
#include "programs/rozezud/model/Cppp.h"

void Cppp::SolveFirstSide()
{
    SolveByNodeMethod(m_x, true);
}

void Cppp::SolveSecondSide()
{
    SolveByNodeMethod(m_y, false);
    CloseSecondSide();
    WriteStressFieldData();
}

// Eleven polygons: the compression zones and struts of both sides, the
// stirrup fans and the shear trusses.
void Cppp::WriteStressFieldData()
{
    const CNodeSide& x = m_x;
    const CNodeSide& y = m_y;
    const bool branch = x.S() > x.u;
    const CNodePoint H1 = BeamTruss(1, branch), H2 = BeamTruss(2, branch), H3 = BeamTruss(3, branch);
    const CNodePoint V1 = ColumnTruss(1), V2 = ColumnTruss(2), V3 = ColumnTruss(3);
    const double k = K();
    const double x0 = X0();
    // The third polygon joins the sides through Q[4] and Q[5] of each. Triangles repeat a corner
    // to fill the four places.
    const CStressPolygon polygons[] = {
        {{{k, 0}, B(x.Q[3]), B(x.Q[2]), {k, x.y}}, x.sigma, x.sigma1},
        {{B(x.Q[3]), B(x.Q[4]), B(x.Q[5]), B(x.Q[2])}, x.sigma1, x.sigma1},
        {{B(x.Q[4]), C(y.Q[4]), C(y.Q[5]), B(x.Q[5])}, x.sigma1, y.sigma1},
        {{C(y.Q[4]), C(y.Q[3]), C(y.Q[2]), C(y.Q[5])}, y.sigma1, y.sigma1},
        {{C(y.Q[3]), {0, x0}, {y.y, x0}, C(y.Q[2])}, y.sigma1, y.sigma},
        {{B(x.Q[5]), {k - x.Q[2].x, x.d}, H1, B(x.Q[2])}, x.sigma1, x.tau},
        {{B(x.Q[2]), H1, H2, B(x.Q[2])}, x.sigma1, x.tau},
        {{C(y.Q[2]), V2, V1, C(y.Q[2])}, y.sigma1, y.tau},
        {{C(y.Q[2]), V1, {y.d, x0 - y.Q[2].x}, C(y.Q[5])}, y.sigma1, y.tau},
        {{B(x.Q[2]), H2, H3, {k, x.y}}, x.tau, x.tau},
        {{{y.y, x0}, V3, V2, C(y.Q[2])}, y.tau, y.tau},
    };
    const CNodePoint fan[] = {B(x.Q[0]), B(x.Q[1]), C(y.Q[0]), C(y.Q[1])};
    // The counts 11 and 4 must follow any change to the two arrays.
    WriteStressFieldWithShares(polygons, 11, fan, 4);
}
