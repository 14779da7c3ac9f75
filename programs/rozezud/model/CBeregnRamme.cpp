// The frame-corner design: input check, sign case, lever arms, the
// stress-field analysis and the results in the report's units.
#include "programs/rozezud/model/CBeregnRamme.h"

#include "programs/rozezud/model/CDesCalcTools.h"
#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/Cnnp.h"
#include "programs/rozezud/model/Cnpn.h"
#include "programs/rozezud/model/Cnpp.h"
#include "programs/rozezud/model/Cpnn.h"
#include "programs/rozezud/model/Cpnp.h"
#include "programs/rozezud/model/Cppn.h"
#include "programs/rozezud/model/Cppp.h"
#include "programs/rozezud/model/DesignInputChecks.h"
#include "programs/rozezud/model/InputRanges.h"
#include "programs/rozezud/model/NumberText.h"

#include "platform/base/CString.h"

#include <algorithm>
#include <cmath>

CBeregnRamme::CBeregnRamme(CDiskDoc* doc)
    : m_pDiskDoc(doc),
      m_pDoc(doc->GetRammeDoc()),
      m_pRes(doc->GetRammeRes()),
      m_pCmat(&doc->GetMaterial().GetCmat()),
      m_pRmat(&doc->GetMaterial().GetRmat()),
      m_pOptions(&doc->GetOptions()),
      m_nExposure(doc->GetMaterial().Exposure),
      m_bCrackCheck(doc->m_bCrackCheck),
      m_bNS3473(doc->m_bNS3473),
      m_dGn(doc->GetMaterial().Gn)
{
}

CBeregnRamme::~CBeregnRamme() = default;

int CBeregnRamme::SignCaseOf(double M1, double V1, double N1)
{
    if (M1 >= 0)
        return (V1 >= 0 ? 0 : 2) + (N1 >= 0 ? 0 : 1);
    if (V1 >= 0)
        return N1 <= 0 ? 4 : 5;
    return N1 <= 0 ? 6 : kInvalidSignCase;
}

std::unique_ptr<CStatikk> CBeregnRamme::MakeAnalysis(int signCase)
{
    switch (signCase) {
    case 0: return std::make_unique<Cppp>();
    case 1: return std::make_unique<Cppn>();
    case 2: return std::make_unique<Cpnp>();
    case 3: return std::make_unique<Cpnn>();
    case 4: return std::make_unique<Cnpp>();
    case 5: return std::make_unique<Cnpn>();
    case 6: return std::make_unique<Cnnp>();
    default: return nullptr;
    }
}

void CBeregnRamme::Design()
{
    m_pRes->Calculated = false;
    if (!CheckInput())
        return;
    m_nSignCase = SignCaseOf(m_pDoc->M1, m_pDoc->V1, m_pDoc->N1);
    m_pRes->SignCase = m_nSignCase;
    if (m_nSignCase == kInvalidSignCase)
        m_messages.Add("Ugyldig kombinasjon av snittkrefter");
    FindLeverArms();
    Analyse();
    if (m_Itres.Failed == 0) {
        NodeUtilisation();
        Anchorage(1);
        if (m_pDoc->M1 > 0)
            Anchorage(0);
    }
    StoreResults();
    // Numbers beyond a double, or counts cut to the largest the analysis
    // works with, are no design; an analysis that failed has said so.
    if (!FrameCornerResultsAreSound(m_pRes->Itres)) {
        if (m_Itres.Failed == 0)
            m_messages.Add(kUnsoundResultsMessage);
        m_pRes->Reset();
        return;
    }
    // A combination of forces outside the model or an analysis that gave
    // up leaves no results to show.
    if (m_nSignCase != kInvalidSignCase && m_pRes->Itres.Failed == 0)
        m_pDiskDoc->MarkResultsCurrent();
}

