/*
 * Binds the result lists of a section document to numbered columns and prints them. A concrete
 * layout supplies its list and its column descriptions; the shared Bind turns these into columns
 * read from the row's record or from its linked result, and keeps what it bound. PrintResultTable
 * works from that kept set, so a layout must be bound before it is printed. The string ids tie the
 * parts together: description, symbol, head and unit lie at offsets 0 to 3, and
 * RegisterResultHeads enters their texts.
 */
#include "programs/qvsect/model/SectResultLayouts.h"

#include "concrete/members/CBTTorResult.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/StringTable.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectStrings.h"

#include <set>
#include <span>
#include <string>

// The second argument has to be the direct base from the class declaration, because run-time type
// checks follow that chain: CTKapVB1SnittInfo names CTKapSB1SnittInfo, not CSectResultInfo.
IMPLEMENT_DYNAMIC(CSectResultInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CTKapBB1SnittInfo, CSectResultInfo)
IMPLEMENT_DYNAMIC(CTKapSB1SnittInfo, CSectResultInfo)
IMPLEMENT_DYNAMIC(CTKapVB1SnittInfo, CTKapSB1SnittInfo)
IMPLEMENT_DYNAMIC(CTRisBDB1SnittInfo, CSectResultInfo)
IMPLEMENT_DYNAMIC(CTRisSB1SnittInfo, CSectResultInfo)
IMPLEMENT_DYNAMIC(CTTorBDB1SnittInfo, CSectResultInfo)
IMPLEMENT_DYNAMIC(CBNMB1ResultInfo, CSectResultInfo)
IMPLEMENT_DYNAMIC(CBStiB1ResultInfo, CSectResultInfo)
IMPLEMENT_DYNAMIC(CMinMangelB1Info, CSectResultInfo)

