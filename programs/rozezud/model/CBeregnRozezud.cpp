// The corbel design: input check, the strut-and-tie model, the effective
// depth, the classification and the course of the design.
#include "programs/rozezud/model/CBeregnRozezud.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/DesignInputChecks.h"
#include "programs/rozezud/model/InputRanges.h"


#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// The strut depth of the nodes with an end plate, divided by the one of
// the other anchorages: 1.1 / 0.9.
constexpr double kStrutDepthFactor = 1.2222222222222223;

const char kBeamTheoryMessage[] =
    "Rozezudslankhet tilsvarer bjelketeori\ndette er utenfor gyldig område\nøk arm. diameter og/eller konsollhøyde";

} // namespace

CBeregnRozezud::CBeregnRozezud(CDiskDoc* doc)
    : m_pDiskDoc(doc),
      m_pDoc(doc->GetKonsDoc()),
      m_pRes(doc->GetKonsRes()),
      m_pCmat(&doc->GetMaterial().GetCmat()),
      m_pRmat(&doc->GetMaterial().GetRmat()),
      m_pOptions(&doc->GetOptions()),
      m_bTheoretical(doc->m_bTheoretical != 0),
      m_dLayerSpacing(doc->m_dLayerSpacing / 1000),
      m_nMaxBarsPerLayer(doc->m_nMaxSections),
      m_nExposure(doc->GetMaterial().Exposure),
      m_bCrackCheck(doc->m_bCrackCheck != 0)
{
}

void CBeregnRozezud::Design()
{
    m_pRes->Calculated = false;
    if (!CheckInput())
        return;
    Prepare();
    if (!ClassifyFirst())
        return;
    if (m_bTheoretical) {
        if (!DesignTheoretical())
            return;
        DetailTheoretical();
    } else {
        if (!DesignStandard())
            return;
        DetailStandard();
    }
    // A design whose numbers run beyond a double or whose counts were cut
    // to the largest the design works with is no design.
    if (m_pRes->ResultCode != 0 && !CorbelResultsAreSound(*m_pRes)) {
        Fail(kUnsoundResultsMessage);
        return;
    }
    m_pDiskDoc->MarkResultsCurrent();
}

bool CBeregnRozezud::Fail(LPCTSTR message)
{
    m_messages.Add(message);
    m_pRes->Reset();
    return false;
}

// A corbel so slender that it is a beam: outside the model.
bool CBeregnRozezud::FailBeamTheory()
{
    return Fail(kBeamTheoryMessage);
}

// The bar level of the primary design does not repeat within the passes
// allowed: the layers alternate (a corbel too shallow for its load, or bars
// that do not fit in its depth).
bool CBeregnRozezud::FailLevelsUnsettled()
{
    return Fail("Konvergens ikke oppnådd for armeringsnivå!\nBeregningen avbrytes.");
}

// Step 1: a failed check adds its message and leaves the results as they
// were (but for psi, stored before the load check).
bool CBeregnRozezud::CheckInput()
{
    m_bLayerMessageShown = false;
    m_bSectionMessageShown = false;
    aT = 1e-7;
    m_nAnchorage = m_pOptions->AnchorageType;
    if (!CheckDataOfFile())
        return false;

    const CKonsDoc& in = *m_pDoc;
    b = in.b / 1000;
    ls = in.ls / 1000;
    a = in.a / 1000;
    h = in.h / 1000;
    h1 = in.h1 / 1000;
    l = in.l / 1000;
    t = in.t / 1000;
    l1 = in.l1 / 1000;
    l2 = in.l2 / 1000;
    e = in.e / 1000;
    F = in.F * 1000;
    H = in.H * 1000;
    Fb = in.Fb * 1000;
    Hb = in.Hb * 1000;

    // The pages store a typed 0 as 0.1 mm: a size below 1 mm is none.
    const auto none = [](double size) { return size < kLeastDesignSize; };
    if (none(in.b) || none(in.ls) || none(in.a)) {
        m_messages.Add("Mål b,ls eller a = 0");
        return false;
    }
    if (none(in.h) || none(in.h1) || none(in.l) || h < h1) {
        m_messages.Add("Mål h,h1 eller l = 0");
        return false;
    }
    if (none(in.t) || none(in.l1) || none(in.l2)) {
        m_messages.Add("Mål t,l1 eller l2 = 0");
        return false;
    }
    if (in.l2 > in.b) {
        m_messages.Add("Lastflaten er bredere enn konsollen (l2 > b)!");
        return false;
    }
    // The ratio of the input lengths, so that e = 0.3 b is exact.
    if (in.e / in.b > 0.3) {
        m_messages.Add("For stor eksentrisitet for å kunne regne\nmed plan fagverksmodell, se teoribeskrivelse");
        return false;
    }
    psi = e / (0.9 * b) + 1;
    m_pRes->psi = psi;
    Fd = psi * F;
    Fbd = psi * Fb;
    if (Fd < 1e-6) {
        m_messages.Add("Vertikallast F = 0!");
        return false;
    }
    return true;
}

