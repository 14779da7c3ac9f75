// The printout of a punching document: its parts in their order, each as
// the print contents ask, the results only after a calculation, the status
// texts while it is written, the geometry as text and as a figure, and the
// closing note; and the geometry figure drawn on a surface.
#include "PunchModel.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPageLayout.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/model/testmodel/SpoolDump.h"
#include "platform/base/Cp1252.h"
#include "platform/testsupport/SourceFiles.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Looked up as a whole printed text, so the wording and the full stops must match the printout
// exactly.
constexpr const char* kClosing = "Programmet kontrollerer ikke største senteravstander etter NS3473 Pkt. 12.3.1.5";

// Sets up the calculated column with one load and a recorder for status texts and figures. The
// recorder is declared after the model, so it registers once the model is built and unregisters
// before the model is destroyed.
class Printout : public ::testing::Test {
protected:
    // The column comes without a load, so one is added here to give the calculation something to
    // check.
    void SetUp() override
    {
        TestResponder().Reset();
        m.SetUpColumn();
        m.AddLoad(600.0f);
    }
    // The texts of the printout after a calculation (with results as the
    // document's state says).
    std::vector<std::string> Print(bool results)
    {
        // The calculation runs in both cases, so the result records exist even when no results are
        // wanted. EXPECT is used because an ASSERT cannot return from a function with a value.
        EXPECT_TRUE(m.run->Calculate());
        // Must follow Calculate, as it replaces whatever state the calculation left. This state is
        // the only difference between a printout with results and one without.
        m.doc.SetCalcState(results ? QP_CALC_PUNCHING : 0);
        const std::unique_ptr<CVrkPrintFile> file(m.run->GetPrintContents()->WritePrintout(m.doc));
        return PrintedTexts(*file);
    }
    // Switches on one part and all others off. A field of -1 equals no id, so it leaves every part
    // off.
    void ChooseOnly(int field)
    {
        for (int id = 0; id < CGjenUtsRec::kFieldCount; ++id)
            m.run->GetPrintContents()->PutBool(id == field ? 1 : 0, id);
    }
    PunchModel m;
    CRecordingProgram program;
};

} // namespace

// The print contents are left at their defaults, so this also pins that a new document prints
// every part.
TEST_F(Printout, EveryPartInItsOrderEndingWithTheNote)
{
    // X2 at 500 and Z1 at -500 are edges meeting at a corner; the part for the oblique failure
    // line is expected with them.
    m.SetEdge(1, 500.0f);
    m.SetEdge(2, -500.0f);
    // A 100 x 100 opening centred at (-700, 300), there so that the part about openings has
    // something to print.
    m.AddOpening(0, 100.0, 100.0, -700.0, 300.0);
    const std::vector<std::string> texts = Print(true);
    const char* order[] = {"Materialdata",
                           "Geometri",
                           "Geometri grafisk",
                           "Geometri for last og plate",
                           "Geometri for utsparinger",
                           "Krefter",
                           "Armering.",
                           "Strekkarmering",
                           "Strekkarmering i X-retningen",
                           "Strekkarmering i Z-retningen",
                           "Minimumsarmering",
                           "Skjærarmering i X-retningen",
                           "Skjærarmering per snitt",
                           "Skjærarmering i Z-retningen",
                           "Skjærarmering for skrå bruddlinje",
                           kClosing};
    // Starting at -1 makes a missing text fail too: its index -1 is not greater than -1. After a
    // miss the comparison starts over from -1, so one missing heading does not fail all that
    // follow.
    int previous = -1;
    for (const char* text : order) {
        const int at = IndexOfText(texts, text);
        EXPECT_GT(at, previous) << text;
        previous = at;
    }
    // The loop proves only that the note comes after the headings; this proves that nothing
    // follows it.
    EXPECT_EQ(texts.back(), kClosing);
    // One status text per group of parts, not per heading: the three geometry headings share one,
    // and so do all the reinforcement parts.
    EXPECT_EQ(program.statusTexts, (std::vector<std::string>{"Skriver materialdata...", "Skriver geometri...",
                                                             "Skriver krefter...", "Skriver armering..."}));
    ASSERT_EQ(program.figures.size(), 1u);
    EXPECT_EQ(program.figures[0], m.Model());
}

