// The design and the checks of a slab-beam section over its capacity and
// crack sections: the ultimate design of a slab, the capacity check, the
// crack check and the crack spacing of a slab strip.
#include "concrete/members/CBDekBjeTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTTorResult.h"
#include "concrete/members/ConcreteRunServices.h"
#include "concrete/members/ConcreteStrings.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// These bits share one mask with the warnings of the analyses (32, 2048 and 0x200000) and must
// stay distinct from them.
constexpr int kWarnMoment = 1024;
constexpr int kWarnCrack = 4096;
constexpr UINT kReportFlags = 16;
constexpr double kTiny = 1e-19;

// A failed design or check: the buffers go and the program hears of it.
int Fail(CBDekBjeTverr& section, int status)
{
    // The analyses release their buffers only on success, so a failure has to do it here. The 0
    // returned is the callers' own answer for failure, where 1 means done.
    section.GetStrainState().FreeBuffers();
    section.ReportReinforcement(static_cast<UINT>(status), kReportFlags);
    return 0;
}

// A missing list and an empty one both count as finite.
bool ListHoldsFiniteNumbers(const CQvRecordList* list)
{
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        const CQvRecord* record = list->GetNextRecord(pos);
        if (record && !HoldsFiniteNumbers(*record))
            return false;
    }
    return true;
}

} // namespace

int CBDekBjeTverr::CheckFiniteResults(const std::vector<CTKapBDSnittRec*>& range) const
{
    // Covers the reinforcement as well as the results, because a design may have written a bad
    // number into the bars or stirrups.
    bool finite = ListHoldsFiniteNumbers(GetBarList(true)) && ListHoldsFiniteNumbers(GetBarList(false)) &&
                  ListHoldsFiniteNumbers(GetStirrupList());
    for (const CTKapBDSnittRec* record : range) {
        const CBTKapBDResult* result = record->GetResult();
        finite = finite && (!result || HoldsFiniteNumbers(*result));
        // A torsion section carries a second result next to the one tested above.
        if (const auto* torsion = dynamic_cast<const CTTorBDSnittRec*>(record)) {
            const CBTTorResult* torsionResult = torsion->GetTorsionResult();
            finite = finite && (!torsionResult || HoldsFiniteNumbers(*torsionResult));
        }
    }
    // Shares the code of an iteration that did not settle, so the user gets the same message for
    // both.
    return finite ? 0 : static_cast<int>(IDS_CM_NO_CONVERGENCE);
}

// Returns 1 when every section of the range was worked through and 0 at the first failure; results
// stored for earlier sections remain. A utilisation above 1 is a warning, not a failure.
int CBDekBjeTverr::CheckCapacity(CQvRecord* key, int mode)
{
    const std::vector<CTKapBDSnittRec*> range = CapacityRange(key, mode);
    if (const UINT sizes = CheckSizes())
        return Fail(*this, static_cast<int>(sizes));
    for (CTKapBDSnittRec* record : range) {
        const double design = DesignMoment(*record);
        double capacity = 0.0;
        int status = CapacityMoment(capacity, design);
        CBTKapBDResult* result = record->GetResult();
        // A section without a result record still has its capacity computed, so a failing analysis
        // is reported, but nothing is stored and its shear is not checked.
        if (!status && result) {
            // The strains are those of the capacity plane; CapacityMoment
            // leaves the plane in the state.
            CBTToynQvRec& state = GetStrainState();
            // Design and capacity of the same sign give a positive ratio: -150 against -200 is
            // 0.75. A capacity of zero gives 0 instead of a division by zero.
            const double ratio = capacity != 0.0 ? design / capacity : 0.0;
            // The plain PutFloat calls come before the SetFloat with its change code, so whatever
            // that change sets off finds the other values in place. Moments go back to kNm and
            // strains to thousandths.
            result->PutFloat(static_cast<float>(ratio), KR_MOMENT_UTIL);
            result->PutFloat(static_cast<float>(design / 1e6), KR_DESIGN_MOMENT);
            result->PutFloat(static_cast<float>(capacity / 1e6), KR_MOMENT_CAPACITY);
            result->PutFloat(static_cast<float>(state.TensionSteelStrain(false) * 1000.0), KR_STEEL_STRAIN);
            result->SetFloat(static_cast<float>(state.CompressionFaceStrain(false) * 1000.0), QV_CHANGE_POST_HOOK,
                             nullptr, KR_CONCRETE_STRAIN);
            if (ratio > 1.0) {
                if (CQvRecordDocument* doc = GetDocument())
                    doc->WarnOnce(kWarnMoment, false, 0);
            }
            double vcd = 0.0;
            status = ShearCheck(*record, *result, SC_CHECK, vcd);
        }
        if (status)
            return Fail(*this, status);
    }
    if (const int status = CheckFiniteResults(range))
        return Fail(*this, status);
    return 1;
}