namespace {

// The descriptions of the columns (the head at + 2).
enum HeadId : UINT {
    // The ids must stay at least four apart, since the offsets 1 and 3 are filled as well when a
    // head is split. H_MGR at + 4 has its head at + 6, and the split parts at + 5 and + 7.
    H_MF = IDS_QS_RESULT_HEADS,
    H_MGR = IDS_QS_RESULT_HEADS + 4,
    H_VTILH = IDS_QS_RESULT_HEADS + 8,
    H_VF = IDS_QS_RESULT_HEADS + 12,
    H_VRED = IDS_QS_RESULT_HEADS + 16,
    H_MF_MD = IDS_QS_RESULT_HEADS + 20,
    H_MF_PLUS = IDS_QS_RESULT_HEADS + 24,
    H_EPS_S = IDS_QS_RESULT_HEADS + 28,
    H_EPS_C = IDS_QS_RESULT_HEADS + 32,
    H_AB = IDS_QS_RESULT_HEADS + 36,
    H_VRED_VD = IDS_QS_RESULT_HEADS + 40,
    H_VF_VDT = IDS_QS_RESULT_HEADS + 44,
    H_MFG = IDS_QS_RESULT_HEADS + 48,
    H_MFP = IDS_QS_RESULT_HEADS + 52,
    H_NFG = IDS_QS_RESULT_HEADS + 56,
    H_NFP = IDS_QS_RESULT_HEADS + 60,
    H_V = IDS_QS_RESULT_HEADS + 64,
    H_QL_Q = IDS_QS_RESULT_HEADS + 68,
    H_ME = IDS_QS_RESULT_HEADS + 72,
    H_MT = IDS_QS_RESULT_HEADS + 76,
    H_UTIL = IDS_QS_RESULT_HEADS + 80,
    H_MG = IDS_QS_RESULT_HEADS + 84,
    H_MP = IDS_QS_RESULT_HEADS + 88,
    H_CRACK_LOAD = IDS_QS_RESULT_HEADS + 92,
    H_SRK = IDS_QS_RESULT_HEADS + 96,
    H_W0K = IDS_QS_RESULT_HEADS + 100,
    H_WK_WD = IDS_QS_RESULT_HEADS + 104,
    H_W1K = IDS_QS_RESULT_HEADS + 108,
    H_WD = IDS_QS_RESULT_HEADS + 112,
    H_C1_C2 = IDS_QS_RESULT_HEADS + 116,
    H_EPS_CS = IDS_QS_RESULT_HEADS + 120,
    H_NG = IDS_QS_RESULT_HEADS + 124,
    H_NP = IDS_QS_RESULT_HEADS + 128,
    // The torsion columns keep the ids of their grid.
    H_TORSION = 1412,
    H_T_UTIL = 1416,
    H_ATS = 1420,
    H_NTS = 1424,
    H_ATU = 1428,
    H_NTU = 1432,
    H_ATO = 1436,
    H_NTO = 1440,
    H_ATB = 1444,
    H_CCB = 1356,
    H_CCMAX = 1448,
    // The numbering resumes at + 176: the gap after + 128 has room for eleven steps of four, as
    // many as there are torsion ids above.
    H_NM_N = IDS_QS_RESULT_HEADS + 176,
    H_NM_M = IDS_QS_RESULT_HEADS + 180,
    H_NM_ME = IDS_QS_RESULT_HEADS + 184,
    H_NM_MT = IDS_QS_RESULT_HEADS + 188,
    H_NM_MD = IDS_QS_RESULT_HEADS + 192,
    H_CURVATURE = IDS_QS_RESULT_HEADS + 196,
    H_STI_MD = IDS_QS_RESULT_HEADS + 200,
    H_EI = IDS_QS_RESULT_HEADS + 204
};

// The order matters: SplitHeads reads the entries at odd indexes as heads, so a description
// without its head would shift every pair after it.
const StringTableEntry kResultHeads[] = {
    {H_MF, "Dimensjonerende moment"},
    {H_MF + 2, "Mf (kNm)"},
    {H_MGR, "Grenseverdi for moment"},
    {H_MGR + 2, "Mgr (kNm)"},
    {H_VTILH, "Skjærkraft for tilleggsmoment"},
    {H_VTILH + 2, "Vtilh (kN)"},
    {H_VF, "Skjærkraft for kontroll av trykkbrudd"},
    {H_VF + 2, "Vf (kN)"},
    {H_VRED, "Redusert skjærkraft for skjærarmering"},
    {H_VRED + 2, "Vred (kN)"},
    {H_MF_MD, "Utnyttelse av momentkapasiteten"},
    {H_MF_MD + 2, "Mf/Md"},
    {H_MF_PLUS, "Dimensjonerende moment med tillegg fra skjær"},
    {H_MF_PLUS + 2, "Mf+ (kNm)"},
    {H_EPS_S, "Tøyning i strekkarmeringen (promille)"},
    {H_EPS_S + 2, "Eps.s"},
    {H_EPS_C, "Tøyning i trykkranden (promille)"},
    {H_EPS_C + 2, "Eps.c"},
    {H_AB, "Nødvendig bøyleareal"},
    {H_AB + 2, "Ab (mm2/m)"},
    {H_VRED_VD, "Utnyttelse av skjærkapasiteten"},
    {H_VRED_VD + 2, "Vred/Vd"},
    {H_VF_VDT, "Utnyttelse av trykkbruddkapasiteten"},
    {H_VF_VDT + 2, "Vf/Vdt"},
    {H_MFG, "Moment av permanent last"},
    {H_MFG + 2, "Mfg (kNm)"},
    {H_MFP, "Moment av variabel last"},
    {H_MFP + 2, "Mfp (kNm)"},
    {H_NFG, "Normalkraft av permanent last"},
    {H_NFG + 2, "Nfg (kN)"},
    {H_NFP, "Normalkraft av variabel last"},
    {H_NFP + 2, "Nfp (kN)"},
    {H_V, "Skjærkraft"},
    {H_V + 2, "Vtilh (kN)"},
    {H_QL_Q, "Andel variabel last som er langtidslast"},
    {H_QL_Q + 2, "QL/Q"},
    {H_ME, "Moment fra tilleggseksentrisitet (kNm)"},
    {H_ME + 2, "Me"},
    {H_MT, "Annenordens moment (kNm)"},
    {H_MT + 2, "Mt"},
    {H_UTIL, "Utnyttelse av kapasiteten for moment og normalkraft"},
    {H_UTIL + 2, "Mf,Nf/Md,Nd"},
    {H_MG, "Moment av permanent last"},
    {H_MG + 2, "Mg (kNm)"},
    {H_MP, "Moment av variabel last"},
    {H_MP + 2, "Mp (kNm)"},
    {H_CRACK_LOAD, "Risslastkoeffisient for nyttelast"},
    {H_CRACK_LOAD + 2, "Rissdel"},
    {H_SRK, "Karakteristisk rissavstand"},
    {H_SRK + 2, "srk (mm)"},
    {H_W0K, "Midlere rissvidde"},
    {H_W0K + 2, "w0k (mm)"},
    {H_WK_WD, "Utnyttelse av rissvidden"},
    {H_WK_WD + 2, "wk/wd"},
    {H_W1K, "Karakteristisk rissvidde"},
    {H_W1K + 2, "w1k (mm)"},
    {H_WD, "Grenseverdi for rissvidde"},
    {H_WD + 2, "wd (mm)"},
    {H_C1_C2, "Forhold mellom nødvendig og aktuell overdekning"},
    {H_C1_C2 + 2, "c1/c2"},
    {H_EPS_CS, "Svinntøyning (promille)"},
    {H_EPS_CS + 2, "Eps.cs"},
    {H_NG, "Normalkraft av permanent last"},
    {H_NG + 2, "Ng (kN)"},
    {H_NP, "Normalkraft av variabel last"},
    {H_NP + 2, "Np (kN)"},
    {H_NM_N, "Normalkraft"},
    {H_NM_N + 2, "Nf (kN)"},
    {H_NM_M, "Momentkapasitet"},
    {H_NM_M + 2, "Mf (kNm)"},
    {H_NM_ME, "Moment fra tilleggseksentrisitet"},
    {H_NM_ME + 2, "Me (kNm)"},
    {H_NM_MT, "Annenordens moment"},
    {H_NM_MT + 2, "Mt (kNm)"},
    {H_NM_MD, "Dimensjonerende moment"},
    {H_NM_MD + 2, "Md (kNm)"},
    {H_CURVATURE, "Krumning"},
    {H_CURVATURE + 2, "r (mm-1)*1E6"},
    {H_STI_MD, "Momentkapasitet"},
    {H_STI_MD + 2, "Md (kNm)"},
    {H_EI, "Bøyestivhet"},
    {H_EI + 2, "EI (kNm2)"},
};

// The torsion columns' descriptions and heads, at the ids of their grid.
const StringTableEntry kTorsionHeads[] = {
    {H_TORSION, "Torsjonsmoment"},
    {H_TORSION + 2, "Mt (kNm)"},
    {H_T_UTIL, "Kapasitetsutnyttelse for trykkbrudd"},
    {H_T_UTIL + 2, "Vf/Vdt"},
    {H_ATS, "Langsgående armeringsareal per side"},
    {H_ATS + 2, "ATS (mm2)"},
    {H_NTS, "Langsgående armeringsstenger per side"},
    {H_NTS + 2, "nTS"},
    {H_ATU, "Langsgående armeringsareal i underkant"},
    {H_ATU + 2, "ATU (mm2)"},
    {H_NTU, "Langsgående armeringsstenger i underkant"},
    {H_NTU + 2, "nTU"},
    {H_ATO, "Langsgående armeringsareal i overkant"},
    {H_ATO + 2, "ATO (mm2)"},
    {H_NTO, "Langsgående armeringsstenger i overkant"},
    {H_NTO + 2, "nTO"},
    {H_ATB, "Nødvendig bøyleareal"},
    {H_ATB + 2, "ATb (mm2/m)"},
    {H_CCB, "Statisk nødvendig senteravstand for bøyler"},
    {H_CCB + 2, "ccb (mm)"},
    {H_CCMAX, "Største tillatte senteravstand"},
    {H_CCMAX + 2, "ccmaks (mm)"},
};

// A head with a unit in parentheses prints on two rows, its symbol above
// its unit, so that the wide tables keep within the page: the symbol at the
// head's id - 1, the unit at its id + 1 (kResultHeads and kTorsionHeads hold
// pairs of a description and its head).
struct SplitHeads {
    // Goes through both tables by pairs, starting at index 1 to meet the heads. The parts are
    // first collected as ids and texts at equal indexes, and are joined into entries once both
    // lists are complete.
    SplitHeads()
    {
        // The ids wait here because a text's address is not final while the vector grows: a
        // reallocation moves the strings, and pointers taken earlier would dangle.
        std::vector<UINT> ids;
        const std::span<const StringTableEntry> tables[] = {kResultHeads, kTorsionHeads};
        for (const std::span<const StringTableEntry> table : tables) {
            for (std::size_t i = 1; i < table.size(); i += 2) {
                const std::string head = table[i].text;
                const std::size_t unit = head.find(" (");
                // A head without a unit, such as "Mf/Md", stays on one row. A position of 0 would
                // leave an empty symbol, so that is passed over too.
                if (unit == std::string::npos || unit == 0)
                    continue;
                heads.insert(table[i].id);
                ids.push_back(table[i].id - 1);
                // For "Mf (kNm)" at H_MF + 2 the search gives 2, so the symbol "Mf" goes to H_MF +
                // 1 and, with the blank skipped, the unit "(kNm)" to H_MF + 3. The unit takes the
                // whole rest of the head: "r (mm-1)*1E6" gives "r" and "(mm-1)*1E6".
                texts.push_back(head.substr(0, unit));
                ids.push_back(table[i].id + 1);
                texts.push_back(head.substr(unit + 1));
            }
        }
        // The entries point into the texts, which grow no more.
        for (std::size_t i = 0; i < ids.size(); ++i)
            entries.push_back({ids[i], texts[i].c_str()});
    }
    // The ids of the heads that were split, by which PrintResultTable chooses between one row and
    // two.
    std::set<UINT> heads;
    std::vector<std::string> texts;
    // These hold pointers into texts of the same object, so a copied SplitHeads would still point
    // into the original. Pass it by reference, as TwoRowHeads does.
    std::vector<StringTableEntry> entries;
};

const SplitHeads& TwoRowHeads()
{
    // Built on the first call and kept until the program ends, so the addresses handed to the
    // string registry stay valid after RegisterResultHeads returns.
    static const SplitHeads split;
    return split;
}

} // namespace

