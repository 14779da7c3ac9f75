// The report of the beam design program as the print contents write it:
// the statics chapters alone for a model without reinforcement and
// calculation, the chapters of the design in their order for a designed
// beam, the capacity tables as the choices ask, the explanations after the
// last bar table only, the frames of the figures, the keep-together block
// of the graphics, and every page of the designed beam's report in a PDF
// file.
#include "BeamProgram.h"

#include "framework/graphics/CQvPrinter.h"
#include "framework/graphics/tests/PdfPrinting.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpoolReader.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPageLayout.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CPrintInfo.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjeUtsRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CDimFeltValgRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/ui/BeamReportDrawers.h"
#include "programs/qvbeam/ui/CBeamReport.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CStaticsReport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// The records of a written report, with the texts of each.
struct Spool {
    std::vector<CQvSpoolRecord> records;
    std::vector<std::vector<std::string>> texts; // per record: its run of text and its strings

    bool Has(size_t record, const std::string& text) const
    {
        for (const std::string& t : texts[record]) {
            if (t == text)
                return true;
        }
        return false;
    }
    // The first record at or after the start with the text; -1 when none.
    int Find(const std::string& text, int from = 0) const
    {
        for (size_t i = static_cast<size_t>(std::max(from, 0)); i < texts.size(); ++i) {
            if (Has(i, text))
                return static_cast<int>(i);
        }
        return -1;
    }
    int Count(const std::string& text) const
    {
        int count = 0;
        for (size_t i = 0; i < texts.size(); ++i)
            count += Has(i, text) ? 1 : 0;
        return count;
    }
    std::vector<int> Ops(int op) const
    {
        std::vector<int> at;
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].op == op)
                at.push_back(static_cast<int>(i));
        }
        return at;
    }
    // Every text of the report in order, the clock times of the page
    // headers masked (two printouts may fall in different seconds).
    std::vector<std::string> AllTexts() const
    {
        static const std::regex clock("[0-9]{1,2}[:.][0-9]{2}[:.][0-9]{2}");
        std::vector<std::string> all;
        for (const std::vector<std::string>& record : texts) {
            for (const std::string& text : record)
                all.push_back(std::regex_replace(text, clock, "hh:mm:ss"));
        }
        return all;
    }
    // Whether a text of the record begins with the prefix.
    bool Begins(size_t record, const std::string& prefix) const
    {
        for (const std::string& t : texts[record]) {
            if (t.rfind(prefix, 0) == 0)
                return true;
        }
        return false;
    }
};

Spool ReadSpool(CVrkPrintFile& file)
{
    if (!file.IsClosed())
        file.WriteEnd();
    Spool spool;
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    if (!reader.ReadHeader())
        return spool;
    CQvSpoolRecord record;
    while (reader.ReadRecord(record)) {
        std::vector<std::string> texts;
        if (record.op == SPOOL_TEXT)
            texts.emplace_back(record.text.c_str());
        for (size_t k = 0; k < record.fields.size(); ++k) {
            if (const char* text = record.Text(k); text && *text)
                texts.emplace_back(text);
        }
        spool.records.push_back(record);
        spool.texts.push_back(texts);
    }
    return spool;
}

// What the test drawers drew: the sections, by name.
std::vector<std::string>& DrawnSections()
{
    static std::vector<std::string> names;
    return names;
}

void DrawLine(CVrkPrintFile& file, CQvRecordDocument&, float length)
{
    file.MoveTo(0.0f, 0.0f);
    file.LineTo(length, 100.0f);
}

void DrawSection(CVrkPrintFile& file, CQvRecordDocument&, CQvRecord* section)
{
    DrawnSections().emplace_back(section->GetString(AS_NAME).c_str());
    file.WriteText("Snitt " + section->GetString(AS_NAME));
    file.NewLines(1);
}

// The report's tests see no figures of the reinforcement window unless a
// test sets its own drawers or the window's figures.
class BeamReport : public BeamProgram {
protected:
    void SetUp() override
    {
        BeamProgram::SetUp();
        SetBeamReportDrawers({});
    }
    void TearDown() override
    {
        RegisterBeamReportFigures();
        DrawnSections().clear();
        BeamProgram::TearDown();
    }
    CBetBjeUtsRec* Contents() const { return dynamic_cast<CBetBjeUtsRec*>(Run()->GetPrintOptions()); }

