// The geometry, material and general reinforcement records of a section
// document: what a geometry takes over from one of another kind, the
// printed blocks of the geometries and of the material by its edition, the
// general reinforcement of each kind with the single wall's cover rule, and
// copy and paste of the records.
#include "SectModel.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteChoices.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/testmodel/SpoolDump.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/Cp1252.h"
#include "platform/testsupport/SourceFiles.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/model/CBDVegTGB1Rec.h"
#include "programs/qvsect/model/CBDekkTGB1Rec.h"
#include "programs/qvsect/model/CBEVegTGB1Rec.h"
#include "programs/qvsect/model/CBMatB1Rec.h"
#include "programs/qvsect/model/CBRBjeTGB1Rec.h"
#include "programs/qvsect/model/CBRSoyTGB1Rec.h"
#include "programs/qvsect/model/CBSSoyTGB1Rec.h"
#include "programs/qvsect/model/CBTBjeTGB1Rec.h"
#include "programs/qvsect/model/CBVBjeTGB1Rec.h"
#include "programs/qvsect/model/CBVeggTGQvRec.h"
#include "programs/qvsect/model/CKGenArmB1Rec.h"
#include "programs/qvsect/model/CKGenArmTBjeB1Rec.h"
#include "programs/qvsect/model/SectKindRecords.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives a test an open print file that keeps its output in memory. The run record is set before
// the file is opened, and a test then prints into it and reads the result back with PrintedTexts
// or SpoolDumpFrom. Each case builds its own, so texts printed by one case cannot satisfy or spoil
// the checks of the next.
struct PrintFile {
    explicit PrintFile(SectModel& model)
    {
        file.SetRunRecord(model.run);
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function they
        // stand in and cannot be used in a constructor.
        EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    }
    CVrkPrintFile file;
};

// Reads what the latest SetClipboard put there, so a test must have copied something first. A
// failed attach is reported as a test failure, but the object is still returned and the caller
// goes on with it.
COleDataObject Clipboard()
{
    COleDataObject data;
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

} // namespace

TEST(Geometries, AGeometryOfAnotherKindTakesOverTwelveFieldsBetweenBeamsElseTen)
{
    const struct {
        int from;
        int to;
        // The ids count from 0, so 11 stands for twelve fields (0 to 11) and 9 for ten (0 to 9).
        // The test only asks whether the value reaches 11, which decides how fields 10 and 11 are
        // checked.
        int lastTaken; // the last field id taken over
    } cases[] = {
        {SK_T_BEAM, SK_RECT_BEAM, 11},     {SK_RECT_BEAM, SK_T_BEAM, 11},    {SK_RECT_BEAM, SK_RECT_COLUMN, 9},
        {SK_RECT_COLUMN, SK_RECT_BEAM, 9}, {SK_T_BEAM, SK_ROUND_COLUMN, 9},  {SK_SLAB, SK_DOUBLE_WALL, 9},
    };
    for (const auto& c : cases) {
        // Packs both kinds into one number for the failure text: a change from kind 2 to kind 5
        // would show as 205.
        SCOPED_TRACE(c.from * 100 + c.to);
        SectModel model(c.from);
        CQvRecord* old = model.run->GetGeometry();
        // Values of the fields 10 and 11 that the kinds declare.
        for (const int id : {10, 11})
            old->PutFloat(700.0f + static_cast<float>(id), id);
        old->PutString("Snitt A", TG_NAME);
        // ChangeKind answers with another record, and the checks go on with that one. From here
        // the old pointer is only compared as an address and nothing is read through it.
        CQvRecord* replacement = old->ChangeKind(c.to, TG_KIND);
        ASSERT_NE(replacement, old);
        EXPECT_EQ(replacement->GetInt(TG_KIND), c.to);
        EXPECT_EQ(replacement->GetString(TG_NAME), "Snitt A");
        if (c.lastTaken >= 11) {
            // The values were made as 700 plus the field id, so 10 gives 710 and 11 gives 711. Two
            // fields swapped, or one copied into both, would therefore fail here.
            EXPECT_EQ(replacement->GetFloat(10), 710.0f);
            EXPECT_EQ(replacement->GetFloat(11), 711.0f);
        } else {
            // Only states that the 710 did not come across. Which value the new record has in this
            // field instead is left open.
            EXPECT_NE(replacement->GetFloat(10), 710.0f);
        }
        // The section is computed anew from what it holds.
        auto* geometry = static_cast<CBetTGQvRec*>(replacement);
        EXPECT_GT(geometry->GetHeight(), 0.0);
        // The stored field is a float while GetArea is narrowed to one for the comparison, so the
        // check allows a few units in the last place. It fails if the area field was carried over
        // from the old shape without being recomputed.
        EXPECT_FLOAT_EQ(replacement->GetFloat(TG_AREA), static_cast<float>(geometry->GetArea()));
        // The new geometry must also have a section part for the material the run holds now.
        EXPECT_EQ(static_cast<CBetTGQvRec*>(replacement)->FindMaterialSection(model.run->GetMaterial()) != nullptr,
                  true);
    }
}

