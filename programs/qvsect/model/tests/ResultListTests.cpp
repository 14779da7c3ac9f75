// The check and result lists of a section: their layouts and printed
// tables by kind, their tree entries, the section forces through the
// clipboard, and the figure of the N-M diagram.
#include "CalcModels.h"

#include "concrete/plates/CBNMResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/Clipboard.h"
#include "platform/base/CFile.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/model/CBNMB1ResultList.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/SectCheckLists.h"
#include "programs/qvsect/model/SectResultLayouts.h"
#include "programs/qvsect/model/SectTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

namespace {

// A list's table printed with one row.
std::vector<std::string> PrintedTable(SectModel& model, CSectCheckList& list)
{
    // An empty list gets one default record, because the heads are checked on a table with a row.
    // A list that already has rows is printed as it stands, which lets a test fill it first, as
    // the unmet minimum list does.
    if (list.GetCount() == 0)
        list.AddTail(nullptr);
    SectPrintFile print(model);
    list.Print(print.file);
    return PrintedTexts(print.file);
}

// Whether the table holds the head: the result tables print a head with a
// unit in parentheses on two rows, the symbol above the unit ("Mf" over
// "(kNm)"), so that their many columns keep within the page; other tables
// print their heads whole.
bool HasHead(const std::vector<std::string>& texts, const std::string& head)
{
    // "Mf (kNm)" splits at index 2 into "Mf" and "(kNm)"; the space itself belongs to neither
    // half. "r (mm-1)*1E6" splits at 1, and what follows the parenthesis stays with the unit.
    const std::size_t unit = head.find(" (");
    if (unit == std::string::npos || unit == 0)
        return HasText(texts, head);
    // The halves are looked up separately, so a match does not prove that they share a column. An
    // absent head therefore usually rests on its symbol: in a column's table "(kNm)" is there
    // under "Mfg", and "Mf (kNm)" counts as absent only because "Mf" is missing.
    return HasText(texts, head) || (HasText(texts, head.substr(0, unit)) && HasText(texts, head.substr(unit + 1)));
}

// The heads that a table holds and does not hold.
void ExpectHeads(const std::vector<std::string>& texts, std::initializer_list<const char*> present,
                 std::initializer_list<const char*> absent)
{
    // EXPECT rather than ASSERT, so one run reports each wrong head, named by the streamed text.
    for (const char* text : present)
        EXPECT_TRUE(HasHead(texts, text)) << text;
    for (const char* text : absent)
        EXPECT_FALSE(HasHead(texts, text)) << text;
}

} // namespace

