// The theoretical solution of the primary bars: an end plate, as many
// sections in a layer as the document allows and as many layers as the tie
// needs, the layers LayerSpacing apart.
#include "programs/rozezud/model/CBeregnRozezud.h"

#include "programs/rozezud/model/CKonsRes.h"
#include "programs/rozezud/model/CorbelRules.h"

#include <algorithm>
#include <iterator>

// Step 6.
bool CBeregnRozezud::DesignTheoretical()
{
    // The member itself is overwritten, so code that reads the anchorage type afterwards sees an
    // end plate.
    m_nAnchorage = 3;
    std::fill(std::begin(m_nLayers), std::end(m_nLayers), 0);
    std::fill(std::begin(m_dLevels), std::end(m_dLevels), 0.0);
    std::fill(std::begin(m_pRes->BarsInLayer), std::end(m_pRes->BarsInLayer), 0);
    std::fill(std::begin(m_pRes->BarPos), std::end(m_pRes->BarPos), 0.0);
    std::fill(std::begin(m_pRes->LayerLevel), std::end(m_pRes->LayerLevel), 0.0);

    // The first guess is the centre of a single layer lying against the cover.
    double level = phi / 2 + Cs() + c;
    double pressure = 0;
    for (int pass = 0;; ++pass) {
        // Ends a run in which the layer counts keep alternating and the level never repeats.
        if (pass >= m_nIterationLimit)
            return FailLevelsUnsettled();
        if (!EffectiveDepth(level, d))
            return false;
        x = X(d);
        if (x > h / 2)
            return FailBeamTheory();
        T = TieForce(x);
        const int sections = RoundUpCount(T / fsd / Aphi);

        // Must be at least 1, since it divides the section count below.
        int perLayer = m_nMaxBarsPerLayer;
        if (perLayer > kMaxTheoreticalLayers) {
            if (!m_bSectionMessageShown)
                m_messages.Add("For stort antall snitt per lag!");
            // The flag holds back only a repeated message; Valid is cleared on each pass that hits
            // the cap, and the loop never sets it again.
            m_bSectionMessageShown = true;
            m_pRes->Valid = 0;
            perLayer = kMaxTheoreticalLayers;
        }
        // Division rounded up: 10 sections at 4 per layer give (10 + 3) / 4 = 3 layers.
        int layers = (sections + perLayer - 1) / perLayer;
        if (layers > kMaxTheoreticalLayers) {
            if (!m_bLayerMessageShown)
                m_messages.Add("For stort antall lag primærarmering!\nØk armeringsdimensjon og/eller konsollhøyde");
            m_bLayerMessageShown = true;
            m_pRes->Valid = 0;
            layers = kMaxTheoreticalLayers;
        }
        std::fill(std::begin(m_nLayers), std::end(m_nLayers), 0);
        m_nLayerCount = layers;
        if (layers == 0)
            break;
        std::fill(m_nLayers, m_nLayers + layers - 1, perLayer);
        // The last layer takes the rest but at least 2, so 9 sections at 4 per layer become 4, 4
        // and 2.
        m_nLayers[layers - 1] = std::max(sections - (layers - 1) * perLayer, 2);

        double sum = 0;
        double count = 0;
        for (int i = 0; i < layers; ++i) {
            sum += m_nLayers[i] * ((i + 0.5) * phi + i * m_dLayerSpacing + Cs() + c);
            count += m_nLayers[i];
        }
        // The level is weighted by the sections in each layer. It depends on whole counts, so an
        // unchanged arrangement reproduces exactly the same value and the comparison without a
        // tolerance can succeed.
        const double next = sum / count;
        pressure = ColumnPressure(next);
        if (next == level)
            break;
        level = next;
    }
    // The area of the sections placed, which rounding can make larger than the required T / fsd.
    m_dAsTot = 0;
    for (int i = 0; i < kLayerSlots; ++i)
        m_dAsTot += m_nLayers[i] * Aphi;
    if (!Reclassify() || !CheckPrimaryCode())
        return false;
    StoreTheoreticalLayers();
    StorePrimary(pressure);
    return true;
}

// The layers LayerSpacing apart about the effective depth, the sections of
// the top layer spread over the free width.
void CBeregnRozezud::StoreTheoreticalLayers()
{
    double sections = 0;
    double moment = 0;
    for (int i = 0; i < kLayerSlots; ++i) {
        m_pRes->BarsInLayer[i] = m_nLayers[i];
        sections += m_nLayers[i];
        moment += i * m_nLayers[i] * m_dLayerSpacing;
    }
    const int q1 = m_nLayers[0];
    // The step runs from centre to centre. With 0.30 m free width and four 0.02 m bars the gap is
    // 0.22 / 3 = 0.073 and the step 0.093; a single bar has no gap to divide.
    const double step = phi + (q1 >= 2 ? (FreeWidth() - q1 * phi) / (q1 - 1) : 0);
    const double first = phi / 2 + Cs() + c;
    for (int i = 0; i < std::min(q1, kLayerSlots); ++i)
        m_pRes->BarPos[i] = (first + i * step) * 1000;

    // Solves for the top level that puts the weighted mean at h - d. With h - d = 0.06, layers of
    // 4 and 2 and a spacing of 0.03, top is (6 * 0.06 - 0.06) / 6 = 0.05.
    const double top = (sections * (h - d) - moment) / sections;
    for (int i = 0; i < m_nLayerCount; ++i) {
        m_dLevels[i] = top + i * m_dLayerSpacing;
        m_pRes->LayerLevel[i] = m_dLevels[i] * 1000;
    }
    m_pRes->LayerCount = m_nLayerCount;
}
