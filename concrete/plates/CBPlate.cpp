// The plate: its lists and the two pairs of perimeter lists, the file, the
// section lookups, the geometry check and the drawing of the governing
// perimeters. The punching run is in CBPlatePunching.cpp.
#include "concrete/plates/CBPlate.h"

#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBGjenLinjeRec.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/PlateFactories.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/MessageBox.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CBPlate, CBDekStav, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBPlate)

namespace {

// The first data version whose files hold field 8 and list 323.
constexpr int kVersionWithPairs = 604;
// Bits of field 8: which list of a pair governs, the first or the second
// of the file.
constexpr BYTE kRectFirst = 0x01;
constexpr BYTE kRectSecond = 0x02;
// The rectangular pair has the low four bits and the diagonal pair the high four, so one byte
// holds both choices. Reading tests only the two "second" bits.
constexpr BYTE kDiagonalFirst = 0x10;
constexpr BYTE kDiagonalSecond = 0x20;
// The tolerance of the lookups of the sections at a load area's centre.
constexpr double kAnyDistance = 1e19;

// Returns null for a null list, and when no section lies within the tolerance. Records of another
// class are passed over.
CBPlateTverr* Nearest(const CQvRecordList* list, double key, double tolerance)
{
    CBPlateTverr* nearest = nullptr;
    double best = tolerance;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        auto* section = dynamic_cast<CBPlateTverr*>(list->GetNextRecord(pos));
        if (!section)
            continue;
        // The first of equally near sections.
        const double distance = std::fabs(section->GetPosition() - key);
        // The first candidate may lie exactly at the tolerance, a later one must be strictly
        // nearer. With key 500 and tolerance 50, a section at 450 is taken (50 <= 50) and one at
        // 550 after it does not replace it.
        if (nearest ? distance < best : distance <= best) {
            best = distance;
            nearest = section;
        }
    }
    return nearest;
}

} // namespace

void CBPlate::DefineFields(CQvDataExchange& dx)
{
    CBDekStav::DefineFields(dx);
    // The byte is only the file's image of the choice. In memory the two indices decide, and
    // Serialize converts between them.
    DefineByteField(dx, m_governingLists, PT_GOVERNING_LISTS);
}

// Lists.

void CBPlate::Initialize()
{
    CBDekStav::Initialize();
    // The lists go into the slots that GetChildList names at this moment: with both indices at 0,
    // the governing list of each pair lands in slot 0 and the working list in slot 1.
    for (const int typeId : {CP_LIST_OPENINGS, CP_LIST_PERIMETER_GOVERNING, CP_LIST_PERIMETER_WORK,
                             CP_LIST_DIAGONAL_GOVERNING, CP_LIST_DIAGONAL_WORK})
        MakePlateList(*this, typeId);
}

// Gives the address of the slot, so that a caller can also fill it. The four perimeter ids are
// resolved through the current indices: after a swap the same id leads to the other list of the
// pair.
CQvRecordList** CBPlate::GetChildList(int typeId)
{
    switch (typeId) {
    case CP_LIST_OPENINGS:
        return &m_openings;
    case CP_LIST_PERIMETER_GOVERNING:
        return &m_rect[m_rectGoverning];
    case CP_LIST_PERIMETER_WORK:
        return &m_rect[1 - m_rectGoverning];
    case CP_LIST_DIAGONAL_GOVERNING:
        return &m_diagonal[m_diagonalGoverning];
    case CP_LIST_DIAGONAL_WORK:
        return &m_diagonal[1 - m_diagonalGoverning];
    default:
        return CBDekStav::GetChildList(typeId);
    }
}

