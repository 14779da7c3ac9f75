// A section model for the tests: a windowless document whose root is the
// section program's run record, set up as a new document of an element
// kind, with helpers that give it what the user types; the model stored
// and read back at the record level; and everything printed or put on the
// clipboard, as text.
#pragma once

#include "framework/model/testmodel/SpoolDump.h"
#include "framework/model/testmodel/TestModel.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

#include <string>
#include <vector>

class CBTArmSQvRec;
class CBetBerRec;
class CVrkPrintFile;

// A test document that shows the program's messages of the error bits of
// the engines once, as the program's document does.
class CSectTestDocument : public CTestDocument {
public:
    int GetCalcStepText(int bit, int index) override;
};

// The flags a value typed into a table carries.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

struct SectModel {
    // A new document of the kind (0: a run record never set up).
    explicit SectModel(int kind);
    SectModel(const SectModel&) = delete;
    SectModel& operator=(const SectModel&) = delete;

    // Sets a value as the user types it; false when refused.
    static bool Type(CQvRecord* record, int fieldId, float value);
    static bool TypeInt(CQvRecord* record, int fieldId, int value);
    // A new group in the section's list of the type with the values typed:
    // the diameter, the number of bars (or the spacing in slabs and walls)
    // and the cover.
    CBTArmSQvRec* AddGroup(int typeId, float diameter, float count, float cover);
    // The section's list of the type.
    CQvRecordList* List(int typeId) const { return run->GetSectionList(typeId); }
    // A new row at the end of the section's list of the type.
    CQvRecord* AddRow(int typeId);
    CBetBerRec* Options() const;
    // The calculation of the document as the program runs it; the
    // messages it leaves for the program to show join messages.
    int Calculate();

    CSectTestDocument doc;
    CZavudaa1QvRec* run;
    CCalcMessages messages;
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

// The run record in the document file, and a model read back from it as a
// file of the data version.
std::vector<BYTE> StoreModel(SectModel& model);
struct ReadSectModel {
    explicit ReadSectModel(const std::vector<BYTE>& bytes, int dataVersion = QV_PROGRAM_VERSION);
    CTestDocument doc;
    CZavudaa1QvRec* run;
};
std::vector<BYTE> StoreModel(ReadSectModel& model);

// The opcodes of the records of a print file, in order.
std::vector<int> PrintedOps(CVrkPrintFile& file);
// Whether the texts hold the text.
bool HasText(const std::vector<std::string>& texts, const std::string& text);
