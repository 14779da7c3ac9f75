// The printed tables of the statics lists: the input (material, section and
// column geometries, the main geometry, load cases and combinations) and
// the results (span displacements, span forces, section forces of the
// chosen spans, support forces), read back from the print file as texts.
#include "BeamModel.h"

#include "framework/model/testmodel/SpoolDump.h"
#include "framework/model/CVrkPrintFile.h"
#include "statics/model/CFeltValgRec.h"
#include "statics/model/CGenMatKBRec.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CSoyleGeomKBList.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsResultLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<CVrkPrintFile> OpenFile(BeamModel& model)
{
    auto file = std::make_unique<CVrkPrintFile>();
    file->SetRunRecord(model.run);
    EXPECT_TRUE(file->Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    return file;
}

int IndexOf(const std::vector<std::string>& texts, const std::string& text)
{
    const auto it = std::find(texts.begin(), texts.end(), text);
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
}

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
        return end && end != number.c_str() && *end == '\0' && std::fabs(read - value) <= tolerance;
    });
}

// A beam of one span of 6 m under 10 kN/m, one ultimate combination with
// the factor 1.5 and one serviceability combination with 1.0, calculated.
struct CalculatedBeam {
    CalculatedBeam()
    {
        model.AddGeometry();
        model.AppendSpan(6000.0f);
        q = model.AddLoadCase("Nyttelast");
        model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        uls = model.AddCombination(KB_KIND_ULS);
        model.AddEntry(uls, q, EK_VARIABLE_TOTAL, 1.5f, 0.0f);
        sls = model.AddCombination(KB_KIND_SLS);
        model.AddEntry(sls, q, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        auto* options = static_cast<CStaBjeBerRec*>(model.run->GetCalcOptionsList()->GetAt(0));
        EXPECT_EQ(model.doc.SetCalcState(options->Calculate()), 6);
    }
    BeamModel model;
    CLastKBRec* q = nullptr;
    CKombKBRec* uls = nullptr;
    CKombKBRec* sls = nullptr;
};

} // namespace

TEST(ListPrint, TheInputTablesWithTheirColumnTexts)
{
    CalculatedBeam beam;
    BeamModel& model = beam.model;
    CSoylOpplQvElem* column = static_cast<CSoylOpplQvElem*>(
        model.run->GetColumns()->GetRecordAt(model.run->GetColumns()->AddTail(nullptr)));
    column->PutInt(SO_KIND_CIRCULAR, SO_KIND);
    auto file = OpenFile(model);
    static_cast<CGenMatKBRec*>(model.run->GetFirstMaterial())->Print(*file);
    model.run->GetSectionGeometries()->PrintAll(*file);
    static_cast<CSoyleGeomKBList*>(model.run->GetColumns())->PrintAll(*file);
    static_cast<CKnuteOpplKBList*>(model.run->GetNodes())->PrintTable(*file);
    model.run->GetLoadCaseList()->PrintAll(*file);
    EXPECT_EQ(static_cast<CKombinasjonerKBList*>(model.run->GetCombinations())->PrintAll(*file), 1);
    const std::vector<std::string> texts = PrintedTexts(*file);

    const char* order[] = {"Materialdata", "Ecn", "Rho", "Tverrsnittsgeometrier", "A", "I", "Søylegeometrier",
                           "Stype", "Ls", "Is", "ks", "Es", "dy", "di", "Hovedgeometri", "L(mm)", "Oppl.type",
                           "idU", "idO", "Ttype", "id", "S(mm)", "I(mm4)", "A(mm2)", "Lasttilfeller", "Nyttelast",
                           "Kategori", "Dominerende", "Ikke med i generering",
                           "Felt", "Ltype", "x1 (mm)", "q1/P/M", "x2 (mm)", "q2(kN/m)", "Jevn last",
                           "Lastkombinasjoner", "LTnavn", "Ltype", "Max gamma", "Min gamma", "Psi",
                           "Variabel total"};
    int previous = -1;
    for (const char* text : order) {
        const auto from = texts.begin() + (previous + 1);
        const auto it = std::find(from, texts.end(), std::string(text));
        ASSERT_NE(it, texts.end()) << text;
        previous = static_cast<int>(it - texts.begin());
    }
    EXPECT_GE(IndexOf(texts, "Sirkulært søyletverrsnitt: " + std::string(column->GetString(SO_NAME).c_str())), 0);
    EXPECT_GE(IndexOf(texts, "Generelt tverrsnitt: " +
                                 std::string(model.run->GetSectionGeometries()->GetAt(0)->GetString(TG_NAME).c_str())),
              0);
    // A circular column has no width or depth; the statics no support width or concrete shares.
    for (const char* absent : {"b", "h", "Xb(mm)", "Avvik(mm)", "QL/Q", "Rissdel"})
        EXPECT_EQ(IndexOf(texts, absent), -1) << absent;
    EXPECT_TRUE(HasNumber(texts, 6000.0, 0.5)) << "the span length";
    EXPECT_TRUE(HasNumber(texts, 1.5, 0.001)) << "the largest factor";
}

