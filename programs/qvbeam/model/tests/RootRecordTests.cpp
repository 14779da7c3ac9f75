// The root record of a beam design document: its own lists in their order
// with their faces, its factories of lists, records and administrators by
// record-type id, the files of older and newer data versions, the change of
// the model kind, the automatic recalculation and the proposal of a new
// bar.
#include "BeamModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CQvTverrElem.h"
#include "platform/base/CArchiveException.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvUndoList.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "statics/model/CAppAdministrator.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

// The child lists are collected by walking the root record's own list of lists. Type ids, order,
// ownership and the faces of the bar lists are then compared with what the rest of the model
// expects.
TEST(BeamRootRecord, OwnsItsListsInOrderWithTheirFaces)
{
    BeamModel model;
    std::vector<CQvRecordList*> lists;
    const CObList* children = model.run->GetChildLists();
    for (POSITION pos = children->GetHeadPosition(); pos;)
        lists.push_back(static_cast<CQvRecordList*>(children->GetNext(pos)));
    // At least nine lists must be there, or the iterator arithmetic below would go out of range.
    ASSERT_GE(lists.size(), 9u);
    // Lists that come before the last nine are dropped, so the check does not depend on how many
    // precede them.
    lists.erase(lists.begin(), lists.end() - 9);
    std::vector<int> types;
    for (CQvRecordList* list : lists) {
        EXPECT_TRUE(list->IsOwned());
        EXPECT_EQ(list->GetOwnerRecord(), model.run);
        types.push_back(model.run->GetChildListType(list));
    }
    // The order counts as well as the set: 1327 stands before 1326.
    EXPECT_EQ(types, (std::vector<int>{222, 1324, 1325, 1327, 1326, 331, 1313, 1315, 1316}));

    struct Face {
        CKLArmSKBListe* list;
        int bottom;
        int flange;
    };
    // The face is told by two flags. The flange bars are neither bottom bars nor plain top bars:
    // their bottom flag is 0 like that of the top bars, and the flange flag sets them apart.
    for (const Face& f : {Face{model.run->GetBottomBars(), 1, 0}, Face{model.run->GetTopBars(), 0, 0},
                          Face{model.run->GetFlangeBars(), 0, 1}}) {
        ASSERT_NE(f.list, nullptr);
        EXPECT_EQ(f.list->IsBottom(), f.bottom);
        EXPECT_EQ(f.list->IsFlangeDistribution(), f.flange);
    }
    // A new model holds one quantities record, cleared, and one set of
    // bending-schedule options.
    ASSERT_EQ(model.run->GetQuantitiesList()->GetCount(), 1);
    EXPECT_EQ(model.run->GetQuantities()->GetFloat(QM_VOLUME), 0.0f);
    EXPECT_EQ(model.run->GetBendingOptionsList()->GetCount(), 1);
}

