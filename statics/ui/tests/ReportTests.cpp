// The statics report as the print contents choose it, read back from the
// print file: the input parts of a document never calculated, the geometry
// part of the geometry figure alone, the input figures of a beam without
// length, nothing but the result heading and the sign conventions once
// everything is unchecked, the one scale of all load figures, no title for
// a combination that is not calculated, and the values of the result
// tables.
#include "framework/graphics/CQvPrinter.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpoolReader.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/window/CPrintInfo.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombValgRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/StaticsUiResources.h"

#include "framework/graphics/tests/PdfPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Passed with every SetFloat, SetString and SetInt of these tests; the Put calls take only a value
// and a field.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;
constexpr const char* kResultGraphics = "Grafisk presentasjon av snittkrefter og nedbøyninger";
constexpr const char* kInputGraphics = "Grafisk presentasjon av inndata";
// The order matters: one test expects these seven texts to follow the heading "Fortegnsregler" in
// just this order, and another expects the text with index 6 to be the last of the whole printout.
const char* const kSignRules[] = {
    "Positiv last (jevnt fordelt, punktlast og trapeslast) peker nedover.",
    "Positiv momentlast dreier mot urviseren.",
    "Positivt moment gir strekk i underkant.",
    "Positiv skjærkraft vil dreie et bjelkeelement med urviseren.",
    "Positiv oppleggskraft er oppover.",
    "Positivt oppleggsmoment vil dreie et oppleggspunkt med urviseren.",
    "Positiv forskyvning er nedover.",
};

// AddTail gets no record here, so the list has to supply one, and what it returns is used to fetch
// that record. The cast is unchecked: T must be the type this list makes.
template <class T>
T* Append(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

// Texts stand in print order with repeats kept. The figure records are held by value, because
// Print deletes the print file before a test looks at them.
struct Printed {
    std::vector<std::string> texts;
    std::vector<CQvSpoolRecord> figures; // the figures begun
};

// Ends the file if it is still open, rewinds it and collects its texts, so one file can be read
// repeatedly and by the other helpers in turn. With an unreadable header the result is empty,
// which checks that a text is absent would not notice; each test therefore needs some check that a
// text or figure is present.
Printed Read(CVrkPrintFile& file)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    Printed printed;
    if (!reader.ReadHeader())
        return printed;
    CQvSpoolRecord record;
    while (reader.ReadRecord(record)) {
        // The one record object is refilled on each turn of the loop, so the figure has to be
        // copied out here.
        if (record.op == SPOOL_BEGIN_FIGURE)
            printed.figures.push_back(record);
        if (!record.text.IsEmpty())
            printed.texts.emplace_back(record.text.c_str());
        // A record's own text comes before its string fields, and null or empty fields are left
        // out, so neighbouring entries of the list are neighbours in print.
        for (const CQvSpoolField& field : record.fields) {
            if (field.kind == 's' && !field.isNull && !field.text.IsEmpty())
                printed.texts.emplace_back(field.text.c_str());
        }
    }
    return printed;
}

// Keeps every record, also those without text, for the tests that look at margins, line feeds and
// blocks kept together. As in Read, the file is ended only once and rewound each time.
std::vector<CQvSpoolRecord> Records(CVrkPrintFile& file)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    std::vector<CQvSpoolRecord> records;
    CQvSpoolRecord record;
    if (!reader.ReadHeader())
        return records;
    while (reader.ReadRecord(record))
        records.push_back(record);
    return records;
}

// What a record prints: the run of characters, or the text of a heading or
// a cell; empty for the others.
std::string PrintedText(const CQvSpoolRecord& record)
{
    if (record.op == SPOOL_TEXT)
        return record.text.c_str();
    if (record.op == SPOOL_HEADING || record.op == SPOOL_CELL) {
        // The first string field that is not empty wins, whereas Read collects them all.
        for (const CQvSpoolField& field : record.fields) {
            if (field.kind == 's' && !field.isNull && !field.text.IsEmpty())
                return field.text.c_str();
        }
    }
    return {};
}

// Finds the first text that is equal as a whole, or gives -1. "Geometri" is thus not found in
// "Hovedgeometri", and a number printed inside a longer text has to be searched for with that
// text.
int IndexOf(const std::vector<std::string>& texts, const std::string& text)
{
    const auto it = std::find(texts.begin(), texts.end(), text);
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
}

