#include "programs/qvsect/model/SectCheckLists.h"

#include "programs/qvsect/model/SectTypes.h"

IMPLEMENT_SERIAL(CTKapBDB1SnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTKapSB1SnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTKapVB1SnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTRisBDB1SnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTRisSB1SnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmB1List, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBNMB1ResultList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBStiB1ResultList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The bit of the run record's own state, and the steps that come first.
constexpr int kBefore = 0x01 | QS_CALC_MINIMUM | QS_CALC_REQUIRED;

} // namespace

int CTKapBDB1SnittList::GetKeptCalcState(int) const
{
    return kBefore | QS_CALC_CRACK;
}

int CTKapSB1SnittList::GetKeptCalcState(int) const
{
    return kBefore | QS_CALC_CRACK | QS_CALC_NM | QS_CALC_STIFFNESS;
}

int CTKapVB1SnittList::GetKeptCalcState(int) const
{
    return kBefore | QS_CALC_CRACK;
}

int CTRisBDB1SnittList::GetKeptCalcState(int) const
{
    return kBefore | QS_CALC_CAPACITY | QS_CALC_TORSION;
}

int CTRisSB1SnittList::GetKeptCalcState(int) const
{
    return kBefore | QS_CALC_CAPACITY | QS_CALC_NM | QS_CALC_STIFFNESS;
}

int CBNMB1ResultList::GetCalcStateVirtual() const
{
    return GetCalcState() & QS_CALC_NM;
}

int CBStiB1ResultList::GetCalcStateVirtual() const
{
    return GetCalcState() & QS_CALC_STIFFNESS;
}