// What the input pages never let through but a document file may hold:
// numbers that are not finite or beyond the pages' ranges, an anchorage
// type or a bar diameter the program does not know, a material without
// strength, fewer than two sections per layer, an exposure class the crack
// check does not know.
bool CBeregnRozezud::CheckDataOfFile()
{
    const CKonsDoc& in = *m_pDoc;
    const CArmOptions& o = *m_pOptions;
    if (!AllFinite({in.h, in.h1, in.l, in.b, in.t, in.l1, in.l2, in.ls, in.F, in.H, in.a, in.e, in.Fb, in.Hb,
                    o.Cover, m_dLayerSpacing})) {
        m_messages.Add("Ugyldig tallverdi i inndata!");
        return false;
    }
    if (o.AnchorageType < 1 || o.AnchorageType > 4) {
        m_messages.Add("Ukjent forankringstype for primærarmeringen!");
        return false;
    }
    if (o.PrimaryDiameter <= 0 || o.SecondaryDiameter <= 0) {
        m_messages.Add("Armeringsdiameter må være større enn 0!");
        return false;
    }
    if (!IsUsableBarDiameter(o.PrimaryDiameter) || !IsUsableBarDiameter(o.SecondaryDiameter)) {
        m_messages.Add("Armeringsdiameter må ligge mellom 4 og 40 mm!");
        return false;
    }
    // The safety-class factor is part of the material the report states.
    if (!MaterialIsUsable(*m_pCmat, *m_pRmat) || !SafetyClassIsUsable(m_pDiskDoc->GetMaterial().Gn)) {
        m_messages.Add(kUnusableMaterialMessage);
        return false;
    }
    if (m_bTheoretical && m_nMaxBarsPerLayer < 2) {
        m_messages.Add("Max antall snitt har for lav verdi");
        return false;
    }
    // Sizes too small, and a vertical load that is not positive, have their
    // own messages below.
    const ValueRange sizeRange{-kDimensionRange.most, kDimensionRange.most};
    const bool sizes = AllWithin(sizeRange, {in.h, in.h1, in.l, in.b, in.t, in.l1, in.l2, in.ls, in.a}) &&
                       kDimensionRange.Holds(in.e) && kCoverRange.Holds(o.Cover);
    const bool loads = AllWithin(kLoadRange, {in.F, in.H, in.Hb}) && kLoadRange.Holds(in.Fb) && in.Fb >= 0;
    const bool spacing = !m_bTheoretical || kLayerSpacingRange.Holds(m_dLayerSpacing * 1000);
    if (!sizes || !loads || !spacing) {
        m_messages.Add(kOutOfRangeMessage);
        return false;
    }
    if (m_bCrackCheck && (m_nExposure < 1 || m_nExposure > 3)) {
        m_messages.Add("Ukjent miljøklasse for kontrollen av rissvidde!\nVelg miljøklasse MA, NA eller LA.");
        return false;
    }
    return true;
}

void CBeregnRozezud::Prepare()
{
    c = m_pOptions->Cover / 1000;
    phi = m_pOptions->PrimaryDiameter / 1000.0;
    phis = m_pOptions->SecondaryDiameter / 1000.0;
    Aphi = kPi * phi * phi / 4;
    Aphis = kPi * phis * phis / 4;
    const CCmat& concrete = *m_pCmat;
    const CRmat& steel = *m_pRmat;
    fsd = std::min(steel.fsy, steel.Es * steel.epm) * 1e6 / std::max(steel.gs, 0.0001);
    fcd = concrete.fcn * 1e6 / std::max(concrete.gc, 0.0001);
    fcd1 = 1.1 * fcd;
    ftd = concrete.ftn * 1e6 / std::max(concrete.gc, 0.0001);
    u0 = std::max(Fd / (fcd1 * b), 1e-8);
}

// Node strength: fcd1 with an end plate, else 0.9 fcd.
double CBeregnRozezud::SigmaN() const
{
    return m_nAnchorage == 3 ? fcd1 : 0.9 * fcd;
}

double CBeregnRozezud::U1() const
{
    return std::max(Fd / (SigmaN() * b), 1e-8);
}

// The room the secondary bars take beside the primary bars: vertical
// stirrups only.
double CBeregnRozezud::Cs() const
{
    return m_nCode == 2 ? phis : 0;
}

double CBeregnRozezud::FreeWidth() const
{
    return b - 2 * (Cs() + c) + 0.0004;
}

