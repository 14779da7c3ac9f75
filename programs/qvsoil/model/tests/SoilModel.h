// A geotechnics model for the tests: a windowless document whose root is
// the program's run record, set up for a model (or none), with helpers that
// give it what the user types; the model stored and read back at the record
// level; and everything printed, as text.
#pragma once

#include "framework/model/testmodel/SpoolDump.h"
#include "framework/model/testmodel/TestModel.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

#include <string>
#include <vector>

class CVrkPrintFile;

// The flags a value typed into a table or form carries.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

struct SoilModel {
    // A new document of the model (-1: no model chosen).
    explicit SoilModel(int model);
    SoilModel(const SoilModel&) = delete;
    SoilModel& operator=(const SoilModel&) = delete;

    // The model chosen as one user action.
    void ChooseModel(int model);
    CGeotekProblem* Problem() const { return run->GetProblem(); }
    CQvRecordList* List(int typeId) const { return *run->GetChildList(typeId); }
    // A new record at the end of the list of the type.
    CQvRecord* Append(int typeId);

    // Sets a value as the user types it; false when refused.
    static bool Type(CQvRecord* record, int fieldId, float value);
    static bool TypeInt(CQvRecord* record, int fieldId, int value);

    CTestDocument doc;
    CQvGeotekKjor* run;
};

// The run record in the document file, and a model read back from it as
// the program opens a document.
std::vector<BYTE> StoreModel(SoilModel& model);
struct ReadSoilModel : SoilModel {
    explicit ReadSoilModel(const std::vector<BYTE>& bytes);
};

// The change views a test asks a source for, which the project tree of a
// program would own: deleted with the source's others when the test ends.
class TreeEntriesOf {
public:
    explicit TreeEntriesOf(CQvDataSource* source) : m_source(source) {}
    ~TreeEntriesOf() { m_source->RemoveAllChangeViews(true); }
    TreeEntriesOf(const TreeEntriesOf&) = delete;
    TreeEntriesOf& operator=(const TreeEntriesOf&) = delete;

private:
    CQvDataSource* m_source;
};

// The texts a print file holds (PrintedTexts) joined by new lines.
std::string PrintedText(CVrkPrintFile& file);
// The texts after the page decorations that opening the file wrote.
std::string PrintedBody(CVrkPrintFile& file);
// A print file on a memory file of the model's document.
struct TestPrintFile {
    explicit TestPrintFile(SoilModel& model);
    ~TestPrintFile();
    CVrkPrintFile& operator*() { return *file; }
    CVrkPrintFile* operator->() { return file; }

    CVrkPrintFile* file;
};
