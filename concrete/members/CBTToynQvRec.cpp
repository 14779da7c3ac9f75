/*
 * Finds the plane strain distribution of a concrete section, either under given loads or at its
 * strain limits. Setup binds the material, geometry and bar lists, picks the compression face and
 * starts the plane; SetState prepares it for a further load. IterateLoad alternates
 * IntegrateForces and NewtonStep and ends with CheckStrainLimits, while CapacityStep turns the
 * plane about a pivot and leaves the loop to its caller. Both work on m_centroidStrain and
 * m_curvature, from which StrainAt derives the strains of strips and bars. Setup must succeed
 * first, because the force code uses the bound objects unchecked.
 */
#include "concrete/members/CBTToynQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmSSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 1e-19;
// Share of the height that the compression zone keeps at least when only
// one face has bars.
constexpr double kEdgeZone = 0.025;
constexpr double kEdgeAllowance = 0.00001;
// The largest change of the free strain in one capacity step, as a share
// of its limit.
constexpr double kStepShare = 0.45454544;
// A reversing curvature larger than this (times the height) is halved.
constexpr double kReversal = 0.0001;
// Bars closer to a face than this lie partly outside the section, mm.
constexpr double kOutside = 10.0;
// An absolute strain margin, so that a plane resting on a limit is not reported because of
// rounding.
constexpr double kLimitTolerance = 1e-8;
// Passes of the concrete limit that the capacity iteration clamps to the
// limit itself; later ones go halfway.
constexpr int kFullClamps = 3;
constexpr int kMostCounts = 5;
constexpr int kMostSteps = 20; // Newton steps of the load iteration
constexpr int kCircularKind = 10;
constexpr int kWithoutTopBarsKind = 14;

} // namespace

// Calls visit with position -1 for a whole bar group, or with positions 0 to 5 for the bottom list
// of a circular section. Null lists and records of other types are skipped.
template <class Visit>
void CBTToynQvRec::ForEachBar(bool withTopList, Visit visit)
{
    const auto visitList = [&](CBTArmStrekk* list, bool sixths) {
        if (!list)
            return;
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetNextRecord(pos));
            if (!group)
                continue;
            if (sixths) {
                for (int i = 0; i < CBTArmSSQvRec::kPositions; ++i)
                    visit(*group, i);
            } else {
                visit(*group, -1);
            }
        }
    };
    visitList(m_bottom, m_circular);
    if (withTopList)
        visitList(m_top, false);
}

// Set-up.

