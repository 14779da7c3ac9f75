// The primary bars of the standard solution: the iteration of the bar level
// and the layers of bar sections by anchorage type and bar diameter.
#include "programs/rozezud/model/CBeregnRozezud.h"

#include "programs/rozezud/model/CArmOptions.h"
#include "programs/rozezud/model/CKonsRes.h"
#include "programs/rozezud/model/CorbelRules.h"

#include <algorithm>
#include <cmath>

namespace {

// Weights of the layer levels in bar diameters below the top edge of the top
// layer: layers in pairs (two layers touching, then a gap of two diameters),
// the sixth taken at 9; or three layers three diameters apart.
const double kSixWeights[] = {0.5, 1.5, 4.5, 5.5, 8.5, 9};
const double kThreeWeights[] = {0.5, 3.5, 6.5};

} // namespace

// Step 4: from the bar level to the depth, the tie, the sections and their
// layers, and back to the mean level of the layers, until it repeats.
bool CBeregnRozezud::DesignStandard()
{
    double level = phi / 2 + phis + c;
    for (int pass = 0;; ++pass) {
        if (pass >= m_nIterationLimit)
            return FailLevelsUnsettled();
        if (!EffectiveDepth(level, d))
            return false;
        x = X(d);
        T = TieForce(x);
        if (!FormLayers(RoundSectionCount(T / fsd / Aphi, m_nAnchorage), d))
            return false;
        if (m_nLayerCount == 0)
            break;
        const double next = MeanLevel();
        if (next == level)
            break;
        level = next;
    }
    m_dAsTot = 0;
    for (int i = 0; i < kStandardLayers; ++i)
        m_dAsTot += m_nLayers[i] * Aphi;
    if (!Reclassify() || !CheckPrimaryCode())
        return false;
    StorePrimary(ColumnPressure(level));
    return true;
}

// Sections in a full layer; 0 for S-shaped hoops that do not fit.
int CBeregnRozezud::SectionsPerLayer() const
{
    const double w = FreeWidth();
    switch (m_nAnchorage) {
    case 1:
        return 2;
    case 2: {
        const int k = WholePartCount((w + 0.05) / (2 * phi + 0.025));
        return k - k % 2;
    }
    case 3:
        return WholePartCount((w + 2 * phi) / (3 * phi));
    default: {
        const int j = WholePartCount((w - 10 * phi + 0.05) / (2 * (phi + 0.05)));
        return j <= 0 ? 0 : 2 * j + 2;
    }
    }
}

// Step 5.
bool CBeregnRozezud::FormLayers(int sections, double depth)
{
    const bool hoops = m_nAnchorage == 4;
    if (hoops)
        sections = std::max(sections, 6);
    const int k = SectionsPerLayer();
    std::fill(m_nLayers, m_nLayers + kStandardLayers, 0);
    m_nLayerCount = 0;
    if (hoops && k == 0)
        return true;
    // Hooks or end plates need two sections side by side; a corbel too
    // narrow for them has no model here.
    if ((m_nAnchorage == 2 || m_nAnchorage == 3) && k < 2)
        return Fail("Bredde konsoll for liten for primærarmeringen!\nØk konsollbredde eller reduser armeringsdiameter");

    m_nPerLayer = k;
    m_bLayersExceeded = false;
    if (sections > 0) {
        // A single loop section still takes one layer.
        const int layers = m_nAnchorage == 1 ? std::max(sections / 2, 1) : (sections + k - 1) / k;
        const bool paired = hoops || (m_pOptions->PrimaryDiameter <= 14 && m_nAnchorage != 3);
        if (hoops)
            FillHoopLayers(sections, k, layers);
        else if (paired)
            FillLayers(sections, k, layers, 6, "For stort antall lag primærarmering!\nMaks 6 lag for diam. < 16 mm ");
        else if (m_nAnchorage == 3)
            FillLayers(sections, k, layers, 3, "For stort antall lag primærarmering!\nMaks 3 lag for endeplateforankring");
        else
            FillLayers(sections, k, layers, 3, "For stort antall lag primærarmering!\nMaks 3 lag for diam. > 14 mm ");
        PlaceLayers(depth, paired);
    } else {
        std::fill(m_dLevels, m_dLevels + kStandardLayers, 0.0);
    }
    for (int i = 0; i < kStandardLayers; ++i)
        m_pRes->LayerLevel[i] = m_dLevels[i] * 1000;
    // A limit that is exceeded in the arrangement that stands marks the
    // design, whether or not its message has been shown before.
    m_pRes->Valid = m_bLayersExceeded || (hoops && k < 4) ? 0 : 1;
    return true;
}