// The load node moves out by the moment of the horizontal load about the tie.
void CBeregnRozezud::UpdateLoadNode(double depth)
{
    if (Fd > 1e-7)
        aT = a + u0 / 2 + H * (h - depth + t) / Fd;
}

// The depth of the compression zone at the support face: moments about the
// tie, fcd1 b x (depth - x / 2) = Fd aT with q = Fd / (fcd1 b).
double CBeregnRozezud::StrutDepth(double depth, double q) const
{
    const double root = depth * depth - 2 * aT * q;
    if (root > 0)
        return std::max(depth - std::sqrt(root), 1e-9);
    return depth;
}

double CBeregnRozezud::X(double depth) const
{
    return StrutDepth(depth, u0);
}

double CBeregnRozezud::X2(double depth) const
{
    const double strut = X(depth);
    return m_nAnchorage == 3 ? strut : strut * kStrutDepthFactor;
}

double CBeregnRozezud::TieForce(double strutDepth) const
{
    return fcd1 * b * strutDepth + H;
}

// Step 2: the tie lies at the middle of the node that anchors it, at most at
// the bar level; settled to 0.1 mm.
bool CBeregnRozezud::EffectiveDepth(double barLevel, double& depth)
{
    depth = h - barLevel;
    for (int pass = 0;; ++pass) {
        if (pass >= m_nIterationLimit)
            return Fail("Konvergens ikke oppnådd for effektiv høyde!\nBeregningen avbrytes.");
        UpdateLoadNode(depth);
        const double next = h - TieForce(X(depth)) / (2 * SigmaN() * b);
        const bool settled = std::fabs(next - depth) <= 0.0001;
        depth = next;
        if (settled)
            break;
    }
    depth = std::min(depth, h - barLevel);
    if (depth < 1e-7)
        depth = 1e-7;
    // The load node of the depth that stands, so that the strut depth, the
    // tie force and the classification all belong to one depth.
    UpdateLoadNode(depth);
    return true;
}

// Step 3: 1 beam theory (outside the model), 2 vertical secondary bars, 3
// horizontal.
int CBeregnRozezud::Classify(double depth) const
{
    const double r = aT / (depth - X(depth) / 2);
    if (r > 2)
        return 1;
    if (r > 1)
        return 2;
    return 3;
}

bool CBeregnRozezud::ClassifyFirst()
{
    double depth = 0;
    if (!EffectiveDepth(phi / 2 + c, depth))
        return false;
    const int code = Classify(depth);
    if (code == 1)
        return FailBeamTheory();
    m_nCode = code;
    return true;
}

// After the primary bars: classify again with the last depth; a new code
// replaces the old one (the layers stay as they are).
bool CBeregnRozezud::Reclassify()
{
    for (int round = 0; round < 3; ++round) {
        const int code = Classify(d);
        if (code == 1)
            return FailBeamTheory();
        if (code == m_nCode)
            return true;
        m_nCode = code;
    }
    return true;
}

// The checks that end a primary design, then the warning on a stocky corbel.
bool CBeregnRozezud::CheckPrimaryCode()
{
    int code = m_nCode;
    if (m_nLayerCount == 0 && m_nAnchorage == 4)
        code = 6;
    else if (T < 1e-6)
        code = 4;
    else if (aT - u0 / 2 + U1() / 2 > l)
        code = 5;
    switch (code) {
    case 2:
    case 3:
        if (a / d <= 0.3)
            m_messages.Add("Rozezudslankhet a/d <= 0.3!\nRisiko for strekk i nedre del av konsollen.\nSe teoribeskrivelse.");
        return true;
    case 4:
        return Fail("Trykk i primærarmering!\nFor stor negativ horisontallast\ni forhold til vertikallast.");
    case 5:
        return Fail("Øvre knutepunkt for stor eller for langt ut!");
    case 6:
        return Fail("Bredde konsoll for liten for S-bøyle");
    default:
        return Fail("Feil i beregningsmodul kontakt programleverandør");
    }
}

// The compression the column or wall must give the tie: T tan of the angle
// from the bars to the node at the support's far side. The cover term of the
// secondary bars is c + 8 mm, as the bar lengths take it.
double CBeregnRozezud::ColumnPressure(double meanLevel) const
{
    const double coverSec = c + 0.008;
    const double angle = std::atan((d - x / 2) / (ls - (Cs() + coverSec + meanLevel - c) - u0 / 2));
    return T * std::tan(angle);
}

void CBeregnRozezud::StorePrimary(double columnPressure)
{
    z = d - x / 2;
    m_pRes->d = d * 1000;
    m_pRes->z = z * 1000;
    m_pRes->T = T / 1000;
    m_pRes->x = x * 1000;
    m_pRes->AsReq = T / fsd * 1e6;
    m_pRes->ColumnPressure = columnPressure / 1000;
}