int CBTToynQvRec::Setup(CBMatQvRec* material, CBetTGQvRec* geometry, CBTArmStrekk* bottom, CBTArmStrekk* top,
                        bool incremental, bool design, double load1, double load2, double creep,
                        double initialStrain, int mode, double load3)
{
    // This must come before m_mode is assigned below, since it resets the mode to TM_NONE. It also
    // drops the old strip state even when the null check then ends the set-up.
    FreeBuffers();
    if (!material || !geometry)
        return IDS_CM_NO_TENSION_BARS;
    m_material = material;
    m_geometry = geometry;
    m_bottom = bottom;
    m_top = top;
    m_incremental = incremental;
    m_design = design;
    // Tension is positive and heights run upwards, so a negative moment compresses the top. With
    // load1 = -50 and load3 = 60 the sum is -14, and the section counts as sagging.
    m_sagging = !(load1 + 0.6 * load3 > 0.0);
    m_creep = creep;
    m_initialStrain = initialStrain;
    m_mode = mode;
    material->SetupConcreteCurve(creep);
    material->SetStrainOffset(initialStrain);
    m_height = geometry->GetHeight();
    m_centroid = geometry->GetCentroidHeight();
    // The material value is divided by 1000 to give a plain strain: 10 becomes 0.010.
    m_steelLimit = material->GetFloat(BM_EPS_SU) / 1000.0;
    m_concreteLimit = material->GetUltimateStrain();
    m_counter = 0;
    m_limitPasses = 0;
    const int kind = geometry->GetInt(TG_KIND);
    m_withoutTopBars = kind == kWithoutTopBarsKind;
    m_circular = kind == kCircularKind;
    // Every set-up starts without a bound, so that an earlier analysis of
    // the section with bars on one face only leaves nothing behind.
    m_edgeBound = kNoBound;

    // The distance of the outermost bars from their face.
    const auto smallestDistance = [](CBTArmStrekk* list, bool& any) {
        // An empty list returns this huge start value; the callers look at any and put 0 in its
        // place.
        double distance = kNoBound;
        any = false;
        for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
            if (auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetNextRecord(pos))) {
                distance = std::min(distance, group->CentreDistance());
                any = true;
            }
        }
        return distance;
    };
    bool bottomBars = false;
    double bottomDistance = smallestDistance(bottom, bottomBars);
    if (!bottomBars) {
        if (m_sagging)
            return IDS_CM_NO_TENSION_BARS;
        bottomDistance = 0.0;
    }
    const double zone = kEdgeZone * m_height;
    if (top) {
        bool topBars = false;
        double t = smallestDistance(top, topBars);
        if (!m_sagging && !topBars)
            return IDS_CM_NO_TENSION_BARS;
        if (!topBars)
            t = 0.0;
        if (t > 0.0) {
            m_topSteelLevel = m_height - t;
            if (bottomDistance == 0.0) {
                bottomDistance = t; // the bars mirrored
                // The bound is the strain at the compression face when the zone just reaches 2.5 %
                // of the height and the steel is at its limit. With height 400, t = 40 and limit
                // 0.010 the zone is 10, and 10 / 350 x 0.010 = 0.000286, which with the allowance
                // gives -0.000296.
                m_edgeBound = -(zone / (m_height - t - zone) * m_steelLimit) - kEdgeAllowance;
            }
        } else {
            m_topSteelLevel = m_height - bottomDistance;
            m_edgeBound = -(m_steelLimit * zone / ((m_height - bottomDistance) - zone)) - kEdgeAllowance;
        }
    } else {
        if (!bottomBars)
            return IDS_CM_NO_TENSION_BARS;
        // Without a top list the bottom distance is mirrored, so that the top level is defined
        // even though no bars lie there.
        m_topSteelLevel = m_height - bottomDistance;
    }
    m_bottomSteelLevel = bottomDistance;
    if (m_bottomSteelLevel < kOutside || m_topSteelLevel < kOutside)
        return IDS_CM_BARS_OUTSIDE;

    // The plane is started before the buffers exist: PlaneFromElasticForces replaces the plane
    // while HasBuffers is false and adds to it afterwards. The arrays then begin at zero, so a
    // first run has no reference stress or strain.
    if (mode == TM_ELASTIC)
        PlaneFromElasticForces(load1, load2);
    else if (mode == TM_EDGE_STRAINS)
        PlaneFromEdgeStrains();
    m_refStress = std::make_unique<double[]>(kStrips);
    m_refStrain = std::make_unique<double[]>(kStrips);
    return 0;
}

int CBTToynQvRec::SetState(bool incremental, double load1, double load2, double creep, double initialStrain,
                           int mode)
{
    // A mode of 0 or less keeps the present one.
    if (mode > 0)
        m_mode = mode;
    m_incremental = incremental;
    m_creep = creep;
    m_initialStrain = initialStrain;
    if (m_material) {
        m_material->SetupConcreteCurve(creep);
        m_material->SetStrainOffset(initialStrain);
        // Takes the strip next to the compression face, 19 at the top or 0 at the bottom. The
        // limit moves with its reference strain: -0.0035 with a reference of -0.0005 becomes
        // -0.0040.
        const double reference = m_refStrain ? m_refStrain[m_sagging ? kStrips - 1 : 0] : 0.0;
        m_concreteLimit = m_material->GetUltimateStrain() + reference;
    }
    m_counter = 0;
    m_limitPasses = 0;
    if (m_mode == TM_ELASTIC)
        PlaneFromElasticForces(load1, load2);
    else if (m_mode == TM_EDGE_STRAINS)
        PlaneFromEdgeStrains();
    return 0;
}