std::span<const StringTableEntry> SectResultOwnHeads()
{
    return kResultHeads;
}

void RegisterResultHeads()
{
    CStringTableRegistry::RegisterProgram(kResultHeads);
    CStringTableRegistry::RegisterProgram(kTorsionHeads);
    // The split parts use the offsets 1 and 3 of an id, while the two tables above use 0 and 2, so
    // they add strings beside the full heads instead of replacing them.
    const SplitHeads& split = TwoRowHeads();
    CStringTableRegistry::Register(split.entries.data(), split.entries.size(), StringTableOwner::Program);
}

namespace {

CQvRecordList* ListOf(CQvDataSource* root, CQvRecordList* (CZavudaa1QvRec::*get)() const)
{
    // The cast gives null both for a null root and for a root of another type, so the layout is
    // then left without a list.
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    return run ? (run->*get)() : nullptr;
}

// The points of a list of results: columns 0 to 5 the fields 0 to 5.
std::vector<SectResultColumn> PointColumns(const UINT (&heads)[6])
{
    std::vector<SectResultColumn> columns;
    // The column number, the field and the index of the head are all the same i. No column is
    // marked as a result, so these layouts bind the same columns when only inputs are asked for.
    for (int i = 0; i < 6; ++i)
        columns.push_back({i, i, false, heads[i]});
    return columns;
}

} // namespace