int CBPlate::GetChildListType(CQvRecordList* list) const
{
    // Must come before the loop, since a null argument would match the first slot that is still
    // empty.
    if (!list)
        return 0;
    for (const int typeId : {CP_LIST_OPENINGS, CP_LIST_PERIMETER_GOVERNING, CP_LIST_PERIMETER_WORK,
                             CP_LIST_DIAGONAL_GOVERNING, CP_LIST_DIAGONAL_WORK}) {
        // Compares with the slots as they stand now, so the type found for a perimeter list
        // changes when its pair is swapped. The cast is needed because GetChildList is not const;
        // nothing is written through it.
        if (*const_cast<CBPlate*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CBDekStav::GetChildListType(list);
}

CQvRecord* CBPlate::CreateOwnChild(int typeId)
{
    switch (typeId) {
    case CP_LIST_OPENINGS:
        return new CBPlateUtsparing;
    case CP_LIST_PERIMETER_GOVERNING:
    case CP_LIST_PERIMETER_WORK:
    case CP_LIST_DIAGONAL_GOVERNING:
    case CP_LIST_DIAGONAL_WORK:
        // All four perimeter lists hold the same record class, so a list can change role without
        // its records being converted.
        return new CBGjenLinjeRec;
    default:
        return CBDekStav::CreateOwnChild(typeId);
    }
}

CQvTverrElem* CBPlate::CreateSection()
{
    // The lookups and ForEachPlateSection cast to this class and skip other records.
    return new CBPlateTverr;
}

CBStatikkPlate* CBPlate::GetModel() const
{
    // Null when there is no statics bar or it is of another class; the callers here test for that.
    return dynamic_cast<CBStatikkPlate*>(GetStaticsBar());
}

CBGjenLinjeList* CBPlate::GetPerimeters(int typeId) const
{
    return dynamic_cast<CBGjenLinjeList*>(*const_cast<CBPlate*>(this)->GetChildList(typeId));
}

void CBPlate::SwapGoverning(bool diagonal)
{
    int& governing = diagonal ? m_diagonalGoverning : m_rectGoverning;
    // Flips 0 and 1. No record or list moves, so a list pointer fetched before the swap still
    // points to the same list, which now has the other role.
    governing = 1 - governing;
}

// The file.

void CBPlate::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Must be set before the base class writes the fields. With the second rectangular and the
        // first diagonal list governing, the byte becomes 0x02 | 0x10 = 0x12.
        m_governingLists = static_cast<BYTE>((m_rectGoverning == 0 ? kRectFirst : kRectSecond) |
                                             (m_diagonalGoverning == 0 ? kDiagonalFirst : kDiagonalSecond));
        CBDekStav::Serialize(ar);
        return;
    }
    CBDekStav::Serialize(ar);
    // Only possible after the base class has read the byte. 0x12 gives 1 for the rectangular pair
    // and 0 for the diagonal one; a byte left at 0, as when the file has no such field, makes the
    // first list of both pairs govern.
    m_rectGoverning = (m_governingLists & kRectSecond) != 0 ? 1 : 0;
    m_diagonalGoverning = (m_governingLists & kDiagonalSecond) != 0 ? 1 : 0;
}

int CBPlate::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithPairs - 1, QV_FILE_ASK_FIELDS | PT_FILE_ASK_MEMBERS,
                                flags, [this](int& f) { return CBDekStav::GetFileFormatFlags(f); });
}

bool CBPlate::IsFieldInFile(int fieldId) const
{
    if (fieldId == PT_GOVERNING_LISTS && GetFileDataVersion() < kVersionWithPairs)
        return false;
    return CBDekStav::IsFieldInFile(fieldId);
}

bool CBPlate::IsMemberInFile(CObject* member) const
{
    // The first diagonal list of the file is the governing list 323, which
    // older files lack.
    if (member && member == m_diagonal[0] && GetFileDataVersion() < kVersionWithPairs)
        return false;
    return CBDekStav::IsMemberInFile(member);
}

// Lookups.

CQvLastflateRec* CBPlate::GetLoadArea() const
{
    if (m_loadArea)
        return m_loadArea;
    const CBStatikkPlate* model = GetModel();
    const CQvRecordList* areas = model ? model->GetLoadAreas() : nullptr;
    return areas ? dynamic_cast<CQvLastflateRec*>(areas->GetAt(0)) : nullptr;
}

CBPlateTverr* CBPlate::FindInSectionList(double x, double tolerance) const
{
    return Nearest(GetStations(), x, tolerance);
}

CBPlateTverr* CBPlate::FindInOwnerSectionList(double z, double tolerance) const
{
    const CBStatikkPlate* model = GetModel();
    return Nearest(model ? model->GetSections() : nullptr, z, tolerance);
}