TEST(ResultLists, CapacityTablesByKind)
{
    // The initializer lists refer to arrays that live as long as this local table. A case copied
    // out of the function would be left pointing at dead arrays.
    const struct {
        int kind;
        const char* listClass;
        const char* view;
        std::initializer_list<const char*> heads;
        std::initializer_list<const char*> absent;
    } cases[] = {
        {SK_RECT_BEAM,
         "CTKapBDB1SnittList",
         "CBKapBDB1ResView",
         {"Kapasitetskontroll", "Tilf.", "Mf (kNm)", "Mgr (kNm)", "Vtilh (kN)", "Vf (kN)", "Vred (kN)", "Mf/Md",
          "Mf+ (kNm)", "Eps.s", "Eps.c", "Ab (mm2/m)", "Vred/Vd", "Vf/Vdt"},
         {"Mfg (kNm)"}},
        {SK_RECT_COLUMN,
         "CTKapSB1SnittList",
         "CBKapSB1ResView",
         {"Kapasitetskontroll", "Tilf.", "Mfg (kNm)", "Mfp (kNm)", "Nfg (kN)", "Nfp (kN)", "Vtilh (kN)", "QL/Q", "Me",
          "Mt", "Mf,Nf/Md,Nd", "Eps.s", "Eps.c", "Ab (mm2/m)", "Vred/Vd", "Vf/Vdt"},
         {"Mf (kNm)"}},
        {SK_DOUBLE_WALL,
         "CTKapVB1SnittList",
         "CBKapVB1ResView",
         {"Kapasitetskontroll", "Mfg (kNm)", "Mfp (kNm)", "Nfg (kN)", "Nfp (kN)", "QL/Q", "Me", "Mt", "Mf,Nf/Md,Nd",
          "Eps.s", "Eps.c"},
         {"Vtilh (kN)", "Ab (mm2/m)", "Vred/Vd", "Vf/Vdt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listClass);
        SectModel model(c.kind);
        auto* list = dynamic_cast<CSectCheckList*>(model.run->GetCapacityList());
        // A failed ASSERT leaves the whole test, not just this pass of the loop, so the kinds
        // after it go unchecked; the trace tells which list class was at fault.
        ASSERT_NE(list, nullptr);
        // The cast above accepts any class derived from the check list; the class name pins the
        // exact one that the kind creates.
        EXPECT_STREQ(list->GetRuntimeClass()->m_lpszClassName, c.listClass);
        const std::vector<std::string> texts = PrintedTable(model, *list);
        ExpectHeads(texts, c.heads, c.absent);
        // The symbols above their units.
        EXPECT_FALSE(HasText(texts, "Mfg (kNm)"));
        // ExpectHeads accepts a head printed whole as well as one on two rows. For the beam "Mf
        // (kNm)" has just been found, so its absence here as one text shows that it was found as
        // "Mf" and "(kNm)".
        EXPECT_FALSE(HasText(texts, "Mf (kNm)"));
        EXPECT_STREQ(list->GetViewName(), c.view);
        EXPECT_STREQ(list->GetGraphicViewName(), "CBArmTGB1GrafView");
        TreeEntriesOf entries(list);
        const CQvChangeView* entry = list->GetChangeView(0, false);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->GetClipboardFormatCount(), 1);
        // The tree entry must offer the same format that the list copies under, or a paste onto
        // the entry would not recognise the list's own data. The count is asserted first because
        // index 0 is read here.
        EXPECT_EQ(entry->GetClipboardFormat(0), QvClipboardFormat(list->GetFormatName()));
    }
}

TEST(ResultLists, ColumnsAreTheFieldsOfTheTable)
{
    // The result columns read the result that the row's record links.
    SectModel model(SK_RECT_BEAM);
    CQvRecord* section = model.AddRow(ST_LIST_CAPACITY_SECTIONS);
    ASSERT_NE(section, nullptr);
    CTKapBB1SnittInfo layout;
    // The layout is bound to the run, not to a list, and finds the capacity list itself; row 0 is
    // then the section added above.
    layout.SetMainSource(model.run);
    // Columns 0 to 4 are inputs held by the section's own record, and the results begin at column
    // 5. Field numbers restart in the result record: column 4 is field 8 of the section, column 5
    // is field 1 of the result.
    const struct {
        int column;
        int field;
        bool result;
    } columns[] = {{0, 3, false}, {2, 6, false}, {4, 8, false}, {5, 1, true}, {6, 9, true}, {11, 6, true}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        // No expected field is -1, so a call that leaves the field unset fails the comparison.
        int field = -1;
        CQvRecord* record = layout.GetRecordForCell(c.column, 0, field);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(record, c.result ? section->GetRecordPtr(KS_RESULT) : section);
    }
    // The clipboard's layout holds the inputs only.
    layout.Bind(model.run, true);
    // Five columns are 0 to 4 of the table above; column 5, the first that reads the result
    // record, is the first one dropped.
    EXPECT_EQ(layout.GetColumnCount(), 5);
}

TEST(ResultLists, CrackTorsionAndColumnTables)
{
    {
        // The beam has a block of its own, so its model is gone before the column's is set up.
        SectModel beam(SK_T_BEAM);
        auto* cracks = dynamic_cast<CSectCheckList*>(beam.run->GetCrackList());
        ExpectHeads(PrintedTable(beam, *cracks),
                    {"Risskontroll", "Mg (kNm)", "Mp (kNm)", "QL/Q", "Rissdel", "srk (mm)", "w0k (mm)", "wk/wd",
                     "w1k (mm)", "wd (mm)", "c1/c2", "Eps.cs"},
                    {"Ng (kN)"});
        auto* capacity = dynamic_cast<CTKapBDB1SnittList*>(beam.run->GetCapacityList());
        // PrintedTable calls Print, which gives the capacity table. The torsion table comes from
        // the same list through PrintTorsion, so the row and the print file are set up by hand
        // here.
        capacity->AddTail(nullptr);
        SectPrintFile print(beam);
        capacity->PrintTorsion(print.file);
        ExpectHeads(PrintedTexts(print.file),
                    {"Torsjonskontroll", "Mt (kNm)", "Vf/Vdt", "ATS (mm2)", "nTS", "ATU (mm2)", "nTU", "ATO (mm2)",
                     "nTO", "ATb (mm2/m)", "ccb (mm)", "ccmaks (mm)"},
                    {"Mf (kNm)"});
        // The torsion moment and the ten results, described as in the grid.
        CTTorBDB1SnittInfo torsion;
        torsion.Bind(beam.run, false);
        // The count matches the printed torsion table: eleven heads after its title, from "Mt
        // (kNm)" to "ccmaks (mm)", which are columns 0 to 10.
        EXPECT_EQ(torsion.GetColumnCount(), 11);
        const struct {
            int column;
            const char* description;
        } descriptions[] = {{0, "Torsjonsmoment"},
                            {1, "Kapasitetsutnyttelse for trykkbrudd"},
                            {3, "Langsgående armeringsstenger per side"},
                            {9, "Statisk nødvendig senteravstand for bøyler"},
                            {10, "Største tillatte senteravstand"}};
        for (const auto& d : descriptions)
            EXPECT_EQ(LoadStringText(torsion.GetDescription(d.column)), d.description) << d.column;
    }
    SectModel column(SK_ROUND_COLUMN);
    auto* cracks = dynamic_cast<CSectCheckList*>(column.run->GetCrackList());
    ExpectHeads(PrintedTable(column, *cracks), {"Risskontroll", "Mg (kNm)", "Ng (kN)", "Np (kN)", "srk (mm)"}, {});
    auto* nm = dynamic_cast<CSectCheckList*>(column.run->GetNMList());
    ExpectHeads(PrintedTable(column, *nm),
                {"N/M-diagram", "Nf (kN)", "Mf (kNm)", "Me (kNm)", "Mt (kNm)", "Md (kNm)", "r (mm-1)*1E6"}, {"Tilf."});
    auto* stiffness = dynamic_cast<CSectCheckList*>(column.run->GetStiffnessList());
    ExpectHeads(PrintedTable(column, *stiffness),
                {"Søylestivheter", "Nf (kN)", "Md (kNm)", "Eps.s", "Eps.c", "r (mm-1)*1E6", "EI (kNm2)"}, {});
    auto* unmet = column.run->GetUnmetMinimumList();
    // The arguments are the requirement, the span, the distance and the needed value. The row is
    // added before printing, so PrintedTable adds no default one, and the sentence about the
    // diameter in the table below is the text of requirement 1882.
    unmet->AddShortfall(1882, INT_MAX, FLT_MAX, 10.0f);
    ExpectHeads(PrintedTable(column, *unmet),
                {"Minimumskrav til armering som ikke er oppfylt", "Felt", "Avstand (mm)", "Hva", "Nødv. verdi",
                 "Hovedarmeringen har for liten diameter.", "****"},
                {});
    // The entries of the columns' results.
    EXPECT_STREQ(nm->GetViewName(), "CBNMB1ResView");
    EXPECT_STREQ(nm->GetGraphicViewName(), "CBNMGrafB1ResView");
    EXPECT_STREQ(stiffness->GetViewName(), "CBStivB1ResView");
    // The stiffness list has its own table view but shares the graphic view of the N-M list.
    EXPECT_STREQ(stiffness->GetGraphicViewName(), "CBNMGrafB1ResView");
    EXPECT_STREQ(unmet->GetViewName(), "CMinMangelB1View");
    TreeEntriesOf nmEntries(nm);
    // The mask looks at one flag alone, so other flags of the entries may change freely. Of the
    // two entries only the second has it.
    EXPECT_EQ(nm->GetChangeView(1, false)->GetFlags() & 2, 2u);
    EXPECT_EQ(nm->GetChangeView(0, false)->GetFlags() & 2, 0u);
}

// The sections go from a rectangular to a round column, which share one clipboard format although
// their geometries differ. The same data is then offered to a beam, and last a damaged payload in
// the column format is pasted over the good rows.
TEST(ResultLists, SectionForcesThroughTheClipboard)
{
    SectModel source(SK_RECT_COLUMN);
    CQvRecord* first = source.AddRow(ST_LIST_CAPACITY_SECTIONS);
    // The values differ in field and in row, so a paste that swaps fields, reverses the sections
    // or drops one is seen.
    ASSERT_TRUE(SectModel::Type(first, SC_PERMANENT_M, 120.0f));
    ASSERT_TRUE(SectModel::Type(first, SC_PERMANENT_N, -900.0f));
    ASSERT_TRUE(SectModel::Type(source.AddRow(ST_LIST_CAPACITY_SECTIONS), SC_VARIABLE_M, 40.0f));
    auto* list = dynamic_cast<CSectCheckList*>(source.run->GetCapacityList());
    ASSERT_TRUE(list->CanCopy());
    COleDataSource* copied = list->CopyToClipboard();
    ASSERT_NE(copied, nullptr);
    // CopyToClipboard only builds the data source; nothing is on the clipboard until this call.
    // The test does not delete the source afterwards.
    copied->SetClipboard();

    SectModel target(SK_ROUND_COLUMN);
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    auto* pasted = dynamic_cast<CSectCheckList*>(target.run->GetCapacityList());
    EXPECT_EQ(pasted->Paste(data), QvPasteResult::kPasted);
    // The target's list was empty before, so both rows come from the paste. The ASSERT guards the
    // reads at 0 and 1 below.
    ASSERT_EQ(pasted->GetCount(), 2);
    EXPECT_EQ(pasted->GetAt(0)->GetFloat(SC_PERMANENT_M), 120.0f);
    EXPECT_EQ(pasted->GetAt(0)->GetFloat(SC_PERMANENT_N), -900.0f);
    EXPECT_EQ(pasted->GetAt(1)->GetFloat(SC_VARIABLE_M), 40.0f);
    // Each pasted section has its own result.
    EXPECT_NE(pasted->GetAt(0)->GetRecordPtr(SC_RESULT), nullptr);
    // A beam's sections are of another format.
    SectModel beam(SK_RECT_BEAM);
    // The data object still holds the column's sections. A format that the list does not know
    // gives kNoData, unlike a known format whose content cannot be read, which gives kFailed.
    EXPECT_EQ(dynamic_cast<CSectCheckList*>(beam.run->GetCapacityList())->Paste(data), QvPasteResult::kNoData);

    // A payload cut short changes nothing.
    CMemFile bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        // The stream ends after one integer and one float, four bytes each, so the reader runs out
        // of data partway through.
        ar << 3 << 1.0f;
        // Closing flushes the archive's buffer into the memory file; detaching the bytes before
        // that could lose them.
        ar.Close();
    }
    const std::vector<BYTE> cut = bytes.Detach();
    CSharedFile shared;
    shared.Write(cut.data(), static_cast<UINT>(cut.size()));
    auto* damaged = new COleDataSource;
    // The name must be the one the column's capacity list uses. With another name the paste would
    // end in kNoData, as for the beam, and the reading of the payload would not be tried.
    damaged->CacheGlobalData(static_cast<CLIPFORMAT>(QvClipboardFormat("VRKS Ruvoze Kapasitet Soyle")),
                             shared.Detach());
    damaged->SetClipboard();
    // Drops messages shown earlier, so that the count below is that of the failed paste alone.
    TestResponder().Reset();
    COleDataObject broken;
    ASSERT_TRUE(broken.AttachClipboard());
    EXPECT_EQ(pasted->Paste(broken), QvPasteResult::kFailed);
    // The two rows of the good paste are still there with their values: a failed paste neither
    // empties the list nor leaves half-read rows behind.
    ASSERT_EQ(pasted->GetCount(), 2);
    EXPECT_EQ(pasted->GetAt(0)->GetFloat(SC_PERMANENT_M), 120.0f);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Dette gikk til @&* @@£$!");
}