// The base.

void CSectResultInfo::SetMainSource(CQvDataSource* source)
{
    // The ordinary route binds every column; callers that want the inputs alone call Bind
    // themselves.
    Bind(source, false);
}

void CSectResultInfo::Bind(CQvDataSource* root, bool inputsOnly)
{
    // The qualified call is needed: a virtual call would reach this class's own SetMainSource,
    // which calls Bind again without end.
    CQvSpreadInfo::SetMainSource(root);
    // Bind can be called again with another choice. Without clearing both the columns and m_bound,
    // result columns from a full binding would survive a later binding of inputs only.
    UnbindAllColumns();
    m_bound.clear();
    SetSource(FindList(root));
    for (const SectResultColumn& column : GetColumns()) {
        // Skipped columns are not renumbered. The layouts here put their inputs first, so what
        // remains still runs without gaps from column 0.
        if (column.result && inputsOnly)
            continue;
        // A result column has -1 for the row's own field and passes its field as the linked one.
        // In the beam capacity layout {5, 1, true} becomes SetColumn(5, -1, 1), whereas {0, 3,
        // false} becomes SetColumn(0, 3).
        if (column.result)
            SetColumn(column.column, -1, column.field);
        else
            SetColumn(column.column, column.field);
        m_bound.push_back(column);
    }
}

CQvRecord* CSectResultInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    // The column plays no part: all result columns of a row read the same linked record. An absent
    // row gives null instead of being followed.
    return rowRecord ? rowRecord->GetRecordPtr(GetLinkField()) : nullptr;
}

UINT CSectResultInfo::GetDescription(int column) const
{
    // Searches what is bound, not what GetColumns offers, so a result column has no description
    // after a binding of inputs only.
    for (const SectResultColumn& bound : m_bound) {
        if (bound.column == column)
            return bound.description;
    }
    return 0;
}

