#include "programs/rozezud/model/CNodeSide.h"

#include <cmath>

// The far corner of the resultant strut.
CNodePoint CNodeSide::Cf() const
{
    return {mq + hr * std::sin(gamma), nq + hr * std::cos(gamma)};
}

// Where the resultant strut meets the other side's tie.
CNodePoint CNodeSide::Ca() const
{
    return {au, nq + hr * std::cos(gamma)};
}

// The two edges of the strut from the compression zone.
CNodePoint CNodeSide::G1() const
{
    return {Zs + std::sin(alpha) * hp / 2, aq + std::cos(alpha) * hp / 2};
}

CNodePoint CNodeSide::G2() const
{
    return {Zs - std::sin(alpha) * hp / 2, aq - std::cos(alpha) * hp / 2};
}
