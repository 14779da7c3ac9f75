/*
 * Gives the minimum records their shared field setup, diameter setters and file handling, with a
 * neutral Compute and GoverningArea for derived kinds to override.
 */
#include "concrete/members/CBTMinArmQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/MinimumFileVersions.h"

IMPLEMENT_SERIAL(CBTMinArmQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmQvRec)

// Field ids of the kinds that the diameter setters reach.
namespace {
// These must match SM_BOTTOM_DIAMETER and SM_TOP_DIAMETER in CBTMinArmDeBjeRec, which this base
// does not include.
constexpr int kBottomDiameter = 1;
constexpr int kTopDiameter = 3;
} // namespace

void CBTMinArmQvRec::DeclareFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
}

void CBTMinArmQvRec::DefineFields(CQvDataExchange& dx)
{
    // A virtual call: the whole chain of derived fields is declared before the formats are
    // adjusted once, for the most derived type.
    DeclareFields(dx);
    if (const int typeId = GetFormatTypeId())
        AdjustFieldsForType(dx, *this, typeId);
}

void CBTMinArmQvRec::SetBottomBarDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, kBottomDiameter);
}

void CBTMinArmQvRec::SetTopBarDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, kTopDiameter);
}

void CBTMinArmQvRec::Compute(CBetTGQvRec*, CBMatQvRec*, int, int) {}

double CBTMinArmQvRec::GoverningArea(bool) const
{
    return 0.0;
}

int CBTMinArmQvRec::GetFileFormatFlags(int& flags)
{
    return MinimumRecordFormatFlags(GetFileDataVersion(), flags,
                                    [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

void CBTMinArmQvRec::OnFieldRead(int fieldId, CArchive& ar)
{
    CQvRecord::OnFieldRead(fieldId, ar);
    // Waits for the notice that covers the whole record, so the extra bytes are dropped once and
    // not after each field.
    if (fieldId == QV_ALL_FIELDS && GetFileDataVersion() < CM_VERSION_WITHOUT_EXTRA_BYTES)
        SkipLegacyBytes(ar, CM_SECTION_MINIMUM_EXTRA_BYTES);
}