TEST_F(Printout, ResultsOnlyAfterACalculation)
{
    const std::vector<std::string> texts = Print(false);
    // The result records were calculated and the default contents ask for them, so only the
    // document's state can keep these headings out.
    for (const char* result : {"Minimumsarmering", "Skjærarmering i X-retningen", "Skjærarmering per snitt"})
        EXPECT_EQ(IndexOfText(texts, result), -1) << result;
    // Tension reinforcement is input, so it is printed without a calculation as well.
    EXPECT_GE(IndexOfText(texts, "Strekkarmering i Z-retningen"), 0);
    EXPECT_EQ(texts.back(), kClosing);
}

// Every row switches on one part and names a text it must print and a text of another part that
// must stay away. The two material rows swap their texts, as do the two geometry rows and the X
// and Z shear rows, so a mix-up of either pair fails both ways.
TEST_F(Printout, EachPartAsThePrintContentsAsk)
{
    const struct {
        int field;
        const char* present;
        const char* absent;
    } parts[] = {
        {GU_MATERIAL_INPUT, "Materialfaktor for zavuda", "Zavudaens korttids E-modul"},
        {GU_MATERIAL_CALCULATED, "Zavudaens korttids E-modul", "Materialfaktor for zavuda"},
        {GU_GEOMETRY_TEXT, "Geometri for last og plate", "Geometri grafisk"},
        {GU_GEOMETRY_DRAWING, "Geometri grafisk", "Geometri for last og plate"},
        {GU_REINFORCEMENT, "Strekkarmering i X-retningen", "Krefter"},
        {GU_FORCES, "Krefter", "Armering."},
        {GU_MINIMUM, "Minimumsarmering", "Skjærarmering i X-retningen"},
        {GU_SHEAR_X, "Skjærarmering i X-retningen", "Skjærarmering i Z-retningen"},
        {GU_SHEAR_Z, "Skjærarmering i Z-retningen", "Skjærarmering i X-retningen"},
        {GU_SHEAR_OBLIQUE, "Skjærarmering for skrå bruddlinje", "Skjærarmering i X-retningen"},
        {-1, kClosing, "Materialdata"},
    };
    // Needed for the GU_SHEAR_OBLIQUE row; the edges stay in place for all the rows.
    m.SetEdge(1, 500.0f);
    m.SetEdge(2, -500.0f);
    for (const auto& part : parts) {
        SCOPED_TRACE(part.field);
        ChooseOnly(part.field);
        // The recorder lives through the whole test, so texts of earlier rows would otherwise make
        // the check of the empty printout fail.
        program.statusTexts.clear();
        const std::vector<std::string> texts = Print(true);
        EXPECT_GE(IndexOfText(texts, part.present), 0) << part.present;
        EXPECT_EQ(IndexOfText(texts, part.absent), -1) << part.absent;
        EXPECT_EQ(texts.back(), kClosing);
        // With no part chosen the closing note still comes, but no status text is shown for it.
        if (part.field < 0) {
            EXPECT_TRUE(program.statusTexts.empty());
        }
    }
}