    // A two-span beam designed with every step.
    void Designed(int kind = QB_MODEL_BEAM)
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(kind), nullptr);
        BuildTwoSpanBeam();
        ChooseOptions({1, 1, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
        Calculate();
        ASSERT_NE(ActiveDocument()->GetCalcState() & QB_CALC_ULS_CHECK, 0);
        ASSERT_NE(Run()->GetBottomBars()->GetCount(), 0);
        Run()->PutLong(Run()->GetLong(KJ_PAGE_FLAGS) | PL_TABLE_EXPLANATIONS, KJ_PAGE_FLAGS);
    }

    // The report as printing writes it.
    std::unique_ptr<CVrkPrintFile> Write() const
    {
        return std::unique_ptr<CVrkPrintFile>(Contents()->WritePrintout(*ActiveDocument()));
    }
    Spool Report() const { return ReadSpool(*Write()); }

    // Every span choice's field set to the value.
    void ChooseSpans(int field, int value)
    {
        CQvRecordList* choices = Contents()->GetDesignSpanChoices();
        for (int i = 0; i < choices->GetCount(); ++i)
            choices->GetAt(i)->PutBool(value, field);
    }
};

// The keep-together block of the result graphics (line count 0) before
// their heading: its begin and the end that closes it; -1 for those not
// found.
struct Block {
    int begin = -1;
    int end = -1;
};

Block GraphicsBlock(const Spool& spool)
{
    Block block;
    const int heading = spool.Find("Grafisk presentasjon av snittkrefter og nedbøyninger");
    for (int i = heading; i >= 0 && block.begin < 0; --i) {
        const CQvSpoolRecord& record = spool.records[static_cast<size_t>(i)];
        if (record.op == SPOOL_BEGIN_KEEP && record.Int(1) == 0)
            block.begin = i;
    }
    for (int i = std::max(heading, 0); heading >= 0 && i < static_cast<int>(spool.records.size()); ++i) {
        if (spool.records[static_cast<size_t>(i)].op == SPOOL_END_KEEP) {
            block.end = i;
            break;
        }
    }
    return block;
}

// Every block of line count 0 is ended before anything else begins or
// ends.
void ExpectBlocksClosed(const Spool& spool)
{
    for (size_t i = 0; i < spool.records.size(); ++i) {
        const CQvSpoolRecord& record = spool.records[i];
        if (record.op != SPOOL_BEGIN_KEEP || record.Int(1) != 0)
            continue;
        size_t next = i + 1;
        while (next < spool.records.size() && spool.records[next].op != SPOOL_BEGIN_KEEP &&
               spool.records[next].op != SPOOL_END_KEEP)
            ++next;
        ASSERT_LT(next, spool.records.size()) << "a block stays open";
        EXPECT_EQ(spool.records[next].op, SPOOL_END_KEEP) << "a block begins inside another";
    }
}

struct Frame {
    int height, marginX, marginY;
    float offsetY, worldHeight;
    bool operator==(const Frame&) const = default;
};

std::vector<Frame> Frames(const Spool& spool, int from, int to)
{
    std::vector<Frame> frames;
    for (const int at : spool.Ops(SPOOL_BEGIN_FIGURE)) {
        if (at < from || at >= to)
            continue;
        const CQvSpoolRecord& r = spool.records[static_cast<size_t>(at)];
        frames.push_back({r.Int(1), r.Int(2), r.Int(3), r.Float(5), r.Float(7)});
    }
    return frames;
}

// The report replayed on a page of A4 at 254 dots per inch (a dot a tenth
// of a millimetre): the texts with their boxes and the frames drawn.
struct PaperText {
    std::string text;
    CRect box;
    size_t call = 0;
};

struct Paper {
    std::vector<PaperText> texts;
    std::vector<CRect> frames;
    std::vector<CRect> rectangles;

    const PaperText* Find(const std::string& text, size_t fromCall = 0) const
    {
        for (const PaperText& t : texts) {
            if (t.text == text && t.call >= fromCall)
                return &t;
        }
        return nullptr;
    }
    // The first heading of the text after the call (behind its number).
    const PaperText* FindHeading(const std::string& text, size_t fromCall) const
    {
        for (const PaperText& t : texts) {
            if (t.call >= fromCall && t.text.size() > text.size() &&
                t.text.compare(t.text.size() - text.size(), text.size(), text) == 0)
                return &t;
        }
        return nullptr;
    }
    // The first frame drawn after the call.
    const CRect* FrameAfter(size_t call) const
    {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frameCalls[i] > call)
                return &frames[i];
        }
        return nullptr;
    }
    std::vector<size_t> frameCalls;
};

