// The reinforcement of a section: the list classes of each element kind,
// the layouts of the groups (spacing in slabs and walls, number of bars in
// the other kinds) and of the stirrups, the printed tables with their
// titles, and the whole set of a kind through the clipboard.
#include "SectModel.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/Clipboard.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/model/CBTArmBB1Info.h"
#include "programs/qvsect/model/CBTArmBB1List.h"
#include "programs/qvsect/model/CBTArmSB1Info.h"
#include "programs/qvsect/model/CBTArmSB1List.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Compared character for character with the one message a failed paste shows, so a change in the
// wording must be made here too.
constexpr LPCTSTR kPasteFailed = "Dette gikk til @&* @@£$!";

struct ListCase {
    int kind;
    CRuntimeClass* listClass;
    // Name of the clipboard format. Lists exchange their sets only when these names are equal, so
    // each must match to the letter.
    const char* format;
    // True where the bars are given by their spacing (cc), false where they are given by their
    // number (n).
    bool spacing;
};

std::vector<ListCase> ListCases()
{
    // The three beam kinds share one list class and one format, which is why a rectangular beam's
    // set can be pasted into a T-beam. The slab, the two columns and the two walls each have their
    // own.
    return {
        {SK_SLAB, RUNTIME_CLASS(CBTArmDekkeList), "VRKS2 Ruvoze StrekkArmering Dekke", true},
        {SK_RECT_BEAM, RUNTIME_CLASS(CBTArmBjelkeList), "VRKS2 Ruvoze StrekkArmering Bjelke", false},
        {SK_T_BEAM, RUNTIME_CLASS(CBTArmBjelkeList), "VRKS2 Ruvoze StrekkArmering Bjelke", false},
        {SK_ARBITRARY_BEAM, RUNTIME_CLASS(CBTArmBjelkeList), "VRKS2 Ruvoze StrekkArmering Bjelke", false},
        {SK_RECT_COLUMN, RUNTIME_CLASS(CBTArmRSoylList), "VRKS2 Ruvoze StrekkArmering Rekt Soyle", false},
        {SK_ROUND_COLUMN, RUNTIME_CLASS(CBTArmSSoylList), "VRKS2 Ruvoze StrekkArmering Sirk Soyle", false},
        {SK_DOUBLE_WALL, RUNTIME_CLASS(CBTArmDVeggList), "VRKS Ruvoze Strekkarmering Dobbel Vegg", true},
        {SK_SINGLE_WALL, RUNTIME_CLASS(CBTArmEVeggList), "VRKS Ruvoze Strekkarmering Enkel Vegg", true},
    };
}

int MainList(int kind)
{
    // A round column has a single list of bars, while the other kinds are represented by their
    // bottom list. The casts bring constants from two families of list types to int, so that both
    // branches have the same type.
    return kind == SK_ROUND_COLUMN ? static_cast<int>(CP_LIST_GIVEN_BARS) : static_cast<int>(CM_LIST_GIVEN_BOTTOM);
}

// A print file of the model, open in memory.
struct PrintFile {
    explicit PrintFile(SectModel& model)
    {
        // The run record comes before Open. Printing functions that are given nothing but the file
        // have only this record to find the section by.
        file.SetRunRecord(model.run);
        EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    }
    CVrkPrintFile file;
};

// The groups of a list as text: diameter, spacing, bars and cover.
CString Groups(const CQvRecordList* list)
{
    CString text;
    // A null list gives an empty text, just as a list without groups does, so callers need not
    // check that the kind has the list.
    for (int i = 0; list && i < list->GetCount(); ++i) {
        const CQvRecord* group = list->GetAt(i);
        CString line;
        // Bars and bundle are two separate numbers. "12/150/0/1/40;" is diameter 12, spacing 150,
        // no bar count, bundle 1 and cover 40. Values are rounded to whole numbers, so smaller
        // differences do not show in a comparison.
        line.Format("%.0f/%.0f/%d/%d/%.0f;", group->GetFloat(BA_DIAMETER), group->GetFloat(BA_SPACING),
                    group->GetInt(BA_BARS), group->GetInt(BA_BUNDLE), group->GetFloat(BA_COVER));
        text += line;
    }
    return text;
}

// Puts raw bytes on the clipboard under a format name, past the lists' own copying, so that a test
// can offer damaged data.
void PutPayload(const char* format, const std::vector<BYTE>& bytes)
{
    CSharedFile file;
    // Without bytes there is nothing to write, and data() may be null. The format is still put on
    // the clipboard, so the reader meets an empty set and not a missing one.
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    auto* data = new COleDataSource;
    // Detach hands the memory over from the file to the data source, which in turn goes to the
    // clipboard below; nothing is released here.
    data->CacheGlobalData(static_cast<CLIPFORMAT>(QvClipboardFormat(format)), file.Detach());
    data->SetClipboard();
}

