/*
 * Looks up the allowed crack width, the crack width factor and the minimum cover in two constant
 * tables, one indexed by exposure class and one by environment class, and writes them to fields 0
 * to 2. The class after the last row of each table takes fields 3 to 5 instead. Data also flows
 * the other way: OnChanged mirrors a value entered in fields 0 to 2 into fields 3 to 5.
 * StoreValues raises m_bFilling during its own writes so that a lookup is not mistaken for such an
 * entry.
 */
#include "concrete/members/CRissdataQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

// VERSIONABLE_SCHEMA lets the archive read objects stored under a schema number other than 510
// instead of throwing a bad-schema exception.
IMPLEMENT_SERIAL(CRissdataQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CRissdataQvRec)

namespace {

// One row of the environment tables: the values for the two corrosion
// sensitivities (0 "Lite korrosjonsømfintlig", 1 "Korrosjonsømfintlig").
struct EnvironmentRow {
    // The three arrays are indexed directly by the sensitivity, so it must be 0 or 1 before a row
    // is read.
    float width[2];
    float factor[2];
    float cover[2];
};

// The exposure classes "X0" to "XA4" (index 0 to 18); "XSA" (19) takes the
// user's values.
constexpr EnvironmentRow kExposureRows[] = {
    {{0.6f, 0.4f}, {1.0f, 1.0f}, {15, 15}}, // X0
    {{0.4f, 0.2f}, {1.0f, 1.0f}, {15, 25}}, // XC1
    {{0.4f, 0.2f}, {1.0f, 1.5f}, {25, 35}}, // XC2
    {{0.4f, 0.2f}, {1.0f, 1.5f}, {25, 35}}, // XC3
    {{0.4f, 0.2f}, {1.0f, 1.5f}, {25, 35}}, // XC4
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XD1
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XD2
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XD3
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XS1
    {{0.4f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XS2
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {50, 60}}, // XS3
    {{0.4f, 0.2f}, {1.0f, 1.5f}, {25, 35}}, // XF1
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XF2
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XF3
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {50, 60}}, // XF4
    {{0.4f, 0.2f}, {1.0f, 1.5f}, {25, 35}}, // XA1
    {{0.4f, 0.2f}, {1.0f, 1.5f}, {25, 35}}, // XA2
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XA3
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // XA4
};
// Equals the number of rows above and so also serves as the upper bound of the table index. A row
// added or moved shifts the meaning of stored class numbers and needs this constant changed with
// it.
constexpr int kUserExposureClass = 19; // "XSA"

// The environment classes of the 5th edition: "LA", "NA", "MA"; "SA" (3)
// takes the user's values.
constexpr EnvironmentRow kEnvironmentRows[] = {
    {{0.6f, 0.4f}, {1.0f, 1.0f}, {15, 25}}, // LA
    {{0.4f, 0.2f}, {1.0f, 1.5f}, {25, 35}}, // NA
    {{0.3f, 0.2f}, {1.5f, 2.0f}, {40, 50}}, // MA
};
constexpr int kUserEnvironmentClass = 3; // "SA"

// A design working life above this many years adds to the cover of the
// exposure classes XC1 to XA4.
constexpr float kLongLife = 70.0f;
constexpr float kLongLifeCover = 10.0f;

class FillingScope {
public:
    // Clears the flag on every way out of the block. The destructor writes false and does not
    // restore an earlier value, so two scopes on one flag must not nest. A copy would clear the
    // flag too early, hence the deleted copy operations.
    explicit FillingScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FillingScope() { m_flag = false; }
    FillingScope(const FillingScope&) = delete;
    FillingScope& operator=(const FillingScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

void CRissdataQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_crackWidth, RD_CRACK_WIDTH, {.flags = CM_LIMITS_DEFAULT, .format = "%.1f", .initial = 0.4f,
                                                        .lower = 0.01f, .upper = 2.0f, .userLower = 0.01f,
                                                        .userUpper = 0.3f});
    DefineFloatField(dx, m_factor, RD_FACTOR, {.flags = CM_LIMITS_DEFAULT, .format = "%.1f", .initial = 1.0f,
                                               .lower = 1.0f, .upper = 10.0f, .userLower = 1.0f, .userUpper = 5.0f});
    DefineFloatField(dx, m_cover, RD_COVER, {.flags = CM_LIMITS_DEFAULT, .format = "%.0f", .initial = 25.0f,
                                             .lower = 10.0f, .upper = 500.0f, .userLower = 40.0f, .userUpper = 150.0f});
    // The user's three fields have the same limits as fields 0 to 2, so a value that passed the
    // check there also fits here when OnChanged copies it.
    DefineFloatField(dx, m_userCrackWidth, RD_USER_CRACK_WIDTH,
                     {.flags = CM_LIMITS_DEFAULT, .format = "%.1f", .initial = 0.2f, .lower = 0.01f, .upper = 2.0f,
                      .userLower = 0.01f, .userUpper = 0.3f});
    DefineFloatField(dx, m_userFactor, RD_USER_FACTOR, {.flags = CM_LIMITS_DEFAULT, .format = "%.1f", .initial = 2.5f,
                                                        .lower = 1.0f, .upper = 10.0f, .userLower = 1.0f,
                                                        .userUpper = 5.0f});
    DefineFloatField(dx, m_userCover, RD_USER_COVER, {.flags = CM_LIMITS_DEFAULT, .format = "%.0f", .initial = 60.0f,
                                                      .lower = 10.0f, .upper = 500.0f, .userLower = 40.0f,
                                                      .userUpper = 150.0f});
    AdjustFieldsForType(dx, *this, CM_LIST_CRACK_DATA);
}

void CRissdataQvRec::StoreValues(float width, float factor, float cover)
{
    FillingScope filling(m_bFilling);
    SetFloat(width, QV_CHANGE_POST_HOOK, nullptr, RD_CRACK_WIDTH);
    SetFloat(factor, QV_CHANGE_POST_HOOK, nullptr, RD_FACTOR);
    SetFloat(cover, QV_CHANGE_POST_HOOK, nullptr, RD_COVER);
}

bool CRissdataQvRec::SetFromEnvironment(bool useExposureClasses, int environmentClass, int exposureClass,
                                        int sensitivity, float designLife)
{
    // Tested before a row is chosen; any other sensitivity leaves row null and ends in the failure
    // branch below.
    const bool knownSensitivity = sensitivity == 0 || sensitivity == 1;
    const EnvironmentRow* row = nullptr;
    float extraCover = 0.0f;
    if (useExposureClasses) {
        // The user's class comes before the range test because it has no row. Sensitivity and
        // design life play no part here, so no cover is added to the user's own.
        if (exposureClass == kUserExposureClass) {
            StoreValues(m_userCrackWidth, m_userFactor, m_userCover);
            return true;
        }
        if (exposureClass >= 0 && exposureClass < kUserExposureClass && knownSensitivity) {
            row = &kExposureRows[exposureClass];
            // Class 0 (X0) gets no addition, and a life of exactly 70 years gets none either.
            // Class 1 with sensitivity 1 and a life of 100 years gives width 0.2, factor 1.0 and
            // cover 25 + 10 = 35 mm.
            if (exposureClass > 0 && designLife > kLongLife)
                extraCover = kLongLifeCover;
        }
    } else {
        if (environmentClass == kUserEnvironmentClass) {
            StoreValues(m_userCrackWidth, m_userFactor, m_userCover);
            return true;
        }
        if (environmentClass >= 0 && environmentClass < kUserEnvironmentClass && knownSensitivity)
            row = &kEnvironmentRows[environmentClass];
    }
    if (!row) {
        StoreValues(0.0f, 0.0f, 0.0f);
        return false;
    }
    StoreValues(row->width[sensitivity], row->factor[sensitivity], row->cover[sensitivity] + extraCover);
    return true;
}

void CRissdataQvRec::GetCrackData(float& allowedWidth, float& cover, float& factor) const
{
    // The order here is width, cover, factor, while StoreValues takes width, factor, cover. All
    // are floats, so a swapped pair would compile unnoticed.
    allowedWidth = m_crackWidth;
    cover = m_cover;
    factor = m_factor;
}

bool CRissdataQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // Runs first, so that a refused value reaches neither the user's fields nor the base class.
    if (!PassesFieldLimits(*this, flags, fieldId, value))
        return false;
    // Adding 3 maps fields 0, 1 and 2 to 3, 4 and 5: a cover of 45 entered in field 2 is also put
    // in field 5. The target ids lie above RD_COVER, so the inner SetFloat cannot set off another
    // copy.
    if (!m_bFilling && IsStoredChange(flags) && (flags & QV_CHANGE_ECHO) && fieldId >= RD_CRACK_WIDTH &&
        fieldId <= RD_COVER)
        SetFloat(GetFloat(fieldId), QV_CHANGE_POST_HOOK, nullptr, fieldId + RD_USER_CRACK_WIDTH);
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}