// True when some text is, as a whole, a number within the tolerance of the value. "1 234,50" is
// turned into "1234.50" and read as 1234.5, while "Nyttelast 1,50" is no number. strtod follows
// the C locale of the process, so this relies on one with a decimal point.
bool HasNumber(const std::vector<std::string>& texts, double value, double tolerance)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
        // The country settings write a decimal comma and group thousands
        // with a blank.
        std::string number;
        for (const char c : text) {
            if (c != ' ' && c != '\xa0')
                number += c == ',' ? '.' : c;
        }
        char* end = nullptr;
        const double read = std::strtod(number.c_str(), &end);
        // The first condition rejects an empty text, which strtod would read as 0; the second
        // rejects a number followed by anything else, such as a unit.
        return end != number.c_str() && *end == '\0' && std::fabs(read - value) <= tolerance;
    });
}

// A test builds the beam first, calculates it if it wants results, then sets the print contents
// and prints. BuildBeam comes before AddLoadCase and AddCombination, since load cases put loads on
// the spans that exist by then and combinations refer to a load case. The tests change the run
// record inside the document directly and judge the outcome by what the print file holds.
class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document is a member and so is constructed before this call, and the call is
        // repeated for each test.
        RegisterStaticsUi();
        TestResponder().Reset();
        run = document.GetStatBjelkRec();
        // Leaves a beam of one node and no span. A test that skips BuildBeam prints that beam, and
        // its loadCase, uls and sls stay null.
        run->ResetForKind(0);
    }
    CStaBjeUtsRec* Contents() const { return run->GetPrintOptions(); }
    // Spans of the lengths under one load case of q on every span, with an
    // ultimate (factor 1.5) and a serviceability combination (1.0).
    void BuildBeam(std::initializer_list<float> lengths, float q = 10.0f)
    {
        Append<CTGeomKBRec>(run->GetSectionGeometries());
        // Lengths are in millimetres, 6000 being a span of 6 m, and the spans take the order of
        // the list.
        for (const float length : lengths)
            Append<CStavQvElem>(run->GetSpans())->SetFloat(length, kTyped, nullptr, SB_LENGTH);
        loadCase = AddLoadCase("Nyttelast", q);
        // The ultimate combination is added first and the serviceability one second, so the
        // combination choices have them at index 0 and 1.
        uls = AddCombination(KB_KIND_ULS, loadCase, 1.5f);
        sls = AddCombination(KB_KIND_SLS, loadCase, 1.0f);
    }
    // Puts one uniform load of q, in kN/m, on each span present at the time of the call; spans
    // added later stay unloaded in this case. With q at 0 the load records are still made, which
    // lets a test change their type afterwards.
    CLastKBRec* AddLoadCase(LPCTSTR name, float q)
    {
        auto* added = Append<CLastKBRec>(run->GetLoadCases());
        added->SetString(name, kTyped, nullptr, LCF_NAME);
        for (int i = 0; i < run->GetSpans()->GetCount(); ++i) {
            CQvRecordList* loads = added->GetLoads();
            // A load is created by its type and then added, unlike in Append, where the list is
            // left to supply the record.
            auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(LT_UNIFORM, EL_TYPE));
            loads->AddTail(load);
            load->PutRecordPtr(run->GetSpans()->GetAt(i), EL_SPAN);
            load->PutFloat(q, EL_Q1);
        }
        return added;
    }
    // Makes a combination with a single entry. For factor 1.5, psi 1 and a load of 10 kN/m the
    // beam is calculated for 15 kN/m, which the expected moments of the table test rest on.
    CKombKBRec* AddCombination(int kind, CLastKBRec* of, float factor)
    {
        auto* combination = Append<CKombKBRec>(run->GetCombinations());
        combination->SetInt(kind, kTyped, nullptr, KB_KIND);
        auto* entry = Append<CEnkKombQvRec>(combination->GetEntries());
        entry->PutRecordPtr(of, EK_LOAD_CASE);
        entry->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
        entry->PutFloat(factor, EK_MAX_FACTOR);
        entry->PutFloat(0.0f, EK_MIN_FACTOR);
        entry->PutFloat(1.0f, EK_PSI);
        return combination;
    }
    void Calculate()
    {
        auto* options = static_cast<CStaBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on with an uncalculated document and its later checks may fail as well.
        ASSERT_EQ(document.SetCalcState(options->Calculate()), 0x6);
    }
    // The caller owns the file WritePrintout returns. It is gone when this returns, so tests that
    // need the file itself call WritePrintout on their own.
    Printed Print()
    {
        const std::unique_ptr<CVrkPrintFile> file(Contents()->WritePrintout(document));
        return Read(*file);
    }
    // Switches on the given fields and clears the rest of the range, an empty list clearing them
    // all. It relies on the ids from PU_MATERIAL to PU_SLS_REACTIONS being consecutive, and an id
    // outside the range is ignored. PU_COMBINATION keeps its value, and the choices per span and
    // per combination are not touched; a test has to set those itself.
    void ChooseOnly(std::initializer_list<int> fields)
    {
        for (int id = PU_MATERIAL; id <= PU_SLS_REACTIONS; ++id) {
            if (id != PU_COMBINATION)
                Contents()->PutBool(std::find(fields.begin(), fields.end(), id) != fields.end() ? 1 : 0, id);
        }
    }

    CBjelkeDocument document;
    // This pointer and those below refer to records held by the document above, which therefore
    // has to outlive their use.
    CStatBjelkQvRec* run = nullptr;
    CLastKBRec* loadCase = nullptr;
    CKombKBRec* uls = nullptr;
    CKombKBRec* sls = nullptr;
};

