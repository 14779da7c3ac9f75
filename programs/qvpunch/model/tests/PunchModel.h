// A punching model for the tests: a windowless document whose root is the
// punching program's run record, filled as a new document is, with helpers
// that give it what the user types; the worked column of the tests; the
// model stored and read back at the record level; a program that records
// its status texts and figures; and everything printed, as text.
#pragma once

#include "framework/model/testmodel/SpoolDump.h"
#include "framework/model/testmodel/TestModel.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/IGjenProgram.h"

#include <string>
#include <vector>

class CBPlate;
class CBPlateTverr;
class CBPlateUtsparing;
class CBTArmSQvRec;
class CQvLastflateRec;
class CStatGjenPlate;
class CTGPLastRec;
class CVrkPrintFile;

// The flags a value typed into a table carries.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// A document with the program's texts of its show-once warnings.
class CPunchTestDocument : public CTestDocument {
public:
    int GetCalcStepText(int bit, int index) override;
};

struct PunchModel {
    // A new document with its default records.
    PunchModel();
    PunchModel(const PunchModel&) = delete;
    PunchModel& operator=(const PunchModel&) = delete;

    // Sets a value as the user types it; false when refused.
    static bool Type(CQvRecord* record, int fieldId, float value);
    static bool TypeInt(CQvRecord* record, int fieldId, int value);

    CBPlate* Plate() const { return run->GetPlate(); }
    CStatGjenPlate* Model() const { return run->GetPlateModel(); }
    CQvLastflateRec* LoadArea() const;
    // The bar group of the base section of the kind (0 X, 3 Z), made when
    // there is none: the diameter, spacing and cover typed.
    CBTArmSQvRec* SetBars(int kind, float diameter, float spacing, float cover);
    // A load typed into the loads list.
    CTGPLastRec* AddLoad(float n, float mx = 0.0f, float mz = 0.0f, float p = 0.0f);
    // An opening: kind 0 width a x length b, kind 1 diameter a, centred at
    // (x, z).
    CBPlateUtsparing* AddOpening(int kind, double a, double b, double x, double z);
    // A plate edge considered at the distance: 0 X1, 1 X2, 2 Z1, 3 Z2.
    void SetEdge(int edge, float distance);
    // The section of the X or Z direction at the position (within 1 mm).
    CBPlateTverr* XSection(double x) const;
    CBPlateTverr* ZSection(double z) const;

    // The column of the tests: a 400 x 400 load area on a slab 250 thick
    // without edges, B30, top bars of 16 at 150 with the cover 25 in X and
    // the Z cover given, the default punching reinforcement (bent-up bars
    // of 16 at 45 degrees) and no load.
    void SetUpColumn(float zCover = 41.0f);

    CPunchTestDocument doc;
    CQvGjennomKjor* run;
};

// The records of a list, in order.
std::vector<CQvRecord*> RecordsOf(const CQvRecordList* list);
// The summary of the section at the position in a list of punching
// summaries; null when none.
CQvRecord* SummaryAt(const CQvRecordList* list, float position);

// The run record in the document file, and a model read back from it as a
// file of the data version.
std::vector<BYTE> StoreRecord(CObject& record, CTestDocument& doc);
struct ReadPunchModel {
    explicit ReadPunchModel(const std::vector<BYTE>& bytes, int dataVersion = QV_PROGRAM_VERSION);
    CPunchTestDocument doc;
    CQvGjennomKjor* run;
};

// The program as the tests see it: the status texts it was given and the
// figures it was asked to draw. Registered while it lives.
class CRecordingProgram : public IGjenProgram {
public:
    CRecordingProgram() : m_previous(SetGjenProgram(this)) {}
    ~CRecordingProgram() override { SetGjenProgram(m_previous); }
    CRecordingProgram(const CRecordingProgram&) = delete;
    CRecordingProgram& operator=(const CRecordingProgram&) = delete;

    void ShowStatusText(const char* text) override { statusTexts.emplace_back(text); }
    void DrawGeometryFigure(CQvDrawing& drawing, CStatGjenPlate& model, const GjenFigureFrame& frame, int line,
                            CQvTextPlaces& places) override;

    std::vector<std::string> statusTexts;
    std::vector<const CStatGjenPlate*> figures;

private:
    IGjenProgram* m_previous;
};

// Where the text first stands in the texts; -1 when it does not.
int IndexOfText(const std::vector<std::string>& texts, const std::string& text);
