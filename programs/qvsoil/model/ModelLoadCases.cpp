/*
 * Turns the resultants of a load case into single loads on a member, sums their moments about the
 * footing's nodes and prints the entered values. The wall and the strip footing share one routine
 * for three loads, while the rectangular footing builds five and keeps further sums for the second
 * plane. The single loads must be in place before the moments are summed, because the sums are
 * taken from them. The force sums are left out of that step, so they stay those of the entered
 * values.
 */
#include "programs/qvsoil/model/ModelLoadCases.h"

#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/LoadLayouts.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStavQvElem.h"

#include <memory>

// Only the wall and the rectangular footing have a field map of their own; the strip footing and
// the calculated cases add no fields to their base classes.
IMPLEMENT_SERIAL(CLastStotteRec, CLastGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CLastFundRec, CLastGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CLastStripeRec, CLastGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBerLastStotteRec, CLastStotteRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBerLastFundRec, CLastFundRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBerLastStripeRec, CLastStripeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLastStotteRec)
IMPLEMENT_FIELD_MAP(CLastFundRec)

namespace {

constexpr float kLargest = 100000.0f;
constexpr WORD kUserLimits = QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
// The resultants are shown without decimals and limited to 100000 in either direction, so negative
// values can be entered.
const QvFieldOptions<float> kResultant{.flags = kUserLimits, .format = "%.0f", .userLower = -kLargest,
                                       .userUpper = kLargest};

// The user's values of the load case as one group under its name.
bool PrintValues(CVrkPrintFile& file, CLastGeoInfo& layout, CLastGeoRec& loadCase)
{
    // The layout is bound first because the group takes its values through it. It is released
    // again at the end, when the group has been written.
    layout.BindRecord(&loadCase);
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeading(loadCase.GetString(LCF_NAME), 2);
    file.NewLines(1);
    const int group = file.AddGroup(&layout, 0, 2, 0, 0, 0, 0, 0);
    for (const CLastGeoInfo::PrintLine& line : layout.GetPrintLines())
        file.AddGroupField(group, line.column, line.text, line.symbol, line.unit, 0);
    file.WriteGroups();
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
    return true;
}

} // namespace

// The retaining wall.

void CLastStotteRec::DefineFields(CQvDataExchange& dx)
{
    CLastGeoRec::DefineFields(dx);
    // A copy of the shared options, so that the negated display applies to H alone. The base class
    // has to define its fields first, since H is then redefined. CreateResultantLoads puts m_h on
    // the member without turning its sign.
    QvFieldOptions<float> shown = kResultant;
    shown.flags = static_cast<WORD>(shown.flags | QV_FIELD_NEGATED);
    RedefineFloatField(dx, LG_H, shown);
    DefineFloatField(dx, m_surcharge, LW_SURCHARGE, kResultant);
}

// The surcharge makes no single load here; only N, H and M go onto the member.
void CLastStotteRec::CreateLoads(CStavQvElem* member, CKnuteQvElem* a, CKnuteQvElem* b, float position)
{
    CreateResultantLoads(member, a, b, position);
}

void CLastStripeRec::CreateLoads(CStavQvElem* member, CKnuteQvElem* a, CKnuteQvElem* b, float position)
{
    CreateResultantLoads(member, a, b, position);
}

// N is entered positive downwards and the global Y axis points up, so an N of 200 becomes a point
// load of -200.
void CLastGeoRec::CreateResultantLoads(CStavQvElem* member, CKnuteQvElem* a, CKnuteQvElem* b, float position)
{
    // Calculated again with the same resultants, the loads stay.
    const PlannedLoad loads[] = {
        {GT_LOAD_POINT, GT_DIRECTION_Y, GT_AXES_GLOBAL, position, 0.0f, -m_n, 0.0f},
        {GT_LOAD_POINT, GT_DIRECTION_X, GT_AXES_GLOBAL, position, 0.0f, m_h, 0.0f},
        {GT_LOAD_MOMENT, GT_DIRECTION_Z, GT_AXES_GLOBAL, position, 0.0f, m_m, 0.0f},
    };
    SetLoads(member, loads);
    // Only the moments are summed again; the force sums are not touched.
    SumMoments(a, b, true, false);
}

