/*
 * Computes the steel area, bond, level and anchorage of one bar group and lets the group grow
 * until its layer is full. Section, material, geometry and reinforcement data are looked up
 * through the parent links at each call, and a missing link gives null, which the callers test.
 * The face flag decides from which side the cover is measured and which face's data apply; it
 * comes from the owning list in ResetState. For growth, the level gives the width, the width and
 * the smallest centre distance give the room, and the rest goes back to the caller.
 */
#include "concrete/members/CBTArmSQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteChoices.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ReinforcementBars.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CBTArmSQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTArmSQvRec)

namespace {

// Files before this data version have no bundle count.
constexpr int kVersionWithBundles = 520;
constexpr double kNoSpacing = 1e19;
// The clear distance between bars is at least this, mm (45 in the
// environment classes "MA" and "SA" of the 5th edition).
constexpr double kClearDistance = 40.0;
constexpr double kSevereClearDistance = 45.0;

// Rounds down to steps of 10 mm, or 25 mm above 205: 188.5 becomes 180 and 230 becomes 225. The
// 0.01 keeps a value such as 199.995 at 200 instead of losing a whole step.
double RoundSpacingDown(double spacing)
{
    const double step = spacing > 205.0 ? 25.0 : 10.0;
    return std::floor((spacing + 0.01) / step) * step;
}

} // namespace

void CBTArmSQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_diameter, BA_DIAMETER);
    DefineFloatField(dx, m_cover, BA_COVER);
    DefineFloatField(dx, m_spacing, BA_SPACING);
    DefineIntField(dx, m_bars, BA_BARS);
    // The count multiplies area and perimeter, so it starts at 1; with 0 the group would hold no
    // steel.
    DefineIntField(dx, m_bundle, BA_BUNDLE, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineFloatField(dx, m_anchorageLength, BA_ANCHORAGE_LENGTH);
    DefineFloatField(dx, m_anchorageFactor, BA_ANCHORAGE_FACTOR);
    AdjustFieldsForType(dx, *this, CM_LIST_GIVEN_BOTTOM);
}

// Links.

CZavudaTverr* CBTArmSQvRec::GetSection() const
{
    return dynamic_cast<CZavudaTverr*>(GetParentRecord());
}

CBMatQvRec* CBTArmSQvRec::GetMaterial() const
{
    const CZavudaTverr* section = GetSection();
    return section ? section->GetMaterial() : nullptr;
}

CKGenArmQvRec* CBTArmSQvRec::GetReinforcementData() const
{
    const CZavudaTverr* section = GetSection();
    return section ? section->GetReinforcementData() : nullptr;
}

CBetTGQvRec* CBTArmSQvRec::GetStartGeometry() const
{
    const CZavudaTverr* section = GetSection();
    CStavQvElem* bar = section ? section->GetParent() : nullptr;
    return bar ? dynamic_cast<CBetTGQvRec*>(bar->FindSectionAt(0.0f, false)) : nullptr;
}

// Decides whether spacing or bar count gives the area. A group without a section or bar element
// gets kind 0 and is counted as in a beam.
bool CBTArmSQvRec::IsSlabKind() const
{
    const CZavudaTverr* section = GetSection();
    const CStavQvElem* bar = section ? section->GetParent() : nullptr;
    const int kind = bar ? bar->GetInt(SB_KIND) : 0;
    return kind == 3 || kind == 11 || kind == 13 || kind == 14;
}

bool CBTArmSQvRec::IsFirstOfList() const
{
    const CQvRecordList* list = GetOwnerList();
    return list && list->GetAt(0) == this;
}

bool CBTArmSQvRec::KeepsFaceData() const
{
    // Flange bars lie at the top face too, but the face's data are those of
    // its main bars.
    const auto* list = dynamic_cast<const CBTArmStrekk*>(GetOwnerList());
    return IsFirstOfList() && !(list && list->GetFlangeFlag());
}

// Life and edits.

