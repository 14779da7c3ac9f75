/*
 * Holds one load case: its resultants, its single loads and, for some cases, a pointer to a
 * combination. SetLoads fills the case and keeps the stored records when nothing but the member
 * differs; Normalize first brings each planned load to one form, so that Holds can compare it. The
 * calculation walks the loads with ForEachLoad, which finds each load's member, and works on the
 * records the members keep for this case: end forces, section forces, and after these the shear
 * reductions. SumMoments gathers moments and resultants, and GetSums hands them out.
 */
#include "programs/qvsoil/model/CLastGeoRec.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/QvProgram.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CLasterGeoList.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"

#include <bit>
#include <cmath>
#include <cstdint>

IMPLEMENT_SERIAL(CLastGeoRec, CLastQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLastGeoRec)

namespace {

// Below this a load carries nothing.
constexpr double kNothing = 1e-19;

constexpr WORD kUserLimits = QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
constexpr float kLargestResultant = 100000.0f;

} // namespace

void CLastGeoRec::DefineFields(CQvDataExchange& dx)
{
    CLastQvRec::DefineFields(dx);
    SetRecordInfoFlags(dx, 0);
    RedefineStringField(dx, LCF_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = LoadStringText(IDS_GT_LOAD_CASE_NAME)});
    const QvFieldOptions<float> resultant{.flags = kUserLimits, .format = "%.0f", .userLower = -kLargestResultant,
                                          .userUpper = kLargestResultant};
    DefineFloatField(dx, m_n, LG_N, resultant);
    DefineFloatField(dx, m_m, LG_M, resultant);
    DefineFloatField(dx, m_h, LG_H, resultant);
    DefineIntField(dx, m_textId, LG_TEXT_ID, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%i", .initial = GT_CASE_USER});
    DefinePtrField(dx, m_combination, LG_COMBINATION);
}

CQvRecord* CLastGeoRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && list == m_loads)
        return CreateSingleLoad(kind);
    return CLastQvRec::CreateChild(list, kind, fieldId);
}

// A file newer than the program gives 0. For one older than GT_VERSION_604 the flag is set that
// goes with IsFieldInFile, because such a file lacks the two fields named there.
int CLastGeoRec::GetFileFormatFlags(int& flags)
{
    const int answer = CLastQvRec::GetFileFormatFlags(flags);
    const int version = GetFileDataVersion();
    if (version > QV_PROGRAM_VERSION)
        return 0;
    if (version < GT_VERSION_604)
        flags |= QV_FILE_ASK_FIELDS;
    return answer;
}

bool CLastGeoRec::IsFieldInFile(int fieldId) const
{
    if ((fieldId == LG_TEXT_ID || fieldId == LG_COMBINATION) && GetFileDataVersion() < GT_VERSION_604)
        return false;
    return CLastQvRec::IsFieldInFile(fieldId);
}

bool CLastGeoRec::IsCombinationCase() const
{
    return m_textId > 0 && dynamic_cast<const CKombQvRec*>(PeekRecordPtr(LG_COMBINATION)) != nullptr;
}

void CLastGeoRec::SetGraphicViewClass(const char* name)
{
    if (CQvChangeView* view = GetChangeView(0, false))
        view->SetGraphicView(QvViewClass(name), view->GetViewFlags());
}

CQvChangeView* CLastGeoRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CLastQvRec::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly || index != 0)
        return view;
    // A text id of 0 or below gets the load view of the model and the clipboard format of one
    // case; the others share one view, with a figure of its own for the ground pressure.
    if (m_textId <= 0) {
        SetUpUserView(view);
        return view;
    }
    view->SetViewClass(QvViewClass("CBerLastGeoAlfaView"), view->GetFlags());
    const char* figure = m_textId == GT_CASE_GROUND_PRESSURE ? "CGeotekStabilResultGrafView" : "CGeotekGrafView";
    view->SetGraphicView(QvViewClass(figure), view->GetViewFlags());
    return view;
}

