/*
 * Finds the reinforcement list of a part by comparing its name with the program's string table,
 * and from the list type the general data in the material of the problem.
 */
#include "programs/qvsoil/model/PartReinforcementListType.h"

#include "framework/model/CQvRecord.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

int PartReinforcementListType(const CQvRecord* record, int bottom)
{
    if (!record)
        return 0;
    struct Part {
        UINT name;
        int bottomList;
        int topList;
    };
    // In the order the names are compared.
    static constexpr Part kParts[] = {{IDS_GT_PART_BASE, GT_LIST_BASE_BOTTOM, GT_LIST_BASE_TOP},
                                      {IDS_GT_PART_STEM, GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT},
                                      {IDS_GT_PART_X, GT_LIST_BOTTOM_X, GT_LIST_TOP_X},
                                      {IDS_GT_PART_Z, GT_LIST_BOTTOM_Z, GT_LIST_TOP_Z},
                                      {IDS_GT_PART_WALL, GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT}};
    // The comparison is exact, so the record must carry the very text of the string table. The
    // stem and the wall are two names for the same pair of lists.
    const CString name = record->GetFieldText(0);
    for (const Part& part : kParts) {
        if (name == LoadStringText(part.name))
            return bottom ? part.bottomList : part.topList;
    }
    return 0;
}

// Each step runs only if the one before gave something, so an unknown part name ends in null
// without the run being looked up.
CKGenArmQvRec* PartReinforcementData(const CQvDataSource* source, const CQvRecord* part, int bottom)
{
    const int listType = PartReinforcementListType(part, bottom);
    const CQvGeotekKjor* run = listType ? CQvGeotekKjor::Of(source) : nullptr;
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    const CBMatGeotRec* material = problem ? problem->GetMaterial() : nullptr;
    return material ? material->GetReinforcementDataForList(listType) : nullptr;
}
