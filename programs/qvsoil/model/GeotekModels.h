// The three models of the program, each a problem with the lists of its
// own (its soils and the reinforcement lists of its concrete parts) and the
// record factory that gives the lists of the problem the model's classes:
// the retaining wall (CGStotteProblem.h), the rectangular footing and the
// strip footing. Their geometry, statics model and calculation steps are
// the models' own.
#pragma once

#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"

#include <utility>
#include <vector>

// The problem of the model kind (0 wall, 1 rectangular footing, 2 strip
// footing); null for another kind.
CGeotekProblem* CreateGeotekProblem(int kind);

// The term factors of the self weight and the soil by the kind of the
// combination: the largest and the smallest.
struct WeightFactorPair {
    float largest;
    float smallest;
};
WeightFactorPair SelfWeightFactors(int kind);
// Capacity and crack combinations, which need the section forces.
bool IsSectionCombination(int kind);
// The one-way sums of a load case: about the first edge the overturning
// (positive) and stabilising (negative) moments; about the second edge,
// where the base tips over the other way, the negative sum overturns and
// the positive one stabilises, both kept with the sign of the first's; the
// vertical force negative downwards; the horizontal force.
StabilityLoad OneWaySums(const CLastGeoRec& loadCase);

// What the three models share: their own lists after those of the base,
// the soils they start with, and the classes of the lists of the base.
// What the generation of one tension-bar list of a part found.
enum class BarListGeneration { NoSection, Generated, Failed };

// A tension-bar list of a part and the members that carry the part: the
// generation takes the bars of their governing design section, the checks
// lay the list's groups onto them one after the other.
struct PartBars {
    int listType;
    std::vector<int> members;
    float barLength;
    float endFactor; // the anchorage factor at the bar's end
};

class CQvTverrElem;

class CGeotekModelProblem : public CGeotekProblem {
    DECLARE_SERIAL(CGeotekModelProblem)
public:
    CGeotekModelProblem() = default;

    void Initialize() override;
    // A new model gets one soil of kind 0 in each of its soil lists.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // The ground pressure case of the footings: capacity and crack
    // combinations own a case 3369, the others none; their terms are the
    // self weight and the soil with the factors of the kind, and the
    // ground pressure with 1.0.
    void PrepareCombinationLoads(CKombGeoRec* combination, int kind) override;
    void SetCombinationFactors(CKombGeoRec* combination, int kind) override;

    // The footings and the wall's base share the minimum reinforcement of
    // every section geometry with the first material record; true for no
    // geometries.
    bool CalculateMinimumReinforcement() override;

    // Every member, in list order, selects its design sets, and those
    // before the index (all for -1) design their sections; AND of the
    // answers.
    bool DesignMemberSections(int memberCount = -1);
    // Among the design sections of the members, the one whose required
    // tension bars of the type (251 bottom, 252 top) have the greatest
    // area; the first of equals; null without a section.
    CQvTverrElem* FindGoverningSection(const std::vector<int>& members, int requiredType) const;
    // The list emptied and given one group per required bar group of the
    // part's governing section: its diameter, count, the list's cover and
    // its spacing, from the cover to the bar length.
    BarListGeneration GenerateBarList(const PartBars& part);
    // The list's groups laid onto the part's members, each member covering
    // the next stretch of the part; false when a group failed.
    bool LayBarList(const PartBars& part);
    // Every member checks capacity and cracks as asked; the results of the
    // checks that ran are rebuilt, the position running on along the
    // members of each part and from 0 again for the next part. The bits
    // of the checks that succeeded.
    int CheckPartsAndCollect(const std::vector<std::vector<int>>& parts);
    // The tables of the reinforcement lists under "ARMERING", every list
    // with groups in turn.
    bool PrintBarLists(CVrkPrintFile& file, const std::vector<int>& listTypes);
    // The "MINIMUMSARMERING" table of the section geometries with the
    // columns of the model.
    bool PrintMinimumTable(CVrkPrintFile& file, bool wall);

protected:
    // The ids of the model's own lists, in the order it makes them; the
    // top lists among them.
    virtual std::vector<int> GetOwnListTypes() const { return {}; }
    virtual bool IsTopList(int typeId) const;
    // The record of the model for a list of the base or its own; null
    // leaves it to the base.
    virtual CQvRecord* CreateModelChild(int typeId, int kind);
    // A new section geometry of the kind at the end of the section list,
    // named by the text; null when it could not be made.
    CQvRecord* AppendSectionGeometry(int kind, UINT nameId);
    // The thickness of a slab geometry, with the height, area and strips
    // its sections' design reads computed from it.
    static void SetSlabThickness(CQvRecord* geometry, float thickness);

private:
    // Owned lists of the model, by record-type id.
    std::vector<std::pair<int, CQvRecordList*>> m_ownLists;
};