void CBTArmSQvRec::ResetState(bool loading)
{
    // The face is not stored, so it is set when loading too, and before the lines below, which
    // choose their fields by it.
    if (const auto* list = dynamic_cast<const CBTArmStrekk*>(GetOwnerList()))
        m_face = list->GetFaceFlag();
    if (!loading) {
        if (const CKGenArmQvRec* data = GetReinforcementData()) {
            PutFloat(data->GetFloat(IsBottom() ? GA_BOTTOM_DIAMETER : GA_TOP_DIAMETER), BA_DIAMETER);
            PutFloat(data->GetFloat(IsBottom() ? GA_BOTTOM_COVER : GA_TOP_COVER), BA_COVER);
        }
    }
    CQvRecord::ResetState(loading);
}

bool CBTArmSQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!PassesFieldLimits(*this, flags, fieldId, value))
        return false;
    const CKGenArmQvRec* data = GetReinforcementData();
    // Only an edit by the user is passed on. The cover goes over even when it is smaller, unlike
    // in PassToReinforcementData, which can only raise it.
    if (IsStoredUserChange(flags) && data && data->AcceptsSectionEdits()) {
        if (fieldId == BA_DIAMETER)
            SetFaceDiameter(m_diameter);
        else if (fieldId == BA_COVER)
            RaiseEffectiveCover(m_cover, false);
    }
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}

void CBTArmSQvRec::SetFaceDiameter(float value)
{
    CKGenArmQvRec* data = GetReinforcementData();
    if (data && KeepsFaceData())
        data->SetFloat(value, QV_CHANGE_POST_HOOK, nullptr, IsBottom() ? GA_BOTTOM_DIAMETER : GA_TOP_DIAMETER);
}

void CBTArmSQvRec::RaiseEffectiveCover(float value, bool onlyIfLarger)
{
    CKGenArmQvRec* data = GetReinforcementData();
    if (!data || !KeepsFaceData())
        return;
    const int fieldId = IsBottom() ? GA_BOTTOM_COVER : GA_TOP_COVER;
    if (!onlyIfLarger || value > data->GetFloat(fieldId))
        data->PutFloat(value, fieldId);
}

int CBTArmSQvRec::PassToReinforcementData()
{
    if (!GetReinforcementData())
        return 0;
    // For a group that does not keep the face's data both calls change nothing, yet the answer is
    // still 1.
    SetFaceDiameter(m_diameter);
    RaiseEffectiveCover(m_cover, true);
    return 1;
}

int CBTArmSQvRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithBundles - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBTArmSQvRec::IsFieldInFile(int fieldId) const
{
    if (fieldId == BA_BUNDLE && GetFileDataVersion() < kVersionWithBundles)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}

// Quantities.

double CBTArmSQvRec::EquivalentBundleDiameter() const
{
    // The diameter of one bar with the area of the bundle: four bars of 16 mm give 32 mm. A
    // negative count is taken as 0, since its root would be no number.
    return m_diameter * std::sqrt(static_cast<double>(std::max(m_bundle, 0)));
}

double CBTArmSQvRec::Area(int) const
{
    const double bar = BarArea(m_diameter);
    // 12 mm single bars at 150 mm give about 754 mm2 per metre; a spacing of 0 means no bars, not
    // a division by zero.
    if (IsSlabKind())
        return m_spacing > 0.0f ? m_bundle * bar * 1000.0 / m_spacing : 0.0;
    return static_cast<double>(m_bars) * m_bundle * bar;
}

double CBTArmSQvRec::BondPerimeter(int) const
{
    // Bundled bars shield each other from the concrete. The divisor is 1 for a single bar and 1.15
    // for two, so a pair counts as 1.74 perimeters.
    const double position = std::numbers::pi * m_diameter * m_bundle / (0.15 * m_bundle + 0.85);
    if (IsSlabKind())
        return m_spacing > 0.0f ? position * 1000.0 / m_spacing : 0.0;
    return m_bars * position;
}

double CBTArmSQvRec::CentreDistance() const
{
    return m_cover + EquivalentBundleDiameter() / 2.0;
}

