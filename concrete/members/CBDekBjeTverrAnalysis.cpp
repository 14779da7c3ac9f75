// The analyses of a slab-beam section: effective depth, transformed
// section, strain solutions, moment capacity, design moment, bending design
// and shear check. Moments of the records are in kNm (positive: tension at
// the top face), of the analyses in N mm.
#include "concrete/members/CBDekBjeTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "framework/model/CQvRecordDocument.h"
#include "statics/model/CStavQvElem.h"

#include <algorithm>
#include <cmath>

namespace {

// Serves as zero where a sign or a divisor is at stake: a moment within plus or minus this value
// has no direction in DesignMoment, and creep below it makes ComputeCurvature solve short-term.
constexpr double kTiny = 1e-19;
constexpr double kNone = 1e18;           // a limit moment above this is none, N mm
constexpr int kMostSteps = 20;           // steps of an iteration
constexpr double kOverLimit = 1.0 + 1.19e-7; // a utilisation above this is reported
// Each warning is one bit of the mask handed to WarnOnce. A new warning needs a bit of its own;
// the checks of the section already use 1024 and 4096.
constexpr int kWarnStruts = 32;
constexpr int kWarnShear = 2048;
constexpr int kWarnLimitMoment = 0x200000;
constexpr double kStrainReached = 1e-5;  // the compression face has reached its ultimate strain

void WarnOnce(CQvRecordDocument* doc, int bit)
{
    if (doc)
        doc->WarnOnce(bit, false, 0);
}

} // namespace

// Depths and the transformed section.

double CBDekBjeTverr::EffectiveDepth(bool bottomBars) const
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    // Both lists must be set, even though only one is read below. Otherwise the depth is
    // estimated, 450 mm for a height of 500 mm.
    if (!m_activeTop || !m_activeBottom)
        return 0.9 * h;
    double level = 0.0;
    if (!(bottomBars ? m_activeBottom : m_activeTop)->MeanBarLevel(geometry, level))
        return h;
    // The level counts from the bottom face, the depth from the compression face. With h = 500,
    // bottom bars at level 40 and top bars at level 460 both give 460.
    return bottomBars ? h - level : level;
}

double CBDekBjeTverr::EffectiveDepthFor(const CTKapBDSnittRec& record) const
{
    // Only a moment above zero puts the tension at the top; zero and negative moments take the
    // bottom bars.
    return EffectiveDepth(!(record.GetFloat(KS_MOMENT) > 0.0f));
}

double CBDekBjeTverr::BottomEffectiveDepth(bool limitToBar) const
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    double depth = 0.9 * h;
    if (m_activeBottom && m_activeBottom->GetCount() > 0) {
        // Only the first record of the list counts here, unlike EffectiveDepth, which takes the
        // mean level. An empty list or a first record of another type keeps the 0.9 h estimate.
        if (auto* first = dynamic_cast<CBTArmSQvRec*>(m_activeBottom->GetAt(0)))
            depth = h - first->LevelAboveBottom(geometry, -1);
    }
    if (limitToBar) {
        // Without a parent bar the limit is skipped. A field value of 1200 caps the depth at 300.
        if (const CStavQvElem* bar = GetParent())
            depth = std::min(depth, bar->GetFloat(2) / 4.0);
    }
    return depth;
}

double CBDekBjeTverr::GetEffectiveDepth(int flag)
{
    return flag == 1 ? BottomEffectiveDepth(true) : CZavudaTverr::GetEffectiveDepth(flag);
}

double CBDekBjeTverr::SecondMomentOfArea() const
{
    CBetTGQvRec* geometry = GetGeometry();
    return geometry ? geometry->GetInertia() : 0.0;
}

double CBDekBjeTverr::CentroidHeight() const
{
    CBetTGQvRec* geometry = GetGeometry();
    return geometry ? geometry->GetCentroidHeight() : 0.0;
}