// The box of a text drawn at the place with the alignment in the font.
CRect TextBox(const CDCCall& font, const CString& text, int x, int y, UINT align)
{
    CRecordingDC scratch(10, 10, 254);
    LOGFONT lf{};
    lf.lfHeight = font.args.empty() ? -28 : font.args[0];
    lf.lfWeight = font.args.size() > 4 ? font.args[4] : 400;
    std::strncpy(lf.lfFaceName, font.text.IsEmpty() ? "Arial" : static_cast<LPCTSTR>(font.text), LF_FACESIZE - 1);
    CFont chosen;
    chosen.CreateFontIndirect(&lf);
    scratch.SelectObject(&chosen);
    return scratch.TextBox(text, x, y, align);
}

// The page of the replayed report that holds the text.
Paper PageWith(CVrkPrintFile& file, const std::string& text)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CRecordingDC dc(2100, 2970, 254);
    CPrintInfo info;
    CQvPrinter printer;
    EXPECT_TRUE(printer.AttachPrintFile(&file));
    printer.BeginPrinting(&dc, &info);
    for (int page = 1; page < 40; ++page) {
        dc.ClearCalls();
        info.m_nCurPage = static_cast<UINT>(page);
        if (!printer.PrintPage(&dc, &info))
            break;
        const std::vector<CDCCall>& calls = dc.GetCalls();
        Paper paper;
        CDCCall font;
        UINT align = 0;
        for (size_t i = 0; i < calls.size(); ++i) {
            const CDCCall& call = calls[i];
            if (call.name == "SelectFont")
                font = call;
            else if (call.name == "SetTextAlign")
                align = static_cast<UINT>(call.args[0]);
            else if (call.name == "TextOut")
                paper.texts.push_back({static_cast<LPCTSTR>(call.text),
                                       TextBox(font, call.text, call.args[0], call.args[1], align), i});
            else if (call.name == "Rectangle")
                paper.rectangles.emplace_back(call.args[0], call.args[1], call.args[2], call.args[3]);
            // A frame: a move and four lines round a rectangle.
            if (call.name != "MoveTo" || i + 4 >= calls.size())
                continue;
            std::vector<const CDCCall*> lines;
            for (size_t k = i + 1; k < calls.size() && lines.size() < 4; ++k) {
                if (calls[k].name == "LineTo")
                    lines.push_back(&calls[k]);
                else if (calls[k].name != "SelectPen")
                    break;
            }
            if (lines.size() == 4 && lines[0]->args[1] == call.args[1] && lines[1]->args[0] == lines[0]->args[0] &&
                lines[2]->args[1] == lines[1]->args[1] && lines[3]->args[0] == call.args[0] &&
                lines[3]->args[1] == call.args[1] && lines[1]->args[1] > call.args[1]) {
                paper.frames.emplace_back(call.args[0], call.args[1], lines[0]->args[0], lines[1]->args[1]);
                paper.frameCalls.push_back(i);
            }
        }
        if (paper.Find(text))
            return paper;
        if (page >= printer.GetLastPage())
            break;
    }
    return {};
}

} // namespace

TEST_F(BeamReport, AModelWithoutReinforcementAndCalculationPrintsOnlyTheStaticsChapters)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 0);
    const Spool beam = Report();
    CVrkPrintFile file;
    file.SetRunRecord(Run());
    ASSERT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    CStaticsReport(*Contents(), file, *ActiveDocument()).Write();
    const Spool statics = ReadSpool(file);
    const std::vector<std::string> beamTexts = beam.AllTexts();
    const std::vector<std::string> staticsTexts = statics.AllTexts();
    EXPECT_EQ(beamTexts, staticsTexts);
    for (const char* heading : {"Armering", "Kapasitetskontroll", "Statikkresultater"})
        EXPECT_LT(beam.Find(heading), 0) << heading;
    ExpectBlocksClosed(beam);
}

TEST_F(BeamReport, TheMaterialDataStandBeforeTheGeometryWhenChosen)
{
    // "Materialdata" chosen alone, with every choice ("Enorm Utskrift"), or
    // not at all: when chosen, the material's values stand after the input
    // figures and before "Geometri", read back from the print file.
    Designed();
    struct Case {
        const char* name;
        int material;
        int others; // every other choice of the print contents
    };
    const Case cases[] = {{"Materialdata alone", 1, 0}, {"every choice", 1, 1}, {"not chosen", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int field = PU_MATERIAL; field <= PU_SLS_REACTIONS; ++field) {
            if (field != PU_COMBINATION)
                Contents()->PutBool(c.others, field);
        }
        Contents()->PutBool(c.material, PU_MATERIAL);
        const Spool spool = Report();
        const int material = spool.Find("Materialdata");
        EXPECT_EQ(material >= 0, c.material != 0);
        if (material < 0)
            continue;
        // The partial factors, the concrete's strength class, the exposure
        // class and the steel, with the class's symbol and value.
        for (const char* label : {"GammaC", "GammaS", "Fasthetsklasse", "Eksponeringsklasse", "Ståltype"})
            EXPECT_GT(spool.Find(label, material), material) << label;
        const int strength = spool.Find("Fasthetsklasse", material);
        EXPECT_EQ(spool.Find("B", strength), strength + 1);
        const int value = spool.Find("30,0", strength);
        EXPECT_GT(value, strength);
        EXPECT_LT(value, spool.Find("Densitet", strength));
        const int geometry = spool.Find("Geometri");
        EXPECT_EQ(geometry > spool.Find("Ståltype", material), c.others != 0);
        if (c.others) {
            EXPECT_LT(spool.Find("Grafisk presentasjon av inndata"), material);
        }
    }
}