TEST(ListPrint, TheCombinationTablePrintsTheLoadCasesByTheirNames)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(6000.0f);
    CLastKBRec* g = model.AddLoadCase("G");
    CLastKBRec* p = model.AddLoadCase("P");
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    model.AddEntry(uls, p, EK_VARIABLE_TOTAL, 1.5f, 0.0f);
    model.AddEntry(uls, g, EK_PERMANENT, 1.2f, 1.0f);
    auto file = OpenFile(model);
    static_cast<CKombinasjonerKBList*>(model.run->GetCombinations())->PrintAll(*file);
    const std::vector<std::string> texts = PrintedTexts(*file);
    // Each row starts with the name of its load case, in the order of the entries.
    const int heading = IndexOf(texts, "LTnavn");
    ASSERT_GE(heading, 0);
    const std::vector<std::string> body(texts.begin() + heading, texts.end());
    const int first = IndexOf(body, "P");
    const int second = IndexOf(body, "G");
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(body[static_cast<std::size_t>(first) + 1], "Variabel total");
    EXPECT_EQ(body[static_cast<std::size_t>(second) + 1], "Permanent");
    for (const char* place : {"1", "2"})
        EXPECT_EQ(IndexOf(body, place), -1) << "a load case printed by its place: " << place;
}

TEST(ListPrint, TheResultTablesPrintTheValuesOfTheResults)
{
    CalculatedBeam beam;
    BeamModel& model = beam.model;
    auto file = OpenFile(model);
    CStavKBList* spans = model.run->GetSpans();
    auto* nodes = static_cast<CKnuteOpplKBList*>(model.run->GetNodes());
    int first = 1;
    spans->PrintSpanForceTable(*file, nullptr, ST_RESULT_ULS, first);
    EXPECT_EQ(first, 0) << "the flag is cleared by the first table";
    nodes->PrintSupportForces(*file, nullptr, ST_RESULT_ULS, first);
    std::vector<std::string> texts = PrintedTexts(*file);
    for (const char* text : {"Sammendrag av snittkrefter fra alle bruddkombinasjoner", "Mf(kNm)", "Vv(kN)",
                             "Ekstremverdier fra alle bruddkombinasjoner", "Nmax", "N1", "M4O", "Oppl"})
        EXPECT_GE(IndexOf(texts, text), 0) << text;
    // q l2 / 8 with the factor 1.5: 67.5 kNm at midspan, 45 kN at each end.
    EXPECT_TRUE(HasNumber(texts, 67.5, 0.06) || HasNumber(texts, -67.5, 0.06));
    EXPECT_TRUE(HasNumber(texts, 3000.0, 0.5)) << "the place of the largest span moment";
    EXPECT_TRUE(HasNumber(texts, 45.0, 0.06));

    // The serviceability displacements and the section forces of the chosen span.
    auto second = OpenFile(model);
    first = 1;
    spans->PrintDisplacementTable(*second, first, nullptr);
    spans->PrintDisplacementTable(*second, first, beam.sls);
    spans->PrintSectionForces(*second, beam.uls, ST_RESULT_COMBINATION,
                              model.run->GetPrintOptions()->GetSpanChoices(), first);
    texts = PrintedTexts(*second);
    for (const char* text : {"Forskyvninger fra alle bruksgrensekombinasjoner", "Forskyvninger", "fmax(mm)",
                             "Snittkrefter", "Feltnummer: 1", "x(mm)", "V1(kN)", "M4(kNm)", "Mmax", "Vmin", "---"})
        EXPECT_GE(IndexOf(texts, text), 0) << text;
    // The largest displacement printed is the one the extremes' record holds.
    CQvRecordList* displacements = *model.Span(0)->GetChildList(ST_LIST_SPAN_DISPLACEMENTS);
    ASSERT_NE(displacements, nullptr);
    ASSERT_GT(displacements->GetCount(), 0);
    const float largest = displacements->GetAt(0)->GetFloat(3);
    EXPECT_NE(largest, 0.0f);
    EXPECT_TRUE(HasNumber(texts, largest, 0.051) || HasNumber(texts, -largest, 0.051)) << largest;
    // A value that rounds to zero, as the displacement at a support, prints without a sign.
    for (const std::string& text : texts) {
        const bool minusZero = text.size() > 1 && text[0] == '-' && text.find('0') != std::string::npos &&
                               text.find_first_of("123456789") == std::string::npos;
        EXPECT_FALSE(minusZero) << text;
    }
}

