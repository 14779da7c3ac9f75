// The checks and results that close the corbel design: the node under the
// load plate, the crack-control stress, the results of both solutions and
// the warnings on the load plate and the nose.
#include "programs/rozezud/model/CBeregnRozezud.h"

#include "programs/rozezud/model/CArmOptions.h"
#include "programs/rozezud/model/CKonsRes.h"
#include "programs/rozezud/model/CorbelRules.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

// Step 10: the pressure under the load plate; an end plate of the standard
// solution confines the node.
void CBeregnRozezud::LoadPlateNode()
{
    const double pressure = Fd / (l1 * l2);
    // The higher pressure fcd1 needs the end plate and the standard solution together; otherwise
    // 0.9 fcd applies. Exceeding the limit adds a message but does not stop the run, so uc can be
    // stored above 1.
    const double limit = m_nAnchorage == 3 && !m_bTheoretical ? fcd1 : 0.9 * fcd;
    if (pressure > limit)
        m_messages.Add("Trykkbrudd i zavuda under lastflate.\nØk dimensjoner på lastflate/rozezud ");
    m_pRes->sc = pressure / 1e6;
    m_pRes->uc = pressure / limit;
    // Both forms give the distance from the plate's side edge to the centre of the outermost bar,
    // negative when the plate reaches past it. With b = 0.30, l2 = 0.20, phi = 0.02, c = 0.035 and
    // Cs() = 0.01 the result is 0.04 - 0.045, stored as -5 mm.
    const double gap = m_nAnchorage == 4 ? (b - l2) / 2 - (b - m_dHoopWidth + phi) / 2
                                         : (b - l2 - phi) / 2 - (Cs() + c);
    m_pRes->PlateEdgeGap = gap * 1000;
}

// Step 11: the steel stress under the serviceability load against the stress
// allowed by bar diameter or spacing.
void CBeregnRozezud::CrackControl()
{
    CKonsRes& res = *m_pRes;
    // Without the check the allowed stress is set to 1 and the other two to 0, which leaves no old
    // figures in the results.
    if (!m_bCrackCheck) {
        res.spbt = 1;
        res.spb = 0;
        res.upb = 0;
        return;
    }
    const int diameter = m_pOptions->PrimaryDiameter;
    const bool reduce = diameter < 16 && m_nAnchorage != 3 && m_nLayers[1] > 0;
    res.spbt = CrackControlStressLimit(diameter, m_nExposure, m_dSpacing * 1000, reduce);
    const double serviceStrut = StrutDepth(d, Fbd / (fcd1 * b));
    // Tie force over steel area, in MPa: 150 kN from the strut and 30 kN from Hb on 900 mm² give
    // 200.
    res.spb = m_dAsTot > 0 ? (fcd1 * b * serviceStrut + Hb) / m_dAsTot / 1e6 : 0;
    // An allowed stress of 0 would divide by zero, so the ratio becomes 100, far over the limit.
    res.upb = res.spbt == 0 ? 100 : res.spb / res.spbt;
}

void CBeregnRozezud::StoreStandardResults()
{
    CKonsRes& res = *m_pRes;
    for (int i = 0; i < kStandardLayers; ++i)
        res.BarsInLayer[i] = m_nLayers[i];
    res.AnchorLength = m_dLf * 1000;
    res.Do = m_dDo * 1000;
    res.TopLayerLevel = (m_dTopEdge + phi / 2) * 1000;
    // EndPlate() returns early for the other anchorages without touching this value, so it is
    // cleared here.
    if (m_nAnchorage != 3)
        res.PlateHeight = 0;
}

