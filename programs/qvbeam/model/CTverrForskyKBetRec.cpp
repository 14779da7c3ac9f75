/*
 * Works out the curvatures of a cracked section for one combination and keeps the short-term
 * values beside the long-term ones of the base class. ComputeCurvatures finds the crack-check
 * forces that share this record's link and runs six curvature steps into fields 3, 5, 8, 10, 13
 * and 16. AddByType sums the integrated values into the other short-term fields, and GetByType
 * reads sums and curvatures alike. Short-term field n lies at index n - 10 of m_shortTerm.
 */
#include "programs/qvbeam/model/CTverrForskyKBetRec.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsFieldMasks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CTverrForskyKBetRec, CTverrForskyKBRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTverrForskyKBetRec)

namespace {

// Turns a moment in kNm into N mm: 25 becomes 25,000,000.
constexpr double kNmmPerKNm = 1000.0 * 1000.0;

// The moments of a crack-check section force record, N mm.
struct CrackForces {
    double variable = 0.0;  // Mp
    double share = 0.0;     // r
    double alternative = 0.0; // r'
    double permanent = 0.0; // Mg
    bool present = false;
};

CrackForces ForcesOf(const CQvRecord* record)
{
    CrackForces forces;
    if (!record)
        return forces;
    forces.variable = record->GetFloat(4) * kNmmPerKNm;
    forces.share = record->GetFloat(5);
    forces.alternative = record->GetFloat(6);
    forces.permanent = record->GetFloat(3) * kNmmPerKNm;
    forces.present = true;
    return forces;
}

// The indexes of m_shortTerm by type.
int AccumulatorOf(int type)
{
    // Types 4 to 6 lead to fields 12, 15 and 18, and -4 to -6 to fields 11, 14 and 17. Indexes 0,
    // 3 and 6 are left out because they hold curvatures, which are set and not summed.
    switch (type) {
    case 4:
        return 2;
    case 5:
        return 5;
    case 6:
        return 8;
    case -4:
        return 1;
    case -5:
        return 4;
    case -6:
        return 7;
    default:
        return -1;
    }
}

} // namespace

void CTverrForskyKBetRec::DefineFields(CQvDataExchange& dx)
{
    CTverrForskyKBRec::DefineFields(dx);
    for (int id = 10; id <= 18; ++id)
        DefineFloatField(dx, m_shortTerm[id - 10], id, {.mask = ST_MASK_DISPLACEMENTS});
}

double CTverrForskyKBetRec::ComputeCurvatures(float E, int& code)
{
    const auto* run = dynamic_cast<CStatBjelkQvRec*>(CTekKjoringRec::Of(this));
    if (!run || run->GetModelKind() == 0)
        return CTverrForskyKBRec::ComputeCurvatures(E, code);
    const CQvRecordList* owner = GetOwnerList();
    auto* section = owner ? dynamic_cast<CBDekBjeTverr*>(owner->GetOwnerRecord()) : nullptr;
    code = 1;
    if (!section)
        return 0.0;

    const CQvRecord* link = GetRecordPtr(0);
    const CQvRecord* sagging = nullptr; // kind 1
    const CQvRecord* hogging = nullptr; // kind 0
    for (const CQvRecord* record : RecordsOf<CQvRecord>(section->GetList(ST_LIST_CRACK_SECTIONS))) {
        // Records belong together when they point to the same linked record. If two of one kind
        // match, the later one is used.
        if (record->GetRecordPtr(0) != link)
            continue;
        (record->GetInt(1) == 1 ? sagging : hogging) = record;
    }
    const CrackForces a = ForcesOf(sagging);
    const CrackForces b = ForcesOf(hogging);
    // One permanent moment serves all the steps, taken from the kind 0 record when there is one;
    // without either record it is 0.
    const double mg = b.present ? b.permanent : a.permanent;

    // Each step runs while the previous ones succeeded or were let pass.
    code = 0;
    bool goOn = true;
    // A step that reports a code lets the sequence go on only if it also sets holder to 1. After a
    // stop the later calls return 0 without computing, and code keeps the value of the step that
    // stopped.
    const auto curvature = [&](double m1, double m2, bool longTerm, int* passedCode = nullptr) {
        if (!goOn)
            return 0.0;
        int holder = 0;
        int stepCode = 0;
        const double value = section->ComputeCurvature(m1, m2, longTerm, holder, stepCode);
        if (stepCode) {
            code = stepCode;
            goOn = holder == 1;
        }
        if (passedCode)
            *passedCode = stepCode;
        return value;
    };
    const auto longTerm = [&](const CrackForces& f) {
        int passed = 0;
        // The share r of the variable moment joins the permanent one, and the rest is passed
        // separately. With Mg 40, Mp 100 and r 0.3 this gives 70 and 30.
        double value = curvature(mg + f.share * f.variable, f.variable * (1.0 - f.share), true, &passed);
        // A first try that was let pass with a code is replaced by one with r' and no second
        // moment: r' 0.5 gives 90 and 0 in the same example.
        if (passed && goOn)
            value = curvature(mg + f.alternative * f.variable, 0.0, true);
        return value;
    };
    const auto shortTerm = [&](const CrackForces& f) { return curvature(f.variable + mg, 0.0, false); };

    // A step that did not run leaves its field as it was.
    const auto store = [&](int fieldId, double value) {
        // The value is computed as the argument, before this test, so goOn already tells whether
        // that step succeeded.
        if (goOn)
            PutFloat(static_cast<float>(value), fieldId);
    };
    store(3, longTerm(b));
    store(10, shortTerm(b));
    store(8, longTerm(a));
    store(16, shortTerm(a));
    store(5, curvature(mg, 0.0, true));
    store(13, curvature(mg, 0.0, false));
    if (!goOn)
        return 0.0;
    // Codes of steps that were let pass are dropped here, so the caller sees 0 whenever the
    // sequence reached its end.
    code = 0;
    return GetFloat(3);
}

int CTverrForskyKBetRec::Reset()
{
    // Clears only the sums. The curvatures in fields 10, 13 and 16 stay, so a new integration can
    // still read them.
    for (const int id : {12, 15, 18, 11, 14, 17})
        m_shortTerm[id - 10] = 0.0f;
    return CTverrForskyKBRec::Reset();
}

int CTverrForskyKBetRec::AddByType(double value, int type)
{
    const int index = AccumulatorOf(type);
    if (index < 0)
        return CTverrForskyKBRec::AddByType(value, type);
    m_shortTerm[index] = static_cast<float>(m_shortTerm[index] + value);
    return 1;
}

double CTverrForskyKBetRec::GetByType(int type, int swap)
{
    // With swap set, the kind 0 and kind 1 values change places: type 4 reads field 18 instead of
    // 12. The permanent load has one value only, so type 5 ignores swap.
    int id = 0;
    switch (type) {
    case 4:
        id = swap ? 18 : 12;
        break;
    case 5:
        id = 15;
        break;
    case 6:
        id = swap ? 12 : 18;
        break;
    case TF_CURVATURE_TYPE + 4:
        id = swap ? 16 : 10;
        break;
    case TF_CURVATURE_TYPE + 5:
        id = 13;
        break;
    case TF_CURVATURE_TYPE + 6:
        id = swap ? 10 : 16;
        break;
    case -4:
        id = swap ? 17 : 11;
        break;
    case -5:
        id = 14;
        break;
    case -6:
        id = swap ? 11 : 17;
        break;
    default:
        return CTverrForskyKBRec::GetByType(type, 0);
    }
    return m_shortTerm[id - 10];
}