// With 30 mm cover and one 16 mm bar the centre lies 38 mm from its face: level 38 at the bottom,
// 462 at the top of a 500 mm section.
double CBTArmSQvRec::LevelAboveBottom(CBetTGQvRec* geometry, int) const
{
    if (IsBottom())
        return CentreDistance();
    return (geometry ? geometry->GetHeight() : 0.0) - CentreDistance();
}

double CBTArmSQvRec::GetWorkValue(int) const
{
    return m_workValue;
}

void CBTArmSQvRec::SetWorkValue(double value, int)
{
    m_workValue = value;
}

double CBTArmSQvRec::AnchoredArea(int mode) const
{
    const double area = Area(mode);
    if (m_anchorageLength < 0.0f)
        return area;
    const double de = EquivalentBundleDiameter();
    const CBMatQvRec* material = GetMaterial();
    // The bundle diameter is a divisor below, so it must be above 0 from here on.
    if (!(area > 0.0) || !(de > 0.0) || !material)
        return 0.0;
    CBetTGQvRec* geometry = GetStartGeometry();
    const double height = geometry ? geometry->GetHeight() : 0.0;
    const CKGenArmQvRec* data = GetReinforcementData();
    const double sideCover = data ? data->GetFloat(GA_SIDE_COVER) : 0.0;

    // Casting position: bars high in the section bond less.
    const double z = IsBottom() ? m_cover : height - m_cover - de;
    const double ku = CastingFactor(z);
    const double kst = material->GetSteelTypeFactor();
    const auto* list = dynamic_cast<const CBTArmStrekk*>(GetOwnerList());
    const double a = list ? list->BarCentreSpacing(const_cast<CBTArmSQvRec*>(this), geometry, sideCover)
                          : kNoSpacing;
    // The least concrete around the bar: half the clear gap to its neighbour, the cover or the
    // side cover. Below 0 the bars overlap or lie outside, and nothing counts as anchored.
    const double c = std::min({(a - de) / 2.0, static_cast<double>(m_cover), sideCover});
    if (c < 0.0)
        return 0.0;
    const double lower = std::max(5.0 * de, de + 3.0 * c);
    const double upper = std::max(9.0 * de, de + 6.0 * c);
    // Wider spacing raises the bond from 1 to 1.6. For de 16 and c 25 the limits are 91 and 166
    // mm, so a spacing of 128.5 gives 1.3. As de is above 0 and c not below 0, upper exceeds lower
    // and the division holds.
    const double kt = a <= lower ? 1.0 : a > upper ? 1.6 : 1.0 + 0.6 * (a - lower) / (upper - lower);
    const double ftd = material->GetFloat(BM_FTN) / material->GetFloat(BM_GAMMA_C);
    const double fbd = std::min((0.333 + 0.667 * c / de) * ftd * kt * ku * kst, 2.0 * ftd * kst);
    const double fsd = material->GetFloat(BM_FSK) / material->GetFloat(BM_GAMMA_S);
    // The length over which bond carries the design force of the bar, from de x fsd / (4 x fbd),
    // plus three diameters, and never more than 80 diameters.
    const double lb = std::min(80.0 * de, de * fsd / (4.0 * fbd) + 3.0 * de);
    // A factor of 0.2 with 400 mm of an 800 mm length anchors 0.7 of the area; the cap keeps the
    // result from exceeding the full area.
    const double k = std::min(1.0, m_anchorageFactor + m_anchorageLength / lb);
    return area * k;
}

double CBTArmSQvRec::CastingFactor(double height)
{
    if (height <= 100.0)
        return 1.0;
    if (height > 250.0)
        return 0.7;
    return 1.0 - 0.002 * (height - 100.0);
}

// Bars and spacing.