void CBTToynQvRec::PlaneFromElasticForces(double moment, double axial)
{
    const double gamma = m_design ? m_material->GetFloat(BM_GAMMA_C) : 1.0;
    // A negative BM_EPS_CN gives a positive modulus: strength 20 and strain -2 give 10000, or
    // about 6667 in design with a factor of 1.5.
    const double modulus = -(m_material->GetFloat(BM_FCN) * 1000.0) / (m_material->GetFloat(BM_EPS_CN) * gamma);
    const double dk = moment / (m_geometry->GetInertia() * modulus);
    const double de = axial / (m_geometry->GetArea() * modulus);
    if (!HasBuffers()) {
        m_curvature = dk;
        m_centroidStrain = de + m_initialStrain;
        return;
    }
    const double faceBefore = CompressionFaceStrain(true);
    m_curvature += dk;
    m_centroidStrain += de;
    // When the compression face was in tension before this load and the axial load is below 1.0,
    // the centroid strain is held at the initial strain instead of rising above it.
    if (axial < 1.0 && m_centroidStrain > m_initialStrain && faceBefore > 0.0)
        m_centroidStrain = m_initialStrain;
}

void CBTToynQvRec::PlaneFromEdgeStrains()
{
    if (m_sagging) {
        double span = m_height - m_bottomSteelLevel;
        if (std::fabs(span) <= kTiny)
            span = m_height;
        // With height 400, steel level 40, centroid 200 and limits -0.0035 and 0.010, the
        // curvature is -0.0135 / 360 = -0.0000375 and the centroid strain 0.004, which gives
        // -0.0035 at the top again.
        m_curvature = (m_concreteLimit - m_steelLimit) / span;
        m_centroidStrain = m_steelLimit - (m_bottomSteelLevel - m_centroid) * m_curvature;
    } else {
        m_curvature = (m_steelLimit - m_concreteLimit) / m_topSteelLevel;
        m_centroidStrain = m_concreteLimit + m_curvature * m_centroid;
    }
}

// Strains.

double CBTToynQvRec::StrainAt(double y, bool withoutInitial) const
{
    const double strain = (y - m_centroid) * m_curvature + m_centroidStrain;
    return withoutInitial ? strain - m_initialStrain : strain;
}

double CBTToynQvRec::CompressionFaceStrain(bool withoutInitial) const
{
    return StrainAt(m_sagging ? m_height : 0.0, withoutInitial);
}

double CBTToynQvRec::TensionFaceStrain(bool withoutInitial) const
{
    return StrainAt(m_sagging ? 0.0 : m_height, withoutInitial);
}

double CBTToynQvRec::TensionSteelStrain(bool withoutInitial) const
{
    return StrainAt(m_sagging ? m_bottomSteelLevel : m_topSteelLevel, withoutInitial);
}

double CBTToynQvRec::Curvature() const
{
    return m_height > 0.0 ? (StrainAt(m_height, false) - StrainAt(0.0, false)) / m_height : 0.0;
}

// Forces.

double CBTToynQvRec::StripStress(int i)
{
    if (!HasBuffers() || i < 0 || i >= kStrips)
        return 0.0;
    // Strips count from the bottom and are sampled at mid-height: at height 400, strip 0 lies at
    // 10 and strip 19 at 390. Concrete gets the strain without the initial strain, whereas bars
    // get it in full.
    const double y = m_height * (i + 0.5) * 0.05;
    int status = 0;
    return m_material->ConcreteStress(StrainAt(y, true), m_creep, m_design, m_incremental, m_refStrain[i],
                                      m_refStress[i], status);
}