// A failed check leaves the results as they were.
bool CBeregnRamme::CheckInput()
{
    if (m_pDoc == nullptr || m_pOptions == nullptr) {
        m_messages.Add("Feil i program kontakt leverandør");
        return false;
    }
    const CRammeDoc& in = *m_pDoc;
    const CArmOptions& o = *m_pOptions;
    if (!AllFinite({in.b, in.hx, in.hy, in.M1, in.V1, in.N1, o.Cover})) {
        m_messages.Add("Ugyldig tallverdi i inndata!");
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
    // The safety-class factor is part of the material the report states,
    // whichever standard reads it.
    if (!MaterialIsUsable(*m_pCmat, *m_pRmat) || !SafetyClassIsUsable(m_dGn)) {
        m_messages.Add(kUnusableMaterialMessage);
        return false;
    }
    // Sizes and a cover too small have their own message below.
    const ValueRange sizeRange{-kDimensionRange.most, kDimensionRange.most};
    if (!AllWithin(sizeRange, {in.b, in.hx, in.hy}) || !AllWithin(kLoadRange, {in.M1, in.V1, in.N1}) ||
        o.Cover > kCoverRange.most) {
        m_messages.Add(kOutOfRangeMessage);
        return false;
    }
    // The depths hold the bars inside their cover and stirrups; so must the
    // width, or the bars have no spacing and no bond.
    const double toBar = o.Cover + o.SecondaryDiameter + o.PrimaryDiameter / 2.0;
    const double widthInside = in.b - o.PrimaryDiameter - 2 * (o.Cover + o.SecondaryDiameter);
    if (in.hx - toBar < 0 || in.hy - toBar < 0 || widthInside < 0 || o.Cover < 0) {
        m_messages.Add("Feil i geometri eller armerings input");
        return false;
    }
    return true;
}

// The section moments of the design tool (kNm) for a lever arm z (mm): with
// a moment that is not negative the sections lie a lever arm and the other
// member's tie offset from the node; with a negative moment at the faces.
double CBeregnRamme::BeamMoment(double z) const
{
    const CRammeDoc& in = *m_pDoc;
    const CArmOptions& o = *m_pOptions;
    const double toBar = o.Cover + o.SecondaryDiameter + o.PrimaryDiameter / 2.0;
    if (PositiveMoment())
        return in.M1 - in.V1 * (in.hy / 2 - toBar + z) / 1000;
    return std::fabs(in.M1) - in.V1 * in.hy / 2000;
}

double CBeregnRamme::ColumnMoment(double z) const
{
    const CRammeDoc& in = *m_pDoc;
    const CArmOptions& o = *m_pOptions;
    const double toBar = o.Cover + o.SecondaryDiameter + o.PrimaryDiameter / 2.0;
    if (PositiveMoment())
        return in.M1 - in.N1 * (in.hx / 2 - toBar + z) / 1000;
    return std::fabs(in.M1) + in.N1 * in.hx / 2000;
}

void CBeregnRamme::FindLeverArms()
{
    CRammeDoc& in = *m_pDoc;
    const CArmOptions& o = *m_pOptions;
    const double toBar = o.Cover + o.SecondaryDiameter + o.PrimaryDiameter / 2.0;
    const double zx0 = 0.85 * (in.hx - toBar);
    const double zy0 = 0.85 * (in.hy - toBar);
    const double columnNormal = PositiveMoment() ? in.V1 : -in.V1;
    in.zx = LeverArm(in.hx, zx0, &CBeregnRamme::BeamMoment, in.N1, std::fabs(in.V1));
    in.zy = LeverArm(in.hy, zy0, &CBeregnRamme::ColumnMoment, columnNormal, std::fabs(in.N1));
}

// The lever arm of a section whose moment follows its own lever arm: the
// tool's arm is fed back until two rounds agree to 0.1 mm.
double CBeregnRamme::LeverArm(double height, double start, double (CBeregnRamme::*moment)(double) const, double N,
                              double V) const
{
    if ((this->*moment)(start) < 0)
        return start;
    const CArmOptions& o = *m_pOptions;
    CDesCalcTools tool;
    tool.SetUnits(1, 1000);
    tool.SetConcrete(m_pCmat->Class, m_pCmat->gc, m_pCmat->Ecn > 0 ? m_pCmat->ecu : 0);
    tool.SetReinforcement(m_pRmat->fsy, m_pRmat->Es, m_pRmat->gs, m_pRmat->epm,
                          o.PrimaryDiameter / 2.0 + o.SecondaryDiameter + o.Cover, 0);
    tool.SetSection(1, m_pDoc->b, height);
    double z = start;
    for (int round = 1;; ++round) {
        tool.SetForces((this->*moment)(z) * 1000, N, V);
        const double before = tool.GetLeverArm();
        tool.Solve();
        const double after = tool.GetLeverArm();
        z = after;
        if (std::fabs(after - before) <= 0.1)
            return after;
        if (round >= m_nLeverArmRounds)
            return std::min(before, after);
    }
}

void CBeregnRamme::Analyse()
{
    m_Itres = CItres();
    const std::unique_ptr<CStatikk> analysis = MakeAnalysis(m_nSignCase);
    if (!analysis) {
        // An invalid combination has no analysis and so no result.
        m_Itres.Failed = 1;
        return;
    }
    analysis->Prepare(m_pDoc, m_pOptions, m_pCmat, m_pRmat, m_bNS3473, m_dGn);
    if (analysis->GetResults().Failed == 0) {
        if (PositiveMoment())
            analysis->Solve();
        else
            analysis->SolveNegative();
    }
    m_Itres = analysis->GetResults();
    m_messages.Append(analysis->Messages());
}

// The larger of the beam side's and the column side's stresses over the
// strength of the struts. A node over its strength is no design the
// engineer can take as it stands: as with the corbel's node under its load
// plate, the design says so and goes on, so that the numbers show how far
// it is over, and the report tables mark it.
void CBeregnRamme::NodeUtilisation()
{
    CItres& r = m_Itres;
    const double fce = r.ColumnValues[CItres::kfce];
    if (fce < 1e-5)
        return;
    const double beamStress = std::max(r.NodeValues[CItres::kSc], r.NodeValues[CItres::kNodeStressX]);
    const double columnStress = std::max(r.BeamValues[CItres::kNodeStressY], r.BeamValues[CItres::kStrutStressY]);
    const double uc = std::max(beamStress, columnStress) / fce;
    r.ColumnValues[CItres::kuc] = uc;
    if (uc > 1)
        m_messages.Add(CString("Trykkbrudd i zavuda i rammeknuten.\nZavudaspenning Sc = ") +
                       DoubleToText(std::max(beamStress, columnStress) * 1e-6, 2) + " MPa > fce = " +
                       DoubleToText(fce * 1e-6, 2) + " MPa.\nØk dimensjoner eller zavudaklasse.");
}

void CBeregnRamme::StoreResults()
{
    CItres& r = m_pRes->Itres;
    r = m_Itres;
    const double mm = 1000;
    const double mm2 = 1e6;
    const double kN = 0.001;
    const double degrees = 180 / pi;
    r.NodeValues[CItres::kAngleX] *= degrees;
    r.NodeValues[CItres::kAx] *= mm2;
    r.Asx *= mm2;
    r.As45 *= mm2;
    r.BeamValues[CItres::kAsSubsX] *= mm2;
    for (int i : {CItres::kMxSec, CItres::kVxSec, CItres::kNxSec})
        r.BeamValues[i] *= kN;
    for (int i : {CItres::kLegX, CItres::kRoomX, CItres::klx, CItres::kls})
        r.BeamValues[i] *= mm;
    r.BeamValues[CItres::kAngleY] *= degrees;
    r.BeamValues[CItres::kAy] *= mm2;
    r.Asy *= mm2;
    r.As45y *= mm2;
    r.ColumnValues[CItres::kAsSubsY] *= mm2;
    for (int i : {CItres::kMySec, CItres::kVySec, CItres::kNySec})
        r.ColumnValues[i] *= kN;
    for (int i : {CItres::kLegY, CItres::kRoomY, CItres::kly, CItres::kls45y, CItres::kD, CItres::kDTable,
                  CItres::kccx, CItres::kccy, CItres::kccsx, CItres::kccsy, CItres::kccSubsX, CItres::kccSubsY,
                  CItres::kcc45, CItres::kcc45y, CItres::kdBend})
        r.ColumnValues[i] *= mm;
}