bool CLastStotteRec::Print(CVrkPrintFile& file)
{
    CLastStotteInfo layout;
    return PrintValues(file, layout, *this);
}

// The rectangular footing.

void CLastFundRec::DefineFields(CQvDataExchange& dx)
{
    CLastGeoRec::DefineFields(dx);
    DefineFloatField(dx, m_mx, LF_MX, kResultant);
    DefineFloatField(dx, m_hz, LF_HZ, kResultant);
}

void CLastFundRec::CreateLoads(CStavQvElem* member, CKnuteQvElem* a, CKnuteQvElem* b, CKnuteQvElem* c,
                               CKnuteQvElem* d, float position)
{
    // The footing builds its loads anew each time. Without emptying the list, a second calculation
    // would leave ten loads instead of five.
    if (m_loads)
        m_loads->RemoveAll();
    AddLoad(GT_LOAD_POINT, member, GT_DIRECTION_Y, GT_AXES_GLOBAL, position, 0.0f, -m_n, 0.0f);
    AddLoad(GT_LOAD_POINT, member, GT_DIRECTION_X, GT_AXES_GLOBAL, position, 0.0f, m_h, 0.0f);
    AddLoad(GT_LOAD_MOMENT, member, GT_DIRECTION_Z, GT_AXES_GLOBAL, position, 0.0f, m_m, 0.0f);
    AddLoad(GT_LOAD_POINT, member, GT_DIRECTION_Z, GT_AXES_GLOBAL, position, 0.0f, m_hz, 0.0f);
    AddLoad(GT_LOAD_MOMENT, member, GT_DIRECTION_X, GT_AXES_GLOBAL, position, 0.0f, m_mx, 0.0f);
    SumMoments(a, b, c, d, true, false);
    // The case's forces are those entered: Hz counts as N and Hx do.
    m_otherSums.horizontalZ = m_hz;
}

// Only the sums asked for are reset and filled; the others keep their values. The base class
// handles a and b, this method c and d and the force in Z.
int CLastFundRec::SumMoments(CKnuteQvElem* a, CKnuteQvElem* b, CKnuteQvElem* c, CKnuteQvElem* d, bool moments,
                             bool forces)
{
    CLastGeoRec::SumMoments(a, b, moments, forces);
    if (moments) {
        m_otherSums.positiveC = m_otherSums.negativeC = 0.0;
        m_otherSums.positiveD = m_otherSums.negativeD = 0.0;
    }
    if (forces)
        m_otherSums.horizontalZ = 0.0;
    for (CEnkLastGeoRec* load : SingleLoads()) {
        if (moments) {
            // Zero counts as positive.
            const auto add = [](double moment, double& positive, double& negative) {
                (moment >= 0.0 ? positive : negative) += moment;
            };
            // Positive and negative moments are kept apart: 30, -10 and 5 give 35 and -10. Without
            // a node its two sums stay 0.
            if (c)
                add(load->MomentAboutOther(c), m_otherSums.positiveC, m_otherSums.negativeC);
            if (d)
                add(load->MomentAboutOther(d), m_otherSums.positiveD, m_otherSums.negativeD);
        }
        LoadGeometry geometry;
        // The geometry is asked for only when forces are summed, and a load that has none adds
        // nothing.
        if (forces && load->GetGeometry(geometry) && geometry.direction == GT_DIRECTION_Z)
            m_otherSums.horizontalZ += geometry.resultant;
    }
    return 1;
}

FootingLoadSums CLastFundRec::GetFootingSums() const
{
    // The copy brings the sums for c, d and Z; the assignment through the base reference then
    // replaces only the part that the base class keeps.
    FootingLoadSums sums = m_otherSums;
    static_cast<LoadSums&>(sums) = GetSums();
    return sums;
}

bool CLastFundRec::Print(CVrkPrintFile& file)
{
    CLastFundInfo layout;
    return PrintValues(file, layout, *this);
}

// The strip footing.

bool CLastStripeRec::Print(CVrkPrintFile& file)
{
    CLastStripeInfo layout;
    return PrintValues(file, layout, *this);
}