// The calls with which the page of the file is printed on A4 paper of the
// printer's dots an inch.
std::vector<CDCCall> PaperCalls(CVrkPrintFile& file, int page, int dotsPerInch)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CPrintInfo info;
    CQvPrinter printer;
    // An ASSERT is not possible in a function that returns a value, so a failure is only noted
    // here.
    EXPECT_TRUE(printer.AttachPrintFile(&file));
    // A4 is 2100 by 2970 tenths of a millimetre and an inch is 254 of them. At 254 dots an inch
    // the paper is 2100 dots wide, at 600 it is 2100 * 600 / 254, rounded to 4961.
    CRecordingDC paper(MulDiv(2100, dotsPerInch, 254), MulDiv(2970, dotsPerInch, 254), dotsPerInch);
    printer.BeginPrinting(&paper, &info);
    for (int played = 1; played <= page; ++played) {
        // The pages before the wanted one are printed too, on the same paper, and forgotten here;
        // so are the calls BeginPrinting made. Only the calls of the last page played are left.
        paper.ClearCalls();
        info.m_nCurPage = static_cast<UINT>(played);
        // A page that cannot be printed gives an empty list, so a caller has to check that it
        // found the lines it looks for.
        if (!printer.PrintPage(&paper, &info))
            return {};
    }
    return paper.GetCalls();
}

// The right margin the file sets, in tenths of a millimetre.
int RightMargin(CVrkPrintFile& file)
{
    int margin = 0;
    for (const CQvSpoolRecord& record : Records(file)) {
        // Side 1 is the right margin. If the file sets it more than once the last setting counts;
        // if it never does the result is 0.
        if (record.op == SPOOL_MARGIN && record.Int(0) == 1)
            margin = record.Int(1);
    }
    return margin;
}

// The rightmost x that any page of the file inks on A4 paper of 254 dots
// an inch (a dot a tenth of a millimetre); the first page saved as a
// picture of the name given.
int RightmostInk(CVrkPrintFile& file, const char* picture)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CPrintInfo info;
    CQvPrinter printer;
    EXPECT_TRUE(printer.AttachPrintFile(&file));
    int rightmost = 0;
    // The bound of 19 pages only keeps the loop finite; normally the check against the last page
    // ends it.
    for (int page = 1; page < 20; ++page) {
        // Each page gets fresh paper, so the bounds measured are those of that page alone.
        // Printing is begun once, on the first sheet, and goes on over the others, which have the
        // same size and resolution.
        CRecordingDC paper(2100, 2970, 254);
        if (page == 1)
            printer.BeginPrinting(&paper, &info);
        info.m_nCurPage = static_cast<UINT>(page);
        // If even the first page fails the result stays 0, which the caller's lower limit on the
        // ink catches.
        if (!printer.PrintPage(&paper, &info))
            break;
        rightmost = std::max<int>(rightmost, paper.GetBoundsOtherThan(RGB(255, 255, 255)).right);
        if (page == 1)
            paper.SaveAsPng(TestOutputFolder() + "/" + picture);
        if (page >= printer.GetLastPage())
            break;
    }
    return rightmost;
}

} // namespace