TEST(ListPrint, TheSupportForcesPrintEachSetUnderTheHeadingTheTableOnScreenGivesIt)
{
    CalculatedBeam beam;
    BeamModel& model = beam.model;
    auto* nodes = static_cast<CKnuteOpplKBList*>(model.run->GetNodes());
    // Every field of the first node's ultimate envelope a value of its own.
    CQvRecordList* envelopes = *nodes->GetAt(0)->GetChildList(ST_LIST_SUPPORT_ENVELOPES);
    ASSERT_NE(envelopes, nullptr);
    CQvRecord* envelope = envelopes->GetAt(ST_ENVELOPE_ULS);
    ASSERT_NE(envelope, nullptr);
    for (int field = 1; field <= 20; ++field)
        envelope->PutFloat(100.0f + static_cast<float>(field), field);
    auto file = OpenFile(model);
    int first = 1;
    nodes->PrintSupportForces(*file, nullptr, ST_RESULT_ULS, first);
    const std::vector<std::string> texts = PrintedTexts(*file);
    // N1 M1U M1O, N2 M2U M2O: the largest and the smallest reaction; N3 M3U
    // M3O under "Mmax": the largest moment shown, which is the smallest
    // stored (moments are shown with the opposite sign); N4 M4U M4O.
    const double expected[] = {111, -114, -115, 116, -119, -120, 107, -109, -110, 102, -104, -105};
    // Each value printed once, in the order of the columns.
    int previous = -1;
    for (std::size_t column = 0; column < 12; ++column) {
        int at = -1;
        for (std::size_t i = 0; i < texts.size() && at < 0; ++i) {
            if (HasNumber({texts[i]}, expected[column], 0.01))
                at = static_cast<int>(i);
        }
        EXPECT_GT(at, previous) << "column " << column << ": " << expected[column];
        previous = std::max(previous, at);
    }
}

TEST(ListPrint, TablesOverNothingPrintNothing)
{
    CalculatedBeam beam;
    BeamModel& model = beam.model;
    // No span chosen: no heading of the section forces.
    CQvRecordList* choices = model.run->GetPrintOptions()->GetSpanChoices();
    ASSERT_EQ(choices->GetCount(), 1);
    choices->GetAt(0)->PutBool(0, 0);
    auto file = OpenFile(model);
    int first = 1;
    model.run->GetSpans()->PrintSectionForces(*file, nullptr, ST_RESULT_ULS, choices, first);
    const std::vector<std::string> texts = PrintedTexts(*file);
    EXPECT_EQ(IndexOf(texts, "Snittkrefter fra alle bruddkombinasjoner"), -1);
    EXPECT_EQ(IndexOf(texts, "Feltnummer: 1"), -1);
    EXPECT_EQ(first, 1);
}
