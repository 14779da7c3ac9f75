/*
 * Generates the limit-state combinations from the run's load cases, finds a combination's position
 * among those of a kind, and carries combinations to and from the clipboard. Both generators work
 * alike: RemoveGenerated clears their earlier output, AppendGenerated makes a named empty
 * combination, and each load case is then asked for its factors, which AppendEntry stores as one
 * entry. Pasting ends in ReadCombinations, which tries the bytes on a scratch list before this
 * list is touched. The run record at the root supplies the load cases, the reliability class and
 * that scratch list, so without a run nothing is generated.
 */
#include "statics/model/CKombinasjonerKBList.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/ScopeGuard.h"
#include "statics/model/StaticsClipboard.h"
#include "platform/base/StringTable.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsStrings.h"

#include <vector>

IMPLEMENT_SERIAL(CKombinasjonerKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The name of the common ultimate-limit-state combination.
constexpr LPCTSTR kNoDominant = "Ingen dominerende";

// The flags of the serviceability generator: every field validated and its
// change hooks run.
constexpr UINT kWithHooks = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK;

bool IsUltimateKind(int kind)
{
    return kind == KB_KIND_ULS;
}

// KB_KIND_CRACKS_ONLY counts here although GenerateSlsCombinations makes only the other two kinds.
// A combination marked generated that carries this kind is therefore cleared as well.
bool IsServiceabilityKind(int kind)
{
    return kind == KB_KIND_SLS || kind == KB_KIND_CRACKS_ONLY || kind == KB_KIND_DISPLACEMENTS_ONLY;
}

// The factors of one generated entry, in the order the fields are set.
struct EntryValues {
    float maxFactor = 0.0f;
    float minFactor = 0.0f;
    float psi = 0.0f;
    float longTerm = 0.0f;
    int criterion = 0;
};

// The list is asked to make the record itself (AddTail with null), and the fields are then set one
// by one with the caller's flags. Without an entry list or a new record the load case is skipped
// silently.
void AppendEntry(CKombKBRec* combination, CLastKBRec* loadCase, const EntryValues& v, bool withLongTerm, UINT flags)
{
    CQvRecordList* entries = combination->GetEntries();
    const POSITION at = entries ? entries->AddTail(nullptr) : nullptr;
    CQvRecord* entry = at ? entries->GetRecordAt(at) : nullptr;
    if (!entry)
        return;
    entry->SetRecordPtr(loadCase, flags, nullptr, EK_LOAD_CASE);
    entry->SetFloat(v.maxFactor, flags, nullptr, EK_MAX_FACTOR);
    entry->SetFloat(v.minFactor, flags, nullptr, EK_MIN_FACTOR);
    entry->SetFloat(v.psi, flags, nullptr, EK_PSI);
    entry->SetInt(v.criterion, flags, nullptr, EK_CRITERION);
    // Only serviceability entries get a long-term share; for ultimate ones the field is left as
    // the new record has it.
    if (withLongTerm)
        entry->SetFloat(v.longTerm, flags, nullptr, EK_LONG_TERM);
}

} // namespace

// Only combinations marked generated are removed, so those without the mark survive a new
// generation, as do the generated ones of the other limit state.
void CKombinasjonerKBList::RemoveGenerated(bool serviceability)
{
    // Runs from the end because a removal shifts the later indices; going forward would skip the
    // combination after each removed one.
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto* combination = dynamic_cast<CKombKBRec*>(GetAt(i));
        if (!combination || !combination->IsGenerated())
            continue;
        const int kind = combination->GetKind();
        if (serviceability ? IsServiceabilityKind(kind) : IsUltimateKind(kind))
            RemoveAtIndex(i);
    }
}

CKombKBRec* CKombinasjonerKBList::AppendGenerated(const CString& name, int kind, UINT flags)
{
    const POSITION at = AddTail(nullptr);
    auto* combination = at ? dynamic_cast<CKombKBRec*>(GetRecordAt(at)) : nullptr;
    if (!combination)
        return nullptr;
    combination->SetString(name, flags, nullptr, KB_NAME);
    combination->SetInt(kind, flags, nullptr, KB_KIND);
    // This mark is what lets RemoveGenerated find the combination the next time; without it every
    // generation would add another set.
    combination->SetInt(1, flags, nullptr, KB_GENERATED);
    return combination;
}

