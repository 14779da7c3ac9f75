// The strip footing's concrete design: the bars across the footing from the
// governing design section, the checks of both sides, and the tables of
// the bars and of the minimum reinforcement.
#include "programs/qvsoil/model/CGStripeProblem.h"

#include "programs/qvsoil/model/SoilListTypes.h"

std::vector<PartBars> CGStripeProblem::GetPartBars() const
{
    const std::vector<int> footing = {SF_MEMBER_LEFT, SF_MEMBER_RIGHT};
    return {{GT_LIST_BOTTOM_X, footing, m_width - GetCoverForListType(GT_LIST_BOTTOM_X), 0.3f},
            {GT_LIST_TOP_X, footing, m_width - GetCoverForListType(GT_LIST_TOP_X), 0.3f}};
}

bool CGStripeProblem::DesignReinforcement()
{
    if (!DesignMemberSections())
        return false;
    bool ok = true;
    for (const PartBars& part : GetPartBars())
        ok = GenerateBarList(part) == BarListGeneration::Generated && ok;
    return ok;
}

int CGStripeProblem::CheckCapacity()
{
    for (const PartBars& part : GetPartBars()) {
        if (!LayBarList(part))
            return 0;
    }
    return CheckPartsAndCollect({{SF_MEMBER_LEFT, SF_MEMBER_RIGHT}});
}

bool CGStripeProblem::PrintReinforcement(CVrkPrintFile& file)
{
    return PrintBarLists(file, {GT_LIST_BOTTOM_X, GT_LIST_TOP_X});
}

bool CGStripeProblem::PrintMinimumReinforcement(CVrkPrintFile& file)
{
    return PrintMinimumTable(file, false);
}
