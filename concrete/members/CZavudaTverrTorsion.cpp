// The torsion check of a beam section: the section is taken as a thin
// wall, on its outer dimensions while the stirrup cage lies within that
// wall and the stresses stay modest, else on the centrelines of the
// stirrups. The wall's capacity gives the utilisation together with the
// shear, and the torsion moment the stirrups and the longitudinal bars.
#include "concrete/members/CZavudaTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBTTorResult.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTiny = 1e-19;
// A utilisation above this is reported (once per document).
constexpr double kOverLimit = 1.0 + 1.1920929e-7;
constexpr int kStrutWarning = 0x20;
constexpr UINT kReportFlags = 16;
// The part of the smaller side that the wall of the section takes.
constexpr double kWallShare = 0.2;
// Up to this utilisation the wall lies on the outer dimensions.
constexpr double kOuterWallLimit = 0.4;
// The part of a bar that still asks for a whole bar.
constexpr double kBarAllowance = 0.98;
constexpr double kSmallestTensileStrength = 2.55; // MPa
constexpr double kLargestSpacing = 300.0;         // mm
constexpr double kNoTorsion = 0.01;               // N mm

double BarArea(double diameter)
{
    return diameter * diameter * std::numbers::pi / 4.0;
}

// The bars of the diameter that carry the area.
int BarsFor(double area, double diameter)
{
    const double bar = BarArea(diameter);
    if (!(bar > 0.0))
        return 0;
    return static_cast<int>(std::max(area / bar + kBarAllowance, 0.0));
}

// The wall of the section that carries the torsion.
struct TorsionWall {
    double t = 0.0;     // its thickness
    double area = 0.0;  // A_k, the area its centreline encloses
    double height = 0.0; // h_s, along the sides
    double width = 0.0;  // b_s, along the top and the bottom
};

} // namespace

int CZavudaTverr::CheckTorsion(CQvRecord* key, int mode)
{
    CBMatQvRec* material = GetMaterial();
    CBetTGQvRec* geometry = GetGeometry();
    CBTArmBoyleRec* stirrups = GetStirrupList();
    const CBTArmBQvRec* stirrup = stirrups ? stirrups->GetFirstStirrup() : nullptr;
    CBTArmStrekk* bottom = GetBarList(true);
    const auto* group = bottom ? dynamic_cast<const CBTArmSQvRec*>(bottom->GetAt(0)) : nullptr;
    if (!material || !geometry || !m_capacitySections)
        return 1;
    // The checks that need what they read.
    const auto fail = [this](UINT status) {
        ReportReinforcement(status, kReportFlags);
        return 0;
    };
    if (!stirrup || !group)
        return fail(IDS_CM_TORSION_NO_BARS);

    const double stirrupDiameter = stirrup->GetFloat(BQ_DIAMETER);
    const double cage = stirrupDiameter + 2.0 * stirrup->GetFloat(BQ_COVER);
    const double h = geometry->GetHeight();
    const double w = geometry->GetWidth();
    const double g = kWallShare * std::min(w, h);
    const double wk = w - cage;
    const double hk = h - cage;
    const double o = kWallShare * std::min(wk, hk);
    const bool hollow = GetInt(TV_KIND) == 7 || cage > g;
    const TorsionWall outer{g, (w - g) * (h - g), h, w};
    const TorsionWall inner{o, (wk - o) * (hk - o), hk, wk};

    const double fc = 0.6 * material->GetFloat(BM_FCN) / material->GetFloat(BM_GAMMA_C);
    const double fskb = material->GetFloat(BM_FSKB);
    const double fsv = fskb / material->GetFloat(BM_GAMMA_S);
    const double fsl = material->GetFloat(BM_FSK) / material->GetFloat(BM_GAMMA_S);
    const double fct = std::max(static_cast<double>(material->GetFloat(BM_FTK)), kSmallestTensileStrength);
    const double stirrupArea = BarArea(stirrupDiameter) * 1000.0;
    const double barDiameter = group->EquivalentBundleDiameter();

    for (POSITION pos = m_capacitySections->GetHeadPosition(); pos;) {
        auto* section = dynamic_cast<CTTorBDSnittRec*>(m_capacitySections->GetNextRecord(pos));
        CBTTorResult* result = section ? section->GetTorsionResult() : nullptr;
        if (!result || (mode == -1 && section != key))
            continue;
        const double torsion = std::fabs(static_cast<double>(section->GetFloat(KS_TORSION))) * 1e6;
        const CBTKapBDResult* capacity = section->GetResult();
        const double shear = capacity ? capacity->GetFloat(KR_STRUT_UTIL) : 0.0;

        const bool onOuter = !hollow && outer.area > 0.0 &&
                             shear + torsion / (fc * g * outer.area) <= kOuterWallLimit;
        const TorsionWall& wall = onOuter ? outer : inner;
        if (!(wall.area > 0.0) || !(wall.t > 0.0) || !(fc > 0.0) || !(fsv > 0.0) || !(fsl > 0.0))
            return fail(IDS_CM_TORSION_NO_CORE);

        const double capacityMoment = fc * wall.t * wall.area;
        const double util = shear + torsion / capacityMoment;
        result->PutFloat(static_cast<float>(util), TR_STRUT_UTIL);
        if (util > kOverLimit) {
            if (CQvRecordDocument* doc = GetDocument())
                doc->WarnOnce(kStrutWarning, false, 0);
        }

        // The stirrups and their spacings.
        const double required = 1000.0 * torsion / (2.0 * fsv * wall.area);
        const double spacing = required > 0.0 ? stirrupArea / required : 0.0;
        result->PutFloat(static_cast<float>(required), TR_STIRRUP_AREA);
        result->PutFloat(static_cast<float>(spacing), TR_STIRRUP_SPACING);
        double largest = 0.0;
        if (torsion > kNoTorsion) {
            const double minimum = 500.0 * wall.t * fct / fskb;
            largest = std::min({stirrupArea / minimum,
                                kLargestSpacing * std::min(1.0, capacityMoment / (2.0 * torsion)), spacing});
        }
        result->PutFloat(static_cast<float>(largest), TR_LARGEST_SPACING);

        // The longitudinal bars: along the sides, and at the top and the
        // bottom, where the compression of the moment takes its share.
        const double side = torsion * wall.height / (2.0 * wall.area * fsl);
        result->PutFloat(static_cast<float>(side), TR_SIDE_AREA);
        result->PutInt(BarsFor(side, barDiameter), TR_SIDE_BARS);
        const double across = torsion * wall.width / (2.0 * wall.area * fsl);
        const double moment = static_cast<double>(section->GetFloat(KS_MOMENT)) * 1e6;
        const double lever = wall.height - wall.t;
        const double relief = lever > 0.0 ? std::fabs(0.7 * moment / lever) / fsl : 0.0;
        const double reduced = std::max(across - relief, 0.0);
        const bool topInTension = moment > kTiny;
        const double topArea = topInTension ? across : reduced;
        const double bottomArea = topInTension ? reduced : across;
        result->PutFloat(static_cast<float>(bottomArea), TR_BOTTOM_AREA);
        result->PutInt(BarsFor(bottomArea, barDiameter), TR_BOTTOM_BARS);
        result->PutFloat(static_cast<float>(topArea), TR_TOP_AREA);
        result->SetInt(BarsFor(topArea, barDiameter), QV_CHANGE_POST_HOOK, nullptr, TR_TOP_BARS);
    }
    return 1;
}
