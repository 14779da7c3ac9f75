// The statics report: what the print contents choose, in a fixed order.
// First the input figures ("Grafisk presentasjon av inndata": a load figure
// per load case, all on one intensity scale, the load figures of the terms
// of every combination and the geometry figure), then the input tables;
// after a calculation the result curves and tables of the extremes, those
// of every combination chosen, and the sign conventions last. A program's
// report builds on its parts.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CKombKBRec;
class CKombValgRec;
class CLoadFigure;
class CMinMaxFigure;
class CQvFigure;
class CQvRecord;
class CQvRecordDocument;
class CStaBjeUtsRec;
class CStatBjelkQvRec;
class CVrkPrintFile;

class CStaticsReport {
public:
    CStaticsReport(CStaBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document);
    virtual ~CStaticsReport() = default;
    CStaticsReport(const CStaticsReport&) = delete;
    CStaticsReport& operator=(const CStaticsReport&) = delete;

    // Makes the statics print contents write their report with this class.
    static void Register();
    // The report writer the print contents run.
    static void Write(CStaBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document);

    virtual void Write();

    // The length of the beam: the place of the last node when there are at
    // least two, else 0. Figures need at least 1 mm.
    static float BeamLength(CStatBjelkQvRec* run);

protected:
    // The parts of the report, for a program's report that puts chapters
    // of its own between them.
    bool Chosen(int fieldId) const;
    bool Calculated(int bit) const;
    void ShowStatus(UINT textId) const;

    void WriteInputGraphics();
    void WriteLoadCaseFigures(CLoadFigure& loads, bool& geometryPrinted);
    void WriteCombinationFigures(CLoadFigure& loads, bool& geometryPrinted);
    void WriteLoadFigure(CLoadFigure& loads, CQvRecord* loadCase);
    void WriteGeometryFigure();
    void WriteTerm(CQvRecord* entry, const CString& factorFormat);

    void WriteInputTables();
    // Whether the tables of the extremes print anything before the
    // support forces.
    bool HasExtremeTables() const;
    void WriteExtremeTables();
    void WriteCombinationTables(int index);
    bool WriteCombinationTitle(int index);
    void WriteCombinationGraphicsHeading(int kind);
    void WriteDiagrams(int index);
    void WriteCurves(CMinMaxFigure* figure);
    void WriteSignConventions();

    CKombKBRec* CombinationAt(int index) const;

    CStaBjeUtsRec& m_contents;
    CVrkPrintFile& m_file;
    CQvRecordDocument& m_document;
    CStatBjelkQvRec* m_pRun = nullptr;
    float m_beamLength = 0.0f;
};
