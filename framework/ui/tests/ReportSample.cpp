/*
 * Writes a complete sample report to an in-memory print file from generated data.
 * WriteSampleReport first registers the texts, since most headings, columns and units are passed
 * as string ids, then writes chapters, a record group, a figure and tables in reading order and
 * ends the file. SampleData supplies the values through column layouts bound to its own model;
 * these live no longer than the call, so whatever is taken from them must be written before it
 * returns.
 */
#include "ReportSample.h"

#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/StringTable.h"

namespace {

enum : UINT {
    kChapterAssumptions = 52000,
    kChapterMaterials,
    kChapterForces,
    kTitleSections,
    kHeadName,
    kHeadMoment,
    kUnitMoment,
    kHeadLength,
    kUnitLength,
    kHeadUtil,
    kHeadAmount,
    kUnitAmount,
    kExplainMoment,
    kExplainUtil,
    kLabelBars,
    kLabelLength,
    kLabelUtil,
    kSymbolUtil,
    kUnitMm,
    kChapterFigure,
};

// Each id of the enum above has its text here; an id added there needs an entry too.
const StringTableEntry kSampleStrings[] = {
    // What a program names itself.
    {27008, "V-KALO Zavuda"},
    {27009, "Rarizevideza versjon 6.22.0"},
    {27010, "Beregning og dimensjonering av kontinuerlig rarizevideza"},
    {kChapterAssumptions, "Forutsetninger"},
    {kChapterMaterials, "Materialer og geometri"},
    {kChapterForces, "Snittkrefter og utnyttelse"},
    {kTitleSections, "Kontrollerte snitt"},
    {kHeadName, "Snitt"},
    {kHeadMoment, "Moment"},
    {kUnitMoment, "kNm"},
    {kHeadLength, "Avstand"},
    {kUnitLength, "mm"},
    {kHeadUtil, "Utnyttelse"},
    {kHeadAmount, "Armering"},
    {kUnitAmount, "mm²/m"},
    {kExplainMoment, "dimensjonerende moment i bruddgrensetilstand"},
    {kExplainUtil, "forhold mellom påkjenning og kapasitet"},
    {kLabelBars, "Antall stenger"},
    {kLabelLength, "Spennvidde"},
    {kLabelUtil, "Største utnyttelse"},
    {kSymbolUtil, "u"},
    {kUnitMm, "mm"},
    {kChapterFigure, "Statisk system"},
};

// The layouts refer to records in the model, so the destructor detaches them while the model is
// still alive. The count must be at least 1, because the group's layout is bound to item 0.
struct SampleData {
    TestModel model;
    CQvSpreadInfo rows;
    CQvSpreadInfo first;

    explicit SampleData(int count)
    {
        for (int i = 0; i < count; ++i) {
            CTestItem* item = model.AddItem();
            CString name;
            // Eight letters share a number: i = 7 gives "Snitt H1", i = 8 "Snitt A2" and i = 39
            // "Snitt H5", so the names in a table differ.
            name.Format("Snitt %c%d", "ABCDEFGH"[i % 8], i / 8 + 1);
            item->m_name = name;
            // The remainder keeps the values from 125 to 524: i = 10 gives 495, and i = 11 wraps
            // to 132.
            item->m_value = 125 + (i * 37) % 400;
            item->m_length = 250.0f * static_cast<float>(i);
            // Some rows pass 1: i = 5 gives 0.45 + 0.65 = 1.10, while i = 6 wraps to 0.53.
            item->m_util = 0.45f + static_cast<float>((i * 13) % 70) / 100.0f;
            item->m_amount = 565.5 + i * 12.25;
        }
        model.doc.SetCalcState(0x2); // the results are valid
        rows.SetSource(&model.Items());
        // These column numbers must agree with the ones WriteTable passes to AddTableColumn, and
        // those of the other layout with the AddGroupField calls.
        rows.SetColumn(0, kName);
        rows.SetColumn(1, kValue);
        rows.SetColumn(2, kLength);
        rows.SetColumn(3, kUtil);
        rows.SetColumn(4, kAmount);
        first.SetSource(model.Item(0));
        first.SetColumn(0, kValue);
        first.SetColumn(1, kLength);
        first.SetColumn(2, kUtil);
    }
    ~SampleData()
    {
        rows.SetSource(nullptr);
        first.SetSource(nullptr);
    }
};

void WriteTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title)
{
    // The layout is handed over by address, so it must still exist when WriteTables runs, after
    // the last column is declared.
    const int table = file.AddTable(&layout, title, 1, 0, 0, 0, TABLE_ROW_NUMBERS | TABLE_NUMBERED_TITLE);
    file.AddTableColumn(table, 0, 0, kHeadName, 0, 0, 0, 0, 0);
    file.AddTableColumn(table, 1, kExplainMoment, kHeadMoment, kUnitMoment, 0, 0, 0, 0);
    file.AddTableColumn(table, 2, 0, kHeadLength, kUnitLength, 0, 0, 0, 0);
    file.AddTableColumn(table, 3, kExplainUtil, kHeadUtil, 0, 0, 0, 0, 0);
    file.AddTableColumn(table, 4, 0, kHeadAmount, kUnitAmount, 0, 0, 0, 0);
    file.WriteTables();
}

