// The detailing of the corbel: the mandrel of the primary bars at the load
// end, the bar positions across the width and the bends, the anchorage
// length, the bar lengths and the end plate.
#include "programs/rozezud/model/CBeregnRozezud.h"

#include "programs/rozezud/model/CArmOptions.h"
#include "programs/rozezud/model/CKonsRes.h"
#include "programs/rozezud/model/CorbelRules.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

// Order of the standard solution: the secondary bars, the mandrel, the bar
// positions, the anchorage, the end plate, the bar lengths, the crack
// control, the results and the warnings.
void CBeregnRozezud::DetailStandard()
{
    DesignSecondary();
    MandrelAtLoadEnd();
    BarPositions();
    Anchorage();
    EndPlate();
    BarLengths();
    CrackControl();
    StoreStandardResults();
    StoreCommonResults();
    FinalWarnings();
}

void CBeregnRozezud::DetailTheoretical()
{
    DesignSecondary();
    BarLengths();
    m_pRes->spbt = 1;
    m_pRes->spb = 0;
    m_pRes->upb = 0;
    StoreCommonResults();
    // The level of the first vertical stirrup: the top edge of the top layer
    // less half a stirrup, from the layer levels of this solution.
    if (m_nCode == 2)
        m_pRes->SecFirstLevel = (m_dLevels[0] - phi / 2 - phis / 2) * 1000;
}

// Step 5: the bend at the load end must not split the cover (NS 3473 17.3.1).
void CBeregnRozezud::MandrelAtLoadEnd()
{
    m_dDo = 0;
    if (m_nAnchorage == 4)
        return;
    const double sigma = T / m_dAsTot;
    const double d0 = 2 * (phi / 2 + c);
    const double required = 0.4 * std::cos(kPi / 4) * phi * phi * (sigma / (d0 * ftd)) * (1 - phi / d0);
    m_dDo = ChooseLoadEndMandrel(required, m_pRes->Valid, m_messages);
}

// Step 6: positions of the sections of the top layer across the width, the
// inner width of the bends and the centre spacing of the top layer.
void CBeregnRozezud::BarPositions()
{
    std::fill(std::begin(m_pRes->BarPos), std::end(m_pRes->BarPos), 0.0);
    const int q1 = m_nLayers[0];
    const double w = FreeWidth();
    const double start = phi / 2 + c + Cs();
    switch (m_nAnchorage) {
    case 1:
        m_dDs = w - 2 * phi;
        m_pRes->BarPos[0] = start * 1000;
        m_pRes->BarPos[1] = (start + phi + m_dDs) * 1000;
        m_dSpacing = phi + m_dDs;
        break;
    case 2:
        HookPositions(q1, start);
        break;
    case 3: {
        m_dDs = 0;
        m_dSpacing = phi + (w - q1 * phi) / (q1 - 1);
        for (int i = 0; i < std::min(q1, 100); ++i)
            m_pRes->BarPos[i] = (start + i * m_dSpacing) * 1000;
        break;
    }
    default:
        HoopPositions(q1);
        break;
    }
    m_pRes->Ds = m_dDs * 1000;
}

// Hooks: pairs of legs with the gap g inside a hook and the bend D between
// hooks; a layer that is not full takes a larger bend while there is room.
void CBeregnRozezud::HookPositions(int q1, double start)
{
    const double w = FreeWidth();
    const int pairs = q1 / 2;
    auto gap = [&](double bend) { return (w - q1 * phi - (pairs - 1) * bend) / pairs; };
    double bend = 0.05;
    double g = gap(bend);
    if (q1 < m_nPerLayer && g >= 0.05) {
        while (g >= 2 * phi && bend <= 0.6 && bend <= g) {
            bend = StandardMandrelAtOrAbove(bend + 0.01);
            g = gap(bend);
        }
    }
    if (q1 < 4)
        bend = g - phi;
    double position = start;
    for (int i = 0; i < std::min(q1, 100); ++i) {
        if (i > 0)
            position += phi + (i % 2 == 1 ? g : bend);
        m_pRes->BarPos[i] = position * 1000;
    }
    m_dSpacing = std::min(g, bend) + phi;
    m_dDs = bend;
}

