/*
 * Sums the loads and resistances of a combination and turns them into the resultant on the base:
 * eccentricity, effective width and the share of passive resistance that centres it. ResetResult
 * starts a combination, AddLoad and AddResistance fill the sums, and the Compute methods read
 * them. The fifth sum, the vertical force, serves both directions and must be negative, that is
 * downwards, for a resultant to exist. The record also declares its fields to the data exchange
 * and tells which of them an older data file holds.
 */
#include "programs/qvsoil/model/CStabilEnveisRec.h"

#include "framework/model/QvProgram.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <cfloat>
#include <cmath>

IMPLEMENT_SERIAL(CStabilEnveisRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStabilToveisRec, CStabilEnveisRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CStabilEnveisRec)
IMPLEMENT_FIELD_MAP(CStabilToveisRec)

namespace {

// Row i describes field i + 1 in kOneWay and field i + 11 in kSecondWay, so the rows must stay in
// the order of the field ids.
struct ResultField {
    const char* format;
    WORD flags;
    WORD mask;
};

// Set on the utilisation fields: 5, 6 and 7, and 14 of the second direction.
constexpr WORD kUtil = QV_FIELD_ABOVE_ONE;

// Fields 1 to 10, and 11 to 16 of the second direction.
constexpr ResultField kOneWay[] = {{"%.0f", 0, 6},     {"%.0f", 0, 4},     {"%.1f", 0, 6},     {"%.1f", 0, 4},
                                   {"%.2f", kUtil, 2}, {"%.2f", kUtil, 4}, {"%.2f", kUtil, 4}, {"%.0f", 0, 2},
                                   {"%.1f", 0, 2},     {"%.1f", 0, 2}};
constexpr ResultField kSecondWay[] = {{"%.0f", 0, 6}, {"%.0f", 0, 4}, {"%.1f", 0, 4},
                                      {"%.2f", kUtil, 2}, {"%.1f", 0, 2}, {"%.1f", 0, 2}};

} // namespace

void CStabilEnveisRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, 0);
    DefinePtrField(dx, m_combination, SR_COMBINATION);
    for (int i = 0; i < 10; ++i)
        DefineFloatField(dx, m_values[i], i + 1,
                         {.flags = kOneWay[i].flags, .mask = kOneWay[i].mask, .format = kOneWay[i].format});
}

void CStabilToveisRec::DefineFields(CQvDataExchange& dx)
{
    CStabilEnveisRec::DefineFields(dx);
    for (int i = 0; i < 6; ++i)
        DefineFloatField(dx, m_valuesZ[i], i + SR_WIDTH_Z,
                         {.flags = kSecondWay[i].flags, .mask = kSecondWay[i].mask, .format = kSecondWay[i].format});
}

void CStabilEnveisRec::FormatField(CString& text, int fieldId, int flags, int baseId) const
{
    // The exact comparison works because the evaluation stores the constant FLT_MAX itself. Other
    // fields holding it go on to the base class.
    if (fieldId == SR_SLIDING && Field(SR_SLIDING) == FLT_MAX) {
        text.Empty();
        return;
    }
    CQvRecord::FormatField(text, fieldId, flags, baseId);
}

int CStabilEnveisRec::GetFileFormatFlags(int& flags)
{
    const int answer = CQvRecord::GetFileFormatFlags(flags);
    const int version = GetFileDataVersion();
    if (version > QV_PROGRAM_VERSION)
        return 0;
    // Older files lack the moment fields, so the reader has to ask IsFieldInFile about each field
    // instead of expecting the whole set.
    if (version <= GT_VERSION_603)
        flags |= QV_FILE_ASK_FIELDS;
    return answer;
}

bool CStabilEnveisRec::IsFieldInFile(int fieldId) const
{
    if ((fieldId == SR_MOMENT_OVER || fieldId == SR_MOMENT_STAB) && GetFileDataVersion() < GT_VERSION_604)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}

bool CStabilToveisRec::IsFieldInFile(int fieldId) const
{
    // Only fields 14 to 16 are missing in older files; 11 to 13 are left to the base answer.
    if (fieldId >= SR_OVERTURNING_Z && fieldId <= SR_MOMENT_STAB_Z && GetFileDataVersion() < GT_VERSION_604)
        return false;
    return CStabilEnveisRec::IsFieldInFile(fieldId);
}

bool CStabilEnveisRec::CalcStateCovers(int fieldId, int mask, int state) const
{
    // One of the two calculations is enough for these fields, though their mask in the tables
    // above has the bits of both. SR_WIDTH_Z is tested here too, so the two-direction record needs
    // no override.
    if (fieldId == SR_WIDTH || fieldId == SR_PRESSURE || fieldId == SR_WIDTH_Z)
        return (state & (GT_STATE_STABILITY | GT_STATE_BEARING)) != 0;
    return CQvRecord::CalcStateCovers(fieldId, mask, state);
}

// The sums.

bool CStabilEnveisRec::ResetResult()
{
    // Zero is the starting point of the running maxima in Evaluate. A FLT_MAX left from an earlier
    // combination would never be exceeded, and its row would stay frozen. m_extra is not touched
    // here.
    m_sums.fill(0.0);
    m_resistance.fill(0.0);
    for (int id = SR_WIDTH; id <= SR_MOMENT_STAB; ++id)
        PutFloat(0.0f, id);
    return true;
}