void CLastGeoRec::SetUpUserView(CQvChangeView* view)
{
    static const char* const kLoadViews[] = {"CLastStotteView", "CLastFundView", "CLastStripeView"};
    const int model = CQvGeotekKjor::ModelOf(this);
    // The model number is the index into the table, so the range test has to stand before the
    // lookup; an unknown model gets no view class.
    const bool known = model >= GT_MODEL_WALL && model <= GT_MODEL_STRIP;
    view->SetViewClass(known ? QvViewClass(kLoadViews[model]) : nullptr, view->GetFlags());
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), view->GetViewFlags());
    if (auto* list = dynamic_cast<CLasterGeoList*>(GetOwnerList()))
        QvAddClipboardFormat(view, list->OneCaseFormat());
}

CObject* CLastGeoRec::CreateTreeNode(CQvChangeView*)
{
    return CRuntimeClass::CreateObject("CVrkListItemNode");
}

// Tells whether this case counts in the given state, a set of bits of which one match is enough.
// The weights and the pressure at rest answer to the stability, bearing, capacity and crack bits,
// active pressure and correction only to the first two. A case tied to a combination answers only
// to the bit of that combination's kind, and without its combination it answers false.
bool CLastGeoRec::CalcStateCovers(int, int, int state) const
{
    const auto any = [state](int bits) { return (state & bits) != 0; };
    switch (m_textId) {
    case GT_CASE_SELF_WEIGHT:
    case GT_CASE_SOIL_WEIGHT:
    case GT_CASE_AT_REST:
        return any(GT_STATE_STABILITY | GT_STATE_BEARING | GT_STATE_CAPACITY | GT_STATE_CRACKS);
    case GT_CASE_ACTIVE:
    case GT_CASE_CORRECTION:
        return any(GT_STATE_STABILITY | GT_STATE_BEARING);
    case GT_CASE_GROUND_PRESSURE:
    case GT_CASE_COMBINATION_ACTIVE:
    case GT_CASE_COMBINATION_AT_REST:
    case GT_CASE_COMBINATION_CORRECTION: {
        // The stored index of an unread pointer is not looked up here.
        const auto* combination = dynamic_cast<const CKombQvRec*>(PeekRecordPtr(LG_COMBINATION));
        if (!combination)
            return false;
        switch (combination->GetKind()) {
        case GT_COMBINATION_STABILITY:
            return any(GT_STATE_STABILITY);
        case GT_COMBINATION_BEARING:
            return any(GT_STATE_BEARING);
        case GT_COMBINATION_CRACKS:
            return any(GT_STATE_CRACKS);
        case GT_COMBINATION_CAPACITY:
            return any(GT_STATE_CAPACITY);
        default:
            return false;
        }
    }
    default:
        return false; // a user load case
    }
}

// Single loads.