void CBDekBjeTverr::TransformedProperties(double& inertia, double& centroid, double& area)
{
    CBetTGQvRec* geometry = GetGeometry();
    CBMatQvRec* material = GetMaterial();
    // Without geometry or material the three results stay zero, so callers must not divide by them
    // untested; CrackCheck tests the inertia first.
    inertia = centroid = area = 0.0;
    if (!geometry || !material)
        return;
    const double n = material->GetFloat(BM_ES) / material->GetFloat(BM_ECK);
    const double zc = CentroidHeight();
    const double concrete = geometry->GetArea();
    double first = 0.0;
    double added = 0.0;
    // The bars are walked twice, because their share of the inertia needs the shift that the first
    // walk yields. Each bar group weighs n - 1 times its area, since the concrete area already
    // counts the space the bars fill.
    const auto visit = [&](auto add) {
        for (CBTArmStrekk* list : {m_activeTop, m_activeBottom}) {
            for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
                if (auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetNextRecord(pos)))
                    add((n - 1.0) * group->Area(-1), group->LevelAboveBottom(geometry, -1));
            }
        }
    };
    visit([&](double ai, double z) {
        first += (z - zc) * ai;
        added += ai;
    });
    // Bars with a weighted area of 6000 mm2 lying 200 mm below the centroid of 100000 mm2 of
    // concrete give -1200000 / 106000, a shift of about -11.3 mm.
    const double shift = first / (concrete + added);
    inertia = SecondMomentOfArea() + shift * shift * concrete;
    // Parallel axes: in the same example the bars lie 188.7 mm from the new centroid and add 6000
    // * 188.7 squared, about 214e6 mm4. The bars' own inertia is left out.
    visit([&](double ai, double z) { inertia += ai * (shift + zc - z) * (shift + zc - z); });
    centroid = zc + shift;
    area = added + concrete;
}

// Strain solutions.

int CBDekBjeTverr::IterateLoad(double moment, bool smallForces)
{
    return GetStrainState().IterateLoad(moment, 0.0, smallForces);
}

// Solves in two stages, m1 and then m2, and returns 0 or the status of the stage that failed. Only
// success releases the buffers here; after a failure the caller has to, which ReportStatus and
// Fail do. Callers read strains and curvature after the return, so the solved plane must outlive
// FreeBuffers.
int CBDekBjeTverr::SolveStrainState(double m1, double m2, double creep, bool longTerm)
{
    CBTToynQvRec& state = GetStrainState();
    CBMatQvRec* material = GetMaterial();
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatSniRec* materialSection = geometry ? geometry->FindMaterialSection(material) : nullptr;
    // The shrinkage is held in thousandths: 0.3 becomes a strain of 0.0003. Short-term solutions
    // start from zero.
    double initial = longTerm && materialSection ? materialSection->GetShrinkage() / 1000.0 : 0.0;
    if (int status = state.Setup(material, GetGeometry(), m_activeBottom, m_activeTop, false, false, m1, 0.0, creep,
                                 initial, TM_ELASTIC, m2))
        return status;
    if (int status = IterateLoad(m1, false))
        return status;
    // This must be read between the stages, as it describes the plane under m1 alone.
    const double face = state.CompressionFaceStrain(false);
    bool smallForces = longTerm;
    // The first test also keeps the division from meeting a zero m1. With m1 = 20 and m2 = 150 the
    // ratio of 7.5 passes; m2 = 250 gives 12.5, and the second stage keeps the initial strain from
    // above.
    if (std::fabs(m1) > kTiny && face > initial && std::fabs(m2) / std::fabs(m1) < 10.0) {
        smallForces = true;
        initial = 0.75 * face;
    }
    state.SetState(true, m2, 0.0, 0.0, initial, TM_NONE);
    if (int status = IterateLoad(m2, smallForces))
        return status;
    state.FreeBuffers();
    return 0;
}

double CBDekBjeTverr::ComputeCurvature(double m1, double m2, bool longTerm, int& holder, int& code)
{
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatSniRec* materialSection = geometry ? geometry->FindMaterialSection(GetMaterial()) : nullptr;
    const double creep = longTerm && materialSection ? materialSection->GetCreep() : 0.0;
    // Creep of practically zero switches off the long-term solution as a whole, so the shrinkage
    // drops out with it.
    const int status = SolveStrainState(m1, m2, creep, longTerm && creep >= kTiny);
    if (status) {
        // The code is written only on failure, so the caller has to clear it beforehand. The
        // curvature of 0.0 alone does not show a failure, and holder may be 1 here too if the user
        // chose to go on.
        code = status;
        holder = ReportStatus(static_cast<UINT>(status));
        return 0.0;
    }
    holder = 1;
    return GetStrainState().Curvature();
}

// Steps the strain plane until the axial force vanishes; the moment integrated from the last plane
// is the capacity, in N mm. On failure the capacity is left untouched. The final plane stays in
// the state for AddTensionArea and CheckCapacity.
int CBDekBjeTverr::CapacityMoment(double& capacity, double target)
{
    CBTToynQvRec& state = GetStrainState();
    if (int status = state.Setup(GetMaterial(), GetGeometry(), m_activeBottom, m_activeTop, false, true, target, 0.0,
                                 0.0, 0.0, TM_EDGE_STRAINS, 0.0))
        return status;
    double moment = 0.0;
    for (int step = 0;; ++step) {
        double axial = 0.0;
        state.IntegrateForces(moment, axial);
        // The test follows the integration, so CapacityStep runs at most twenty times, for steps 0
        // to 19.
        if (step >= kMostSteps)
            return IDS_CM_NO_CONVERGENCE;
        int status = 0;
        const bool goOn = state.CapacityStep(-axial, status);
        if (status)
            return status;
        if (!goOn)
            break;
    }
    // The limits are checked once the plane has settled, since planes on the way there are no
    // result.
    if (int status = state.CheckStrainLimits())
        return status;
    state.FreeBuffers();
    capacity = moment;
    return 0;
}