std::vector<BYTE> Payload(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    // The archive buffers its output, so it must be closed before the bytes are taken. Otherwise
    // the last of them could be missing from the result.
    ar.Close();
    return file.Detach();
}

COleDataObject Clipboard()
{
    COleDataObject data;
    // EXPECT, because a fatal assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

} // namespace

TEST(ReinforcementLists, EachKindHasItsListsAndLayouts)
{
    for (const ListCase& c : ListCases()) {
        SCOPED_TRACE(c.kind);
        SectModel model(c.kind);
        CQvRecordList* main = model.List(MainList(c.kind));
        ASSERT_NE(main, nullptr);
        // The exact class is required, since the list classes of the kinds share the base
        // CBTArmSB1List that is cast to next.
        EXPECT_EQ(main->GetRuntimeClass(), c.listClass);
        auto* groups = dynamic_cast<CBTArmSB1List*>(main);
        ASSERT_NE(groups, nullptr);
        EXPECT_STREQ(groups->GetFormatName(), c.format);
        if (HasStirrups(c.kind)) {
            EXPECT_NE(dynamic_cast<CBTArmBB1List*>(model.List(CM_LIST_GIVEN_STIRRUPS)), nullptr);
        }
        if (c.kind == SK_T_BEAM) {
            EXPECT_NE(dynamic_cast<CBTArmFlensList*>(model.List(CM_LIST_GIVEN_FLANGE)), nullptr);
        }
        // Required groups are designed lists of their own.
        const int required = c.kind == SK_ROUND_COLUMN ? static_cast<int>(CP_LIST_REQUIRED_BARS)
                                                       : static_cast<int>(CM_LIST_REQUIRED_BOTTOM);
        // The class of the required groups is compared by its name, as text, and is the same for
        // all kinds.
        EXPECT_EQ(model.List(required)
                      ->GetRuntimeClass()
                      ->m_lpszClassName,
                  CString("CBTArmNodvStrekk"));

        // The layout shows cc in slabs and walls, n elsewhere.
        CBTArmSB1Info layout;
        // The list is looked up from its type id in the run, and the kind decides whether the
        // layout gets a spacing or a number column.
        layout.SetSource(MainList(c.kind), c.kind, model.run);
        EXPECT_EQ(layout.GetSource(), main);
        EXPECT_EQ(layout.ShowsSpacing(), c.spacing);
        // Diameter, bundle and cover are in every layout, and either spacing or number is the
        // fourth. The check that the other one of that pair is absent completes this.
        EXPECT_EQ(layout.GetColumnCount(), 4);
        EXPECT_EQ(layout.GetFieldIdOfColumn(c.spacing ? BA_SPACING : BA_BARS), c.spacing ? BA_SPACING : BA_BARS);
        EXPECT_EQ(layout.FindColumn(c.spacing ? BA_BARS : BA_SPACING), nullptr);
        for (const int column : {BA_DIAMETER, BA_BUNDLE, BA_COVER})
            EXPECT_EQ(layout.GetFieldIdOfColumn(column), column);
        // Another list of the section has no columns.
        layout.SetSource(ST_LIST_CAPACITY_SECTIONS, c.kind, model.run);
        // The same layout object is reused, so its four columns from before must be gone and not
        // just left unfilled.
        EXPECT_EQ(layout.GetColumnCount(), 0);

        // The tree entry names the reinforcement drawing and the format.
        const TreeEntriesOf entries(groups);
        // Index 1 is the entry with flags 2; the entry at index 0 of the same list has none, as
        // checked last.
        CQvChangeView* entry = groups->GetChangeView(1, false);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetFlags(), 2u);
        ASSERT_EQ(entry->GetClipboardFormatCount(), 1);
        EXPECT_EQ(entry->GetClipboardFormat(0), QvClipboardFormat(c.format));
        EXPECT_EQ(groups->GetChangeView(0, false)->GetFlags(), 0u);
    }
}