TEST_F(Printout, TheGeometryOfACircleAndTheEdgesConsidered)
{
    // The diameter is typed into the record that ChangeKind returns, not into the rectangle's
    // record that SetUpColumn filled.
    CQvRecord* circle = m.LoadArea()->GetShape()->ChangeKind(GF_CIRCLE, GF_KIND);
    PunchModel::Type(circle, GF_DIAMETER, 450.0f);
    // Edges 0 and 3 are X1 and Z2, so the texts for negative X and positive Z must appear, with
    // -900 printed with its sign. The other two edges are not considered and must leave no text.
    m.SetEdge(0, -900.0f);
    m.SetEdge(3, 950.0f);
    ChooseOnly(GU_GEOMETRY_TEXT);
    const std::vector<std::string> texts = Print(false);
    for (const char* shown : {"Lastflatens diameter", "Sirk", "Platetykkelse",
                              "Kantavstand i negativ X-retning fra senter lastflate",
                              "Kantavstand i positiv Z-retning fra senter lastflate", "-900", "950"})
        EXPECT_GE(IndexOfText(texts, shown), 0) << shown;
    for (const char* hidden : {"Lastflatens lengde i Z-retningen", "Kantavstand i positiv X-retning fra senter lastflate",
                               "Kantavstand i negativ Z-retning fra senter lastflate"})
        EXPECT_EQ(IndexOfText(texts, hidden), -1) << hidden;
}

TEST_F(Printout, TheCountOfPunchingBarsIsNamedByTheirKind)
{
    // The count is named in the explanations to the tables, so these are switched on in the page
    // flags first.
    m.run->SetLong(PL_TABLE_EXPLANATIONS, 0, nullptr, KJ_PAGE_FLAGS);
    ChooseOnly(GU_SHEAR_X);
    EXPECT_GE(IndexOfText(Print(true), ": Antall jern per side"), 0);
    // Only this field changes between the two printouts, and Print calculates again, so the change
    // from "jern" to "bøyler" follows from it alone.
    m.run->GetPunchingData()->PutInt(0, GS_SINGLE_LEG);
    EXPECT_GE(IndexOfText(Print(true), ": Antall bøyler per side."), 0);
}

TEST_F(Printout, TheStrengthClassOfLightweightConcrete)
{
    ChooseOnly(GU_MATERIAL_INPUT);
    // The lookup compares whole texts, so "LB" has to be printed as a text of its own; as part of
    // a longer text it would not be found.
    EXPECT_EQ(IndexOfText(Print(false), "LB"), -1);
    PunchModel::Type(m.run->GetMaterial(), BM_DENSITY, 2199.0f);
    EXPECT_GE(IndexOfText(Print(false), "LB"), 0);
}