TEST(BeamRootRecord, MakesTheListOfEveryTypeOfTheModel)
{
    BeamModel model;
    // Several ids share one class, so the class alone does not tell which list it is. "(none)"
    // stands for a null result: for 125 no list is made here.
    const std::pair<int, const char*> cases[] = {
        {111, "CBetStavKBList"},   {113, "CBetTverrKBList"},  {251, "CBTArmNodvStrekk"}, {252, "CBTArmNodvStrekk"},
        {253, "CBTArmNodvStrekk"}, {259, "CBTArmNodvStrekk"}, {254, "CBTArmStrekk"},     {255, "CBTArmStrekk"},
        {256, "CBTArmStrekk"},     {260, "CBTArmStrekk"},     {257, "CBTArmNodvBoyle"},  {258, "CBTArmBoyleRec"},
        {302, "CKLArmSQvListe"},   {303, "CKLArmSQvListe"},   {304, "CKLArmSQvListe"},   {331, "CMinMangelKBListe"},
        {1316, "CArmSnittList"},   {1324, "CKLArmSKBListe"},  {1325, "CKLArmSKBListe"},  {1327, "CKLArmSKBListe"},
        {1326, "CKLArmBKBListe"},  {135, "CQvRecordList"},    {222, "CQvRecordList"},    {277, "CQvRecordList"},
        {1313, "CQvRecordList"},   {1315, "CQvRecordList"},   {1341, "CQvRecordList"},   {1346, "CQvRecordList"},
        {112, "CTverrGeomKBList"}, {115, "CKnuteOpplKBList"}, {125, "(none)"},
    };
    for (const auto& [typeId, name] : cases) {
        SCOPED_TRACE(typeId);
        // The created list is not attached to the model, so the test owns it and deletes it.
        std::unique_ptr<CQvRecordList> list(model.run->CreateList(typeId));
        EXPECT_EQ(ClassOf(list.get()), name);
    }
    // A type can have a list without having an administrator, as 115 shows.
    const std::pair<int, const char*> administrators[] = {
        {111, "CAppAdmKBetStav"}, {113, "CAppAdmKBetTverr"}, {115, "(none)"}};
    for (const auto& [typeId, name] : administrators) {
        std::unique_ptr<CAppAdministrator> administrator(model.run->CreateAdministrator(typeId));
        EXPECT_EQ(ClassOf(administrator.get()), name) << typeId;
    }
}

TEST(BeamRootRecord, MakesTheRecordsOfItsListsByModelAndKind)
{
    struct Case {
        int model;
        int listType;
        int kind;
        int fieldId;
        const char* name;
    };
    // A kind of -1 leaves the choice to the model: list 111 then gives CBRBjeStav in model 1,
    // CBDekStav in model 2 and CStavQvElem in model 0. A stated kind wins over the model, so kind
    // 6 in model 2 gives CBTBjeStav.
    const Case cases[] = {
        {1, 222, -1, -1, "CBTBjeTGQvRec"},    {1, 1211, -1, -1, "CBetBjeBerRec"},
        {0, 1211, -1, -1, "CStaBjeBerRec"},   {2, 1212, -1, -1, "CBetBjeUtsRec"},
        {0, 1212, -1, -1, "CStaBjeUtsRec"},   {1, 114, -1, -1, "CBMatKBRec"},
        {0, 114, -1, -1, "CGenMatKBRec"},     {1, 111, 3, 1, "CBDekStav"},
        {1, 111, 5, 1, "CBRBjeStav"},         {2, 111, 6, 1, "CBTBjeStav"},
        {2, 111, 7, 1, "CBVBjeStav"},         {1, 111, -1, -1, "CBRBjeStav"},
        {2, 111, -1, -1, "CBDekStav"},        {0, 111, -1, -1, "CStavQvElem"},
        {1, 112, 0, 1, "CTGeomKBRec"},        {1, 112, 3, 1, "CBDekkTGKBRec"},
        {1, 112, 5, 1, "CBRBjeTGKBRec"},      {1, 112, 6, 1, "CBTBjeTGKBRec"},
        {1, 112, 7, 1, "CBVBjeTGKBRec"},      {1, 1324, -1, -1, "CKLArmSKBRec"},
        {1, 1325, -1, -1, "CKLArmSKBRec"},    {1, 1327, -1, -1, "CKLArmSKBRec"},
        {1, 1326, -1, -1, "CKLArmBKBRec"},    {1, 331, -1, -1, "CEnkMinRec"},
        {1, 1313, -1, -1, "CKMengdeKBRec"},   {1, 1315, -1, -1, "CBoyeListeKonvRec"},
        {1, 1316, -1, -1, "CArmSnittRec"},    {1, 119, -1, -1, "CKombKBRec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.listType) + " " + std::to_string(c.kind));
        BeamModel model(c.model);
        // GetChildList() returns the address of the list pointer, hence the dereference.
        CQvRecordList* list = *model.run->GetChildList(c.listType);
        ASSERT_NE(list, nullptr);
        // CreateChild() makes the record for the list but does not put it in, so the unique_ptr
        // can own it.
        std::unique_ptr<CQvRecord> record(model.run->CreateChild(list, c.kind, c.fieldId));
        EXPECT_EQ(ClassOf(record.get()), c.name);
    }
}

TEST(BeamRootRecord, ANewSpanWithoutKindTakesTheKindOfTheStandardSection)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    CBetTGQvRec* tbeam = model.AddGeometry(QB_KIND_TBEAM);
    // Two cross-sections exist, and the rectangle added first is the standard one until another is
    // chosen.
    EXPECT_EQ(ClassOf(model.AppendSpan(5000.0f)), "CBRBjeStav");
    // With the T-section as the standard, the same call without a kind gives a span of another
    // class.
    tbeam->SetStandardSection(1);
    EXPECT_EQ(ClassOf(model.AppendSpan(5000.0f)), "CBTBjeStav");
}