TEST(ReinforcementLists, TheStirrupLayoutShowsTheFirstStirrup)
{
    SectModel model(SK_RECT_COLUMN);
    CBTArmBB1Info layout;
    layout.SetMainSource(model.run);
    CQvRecord* stirrup = model.List(CM_LIST_GIVEN_STIRRUPS)->GetAt(0);
    ASSERT_NE(stirrup, nullptr);
    // The source is the stirrup record itself, not the list that holds it.
    EXPECT_EQ(layout.GetSource(), stirrup);
    // Typed after the layout was given its source, so the cell read below shows that the layout
    // reads the record and not values taken earlier.
    ASSERT_TRUE(SectModel::Type(stirrup, BQ_SPACING, 175.0f));
    float spacing = 0.0f;
    ASSERT_TRUE(layout.GetFloatCell(spacing, BQ_SPACING, 0));
    EXPECT_EQ(spacing, 175.0f);
    // A slab has none.
    SectModel slab(SK_SLAB);
    CBTArmBB1Info none;
    none.SetMainSource(slab.run);
    EXPECT_EQ(none.GetSource(), nullptr);
}

TEST(ReinforcementLists, PrintedTablesAreTitledByListAndKind)
{
    const struct {
        int kind;
        int typeId;
        const char* title; // empty: none
        const char* countHead;
    } cases[] = {
        {SK_SLAB, CM_LIST_GIVEN_BOTTOM, "Dekkearmering i underkant", "cc (mm)"},
        {SK_SLAB, CM_LIST_GIVEN_TOP, "Dekkearmering i overkant", "cc (mm)"},
        {SK_ARBITRARY_BEAM, CM_LIST_GIVEN_BOTTOM, "Bjelkearmering i underkant", "n (stk)"},
        {SK_T_BEAM, CM_LIST_GIVEN_TOP, "Bjelkearmering i overkant", "n (stk)"},
        {SK_T_BEAM, CM_LIST_GIVEN_FLANGE, "Flensarmering", "n (stk)"},
        {SK_RECT_COLUMN, CM_LIST_GIVEN_BOTTOM, "Søylearmering i venstre kant", "n (stk)"},
        {SK_RECT_COLUMN, CM_LIST_GIVEN_TOP, "Søylearmering i høyre kant", "n (stk)"},
        {SK_ROUND_COLUMN, CP_LIST_GIVEN_BARS, "Sirkulær søylearmering", "n (stk)"},
        {SK_DOUBLE_WALL, CM_LIST_GIVEN_BOTTOM, "Veggarmering i venstre kant", "cc (mm)"},
        {SK_DOUBLE_WALL, CM_LIST_GIVEN_TOP, "Veggarmering i høyre kant", "cc (mm)"},
        {SK_SINGLE_WALL, CM_LIST_GIVEN_BOTTOM, "Veggarmering i senter vegg", "cc (mm)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        SectModel model(c.kind);
        // The cover of 50 differs from the diameter 20, the spacing 150 and the count 4, so the
        // text 50 found later can only come from the cover among these.
        model.AddGroup(c.typeId, 20.0f, CountsBySpacing(c.kind) ? 150.0f : 4.0f, 50.0f);
        PrintFile print(model);
        CBTArmSB1Info layout;
        CBTArmSB1List::PrintReinforcementGroups(c.typeId, c.kind, print.file, layout);
        // The block of the two faces ends with the second face.
        const bool closes = c.typeId != CM_LIST_GIVEN_BOTTOM || c.kind == SK_SINGLE_WALL;
        // The second face gets its own layout, so the first one is left as the first call set it
        // up.
        CBTArmSB1Info second;
        if (!closes)
            CBTArmSB1List::PrintReinforcementGroups(CM_LIST_GIVEN_TOP, c.kind, print.file, second);
        const std::vector<std::string> texts = PrintedTexts(print.file);
        EXPECT_TRUE(HasText(texts, c.title));
        EXPECT_TRUE(HasText(texts, "Arm.grp."));
        EXPECT_TRUE(HasText(texts, "Ø (mm)"));
        EXPECT_TRUE(HasText(texts, c.countHead));
        // The head of the other way of counting must be missing. The std::string makes this a
        // comparison of characters; two plain char pointers would be compared as addresses.
        EXPECT_FALSE(HasText(texts, c.countHead == std::string("cc (mm)") ? "n (stk)" : "cc (mm)"));
        EXPECT_TRUE(HasText(texts, "n/b (stk)"));
        EXPECT_TRUE(HasText(texts, "c (mm)"));
        EXPECT_TRUE(HasText(texts, "50"));
    }
    // The lists print without a title in a kind they do not belong to.
    EXPECT_EQ(CBTArmSB1List::GetGroupTableTitle(CM_LIST_GIVEN_TOP, SK_SINGLE_WALL), 0u);
    EXPECT_EQ(CBTArmSB1List::GetGroupTableTitle(CM_LIST_GIVEN_STIRRUPS, SK_RECT_BEAM), 0u);
}

TEST(ReinforcementLists, StirrupsPrintAsABlock)
{
    SectModel model(SK_RECT_BEAM);
    CQvRecord* stirrup = model.List(CM_LIST_GIVEN_STIRRUPS)->GetAt(0);
    ASSERT_TRUE(SectModel::Type(stirrup, BQ_SPACING, 175.0f));
    PrintFile print(model);
    // The function is given only the print file, so it must find the stirrup through the run
    // record set there.
    CBTArmBB1List::PrintStirrups(print.file);
    const std::vector<std::string> texts = PrintedTexts(print.file);
    for (const char* text : {"Bøylearmering", "Diameter for bøyler", "Øb", "Overdekning for bøyler", "cb",
                             "Senteravstand for bøyler", "ccb", "mm", "175"})
        EXPECT_TRUE(HasText(texts, text)) << text;
}

TEST(ReinforcementLists, TheSetOfADoubleWallGoesIntoAnotherDoubleWallButNotIntoASlab)
{
    SectModel source(SK_DOUBLE_WALL);
    source.AddGroup(CM_LIST_GIVEN_BOTTOM, 12.0f, 150.0f, 40.0f);
    source.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 300.0f, 55.0f);
    source.AddGroup(CM_LIST_GIVEN_TOP, 16.0f, 200.0f, 45.0f);
    // Copying from the top list must still take both faces along, and the paste below goes through
    // the target's bottom list. The set does not depend on which of its lists is used.
    auto* list = dynamic_cast<CBTArmSB1List*>(source.List(CM_LIST_GIVEN_TOP));
    ASSERT_NE(list, nullptr);
    COleDataSource* data = list->CopyToClipboard();
    ASSERT_NE(data, nullptr);
    data->SetClipboard();

    SectModel target(SK_DOUBLE_WALL);
    // A group that the paste must replace. If the pasted groups were only added, the top list
    // would have two and the comparison with the source would fail.
    target.AddGroup(CM_LIST_GIVEN_TOP, 25.0f, 100.0f, 60.0f);
    auto* targetList = dynamic_cast<CBTArmSB1List*>(target.List(CM_LIST_GIVEN_BOTTOM));
    const CString before = Groups(target.List(CM_LIST_GIVEN_BOTTOM)) + "|" + Groups(target.List(CM_LIST_GIVEN_TOP));
    TestResponder().Reset();
    EXPECT_EQ(targetList->Paste(Clipboard()), QvPasteResult::kPasted);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(Groups(target.List(CM_LIST_GIVEN_BOTTOM)), Groups(source.List(CM_LIST_GIVEN_BOTTOM)));
    EXPECT_EQ(Groups(target.List(CM_LIST_GIVEN_TOP)), Groups(source.List(CM_LIST_GIVEN_TOP)));
    // The comparisons above would also hold if both sides were empty; the literal text rules that
    // out.
    EXPECT_EQ(Groups(target.List(CM_LIST_GIVEN_BOTTOM)), "12/150/0/1/40;10/300/0/1/55;");
    // One undoable action.
    EXPECT_EQ(target.doc.GetUndoList()->GetUndoCount(), 1);
    // A single undo must bring both faces back, including the group of diameter 25 that was there
    // before.
    target.doc.GetUndoList()->Undo();
    EXPECT_EQ(Groups(target.List(CM_LIST_GIVEN_BOTTOM)) + "|" + Groups(target.List(CM_LIST_GIVEN_TOP)), before);

    // A slab's list does not take a wall's set.
    SectModel slab(SK_SLAB);
    slab.AddGroup(CM_LIST_GIVEN_BOTTOM, 12.0f, 200.0f, 30.0f);
    const CString slabBefore = Groups(slab.List(CM_LIST_GIVEN_BOTTOM));
    auto* slabList = dynamic_cast<CBTArmSB1List*>(slab.List(CM_LIST_GIVEN_BOTTOM));
    EXPECT_EQ(slabList->Paste(Clipboard()), QvPasteResult::kNoData);
    EXPECT_EQ(Groups(slab.List(CM_LIST_GIVEN_BOTTOM)), slabBefore);
    EXPECT_EQ(Groups(slab.List(CM_LIST_GIVEN_TOP)), "");
    // A missing format is answered without a message, unlike damaged data. The responder has not
    // been reset since before the first paste, so this covers both.
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(ReinforcementLists, TheSetOfABeamCarriesItsStirrups)
{
    SectModel source(SK_RECT_BEAM);
    source.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 4.0f, 45.0f);
    source.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 2.0f, 45.0f);
    CQvRecord* stirrup = source.List(CM_LIST_GIVEN_STIRRUPS)->GetAt(0);
    SectModel::Type(stirrup, BQ_DIAMETER, 8.0f);
    SectModel::Type(stirrup, BQ_SPACING, 150.0f);
    // Copied from the bottom list and later pasted through the top list, so the stirrups have to
    // come along although neither list holds them.
    COleDataSource* copied = dynamic_cast<CBTArmSB1List*>(source.List(CM_LIST_GIVEN_BOTTOM))->CopyToClipboard();
    ASSERT_NE(copied, nullptr);
    copied->SetClipboard();

    SectModel target(SK_T_BEAM);
    EXPECT_EQ(dynamic_cast<CBTArmSB1List*>(target.List(CM_LIST_GIVEN_TOP))->Paste(Clipboard()),
              QvPasteResult::kPasted);
    // The spacing is 0 because beams count bars: 4 of diameter 20, bundle 1, cover 45.
    EXPECT_EQ(Groups(target.List(CM_LIST_GIVEN_BOTTOM)), "20/0/4/1/45;");
    EXPECT_EQ(Groups(target.List(CM_LIST_GIVEN_TOP)), "12/0/2/1/45;");
    // Fetched after the paste and not kept across it, so it is the stirrup the list holds now.
    const CQvRecord* pasted = target.List(CM_LIST_GIVEN_STIRRUPS)->GetAt(0);
    EXPECT_EQ(pasted->GetFloat(BQ_DIAMETER), 8.0f);
    EXPECT_EQ(pasted->GetFloat(BQ_SPACING), 150.0f);
}