double CBTToynQvRec::StripForce(int i)
{
    return m_geometry->GetStripArea(i) * StripStress(i);
}

double CBTToynQvRec::BarForce(CBTArmSQvRec& group, int position)
{
    const double y = group.LevelAboveBottom(m_geometry, position);
    int status = 0;
    const double stress = m_material->SteelStress(StrainAt(y, false), m_design, status);
    double used = stress;
    // An incremental run counts only the change from the stored work value, which a
    // non-incremental call writes, so a full evaluation has to come first.
    if (m_incremental)
        used = stress - group.GetWorkValue(position);
    else
        group.SetWorkValue(stress, position);
    if (stress < 0.0 && m_height > 0.0) {
        // Finds the strip around the bar: level 40 in height 400 gives strip 2. A level at the
        // very top gives 20, which is out of range, and nothing is deducted.
        const int strip = static_cast<int>(20.0 * y / m_height);
        if (strip >= 0 && strip < kStrips)
            used -= StripStress(strip); // the bar takes the place of concrete
    }
    return group.Area(position) * used;
}

int CBTToynQvRec::IntegrateForces(double& moment, double& axial)
{
    moment = 0.0;
    axial = 0.0;
    for (int i = 0; i < kStrips; ++i) {
        const double force = StripForce(i);
        axial += force;
        // Tension below the centroid gives a negative moment: a force of 100 at height 40 with the
        // centroid at 200 gives -16000. This matches the sign by which Setup chooses the
        // compression face.
        moment += force * ((i + 0.5) * 0.05 * m_height - m_centroid);
    }
    ForEachBar(!m_withoutTopBars && !m_circular, [&](CBTArmSQvRec& group, int position) {
        const double force = BarForce(group, position);
        axial += force;
        moment += force * (group.LevelAboveBottom(m_geometry, position) - m_centroid);
    });
    return 0;
}

void CBTToynQvRec::SectionStiffness(double& k00, double& k01, double& k11)
{
    k00 = k01 = k11 = 0.0;
    // Sums the derivatives of the axial force and moment: k00 for force by centroid strain, k01
    // for the coupling, k11 for moment by curvature. The lever must be taken from the centroid, as
    // in IntegrateForces, or the Newton steps would aim at other residuals.
    const auto add = [&](double tangent, double z) {
        k00 += tangent;
        k01 += tangent * (z - m_centroid);
        k11 += tangent * (z - m_centroid) * (z - m_centroid);
    };
    int status = 0;
    for (int i = 0; i < kStrips && HasBuffers(); ++i) {
        const double z = i * 0.05 * m_height + 0.025 * m_height;
        const double tangent =
            m_material->ConcreteTangent(StrainAt(z, true), m_design, m_incremental, m_refStrain[i], status);
        add(tangent * m_geometry->GetStripArea(i), z);
    }
    ForEachBar(true, [&](CBTArmSQvRec& group, int position) {
        const double z = group.LevelAboveBottom(m_geometry, position);
        add(m_material->SteelTangent(StrainAt(z, false), m_design, status) * group.Area(position), z);
    });
}

// Iterations.

bool CBTToynQvRec::NewtonStep(double axialResidual, double momentResidual, int& status)
{
    status = 0;
    double k00 = 0.0;
    double k01 = 0.0;
    double k11 = 0.0;
    SectionStiffness(k00, k01, k11);
    const double det = k00 * k11 - k01 * k01;
    // A vanishing determinant means that the section offers no further resistance to some change
    // of the plane, and the divisions below would fail.
    if (std::fabs(det) < kTiny || std::fabs(k11) < kTiny) {
        status = IDS_CM_YIELDING_SECTION;
        return false;
    }
    const double de = (k11 * axialResidual - k01 * momentResidual) / det;
    double dk = (momentResidual - de * k01) / k11;
    // The sum is about the largest strain change at a face. With height 400, dk = 1e-9 and de =
    // 5e-7 it is 7e-7, below 1e-6, and the plane stays as it was evaluated.
    if (std::fabs(dk) * m_height / 2.0 + std::fabs(de) < kConverged)
        return false;
    const double c = m_curvature;
    if (c * (c + dk) < 0.0 && m_height * c > kReversal)
        dk = -c / 2.0; // halved instead of reversed
    m_centroidStrain += de;
    m_curvature += dk;
    return true;
}