double CBTArmSQvRec::MinBarCentreDistance(const CBMatQvRec* material) const
{
    const double d = m_diameter;
    const double c = m_bundle > 1 ? 2.0 * d : d;
    // Without a material the sixth edition applies, and so the 40 mm minimum. Single 16 mm bars
    // then need 16 + 40 = 56 mm, 25 mm bars 25 + 50 = 75, and bundled 16 mm bars 16 + 64 = 80.
    const bool sixthEdition = !material || material->GetInt(BM_SIXTH_EDITION) != 0;
    const bool severe = !sixthEdition && material->GetInt(BM_ENVIRONMENT) > CM_ENV_NA;
    return d + std::max(2.0 * c, severe ? kSevereClearDistance : kClearDistance);
}

int CBTArmSQvRec::BarCount(bool perMetre) const
{
    if (!perMetre)
        return m_bars;
    // Rounded to the nearest bar: 150 mm gives 7. A spacing of 1 mm or less counts as not given.
    return m_spacing > 1.0f ? static_cast<int>(1000.0 / m_spacing + 0.5) : 0;
}

int CBTArmSQvRec::BarsThatFit(CBetTGQvRec* geometry, bool reduce, const CBMatQvRec* material) const
{
    if (!geometry)
        return 0;
    const CKGenArmQvRec* data = GetReinforcementData();
    double width = geometry->WidthAt(LevelAboveBottom(geometry, -1));
    if (!IsBottom()) {
        if (const auto* beam = dynamic_cast<const CKGenArmBjeQvRec*>(data); beam && beam->KeepsTopBarsInWeb())
            width = geometry->GetWidth();
    }
    if (reduce)
        width -= 2.0 * (data ? data->GetFloat(GA_SIDE_COVER) : 0.0f) + m_diameter;
    const double distance = MinBarCentreDistance(material);
    // One bar more than gaps: a 300 mm width with 25 mm side covers and 16 mm bars leaves 234 mm,
    // and 234 / 56 + 1 = 5.18 gives 5 bars. A width of exactly 0 still takes one bar.
    return width >= 0.0 && distance > 0.0 ? WholeCount(width / distance + 1.0) : 0;
}

int CBTArmSQvRec::AddBars(int count, CBetTGQvRec* geometry, bool reduce, const CBMatQvRec* material)
{
    const int fit = BarsThatFit(geometry, reduce, material);
    // Summed in a wider type, so that a very large count cannot overflow before it is compared.
    const long long wanted = static_cast<long long>(m_bars) + count;
    if (wanted <= fit) {
        PutInt(static_cast<int>(wanted), BA_BARS);
        return 0;
    }
    // The layer is full: it keeps the bars it has, and what does not fit
    // goes back to the caller.
    const int taken = std::max(m_bars, fit);
    PutInt(taken, BA_BARS);
    return static_cast<int>(wanted - taken);
}

// Virtual, so that a derived group can set another limit for AddAreaPerMetre.
double CBTArmSQvRec::SmallestSpacing(const CBMatQvRec* material) const
{
    return MinBarCentreDistance(material);
}

double CBTArmSQvRec::AddAreaPerMetre(double area, CBetTGQvRec*, bool, const CBMatQvRec* material)
{
    if (area < 0.0)
        return 0.0;
    const double bar = BarArea(m_diameter);
    const double distance = SmallestSpacing(material);
    const double largest = bar * 1000.0 / distance;
    const double present = m_spacing > 0.0f ? bar * 1000.0 / m_spacing : 0.0;
    // The new spacing has to carry the present area as well, because it replaces the old one.
    const double wanted = area + present;
    const double taken = wanted > largest ? largest : wanted;
    const double left = wanted > largest ? wanted - largest : 0.0;
    if (!(taken > 0.0))
        return left; // nothing to space
    // 600 mm2 per metre of 12 mm bars needs 188.5 mm and gets 180, so rounding adds steel and
    // never takes any away. Where it would fall below the smallest distance, as 57 to 50 with a
    // limit of 56, the limit itself is used.
    double spacing = RoundSpacingDown(bar * 1000.0 / taken);
    if (distance >= spacing)
        spacing = distance;
    PutFloat(static_cast<float>(spacing), BA_SPACING);
    return left;
}