CBPlateTverr* CBPlate::FindDiagonalSection(double position, double tolerance) const
{
    const CBStatikkPlate* model = GetModel();
    return Nearest(model ? model->GetDiagonalSections() : nullptr, position, tolerance);
}

double CBPlate::GetEffectiveDepth() const
{
    // During a run the depth stored for the load area is returned at once; the lookups below serve
    // the calls outside a run.
    if (m_depth > 0.0)
        return m_depth;
    const CQvLastflateRec* area = GetLoadArea();
    double xL = 0.0, zL = 0.0;
    if (area)
        area->GetPosition(xL, zL);
    CBStatikkPlate* model = GetModel();
    const bool bottom = model && model->GetDirection() != 0;
    double sum = 0.0;
    int count = 0;
    // The tolerance is so wide that the nearest section counts however far away it is. Depths of
    // 180 and 160 give 170; if only one section is found, its depth is used alone instead of being
    // halved.
    for (const CBPlateTverr* section : {FindInSectionList(xL, kAnyDistance), FindInOwnerSectionList(zL, kAnyDistance)}) {
        if (section) {
            sum += section->EffectiveDepth(bottom);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

double CBPlate::GetMeanArea() const
{
    const CQvLastflateRec* area = GetLoadArea();
    double xL = 0.0, zL = 0.0;
    if (area)
        area->GetPosition(xL, zL);
    const auto topArea = [](const CBPlateTverr* section) {
        CBTArmStrekk* bars = section ? section->GetBarListById(CM_LIST_GIVEN_TOP) : nullptr;
        return bars ? bars->TotalArea() : 0.0;
    };
    // The geometric mean: 800 and 1250 mm2/m give sqrt(1000000) = 1000. A missing section or bar
    // list counts as 0 and makes the whole result 0.
    return std::sqrt(topArea(FindInSectionList(xL, kAnyDistance)) * topArea(FindInOwnerSectionList(zL, kAnyDistance)));
}

double CBPlate::GetSideAngle(int side) const
{
    // The diagonal side, 4, has no recorded angle and gets 0, like any other value outside the
    // array.
    return side >= 0 && side < 4 ? m_sideAngles[side] : 0.0;
}

// Sections.

template <class Visit>
bool CBPlate::ForEachPlateSection(Visit visit) const
{
    // Without a model only the plate's own sections are visited. With no section at all the answer
    // is true.
    const CBStatikkPlate* model = GetModel();
    bool all = true;
    for (const CQvRecordList* list : {GetStations(), model ? model->GetSections() : nullptr}) {
        for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
            // The visit stands before "&& all" so that it is still called after an earlier section
            // has answered false. In the opposite order the remaining sections would be left
            // unchanged.
            if (auto* section = dynamic_cast<CBPlateTverr*>(list->GetNextRecord(pos)))
                all = visit(*section) && all;
        }
    }
    return all;
}

bool CBPlate::SelectReinforcementSet(int kind)
{
    ClearGoverning(false);
    ClearGoverning(true);
    return ForEachPlateSection([kind](CBPlateTverr& section) { return section.SelectBarLists(kind); });
}

bool CBPlate::ClearRequiredReinforcement()
{
    return ForEachPlateSection([](CBPlateTverr& section) { return section.ClearFirstPair(); });
}

void CBPlate::ClearGoverning(bool diagonal)
{
    // Slot 0 is the rectangular and slot 1 the diagonal perimeter. Only the compared figures
    // return to 0; the perimeter lists and their roles stay as they are.
    m_governing[diagonal ? 1 : 0] = Governing{};
}

// The check before a run.

void CBPlate::ShowMessage(UINT messageId, bool error) const
{
    const UINT style = MB_OK | (error ? MB_ICONERROR : MB_ICONWARNING);
    // A message raised during a run goes through the run's record; without one it is shown to the
    // user directly.
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this)) {
        run->ShowMessage(messageId, style);
        return;
    }
    TellUser(messageId, style);
}