namespace {

// The load as a single load keeps it; false when it carries nothing.
bool Normalize(CLastGeoRec::PlannedLoad& load)
{
    // A trapezoid from 0 to 5 is kept, since its second value carries; a uniform load with q1 = 0
    // is dropped whatever its q2.
    if (std::fabs(load.q1) < kNothing) {
        if (load.kind != GT_LOAD_TRAPEZOID || std::fabs(load.q2) < kNothing)
            return false;
    } else if (load.kind != GT_LOAD_TRAPEZOID) {
        // Values the kind does not use become 0, so that two plans that differ only there are
        // stored alike and compare as equal.
        load.x2 = 0.0f;
        load.q2 = 0.0f;
    }
    if (load.kind == GT_LOAD_UNIFORM)
        load.x1 = 0.0f;
    return true;
}

bool SameBits(float a, float b)
{
    // Stricter than ==: 0.0 and -0.0 count as different, while a NaN equals one with the same
    // bits.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The record holds in every field but its member's what the planned load
// gives a new one, and nothing besides (a new load's factors are 1).
bool Holds(const CEnkLastGeoRec* load, const CLastGeoRec::PlannedLoad& planned)
{
    // A stored load with a factor other than 1 does not match, so SetLoads then makes the list
    // anew.
    return load && load->GetInt(EL_TYPE) == planned.kind && load->GetInt(EL_VALUE_2) == planned.direction &&
           load->GetInt(EL_VALUE_3) == planned.axes &&
           SameBits(load->GetFloat(EL_X1), planned.x1) && SameBits(load->GetFloat(EL_LENGTH), planned.x2) &&
           SameBits(load->GetFloat(EL_Q1), planned.q1) && SameBits(load->GetFloat(EL_Q2), planned.q2) &&
           load->GetFirstFactor() == 1.0 && load->GetSecondFactor() == 1.0;
}

} // namespace

CEnkLastGeoRec* CLastGeoRec::AddLoad(int kind, CQvRecord* member, int direction, int axes, float x1, float x2,
                                     float q1, float q2)
{
    if (!m_loads)
        return nullptr;
    // Callers may come with raw values; a load that SetLoads has already normalized passes through
    // unchanged. A load that carries nothing adds no record and gives null.
    PlannedLoad planned{kind, direction, axes, x1, x2, q1, q2};
    if (!Normalize(planned))
        return nullptr;
    x1 = planned.x1;
    x2 = planned.x2;
    q2 = planned.q2;
    // The position, not the pointer, is carried across the change of kind: the record behind added
    // may be replaced then and must not be used afterwards.
    const POSITION pos = m_loads->AddTail(nullptr);
    CQvRecord* added = pos ? m_loads->GetRecordAt(pos) : nullptr;
    if (!added)
        return nullptr;
    // The full setter of the kind gives the record the class of the kind.
    added->SetInt(kind, 0, nullptr, EL_TYPE);
    // The record of the kind stands where the default one stood.
    auto* load = dynamic_cast<CEnkLastGeoRec*>(m_loads->GetRecordAt(pos));
    if (!load)
        return nullptr;
    // Stored after the kind, so that the values land in the record that stays in the list.
    load->PutRecordPtr(member, EL_SPAN);
    load->PutInt(direction, EL_VALUE_2);
    load->PutInt(axes, EL_VALUE_3);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(x2, EL_LENGTH);
    load->PutFloat(q1, EL_Q1);
    load->PutFloat(q2, EL_Q2);
    return load;
}

// The order counts: planned and stored loads are compared one by one in list order. A full match
// leaves the records in place; a difference in number, order or value empties the list and builds
// it again.
void CLastGeoRec::SetLoads(CQvRecord* member, std::span<const PlannedLoad> loads)
{
    if (!m_loads)
        return;
    std::vector<PlannedLoad> wanted;
    for (PlannedLoad load : loads) {
        if (Normalize(load))
            wanted.push_back(load);
    }
    std::vector<CEnkLastGeoRec*> held = SingleLoads();
    // The list's own count is compared too, so that a record SingleLoads leaves out also leads to
    // a rebuild.
    bool same = held.size() == wanted.size() && static_cast<int>(held.size()) == m_loads->GetCount();
    for (size_t i = 0; same && i < wanted.size(); ++i)
        same = Holds(held[i], wanted[i]);
    if (same) {
        // A bar model made again gave the loads a new member.
        for (CEnkLastGeoRec* load : held) {
            if (load->GetRecordPtr(EL_SPAN) != member)
                load->PutRecordPtr(member, EL_SPAN);
        }
        return;
    }
    m_loads->RemoveAll();
    for (const PlannedLoad& load : wanted)
        AddLoad(load.kind, member, load.direction, load.axes, load.x1, load.x2, load.q1, load.q2);
}

void CLastGeoRec::RemoveLoads()
{
    if (m_loads && m_loads->GetCount() > 0)
        m_loads->RemoveAll();
}

std::vector<CEnkLastGeoRec*> CLastGeoRec::SingleLoads() const
{
    return RecordsOf<CEnkLastGeoRec>(m_loads);
}

int CLastGeoRec::SumMoments(CKnuteQvElem* a, CKnuteQvElem* b, bool moments, bool forces)
{
    // Without the moments flag the sums of an earlier call stay as they are; with it, a node that
    // is null leaves its two sums at 0.
    if (moments) {
        m_sums.positiveA = m_sums.negativeA = 0.0;
        m_sums.positiveB = m_sums.negativeB = 0.0;
    }
    double vertical = 0.0;
    double horizontal = 0.0;
    for (CEnkLastGeoRec* load : SingleLoads()) {
        if (moments) {
            // Positive and negative parts are kept apart: moments of 30, -12 and 5 give 35 and
            // -12, not 23.
            const auto add = [](double moment, double& positive, double& negative) {
                (moment > 0.0 ? positive : negative) += moment;
            };
            if (a)
                add(load->MomentAbout(a), m_sums.positiveA, m_sums.negativeA);
            if (b)
                add(load->MomentAbout(b), m_sums.positiveB, m_sums.negativeB);
        }
        LoadGeometry geometry;
        if (forces && load->GetGeometry(geometry)) {
            const double resultant = geometry.resultant * load->GetSecondFactor();
            // The vertical force counts against Y: a resultant of -50 in Y gives +50, while one of
            // 20 in X gives +20. Other directions add to neither.
            if (geometry.direction == GT_DIRECTION_Y)
                vertical -= resultant;
            else if (geometry.direction == GT_DIRECTION_X)
                horizontal += resultant;
        }
    }
    if (forces) {
        PutFloat(static_cast<float>(vertical), LG_N);
        PutFloat(static_cast<float>(horizontal), LG_H);
    }
    return 1;
}

LoadSums CLastGeoRec::GetSums() const
{
    // The moments come from the last SumMoments call that had its moments flag set, the forces
    // from the fields, which may have been set in another way since.
    LoadSums sums = m_sums;
    sums.vertical = m_n;
    sums.horizontal = m_h;
    return sums;
}

// The calculation steps.

template <class Step>
bool CLastGeoRec::ForEachLoad(Step step)
{
    // The step stands before the test of ok, so the remaining loads are still worked through after
    // one has failed. A case without loads succeeds.
    bool ok = true;
    for (CEnkLastGeoRec* load : SingleLoads()) {
        CStavQvElem* member = load->GetBar();
        if (!member)
            continue; // a load without member acts on nothing
        float length = 0.0f;
        int codes = 0;
        member->ReadBarEndData(length, codes);
        ok = step(load, member, codes, length) && ok;
    }
    return ok;
}

int CLastGeoRec::ComputeEndForces()
{
    // Once for the whole case and before the loop: loads on the same member share one record, so a
    // reset per load would wipe what earlier loads had put there.
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->ResetLoadCaseEndForces(this);
    return ForEachLoad([this](CEnkLastGeoRec* load, CStavQvElem* member, int codes, float length) {
        float unused = 0.0f;
        int unusedCodes = 0;
        CQvEndKreftRec* endForces = member->GetLoadCaseRecord(unused, unusedCodes, this);
        return !endForces || load->FixedEndForces(codes, length, endForces) != 0;
    }) ? 1 : 0;
}

namespace {

// Every section of the member with its position and its record of the
// load case, while the visit succeeds.
template <class Visit>
bool ForEachSection(CStavQvElem* member, CLastQvRec* loadCase, Visit visit)
{
    bool ok = true;
    for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(member->GetStations())) {
        float x = 0.0f;
        // A section without a record of the case is passed over and does not count as a failure.
        if (CTLastSnittRec* record = section->FindLoadCaseResult(x, loadCase))
            ok = visit(x, record) && ok;
    }
    return ok;
}

} // namespace