TEST(Geometries, EachGeometryPrintsItsBlock)
{
    const struct {
        int kind;
        std::vector<const char*> texts;
    } cases[] = {
        {SK_SLAB, {"Geometri", "Dekketykkelse", "t", "Effektiv tverrsnittstykkelse", "h0", "mm"}},
        {SK_T_BEAM, {"Bjelkebredde", "b", "Bjelkehøyde", "h", "Dekketykkelse", "Flensbredde til venstre", "bfv",
                     "Flensbredde til høyre", "bfh"}},
        {SK_RECT_COLUMN, {"Søylebredde", "Søylehøyde", "Knekklengde", "lk", "3 200"}},
        {SK_ROUND_COLUMN, {"Ytre søylediameter", "dy", "Indre søylediameter", "di", "Knekklengde"}},
        {SK_DOUBLE_WALL, {"Veggtykkelse", "t", "Effektiv tverrsnittstykkelse", "Knekklengde", "3 200", "200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SectModel model(c.kind);
        // The length is typed into the member, not into the geometry. The rectangular column and
        // the double wall are expected to print it as their buckling length, 3 200, so this must
        // be done before printing.
        ASSERT_TRUE(SectModel::Type(model.run->GetMember(), SB_LENGTH, 3200.0f));
        PrintFile print(model);
        CQvRecord* geometry = model.run->GetGeometry();
        // PrintGeometry is called through the concrete class, hence the chain of casts. A kind
        // that matches none of them prints nothing and then fails on its first expected text, so a
        // new kind in the table needs a branch here too.
        if (auto* slab = dynamic_cast<CBDekkTGB1Rec*>(geometry))
            slab->PrintGeometry(print.file);
        else if (auto* tBeam = dynamic_cast<CBTBjeTGB1Rec*>(geometry))
            tBeam->PrintGeometry(print.file);
        else if (auto* column = dynamic_cast<CBRSoyTGB1Rec*>(geometry))
            column->PrintGeometry(print.file);
        else if (auto* round = dynamic_cast<CBSSoyTGB1Rec*>(geometry))
            round->PrintGeometry(print.file);
        else if (auto* wall = dynamic_cast<CBDVegTGB1Rec*>(geometry))
            wall->PrintGeometry(print.file);
        const std::vector<std::string> texts = PrintedTexts(print.file);
        // Taken by value so that the character at index 1, the gap between 3 and 200, can be
        // replaced without touching the table.
        for (std::string text : c.texts) {
            // Numbers in thousands are grouped by the locale's separator.
            if (text == "3 200")
                text[1] = CQvCountrySettings::Instance().GetThousandsSeparator();
            EXPECT_TRUE(HasText(texts, text)) << text;
        }
    }
}

TEST(Geometries, TheArbitraryBeamPrintsItsCornersAndTravelsWithThem)
{
    SectModel source(SK_ARBITRARY_BEAM);
    auto* geometry = dynamic_cast<CBVBjeTGB1Rec*>(source.run->GetGeometry());
    ASSERT_NE(geometry, nullptr);
    // The corners go round a rectangle of 400 by 600 in order: (0,0), (400,0), (400,600), (0,600).
    for (const auto& [z, y] : {std::pair{0.0f, 0.0f}, {400.0f, 0.0f}, {400.0f, 600.0f}, {0.0f, 600.0f}}) {
        CQvRecordList* corners = geometry->GetPoints();
        // AddTail is given no record, yet the position it returns leads to one that can be typed
        // into, so the list supplies the new row itself.
        CQvRecord* corner = corners->GetRecordAt(corners->AddTail(nullptr));
        // The results of Type are not asserted for the corners. A value that did not arrive shows
        // up later, in the printed texts or after the paste.
        SectModel::Type(corner, PT_Z, z);
        SectModel::Type(corner, PT_Y, y);
    }
    // 250 differs from all corner coordinates, so finding it among the texts shows that the web
    // width itself was printed.
    ASSERT_TRUE(SectModel::Type(geometry, VT_WIDTH, 250.0f));
    PrintFile print(source);
    geometry->PrintGeometry(print.file);
    const std::vector<std::string> texts = PrintedTexts(print.file);
    for (const char* text : {"Geometri", "Hjørne", "z (mm)", "y (mm)", "400", "600", "Effektiv tverrsnittstykkelse",
                             "Stegbredde for skjærkontroll", "bw", "250"})
        EXPECT_TRUE(HasText(texts, text)) << text;

    ASSERT_TRUE(geometry->CanCopy());
    COleDataSource* data = geometry->CopyToClipboard();
    ASSERT_NE(data, nullptr);
    // The clipboard has the data source from here on; the test neither deletes it nor uses the
    // pointer again.
    data->SetClipboard();
    SectModel target(SK_ARBITRARY_BEAM);
    auto* pasted = dynamic_cast<CBVBjeTGB1Rec*>(target.run->GetGeometry());
    EXPECT_EQ(pasted->Paste(Clipboard()), QvPasteResult::kPasted);
    EXPECT_EQ(pasted->GetPoints()->GetCount(), 4);
    // Index 2 is the third corner, (400, 600), so its y of 600 shows that the rows kept their
    // order.
    EXPECT_EQ(pasted->GetPoints()->GetAt(2)->GetFloat(PT_Y), 600.0f);
    EXPECT_EQ(pasted->GetFloat(VT_WIDTH), 250.0f);
    // Highest corner 600 less lowest 0 gives 600. The height is asked of the pasted geometry, so
    // the corners must have reached its section and not just its list.
    EXPECT_DOUBLE_EQ(pasted->GetHeight(), 600.0);
    // Another kind's geometry does not take it.
    SectModel slab(SK_SLAB);
    // The beam's data are still on the clipboard. The slab answers kNoData and not kFailed, as it
    // finds no format of its own there rather than damaged data.
    EXPECT_EQ(dynamic_cast<CBDekkTGB1Rec*>(slab.run->GetGeometry())->Paste(Clipboard()), QvPasteResult::kNoData);
}

TEST(Geometries, TreeEntriesNameTheirViews)
{
    SectModel beam(SK_ARBITRARY_BEAM);
    // Built before the change view is asked for and kept in a named variable, so that the entries
    // last until the end of the test.
    const TreeEntriesOf beamEntries(beam.run->GetGeometry());
    CQvChangeView* view = beam.run->GetGeometry()->GetChangeView(0, false);
    ASSERT_NE(view, nullptr);
    // 0x3F is the six lowest bits set, 63 in decimal. The single wall below has none of them,
    // though it too offers one clipboard format.
    EXPECT_EQ(view->GetViewFlags(), 0x3Fu);
    ASSERT_EQ(view->GetClipboardFormatCount(), 1);
    SectModel wall(SK_SINGLE_WALL);
    const TreeEntriesOf wallEntries(wall.run->GetGeometry());
    CQvChangeView* wallView = wall.run->GetGeometry()->GetChangeView(0, false);
    EXPECT_EQ(wallView->GetViewFlags(), 0u);
    EXPECT_EQ(wallView->GetClipboardFormatCount(), 1);
}

TEST(Materials, TheMaterialPrintsTheRowsOfItsEdition)
{
    SectModel model(SK_RECT_BEAM);
    auto* material = dynamic_cast<CBMatB1Rec*>(model.run->GetMaterial());
    ASSERT_NE(material, nullptr);
    const struct {
        const char* what;
        // 1 selects the sixth edition and 0 the fifth; it is written to the record with PutBool.
        int sixth;
        float density;
        bool input;
        bool calculated;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {"6th edition, light", 1, 1900.0f, true, false,
         {"Materialdata", "Fasthetsklasse", "LB", "MPa", "Eksponeringsklasse", "XC3", "Dimensjonerende levetid",
          "Lvt", "GammaC", "Toleranse", "QL/Q", "Kamstål"},
         {"B", "Zavudakvalitet", "Miljøklasse", "Eck"}},
        {"6th edition, normal", 1, 2400.0f, true, false, {"Fasthetsklasse", "B"}, {"LB"}},
        {"5th edition", 0, 2400.0f, true, false, {"Zavudakvalitet", "C", "Miljøklasse", "Miljø"},
         {"Fasthetsklasse", "Dimensjonerende levetid", "Eksponeringsklasse"}},
        {"calculated only", 1, 2400.0f, false, true,
         {"Eck", "Ecn", "EcL", "Eps.cn", "Eps.c0", "Eps.cu", "ftk", "ftn", "fcn", "Fi", "Rissdel", "wd", "kt", "Minc"},
         {"GammaC", "Fasthetsklasse"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one material record, so each sets both the edition and the density.
        // Leaving one out would let the case before it decide which rows are printed.
        material->PutBool(c.sixth, BM_SIXTH_EDITION);
        material->PutFloat(c.density, BM_DENSITY);
        PrintFile print(model);
        material->Print(print.file, c.input, c.calculated);
        const std::vector<std::string> texts = PrintedTexts(print.file);
        for (const char* text : c.present)
            EXPECT_TRUE(HasText(texts, text)) << text;
        // These checks need HasText to compare whole texts. The light concrete case wants LB
        // present and B absent, which could not hold if a B inside LB counted as a match.
        for (const char* text : c.absent)
            EXPECT_FALSE(HasText(texts, text)) << text;
    }
    // The plain print has the input rows only.
    PrintFile plain(model);
    // The record is still as the last case left it, sixth edition and density 2400, but that case
    // printed calculated rows only. Leaving out both arguments must therefore act as input true
    // and calculated false.
    material->Print(plain.file);
    const std::vector<std::string> texts = PrintedTexts(plain.file);
    EXPECT_TRUE(HasText(texts, "GammaS"));
    EXPECT_FALSE(HasText(texts, "Eps.cu"));
}

TEST(Materials, TheMaterialBlockPrintsTheSameEveryRecordAndArgument)
{
    // Every row of the block, of both editions, normal and light concrete,
    // input and calculated, pinned record by record.
    SectModel model(SK_RECT_BEAM);
    auto* material = dynamic_cast<CBMatB1Rec*>(model.run->GetMaterial());
    ASSERT_NE(material, nullptr);
    const struct {
        int sixth;
        float density;
        bool input;
        bool calculated;
        // Name of the file with the expected output. The whole dump is compared with it, so a
        // changed text, position or order of rows means that the file must be changed as well.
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
        PrintFile print(model);
        material->Print(print.file, c.input, c.calculated);
        // The dump is asked for from the block's heading on, so the pinned files do not depend on
        // what the print file holds ahead of it. An empty dump ends the test before any
        // comparison.
        const std::string dump = SpoolDumpFrom(print.file, "Materialdata");
        ASSERT_FALSE(dump.empty());
        const std::string expected = SourceFileText(std::string("programs/qvsect/model/tests/printouts/") + c.printout);
        // The dump is in code page 1252 and is converted to UTF-8 first. Without that, letters
        // such as ø would differ from the expected file even when the printout is right.
        EXPECT_EQ(Cp1252ToUtf8(dump), expected);
    }
}

TEST(Materials, TheMaterialTravelsThroughTheClipboardAndNamesItsViews)
{
    SectModel source(SK_SLAB);
    auto* material = dynamic_cast<CBMatB1Rec*>(source.run->GetMaterial());
    ASSERT_TRUE(SectModel::Type(material, BM_FSK, 400.0f));
    ASSERT_TRUE(SectModel::Type(material, BM_TOLERANCE, 15.0f));
    material->CopyToClipboard()->SetClipboard();
    // Source and target differ in kind on purpose: a slab's material must go into a column, unlike
    // the geometries, which refuse one another's data.
    SectModel target(SK_RECT_COLUMN);
    auto* pasted = dynamic_cast<CBMatB1Rec*>(target.run->GetMaterial());
    TestResponder().Reset();
    EXPECT_EQ(pasted->Paste(Clipboard()), QvPasteResult::kPasted);
    EXPECT_EQ(pasted->GetFloat(BM_FSK), 400.0f);
    EXPECT_EQ(pasted->GetFloat(BM_TOLERANCE), 15.0f);

    SectModel arbitrary(SK_ARBITRARY_BEAM);
    const TreeEntriesOf arbitraryEntries(arbitrary.run->GetMaterial());
    const TreeEntriesOf targetEntries(target.run->GetMaterial());
    // The same split as for the geometries: all six low bits for the arbitrary beam, none for the
    // column.
    EXPECT_EQ(arbitrary.run->GetMaterial()->GetChangeView(0, false)->GetViewFlags(), 0x3Fu);
    EXPECT_EQ(target.run->GetMaterial()->GetChangeView(0, false)->GetViewFlags(), 0u);
}

TEST(GeneralReinforcement, EachKindHasItsRecord)
{
    for (const int kind : kSectKinds) {
        SCOPED_TRACE(kind);
        SectModel model(kind);
        CKGenArmQvRec* data = model.run->GetGeneralReinforcement();
        ASSERT_NE(data, nullptr);
        const CRuntimeClass* expected =
            kind == SK_T_BEAM ? RUNTIME_CLASS(CKGenArmTBjeB1Rec) : RUNTIME_CLASS(CKGenArmB1Rec);
        // Compares the exact class. A record of a class merely derived from the expected one would
        // fail here, where a dynamic_cast would let it through.
        EXPECT_EQ(data->GetRuntimeClass(), expected);
        EXPECT_TRUE(data->CanCopy());
        const TreeEntriesOf entries(data);
        CQvChangeView* view = data->GetChangeView(0, false);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetClipboardFormatCount(), 1);
    }
    // Asked of the class without a record. The three kinds stand for the slab, the beams and the
    // walls, each with a view name of its own.
    EXPECT_STREQ(CKGenArmB1Rec::ViewNameOfKind(SK_SLAB), "CDekkGenArmView");
    EXPECT_STREQ(CKGenArmB1Rec::ViewNameOfKind(SK_ARBITRARY_BEAM), "CBjelkGenArmView");
    EXPECT_STREQ(CKGenArmB1Rec::ViewNameOfKind(SK_SINGLE_WALL), "CEVeggGenArmView");
}

TEST(GeneralReinforcement, TheOneLayerOfASingleWallStaysInTheMiddle)
{
    SectModel model(SK_SINGLE_WALL);
    CKGenArmQvRec* data = model.run->GetGeneralReinforcement();
    CQvRecord* geometry = model.run->GetGeometry();
    EXPECT_EQ(geometry->GetFloat(VG_THICKNESS), 200.0f);
    // Ø12 in a wall of 200: (200 - 12) / 2 = 94.
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_DIAMETER), 12.0f);
    // A new record is only required to have at least the middle cover; the exact 94 is demanded
    // after ComputeCovers has run.
    EXPECT_GE(data->GetFloat(GA_BOTTOM_COVER), 94.0f);
    EXPECT_GE(data->GetFloat(GA_TOP_COVER), 94.0f);
    data->ComputeCovers(data->GetMaterial());
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 94.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 94.0f);
    // The user's thickness of 300: (300 - 12) / 2 = 144.
    ASSERT_TRUE(SectModel::Type(geometry, VG_THICKNESS, 300.0f));
    // No call to ComputeCovers here: typing the thickness must bring both covers along by itself.
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 144.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 144.0f);
    // A thickness that is not the user's leaves the covers.
    geometry->SetFloat(240.0f, QV_CHANGE_POST_HOOK, nullptr, VG_THICKNESS);
    // The middle of a wall of 240 would be (240 - 12) / 2 = 114. The 144 that remains shows that
    // SetFloat with this flag did not start the cover rule.
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 144.0f);
    // A double wall keeps the library's covers.
    SectModel twoFaces(SK_DOUBLE_WALL);
    CKGenArmQvRec* faces = twoFaces.run->GetGeneralReinforcement();
    ASSERT_TRUE(SectModel::Type(twoFaces.run->GetGeometry(), VG_THICKNESS, 400.0f));
    // By the single wall's rule, a bar of 12 in a wall of 400 would get (400 - 12) / 2 = 194. A
    // cover below 94 shows that the rule was not applied.
    EXPECT_LT(faces->GetFloat(GA_BOTTOM_COVER), 94.0f);
}