bool CBPlate::CheckGeometry()
{
    CBStatikkPlate* model = GetModel();
    // Without a model there are no edges or load areas to check against, so the plate passes.
    if (!model)
        return true;
    // The errors are gathered first and shown together at the end, so one kind of error does not
    // hide another, and each kind is reported once however many openings cause it.
    std::vector<UINT> messages;
    if (!model->LoadAreasInside())
        messages.push_back(IDS_CP_LOAD_AREA_OUTSIDE);
    std::vector<const CBPlateUtsparing*> openings;
    for (POSITION pos = m_openings ? m_openings->GetHeadPosition() : nullptr; pos;) {
        if (const auto* opening = dynamic_cast<const CBPlateUtsparing*>(m_openings->GetNextRecord(pos)))
            openings.push_back(opening);
    }
    if (std::any_of(openings.begin(), openings.end(),
                    [&](const CBPlateUtsparing* opening) { return !model->OpeningInside(*opening); }))
        messages.push_back(IDS_CP_OPENING_OUTSIDE);
    bool overlap = false;
    // Each pair is compared once: three openings give 0-1, 0-2 and 1-2. Openings that just touch
    // have a gap of 0 and pass; the search ends at the first negative gap.
    for (size_t i = 0; i < openings.size() && !overlap; ++i) {
        for (size_t j = i + 1; j < openings.size() && !overlap; ++j)
            overlap = openings[i]->Gap(*openings[j]) < 0.0;
    }
    if (overlap)
        messages.push_back(IDS_CP_OPENINGS_OVERLAP);
    if (std::any_of(openings.begin(), openings.end(),
                    [&](const CBPlateUtsparing* opening) { return !model->OpeningClearOfLoadAreas(*opening); }))
        messages.push_back(IDS_CP_LOAD_AREA_ON_OPENING);
    for (const UINT message : messages)
        ShowMessage(message, true);
    bool valid = messages.empty();
    // Runs even when the geometry has failed, so its message appears in the same round. Missing
    // tension bars make the check fail, while the warning for another nonzero answer leaves the
    // result as the geometry set it.
    const int reinforcement = model->CheckReinforcement();
    if (reinforcement == static_cast<int>(IDS_CP_NO_TENSION_BARS_GIVEN)) {
        ShowMessage(IDS_CP_NO_TENSION_BARS_GIVEN, true);
        valid = false;
    } else if (reinforcement != 0) {
        ShowMessage(IDS_CP_CONFLICTING_COVERS, false);
    }
    return valid;
}

// Drawing.

void CBPlate::DrawPerimeter(CQvDrawing& drawing, bool diagonal, double dx, double dz) const
{
    if (const CBGjenLinjeList* list =
            GetPerimeters(diagonal ? CP_LIST_DIAGONAL_GOVERNING : CP_LIST_PERIMETER_GOVERNING))
        list->Draw(drawing, dx, dz);
}

namespace {

// The scale of a perimeter's value diagrams: d for the largest value.
double ValueScale(const CBGjenLinjeList& list, double depth)
{
    // With d = 200 and a largest value of 400 the scale is 0.5, and that value is drawn 200 long.
    // The lower limit of 1 prevents a division by zero and keeps small values small: 0.5 is drawn
    // 100 long, not 200.
    return depth / std::max(1.0, list.LargestGoverningValue());
}

} // namespace

void CBPlate::DrawPerimeterValues(CQvDrawing& drawing, bool diagonal, double dx, double dz, bool negate,
                                  CQvTextPlaces* places) const
{
    const CBGjenLinjeList* list = GetPerimeters(diagonal ? CP_LIST_DIAGONAL_GOVERNING : CP_LIST_PERIMETER_GOVERNING);
    if (!list)
        return;
    list->DrawValues(drawing, dx, dz, ValueScale(*list, GetEffectiveDepth()), negate, places);
}

void CBPlate::WidenByPerimeter(bool diagonal, bool negate, double& xMin, double& yMin, double& xMax,
                               double& yMax) const
{
    // Uses the same list, scale and sign as DrawPerimeterValues; if one is changed alone, the box
    // no longer fits the diagrams drawn.
    if (const CBGjenLinjeList* list =
            GetPerimeters(diagonal ? CP_LIST_DIAGONAL_GOVERNING : CP_LIST_PERIMETER_GOVERNING))
        list->WidenBox(ValueScale(*list, GetEffectiveDepth()), negate, xMin, yMin, xMax, yMax);
}