TEST(ReinforcementLists, ADamagedSetChangesNothing)
{
    const char* format = "VRKS Ruvoze Strekkarmering Dobbel Vegg";
    // A set whose second face is cut short (the first face reads, and is
    // pasted, before the second fails); a count of 10^9 rows; nothing.
    SectModel source(SK_DOUBLE_WALL);
    source.AddGroup(CM_LIST_GIVEN_BOTTOM, 16.0f, 200.0f, 40.0f);
    source.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 150.0f, 40.0f);
    dynamic_cast<CBTArmSB1List*>(source.List(CM_LIST_GIVEN_BOTTOM))->CopyToClipboard()->SetClipboard();
    std::vector<BYTE> cut = ClipboardBytes(QvClipboardFormat(format));
    // Guards the subtraction below: sizes are unsigned, so taking 3 from a smaller one would wrap
    // round to a huge number.
    ASSERT_GT(cut.size(), 8u);
    cut.resize(cut.size() - 3);
    // Eight bytes in all: a count that fits in an int, followed by a single float. The reader must
    // fail when the rows run out.
    const std::vector<BYTE> huge = Payload([](CArchive& ar) { ar << 1000000000 << 16.0f; });
    for (const auto& payload : {cut, huge, std::vector<BYTE>{}}) {
        // Each payload meets a new double wall with one group in each face, so a change left by
        // one case cannot hide in the next.
        SectModel target(SK_DOUBLE_WALL);
        target.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 250.0f, 35.0f);
        target.AddGroup(CM_LIST_GIVEN_TOP, 10.0f, 250.0f, 35.0f);
        const CString before = Groups(target.List(CM_LIST_GIVEN_BOTTOM)) + "|" + Groups(target.List(CM_LIST_GIVEN_TOP));
        const int undoBefore = target.doc.GetUndoList()->GetUndoCount();
        PutPayload(format, payload);
        TestResponder().Reset();
        auto* list = dynamic_cast<CBTArmSB1List*>(target.List(CM_LIST_GIVEN_BOTTOM));
        EXPECT_EQ(list->Paste(Clipboard()), QvPasteResult::kFailed);
        // Fatal, since the next line reads element 0. It also demands exactly one message for each
        // failed paste.
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, kPasteFailed);
        // With the cut set, the first face has already been replaced when the second fails, so
        // equality here means that it was put back.
        EXPECT_EQ(Groups(target.List(CM_LIST_GIVEN_BOTTOM)) + "|" + Groups(target.List(CM_LIST_GIVEN_TOP)), before);
        // The reverted paste must not leave an undo step behind, or the user could undo something
        // that did not happen.
        EXPECT_EQ(target.doc.GetUndoList()->GetUndoCount(), undoBefore);
    }
}
