// The report of the beam design program: the statics report with the
// chapters of the concrete design between its parts. After the input the
// result graphics (the reinforcement drawings, the utilisation curves and
// the statics curves) in one keep-together block, then the reinforcement
// (bar and stirrup tables, required and minimum reinforcement, unmet
// requirements), the capacity checks (span-wise and per chosen span) and
// the quantities; then the statics results and the sign conventions.
#pragma once

#include "platform/base/StringTable.h"
#include "statics/ui/CStaticsReport.h"

#include <span>

class CBetBjeUtsRec;
class CBetBjelkeQvRec;
class CBetStavKBList;

// Texts of the report.
constexpr UINT IDS_QB_REPORT_STATICS_RESULTS = 1300;    // "Statikkresultater"
constexpr UINT IDS_QB_REPORT_REINFORCEMENT = 3260;      // "Armering"
constexpr UINT IDS_QB_REPORT_CAPACITY = 3540;           // "Kapasitetskontroll"
constexpr UINT IDS_QB_PRINTING_REINFORCEMENT = 4256;    // "Skriver ut armering"
constexpr UINT IDS_QB_PRINTING_CAPACITY = 4257;         // "Skriver ut kapasitetskontroll"
constexpr UINT IDS_QB_PRINTING_QUANTITIES = 4258;       // "Skriver ut mengder"
constexpr UINT IDS_QB_REPORT_EXTREMES = 30990;          // "Ekstremverdier fra alle kombinasjoner"

// The frames of the figures, in tenths of a millimetre.
constexpr int QB_SECTION_MARK_MARGIN = 20;   // the beam with the section marks
constexpr int QB_BAR_FIGURE_MARGIN = 40;     // the bars and the stirrups
constexpr int QB_UTILISATION_HEIGHT = 190;
constexpr int QB_UTILISATION_MARGIN = 40;
constexpr float QB_UTILISATION_WORLD_TOP = 400.0f;
// A curve below its axis (the bottom face's) at the same scale in a frame
// taller by two lines of its labels, its world lower by more than the
// curve's reach: its labels below it, stacked apart, stay in the frame.
constexpr int QB_UTILISATION_HEIGHT_BELOW = 250;
constexpr float QB_UTILISATION_WORLD_TOP_BELOW = 1500.0f;
constexpr float QB_UTILISATION_WORLD_HEIGHT_BELOW = 2936.0f;
constexpr float QB_UTILISATION_WORLD_HEIGHT = 1900.0f;

// The three reinforcement figures, in their printed order.
enum class BeamReportFigure { kSectionMarks, kBars, kStirrups };

class CBeamReport : public CStaticsReport {
public:
    CBeamReport(CBetBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document);

    // Makes the print contents write their report with this class (the
    // statics report for print contents of a statics model).
    static void Register();
    // The report's own texts (in the program's block of ids).
    static std::span<const StringTableEntry> OwnTexts();
    static void WriteAny(CStaBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document);

    void Write() override;

private:
    bool Design(int fieldId) const;
    int State() const;
    bool HasUls() const;
    bool HasSls() const;
    int ModelKind() const;
    bool AnyGraphicsChosen() const;
    bool ReinforcementDrawingsChosen() const;
    bool HasBars() const;
    bool AnySpanChosen(int field) const;
    bool AnySectionDrawn() const;

    void WriteGraphics();
    bool WriteReinforcementDrawings();
    void WriteBarFigure(BeamReportFigure which);
    void WriteSectionDrawings();
    bool WriteUtilisationCurves();
    void WriteUtilisationFigure(CMinMaxFigure* figure);
    void EndKeepTogether();

    void WriteStaticsResults();
    void WriteReinforcementChapter();
    void WriteBarTables();
    void WriteCapacityChapter();
    void WriteQuantities();

    CBetBjeUtsRec& m_design;
    CBetBjelkeQvRec* m_pBeam = nullptr;
    CBetStavKBList* m_pSpans = nullptr;
    bool m_keepOpen = false;
};

// Registers the report's own texts (the program's list does).
void RegisterBeamReportTexts();