// Runs on the print contents as ResetForKind leaves them, without ChooseOnly, so a change of those
// defaults shows up here.
TEST_F(Report, ANeverCalculatedDocumentPrintsOnlyTheChosenInput)
{
    BuildBeam({6000.0f, 4000.0f});
    const Printed printed = Print();
    for (const char* text : {kInputGraphics, "Lasttilfeller", "Materialdata", "Geometri", "Hovedgeometri", "Laster",
                             "Lastkombinasjoner"})
        EXPECT_GE(IndexOf(printed.texts, text), 0) << text;
    for (const char* text : {kResultGraphics, "Fortegnsregler", kSignRules[0], "Oppleggskrefter",
                             "Sammendrag av snittkrefter fra alle bruddkombinasjoner"})
        EXPECT_EQ(IndexOf(printed.texts, text), -1) << text;
    // One load figure and the geometry figure.
    EXPECT_EQ(printed.figures.size(), 2u);
}

// The heading and the list of sections come along with the figure although PU_GEOMETRY is off; the
// column titles "L(mm)" and "Oppl.type" stand for the node table, which must not.
TEST_F(Report, TheGeometryFigureAloneBringsTheSectionsButNotTheNodeTable)
{
    BuildBeam({6000.0f});
    ChooseOnly({PU_GEOMETRY_FIGURE});
    const Printed printed = Print();
    for (const char* text : {kInputGraphics, "Hovedgeometri", "Geometri", "Tverrsnittsgeometrier"})
        EXPECT_GE(IndexOf(printed.texts, text), 0) << text;
    for (const char* text : {"L(mm)", "Oppl.type", "Lasttilfeller", "Materialdata", "Laster"})
        EXPECT_EQ(IndexOf(printed.texts, text), -1) << text;
    // Fatal, because the checks below index the first figure.
    ASSERT_EQ(printed.figures.size(), 1u);
    // Placed over the beam's length, 30 mm high.
    EXPECT_EQ(printed.figures[0].Int(1), 300);
    EXPECT_FLOAT_EQ(printed.figures[0].Float(6), 6000.0f);
}

// BuildBeam is left out on purpose: SetUp alone gives the beam without length.
TEST_F(Report, ABeamWithoutLengthGetsTheHeadingOfTheInputFiguresButNoFigure)
{
    // One node, no span.
    const Printed printed = Print();
    EXPECT_GE(IndexOf(printed.texts, kInputGraphics), 0);
    EXPECT_TRUE(printed.figures.empty());
}

// The choices are cleared after the calculation, and the state is compared again to show that
// changing them does not make the results stale.
TEST_F(Report, NothingChosenOnACalculatedBeamLeavesTheResultHeadingAndTheSignConventions)
{
    BuildBeam({6000.0f, 4000.0f});
    Calculate();
    ChooseOnly({});
    EXPECT_EQ(document.GetCalcState(), 0x6) << "the print contents are no input of the calculation";
    CQvRecordList* spans = Contents()->GetSpanChoices();
    ASSERT_EQ(spans->GetCount(), 2);
    // The spans whose result tables are printed are chosen in records of their own, which
    // ChooseOnly leaves alone.
    for (int i = 0; i < spans->GetCount(); ++i)
        spans->GetAt(i)->PutBool(0, 0);
    const Printed printed = Print();
    const int heading = IndexOf(printed.texts, kResultGraphics);
    ASSERT_GE(heading, 0);
    std::vector<std::string> expected = {kResultGraphics, "Fortegnsregler"};
    expected.insert(expected.end(), std::begin(kSignRules), std::end(kSignRules));
    // The texts from the heading on, without the headings' numbers.
    std::vector<std::string> tail;
    // Heading numbers such as "1.2" are texts of their own and are skipped. Nine texts are
    // gathered, the two headings and the seven rules, so anything printed between them shifts the
    // list and fails the comparison.
    for (auto it = printed.texts.begin() + heading; it != printed.texts.end() && tail.size() < expected.size(); ++it) {
        if (it->find_first_not_of("0123456789.") != std::string::npos)
            tail.push_back(*it);
    }
    EXPECT_EQ(tail, expected);
    EXPECT_TRUE(printed.figures.empty());
    for (const char* text : {kInputGraphics, "Materialdata", "Geometri", "Laster", "Oppleggskrefter", "Feltnummer: 1"})
        EXPECT_EQ(IndexOf(printed.texts, text), -1) << text;
}