TEST_F(BeamReport, TheChaptersOfADesignedBeamInTheirOrder)
{
    Designed();
    const Spool spool = Report();
    ExpectBlocksClosed(spool);
    // The graphics in one block: the utilisation curves (no reinforcement
    // drawing is registered), the end of the block, the statics' own.
    const Block block = GraphicsBlock(spool);
    ASSERT_GE(block.begin, 0);
    const int curves = spool.Find("Kapasitetskontroll", block.begin);
    const int staticsCurves = spool.Find("Statikkresultater", block.begin);
    ASSERT_GT(curves, block.begin);
    EXPECT_GT(block.end, curves);
    EXPECT_GT(staticsCurves, block.end);
    // Four utilisation figures in frames 190 high, margins 40 and 40, the
    // world 1900 high from 400; the bottom face's curve, below its axis,
    // in a frame 250 high, the world at the same scale from 1500.
    const Frame utilisation{QB_UTILISATION_HEIGHT, 40, 40, 400.0f, 1900.0f};
    std::vector<Frame> frames(4, utilisation);
    frames.front() = {250, 40, 40, 1500.0f, 2936.0f};
    EXPECT_EQ(Frames(spool, curves, block.end), frames);
    // The statics curves follow after the heading.
    EXPECT_FALSE(Frames(spool, staticsCurves, static_cast<int>(spool.records.size())).empty());

    // The text chapters after the graphics, then the statics results and the
    // sign conventions.
    const std::vector<std::string> order = {
        "Armering",          "Armering i underkant", "Armering i overkant", "Bøylearmering",
        "Nødvendig armeringsareal", "Kapasitetskontroll", "Sammendrag av kapasitetskontroll",
        "Sammendrag av kapasitetskontroll, utvidet", "Kapasitetskontroll for moment",
        "Kapasitetskontroll for skjærkraft", "Mengder", "Fortegnsregler"};
    int at = staticsCurves;
    for (const std::string& text : order) {
        const int next = spool.Find(text, at);
        EXPECT_GT(next, at) << text;
        if (next > at)
            at = next;
    }
}

TEST_F(BeamReport, TheTablesOfTheStaticsExtremesMakeAChapterOfTheirOwnAfterTheConcreteChapters)
{
    Designed();
    const auto level0Before = [](const Spool& spool, int at) {
        for (int i = at - 1; i >= 0; --i) {
            const CQvSpoolRecord& r = spool.records[static_cast<size_t>(i)];
            if (r.op == SPOOL_HEADING && r.Int(2) == 0)
                return i;
        }
        return -1;
    };
    struct Case {
        const char* name;
        int summaries;   // the statics' summaries and displacements
        int spanForces;  // every span's section forces
        bool chapter;
    };
    const Case cases[] = {
        {"every table", 1, 1, true},
        {"the summaries alone", 1, 0, true},
        {"the section forces alone", 0, 1, true},
        {"no table of the extremes", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int field : {PU_SLS_DISPLACEMENTS, PU_ULS_SUMMARY, PU_SLS_SUMMARY})
            Contents()->PutBool(c.summaries, field);
        CQvRecordList* spans = Contents()->GetSpanChoices();
        for (int i = 0; i < spans->GetCount(); ++i)
            spans->GetAt(i)->PutBool(c.spanForces, 0);
        const Spool spool = Report();
        const int quantities = spool.Find("Mengder");
        ASSERT_GT(quantities, 0);
        const int chapter = spool.Find("Ekstremverdier fra alle kombinasjoner");
        EXPECT_EQ(chapter >= 0, c.chapter);
        if (!c.chapter)
            continue;
        EXPECT_GT(chapter, quantities);
        EXPECT_EQ(spool.records[static_cast<size_t>(chapter)].op, SPOOL_HEADING);
        EXPECT_EQ(spool.records[static_cast<size_t>(chapter)].Int(2), 0);
        // Every table of the extremes is numbered in it.
        int tables = 0;
        for (const char* table : {"Forskyvninger fra alle bruksgrensekombinasjoner",
                                  "Sammendrag av snittkrefter fra alle bruddkombinasjoner",
                                  "Snittkrefter fra alle bruddkombinasjoner", "Snittkrefter fra alle brukskombinasjoner"}) {
            const int at = spool.Find(table);
            if (at < 0)
                continue;
            ++tables;
            EXPECT_EQ(level0Before(spool, at), chapter) << table;
        }
        EXPECT_GT(tables, 0);
    }
}