void PrintResultTable(CVrkPrintFile& file, CSectResultInfo& layout, UINT title, UINT rowHead)
{
    const CQvDataSource* source = layout.GetSource();
    // Leaving before AddTable keeps a title without rows out of the report.
    if (!source || source->GetCount() == 0)
        return;
    // A rowHead of 0 also turns the row numbers off.
    const int table = file.AddTable(&layout, title, 1, rowHead, 0, 0, rowHead ? TABLE_ROW_NUMBERS : 0);
    for (const SectResultColumn& column : layout.GetBoundColumns()) {
        const UINT head = CSectResultInfo::HeadOf(column.description);
        // A split head passes its symbol and unit ids, on either side of its own. For H_MF the
        // head is + 2 and the column gets + 1 and + 3; H_MF_MD, with no unit, passes its head
        // alone.
        if (TwoRowHeads().heads.count(head))
            file.AddTableColumn(table, column.column, column.description, head - 1, head + 1, 0, 0, 0, 0);
        else
            file.AddTableColumn(table, column.column, column.description, head, 0, 0, 0, 0, 0);
    }
    // Tables registered earlier through AddRecordTable and not yet written come out here too.
    file.WriteTables();
}

// Capacity.

CQvRecordList* CTKapBB1SnittInfo::FindList(CQvDataSource* root) const
{
    return ListOf(root, &CZavudaa1QvRec::GetCapacityList);
}

std::vector<SectResultColumn> CTKapBB1SnittInfo::GetColumns() const
{
    // Column and field numbers are independent. Field 2 is the link and is not shown, and Mf+ in
    // column 6 reads result field 9, out of sequence, so a new column must be matched to its field
    // by hand.
    return {{0, 3, false, H_MF},        {1, 4, false, H_MGR},     {2, 6, false, H_VTILH},
            {3, 7, false, H_VF},        {4, 8, false, H_VRED},    {5, 1, true, H_MF_MD},
            {6, 9, true, H_MF_PLUS},    {7, 2, true, H_EPS_S},    {8, 3, true, H_EPS_C},
            {9, 4, true, H_AB},         {10, 5, true, H_VRED_VD}, {11, 6, true, H_VF_VDT}};
}

CQvRecordList* CTKapSB1SnittInfo::FindList(CQvDataSource* root) const
{
    return ListOf(root, &CZavudaa1QvRec::GetCapacityList);
}

std::vector<SectResultColumn> CTKapSB1SnittInfo::GetColumns() const
{
    // Moments and normal forces alternate in the record, fields 3 and 5 against 4 and 6, but are
    // shown in pairs. The shear force is field 8 and precedes QL/Q, which is field 7.
    return {{0, 3, false, H_MFG},      {1, 5, false, H_MFP},     {2, 4, false, H_NFG},   {3, 6, false, H_NFP},
            {4, 8, false, H_V},        {5, 7, false, H_QL_Q},    {6, 1, true, H_ME},     {7, 2, true, H_MT},
            {8, 3, true, H_UTIL},      {9, 4, true, H_EPS_S},    {10, 5, true, H_EPS_C}, {11, 6, true, H_AB},
            {12, 7, true, H_VRED_VD},  {13, 8, true, H_VF_VDT}};
}

std::vector<SectResultColumn> CTKapVB1SnittInfo::GetColumns() const
{
    // The list and the link come from the column layout. Leaving out the shear force moves the
    // following columns down by one, so QL/Q is column 4 here and 5 there, while the field numbers
    // stay the same.
    return {{0, 3, false, H_MFG}, {1, 5, false, H_MFP}, {2, 4, false, H_NFG}, {3, 6, false, H_NFP},
            {4, 7, false, H_QL_Q}, {5, 1, true, H_ME},   {6, 2, true, H_MT},   {7, 3, true, H_UTIL},
            {8, 4, true, H_EPS_S}, {9, 5, true, H_EPS_C}};
}

// Cracks.

CQvRecordList* CTRisBDB1SnittInfo::FindList(CQvDataSource* root) const
{
    return ListOf(root, &CZavudaa1QvRec::GetCrackList);
}

std::vector<SectResultColumn> CTRisBDB1SnittInfo::GetColumns() const
{
    // The last two columns are crossed: c1/c2 reads result field 7 and comes before Eps.cs, which
    // is field 6.
    return {{0, 3, false, H_MG},  {1, 4, false, H_MP},  {2, 5, false, H_QL_Q}, {3, 6, false, H_CRACK_LOAD},
            {4, 1, true, H_SRK},  {5, 2, true, H_W0K},  {6, 3, true, H_WK_WD}, {7, 4, true, H_W1K},
            {8, 5, true, H_WD},   {9, 7, true, H_C1_C2}, {10, 6, true, H_EPS_CS}};
}