// Sizes, preparation, bars and the test for finite numbers follow one another, and the first
// failing step stops the rest. Shear is not part of this design.
int CBDekBjeTverr::DesignUltimate(CQvRecord* key, int mode)
{
    const std::vector<CTKapBDSnittRec*> range = CapacityRange(key, mode);
    int status = static_cast<int>(CheckSizes());
    if (!status) {
        status = PrepareReinforcement(MomentSignCase(), true, false);
        if (status == 1)
            status = 0; // a kind without a preparation of its own has nothing to prepare
    }
    if (!status) {
        // The sections share the active bar lists, so bars placed for one count in the capacity of
        // the next, and a later section adds only what is still lacking.
        for (CTKapBDSnittRec* record : range) {
            if ((status = BendingDesign(*record)) != 0)
                break;
        }
    }
    if (!status)
        status = CheckFiniteResults(range);
    if (status)
        return Fail(*this, status);
    return 1;
}

// Cracks.

int CBDekBjeTverr::CheckCracks(CQvRecord* key, int mode)
{
    CQvRecordList* list = *GetChildList(ST_LIST_CRACK_SECTIONS);
    // Mode 1 checks every crack section, mode -1 only those whose first pointer is the key; other
    // modes have nothing to do and count as done.
    if (!list || (mode != 1 && mode != -1))
        return 1;
    bool reporting = true;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        auto* record = dynamic_cast<CTRisBDSnittRec*>(list->GetNextRecord(pos));
        if (!record || (mode == -1 && record->GetRecordPtr(0) != key))
            continue;
        CBTRisBDResult* result = record->GetResult();
        if (!result)
            continue;
        const int status = CrackCheck(*record, *result);
        // After the first hard error or Cancel the remaining sections are still computed, but
        // without further messages, and the call returns 0.
        if (status && reporting && !ReportStatus(static_cast<UINT>(status)))
            reporting = false;
    }
    return reporting ? 1 : 0;
}

// Codes up to IDS_CM_LAST_ERROR are hard errors: they are reported and answered with 0. Higher
// codes are shortfalls the user may accept, where 1 means go on.
int CBDekBjeTverr::ReportStatus(UINT code)
{
    GetStrainState().FreeBuffers();
    if (code <= IDS_CM_LAST_ERROR) {
        ReportReinforcement(code, kReportFlags);
        return 0;
    }
    if (IConcreteRunServices* services = ConcreteRunServicesOf(this)) {
        // Only an answer of 1 settles the matter without a dialog; any other answer leads to the
        // question below.
        if (services->ReportShortfall(code, BarNumber(), GetPosition(), -1.0) == 1)
            return 1;
    }
    return AskUser(LoadStringText(code), MB_OKCANCEL | MB_ICONQUESTION) == IDOK ? 1 : 0;
}