// Step 12, common to both solutions.
void CBeregnRozezud::StoreCommonResults()
{
    CKonsRes& res = *m_pRes;
    const bool vertical = m_nCode == 2;
    res.LayerCount = m_nLayerCount;
    res.StirrupLegs = m_nStirrupLegs;
    res.Stirrups = m_nStirrups;
    const double sp = m_dAsTot > 1e-10 ? T / m_dAsTot : 0;
    res.sp = sp / 1e6;
    res.up = sp / fsd;
    res.AsTot = m_dAsTot * 1e6;

    // Centre to centre of the outer stirrup legs. For hoops the width is rebuilt from the bars in
    // the top layer: 8 bars give j = 3, and with phi = 0.02 and m_dDs = 0.05 it is 0.57.
    double legWidth = b - 2 * c - phis;
    if (m_nAnchorage == 4) {
        const int j = (m_nLayers[0] - 2) / 2;
        legWidth = 2 * j * (m_dDs + phi) + 10 * phi - m_dDs;
    }
    // Vertical stirrups count the spaces between legs, horizontal ones divide by the legs
    // themselves: a width of 0.22 with two legs gives 220 mm or 110 mm.
    res.SecSpacingB = legWidth / (vertical ? m_nStirrupLegs - 1 : m_nStirrupLegs) * 1000;
    res.SecSpacing = (vertical ? m_dStirrupZone / (m_nStirrups - 1) : m_dStirrupHeight / m_nStirrups) * 1000;
    res.SecFirstLevel =
        (vertical ? m_dTopEdge - phis / 2 : BottomEdgeLevel() + phis / 2 + 2 * phis) * 1000;
    const double secondaryArea = kPi * phis * phis / 4 * m_nStirrups * m_nStirrupLegs;
    res.AsSecTot = secondaryArea * 1e6;
    const double ss = m_dTs / secondaryArea;
    res.ss = ss / 1e6;
    res.us = ss / fsd;
    res.SecMinSpacing = 3 * phis * 1000;
    LoadPlateNode();
    res.CoverPrim = c * 1000;
    res.a1 = aT * 1000;
    res.e = e * 1000;
    res.psi = psi;
    res.u1 = U1() * 1000;
    res.u0 = u0 * 1000;
    res.ResultCode = m_nCode;
    res.Message.Empty();
    res.ModelName = vertical ? "vertikal" : "horisontal";
}

// Step 13: where the load plate lies and whether the nose holds the layers.
void CBeregnRozezud::FinalWarnings()
{
    const double edgeDistance = l - a - l1 / 2;
    bool plateWarned = false;
    if (m_nAnchorage == 3) {
        if (edgeDistance < 0.04) {
            m_messages.Add("Lastflaten ligger for langt ut!\nMinste avstand til ytterkant er 40 mm\n"
                 "Se teoribeskrivelse. (beregning utføres)");
            plateWarned = true;
        }
    } else {
        // The cover plus half a bar governs once it exceeds 40 mm: phi = 0.032 and c = 0.035 ask
        // for 51 mm.
        const double least = std::max(phi / 2 + c, 0.04);
        if (edgeDistance < least) {
            m_messages.Add(CString("Lastflaten ligger for langt ut!\nMinste avstand til ytterkant er ") +
                 DoubleToText(least * 1000, 3) + " mm\nSe teoribeskrivelse. (beregning utføres)");
            plateWarned = true;
        }
    }
    // Tried only when the plate has not been warned about already. The first term is half the
    // distance between the outer bar centres. With b = 0.30, c = 0.035, phi = 0.02 and Cs() = 0.01
    // the left side is 0.20, so a smaller l - a warns.
    if (!plateWarned && m_nAnchorage == 1 && (b - 2 * c - phi - 2 * Cs()) / 2 + 3.5 * phi + c > l - a)
        m_messages.Add("Senter lastflate for langt ut\ni forhold til senter dordiameter!\nSe teoribeskrivelse. (beregning utføres)");

    const double angle = std::atan((h - h1) / l);
    // Height of the nose at the cover's distance from its tip: h = 0.5, h1 = 0.3, l = 0.4 and c =
    // 0.035 give 0.3175.
    const double noseHeight = angle < 1e-5 ? h : h - std::tan(angle) * (l - c);
    const double coverBelow = angle >= kPi / 2 ? 0 : (noseHeight - BottomEdgeLevel()) / std::cos(angle);
    if (c - coverBelow > 1e-5)
        m_messages.Add("Høyde konsollnese for liten i forhold til\nantall lag primærarmering.");
}
