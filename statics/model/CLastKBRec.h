// A load case of the beam statics: besides the name it holds a value kept
// in the file (field 3, from data version 613), its load category of NS
// 3490 appendix E (field 4) and whether it may act as the dominant action
// when combinations are generated (field 5; both from data version 617).
// Its loads are the four load types.
#pragma once

#include "statics/model/CLastQvRec.h"

class CVrkPrintFile;
class CArchive;
class COleDataSource;
class CQvMatrise;

#include <unordered_map>
#include <vector>

// Field ids (0 to 2: CLastQvRec).
enum LastKBField : int {
    LK_KEPT = 3,      // int
    LK_CATEGORY = 4,  // int, 0 to 12
    LK_DOMINANT = 5   // bool
};

class CLastKBRec : public CLastQvRec {
    DECLARE_SERIAL(CLastKBRec)
    DECLARE_FIELD_MAP()
public:
    // Its name as a heading, then the table of its loads sorted by span,
    // type and position; the column legend when asked.
    void Print(CVrkPrintFile& file, bool legend);
    CLastKBRec() = default;

    // The reduction factors of NS 3490 appendix E by load category; 1.0 for
    // every category outside 2 to 12.
    static float Psi0ByLoadKind(int category);
    static float Psi1ByLoadKind(int category);
    static float Psi2ByLoadKind(int category);

    int GetCategory() const { return m_category; }
    bool IsDominant() const { return m_dominant != 0; }

    // The factors of this case in an ultimate-limit-state combination with
    // the reliability class and the dominant case (null: none): 1, or 0
    // without touching the out-values for category 0.
    int UlsLoadFactors(int reliabilityClass, const CLastKBRec* dominant, float& maxFactor, float& minFactor,
                       float& psi, int& criterion) const;
    // The same in a serviceability combination, characteristic (1) or
    // frequent and quasi-permanent (0); psi and the long-term share are the
    // same value. The reliability class is not used.
    int SlsLoadFactors(int reliabilityClass, const CLastKBRec* dominant, int characteristic, float& maxFactor,
                       float& minFactor, float& psi, float& longTerm, int& criterion) const;

    // What the load case's view shows as its state: 1 when its loads pass
    // their checks, else 0.
    int GetCalcStateVirtual() const override;

    // A name another load case of the list has is refused when typed in.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

    // The self-weight flag (int32), the load case's row and, for an
    // ordinary case, its loads' rows through its layouts; read back into
    // this load case (its loads replaced), the flag read by the list.
    void WriteToArchive(CArchive& ar);
    void ReadFromArchive(CArchive& ar);
    // The load case alone for the clipboard ("VRKS DozeRovez Et
    // Lasttilfelle"); null when it could not be written.
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }

    // Its place in the project tree (index 0).
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // Its tree items follow its name.
    CObject* CreateTreeNode(CQvChangeView* view) override;

    // 1 for the self-weight case only.
    virtual int IsSelfWeightCase() const { return 0; }
    // Before a span goes: the loads on it, with one question for the whole
    // removal ("asked" and "remove" are shared by the load cases): Yes
    // removes them, No keeps them, Cancel answers 0 (the span stays).
    int RemoveLoadsOnSpan(CQvRecord* span, bool& asked, bool& remove);

    // Stations 0.3 mm either side of every point and moment load on the bar,
    // so that the jumps of the section forces show (step: the tolerance of
    // the bar's station insertion; each station takes the section geometry
    // at its position).
    void AddLoadStations(CStavQvElem* bar, float step, int flag) override;
    // While the solver rebuilds the stations of every span, the positions of
    // the point and moment loads of this load case are kept by span, so that
    // each span finds its own without a walk over every load of the case
    // (the loads do not change meanwhile).
    void IndexConcentratedLoads();
    void ForgetConcentratedLoads();

    // Row 0 of every span's end forces of this load case to the span's start
    // node, row 1 to its end node, as support forces; 1. Final: the
    // statics solver takes the way below for every load case of this class.
    int AddBarEndForcesToNodes() final;
    // The same with the end forces of the run's spans in their order found
    // before: endForces[i] the 2 x 3 matrix of spans[i], null for a span
    // without one. The statics solver, which has found them, calls it
    // instead of AddBarEndForcesToNodes for a load case of this class.
    void AddEndForcesToNodes(const std::vector<CStavQvElem*>& spans,
                             const std::vector<const CQvMatrise*>& endForces);

    void DefineFields(CQvDataExchange& dx) override;
    // A load of the type asked for (uniform for any other).
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    int m_kept = 0;
    // Not stored: the positions of the point and moment loads by span, while
    // indexed.
    std::unordered_map<const CQvRecord*, std::vector<float>> m_concentrated;
    bool m_bIndexed = false;
    int m_category = 0;
    int m_dominant = 0;
};