TEST(ResultLists, TheNMFigure)
{
    SectModel column(SK_RECT_COLUMN);
    auto* list = dynamic_cast<CBNMB1ResultList*>(column.run->GetNMList());
    ASSERT_NE(list, nullptr);
    // AddTail answers a position, which GetRecordAt turns into the record to fill. Each point
    // carries one axial force and two moments, one for each of the two curves.
    const auto addPoint = [&](float n, float capacity, float section) {
        CQvRecord* point = list->GetRecordAt(list->AddTail(nullptr));
        point->PutFloat(n, NM_AXIAL);
        point->PutFloat(capacity, NM_MOMENT);
        point->PutFloat(section, NM_SECTION_MOMENT);
    };
    // Moments from 0 (the positive lower end raised) to 0.009 kNm: no
    // scale, nothing drawn.
    addPoint(-2000.0f, 0.004f, 0.005f);
    // The forces of the two points lie 1000 apart, so it is the narrow moment range alone that
    // leaves the figure without a scale.
    addPoint(-1000.0f, 0.009f, 0.002f);
    // One recorder serves both drawings. The first must record no polyline and no figure, as
    // checked below, or the counts after the second would be too high.
    CRecordingDrawing drawing;
    EXPECT_EQ(list->ComputeScale(), 0.0);
    EXPECT_FALSE(list->DrawFigure(drawing));
    EXPECT_TRUE(drawing.CallsOf("Polyline").empty());
    EXPECT_TRUE(drawing.CallsOf("BeginFigure").empty());
    // A diagram: the moments from 0 (raised) to 300, the forces (compression
    // up) from 0 to 2000: scale 2000 / 300. A point whose force lies above
    // the last one's starts a new stroke of each curve.
    list->RemoveAll();
    addPoint(-2000.0f, 50.0f, 60.0f);
    addPoint(-1000.0f, 300.0f, 280.0f);
    addPoint(0.0f, 150.0f, 140.0f);
    // With compression up the forces run 2000, 1000, 0, then 500 and 0. The step from 0 up to 500
    // breaks the curves into strokes of three and two points, and two strokes for two curves make
    // the four polylines expected below.
    addPoint(-500.0f, 200.0f, 190.0f);
    addPoint(0.0f, 120.0f, 110.0f);
    EXPECT_NEAR(list->ComputeScale(), 2000.0 / 300.0, 1e-4);
    ASSERT_TRUE(list->DrawFigure(drawing));
    EXPECT_EQ(drawing.CallsOf("BeginFigure").size(), 1u);
    EXPECT_EQ(drawing.CallsOf("EndFigure").size(), 1u);
    EXPECT_EQ(drawing.CallsOf("Polyline").size(), 4u); // two strokes of each curve
    // The axes through the origin over the ranges, each with its scale
    // labelled at its ends: M from 0 to 300 (drawn 2000 long), N from 0 to
    // 2000.
    const auto lines = drawing.CallsOf("LineTo");
    ASSERT_EQ(lines.size(), 2u);
    // The moment axis is stretched by the scale: 300 times 6.667 is 2000, the same drawn length as
    // the force axis.
    EXPECT_NEAR(lines[0].values[0], 2000.0, 1e-2);
    EXPECT_NEAR(lines[1].values[1], 2000.0, 1e-2);
    const auto scales = drawing.CallsOf("DrawScale");
    ASSERT_EQ(scales.size(), 2u);
    // The label carries the moment itself, 300, not the drawn length of 2000.
    EXPECT_NEAR(scales[0].values[5], 300.0, 1e-3);
    EXPECT_NEAR(scales[1].values[5], 2000.0, 1e-3);
    // The recorder keeps arguments as numbers, so the flags in the last one are cast back before
    // masking. The mask lets other flags through and asks only for the labels at both ends.
    for (const CRecordedCall& scale : scales)
        EXPECT_EQ(static_cast<int>(scale.values.back()) & (SCALE_LABEL_FROM | SCALE_LABEL_TO),
                  SCALE_LABEL_FROM | SCALE_LABEL_TO);
    bool labelM = false;
    bool labelN = false;
    // Other texts may be drawn as well and the order is free; each name only has to occur once.
    for (const CRecordedCall& call : drawing.CallsOf("TextOut")) {
        labelM = labelM || call.text == "M";
        labelN = labelN || call.text == "N";
    }
    EXPECT_TRUE(labelM && labelN);
    // The lists answer the bits of their steps.
    column.doc.SetCalcState(QS_CALC_NM);
    // Only the N-M step is set in the document, so this list answers its own bit while the
    // stiffness list, whose step is not set, answers 0.
    EXPECT_EQ(list->GetCalcStateVirtual(), QS_CALC_NM);
    EXPECT_EQ(column.run->GetStiffnessList()->GetCalcStateVirtual(), 0);
}