// Full layers and the rest (at least 2) in the last; beyond the most layers
// every layer is full and the limit is reported once.
void CBeregnRozezud::FillLayers(int sections, int perLayer, int layers, int maxLayers, LPCTSTR limitMessage)
{
    if (layers > maxLayers) {
        if (!m_bLayerMessageShown)
            m_messages.Add(limitMessage);
        m_bLayerMessageShown = true;
        m_bLayersExceeded = true;
        std::fill(m_nLayers, m_nLayers + maxLayers, perLayer);
        m_nLayerCount = maxLayers;
        return;
    }
    std::fill(m_nLayers, m_nLayers + layers - 1, perLayer);
    m_nLayers[layers - 1] = std::max(sections - (layers - 1) * perLayer, 2);
    m_nLayerCount = layers;
}

// S-shaped hoops lie in pairs of layers, the second of a pair two sections
// narrower unless the sections fill it.
void CBeregnRozezud::FillHoopLayers(int sections, int perLayer, int layers)
{
    const int rest = sections - (layers - 1) * perLayer;
    const int lastOfPair = rest < perLayer ? perLayer - 2 : perLayer;
    int* q = m_nLayers;
    switch (layers) {
    case 1: {
        const int v = (std::max(rest, 4) - 2) / 2;
        q[0] = 2 * v + 2;
        q[1] = 2 * v;
        m_nLayerCount = 2;
        break;
    }
    case 2:
        q[0] = perLayer;
        q[1] = lastOfPair;
        m_nLayerCount = 2;
        break;
    case 3:
    case 4:
        std::fill(q, q + 3, perLayer);
        q[3] = layers == 3 ? perLayer - 2 : lastOfPair;
        m_nLayerCount = 4;
        break;
    case 5:
    case 6:
        std::fill(q, q + 5, perLayer);
        q[5] = layers == 5 ? perLayer - 2 : lastOfPair;
        m_nLayerCount = 6;
        break;
    default:
        if (!m_bLayerMessageShown)
            m_messages.Add("For stort antall lag primærarmering!\nMaks 6 lag for S-bøyle");
        m_bLayerMessageShown = true;
        m_bLayersExceeded = true;
        std::fill(q, q + 6, perLayer);
        m_nLayerCount = 6;
        break;
    }
}

// The layers in pairs (phi, then 3 phi to the next pair) or three diameters
// apart, from the top edge of the top layer, which lies so that the bars'
// centre of gravity is at the effective depth.
void CBeregnRozezud::PlaceLayers(double depth, bool pairedLayers)
{
    const bool sixWeights = m_pOptions->PrimaryDiameter < 16 && m_nAnchorage != 3;
    const double* weights = sixWeights ? kSixWeights : kThreeWeights;
    double weighted = 0;
    double sections = 0;
    for (int i = 0; i < WeightCount(sixWeights); ++i) {
        weighted += weights[i] * m_nLayers[i];
        sections += m_nLayers[i];
    }
    m_dTopEdge = h - depth - (sections > 0 ? phi * weighted / sections : 0);

    std::fill(m_dLevels, m_dLevels + kStandardLayers, 0.0);
    double level = m_dTopEdge + phi / 2;
    for (int i = 0; i < m_nLayerCount; ++i) {
        if (i > 0) {
            const int layerNumber = i + 1;
            level += pairedLayers && layerNumber % 2 == 0 ? phi : 3 * phi;
        }
        m_dLevels[i] = level;
    }
}

int CBeregnRozezud::WeightCount(bool sixWeights) const
{
    return sixWeights ? 6 : 3;
}

// The mean level of the primary bars below the top.
double CBeregnRozezud::MeanLevel() const
{
    const bool sixWeights = m_pOptions->PrimaryDiameter <= 14 && m_nAnchorage != 3;
    const double* weights = sixWeights ? kSixWeights : kThreeWeights;
    double sum = 0;
    double sections = 0;
    for (int i = 0; i < WeightCount(sixWeights); ++i) {
        sum += m_nLayers[i] * (Cs() + c + weights[i] * phi);
        sections += m_nLayers[i];
    }
    return sum / sections;
}

// The level of the bottom edge of the lowest layer.
double CBeregnRozezud::BottomEdgeLevel() const
{
    if (m_nLayerCount <= 0)
        return m_dTopEdge;
    return m_dLevels[m_nLayerCount - 1] + phi / 2;
}