CQvRecordList* CTRisSB1SnittInfo::FindList(CQvDataSource* root) const
{
    return ListOf(root, &CZavudaa1QvRec::GetCrackList);
}

std::vector<SectResultColumn> CTRisSB1SnittInfo::GetColumns() const
{
    // The two normal forces push the results up by two columns against the beam layout, from 4 to
    // 10 to 6 to 12. Their result fields keep the same order, but QL/Q and the load factor move to
    // fields 7 and 8 of the row.
    return {{0, 3, false, H_MG},   {1, 5, false, H_MP},  {2, 4, false, H_NG},     {3, 6, false, H_NP},
            {4, 7, false, H_QL_Q}, {5, 8, false, H_CRACK_LOAD}, {6, 1, true, H_SRK}, {7, 2, true, H_W0K},
            {8, 3, true, H_WK_WD}, {9, 4, true, H_W1K},  {10, 5, true, H_WD},     {11, 7, true, H_C1_C2},
            {12, 6, true, H_EPS_CS}};
}

// Torsion.

CQvRecordList* CTTorBDB1SnittInfo::FindList(CQvDataSource* root) const
{
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    // The rows are the capacity sections themselves. The torsion member list serves as the
    // condition: without it the layout has no source, and PrintResultTable prints nothing.
    return run && run->GetTorsionMemberList() ? run->GetCapacityList() : nullptr;
}

std::vector<SectResultColumn> CTTorBDB1SnittInfo::GetColumns() const
{
    return {{0, KS_TORSION, false, H_TORSION},    {1, TR_STRUT_UTIL, true, H_T_UTIL},
            {2, TR_SIDE_AREA, true, H_ATS},         {3, TR_SIDE_BARS, true, H_NTS},
            {4, TR_BOTTOM_AREA, true, H_ATU},       {5, TR_BOTTOM_BARS, true, H_NTU},
            {6, TR_TOP_AREA, true, H_ATO},          {7, TR_TOP_BARS, true, H_NTO},
            {8, TR_STIRRUP_AREA, true, H_ATB},      {9, TR_STIRRUP_SPACING, true, H_CCB},
            {10, TR_LARGEST_SPACING, true, H_CCMAX}};
}

int CTTorBDB1SnittInfo::GetLinkField() const
{
    // A capacity section links two results. The capacity layouts follow field 2, and this override
    // leads the same rows to the torsion result instead.
    return KS_TORSION_RESULT;
}

// The points of the columns.

CQvRecordList* CBNMB1ResultInfo::FindList(CQvDataSource* root) const
{
    return ListOf(root, &CZavudaa1QvRec::GetNMList);
}

std::vector<SectResultColumn> CBNMB1ResultInfo::GetColumns() const
{
    // The position decides which field a head stands over, so reordering this array would relabel
    // the values without moving them.
    static const UINT heads[6] = {H_NM_N, H_NM_M, H_NM_ME, H_NM_MT, H_NM_MD, H_CURVATURE};
    return PointColumns(heads);
}

CQvRecordList* CBStiB1ResultInfo::FindList(CQvDataSource* root) const
{
    return ListOf(root, &CZavudaa1QvRec::GetStiffnessList);
}

std::vector<SectResultColumn> CBStiB1ResultInfo::GetColumns() const
{
    // Strains and curvature share their heads with other layouts, so a changed text shows in those
    // tables as well.
    static const UINT heads[6] = {H_NM_N, H_STI_MD, H_EPS_S, H_EPS_C, H_CURVATURE, H_EI};
    return PointColumns(heads);
}

// The unmet requirements.

CQvRecordList* CMinMangelB1Info::FindList(CQvDataSource* root) const
{
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    return run ? run->GetUnmetMinimumList() : nullptr;
}

std::vector<SectResultColumn> CMinMangelB1Info::GetColumns() const
{
    // All four fields belong to the row's own record, so no link is followed. These ids are in
    // neither table of heads above, so their heads are not split and print on one row.
    return {{0, UM_SPAN, false, 1824},
            {1, UM_DISTANCE, false, 1828},
            {2, UM_REQUIREMENT, false, 1832},
            {3, UM_VALUE, false, 1836}};
}