int CBTToynQvRec::IterateLoad(double moment, double axial, bool smallForces)
{
    for (int step = 0;; ++step) {
        double m = 0.0;
        double n = 0.0;
        // IntegrateForces returns 0 here, but it is virtual, and a nonzero result from an override
        // ends the iteration.
        if (int status = IntegrateForces(m, n))
            return status;
        // Tested after the evaluation but before the step, so 20 steps are taken at most and the
        // plane after the twentieth is reported as not converged.
        if (step >= kMostSteps)
            return smallForces ? IDS_CM_SMALL_FORCE_NO_CONVERGENCE : IDS_CM_NO_CONVERGENCE;
        int status = 0;
        const bool goOn = NewtonStep(axial - n, moment - m, status);
        if (status)
            return smallForces ? IDS_CM_SMALL_FORCE_SINGULAR : status;
        if (!goOn)
            return CheckStrainLimits();
    }
}

double CBTToynQvRec::PivotHeight() const
{
    // The concrete pivot is the compression face; otherwise the pivot is the tension steel level.
    if (m_mode == TM_PIVOT_CONCRETE)
        return m_sagging ? m_height : 0.0;
    return m_sagging ? m_bottomSteelLevel : m_topSteelLevel;
}

void CBTToynQvRec::ResetPlaneFromCompressionFace(double strain)
{
    if (m_sagging)
        m_curvature = -(m_steelLimit - strain) / (m_height - m_bottomSteelLevel);
    else
        m_curvature = (m_steelLimit - strain) / m_topSteelLevel;
    // Requires m_lever to be measured to the tension steel, as CapacityStep sets it for
    // TM_PIVOT_STEEL; the steel then stays at its limit whatever face strain is given.
    m_centroidStrain = m_steelLimit - m_lever * m_curvature;
}

void CBTToynQvRec::ResetPlaneFromSteel(double strain)
{
    if (m_sagging)
        m_curvature = -((strain - m_concreteLimit) / (m_height - m_bottomSteelLevel));
    else
        m_curvature = (strain - m_concreteLimit) / m_topSteelLevel;
    // The counterpart for TM_PIVOT_CONCRETE: m_lever must reach to the compression face, which
    // keeps the concrete limit.
    m_centroidStrain = m_concreteLimit - m_lever * m_curvature;
}