// The load cases carry 10 and 20 kN/m, so figures scaled one by one would differ by a factor of
// two.
TEST_F(Report, AllLoadFiguresShareOneScale)
{
    BuildBeam({6000.0f});
    AddLoadCase("Snø", 20.0f);
    ChooseOnly({PU_LOAD_FIGURES});
    const Printed printed = Print();
    ASSERT_EQ(printed.figures.size(), 2u);
    // The same bands, so the same model height and figure height.
    EXPECT_FLOAT_EQ(printed.figures[0].Float(7), printed.figures[1].Float(7));
    EXPECT_EQ(printed.figures[0].Int(1), printed.figures[1].Int(1));

    // The scale of the figure of either load case is that of the largest load.
    CLoadFigure figure(6000.0f, 6000.0f, 0.0f);
    figure.SetDocument(&document);
    figure.AttachToRunRecord();
    std::vector<float> scales;
    for (int i = 0; i < 2; ++i) {
        figure.ShowLoadCase(run->GetLoadCases()->GetAt(i));
        // The calls have to come in this order: the load case is shown, the maxima are taken over
        // all load cases, and the bands are laid out from them. Only then is the scale the one
        // shared on paper.
        figure.ComputeMaxima(true);
        figure.LayoutBandsFromMaxima();
        scales.push_back(figure.GetIntensityScale());
    }
    EXPECT_FLOAT_EQ(scales[0], scales[1]);
    figure.ShowLoadCase(run->GetLoadCases()->GetAt(0));
    // ShowLoadCase by itself goes back to the maximum of the case shown. The scale shrinks as the
    // largest load grows, so 10 kN/m alone gets twice the scale it has beside 20 kN/m.
    EXPECT_FLOAT_EQ(figure.GetIntensityScale(), 2.0f * scales[0]) << "on screen a load case has its own scale";
}

// Replays the drawing calls of the first page while keeping track of the pen and the current
// position, and checks the pen width of every short upright line.
TEST_F(Report, OnPaperTheLoadArrowsAreDrawnWithAPenAReaderSees)
{
    BuildBeam({6000.0f});
    AddLoadCase("Punktlast", 0.0f);
    CQvRecordList* loads = static_cast<CLastKBRec*>(run->GetLoadCases()->GetAt(1))->GetLoads();
    // AddLoadCase makes uniform loads only, so the second case's single load is turned into a
    // point load here.
    loads->GetAt(0)->PutInt(LT_POINT, EL_TYPE);
    ChooseOnly({PU_LOAD_FIGURES});
    const std::unique_ptr<CVrkPrintFile> file(Contents()->WritePrintout(document));
    // The arrows' shafts are the figures' upright lines shorter than the
    // page, their pens at least as wide as a pixel of a screen of 96 dots
    // an inch: on a printer of 600 a pen of one dot is a hairline.
    for (const int dotsPerInch : {254, 600}) {
        int pen = 0;
        int shafts = 0;
        CPoint at;
        for (const CDCCall& call : PaperCalls(*file, 1, dotsPerInch)) {
            if (call.name == "SelectPen")
                pen = static_cast<int>(call.args[1]);
            else if (call.name == "MoveTo")
                at = CPoint(call.args[0], call.args[1]);
            else if (call.name == "LineTo") {
                const CPoint to(call.args[0], call.args[1]);
                // Two inches, 508 dots at 254 an inch and 1200 at 600, separate the shafts from
                // longer upright lines.
                if (to.x == at.x && to.y != at.y && std::abs(to.y - at.y) < dotsPerInch * 2) {
                    ++shafts;
                    // Integer division gives a least width of 2 dots at 254 dots an inch and 6
                    // dots at 600.
                    EXPECT_GE(pen, dotsPerInch / 96) << dotsPerInch << " dots an inch, a shaft at x " << to.x;
                }
                // A LineTo moves the current position, so the next line of a run starts where this
                // one ended.
                at = to;
            }
        }
        // Without a least number of shafts the test would pass on a page where no line was
        // recognised.
        EXPECT_GE(shafts, 20) << dotsPerInch;
    }
}