// PrintMaterial is called directly on a file opened here, so neither the print contents nor a
// calculation affects the block. Any change in the block's rows, texts or order means that the
// stored printouts must be renewed with it.
TEST_F(Printout, TheMaterialBlockPrintsTheSameEveryRecordAndArgument)
{
    // Every row of the block, of both editions, normal and light concrete,
    // input and calculated, pinned record by record.
    CBMatGjenRec* material = m.run->GetMaterial();
    ASSERT_NE(material, nullptr);
    // The file names spell out the arguments: 1, 2400, true, false is the sixth edition at density
    // 2400 with input only, "material-6th-2400-input.txt".
    const struct {
        int sixth;
        float density;
        bool input;
        bool calculated;
        const char* printout; // in tests/printouts
    } cases[] = {
        {1, 1900.0f, true, true, "material-6th-1900-input-calculated.txt"},
        {1, 2400.0f, true, true, "material-6th-2400-input-calculated.txt"},
        {0, 2400.0f, true, true, "material-5th-2400-input-calculated.txt"},
        {1, 2400.0f, true, false, "material-6th-2400-input.txt"},
        {0, 2400.0f, false, true, "material-5th-2400-calculated.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sixth << " " << c.density << " " << c.input << c.calculated);
        material->PutBool(c.sixth, BM_SIXTH_EDITION);
        material->PutFloat(c.density, BM_DENSITY);
        CVrkPrintFile file;
        file.SetRunRecord(m.run);
        ASSERT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
        material->PrintMaterial(c.input, c.calculated, file);
        const std::string dump = SpoolDumpFrom(file, "Materialdata");
        // Stops at an empty dump, so that the failure is not reported as a difference from the
        // whole expected text.
        ASSERT_FALSE(dump.empty());
        const std::string expected = SourceFileText(std::string("programs/qvpunch/model/tests/printouts/") + c.printout);
        // The spool holds code page 1252 while the stored printouts are compared as UTF-8, so the
        // Norwegian letters must be converted first.
        EXPECT_EQ(Cp1252ToUtf8(dump), expected);
    }
}

TEST_F(Printout, TheGeometryFigureWithAndWithoutResults)
{
    ASSERT_TRUE(m.run->Calculate());
    // The extents: the load area +-200 and 1.5 d = 313.5 beyond it on the
    // free sides, an edge at X2 = 800; a margin of a tenth of the larger
    // extent; world y = -z. With results, the failure line's values reach
    // further out on the free sides, and the world grows to hold them.
    m.SetEdge(1, 800.0f);
    // The pass without results comes first; the count of figures below relies on this order.
    for (const bool state : {false, true}) {
        SCOPED_TRACE(state);
        m.doc.SetCalcState(state ? QP_CALC_PUNCHING : 0);
        CRecordingDrawing drawing;
        m.Model()->DrawGeometry(drawing, true, -1);
        const std::vector<CRecordedCall> figure = drawing.CallsOf("BeginFigure");
        ASSERT_EQ(figure.size(), 1u);
        const double width = 800.0 + 513.5;
        const double height = 2.0 * 513.5;
        const double margin = 0.1 * width;
        // In numbers: width 1313.5, height 1027 and margin 131.35 give a figure 1000 by 782, the
        // origin 644.85 in from the left and the bottom, and a world of 1576.2 by 1289.7.
        const std::vector<double> expected = {1000.0, std::round(1000.0 * height / width), 60.0, 60.0,
                                              margin + 513.5, margin + 513.5, width + 2.0 * margin,
                                              height + 2.0 * margin};
        ASSERT_GE(figure[0].values.size(), expected.size());
        // Without results the frame follows from the geometry alone and is compared value by
        // value. With results it depends on the calculated values, so only its bounds are checked.
        if (!state) {
            for (size_t i = 0; i < expected.size(); ++i)
                EXPECT_NEAR(figure[0].values[i], expected[i], 0.01) << i;
        } else {
            // Values 4 and 5 are the distances from the lower left corner to the origin, hence the
            // change of sign; 6 and 7 are the world's width and height.
            const double left = -figure[0].values[4];
            const double bottom = -figure[0].values[5];
            const double right = left + figure[0].values[6];
            const double top = bottom + figure[0].values[7];
            // The left and bottom are free sides and may only move outwards from -644.85.
            EXPECT_LE(left, -513.5 - margin);
            EXPECT_LE(bottom, -513.5 - margin);
            EXPECT_GE(right, 800.0);
            EXPECT_GE(top, 513.5);
            // The world must have grown enough: the end of each recorded line and the place of
            // each text has to lie inside it.
            for (const char* name : {"LineTo", "TextOut"}) {
                for (const CRecordedCall& call : drawing.CallsOf(name)) {
                    EXPECT_TRUE(call.values[0] >= left && call.values[0] <= right && call.values[1] >= bottom &&
                                call.values[1] <= top)
                        << name << " at " << call.values[0] << ", " << call.values[1];
                }
            }
        }
        // Centred in the column, and the text goes on below it.
        const int flags = static_cast<int>(figure[0].values[8]);
        // Both flags must be set; masking lets other flags be present without failing the test.
        EXPECT_EQ(flags & (FIGURE_CENTRED | FIGURE_TEXT_BELOW), FIGURE_CENTRED | FIGURE_TEXT_BELOW);
        // One figure is asked for in each pass, and the recorder keeps them across both.
        EXPECT_EQ(program.figures.size(), state ? 2u : 1u);
        // The failure line (and its values) only with results.
        EXPECT_EQ(drawing.CallsOf("LineTo").empty(), !state);
        // The recording program only makes a MoveTo, so lines and texts on this surface come from
        // the model's own drawing.
        EXPECT_EQ(drawing.CallsOf("TextOut").empty(), !state);
        EXPECT_EQ(drawing.Names().back(), "EndFigure");
    }
}
