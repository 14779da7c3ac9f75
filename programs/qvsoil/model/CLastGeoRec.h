// A load case of a geotechnical model: the user's resultants (vertical
// force N, moment M and horizontal force H, more in the models' classes)
// or, for a load case the program calculates, the text id of its kind and
// the combination it belongs to. At a calculation every load case becomes
// single loads on the members of the bar model (list 118); it sums their
// moments about nodes and, for a calculated case, their forces.
#pragma once

#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CLastQvRec.h"

#include <span>

class CEnkLastGeoRec;
class CKnuteQvElem;
class CStavQvElem;
class CVrkPrintFile;

// Field ids (besides those of the statics load case).
enum LastGeoField : int {
    LG_N = 3,           // float, vertical force, positive downwards
    LG_M = 4,           // float, moment
    LG_H = 5,           // float, horizontal force
    LG_TEXT_ID = 6,     // int, text id of a calculated load case (3367 to 3375); -1 for the user's
    LG_COMBINATION = 7  // pointer: the combination a combination's own calculated case belongs to
};

// Directions and axes of a single load.
constexpr int GT_DIRECTION_X = 1;
constexpr int GT_DIRECTION_Y = 2;
constexpr int GT_DIRECTION_Z = 3;
constexpr int GT_AXES_GLOBAL = 1;
constexpr int GT_AXES_MEMBER = 2;

// The kinds of single load.
enum SingleLoadKind : int {
    GT_LOAD_UNIFORM = 0,   // over the whole member
    GT_LOAD_POINT = 1,
    GT_LOAD_MOMENT = 2,
    GT_LOAD_TRAPEZOID = 3  // linearly varying over part of the member
};

// Moment sums about two nodes (kNm), and the summed forces (kN).
struct LoadSums {
    double positiveA = 0.0;
    double negativeA = 0.0;
    double positiveB = 0.0;
    double negativeB = 0.0;
    double vertical = 0.0;   // positive downwards
    double horizontal = 0.0;
};

class CLastGeoRec : public CLastQvRec {
    DECLARE_SERIAL(CLastGeoRec)
    DECLARE_FIELD_MAP()
public:
    CLastGeoRec() = default;

    // Appends a single load to list 118 and answers it; none when it
    // carries nothing (q1 and q2 both below 1e-19; a load other than a
    // trapezoid needs q1). A load other than a trapezoid keeps no extent
    // and no q2; a uniform load starts at 0.
    CEnkLastGeoRec* AddLoad(int kind, CQvRecord* member, int direction, int axes, float x1, float x2, float q1,
                            float q2);
    // A single load as AddLoad takes it.
    struct PlannedLoad {
        int kind;
        int direction;
        int axes;
        float x1, x2, q1, q2;
    };
    // Makes list 118 what AddLoad makes of the loads one after the other
    // on the member in an empty list. Loads that are already those, value
    // for value, stay as they are: nothing is removed and made again.
    void SetLoads(CQvRecord* member, std::span<const PlannedLoad> loads);
    // Empties list 118.
    void RemoveLoads();
    // Sums the moments of the single loads about node a (and b) and, with
    // forces, overwrites N and H with their resultants; 1.
    virtual int SumMoments(CKnuteQvElem* a, CKnuteQvElem* b, bool moments, bool forces);
    LoadSums GetSums() const;

    // A calculated case of a combination of its own.
    bool IsCombinationCase() const;
    // The kind of calculated case; -1 for the user's.
    int GetTextId() const { return m_textId; }
    // Change view 0 names the graphic view class.
    void SetGraphicViewClass(const char* name);
    // A calculated case shows in the read-only view of calculated cases,
    // with the figure of the stability result for the ground pressure of a
    // combination and the model's figure otherwise.
    // A user's case is edited in its model's load view, copied under the
    // model's one-case format; a calculated case shows its loads.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // One item of the load cases in the project tree.
    CObject* CreateTreeNode(CQvChangeView* view) override;

    // The calculation steps over the single loads: each answers false when
    // a load could not be put into its member's axes.
    int ComputeEndForces() override;
    int ComputeSections() override;
    int AddShearReductions() override;

    // A user load case prints its values; any case prints its single loads.
    virtual bool Print(CVrkPrintFile& file);

    void DefineFields(CQvDataExchange& dx) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Files before data version 604 hold neither field 6 nor field 7.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
    // Whether the calculation state covers the values of the case: by its
    // kind of calculated case; a user case never.
    bool CalcStateCovers(int fieldId, int mask, int state) const override;
    // The case's own row ("VRKS Geotek 1 Last ..." of the model); a paste
    // appends a new case to the list.
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    // Only a case of the user takes a paste (and may be deleted as one);
    // the calculated cases belong to the calculation.
    bool CanPaste() override { return m_textId == GT_CASE_USER; }

protected:
    // The resultants as loads at the position of the member: a point load
    // -N in direction 2, a point load H in direction 1, a moment M about
    // axis 3; then the moments about a and b.
    void CreateResultantLoads(CStavQvElem* member, CKnuteQvElem* a, CKnuteQvElem* b, float position);
    // The model's load view, its figure and the one-case format.
    void SetUpUserView(CQvChangeView* view);
    // The single loads in list order.
    std::vector<CEnkLastGeoRec*> SingleLoads() const;
    // Every single load with its member's length and end codes; false when
    // one answered false.
    template <class Step>
    bool ForEachLoad(Step step);

    float m_n = 0.0f;
    float m_m = 0.0f;
    float m_h = 0.0f;
    int m_textId = -1;
    CQvRecordPtr m_combination;

    // Not stored.
    LoadSums m_sums;
};
