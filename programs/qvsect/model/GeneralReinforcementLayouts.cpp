#include "programs/qvsect/model/GeneralReinforcementLayouts.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

IMPLEMENT_DYNAMIC(CKGenArmB1Info, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CKGenArmTBjeB1Info, CKGenArmB1Info)

namespace {

// The field of a column: the first six are the fields 0 to 5, the rest
// skip field 6.
constexpr int kDirectColumns = 6;

} // namespace

void CKGenArmB1Info::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    SetSource(run ? run->GetGeneralReinforcement() : nullptr);
    if (GetColumnCount() > 0)
        return;
    for (int column = 0; column < GetColumnTotal(); ++column)
        SetColumn(column, column < kDirectColumns ? column : column + 1);
}
