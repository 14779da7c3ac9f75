// The bar model kept between calculations: the bytes of what its build
// reads and of what the build left in the model's own records, compared
// before the next build.
#include "programs/qvsoil/model/CGeotekProblem.h"

#include "programs/qvsoil/model/BarModelFingerprint.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

namespace {

// The choices whose calculation writes into the records of load cases and
// combinations in the members, nodes and sections. (The reinforcement
// computed chooses the capacity combinations for the calculation's run;
// its design, like every other writer, forgets the kept model itself.)
constexpr int kWritingChoices[] = {GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING};

// The member's fields and its stations' fields; of its lists of load-case
// and combination records only their counts.
void AddMember(BarModelFingerprint& bytes, const CStavQvElem* member)
{
    bytes.AddRecord(member);
    const CObList* lists = member ? member->GetChildLists() : nullptr;
    for (POSITION pos = lists ? lists->GetHeadPosition() : nullptr; pos;) {
        const auto* list = static_cast<const CQvRecordList*>(lists->GetNext(pos));
        if (list == member->GetEndForces() || list == member->GetSpanForces())
            bytes.AddNumber(list->GetCount());
        else
            bytes.AddList(list, false);
    }
}

// The combination's fields, its terms, and which own cases it has (their
// loads and sums are made again by every calculation, as its calculated
// terms are).
void AddCombination(BarModelFingerprint& bytes, const CKombGeoRec* combination)
{
    bytes.AddRecord(combination);
    if (!combination)
        return;
    bytes.AddList(combination->GetEntries(), false);
    bytes.AddMembers(combination->GetCalculatedCases());
}

} // namespace

bool CGeotekProblem::FingerprintBarModel(BarModelFingerprint& bytes) const
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekBerRec* options = run ? run->GetOptions() : nullptr;
    if (!options || !m_members || !m_nodes || !m_geometries)
        return false;
    for (const int choice : kWritingChoices) {
        if (options->GetInt(choice) != 0)
            return false;
    }
    for (const CQvRecordList* list : {m_members, m_nodes, m_geometries})
        bytes.NumberByPlace(list);
    bytes.AddRecord(run);
    bytes.AddTree(options);
    bytes.AddRecord(this);
    const CObList* lists = GetChildLists();
    for (POSITION pos = lists ? lists->GetHeadPosition() : nullptr; pos && bytes.IsSameSoFar();) {
        const auto* list = static_cast<const CQvRecordList*>(lists->GetNext(pos));
        if (list == m_stability || list == m_capacity || list == m_bearing || list == m_stabilityChecks ||
            list == m_cracks) {
            // The results: what the calculation writes, never read by a build.
            bytes.AddNumber(-1);
        } else if (list == m_members) {
            bytes.AddNumber(list->GetCount());
            for (const CStavQvElem* member : RecordsOf<CStavQvElem>(m_members))
                AddMember(bytes, member);
        } else if (list == m_nodes) {
            bytes.AddList(list, false);
        } else if (list == m_calculatedCases) {
            // Which cases, in which order: their loads and sums are made
            // again by every calculation.
            bytes.AddMembers(list);
        } else if (list == m_combinations) {
            bytes.AddNumber(list->GetCount());
            for (POSITION at = list->GetHeadPosition(); at && bytes.IsSameSoFar();)
                AddCombination(bytes, dynamic_cast<const CKombGeoRec*>(list->GetNextRecord(at)));
        } else if (list == m_loadCases) {
            // Last: the calculation's next step reads them again.
            bytes.AddNumber(list->GetCount());
        } else {
            // Materials, section geometries, soils and reinforcement lists.
            bytes.AddList(list, true);
        }
    }
    // The loads of a case of the user are made by every calculation from
    // the case's own fields.
    bytes.AddList(m_loadCases, false);
    return true;
}

bool CGeotekProblem::KeepsBarModel() const
{
    if (m_keptBarModel.empty())
        return false;
    BarModelFingerprint bytes = BarModelFingerprint::ComparingWith(m_keptBarModel);
    return FingerprintBarModel(bytes) && bytes.IsSame();
}

bool CGeotekProblem::KeepBarModelForRun()
{
    m_barModelKeptForRun = KeepsBarModel();
    return m_barModelKeptForRun;
}

void CGeotekProblem::MarkBarModelNew()
{
    ForgetBarModel();
    m_barModelNew = true;
}

void CGeotekProblem::SettleBarModel(bool ok)
{
    if (!ok) {
        ForgetBarModel();
    } else if (m_barModelNew) {
        BarModelFingerprint bytes = BarModelFingerprint::WritingInto(m_keptBarModel);
        if (!FingerprintBarModel(bytes))
            m_keptBarModel.clear();
    }
    m_barModelNew = false;
    m_barModelKeptForRun = false;
}

void CGeotekProblem::ForgetBarModel()
{
    m_keptBarModel.clear();
    m_barModelNew = false;
    m_barModelKeptForRun = false;
}
