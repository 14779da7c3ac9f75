// The plate model object gathers the results of a punching run: per
// section outside the load area its governing punching values, per side of
// the load area the governing capacities, and the minimum reinforcement of
// the base sections.
#include "programs/qvpunch/model/CStatGjenPlate.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CollectPunchingResult.h"
#include "programs/qvpunch/model/CBTMinArmSkGjRec.h"

#include <cmath>
#include <vector>

namespace {

// A section within this of a face of the load area lies at the face, mm.
constexpr double kFaceTolerance = 1.0;

std::vector<CBPlateTverr*> SectionsOf(const CQvRecordList* list)
{
    std::vector<CBPlateTverr*> sections;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        if (auto* section = dynamic_cast<CBPlateTverr*>(list->GetNextRecord(pos)))
            sections.push_back(section);
    }
    return sections;
}

void Empty(CQvRecordList* list)
{
    if (list && list->GetCount() > 0)
        list->RemoveAll();
}

} // namespace

void CStatGjenPlate::CollectResults()
{
    for (CQvRecordList* list : {m_shearX, m_shearZ, m_sidesX, m_sidesZ, m_minimum})
        Empty(list);
    // The faces of the load area, a circle as the square of equal area.
    const CQvLastflateRec* area = GetLoadArea();
    const double faceX = area ? area->GetSideLength(GF_SIDE_RIGHT, GF_SIZE_EQUAL_AREA) : 0.0;
    const double faceZ = area ? area->GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_EQUAL_AREA) : 0.0;
    const CBPlate* plate = GetPlate();
    CollectDirection(plate ? plate->GetStations() : nullptr, faceX, m_shearX, m_sidesX, 0);
    CollectDirection(m_sections, faceZ, m_shearZ, m_sidesZ, 1);
}

void CStatGjenPlate::CollectDirection(const CQvRecordList* sections, double face, CQvRecordList* perSection,
                                      CQvRecordList* sides, int direction)
{
    CQvRecord* sideRecords[2] = {Append(sides), nullptr};
    double firstSign = 0.0;
    for (CBPlateTverr* section : SectionsOf(sections)) {
        const double x = section->GetPosition();
        if (!(std::fabs(x) > face - kFaceTolerance)) {
            // The base section inside the load area: its minimum
            // reinforcement of the bottom and the top face.
            for (const int bottom : {1, 0}) {
                if (auto* minimum = dynamic_cast<CBTMinArmSkGjRec*>(Append(m_minimum)))
                    minimum->FillFromSection(*section, bottom, direction);
            }
            continue;
        }
        const double sign = x < 0.0 ? -1.0 : 1.0;
        if (firstSign == 0.0)
            firstSign = sign;
        const int side = sign == firstSign ? 0 : 1;
        if (!sideRecords[side])
            sideRecords[side] = Append(sides);
        CQvRecord* record = Append(perSection);
        if (!record || !sideRecords[side])
            continue;
        CollectPunchingResult(*record, *section, *sideRecords[side]);
        // A section at the face counts for its side only.
        if (std::fabs(x) < face + kFaceTolerance)
            perSection->RemoveAtIndex(perSection->IndexOf(record));
    }
}

void CStatGjenPlate::CollectObliqueResults()
{
    Empty(m_shearOblique);
    Empty(m_sidesOblique);
    const std::vector<CBPlateTverr*> sections = SectionsOf(m_diagonalSections);
    if (sections.empty())
        return;
    CQvRecord* side = Append(m_sidesOblique);
    for (CBPlateTverr* section : sections) {
        CQvRecord* record = Append(m_shearOblique);
        if (record && side)
            CollectPunchingResult(*record, *section, *side);
    }
}
