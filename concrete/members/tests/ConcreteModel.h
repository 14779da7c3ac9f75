// A concrete model for the tests: a windowless document whose root is a
// beam run record that makes the concrete records (the concrete material,
// the section geometries by kind code, the concrete bar kinds), prepared as
// a new concrete beam, with helpers that build the model as the user would.
#pragma once

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/testmodel/TestModel.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavQvElem.h"

#include <vector>

// The flags a value typed into a table carries.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// A run record that makes the concrete records, as the concrete programs'
// run records do.
class CConcreteRun : public CStatBjelkQvRec {
public:
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // The stations' lists of capacity and crack sections, as the concrete
    // programs give them.
    CQvRecordList* CreateList(int typeId) override;
};

// A document with a text for every calculation warning, so that a warning
// raised shows once and then counts as shown.
class CConcreteTestDocument : public CTestDocument {
public:
    int GetCalcStepText(int bit, int index) override
    {
        (void)bit;
        return index == 0 ? 20003 : 0;
    }
};

struct ConcreteModel {
    ConcreteModel();
    ConcreteModel(const ConcreteModel&) = delete;
    ConcreteModel& operator=(const ConcreteModel&) = delete;

    CBMatQvRec* Material(int index = 0) const;
    CBMatQvRec* AddMaterial();
    CBetTGQvRec* AddGeometry(int kind);
    CBetTGQvRec* Geometry(int index) const;
    // A span of the kind with the length typed in.
    CStavQvElem* AppendSpan(int kind, float length);
    CStavQvElem* Span(int index) const;
    CQvRecord* Node(int index) const;
    // Sets a value as the user types it; false when refused.
    static bool Type(CQvRecord* record, int fieldId, float value);
    static bool TypeInt(CQvRecord* record, int fieldId, int value);

    CConcreteTestDocument doc;
    CConcreteRun* run;
};

// A model read from the bytes, as a program opens a document.
struct ReadConcreteModel {
    explicit ReadConcreteModel(const std::vector<BYTE>& bytes, int dataVersion = QV_PROGRAM_VERSION);
    CTestDocument doc;
    CConcreteRun* run;
};

// The record in the document file.
std::vector<BYTE> StoreRecord(CQvRecord& record, CTestDocument& doc);

// The text of a value with the decimals given, as the tables print it.
std::string Printed(double value, int decimals);