TEST_F(BeamReport, EverySpanNumberOfTheSpanTablesStandsInTheHeadingFontAfterItsBlankLines)
{
    Designed();
    std::unique_ptr<CVrkPrintFile> file = Write();
    const int blankLines = file->GetBlankLines(BK_BEFORE_HEADING);
    const Spool spool = ReadSpool(*file);
    // The required reinforcement, the summaries and the moment, shear and
    // crack tables of both spans, and the statics' section forces.
    int numbers = 0;
    for (size_t i = 0; i < spool.records.size(); ++i) {
        if (spool.records[i].op != SPOOL_TEXT || !spool.Begins(i, "Feltnummer: "))
            continue;
        ++numbers;
        SCOPED_TRACE(spool.texts[i].front());
        int newLines = 0;
        size_t at = i;
        while (at > 0 && spool.records[at - 1].op == SPOOL_NEW_LINES)
            newLines += spool.records[--at].Int(0);
        ASSERT_GT(at, 0u);
        const CQvSpoolRecord& font = spool.records[at - 1];
        EXPECT_EQ(font.op, SPOOL_SELECT_FONT);
        EXPECT_EQ(font.Int(0), PF_OTHER_HEADING);
        EXPECT_EQ(newLines, blankLines);
    }
    EXPECT_GE(numbers, 2 * 5);
}

TEST_F(BeamReport, TheCapacityTablesFollowTheChoices)
{
    Designed();
    struct Case {
        const char* name;
        int spanWise;           // field 24
        std::vector<int> moment; // the spans' moment choices
        int summary;            // every span's summary choice
        bool spanTable, summaryTables, momentTables;
        int chapters;           // "Kapasitetskontroll" as a text chapter
    };
    const Case cases[] = {
        {"span-wise table with no span chosen", 1, {0, 0}, 0, true, false, false, 1},
        {"nothing chosen", 0, {0, 0}, 0, false, false, false, 0},
        {"the moment of span 2 only", 0, {0, 1}, 0, false, false, true, 1},
        {"the summaries of every span", 0, {0, 0}, 1, false, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Contents()->PutBool(c.spanWise, BU_SPAN_UTILISATIONS);
        for (const int field : {DV_SHEAR, DV_CRACKS})
            ChooseSpans(field, 0);
        ChooseSpans(DV_SUMMARY, c.summary);
        for (int i = 0; i < 2; ++i)
            Contents()->GetDesignSpanChoices()->GetAt(i)->PutBool(c.moment[static_cast<size_t>(i)], DV_MOMENT);
        const Spool spool = Report();
        EXPECT_EQ(spool.Find("Sammendrag av kapasitetskontroll") >= 0, c.spanTable);
        EXPECT_EQ(spool.Find("Sammendrag av kapasitetskontroll, utvidet") >= 0, c.summaryTables);
        const int moment = spool.Find("Kapasitetskontroll for moment");
        EXPECT_EQ(moment >= 0, c.momentTables);
        if (moment >= 0) {
            // Span 2 alone up to the quantities.
            const int quantities = spool.Find("Mengder", moment);
            ASSERT_GT(quantities, moment);
            const int first = spool.Find("Feltnummer: 1", moment);
            EXPECT_TRUE(first < 0 || first > quantities);
            const int second = spool.Find("Feltnummer: 2", moment);
            EXPECT_GT(second, moment);
            EXPECT_LT(second, quantities);
        }
        // The heading of the curves is in the graphics; the chapter's after.
        EXPECT_EQ(spool.Count("Kapasitetskontroll"), 1 + c.chapters);
    }
}

TEST_F(BeamReport, OnlyTheLastBarTableExplainsItsColumns)
{
    Designed();
    const Spool spool = Report();
    const int bottom = spool.Find("Armering i underkant");
    const int top = spool.Find("Armering i overkant", bottom);
    const int stirrups = spool.Find("Bøylearmering", top);
    ASSERT_GT(bottom, 0);
    ASSERT_GT(top, bottom);
    ASSERT_GT(stirrups, top);
    const auto explanations = [&](int from, int to) {
        int count = 0;
        for (int i = from; i < to; ++i)
            count += spool.Begins(static_cast<size_t>(i), ": ") ? 1 : 0;
        return count;
    };
    EXPECT_EQ(explanations(bottom, top), 0);
    EXPECT_GT(explanations(top, stirrups), 0);
    // The option of the page layout is the user's again afterwards.
    EXPECT_GT(explanations(stirrups, spool.Find("Nødvendig armeringsareal", stirrups)), 0);
}

TEST_F(BeamReport, TheReinforcementFiguresInTheirFramesAndOnlyTheIncludedSections)
{
    Designed();
    SetBeamReportDrawers({&DrawLine, &DrawLine, &DrawLine, &DrawSection, {}, {}, {}});
    CQvRecordList* sections = Run()->GetDrawnSections();
    for (const char* name : {"A", "B", "C"}) {
        CQvRecord* section = sections->GetRecordAt(sections->AddTail(nullptr));
        section->PutString(name, AS_NAME);
        section->PutBool(name[0] != 'B', AS_DRAWN);
    }
    const Spool spool = Report();
    EXPECT_EQ(DrawnSections(), (std::vector<std::string>{"A", "C"}));
    ExpectBlocksClosed(spool);
    const Block block = GraphicsBlock(spool);
    const int drawings = spool.Find("Armering", block.begin);
    ASSERT_GT(drawings, block.begin);
    ASSERT_GT(block.end, drawings);
    // The three figures, then the end of the block, then the sections.
    const std::vector<Frame> frames = Frames(spool, drawings, block.end);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].marginX, 20);
    EXPECT_EQ(frames[0].marginY, 20);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(frames[i].marginX, 40) << i;
        EXPECT_EQ(frames[i].marginY, 40) << i;
    }
    EXPECT_GT(spool.Find("Snitt A"), block.end);
    EXPECT_LT(spool.Find("Snitt B"), 0);
    // The curves after the sections, outside the block, and the statics'
    // heading after them.
    const int curves = spool.Find("Kapasitetskontroll", spool.Find("Snitt C"));
    EXPECT_GT(curves, block.end);
    EXPECT_GT(spool.Find("Statikkresultater", curves), curves);
}