// The design moment and the bending design.

double CBDekBjeTverr::DesignMoment(const CTKapBDSnittRec& record)
{
    CBMatQvRec* material = GetMaterial();
    const double z = 0.9 * EffectiveDepthFor(record);
    // The shear force that the stirrups in place carry, in N; without a material it is zero and
    // the shift below becomes the largest.
    const double vs = material ? StirrupAreaPerLength() * material->GetFloat(BM_FSKB) * z /
                                     material->GetFloat(BM_GAMMA_S)
                               : 0.0;
    const double shear = std::fabs(record.GetFloat(KS_SHIFT_SHEAR)) * 1000.0;
    // With z = 450 mm, a shear of 200 kN and vs = 100 kN the shift is 450 * 150000 N mm, or 67.5
    // kNm. Stirrups carrying twice the shear or more reduce it to zero, never below.
    const double shift = std::max(0.0, z * (shear - 0.5 * vs));
    double m = record.GetFloat(KS_MOMENT) * 1e6;
    double limit = record.GetFloat(KS_LIMIT_MOMENT) * 1e6;
    // Zero means no limit from here on: neither the warnings nor the two caps below react to it.
    if (std::fabs(limit) > kNone)
        limit = 0.0;
    const double added = record.GetFloat(KS_ADDED_MOMENT) * 1e6;
    bool warn = false;
    if (m < -kTiny) {
        m -= shift;
        warn = limit > kTiny;
    } else if (m > kTiny) {
        m += added + shift;
        warn = limit < -kTiny;
    } else {
        // A zero moment has no direction of its own, so the limit moment's sign decides which way
        // the shift acts; without a limit it acts positively.
        m = limit < 0.0 ? m - shift : m + shift;
    }
    // The limit caps only a moment of its own sign: 120 with a limit of 100 becomes 100, and -120
    // with -80 becomes -80. With opposite signs the moment stays as it is and the warning is
    // given.
    if (kTiny < limit && limit < m)
        m = limit;
    else if (m < limit && limit < -kTiny)
        m = limit;
    if (warn)
        WarnOnce(GetDocument(), kWarnLimitMoment);
    return m;
}

int CBDekBjeTverr::BendingDesign(const CTKapBDSnittRec& record)
{
    const double design = DesignMoment(record);
    // A moment below 1 N mm needs no bars (and no bars give a capacity that
    // would never count as sufficient).
    if (std::fabs(design) < 1.0)
        return 0;
    // Every turn adds bars; the layers end at half the height, so the loop
    // ends with enough capacity or with the bars that find no room. A turn
    // that adds nothing would repeat itself forever: it ends the design as
    // bars that find no room.
    for (;;) {
        double capacity = 0.0;
        if (int status = CapacityMoment(capacity, design))
            return status;
        if (IsCapacitySufficient(capacity, design))
            return 0;
        const double before = PlacedArea();
        // The difference carries the sign that picks the tension face: a design of -100 against a
        // capacity of -60 gives -40, which means the bottom.
        if (int status = AddTensionArea(design - capacity))
            return status;
        if (!(PlacedArea() > before))
            return IDS_CM_BARS_DO_NOT_FIT;
    }
}

double CBDekBjeTverr::PlacedArea() const
{
    double area = 0.0;
    for (CBTArmStrekk* list : {m_activeTop, m_activeBottom}) {
        if (list)
            area += list->TotalArea();
    }
    return area;
}

// Must follow a successful CapacityMoment, because it reads the strains that call left behind.
int CBDekBjeTverr::AddTensionArea(double deficit)
{
    CBMatQvRec* material = GetMaterial();
    CBetTGQvRec* geometry = GetGeometry();
    if (!material || !geometry)
        return IDS_CM_BARS_DO_NOT_FIT;
    // The full height stands in for the lever arm, so one turn tends to add too little and
    // BendingDesign closes in from below. A deficit of 50e6 N mm with h = 500 and a strength of
    // 500 gives 200 mm2.
    const double area = std::fabs(deficit / (geometry->GetHeight() * material->GetFloat(BM_FSK)));
    CBTArmStrekk* tension = deficit > 0.0 ? m_activeTop : m_activeBottom;
    CBTArmStrekk* compression = deficit > 0.0 ? m_activeBottom : m_activeTop;
    const double reached = GetStrainState().CompressionFaceStrain(false) - material->GetFloat(BM_EPS_CU) / 1000.0;
    // With the compression face at its limit, tension bars alone gain little, so the compression
    // side gets the same area first. If that fails, no tension bars are placed.
    if (reached < kStrainReached) {
        if (int status = PlaceRequiredBars(area, compression))
            return status;
    }
    return PlaceRequiredBars(area, tension);
}