TEST_F(Report, TheTermsOfTheCombinationFiguresWriteTheirFactorsWithTheDecimalSeparatorOfTheTables)
{
    BuildBeam({6000.0f});
    ChooseOnly({PU_COMBINATION_FIGURES, PU_COMBINATIONS});
    const Printed printed = Print();
    const char separator = CQvCountrySettings::Instance().GetDecimalSeparator();
    // The expected texts below are spelled with a comma, so they hold only under this setting.
    ASSERT_EQ(separator, ',');
    // The tables of the combinations write the factor 1,50; the figures'
    // terms write it as they do.
    EXPECT_TRUE(HasNumber(printed.texts, 1.5, 1e-6));
    EXPECT_GE(IndexOf(printed.texts, "Nyttelast eksklusive lastfaktor 1,50"), 0);
    EXPECT_LT(IndexOf(printed.texts, "Nyttelast eksklusive lastfaktor 1.50"), 0);
}

// The third combination takes part in the calculation call and has all its choices on, so only its
// kind can keep its results out of the report.
TEST_F(Report, ACombinationNotCalculatedHasNoTitleAndTheOthersTheirTablesAndCurves)
{
    BuildBeam({6000.0f});
    CKombKBRec* idle = AddCombination(KB_KIND_NOT_CALCULATED, loadCase, 1.0f);
    idle->SetString("Ikke beregnet", kTyped, nullptr, KB_NAME);
    Calculate();
    ASSERT_EQ(Contents()->GetCombinationChoices()->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        CKombValgRec* choice = Contents()->GetCombinationChoice(i);
        // Relies on the ids of the choices from the summary to the displacement curves being
        // consecutive.
        for (int field = KV_SUMMARY; field <= KV_DISPLACEMENT_CURVES; ++field)
            choice->PutBool(1, field);
    }
    const Printed printed = Print();
    int titles = 0;
    for (const std::string& text : printed.texts) {
        // A match at position 0 means the text begins with this title; the combination's name
        // follows it.
        if (text.rfind("Resultater for kombinasjon: ", 0) == 0) {
            ++titles;
            EXPECT_EQ(text.find("Ikke beregnet"), std::string::npos);
        }
    }
    // One title for the ultimate and one for the serviceability combination.
    EXPECT_EQ(titles, 2);
    for (const char* text : {"Grafisk presentasjon av snittkrefter", "Sammendrag snittkrefter", "Forskyvninger",
                             "Oppleggskrefter", kSignRules[6]})
        EXPECT_GE(IndexOf(printed.texts, text), 0) << text;
    EXPECT_EQ(printed.texts.back(), kSignRules[6]);
}

// Checks the order of the headings first, then the values for a simple beam of 6 m under 10 kN/m,
// where the results can be worked out by hand.
TEST_F(Report, TheTablesPrintTheValuesOfTheResults)
{
    BuildBeam({6000.0f});
    Calculate();
    const Printed printed = Print();
    const char* order[] = {kInputGraphics,
                           "Materialdata",
                           "Geometri",
                           "Laster",
                           kResultGraphics,
                           "Forskyvninger fra alle bruksgrensekombinasjoner",
                           "Sammendrag av snittkrefter fra alle bruddkombinasjoner",
                           "Sammendrag av snittkrefter fra alle brukskombinasjoner",
                           "Snittkrefter fra alle bruddkombinasjoner",
                           "Oppleggskrefter",
                           "Ekstremverdier fra alle bruddkombinasjoner",
                           "Ekstremverdier fra alle brukskombinasjoner",
                           "Fortegnsregler"};
    int previous = -1;
    for (const char* text : order) {
        // Each search starts just after the previous match, from the first text on when previous
        // is -1. A heading therefore has to come after the one listed before it, even if the same
        // text also occurs earlier.
        const auto from = printed.texts.begin() + (previous + 1);
        const auto it = std::find(from, printed.texts.end(), std::string(text));
        ASSERT_NE(it, printed.texts.end()) << text;
        previous = static_cast<int>(it - printed.texts.begin());
    }
    // 1.5 q l2 / 8 = 67.5 kNm, 1.0 q l2 / 8 = 45 kNm; 1.5 q l / 2 = 45 kN.
    EXPECT_TRUE(HasNumber(printed.texts, 67.5, 0.06) || HasNumber(printed.texts, -67.5, 0.06));
    EXPECT_TRUE(HasNumber(printed.texts, 45.0, 0.06) || HasNumber(printed.texts, -45.0, 0.06));
    // The serviceability shear or reaction, 1.0 * 10 * 6 / 2 = 30 kN.
    EXPECT_TRUE(HasNumber(printed.texts, 30.0, 0.06) || HasNumber(printed.texts, -30.0, 0.06));
    // Load and geometry figures, then the ultimate moment and shear curves,
    // the serviceability displacement, moment and shear curves.
    EXPECT_EQ(printed.figures.size(), 2u + 5u);
}