void WriteFigure(CVrkPrintFile& file)
{
    // A beam on three supports, 12 m long, with its spans dimensioned.
    file.BeginFigure(1400, 350, 30, 30, 0.0f, 0.0f, 12500.0f, 3000.0f, FIGURE_CENTRED | FIGURE_TEXT_BELOW);
    file.PushPenStyle(0, 6, RGB(0, 0, 0), TRUE);
    file.Rectangle(250.0f, 1500.0f, 12250.0f, 2000.0f);
    for (const float x : {250.0f, 6250.0f, 12250.0f}) {
        // The tip touches the beam's edge at y = 1500 and the base lies at y = 1000, 300 to each
        // side: the support at 6250 has its base from 5950 to 6550.
        const CQvPoint triangle[3] = {CQvPoint(x, 1500.0f), CQvPoint(x - 300.0f, 1000.0f), CQvPoint(x + 300.0f, 1000.0f)};
        file.Polygon(triangle, 3);
    }
    file.PopPen();
    // The length is passed separately from the end points: 6250 - 250 = 6000. Moving a support
    // means changing both.
    file.DrawDimension(250.0f, 600.0f, 6250.0f, 600.0f, 6000.0f, "%.0f", 0x01);
    file.DrawDimension(6250.0f, 600.0f, 12250.0f, 600.0f, 6000.0f, "%.0f", 0x01);
    file.TextOut(5200.0f, 2600.0f, "q = 25 kN/m");
    file.EndFigure();
}

} // namespace

CQvPrintFile* WriteSampleReport(CKjoringRecord* run, int extraSpans)
{
    CStringTableRegistry::Register(kSampleStrings);
    SampleData data(24);
    auto* file = new CVrkPrintFile;
    file->SetRunRecord(run);
    // A file that does not open is deleted here and the caller gets null, which the print tests'
    // frame passes on as its print file.
    if (!file->Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE)) {
        delete file;
        return nullptr;
    }
    file->WriteHeadingId(kChapterAssumptions, 0);
    file->NewLines(1);
    file->SelectFont(PF_FIXED_TEXT);
    for (const char* line : {"Beregningene følger NS 3473 og NS 3490.", "Betong B35, armering B500NC, overdekning 35 mm.",
                              "Eksponeringsklasse XC3, dimensjonerende levetid 50 år.",
                              "Lastfaktorer: egenlast 1,2 og nyttelast 1,5 (bruddgrensetilstand)."}) {
        file->WriteText(line);
        file->NewLines(1);
    }
    file->WriteHeadingId(kChapterMaterials, 1);
    file->NewLines(1);
    const int group = file->AddGroup(&data.first, 0, 1, 0, 0, 0, 0, 0);
    file->AddGroupField(group, 0, kLabelBars, 0, 0, 0);
    file->AddGroupField(group, 1, kLabelLength, 0, kUnitMm, 0);
    file->AddGroupField(group, 2, kLabelUtil, kSymbolUtil, 0, 0);
    file->WriteGroups();
    file->WriteHeadingId(kChapterFigure, 1);
    file->NewLines(1);
    WriteFigure(*file);
    file->NewLines(1);
    file->WriteHeadingId(kChapterForces, 0);
    file->NewLines(1);
    WriteTable(*file, data.rows, kTitleSections);
    // Zero extra spans add no chapter. The data of each pass is destroyed at its end, so its table
    // has to be written inside the loop.
    for (int span = 0; span < extraSpans; ++span) {
        SampleData more(40);
        CString title;
        title.Format("Felt %d", span + 1);
        file->WriteHeading(title, 0);
        file->NewLines(1);
        WriteTable(*file, more.rows, kTitleSections);
    }
    // Ends the file after the last chapter, so further content belongs before this call.
    file->WriteEnd();
    return file;
}
