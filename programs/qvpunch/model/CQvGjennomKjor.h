// The run record of a punching document: the root record of every document
// of the punching program. It owns the four lists of the model (print
// contents 1011, material 114, slab section geometry 112 and the plate
// 111), makes every list of the model by record-type id, every record of
// its own lists and the administrator of the plate, gives the record kinds
// the program's formats, defaults and limits, fills a new document with
// its default records, leads views, figures, printing and the plate model
// object to the parts of the model, and runs the calculation.
#pragma once

#include "statics/model/CTekKjoringRec.h"

#include <vector>

class CBMatGjenRec;
class CBPlate;
class CBPlateTverr;
class CBTArmSGjenList;
class CBetTGQvRec;
class CGjenUtsRec;
class CKGenArmSkjRec;
class COleDataObject;
class CStatGjenPlate;
class CTGjenSnittList;
class CbGjenUtsparList;
struct PunchFieldFormat;
enum class QvPasteResult;

class CQvGjennomKjor : public CTekKjoringRec {
    DECLARE_DYNCREATE(CQvGjennomKjor)
public:
    CQvGjennomKjor() = default;

    // The run record of the source's document when it is a punching
    // document's; null otherwise.
    static CQvGjennomKjor* Of(const CQvDataSource* source);

    // A new document: the print contents, the section geometry, the
    // material with its derived values and the plate (which its
    // administrator gives the material and its plate model object), each
    // where its list is empty; the general reinforcement data always get
    // the cover flag 1.
    void CreateDefaultRecords();
    // The calculation: the section values, the plate's section lists
    // trimmed to their base sections, the geometry check, the punching
    // run, the lists trimmed again and the second run. A run lays the
    // tension bars its perimeters need into the base sections; while a run
    // lays more, another follows, so that a calculation of the same input
    // again gives the same results. True when it succeeded (the document
    // then takes the step as valid only with results that are finite
    // numbers); a failure has shown its message. Input the
    // run cannot take (no plate model, no load area or one without size, a
    // stored angle of the punching reinforcement not above 0, a number
    // typing would refuse) is refused with a message before anything
    // changes. What the run tells the user is shown when it ends, in the
    // order the steps told it.
    bool Calculate();
    // What the calculation reads: the material with the punching
    // reinforcement data, the slab section, the plate with its plate model
    // object, the load areas with their shapes and loads, the openings and
    // the tension bars of both directions.
    void GetCalcInput(CQvCalcInput& input) const override;
    bool CheckPlateGeometry();

    // The parts of the model; null where the list is empty.
    CGjenUtsRec* GetPrintContents() const;
    CBMatGjenRec* GetMaterial() const;
    CKGenArmSkjRec* GetPunchingData() const;
    // The material uses stirrups (type 0 of the punching reinforcement).
    bool UsesStirrups() const;
    CBetTGQvRec* GetSectionGeometry() const;
    CQvRecord* GetSectionMaterial() const;
    CBPlate* GetPlate() const;
    CStatGjenPlate* GetPlateModel() const;
    CbGjenUtsparList* GetOpenings() const;
    // The base section of the direction: kind 0 the plate's (X), another
    // kind the plate model object's (Z).
    CBPlateTverr* GetBaseSection(int kind) const;
    // List 255 of the base section of the kind's direction.
    CBTArmSGjenList* GetTensionReinforcement(int kind) const;
    CTGjenSnittList* GetLoads() const;
    // Lists 325, 1013, 1014 for the kinds 0, 3, 4; none for another kind.
    CQvRecordList* GetShearReinforcement(int kind) const;
    // 0, 3, 4 for the lists 325, 1013, 1014; 0 for any other list.
    int GetShearReinforcementKind(const CQvRecordList* list) const;
    // Lists 1015, 1016, 1017 for the kinds 0, 3, 4; none for another kind.
    CQvRecordList* GetShearCapacities(int kind) const;
    CQvRecordList* GetMinimumReinforcement() const;
    bool HasObliqueFailureLine() const;
    // What a calculation waits for: a load, and bars of tension
    // reinforcement in each direction ("Beregningen venter på ..."); empty
    // when the model has them.
    CString DescribeMissingInput() const;

    // A paste of material data; a document without a material gets one
    // first.
    QvPasteResult PasteMaterial(const COleDataObject& data);

    // Record hooks.
    // The lists of the base, then 1011, 114, 112 and 111.
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // The list classes of the program by record-type id; none for an id
    // the program does not use.
    CQvRecordList* CreateList(int typeId) override;
    void DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId) override;
    CAppAdministrator* CreateAdministrator(int typeId) override;
    // Files of a newer program are refused.
    int GetFileFormatFlags(int& flags) override;

private:
    // The steps of the calculation.
    bool RunSteps();
    // Declares a field of the record kind anew (by the type it has).
    void RedeclareField(CQvDataExchange& dx, const PunchFieldFormat& format);
    // The plate's and the plate model object's lists 113 down to their
    // base sections, list 324 emptied.
    void TrimSectionLists();
    // The input the run cannot take; its message id, 0 when it can run.
    UINT RefusedInput() const;
    // The tension bar areas of the base sections of both directions.
    std::vector<double> BaseBarAreas();

    CQvRecordList* m_printContents = nullptr; // 1011
    CQvRecordList* m_materials = nullptr;     // 114
    CQvRecordList* m_geometries = nullptr;    // 112
    CQvRecordList* m_plates = nullptr;        // 111
};
