// The retaining wall's concrete design: the bars of base and stem from the
// governing design sections, the checks of toe, heel and stem, and the
// tables of the bars and of the minimum reinforcement.
#include "programs/qvsoil/model/CGStotteProblem.h"

#include "programs/qvsoil/model/SoilListTypes.h"

std::vector<PartBars> CGStotteProblem::GetPartBars() const
{
    const WallGeometry g = GetGeometry();
    const std::vector<int> base = {GS_MEMBER_TOE, GS_MEMBER_HEEL};
    const std::vector<int> stem = {GS_MEMBER_STEM};
    const auto along = [this](int listType, float extent) { return extent - GetCoverForListType(listType); };
    // The stem's bars have no anchorage at the wall's top.
    return {{GT_LIST_BASE_BOTTOM, base, along(GT_LIST_BASE_BOTTOM, g.B), 0.3f},
            {GT_LIST_BASE_TOP, base, along(GT_LIST_BASE_TOP, g.B), 0.3f},
            {GT_LIST_STEM_BACK, stem, along(GT_LIST_STEM_BACK, g.H), 0.0f},
            {GT_LIST_STEM_FRONT, stem, along(GT_LIST_STEM_FRONT, g.H), 0.0f}};
}

bool CGStotteProblem::DesignReinforcement()
{
    if (!DesignMemberSections())
        return false;
    bool ok = true;
    for (const PartBars& part : GetPartBars()) {
        const BarListGeneration generated = GenerateBarList(part);
        const bool base = part.members.front() != GS_MEMBER_STEM;
        if (generated == BarListGeneration::NoSection)
            ok = base && SkipsBearingCapacity() && ok;
        else
            ok = generated == BarListGeneration::Generated && ok;
    }
    return ok;
}

int CGStotteProblem::CheckCapacity()
{
    for (const PartBars& part : GetPartBars()) {
        if (!LayBarList(part))
            return 0;
    }
    return CheckPartsAndCollect({{GS_MEMBER_TOE, GS_MEMBER_HEEL}, {GS_MEMBER_STEM}});
}

bool CGStotteProblem::PrintReinforcement(CVrkPrintFile& file)
{
    return PrintBarLists(file, {GT_LIST_BASE_BOTTOM, GT_LIST_BASE_TOP, GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT});
}

bool CGStotteProblem::PrintMinimumReinforcement(CVrkPrintFile& file)
{
    return PrintMinimumTable(file, true);
}