int CLastGeoRec::ComputeSections()
{
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this)) {
        // Reset, then prepare, then the loads: a later reset would drop what the loads give the
        // sections.
        run->ResetLoadCaseSections(this);
        run->PrepareLoadCaseSections(this);
    }
    return ForEachLoad([this](CEnkLastGeoRec* load, CStavQvElem* member, int codes, float length) {
        return ForEachSection(member, this, [&](float x, CTLastSnittRec* record) {
            return load->SectionForcesAt(codes, length, x, record) != 0;
        });
    }) ? 1 : 0;
}

int CLastGeoRec::AddShearReductions()
{
    // Neither resets nor prepares the section records, so it has to follow ComputeSections, whose
    // reset would otherwise come after it.
    return ForEachLoad([this](CEnkLastGeoRec* load, CStavQvElem* member, int codes, float length) {
        return ForEachSection(member, this, [&](float x, CTLastSnittRec* record) {
            return load->ShearReductionAt(codes, length, x, record) != 0;
        });
    }) ? 1 : 0;
}

// The clipboard.

COleDataSource* CLastGeoRec::CopyToClipboard()
{
    // The owning list does the copying of one case; a case outside such a list gives no data.
    auto* list = dynamic_cast<CLasterGeoList*>(GetOwnerList());
    return list ? list->CopyOneCase(this) : nullptr;
}

void CLastGeoRec::PasteFromClipboard(COleDataObject* data)
{
    if (auto* list = dynamic_cast<CLasterGeoList*>(GetOwnerList()); list && data)
        list->PasteOne(*data);
}