// With three load cases, two of them marked dominant and neither of category 1, this makes the
// common combination and two more and answers 3.
int CKombinasjonerKBList::GenerateUlsCombinations(CCalcMessages& messages)
{
    RemoveGenerated(false);
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    if (!run)
        return 0;
    const int reliabilityClass = run->GetInt(RB_RELIABILITY_CLASS);
    const std::vector<CLastKBRec*> loadCases = RecordsOf<CLastKBRec>(run->GetLoadCases());

    // A load case that answers 0 (category 0) gets no entry. A null dominant means that no case
    // leads, so each variable one takes its psi0.
    auto fill = [&](CKombKBRec* combination, const CLastKBRec* dominant) {
        for (CLastKBRec* loadCase : loadCases) {
            EntryValues v;
            if (loadCase->UlsLoadFactors(reliabilityClass, dominant, v.maxFactor, v.minFactor, v.psi, v.criterion))
                AppendEntry(combination, loadCase, v, false, 0);
        }
    };
    CKombKBRec* common = AppendGenerated(kNoDominant, KB_KIND_ULS, 0);
    if (!common)
        return 0;
    fill(common, nullptr);
    int count = 1;
    for (CLastKBRec* dominant : loadCases) {
        if (!dominant->IsDominant())
            continue;
        // Category 1 is the permanent load, which cannot lead a combination. The mark is reported
        // and passed over, and the other dominant cases still get theirs.
        if (dominant->GetCategory() == 1) {
            messages.Add(LoadStringText(IDS_ST_DOMINANT_SELF_WEIGHT), MB_OK);
            continue;
        }
        CKombKBRec* combination = AppendGenerated(dominant->GetString(LCF_NAME) + LoadStringText(IDS_ST_IS_DOMINANT), KB_KIND_ULS, 0);
        if (!combination)
            break;
        fill(combination, dominant);
        ++count;
    }
    return count;
}

// Works as the ultimate generator does, but sets fields with the change hooks, stores the
// long-term share and makes two combinations per dominant case. Two valid dominant cases give 1 +
// 2 * 2 = 5.
int CKombinasjonerKBList::GenerateSlsCombinations(CCalcMessages& messages)
{
    RemoveGenerated(true);
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    if (!run)
        return 0;
    const int reliabilityClass = run->GetInt(RB_RELIABILITY_CLASS);
    const std::vector<CLastKBRec*> loadCases = RecordsOf<CLastKBRec>(run->GetLoadCases());

    auto fill = [&](CKombKBRec* combination, const CLastKBRec* dominant, int characteristic) {
        for (CLastKBRec* loadCase : loadCases) {
            EntryValues v;
            if (loadCase->SlsLoadFactors(reliabilityClass, dominant, characteristic, v.maxFactor, v.minFactor, v.psi,
                                         v.longTerm, v.criterion))
                AppendEntry(combination, loadCase, v, true, kWithHooks);
        }
    };
    CKombKBRec* common = AppendGenerated(LoadStringText(IDS_ST_QUASI_PERMANENT), KB_KIND_SLS, kWithHooks);
    if (!common)
        return 0;
    // With no dominant case and characteristic 0, every variable case takes psi2, which is the
    // quasi-permanent value: 0.3 for category 2.
    fill(common, nullptr, 0);
    int count = 1;
    // In a concrete model the characteristic combinations serve displacements only. SlsIndexOf
    // accepts both kinds, so they keep a place in its numbering either way.
    const int characteristicKind = run->IsConcreteModel() ? KB_KIND_DISPLACEMENTS_ONLY : KB_KIND_SLS;
    for (CLastKBRec* dominant : loadCases) {
        if (!dominant->IsDominant())
            continue;
        if (dominant->GetCategory() == 1) {
            messages.Add(LoadStringText(IDS_ST_DOMINANT_SELF_WEIGHT), MB_OK);
            continue;
        }
        const CString name = dominant->GetString(LCF_NAME);
        CKombKBRec* characteristic = AppendGenerated(name + LoadStringText(IDS_ST_CHARACTERISTIC), characteristicKind, kWithHooks);
        CKombKBRec* frequent = AppendGenerated(name + LoadStringText(IDS_ST_FREQUENT), KB_KIND_SLS, kWithHooks);
        if (!characteristic || !frequent)
            break;
        count += 2;
        // One walk fills both combinations. With a dominant case of category 10 (snow), that case
        // gets psi 1.0 in the characteristic and 0.4 in the frequent combination, while a case of
        // category 2 beside it gets 0.7 and 0.3.
        for (CLastKBRec* loadCase : loadCases) {
            EntryValues v;
            if (loadCase->SlsLoadFactors(reliabilityClass, dominant, 1, v.maxFactor, v.minFactor, v.psi, v.longTerm,
                                         v.criterion))
                AppendEntry(characteristic, loadCase, v, true, kWithHooks);
            // The values can be reused because SlsLoadFactors sets all five whenever it answers 1,
            // so nothing of the characteristic call is carried over.
            if (loadCase->SlsLoadFactors(reliabilityClass, dominant, 0, v.maxFactor, v.minFactor, v.psi, v.longTerm,
                                         v.criterion))
                AppendEntry(frequent, loadCase, v, true, kWithHooks);
        }
    }
    return count;
}