TEST_F(BeamReport, TheReinforcementWindowsFiguresDrawTheDesignedBeamInTheWorldsOfTheirModels)
{
    Designed();
    RegisterBeamReportFigures();
    CQvRecordList* sections = Run()->GetDrawnSections();
    CQvRecord* section = sections->GetRecordAt(sections->AddTail(nullptr));
    section->PutString("A", AS_NAME);
    section->PutBool(1, AS_DRAWN);
    const Spool spool = Report();
    ExpectBlocksClosed(spool);
    const Block block = GraphicsBlock(spool);
    const int drawings = spool.Find("Armering", block.begin);
    ASSERT_GT(drawings, block.begin);
    // An empty frame is dropped: three frames, each drew.
    const std::vector<Frame> frames = Frames(spool, drawings, block.end);
    ASSERT_EQ(frames.size(), 3u);
    const BeamReportDrawers& drawers = GetBeamReportDrawers();
    const BeamReportDrawers::Layout layouts[] = {drawers.sectionsLayout, drawers.barsLayout, drawers.stirrupsLayout};
    for (size_t i = 0; i < 3; ++i) {
        // The frame's offset brings the model's foot onto the frame's.
        EXPECT_FLOAT_EQ(-frames[i].offsetY, layouts[i].world.bottom) << i;
        EXPECT_FLOAT_EQ(frames[i].worldHeight, layouts[i].world.height) << i;
        EXPECT_EQ(frames[i].height, layouts[i].drawnHeight + 2 * frames[i].marginY) << i;
    }
    // The bars' and the stirrups' figures about their axis, below it too.
    EXPECT_GT(frames[1].offsetY, 0.0f);
    EXPECT_GT(frames[2].offsetY, 0.0f);
}