// The files of the data versions: the lists that older files lack, and the
// refusal of a file newer than the program.
TEST(BeamRootRecord, AnswersTheFileRulesOfEachDataVersion)
{
    BeamModel model;
    struct Case {
        int version;
        int accepted;
        int olderBits;
        bool bendingOptions;
        bool flangeBarsAndSections;
    };
    // Version 612 brings the bending-schedule options, and 613 the flange bars and the drawn
    // sections. 622 is the last version accepted here, and 623 is refused.
    for (const Case c : {Case{611, 1, 0x18, false, false}, Case{612, 1, 0x18, true, false},
                         Case{613, 1, 0, true, true}, Case{622, 1, 0, true, true}, Case{623, 0, 0, true, true}}) {
        SCOPED_TRACE(c.version);
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(model.run->GetFileFormatFlags(flags), c.accepted);
        // For a refused version just the refusal is checked. The flags and the list membership are
        // not asked for.
        if (c.accepted) {
            // Both bits of the mask are set below 613 and clear from there on. Other bits in the
            // flags are left out of the comparison.
            EXPECT_EQ(flags & 0x18, c.olderBits);
            EXPECT_EQ(model.run->IsMemberInFile(model.run->GetBendingOptionsList()), c.bendingOptions);
            EXPECT_EQ(model.run->IsMemberInFile(model.run->GetFlangeBars()), c.flangeBarsAndSections);
            EXPECT_EQ(model.run->IsMemberInFile(model.run->GetDrawnSections()),
                      c.flangeBarsAndSections);
            EXPECT_TRUE(model.run->IsMemberInFile(model.run->GetBottomBars()));
        }
        // The document gets the program's own version back before the next case and before the
        // model is taken down.
        model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    }
}


TEST(BeamRootRecord, ReadsTheListsThatFilesOfOlderVersionsHold)
{
    {
        // Version 611 holds neither the bending-schedule options nor the
        // flange bars nor the reinforcement sections.
        ReadBeamModel read(OldFile({1315, 1327, 1316}, [](BeamModel&) {}), 611);
        // The right volume shows that the reading kept in step with the file although lists were
        // missing from it.
        EXPECT_FLOAT_EQ(read.run->GetQuantities()->GetFloat(QM_VOLUME), 12.5f);
        // The file holds no options, yet the model must end up with one options record at its
        // default of 0.5, because GetBendingOptions() is read directly below.
        ASSERT_EQ(read.run->GetBendingOptionsList()->GetCount(), 1);
        EXPECT_FLOAT_EQ(read.run->GetBendingOptions()->GetFloat(BL_HAIRPIN_LIMIT), 0.5f);
        EXPECT_EQ(read.run->GetFlangeBars()->GetCount(), 0);
        EXPECT_EQ(read.run->GetDrawnSections()->GetCount(), 0);
    }
    {
        // Version 612 holds the options, not the other two.
        ReadBeamModel read(OldFile({1327, 1316}, [](BeamModel& old) {
            // 0.3 differs from the default of 0.5, so reading it back proves that the value came
            // from the file.
            old.run->GetBendingOptions()->PutFloat(0.3f, BL_HAIRPIN_LIMIT);
        }),
                           612);
        ASSERT_EQ(read.run->GetBendingOptionsList()->GetCount(), 1);
        EXPECT_FLOAT_EQ(read.run->GetBendingOptions()->GetFloat(BL_HAIRPIN_LIMIT), 0.3f);
        EXPECT_FLOAT_EQ(read.run->GetQuantities()->GetFloat(QM_VOLUME), 12.5f);
    }
}

