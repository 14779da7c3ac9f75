/*
 * Brings a corbel result record to its empty state, both when it is created and when old results
 * are dropped.
 */
#include "programs/rozezud/model/CKonsRes.h"

#include <algorithm>
#include <iterator>

// Reset sets the layer count to 0, so the 6 must come after it. A new record thus has six layers
// without bars, a reset one has none.
CKonsRes::CKonsRes()
{
    Reset();
    LayerCount = 6;
}

void CKonsRes::Reset()
{
    AsReq = AsTot = 0;
    std::fill(std::begin(BarsInLayer), std::end(BarsInLayer), 0);
    std::fill(std::begin(BarPos), std::end(BarPos), 0.0);
    std::fill(std::begin(LayerLevel), std::end(LayerLevel), 0.0);
    LayerCount = 0;
    PlateEdgeGap = 0;
    BendCount = 0;
    Valid = 1;
    BarLength = AnchorExtension = AnchorLength = ColumnPressure = 0;
    T = sp = 0;
    // This is the divisor in upb = spb / spbt, so it starts at 1 and not 0.
    spbt = 1;
    spb = upb = up = 0;
    CoverPrim = PlateHeight = CoverPrim2 = CoverSec = 0;
    Do = Ds = TopLayerLevel = 0;
    sc = uc = 0;
    AsSecReq = AsSecTot = 0;
    StirrupLegs = Stirrups = 0;
    SecSpacingB = SecSpacing = 0;
    Ts = Fc = ss = us = 0;
    StirrupZone = NodeU = NodeV = SecFirstLevel = 0;
    ModelName.Empty();
    SecMinSpacing = 0;
    SecOk = 1;
    C = D = 0;
    u0 = x = c3 = u1 = x2 = c3s = 0;
    ShareU1 = ShareU0 = 0;
    a1 = z = d = theta = Unused = 0;
    ResultCode = 0;
    psi = e = 0;
    Message.Empty();
    Calculated = false;
}
