// A beam design document for the tests: a windowless document whose root is
// the beam design root record, prepared for a model kind as the program
// prepares a new document, with helpers that build the model as the user
// would and read and write it as the document file does.
#pragma once

#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "statics/model/CStavQvElem.h"

#include <functional>
#include <string>
#include <vector>

class CBetTGQvRec;
class CEnkKombQvRec;
class CEnkLastQvRec;
class CKnuteOpplKBElem;
class CKombKBRec;
class CLastKBRec;
class COleDataSource;
class CVrkPrintFile;
struct CQvSpoolRecord;
enum class BeamFormat;
class CKLArmBKBRec;
class CKLArmSKBRec;
class CQvTverrElem;

// The flags a value typed into a table carries.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

struct BeamModel {
    // A new document of the model kind (1 beam, 2 slab, 0 statics).
    explicit BeamModel(int modelKind = QB_MODEL_BEAM);
    // The same with a root record of a class of its own.
    BeamModel(CBetBjelkeQvRec* root, int modelKind);
    BeamModel(const BeamModel&) = delete;
    BeamModel& operator=(const BeamModel&) = delete;

    // A section geometry of the kind at the end of list 112.
    CBetTGQvRec* AddGeometry(int kind);
    CBetTGQvRec* Geometry(int index) const;
    // A span at the end with the length typed in; its kind follows the
    // model (the standard section's, else the first span's).
    CStavQvElem* AppendSpan(float length);
    CStavQvElem* Span(int index) const;
    int SpanCount() const;
    // Every span builds its stations with the step.
    void GenerateSections(float step);
    // Station number index of span number span.
    CQvTverrElem* Station(int span, int index) const;
    // Node number index, left to right.
    CKnuteOpplKBElem* Node(int index) const;
    // A load case, a load of the type on span number span (values as typed:
    // mm, kN/m), a combination of the kind and an entry of it.
    CLastKBRec* AddLoadCase(LPCTSTR name);
    CEnkLastQvRec* AddLoad(CLastKBRec* loadCase, int type, int span, float x1, float length, float q1);
    CKombKBRec* AddCombination(int kind);
    CEnkKombQvRec* AddEntry(CKombKBRec* combination, CLastKBRec* loadCase, int criterion, float maxFactor,
                            float minFactor, float psi = 1.0f);
    // A bar group at the end of the face's list, its range typed in.
    CKLArmSKBRec* AddBars(CQvRecordList* list, float x1, float x2);
    // Stirrups of a span at the end of the stirrup list.
    CKLArmBKBRec* AddStirrups(CStavQvElem* span, float x1, float x2);

    // Sets a value as the user types it; false when refused.
    static bool Type(CQvRecord* record, int fieldId, float value);
    static bool TypeInt(CQvRecord* record, int fieldId, int value);

    // Inside an undo action named "Skrive data".
    void BeginAction();
    void EndAction();

    CTestDocument doc;
    CBetBjelkeQvRec* run;
};

// The root record in the document file, and a model read back from it as
// a program opens a document of the data version.
std::vector<BYTE> StoreModel(BeamModel& model);
struct ReadBeamModel {
    explicit ReadBeamModel(const std::vector<BYTE>& bytes, int dataVersion = QV_PROGRAM_VERSION);
    ReadBeamModel(const ReadBeamModel&) = delete;
    ReadBeamModel& operator=(const ReadBeamModel&) = delete;
    CTestDocument doc;
    CBetBjelkeQvRec* run;
};
std::vector<BYTE> StoreModel(ReadBeamModel& model);

// A report printed into a print file in memory with the model's page
// layout: the texts written, in order (runs of text, cells and headings),
// and the records of the file.
struct PrintedReport {
    std::vector<std::string> texts;
    std::vector<int> ops;                 // the op of every record
    std::vector<size_t> textRecord;       // the record index of each text
    // The index of the first text equal to the given one; -1 when none.
    int Find(const std::string& text) const;
    // The record index of the first record of the op; -1 when none.
    int FindOp(int op) const;
};
PrintedReport PrintReport(BeamModel& model, const std::function<void(CVrkPrintFile&)>& print);

// The clipboard: a data source put on it, and bytes put on it under a
// format.
bool ToClipboard(COleDataSource* data);
void PutBytes(BeamFormat format, const std::vector<BYTE>& bytes);

// The document file of a beam model of an older program, whose root record
// lacks the reliability class of the statics (files up to data version 616
// lack it) and the lists of the types given: the root record's own lists,
// the statics lists empty, and what the builder adds.
std::vector<BYTE> OldFile(std::vector<int> absentLists, const std::function<void(BeamModel&)>& build);