int CBDekBjeTverr::CrackCheck(const CTRisBDSnittRec& record, CBTRisBDResult& result)
{
    CBMatQvRec* material = GetMaterial();
    CBetTGQvRec* geometry = GetGeometry();
    if (!material || !geometry)
        return IDS_CM_NO_TENSION_BARS;
    if (const UINT sizes = CheckSizes())
        return static_cast<int>(sizes);
    const double permanent = record.GetFloat(RS_PERMANENT) * 1e6;
    const double variable = record.GetFloat(RS_VARIABLE) * 1e6;
    const double share = record.GetFloat(RS_LONG_TERM_SHARE);
    const double crackLoad = record.GetFloat(RS_CRACK_LOAD);
    const double total = permanent + variable;
    // Without this test a number that is not finite would slip through the comparisons below,
    // since those with NaN are false.
    if (!std::isfinite(total) || !std::isfinite(share) || !std::isfinite(crackLoad))
        return IDS_CM_NO_CONVERGENCE;
    // A moment that the section cannot carry at all, short-term and without
    // partial factors, has no crack width: its strain state fails. The long
    // analysis below would report that failure as a shortfall under small
    // forces and let the check pass.
    if (int status = SolveStrainState(total, 0.0, 0.0, false))
        return status;
    // A total of zero counts as tension at the top.
    const bool tensionAtBottom = total < 0.0;
    const double h = geometry->GetHeight();

    const double actualCover = StirrupCover(tensionAtBottom);
    float allowed = 0.0f;
    float requiredCover = 0.0f;
    float kt = 0.0f;
    float steelFactor = 0.0f;
    material->GetCoverData(allowed, requiredCover, kt, steelFactor);
    // A cover of 1 mm or less is taken as a fixed 10 rather than divided by. Otherwise 30 required
    // over 25 actual gives 1.2, while 25 over 50 is raised from 0.5 to 0.7.
    const double coverRatio = actualCover <= 1.0 ? 10.0 : std::max(0.7, requiredCover / actualCover);

    double inertia = 0.0;
    double centroid = 0.0;
    double area = 0.0;
    TransformedProperties(inertia, centroid, area);
    // yt belongs to the transformed section and its inertia, yc to the plain concrete section and
    // SecondMomentOfArea; the two pairs must not be mixed.
    const double yt = tensionAtBottom ? centroid : h - centroid;
    const double yc = tensionAtBottom ? CentroidHeight() : h - CentroidHeight();
    const double stress = inertia > 0.0 ? std::fabs(total) * yt / inertia : 0.0;
    const double kh = std::max(1.0, 1.5 - h / 1000.0);
    const double ftn = material->GetFloat(BM_FTN);
    // A deep section gets no bonus: kh is 1.2 for h = 300 and 1.0 from 500 mm upwards. FLT_MAX
    // then marks the fields that have no value, while the utilisation is a true zero.
    if (ftn * kh / kt > stress) {
        // Uncracked: no crack width to show.
        for (const int field : {RR_SPACING, RR_WIDTH_W0K, RR_WIDTH_W1K, RR_ALLOWED_WIDTH, RR_SHRINKAGE, RR_COVER_RATIO})
            result.SetFloat(FLT_MAX, QV_CHANGE_POST_HOOK, nullptr, field);
        result.SetFloat(0.0f, QV_CHANGE_POST_HOOK, nullptr, RR_UTILISATION);
        return 0;
    }
    const double mw = permanent + share * variable;
    // A share of 1 would divide by zero, hence the separate case. With permanent 40, variable 20,
    // share 0.5 and crack load 0.8, mw is 50, k is 0.3 / 0.5 = 0.6 and mk is 0.6 * 10 = 6.
    const double k = share >= 1.0 ? 1.0 : std::clamp((crackLoad - share) / (1.0 - share), 0.4, 1.0);
    const double mk = k * (1.0 - share) * variable;
    const double concreteStress = (mw + mk) * yc / SecondMomentOfArea();
    // Scales the moments down to the onset of cracking: a strength of 2 against a stress of 4
    // gives 0.5, so 50 and 6 become 25 and 3.
    const double r = std::fabs(material->GetFloat(BM_FTK) / concreteStress);
    const CBMatSniRec* materialSection = geometry->FindMaterialSection(material);
    const double creep = materialSection ? materialSection->GetCreep() : 0.0;

    if (int status = SolveLongTerm(r * mw, r * mk, creep))
        return status;
    const double atCracking = GetStrainState().TensionSteelStrain(true);
    // The service moments come second on purpose: each solution overwrites the strains, and
    // GetCrackZone reads those of the last one. That is also why atCracking is saved in between.
    if (int status = SolveLongTerm(mw, mk, creep))
        return status;
    const double service = GetStrainState().TensionSteelStrain(true);
    // If r exceeds 1, the strain at cracking can be larger than the service strain; the smaller
    // one keeps the deduction below within bounds.
    const double crackingStrain = std::min(atCracking, service);

    const double spacing = CrackSpacing(tensionAtBottom, steelFactor);
    const double shrinkage = materialSection ? materialSection->GetShrinkage() : 0.0;
    // A service strain of 0.0010 and a cracking strain of 0.0005 without shrinkage leave 0.0008; a
    // spacing of 200 mm then gives w0k = 0.16 mm, and a cover ratio of 1.2 makes w1k 0.192 mm.
    const double mean = service - 0.4 * crackingStrain - shrinkage / 1000.0;
    const double w0k = mean * spacing;
    const double w1k = w0k * coverRatio;
    const double util = UtilizationRatio(w1k, allowed, 1);
    if (util > 1.0) {
        if (CQvRecordDocument* doc = GetDocument())
            doc->WarnOnce(kWarnCrack, false, 0);
    }
    const std::pair<int, double> values[] = {{RR_SPACING, spacing},   {RR_WIDTH_W0K, w0k},
                                             {RR_UTILISATION, util},  {RR_WIDTH_W1K, w1k},
                                             {RR_ALLOWED_WIDTH, allowed}, {RR_SHRINKAGE, shrinkage},
                                             {RR_COVER_RATIO, coverRatio}};
    // A width that is no finite number is no result: nothing is stored.
    for (const auto& [field, value] : values) {
        // Tested as a float, because a finite double can still be too large for the field.
        if (!std::isfinite(static_cast<float>(value)))
            return IDS_CM_NO_CONVERGENCE;
    }
    for (const auto& [field, value] : values)
        result.SetFloat(static_cast<float>(value), QV_CHANGE_POST_HOOK, nullptr, field);
    return 0;
}