// Combinations that are not calculated take no number. If the second of three is not calculated,
// the third has index 1 and the second itself answers -1.
int CKombinasjonerKBList::CalculatedIndexOf(const CQvRecord* combination) const
{
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* record = dynamic_cast<CKombKBRec*>(GetNextRecord(pos));
        if (!record || !record->IsCalculated())
            continue;
        if (record == combination)
            return index;
        ++index;
    }
    return -1;
}

// Numbers only the two kinds tested below, so a combination for cracks only answers -1 and does
// not shift the ones after it.
int CKombinasjonerKBList::SlsIndexOf(const CQvRecord* combination) const
{
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* record = dynamic_cast<CKombKBRec*>(GetNextRecord(pos));
        if (!record)
            continue;
        const int kind = record->GetKind();
        if (kind != KB_KIND_SLS && kind != KB_KIND_DISPLACEMENTS_ONLY)
            continue;
        if (record == combination)
            return index;
        ++index;
    }
    return -1;
}

int CKombinasjonerKBList::RemoveCaseFromCombinations(CQvRecord* loadCase)
{
    bool asked = false;
    bool remove = false;
    // The two flags are handed from combination to combination, so that an answer given for one
    // can hold for the rest. A 0 from any of them stops the walk at once.
    for (CKombKBRec* combination : RecordsOf<CKombKBRec>(this)) {
        if (!combination->RemoveEntriesOfCase(loadCase, asked, remove))
            return 0;
    }
    return 1;
}

COleDataSource* CKombinasjonerKBList::CopyToClipboard()
{
    return QvCreateClipboardData(StaticsClipboardFormat(ST_CLIP_ALL_COMBINATIONS), [this](CArchive& ar) {
        const std::vector<CKombKBRec*> combinations = RecordsOf<CKombKBRec>(this);
        // The count is taken from the same filtered vector that is written, so it matches the
        // number of combinations that follow and ReadInto can rely on it.
        ar << static_cast<int>(combinations.size());
        for (CKombKBRec* combination : combinations)
            combination->WriteToArchive(ar);
    });
}