// S-shaped hoops: centred on the width, four diameters between the outer
// pairs, the bends between the inner ones.
void CBeregnRozezud::HoopPositions(int q1)
{
    const int j = (q1 - 2) / 2;
    if (q1 == m_nPerLayer) {
        m_dDs = 0.05;
    } else {
        const double room = (FreeWidth() - (2 * j + 10) * phi) / (2 * j - 1);
        if (room > kLargestStandardMandrel) {
            m_messages.Add(MandrelTooLargeText(room));
            m_pRes->Valid = 0;
            m_dDs = kLargestStandardMandrel;
        } else {
            m_dDs = StandardMandrelBelow(room);
        }
    }
    m_dHoopWidth = 2 * j * (m_dDs + phi) + 10 * phi - m_dDs;
    m_dSpacing = phi + m_dDs;

    double position = (b - m_dHoopWidth + phi) / 2;
    int count = 0;
    auto place = [&](double p) {
        if (count < 100)
            m_pRes->BarPos[count] = p * 1000;
        ++count;
    };
    place(position);
    place(position += phi);
    place(position += 4 * phi);
    while (count < q1)
        place(position += phi + m_dDs);
    place(position += 4 * phi);
    place(position += phi);
    m_pRes->BendCount = q1 + 2;
}

// Step 7: the anchorage length lf by NS 3473 12.8.1; bars side by side in
// the paired layers count as one bar of phi sqrt(2).
void CBeregnRozezud::Anchorage()
{
    m_dLf = 0;
    if (m_nAnchorage == 4)
        return;
    const double sigma = T / m_dAsTot;
    const double s = m_dSpacing;
    const bool secondLayer = m_nLayers[1] > 0;
    const bool thirdLayer = m_nLayers[2] > 0;
    double g = 0;
    double factor = 1.0;
    double de = phi;
    if (m_pOptions->PrimaryDiameter > 14 || !secondLayer || m_nAnchorage == 3) {
        g = std::min((s - phi) / 2, c);
        if (secondLayer)
            g = std::min(g, 3 * phi);
    } else {
        double side = (s - phi) / 2;
        if (thirdLayer)
            side = std::min(side, 3 * phi);
        g = std::min(side, c);
        factor = 0.7;
        de = phi * std::sqrt(2.0);
    }
    const double wide = std::max(9 * de, de + 6 * g);
    const double narrow = std::max(5 * de, de + 3 * g);
    double m = 1;
    if (s >= wide)
        m = 1.6;
    else if (s > narrow)
        m = (s - narrow) * 0.6 / std::max(wide - narrow, 1e-8) + 1;
    m_dLf = 3 * de + de * sigma * 0.1875 / (factor * m * (2 * g / (3 * de) + 1.0 / 3) * ftd * 1.4);
    if (m_dLf > 80 * de) {
        m_messages.Add(CString("Forankringslengde for stor ihht. NS3473 12.8.1\nForankringslengde = ") +
             DoubleToText(m_dLf * 1000, 0));
        m_pRes->Valid = 0;
        m_dLf = 80 * de + 0.001;
    }
}

// Step 8.
void CBeregnRozezud::BarLengths()
{
    const double coverSec = c + 0.008;
    CKonsRes& res = *m_pRes;
    res.CoverSec = coverSec * 1000;
    res.CoverPrim2 = c * 1000;
    if (m_bTheoretical) {
        res.BarLength = (l + ls - c - coverSec) * 1000;
        return;
    }
    const double endCover = m_nAnchorage == 3 ? phi / 2 : c;
    double length = l + ls - endCover - coverSec;
    if (m_nCode == 3 && m_nAnchorage != 4)
        length -= phis;
    res.BarLength = length * 1000;
    res.AnchorExtension = (m_dDo / 2 + phi + m_dLf) * 1000;
}

// Step 9: the end plate reaches beyond the layers by up to two diameters,
// within the nose.
void CBeregnRozezud::EndPlate()
{
    if (m_nAnchorage != 3)
        return;
    const double bottom = BottomEdgeLevel();
    double margin = std::min(m_dTopEdge, 2 * phi);
    if (m_dTopEdge > h1 - bottom)
        margin = h1 - bottom;
    m_pRes->PlateHeight = (bottom - m_dTopEdge + 2 * margin) * 1000;
}
