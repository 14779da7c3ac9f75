/*
 * Holds the stirrups of a section and keeps them in step with the section's general reinforcement
 * data. A new record takes its defaults from those data through its parent section; diameters and
 * covers travel back through OnChanged or PassToReinforcementData. The two sides measure cover
 * differently: here it reaches to the stirrup, there it includes the stirrup diameter, so each
 * transfer subtracts or adds that diameter. SpacingForArea turns a required steel area into a
 * spacing.
 */
#include "concrete/members/CBTArmBQvRec.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ReinforcementBars.h"
#include "statics/model/CTGeomQvRec.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBTArmBQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTArmBQvRec)

namespace {

constexpr int kArbitraryKind = 7;
// The width over the height of the widest and lowest rectangle one may
// type: 10000 mm by 60 mm.
constexpr double kWidestRatio = 10000.0 / 60.0;

} // namespace

void CBTArmBQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_diameter, BQ_DIAMETER, {.format = "%.0f"});
    DefineFloatField(dx, m_cover, BQ_COVER, {.format = "%.0f"});
    DefineFloatField(dx, m_spacing, BQ_SPACING, {.format = "%.0f"});
    DefineIntField(dx, m_legs, BQ_LEGS, {.format = "%i"});
    AdjustFieldsForType(dx, *this, CM_LIST_GIVEN_STIRRUPS);
}

CZavudaTverr* CBTArmBQvRec::GetSection() const
{
    return dynamic_cast<CZavudaTverr*>(GetParentRecord());
}

CKGenArmQvRec* CBTArmBQvRec::GetReinforcementData() const
{
    const CZavudaTverr* section = GetSection();
    return section ? section->GetReinforcementData() : nullptr;
}

int CBTArmBQvRec::LegsForSection() const
{
    const CZavudaTverr* section = GetSection();
    CBetTGQvRec* geometry = section ? section->GetGeometry() : nullptr;
    // A result of 0 means that no geometry can be reached; any section found gives at least 2.
    if (!geometry)
        return 0;
    const double width = geometry->GetWidth();
    const double height = geometry->GetHeight();
    if (geometry->GetInt(TG_KIND) == kArbitraryKind || !(width > height) || !(height > 0.0))
        return 2;
    // Sizes no field allows (from a file) give no count beyond that of the
    // widest and lowest section one may type; the design refuses them.
    const int ratio = static_cast<int>(std::min(width / height, kWidestRatio));
    // Integer division keeps the count even, as legs come in pairs. A ratio of 2 gives 2 legs, 3
    // gives 4 and 5 gives 6.
    return (ratio - 1) / 2 * 2 + 2;
}

void CBTArmBQvRec::ResetState(bool loading)
{
    // A record being loaded keeps its own values; only a new one takes the defaults.
    if (!loading)
        TakeSectionDefaults();
    CQvRecord::ResetState(loading);
}

void CBTArmBQvRec::TakeSectionDefaults()
{
    if (const CKGenArmQvRec* data = GetReinforcementData()) {
        PutFloat(data->GetFloat(GA_STIRRUP_DIAMETER), BQ_DIAMETER);
        // A bottom cover of 35 with a stirrup of 10 is stored as 25; OnChanged adds the 10 again
        // on the way back.
        PutFloat(data->GetFloat(GA_BOTTOM_COVER) - data->GetFloat(GA_STIRRUP_DIAMETER), BQ_COVER);
    }
    PutInt(LegsForSection(), BQ_LEGS);
}

bool CBTArmBQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    CKGenArmQvRec* data = GetReinforcementData();
    // Changes reach the shared data only while these accept edits from the section. A new diameter
    // leaves their covers alone, but a new cover overwrites all three, even larger ones.
    if (IsStoredUserChange(flags) && data && data->AcceptsSectionEdits()) {
        if (fieldId == BQ_DIAMETER) {
            data->SetFloat(m_diameter, QV_CHANGE_POST_HOOK, nullptr, GA_STIRRUP_DIAMETER);
        } else if (fieldId == BQ_COVER) {
            const float cover = m_cover + data->GetFloat(GA_STIRRUP_DIAMETER);
            for (const int id : {GA_BOTTOM_COVER, GA_TOP_COVER, GA_SIDE_COVER})
                data->SetFloat(cover, 0, nullptr, id);
        }
    }
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}

int CBTArmBQvRec::SetStirrupDiameter(float diameter)
{
    CKGenArmQvRec* data = GetReinforcementData();
    if (!data)
        return 0;
    data->SetFloat(diameter, 0, nullptr, GA_STIRRUP_DIAMETER);
    return 1;
}

int CBTArmBQvRec::RaiseCoversByStirrup(float value, bool onlyIfLarger)
{
    CKGenArmQvRec* data = GetReinforcementData();
    if (!data)
        return 0;
    const float cover = value + data->GetFloat(GA_STIRRUP_DIAMETER);
    for (const int id : {GA_BOTTOM_COVER, GA_TOP_COVER, GA_SIDE_COVER}) {
        if (!onlyIfLarger || cover > data->GetFloat(id))
            data->SetFloat(cover, 0, nullptr, id);
    }
    return 1;
}

int CBTArmBQvRec::PassToReinforcementData()
{
    // The diameter must go first, because RaiseCoversByStirrup adds the stirrup diameter it reads
    // from the data. With the old one there, the covers would come out wrong by the difference.
    const int diameter = SetStirrupDiameter(m_diameter);
    const int covers = RaiseCoversByStirrup(m_cover, true);
    return diameter == 1 && covers == 1 ? 1 : 0;
}

double CBTArmBQvRec::SpacingForArea(double required, int& status)
{
    const double area = m_legs * BarArea(m_diameter);
    // Zero legs or a zero diameter would give a spacing of zero, so the stored spacing is returned
    // untouched with the status set.
    if (!(area > 0.0)) {
        status = IDS_CM_NO_STIRRUP_DIAMETER;
        return m_spacing;
    }
    status = 0;
    // The required area is per unit of length: two legs of 10 mm have about 157 mm2, and 0.785 mm2
    // per mm gives a spacing of 200 mm. With nothing required the present spacing stays.
    const double spacing = required > 0.0 ? area / required : m_spacing;
    SetFloat(static_cast<float>(spacing), 0, nullptr, BQ_SPACING);
    return spacing;
}