TEST(BeamRootRecord, RefusesAFileOfANewerProgram)
{
    BeamModel model;
    const std::vector<BYTE> bytes = StoreModel(model);
    // The second argument is the data version the bytes are read as. One above the program's own
    // is enough for the refusal, with the bytes themselves unchanged.
    EXPECT_THROW(ReadBeamModel(bytes, QV_PROGRAM_VERSION + 1), CArchiveException);
    // The user is shown exactly one message in addition to the exception that stops the reading.
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Filen er laget med en nyere programversjon enn den du benytter.");
    // The program's own version reads back.
    ReadBeamModel read(bytes, QV_PROGRAM_VERSION);
    EXPECT_EQ(read.run->GetModelKind(), QB_MODEL_BEAM);
}

TEST(BeamRootRecord, ASwitchToASlabTurnsEverySpanAndSectionIntoASlabUndoably)
{
    BeamModel model;
    CBetTGQvRec* tbeam = model.AddGeometry(QB_KIND_TBEAM);
    model.AddGeometry(QB_KIND_RECTANGLE);
    // Both spans added below take their kind from this section, so they start as T-beam spans.
    tbeam->SetStandardSection(1);
    model.AppendSpan(5000.0f);
    model.AppendSpan(6000.0f);
    ASSERT_EQ(model.Span(0)->GetInt(SB_KIND), QB_KIND_TBEAM);

    // The switch replaces several records. Done inside one action, the replacements form a single
    // undo step.
    model.BeginAction();
    model.run->ResetForKind(QB_MODEL_SLAB);
    model.EndAction();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ClassOf(model.Span(i)), "CBDekStav") << i;
        // The second cross-section was a rectangle, so both beam kinds are turned into slabs and
        // not just the standard section's.
        EXPECT_EQ(ClassOf(model.Geometry(i)), "CBDekkTGKBRec") << i;
        EXPECT_EQ(model.Geometry(i)->GetInt(TG_KIND), QB_KIND_SLAB);
    }
    // Each replacement is undone with the action.
    model.doc.GetUndoList()->Undo();
    // Spans and cross-sections are fetched again by index, since the switch put records of other
    // classes in their place. After the undo each must have its own former kind, not one common
    // kind.
    EXPECT_EQ(ClassOf(model.Span(0)), "CBTBjeStav");
    EXPECT_EQ(ClassOf(model.Span(1)), "CBTBjeStav");
    EXPECT_EQ(ClassOf(model.Geometry(0)), "CBTBjeTGKBRec");
    EXPECT_EQ(ClassOf(model.Geometry(1)), "CBRBjeTGKBRec");
}