// Turns on far more than the defaults, to get a report that runs over several pages, and leaves it
// as a PDF in the test output folder to be looked at.
TEST_F(Report, EveryPageOfTheReportOfAThreeSpanBeamOnPaper)
{
    BuildBeam({6000.0f, 4500.0f, 6000.0f});
    AddLoadCase("Snølast", 4.0f);
    Calculate();
    // The serviceability combination's own results too.
    CKombValgRec* choice = Contents()->GetCombinationChoice(1);
    ASSERT_NE(choice, nullptr);
    for (int field = KV_SUMMARY; field <= KV_DISPLACEMENT_CURVES; ++field)
        choice->PutBool(1, field);
    // These are the span choices of this combination, separate from those of the print contents as
    // a whole.
    choice->GetSpanChoices()->GetAt(0)->PutBool(1, 0);
    // The page layout a new document takes: margins, header and footer.
    run->LoadDefaultPageLayout();
    const std::unique_ptr<CVrkPrintFile> file(Contents()->WritePrintout(document));
    const int pages = PrintToPdf(*file, TestOutputFolder() + "/statics-rapport.pdf", "Statikk");
    EXPECT_GE(pages, 2);
}

// Walks the records in print order and remembers whether a kept block was begun since the last
// text. The span numbers are not headings by their record type, so they are recognised by how they
// begin.
TEST_F(Report, EveryHeadingGoesToTheNextPageWithTheFirstLinesAfterIt)
{
    BuildBeam({6000.0f, 4500.0f});
    Calculate();
    Contents()->GetSpanChoices()->GetAt(1)->PutBool(1, 0);
    const std::unique_ptr<CVrkPrintFile> file(Contents()->WritePrintout(document));
    const std::vector<CQvSpoolRecord> records = Records(*file);
    // Each heading, and each span's number over its table, stands in a
    // block kept together with the lines after it, begun after the last
    // text printed before it.
    int headings = 0;
    int keptSince = -1;
    for (const CQvSpoolRecord& record : records) {
        const std::string text = PrintedText(record);
        // The second value has to be above 0 for the block to count here.
        if (record.op == SPOOL_BEGIN_KEEP && record.Int(1) > 0)
            keptSince = 1;
        if (text.empty())
            continue;
        if (record.op == SPOOL_HEADING || text.rfind("Feltnummer: ", 0) == 0) {
            ++headings;
            EXPECT_EQ(keptSince, 1) << text;
        }
        // Any text uses the block up, so a second heading needs a block of its own. Records
        // without text, such as line feeds, leave the mark standing.
        keptSince = -1;
    }
    // "Nyttelast", its tables, the result tables of both spans...
    EXPECT_GE(headings, 15);
    for (const char* text : {"Nyttelast", "Feltnummer: 1", "Feltnummer: 2"})
        EXPECT_GE(IndexOf(Read(*file).texts, text), 0) << text;
}