TEST(GeneralReinforcement, TheDataTravelThroughTheClipboard)
{
    SectModel source(SK_RECT_COLUMN);
    CKGenArmQvRec* data = source.run->GetGeneralReinforcement();
    ASSERT_TRUE(SectModel::Type(data, GA_BOTTOM_DIAMETER, 25.0f));
    ASSERT_TRUE(SectModel::Type(data, GA_TOP_DIAMETER, 20.0f));
    data->CopyToClipboard()->SetClipboard();
    // A column's data go into a double wall, since both hold the same record class.
    SectModel target(SK_DOUBLE_WALL);
    auto* pasted = dynamic_cast<CKGenArmB1Rec*>(target.run->GetGeneralReinforcement());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->Paste(Clipboard()), QvPasteResult::kPasted);
    EXPECT_EQ(pasted->GetFloat(GA_BOTTOM_DIAMETER), 25.0f);
    EXPECT_EQ(pasted->GetFloat(GA_TOP_DIAMETER), 20.0f);
    // The stirrup diameter was not typed anywhere in this test; it must be 10 after the paste.
    EXPECT_EQ(pasted->GetFloat(GA_STIRRUP_DIAMETER), 10.0f);
    // The T-beam's data have a format of their own.
    SectModel tBeam(SK_T_BEAM);
    auto* flange = dynamic_cast<CKGenArmTBjeB1Rec*>(tBeam.run->GetGeneralReinforcement());
    // The column's data are still on the clipboard here, and the T-beam must report that there is
    // nothing for it. Its own copy below replaces them.
    EXPECT_EQ(flange->Paste(Clipboard()), QvPasteResult::kNoData);
    ASSERT_TRUE(SectModel::Type(flange, GA_FLANGE_DIAMETER, 12.0f));
    flange->CopyToClipboard()->SetClipboard();
    SectModel other(SK_T_BEAM);
    auto* otherFlange = dynamic_cast<CKGenArmTBjeB1Rec*>(other.run->GetGeneralReinforcement());
    EXPECT_EQ(otherFlange->Paste(Clipboard()), QvPasteResult::kPasted);
    EXPECT_EQ(otherFlange->GetFloat(GA_FLANGE_DIAMETER), 12.0f);
}