TEST(BeamRootRecord, ASwitchToABeamKeepsTheBeamKindsAndTurnsOthersIntoRectangles)
{
    BeamModel model(QB_MODEL_SLAB);
    model.AddGeometry(QB_KIND_SLAB);
    model.AppendSpan(4000.0f);
    // Spans of the beam kinds, as a beam model left them.
    for (const int kind : {QB_KIND_TBEAM, QB_KIND_ARBITRARY, QB_KIND_RECTANGLE}) {
        CStavKBList* spans = model.run->GetSpans();
        // The kind is passed together with the id of the field it belongs to, so the created span
        // has that kind from the start, whatever the model is.
        spans->AddTail(spans->CreateRecord(kind, SB_KIND));
    }
    model.run->ResetForKind(QB_MODEL_BEAM);
    // The first entry is the slab span, which becomes a rectangle. The other three are beam kinds
    // already and keep both their kind and their place in the list.
    const std::vector<int> expected = {QB_KIND_RECTANGLE, QB_KIND_TBEAM, QB_KIND_ARBITRARY, QB_KIND_RECTANGLE};
    for (int i = 0; i < model.SpanCount(); ++i)
        EXPECT_EQ(model.Span(i)->GetInt(SB_KIND), expected[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(ClassOf(model.Geometry(0)), "CBRBjeTGKBRec");
}

TEST(BeamRootRecord, ASlabSwitchedToABeamKeepsNoCapacitySectionOfTheSlabsClass)
{
    BeamModel model(QB_MODEL_SLAB);
    model.AddGeometry(QB_KIND_SLAB);
    model.AppendSpan(4000.0f);
    model.GenerateSections(1000.0f);
    CQvTverrElem* station = model.Station(0, 1);
    ASSERT_NE(station, nullptr);
    ASSERT_EQ(ClassOf(station), "CBDekkeTverr");
    // A capacity section is added while the model is still a slab, so that there is a record of
    // the slab's class which could be carried over by mistake.
    CQvRecordList* given = *station->GetChildList(ST_LIST_CAPACITY_SECTIONS);
    ASSERT_NE(given, nullptr);
    CQvRecord* record = given->GetRecordAt(given->AddTail(nullptr));
    ASSERT_EQ(ClassOf(record), "CTKapBDSnittRec");

    // The beam span that replaces the slab strip starts without stations
    // (they are made again from its sections); those it makes are beam
    // sections whose capacity sections are of the beam's own class.
    model.run->ResetForKind(QB_MODEL_BEAM);
    ASSERT_EQ(ClassOf(model.Span(0)), "CBRBjeStav");
    // Station() gives null for a span without stations. The pointers taken before the switch are
    // not used again.
    EXPECT_EQ(model.Station(0, 0), nullptr);
    model.GenerateSections(1000.0f);
    CQvTverrElem* beam = model.Station(0, 1);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(ClassOf(beam), "CBRBjeTverr");
    CQvRecordList* own = *beam->GetChildList(ST_LIST_CAPACITY_SECTIONS);
    ASSERT_NE(own, nullptr);
    // The station decides the class of a record added to its list, so a new record is enough to
    // tell which class the beam's stations use.
    EXPECT_EQ(ClassOf(own->GetRecordAt(own->AddTail(nullptr))), "CTTorBDSnittRec");
}

TEST(BeamRootRecord, AutomaticRecalculationStaysOffWhileTheStaticsAreInvalid)
{
    BeamModel model;
    // A new model has no valid statics, so the request is refused and the setting stays 0.
    model.run->SetAutoRecalc(1);
    EXPECT_EQ(model.run->GetAutoRecalc(), 0);
    model.doc.SetCalcState(QB_CALC_STATICS);
    // With valid statics the same call succeeds and also runs the recalculation at once. The next
    // check sees its effect in the state bits.
    model.run->SetAutoRecalc(1);
    EXPECT_EQ(model.run->GetAutoRecalc(), 1);
    // It ran once: the sections' reinforcement is evaluated.
    EXPECT_NE(model.doc.GetCalcState() & QB_CALC_SECTION_REINFORCEMENT, 0);
    // Statics that go invalid switch it off.
    model.doc.SetCalcState(0);
    EXPECT_EQ(model.run->GetAutoRecalc(), 0);
    // Valid statics do not bring the setting back by themselves. Once it has been switched off,
    // SetAutoRecalc(1) has to be called again.
    model.doc.SetCalcState(QB_CALC_STATICS);
    EXPECT_EQ(model.run->GetAutoRecalc(), 0);
}

TEST(BeamRootRecord, ProposesTheBarsOfANewLayerFromTheSectionOfTheSpan)
{
    struct Case {
        int model;
        int kind;
        float height;
        float count;
        float spacing;
    };
    // A slab is proposed bars by spacing with a count of 0, and a beam by count with a spacing of
    // 0. The slab figures agree with twice the thickness up to 300: 2 * 120 = 240, while 2 * 200 =
    // 400 is held at 300.
    for (const Case c : {Case{QB_MODEL_SLAB, QB_KIND_SLAB, 200.0f, 0.0f, 300.0f},
                         Case{QB_MODEL_SLAB, QB_KIND_SLAB, 120.0f, 0.0f, 240.0f},
                         Case{QB_MODEL_BEAM, QB_KIND_RECTANGLE, 600.0f, 2.0f, 0.0f}}) {
        SCOPED_TRACE(c.height);
        BeamModel model(c.model);
        CBetTGQvRec* section = model.AddGeometry(c.kind);
        // The depth lies in a different field for each class: the thickness for a slab, the height
        // for a rectangle. The casts give both branches of the choice the same type.
        BeamModel::Type(section, c.kind == QB_KIND_SLAB ? static_cast<int>(DT_THICKNESS) : static_cast<int>(RT_HEIGHT), c.height);
        model.AppendSpan(5000.0f);
        model.AppendSpan(5000.0f);
        const CQvRecord* data = model.run->GetGeneralReinforcement();
        ASSERT_NE(data, nullptr);
        // In either span, at its middle.
        for (const float x : {2500.0f, 7500.0f}) {
            // The distance x runs along the whole beam, so 7500 is 2500 mm into the second 5000 mm
            // span. The proposal has to find the span before it can use its cross-section.
            BarLayerProposal bottom;
            ASSERT_EQ(model.run->ProposeBarLayer(x, true, bottom, false), 1) << x;
            EXPECT_EQ(bottom.count, c.count);
            EXPECT_EQ(bottom.spacing, c.spacing);
            EXPECT_EQ(bottom.diameter, data->GetFloat(GA_BOTTOM_DIAMETER));
            // Levels are measured from the top to the centre of the bar. For a height of 600, a
            // cover of 30 and a diameter of 20, the bottom layer would lie at 600 - 30 - 10 = 560
            // and the top layer at 30 + 10 = 40.
            EXPECT_FLOAT_EQ(bottom.level, c.height - data->GetFloat(GA_BOTTOM_COVER) - bottom.diameter / 2.0f);
            BarLayerProposal top;
            ASSERT_EQ(model.run->ProposeBarLayer(x, false, top, false), 1);
            EXPECT_EQ(top.diameter, data->GetFloat(GA_TOP_DIAMETER));
            EXPECT_FLOAT_EQ(top.level, data->GetFloat(GA_TOP_COVER) + top.diameter / 2.0f);
        }
    }
}

TEST(BeamRootRecord, HasAPlaceForTheDesignResultsBesideTheStaticsPlaces)
{
    BeamModel model(QB_MODEL_BEAM);
    // None until asked for; then the same place each time it is looked up.
    EXPECT_EQ(model.run->GetChangeView(5, true), nullptr);
    // With true the call just looks, and gives null if nothing has been made. With false it makes
    // the place when it is missing and returns the existing one when it is not.
    CQvChangeView* design = model.run->GetChangeView(5, false);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(model.run->GetChangeView(5, true), design);
    EXPECT_EQ(model.run->GetChangeView(5, false), design);
    // The statics' own places stay theirs.
    CQvChangeView* loads = model.run->GetChangeView(1, false);
    ASSERT_NE(loads, nullptr);
    EXPECT_NE(loads, design);
    // Place 6 stays null even when creation is allowed, so the range of valid places ends at the
    // design results.
    EXPECT_EQ(model.run->GetChangeView(6, false), nullptr);
}
