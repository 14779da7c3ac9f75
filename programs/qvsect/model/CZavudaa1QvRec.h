// The run record of a section document: the root record of every document
// of the section program. A document holds one cross-section of one element
// kind (field 14) with its material, geometry, reinforcement, section
// forces and check results. The run record owns the six lists of the model
// (options 1011, print contents 1012, material 114, geometry 112, member
// 111 and the unmet minimum requirements 331), makes every list of the
// model by record-type id and every record of its own lists by list and
// kind, gives the record kinds the program's formats, defaults and limits,
// builds the model of a kind, reads older files, and leads views, printing
// and the calculation to the parts of the model.
#pragma once

#include "platform/base/CalcMessages.h"
#include "statics/model/CTekKjoringRec.h"

#include <vector>

class CBMatQvRec;
class CBTArmBoyleRec;
class CBTArmStrekk;
class CBTMinArmQvRec;
class CBetBerRec;
class CBetTGQvRec;
class CKGenArmQvRec;
class CMinMangelB1Liste;
class CStavQvElem;
class CZavudaTverr;
struct SectFieldFormat;

// A minimum requirement that the given reinforcement does not meet: the
// text id of its row and the value the requirement asks for.
struct SectShortfall {
    UINT id;
    double value;
};

// Field ids (besides those of the run record base).
enum ZavudaRunField : int {
    ZR_KIND = 14 // int, selects the element kind; 0 in a record that was never set up
};

class CZavudaa1QvRec : public CTekKjoringRec {
    DECLARE_DYNCREATE(CZavudaa1QvRec)
    DECLARE_FIELD_MAP()
public:
    CZavudaa1QvRec() = default;

    // The run record of the source's document when it is a section
    // document's; null otherwise.
    static CZavudaa1QvRec* Of(const CQvDataSource* source);
    // The element kind of the source's document; 0 without one.
    static int KindOf(const CQvDataSource* source);

    int GetKind() const { return m_kind; }

    // Builds the model of the element kind, or rebuilds the one there is:
    // the kind, the options without the steps the kind lacks, the print
    // contents, the geometry and the material with its general
    // reinforcement, and the member with its cross-section at position 0.
    void SetUpModel(int kind);

    // The calculation of the document: its undo and redo history goes (an
    // edit before it cannot be undone after it), the options run their
    // steps (an input number typing would refuse stops them before they
    // begin), and the bits of the steps that completed join the document's
    // calculation state (which then leaves out those of steps whose results
    // are not finite numbers). Answers those bits (0 when
    // none completed); a refused material's message goes to messages, for
    // the caller to show.
    int RunCalculation(CCalcMessages& messages);
    // What the calculation reads: the options, the material with its
    // general reinforcement data, the geometry with its corners, the member,
    // the given bars and stirrups, and the capacity and crack sections.
    void GetCalcInput(CQvCalcInput& input) const override;

    // Each material is asked for its check; the first message goes to
    // messages as an error and the answer is false.
    bool CheckMaterials(CCalcMessages& messages);
    // The check of the given reinforcement against the minimum
    // requirements of the kind: list 331 is emptied and gets a row for
    // every requirement not met; true when it stays empty.
    bool CheckUnmetMinimum();
    // The requirements not met, in the order of the rows of list 331.
    std::vector<SectShortfall> FindUnmetMinimum();
    // Of those, the covers below the minimum: the stirrups' (the
    // material's minimum cover), the main bars' (that and the stirrup
    // diameter) and the flange bars'.
    std::vector<SectShortfall> FindCoversBelowMinimum();
    // Fields 14 and 26 of the first material; false without one.
    bool GetMaterialFactors(float& longTermShare, float& crackLoad) const;

    // The parts of the model; null (or the shared empty list) where the
    // element kind does not have them.
    CBetBerRec* GetOptions() const;
    CQvRecord* GetPrintContents() const;
    CBMatQvRec* GetMaterial() const;
    CBetTGQvRec* GetGeometry() const;
    CStavQvElem* GetMember() const;
    CZavudaTverr* GetCrossSection() const;
    CKGenArmQvRec* GetGeneralReinforcement() const;
    // Kind 10: list 256 for either face; otherwise face 0 list 254, face 1
    // list 255, but none for kind 14.
    CBTArmStrekk* GetMainReinforcementList(int face) const;
    CBTArmStrekk* GetFlangeReinforcementList() const;
    // List 258; none for slabs and walls.
    CBTArmBoyleRec* GetStirrupList() const;
    CBTMinArmQvRec* GetMinimumReinforcement() const;
    CMinMangelB1Liste* GetUnmetMinimumList() const;
    CQvRecordList* GetCapacityList() const;
    // List 111 for beams; none otherwise.
    CQvRecordList* GetTorsionMemberList() const;
    CQvRecordList* GetCrackList() const;
    // Lists 271 and 272 of columns; none otherwise.
    CQvRecordList* GetNMList() const;
    CQvRecordList* GetStiffnessList() const;
    // Slabs and single walls: a group in list 254; circular columns: one in
    // list 256; the others: groups in both 254 and 255.
    bool HasMainReinforcement() const;
    // What a check of the given bars needs and the model lacks: the text
    // id that names it for the kind ("Kontrollere krever ..."); 0 when the
    // model has its main reinforcement.
    UINT GetMissingReinforcementText() const;
    // Whether the user gave any bar group (main or flange bars), which a
    // design would replace.
    bool HoldsGivenBars() const;

    // The list of the section of the record-type id; null when the section
    // or the list is missing.
    CQvRecordList* GetSectionList(int typeId) const;

    // Record hooks.
    void DefineFields(CQvDataExchange& dx) override;
    // The lists of the base, then 1011, 1012, 114, 112, 111 and 331.
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    // Options, print contents, material and unmet requirements for their
    // lists; a geometry or member only when asked with field id 1 (by the
    // model set-up or a kind change), of the kind given.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // The program's list classes by record-type id and element kind.
    CQvRecordList* CreateList(int typeId) override;
    // The program's formats, defaults and limits of a record kind.
    void DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId) override;
    // Files newer than the program are refused; files up to data version
    // 616 are asked list by list, and those before 617 hold no list 331.
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;
    // After a file was read: the first stirrup and the first group of each
    // main list pass their diameters and covers on to the general
    // reinforcement data.
    void ResolveLinks(LPCTSTR path) override;
    // Entry 0 of the project tree: the geometry view of the kind.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

private:
    // The default group diameter and cover of the model's kind into the
    // class-wide declarations of the groups.
    void ApplyKindDefaults();
    // Declares a field of the record kind anew with the program's flags,
    // mask, format, default and limits (by the type the field has).
    void RedeclareField(CQvDataExchange& dx, const SectFieldFormat& format);

    int m_kind = 0;

    CQvRecordList* m_options = nullptr;       // 1011
    CQvRecordList* m_printContents = nullptr; // 1012
    CQvRecordList* m_materials = nullptr;     // 114
    CQvRecordList* m_geometries = nullptr;    // 112
    CQvRecordList* m_members = nullptr;       // 111
    CQvRecordList* m_unmetMinimum = nullptr;  // 331
};