TEST_F(BeamReport, WithoutReinforcementSectionsNoSectionMarkFrameIsPrinted)
{
    Designed();
    RegisterBeamReportFigures();
    CQvRecordList* sections = Run()->GetDrawnSections();
    struct Case {
        const char* name;
        std::vector<int> drawn; // the sections and their print flags
        size_t frames;
    };
    const Case cases[] = {
        {"no section", {}, 2},
        {"one section left out", {0}, 2},
        {"one section of two printed", {0, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (sections->GetCount() > 0)
            sections->DeleteAtIndex(0, 0, nullptr);
        for (const int drawn : c.drawn) {
            CQvRecord* section = sections->GetRecordAt(sections->AddTail(nullptr));
            section->PutString(drawn ? "A" : "B", AS_NAME);
            section->PutBool(drawn, AS_DRAWN);
        }
        const Spool spool = Report();
        const Block block = GraphicsBlock(spool);
        const int drawings = spool.Find("Armering", block.begin);
        ASSERT_GT(drawings, block.begin);
        const std::vector<Frame> frames = Frames(spool, drawings, block.end);
        ASSERT_EQ(frames.size(), c.frames);
        // The bars' figure comes first when no section is marked.
        EXPECT_EQ(frames.front().marginY, c.frames == 3 ? QB_SECTION_MARK_MARGIN : QB_BAR_FIGURE_MARGIN);
    }
}

TEST_F(BeamReport, OnPaperTheReinforcementFiguresKeepTheirTextsInsideTheirFrames)
{
    Designed();
    RegisterBeamReportFigures();
    // No section drawing between the figures and the curves' heading.
    CQvRecordList* sections = Run()->GetDrawnSections();
    while (sections->GetCount() > 0)
        sections->DeleteAtIndex(0, 0, nullptr);
    Run()->PutLong(Run()->GetLong(KJ_PAGE_FLAGS) | PL_FIGURE_FRAME, KJ_PAGE_FLAGS);
    std::unique_ptr<CVrkPrintFile> file = Write();
    const int gapLines = file->GetBlankLines(BK_BEFORE_CHAPTER_2);
    ASSERT_GE(gapLines, 1);
    const Paper paper = PageWith(*file, "Bøylearmering");
    for (const char* title : {"Hovedarmering", "Bøylearmering"}) {
        SCOPED_TRACE(title);
        const PaperText* first = paper.Find(title);
        ASSERT_NE(first, nullptr);
        const CRect* frame = paper.FrameAfter(first->call);
        ASSERT_NE(frame, nullptr);
        // Every text of the figure inside its frame, none on another.
        std::vector<const PaperText*> inside;
        for (const PaperText& t : paper.texts) {
            if (t.call < first->call || t.call > paper.frameCalls[static_cast<size_t>(frame - paper.frames.data())])
                continue;
            EXPECT_GE(t.box.top, frame->top) << t.text;
            EXPECT_LE(t.box.bottom, frame->bottom) << t.text;
            EXPECT_GE(t.box.left, frame->left) << t.text;
            EXPECT_LE(t.box.right, frame->right) << t.text;
            for (const PaperText* other : inside) {
                CRect overlap;
                EXPECT_FALSE(overlap.IntersectRect(t.box, other->box)) << t.text << " on " << other->text;
            }
            inside.push_back(&t);
        }
        EXPECT_GE(inside.size(), 3u);
    }
    // The stirrups' labels clear of the stirrups' bands.
    const PaperText* stirrups = paper.Find("Bøylearmering");
    const CRect* frame = paper.FrameAfter(stirrups->call);
    int labels = 0;
    for (const PaperText& t : paper.texts) {
        if (t.call < stirrups->call || (t.text.rfind("cc ", 0) != 0 && t.text.rfind("ø", 0) != 0))
            continue;
        ++labels;
        for (const CRect& band : paper.rectangles) {
            CRect overlap;
            if (band.top >= frame->top && band.bottom <= frame->bottom) {
                EXPECT_FALSE(overlap.IntersectRect(t.box, band)) << t.text;
            }
        }
    }
    EXPECT_GE(labels, 4);
    // The heading after the figures its blank lines below the frame.
    const PaperText* heading = paper.FindHeading("  Kapasitetskontroll", stirrups->call);
    ASSERT_NE(heading, nullptr);
    const int line = heading->box.Height();
    EXPECT_GE(heading->box.top - frame->bottom, gapLines * line - line / 4);
    EXPECT_LE(heading->box.top - frame->bottom, (gapLines + 1) * line);
}

TEST_F(BeamReport, WithoutConcreteGraphicsTheStaticsGraphicsStayInTheBlockWithoutTheirHeading)
{
    Designed();
    for (const int field : {BU_REINFORCEMENT_DRAWINGS, BU_MOMENT_CURVES, BU_SHEAR_CURVES, BU_CRACK_CURVES})
        Contents()->PutBool(0, field);
    const Spool spool = Report();
    ExpectBlocksClosed(spool);
    EXPECT_LT(spool.Find("Statikkresultater"), 0);
    // The statics curves inside the block.
    const Block block = GraphicsBlock(spool);
    ASSERT_GE(block.begin, 0);
    ASSERT_GT(block.end, block.begin);
    EXPECT_FALSE(Frames(spool, block.begin, block.end).empty());
}

TEST_F(BeamReport, TheReportOfTheDesignedTwoSpanBeamOnPaper)
{
    Designed();
    RegisterBeamReportFigures();
    // The document beside its report, to be opened in the program; saved
    // as the program saves it, so that it is known by its file from then on.
    const CString path = TestOutputFolder() + "/bjelke tofelt æøå.qv3";
    ASSERT_TRUE(ActiveDocument()->DoSave(path));
    std::unique_ptr<CVrkPrintFile> file = Write();
    // The first page names the document by its file.
    const Spool spool = ReadSpool(*file);
    const int label = spool.Find("Dokument:", spool.Find("Dokument:") + 1);
    ASSERT_GE(label, 0);
    const int value = spool.Find(static_cast<LPCTSTR>(path), label);
    EXPECT_GT(value, label);
    EXPECT_LE(value, label + 2); // its font between them
    EXPECT_GE(PrintToPdf(*file, TestOutputFolder() + "/qvbeam-rapport-tofelt.pdf", "Rapport"), 3);
}

TEST_F(BeamReport, TheMainGeometryTableWithALongSectionNameStaysWithinThePagesFrame)
{
    Designed();
    const std::string name = "Bjelke i akse 12-14, B35 voute.";
    ASSERT_EQ(name.size(), 31u);
    CQvRecord* section = Run()->GetSectionGeometries()->GetAt(0);
    section->PutString(name.c_str(), TG_NAME);
    std::unique_ptr<CVrkPrintFile> file = Write();
    const Paper paper = PageWith(*file, "Hovedgeometri");
    ASSERT_FALSE(paper.frames.empty());
    const CRect& page = paper.frames.front();
    const PaperText* title = paper.Find("Hovedgeometri");
    ASSERT_NE(title, nullptr);
    int cells = 0;
    for (const PaperText& t : paper.texts) {
        if (t.call < title->call)
            continue;
        ++cells;
        EXPECT_LE(t.box.right, page.right) << t.text;
    }
    EXPECT_GE(cells, 30);
    // The name is cut with an ellipsis: its beginning is printed.
    bool cut = false;
    for (const PaperText& t : paper.texts)
        cut = cut || (t.text.size() > 1 && t.text.back() == '\x85' && name.rfind(t.text.substr(0, t.text.size() - 1), 0) == 0);
    EXPECT_TRUE(cut);
}

TEST_F(BeamReport, TheLabelsOfThePrintedCurvesStandClearOfEachOtherAndOfTheCaptionsInsideTheirFrames)
{
    Designed();
    RegisterBeamReportFigures();
    Run()->PutLong(Run()->GetLong(KJ_PAGE_FLAGS) | PL_FIGURE_FRAME, KJ_PAGE_FLAGS);
    std::unique_ptr<CVrkPrintFile> file = Write();
    // The utilisation figures, and the statics curves from the displacements
    // on: the texts from the heading before them to the heading after them.
    const struct {
        const char* page;
        const char* from;
        const char* to;
    } cases[] = {{"Momentutnyttelse UK", "Kapasitetskontroll", "Statikkresultater"},
                 {"Forskyvning fra bruksgrensekombinasjoner", "Statikkresultater", "Armering"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const Paper paper = PageWith(*file, c.page);
        const PaperText* first = paper.FindHeading(c.from, 0);
        ASSERT_NE(first, nullptr);
        const PaperText* last = paper.FindHeading(c.to, first->call + 1);
        ASSERT_NE(last, nullptr);
        std::vector<const PaperText*> texts;
        for (const PaperText& t : paper.texts)
            if (t.call > first->call && t.call < last->call)
                texts.push_back(&t);
        EXPECT_GE(texts.size(), 16u);
        // A figure writes its labels, then its caption, then its frame.
        for (const PaperText* t : texts) {
            const CRect* frame = paper.FrameAfter(t->call);
            ASSERT_NE(frame, nullptr);
            CRect inside;
            inside.IntersectRect(*frame, t->box);
            EXPECT_EQ(inside, t->box) << t->text;
        }
        // Two texts at least a millimetre apart side by side, or lines apart.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                CRect apart = texts[i]->box;
                apart.InflateRect(10, 0);
                CRect overlap;
                EXPECT_FALSE(overlap.IntersectRect(apart, texts[j]->box)) << texts[i]->text << " and " << texts[j]->text;
            }
    }
}