bool CBTToynQvRec::CapacityStep(double axialResidual, int& status)
{
    status = 0;
    // The first step after the edge strain plane picks the pivot, and later steps keep it. A
    // positive residual means too much compression, so the steel stays at its limit and the
    // concrete is relieved; otherwise the concrete stays and the steel strain drops.
    if (m_mode == TM_EDGE_STRAINS || m_mode == TM_NONE) {
        if (!(axialResidual > 0.0)) {
            m_mode = TM_PIVOT_CONCRETE;
            // With a steel limit of 0.010 a step may change the steel strain by about 0.0045. In
            // the other branch the limit takes the negative sign of the concrete strain.
            m_stepLimit = kStepShare * m_steelLimit;
        } else {
            m_mode = TM_PIVOT_STEEL;
            m_stepLimit = kStepShare * m_concreteLimit;
        }
        m_lever = PivotHeight() - m_centroid;
    }
    double k00 = 0.0;
    double k01 = 0.0;
    double k11 = 0.0;
    SectionStiffness(k00, k01, k11);
    double de = 0.0;
    double dk = 0.0;
    // With the pivot at the centroid, the centroid strain is itself fixed and only the curvature
    // can answer the residual, which also avoids dividing by a zero lever.
    if (std::fabs(m_lever) < kTiny) {
        if (std::fabs(k01) < kTiny) {
            status = IDS_CM_YIELDING_SECTION;
            return false;
        }
        dk = axialResidual / k01;
    } else {
        const double d = k00 * m_lever - k01;
        if (std::fabs(d) < kTiny) {
            status = IDS_CM_YIELDING_SECTION;
            return false;
        }
        // Solves k00 x de + k01 x dk = residual together with de + lever x dk = 0.
        de = axialResidual * m_lever / d;
        dk = -de / m_lever; // the pivot keeps its strain
    }
    const bool steelPivot = m_mode == TM_PIVOT_STEEL;
    // Read before the plane changes, at the end away from the pivot, as the start value for
    // limiting the step.
    const double before = steelPivot ? CompressionFaceStrain(false) : TensionSteelStrain(false);
    m_centroidStrain += de;
    m_curvature += dk;

    if (steelPivot) {
        double r = CompressionFaceStrain(false);
        if (r > m_edgeBound) {
            r = m_edgeBound;
            ++m_counter;
        }
        if (r < m_concreteLimit) {
            // Past the concrete limit: back to the limit (halfway after a
            // few passes), and the pass is counted.
            ++m_counter;
            ++m_limitPasses;
            // On the fourth pass, a previous strain of -0.0030 and a limit of -0.0035 put the face
            // at -0.00325.
            ResetPlaneFromCompressionFace(m_limitPasses <= kFullClamps ? m_concreteLimit
                                                                       : (before + m_concreteLimit) / 2.0);
        } else if (r - before < m_stepLimit) {
            // m_stepLimit is negative here. With a limit of -0.00159, a face going from -0.001 to
            // -0.004 is stopped at -0.00259.
            ResetPlaneFromCompressionFace(before + m_stepLimit);
        } else if (r - before > -m_stepLimit) {
            ResetPlaneFromCompressionFace(before - m_stepLimit);
        }
    } else {
        const double s = TensionSteelStrain(false);
        if (s > m_steelLimit) {
            ++m_counter;
        } else if (s - before > m_stepLimit) {
            ResetPlaneFromSteel(before + m_stepLimit);
        } else if (s - before < -m_stepLimit) {
            ResetPlaneFromSteel(before - m_stepLimit);
        }
    }
    // The counter is not lowered between steps, only cleared by Setup, SetState and FreeBuffers,
    // so the sixth count ends the iteration even if good steps lie between.
    if (m_counter > kMostCounts) {
        status = IDS_CM_NO_CONVERGENCE;
        return false;
    }
    // Judges the solved step, not the shortened one, so a step cut back above cannot pass for
    // convergence.
    return std::fabs(dk) * m_height / 2.0 + std::fabs(de) >= kConverged;
}

int CBTToynQvRec::CheckStrainLimits() const
{
    const double face = CompressionFaceStrain(false);
    if (face < m_concreteLimit - kLimitTolerance)
        return IDS_CM_CONCRETE_STRAIN;
    if (TensionSteelStrain(false) > m_steelLimit + kLimitTolerance)
        return IDS_CM_STEEL_STRAIN;
    // The mean of both face strains has its own limit, which can fail when each face passes. With
    // a sum of -0.004, faces at -0.003 and -0.0015 average -0.00225, beyond -0.002.
    const double limitSum = m_material ? m_material->GetStrainLimitSum() : 0.0;
    if ((face + TensionFaceStrain(false)) / 2.0 < limitSum / 2.0 - kLimitTolerance)
        return IDS_CM_MEAN_STRAIN;
    return 0;
}

void CBTToynQvRec::FreeBuffers()
{
    // Without buffers StripStress returns 0 and the stiffness leaves out the concrete. The plane
    // and the bound pointers stay, and the objects they point to are not deleted here.
    m_refStress.reset();
    m_refStrain.reset();
    m_mode = TM_NONE;
    m_counter = 0;
}