bool CStabilToveisRec::ResetResult()
{
    CStabilEnveisRec::ResetResult();
    m_second.fill(0.0);
    for (int id = SR_WIDTH_Z; id <= SR_MOMENT_STAB_Z; ++id)
        PutFloat(0.0f, id);
    return true;
}

void CStabilEnveisRec::AddLoad(const StabilityLoad& load, double factor)
{
    // A negative factor takes a load out again, which ComputeEccentricityWithExtraLoad uses.
    for (std::size_t i = 0; i < m_sums.size(); ++i)
        m_sums[i] += factor * load[i];
}

void CStabilToveisRec::AddLoad(const StabilityLoad& load, const StabilitySecondLoad& second, double factor)
{
    CStabilEnveisRec::AddLoad(load, factor);
    for (std::size_t i = 0; i < m_second.size(); ++i)
        m_second[i] += factor * second[i];
}

void CStabilEnveisRec::AddResistance(double b1, double b2, double b3, double factor)
{
    m_resistance[0] += factor * b1;
    m_resistance[1] += factor * b2;
    m_resistance[2] += factor * b3;
}

void CStabilEnveisRec::GetMomentSums(double& overturning, double& stabilising) const
{
    overturning = m_sums[0];
    stabilising = m_sums[1];
}

// The resultant.

bool CStabilEnveisRec::ComputeEccentricity(float B, float& B0, float& e, float& N, float& H, UINT& message)
{
    const double vertical = m_sums[4];
    N = static_cast<float>(vertical);
    H = static_cast<float>(m_sums[5]);
    // The forces N and H are already set on this failing path, and B0 is the full width.
    if (vertical >= 0.0) {
        e = 0.0f;
        B0 = B;
        message = IDS_GT_UPWARDS;
        return false;
    }
    // The moments about the first edge divided by the vertical force give the resultant's distance
    // from that edge, and half the base minus it is the eccentricity. With B 2000, sums 50 and
    // -130 and vertical -100 the distance is 0.8 m, so e is 0.2 and B0 1600.
    double eccentricity = B / 2000.0 - (m_sums[1] + m_sums[0]) / vertical;
    // Rounding noise would otherwise give a centred resultant a sign, which
    // HasNegativeEccentricity would report.
    if (std::fabs(eccentricity) < 0.00001)
        eccentricity = 0.0;
    e = static_cast<float>(eccentricity);
    // Negative when the resultant falls outside the base: B 2000 with e 1.2 gives -400. Evaluate
    // takes such a width as unbounded pressure.
    B0 = static_cast<float>(B - 2000.0 * std::fabs(eccentricity));
    message = 0;
    return true;
}

bool CStabilEnveisRec::ComputeEccentricityWithExtraLoad(float B, float& B0, float& e, float& N, float& H,
                                                        UINT& message)
{
    const float force = m_extra;
    // Only the stabilising moment and the vertical force change. With B 2000 and a force of 50 the
    // arm is 1.9 m, adding -95 to the moment and -50 to the vertical force.
    const StabilityLoad anchor = {0.0, -(B / 1000.0 - 0.1) * force, 0.0, 0.0, -double(force), 0.0};
    if (force > 0.0f)
        AddLoad(anchor, 1.0);
    const bool ok = ComputeEccentricity(B, B0, e, N, H, message);
    // Taken out whether or not a resultant was found, so the sums are as before, apart from
    // rounding.
    if (force > 0.0f)
        AddLoad(anchor, -1.0);
    return ok;
}

bool CStabilToveisRec::ComputeEccentricity(float B, float& B0, float& e, float& H, UINT& message)
{
    const double vertical = m_sums[4];
    H = static_cast<float>(m_second[4]);
    if (vertical >= 0.0) {
        e = 0.0f;
        B0 = B;
        message = IDS_GT_UPWARDS;
        return false;
    }
    // The second direction counts its first-edge moments with the opposite sign, so they are added
    // here. Sums -50 and 130 with vertical -100 and B 2000 give -0.8 + 1, again 0.2.
    const double eccentricity = (m_second[1] + m_second[0]) / vertical + B / 2000.0;
    e = static_cast<float>(eccentricity);
    B0 = static_cast<float>(B - 2000.0 * std::fabs(eccentricity));
    message = 0;
    return true;
}

bool CStabilEnveisRec::ComputePassiveFraction(float B, double& fraction, UINT& message)
{
    const double vertical = m_sums[4];
    message = 0;
    if (vertical >= 0.0) {
        fraction = 0.0;
        message = IDS_GT_UPWARDS;
        return false;
    }
    const double half = B / 2000.0;
    // Solves for the share f at which loads plus f times the resistance have their resultant at
    // half the base. The resistance's own vertical force shifts the balance, hence the last term.
    // With half 1, vertical -100, load moments -80 and resistance moments -40, f is -20 / -40 =
    // 0.5.
    const double resistance = m_resistance[1] + m_resistance[0] - half * m_resistance[2];
    if (std::fabs(resistance) <= 1e-19) {
        // Avoids a division by zero; being above 1, the value goes on to the last test and returns
        // true with the message.
        fraction = 1000.0;
    } else {
        fraction = (half * vertical - (m_sums[1] + m_sums[0])) / resistance;
    }
    if (fraction < 0.0) {
        fraction = 0.0;
        message = IDS_GT_PASSIVE_EXCEEDED;
        return false;
    }
    if (fraction > 1.0)
        message = IDS_GT_PASSIVE_EXCEEDED;
    return true;
}