TEST_F(Report, TheStationTableExplainsItsColumnsByTheirUnitsAndEachSpanNumberHasItsBlankLines)
{
    BuildBeam({6000.0f, 4500.0f});
    Calculate();
    run->LoadDefaultPageLayout();
    Contents()->GetSpanChoices()->GetAt(1)->PutBool(1, 0);
    const std::unique_ptr<CVrkPrintFile> file(Contents()->WritePrintout(document));
    // The expected distance is taken from the file's own setting rather than written as a number,
    // and must be above 0 for the last check to mean anything.
    const int blankLines = file->GetBlankLines(BK_BEFORE_HEADING);
    ASSERT_GT(blankLines, 0);
    const std::vector<CQvSpoolRecord> records = Records(*file);
    std::vector<std::string> texts;
    for (const CQvSpoolRecord& record : records) {
        if (const std::string text = PrintedText(record); !text.empty())
            texts.push_back(text);
    }
    const struct {
        const char* label;
        const char* explanation;
    } explained[] = {
        {"x(mm)", ": Avstand fra venstre opplegg til aktuellt snitt"},
        {"V1(kN)", ": Skjærkraft, basert på maksimalt moment"},
        {"M1(kNm)", ": Maksimalt moment"},
        {"V2(kN)", ": Skjærkraft, basert på minimalt moment"},
        {"M2(kNm)", ": Minimalt moment"},
        {"V3(kN)", ": Maksimal skjærkraft"},
        {"M3(kNm)", ": Moment basert på maksimal skjærkraft"},
        {"V4(kN)", ": Minimal skjærkraft"},
        {"M4(kNm)", ": Moment basert på minimal skjærkraft"},
    };
    for (const auto& each : explained) {
        SCOPED_TRACE(each.explanation);
        // The search goes by the explanation, since a label such as "x(mm)" may also stand as a
        // column title. An index above 0 is needed to look at the text before it.
        const int at = IndexOf(texts, each.explanation);
        ASSERT_GT(at, 0);
        EXPECT_EQ(texts[at - 1], each.label);
    }
    // The second span's number follows the first table's explanations
    // after the end of their line and the blank lines before a heading.
    int newLines = -1;
    for (const CQvSpoolRecord& record : records) {
        const std::string text = PrintedText(record);
        if (text == "Feltnummer: 2")
            break;
        if (!text.empty())
            newLines = 0;
        else if (record.op == SPOOL_NEW_LINES && newLines >= 0)
            newLines += record.Int(0);
    }
    EXPECT_EQ(newLines, 1 + blankLines);
}

TEST_F(Report, ALongSectionNameKeepsTheGeometryTablesWithinTheRightMargin)
{
    BuildBeam({6000.0f, 4000.0f});
    ChooseOnly({PU_GEOMETRY});
    // Margins are set in millimetres and come back from the print file in tenths, so 20 is read as
    // 200 below.
    run->PutFloat(20.0f, KJ_LEFT_MARGIN);
    run->PutFloat(20.0f, KJ_RIGHT_MARGIN);
    auto* section = static_cast<CTGeomKBRec*>(run->GetSectionGeometries()->GetAt(0));
    // Copied before the section is renamed; the first round sets this same name again and serves
    // as the comparison for the long one.
    const std::string shortName = section->GetString(TG_NAME).c_str();
    const std::string longName = "Bjelke i akse 12 til 14, rektangel 300 x 600 med voute, B35.";
    // The name has to be well over the 31 characters that are left after the cut.
    ASSERT_EQ(longName.size(), 60u);
    for (const std::string& name : {shortName, longName}) {
        SCOPED_TRACE(name);
        const bool isLong = name == longName;
        section->SetString(name.c_str(), kTyped, nullptr, TG_NAME);
        const std::unique_ptr<CVrkPrintFile> file(Contents()->WritePrintout(document));
        const int margin = RightMargin(*file);
        const int rightmost = RightmostInk(*file, isLong ? "report-long-section-name.png" : "report-short-section-name.png");
        EXPECT_EQ(margin, 200);
        // Shows that a wide table was really printed, so the upper limit is not met by an empty
        // page.
        EXPECT_GT(rightmost, 1500);
        // At a dot for each tenth of a millimetre the limit is 2100 - 200 = 1900 dots.
        EXPECT_LE(rightmost, 2100 - margin);
        // A long name is cut with an ellipsis, a short one prints whole.
        const Printed printed = Read(*file);
        EXPECT_EQ(IndexOf(printed.texts, name) >= 0, !isLong);
        // The byte 0x85 is the ellipsis in the Windows-1252 code page. For the short name this cut
        // form must not occur.
        EXPECT_EQ(IndexOf(printed.texts, name.substr(0, 31) + "\x85") >= 0, isLong);
    }
}