// Adds nothing and reports success; with this body BendingDesign sees no gain in PlacedArea and
// ends with IDS_CM_BARS_DO_NOT_FIT.
int CBDekBjeTverr::PlaceRequiredBars(double area, CBTArmStrekk* list)
{
    (void)area;
    (void)list;
    return 0;
}

int CBDekBjeTverr::TopUpBars(double total, CBTArmStrekk* list)
{
    (void)total;
    (void)list;
    return 0;
}

// The shear check.

int CBDekBjeTverr::ShearCheck(const CTKapBDSnittRec& record, CBTKapBDResult& result, int mode, double& vcd)
{
    CBMatQvRec* material = GetMaterial();
    CBetTGQvRec* geometry = GetGeometry();
    if (!material || !geometry)
        return IDS_CM_NO_TENSION_BARS;
    const double strutShear = std::fabs(record.GetFloat(KS_STRUT_SHEAR)) * 1000.0;
    const double stirrupShear = std::fabs(record.GetFloat(KS_STIRRUP_SHEAR)) * 1000.0;
    const double d = EffectiveDepthFor(record);
    const double z = 0.9 * d;
    const double bw = geometry->GetWidth();
    const double fcn = material->GetFloat(BM_FCN);
    const double ftn = material->GetFloat(BM_FTN);
    const double gammaC = material->GetFloat(BM_GAMMA_C);
    // Shear in N carried per mm2/mm of stirrups: z = 270, a strength of 460 and a factor of 1.15
    // give 108000.
    const double stirrupStrength = material->GetFloat(BM_FSKB) * z / material->GetFloat(BM_GAMMA_S);

    const double strutUtil = strutShear / (bw * z * 0.3 * fcn / gammaC);
    result.SetFloat(static_cast<float>(strutUtil), QV_CHANGE_POST_HOOK, nullptr, KR_STRUT_UTIL);
    if (strutUtil > kOverLimit)
        WarnOnce(GetDocument(), kWarnStruts);

    CBTArmStrekk* tension = record.GetFloat(KS_MOMENT) >= 0.0f ? m_activeTop : m_activeBottom;
    const double as = tension ? tension->AnchoredAreaSum() : 0.0;
    // Favours shallow sections: a depth of 300 mm gives 1.2, 100 mm or less gives 1.4, and 500 mm
    // or more gives 1.0.
    const double kv = std::clamp(1.5 - d / 1000.0, 1.0, 1.4);
    // The tension bars can at most double the concrete's share. With bw = d = 300, as = 900, ftn =
    // gammaC = 1.5 the sum is 90000 + 60000, and vcd = 0.3 * 150000 * 1.2 = 54000 N.
    vcd = 0.3 * (ftn / gammaC) * (bw * d + std::min(100.0 * as / ftn, bw * d)) * kv;

    double asw = StirrupAreaPerLength();
    double required = 0.0;
    if (mode == SC_GIVEN) {
        if (asw > 0.0)
            vcd /= kv;
    } else {
        // The concrete is tried alone first; once stirrups are needed it loses the kv bonus. For a
        // shear of 99000 N, vcd drops from 54000 to 45000 and the remaining 54000 / 108000 asks
        // for 0.5 mm2/mm, stored as 500 mm2 per metre.
        if (stirrupShear > vcd) {
            vcd /= kv;
            required = (stirrupShear - vcd) / stirrupStrength;
        }
        result.SetFloat(static_cast<float>(required * 1000.0), QV_CHANGE_POST_HOOK, nullptr, KR_REQUIRED_STIRRUPS);
        // A design is rated with the stirrups it asks for, so its utilisation comes to 1 wherever
        // they are needed; a check keeps those in place.
        if (mode == SC_DESIGN)
            asw = required;
    }
    const double util = stirrupShear / (vcd + asw * stirrupStrength);
    result.SetFloat(static_cast<float>(util), QV_CHANGE_POST_HOOK, nullptr, KR_SHEAR_UTIL);
    result.SetFloat(static_cast<float>(vcd / 1000.0), QV_CHANGE_POST_HOOK, nullptr, KR_CONCRETE_SHEAR);
    if (util > kOverLimit)
        WarnOnce(GetDocument(), kWarnShear);
    // Stirrups already in place that suffice are left alone.
    if (mode == SC_DESIGN && required > StirrupAreaPerLength())
        return DesignStirrups(required, 0.0);
    return 0;
}