// With this body CrackCheck gets a spacing of zero, and with it crack widths of zero.
double CBDekBjeTverr::CrackSpacing(bool, double)
{
    return 0.0;
}

// Reads the strains of the last solution, so a solved state must precede it. Without a bar list
// the zone keeps its initial values.
CBDekBjeTverr::CrackZone CBDekBjeTverr::GetCrackZone(bool tensionAtBottom)
{
    CrackZone zone;
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    zone.bars = GetBarList(tensionAtBottom);
    if (!zone.bars)
        return zone;
    zone.cover = zone.bars->SmallestCover();
    if (auto* first = dynamic_cast<CBTArmSQvRec*>(zone.bars->GetAt(0)))
        zone.diameter = first->EquivalentBundleDiameter();
    zone.barDistance = zone.cover + zone.diameter / 2.0;
    const CBTToynQvRec& state = GetStrainState();
    const double es = state.TensionSteelStrain(true);
    const double ec = state.CompressionFaceStrain(true);
    bool wholly = false;
    // Equal strains leave no zero line to find and would divide by zero; the whole height then
    // counts as tension.
    if (std::fabs(es - ec) <= kTiny) {
        zone.depth = h;
        wholly = true;
    } else {
        // Extends the strain line from the bars to its zero point, measured from the tension face:
        // h = 500, bars at 50, es = 0.001 and ec = -0.0005 give 50 + 450 / 1.5 = 350 mm.
        zone.depth = zone.barDistance + (h - zone.barDistance) * es / (es - ec);
        wholly = !(ec < 0.0);
    }
    // 2.5 times the distance of the bars from the tension face: for h = 500 and a depth of 450
    // that is 125 mm, less than the 350 above.
    zone.effectiveHeight = std::min(zone.depth, 2.5 * (h - EffectiveDepth(tensionAtBottom)));
    if (!wholly) {
        const double face = tensionAtBottom ? 0.0 : h;
        const double inner = tensionAtBottom ? zone.effectiveHeight : h - zone.effectiveHeight;
        const double e1 = state.StrainAt(face, true);
        const double e2 = state.StrainAt(inner, true);
        // The mean strain over the effective height relative to the face: with the zero line at
        // 350 and a height of 125, e2 / e1 is 225 / 350 and k2 about 0.82.
        zone.k2 = e1 != 0.0 ? (e2 / e1 + 1.0) / 2.0 : 1.0;
    }
    return zone;
}

double CBDekBjeTverr::CrackSpacingOf(const CrackZone& zone, double effectiveArea, double bondSum, double bondFactor)
{
    // A bond sum of zero leaves only the cover term: 1.7 * 30 = 51 for a cover of 30.
    double s = 1.7 * (zone.cover + (bondSum > 0.0 ? zone.k2 * bondFactor * effectiveArea / bondSum : 0.0));
    s = std::min(s, 2.0 * zone.depth);
    // The lower bound follows the cap and so wins over it; the 51 above is raised to 75. It
    // applies only where the bars lie within the tension depth.
    if (zone.barDistance < zone.depth)
        s = std::max(s, 2.5 * zone.cover);
    return s;
}