namespace {

// Reads the combinations of the bytes (an int32 count first when whole, else
// one) appended to the list; answers how many. An exception leaves the list
// as it was and goes on to the caller.
int ReadInto(CQvRecordList& list, const std::vector<BYTE>& bytes, bool whole)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    int count = 1;
    if (whole) {
        // The count is widened to 64 bits before the multiplication, so a huge value cannot wrap
        // round and pass the test. A count of 3 needs at least 24 bytes to follow.
        ar >> count;
        // Each combination takes at least its two row counts.
        if (count < 0 || static_cast<unsigned long long>(count) * 8 > ar.GetBytesLeft())
            AfxThrowArchiveException(CArchiveException::badIndex);
    }
    const int present = list.GetCount();
    const OnFailure removeRead([&list, present] {
        while (list.GetCount() > present)
            list.RemoveAtIndex(list.GetCount() - 1);
    });
    for (int i = 0; i < count; ++i) {
        const POSITION at = list.AddTail(nullptr);
        auto* combination = at ? dynamic_cast<CKombKBRec*>(list.GetRecordAt(at)) : nullptr;
        // Skipping the record is no choice here: its bytes would stay unread and the next
        // combination would start in the wrong place.
        if (!combination)
            AfxThrowArchiveException(CArchiveException::generic);
        combination->ReadFromArchive(ar);
    }
    return count;
}

} // namespace

void CKombinasjonerKBList::ReadCombinations(CArchive& ar, bool whole)
{
    // The rest of the archive is taken into memory because it is parsed twice, first into the
    // scratch list and then into this one.
    std::vector<BYTE> bytes(ar.GetBytesLeft());
    if (!bytes.empty() && ar.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
        AfxThrowArchiveException(CArchiveException::endOfFile);
    // The payload is read once into scratch combinations (the run record's
    // list of generated combinations, empty outside a calculation), so that
    // a payload that cannot be read changes nothing here.
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    // Without a run there is no trial reading, and only the rollback in ReadInto guards the list.
    if (CQvRecordList* scratch = run ? run->GetGeneratedCombinations() : nullptr) {
        // The trial records must not become undo steps. Locals go in reverse order, so the scratch
        // list is emptied, also after an exception, while undo is still suspended.
        CQvUndoSuspend suspend(GetDocument() ? GetDocument()->GetUndoList() : nullptr);
        const ScopeExit empty([scratch] { scratch->RemoveAll(); });
        ReadInto(*scratch, bytes, whole);
    }
    // Reached only after any trial reading has succeeded, so an unreadable payload has already
    // thrown while the old combinations are still in place.
    if (whole && GetCount() > 0)
        RemoveRangeAtIndex(0, GetCount());
    const int count = ReadInto(*this, bytes, whole);
    // The new combinations lie at the tail: with 4 present and 2 appended, indices 4 and 5 are
    // checked. After a whole paste the loop starts at 0.
    for (int i = GetCount() - count; i < GetCount(); ++i) {
        if (auto* combination = dynamic_cast<CKombKBRec*>(GetAt(i)))
            combination->CheckEntries();
    }
}

void CKombinasjonerKBList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

bool CKombinasjonerKBList::Paste(const COleDataObject& data)
{
    QvPasteResult result = QvReadClipboardData(data, StaticsClipboardFormat(ST_CLIP_ALL_COMBINATIONS),
                                               [this](CArchive& ar) { ReadCombinations(ar, true); });
    // The single-combination format is tried only when the whole-list format is absent. A whole
    // list that was found but failed is not followed by a second attempt.
    if (result == QvPasteResult::kNoData)
        result = QvReadClipboardData(data, StaticsClipboardFormat(ST_CLIP_ONE_COMBINATION),
                                     [this](CArchive& ar) { ReadCombinations(ar, false); });
    return result == QvPasteResult::kPasted;
}

bool CKombinasjonerKBList::PasteOne(const BYTE* data, UINT size)
{
    if (!data)
        return false;
    CMemFile file(data, size);
    // Archive exceptions end here and become false, unlike in ReadCombinations, which passes them
    // on to its caller.
    try {
        CArchive ar(&file, CArchive::load);
        ReadCombinations(ar, false);
        ar.Close();
    } catch (const CException&) {
        return false;
    }
    return true;
}

int CKombinasjonerKBList::GetCalcStateVirtual() const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    return run ? run->CheckState(35, -1) : 0;
}
