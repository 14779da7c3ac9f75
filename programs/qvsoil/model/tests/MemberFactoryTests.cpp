// The factories of the members and sections of the geotechnical models:
// which record each makes by the model, the kind and the record type; the
// one statics member of a member; the result slots of the calculated load
// cases; the reinforcement list of a part's name; and the lists an older
// file of a section holds.
#include "MemberModel.h"

#include "concrete/members/CBDekkeTverr.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CMinArmDekRec.h"
#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/QvProgram.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CAAStavGeo.h"
#include "programs/qvsoil/model/CAATverrGeo.h"
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/PartReinforcementListType.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// What a factory makes for a record of the model with the kind in the
// field given.
template <class Administrator, class Element>
std::string Made(int model, int kindField, int kind, int typeId, bool list = false)
{
    // Declared first and so destroyed last: the document has to outlive the element that points to
    // it.
    SoilModel soil(model);
    Element element;
    element.SetDocument(&soil.doc);
    element.PutInt(kind, kindField);
    Administrator administrator;
    // The administrator gets to know its element here, before it is asked to make anything; model
    // and kind must be set by then.
    administrator.OnInitialize(&element, true);
    // Both branches are cast to CObject* because the conditional needs one common type. What is
    // made belongs to the pointer and is deleted at the end of the function.
    std::unique_ptr<CObject> made(list ? static_cast<CObject*>(administrator.CreateList(typeId))
                                       : static_cast<CObject*>(administrator.CreateChild(typeId, 0, 0)));
    // Takes the element off the document before the two are destroyed. The class name is read
    // while the made object still lives, and is "(none)" when nothing was made.
    element.SetDocument(nullptr);
    return ClassOf(made.get());
}

} // namespace

// CAAStavGeo picks the class from the model first. In a wall or strip the kind makes no
// difference; in a footing the column kinds and the plate have classes of their own, and another
// kind, such as 3, falls back to those of a wall.
TEST(MemberFactories, AMemberGetsItsStaticsMemberAndEndForcesByModelAndKind)
{
    const struct {
        int model;
        int kind;
        int typeId;
        const char* made;
    } cases[] = {
        // Only the rectangular footing tells the kinds apart.
        {GT_MODEL_WALL, CP_KIND_RECT_COLUMN, ST_LIST_COMPANION, "CStatikkStavGeo"},
        {GT_MODEL_WALL, CP_KIND_RECT_COLUMN, ST_LIST_END_FORCES, "CGeoEndKreft1Rec"},
        {GT_MODEL_STRIP, CP_KIND_PLATE, ST_LIST_COMPANION, "CStatikkStavGeo"},
        {GT_MODEL_STRIP, CP_KIND_ROUND_COLUMN, ST_LIST_END_FORCES, "CGeoEndKreft1Rec"},
        {GT_MODEL_FOOTING, CP_KIND_RECT_COLUMN, ST_LIST_COMPANION, "CStatikkSoyleGeo"},
        {GT_MODEL_FOOTING, CP_KIND_ROUND_COLUMN, ST_LIST_COMPANION, "CStatikkSoyleGeo"},
        {GT_MODEL_FOOTING, CP_KIND_RECT_COLUMN, ST_LIST_END_FORCES, "CGeoEndKreft2Rec"},
        {GT_MODEL_FOOTING, CP_KIND_ROUND_COLUMN, ST_LIST_END_FORCES, "CGeoEndKreft2Rec"},
        {GT_MODEL_FOOTING, CP_KIND_PLATE, ST_LIST_COMPANION, "CGeoPlateStatikk"},
        {GT_MODEL_FOOTING, CP_KIND_PLATE, ST_LIST_END_FORCES, "CGeoEndKreft1Rec"},
        {GT_MODEL_FOOTING, 3, ST_LIST_COMPANION, "CStatikkStavGeo"},
        {GT_MODEL_FOOTING, 3, ST_LIST_END_FORCES, "CGeoEndKreft1Rec"},
        {GT_MODEL_FOOTING, CP_KIND_RECT_COLUMN, ST_LIST_STATIONS, "(none)"},
        {GT_MODEL_WALL, 3, CM_LIST_BOTTOM_BAR_DATA, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + "/" + std::to_string(c.kind) + "/" + std::to_string(c.typeId));
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument.
        EXPECT_EQ((Made<CAAStavGeo, CStavQvElem>(c.model, SB_KIND, c.kind, c.typeId)), c.made);
    }
    // The lists of a member.
    const struct {
        // A list and its records are separate questions. The administrator makes the list of
        // stations but gives no station record itself, as the table above shows.
        int typeId;
        const char* made;
    } lists[] = {{ST_LIST_STATIONS, "CQvRecordList"},        {ST_LIST_END_FORCES, "CQvRecordList"},
                 {ST_LIST_COMPANION, "CQvRecordList"},       {CM_LIST_BOTTOM_BAR_DATA, "CKLArmSQvListe"},
                 {CM_LIST_TOP_BAR_DATA, "CKLArmSQvListe"},   {ST_LIST_SEGMENTS, "(none)"}};
    for (const auto& c : lists) {
        SCOPED_TRACE(c.typeId);
        // The last argument turns the helper from CreateChild to CreateList.
        EXPECT_EQ((Made<CAAStavGeo, CStavQvElem>(GT_MODEL_FOOTING, SB_KIND, 3, c.typeId, true)), c.made);
    }
}

// Bar groups need both the model and the kind: a plate in a footing gets CBTArmSkjGeoRec, the rest
// CBTArmSGeoRec. The minimum looks at the kind alone, and a kind without a class of its own, such
// as 5, gets CBTMinArmGeoRec.
TEST(MemberFactories, ASectionGetsItsBarGroupsAndMinimumByItsKind)
{
    const struct {
        int model;
        int kind;
        int typeId;
        const char* made;
    } cases[] = {
        {GT_MODEL_FOOTING, CP_KIND_PLATE, CM_LIST_REQUIRED_BOTTOM, "CBTArmSkjGeoRec"},
        {GT_MODEL_FOOTING, CP_KIND_PLATE, CM_LIST_REQUIRED_TOP, "CBTArmSkjGeoRec"},
        {GT_MODEL_FOOTING, CP_KIND_PLATE, CM_LIST_GIVEN_BOTTOM, "CBTArmSkjGeoRec"},
        {GT_MODEL_FOOTING, CP_KIND_PLATE, CM_LIST_GIVEN_TOP, "CBTArmSkjGeoRec"},
        {GT_MODEL_FOOTING, 3, CM_LIST_GIVEN_BOTTOM, "CBTArmSGeoRec"},
        {GT_MODEL_WALL, 3, CM_LIST_REQUIRED_TOP, "CBTArmSGeoRec"},
        {GT_MODEL_WALL, CP_KIND_RECT_COLUMN, CM_LIST_GIVEN_TOP, "CBTArmSGeoRec"},
        // The minimum by the kind alone.
        {GT_MODEL_WALL, 3, CM_LIST_SECTION_MINIMUM, "CBTMinArmDekkeGeoRec"},
        {GT_MODEL_FOOTING, CP_KIND_RECT_COLUMN, CM_LIST_SECTION_MINIMUM, "CBTMinArmRSoylGeoRec"},
        {GT_MODEL_FOOTING, CP_KIND_ROUND_COLUMN, CM_LIST_SECTION_MINIMUM, "CBTMinArmSSoylGeoRec"},
        {GT_MODEL_FOOTING, CP_KIND_PLATE, CM_LIST_SECTION_MINIMUM, "CBTMinArmPlateGeoRec"},
        {GT_MODEL_STRIP, 5, CM_LIST_SECTION_MINIMUM, "CBTMinArmGeoRec"},
        {GT_MODEL_WALL, 3, ST_LIST_CAPACITY_SECTIONS, "(none)"},
        {GT_MODEL_WALL, 3, CM_LIST_CAPACITY_RESULTS, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + "/" + std::to_string(c.kind) + "/" + std::to_string(c.typeId));
        EXPECT_EQ((Made<CAATverrGeo, CQvTverrElem>(c.model, TV_KIND, c.kind, c.typeId)), c.made);
    }
    // The results per load case need a list from this factory, whereas for the bar groups it makes
    // the records and leaves the list to others.
    EXPECT_EQ((Made<CAATverrGeo, CQvTverrElem>(GT_MODEL_WALL, TV_KIND, 3, ST_LIST_LOAD_CASE_SECTIONS, true)),
              "CQvRecordList");
    EXPECT_EQ((Made<CAATverrGeo, CQvTverrElem>(GT_MODEL_WALL, TV_KIND, 3, CM_LIST_GIVEN_TOP, true)), "(none)");

    // In a model the slab geometry's minimum is the program's, and a
    // section's minimum and bar groups are made by the administrator.
    MemberModel model(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    // The factories above were asked directly; from here on the records are those a whole model
    // has made for itself.
    auto* geometry = dynamic_cast<CBDekkGeoGeoRec*>(model.Problem()->GetGeometries()->GetAt(0));
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(ClassOf(geometry->GetSlabMinimum()), "CMinArmGeoRec");
    auto* section = dynamic_cast<CBDekkeTverr*>(model.AddSection(1000.0f));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(ClassOf(section->GetMinReinforcement()), "CBTMinArmDekkeGeoRec");
    // GetChildList gives a pointer to the place that holds the list, hence the extra dereference.
    CQvRecordList* bottom = *section->GetChildList(CM_LIST_GIVEN_BOTTOM);
    // AddTail with null lets the list have its record made, which leads through the same factory.
    EXPECT_EQ(ClassOf(bottom->GetRecordAt(bottom->AddTail(nullptr))), "CBTArmSGeoRec");
}

// The statics member is made when the member is initialised, and OnInitialize can be called again
// later. It then has to find the one in the companion list and leave it, since a second one would
// give the member two sets of statics data.
TEST(MemberFactories, EveryMemberOwnsOneStaticsMemberMadeOnce)
{
    MemberModel model(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    CQvRecordList* companions = *model.member->GetChildList(ST_LIST_COMPANION);
    ASSERT_EQ(companions->GetCount(), 1);
    CStatikkStav* statics = model.Statics();
    EXPECT_EQ(ClassOf(statics), "CStatikkStavGeo");
    // A further notice of the member makes no second one.
    model.member->GetAdministrator()->OnInitialize(model.member, false);
    // Both values of the flag are tried, as the table-driven helper above uses true alone.
    model.member->GetAdministrator()->OnInitialize(model.member, true);
    EXPECT_EQ(companions->GetCount(), 1);
    // The same pointer, so the first record was kept and not replaced by a new one; the count
    // alone would not show that.
    EXPECT_EQ(model.Statics(), statics);

    // The footing's column and punching plate get theirs.
    MemberModel column(GT_MODEL_FOOTING, {0, 0, 0}, {0, 1000, 0}, 6, 0, new CBRSoyStav);
    EXPECT_EQ(ClassOf(column.Statics()), "CStatikkSoyleGeo");
    EXPECT_EQ((*column.member->GetChildList(ST_LIST_COMPANION))->GetCount(), 1);
}

// A slot is the record in which a member or section holds its results for one load case. Members
// and sections made after the cases must get slots for all of them, those of combinations
// included.
TEST(MemberFactories, MembersAndSectionsGetASlotForEveryCalculatedCaseAndEveryCombinationsOwn)
{
    MemberModel model(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    CGeotekProblem* problem = model.Problem();
    CQvRecord* userCase = model.Append(ST_LIST_LOAD_CASES);
    CLastGeoRec* selfWeight = problem->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
    CLastGeoRec* active = problem->FindCalculatedLoadCase(GT_CASE_ACTIVE, false);
    CKombGeoRec* capacity = model.AddCombination(GT_COMBINATION_CAPACITY);
    CKombGeoRec* stability = model.AddCombination(GT_COMBINATION_STABILITY);
    // A case of a combination is found by text id and combination together. Capacity gets two here
    // and stability one.
    CLastGeoRec* pressure = problem->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, false);
    CLastGeoRec* atRest = problem->FindCombinationLoadCase(GT_CASE_COMBINATION_AT_REST, capacity, false);
    CLastGeoRec* correction = problem->FindCombinationLoadCase(GT_CASE_COMBINATION_CORRECTION, stability, false);
    ASSERT_TRUE(selfWeight && active && pressure && atRest && correction);
    // The order is fixed: first the cases without a combination, then those of each combination in
    // turn. The user's case is not among them.
    EXPECT_EQ(problem->GetAllCalculatedCases(),
              (std::vector<CLastQvRec*>{selfWeight, active, pressure, atRest, correction}));

    // A member and a section made now: one slot for each case, the user's
    // included, and none twice.
    auto* later = static_cast<CStavQvElem*>(model.Append(ST_LIST_SPANS));
    // AddTail with null makes the section, and the slots are filled while it is made; nothing is
    // calculated here.
    const POSITION pos = later->GetStations()->AddTail(nullptr);
    auto* section = static_cast<CQvTverrElem*>(later->GetStations()->GetRecordAt(pos));
    const std::vector<CLastQvRec*> cases = {static_cast<CLastQvRec*>(userCase), selfWeight, active, pressure, atRest, correction};
    // One case of the user, two calculated ones and three of combinations make 6.
    EXPECT_EQ(later->GetEndForces()->GetCount(), 6);
    EXPECT_EQ(section->GetLoadCaseResults()->GetCount(), 6);
    // Six records, and each of the six cases finds one: together this leaves no room for a missing
    // case or for a slot made twice.
    for (CLastQvRec* loadCase : cases) {
        float length = 0.0f;
        int codes = 0;
        float x = 0.0f;
        EXPECT_NE(later->GetLoadCaseRecord(length, codes, loadCase), nullptr);
        EXPECT_NE(section->FindLoadCaseResult(x, loadCase), nullptr);
    }
    // And one envelope per combination.
    EXPECT_EQ(section->GetCombinationResults()->GetCount(), 2);
}

// The list types are found by the name of the part, compared exactly: "Mur" has lists and "mur"
// has none. Zero means that the part has no such list, and callers have to expect it.
TEST(MemberFactories, APartsNameGivesItsReinforcementLists)
{
    SoilModel model(GT_MODEL_WALL);
    CQvRecord* geometry = model.Problem()->GetGeometries()->GetAt(0);
    // For a stem, bottom stands for the back and top for the front. "Mur" and "Vegg" are two names
    // for the same pair of lists.
    const struct {
        const char* name;
        int bottom;
        int top;
    } cases[] = {{"Såle", GT_LIST_BASE_BOTTOM, GT_LIST_BASE_TOP}, {"Mur", GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT},
                 {"Vegg", GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT}, {"X", GT_LIST_BOTTOM_X, GT_LIST_TOP_X},
                 {"Z", GT_LIST_BOTTOM_Z, GT_LIST_TOP_Z},          {"Søyle", 0, 0},
                 {"mur", 0, 0},                                   {"", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        geometry->PutString(c.name, 0);
        // The second argument chooses the side: 1 for the bottom, 0 for the top.
        EXPECT_EQ(PartReinforcementListType(geometry, 1), c.bottom);
        EXPECT_EQ(PartReinforcementListType(geometry, 0), c.top);
    }
    // A missing geometry is answered with zero, like an unknown name.
    EXPECT_EQ(PartReinforcementListType(nullptr, 1), 0);
}

// The administrator decides by the document's data version which child lists a file holds. The
// first part checks that decision at its limits; the second writes a section without the crack
// lists and reads it back as version 603.
TEST(MemberFactories, ASectionOfAFileBefore604HasNoCrackListsAndANewerFileIsRefused)
{
    MemberModel slab(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    CQvTverrElem* section = slab.AddSection(1000.0f);
    MemberModel column(GT_MODEL_FOOTING, {0, 0, 0}, {0, 1000, 0}, 6, 0, new CBRSoyStav);
    CQvTverrElem* columnSection = column.AddSection(0.0f);
    const auto list = [](CQvTverrElem* s, int typeId) { return *s->GetChildList(typeId); };
    ASSERT_NE(list(section, CM_LIST_CRACK_RESULTS), nullptr);
    ASSERT_NE(list(columnSection, CP_LIST_CRACK_RESULTS), nullptr);
    // The pairs 603 and 604, and 622 and 623, stand on either side of the two limits. Below 604
    // the flag asks for the decision on each list; from 604 it is not set, and 623 is refused.
    const struct {
        int version;
        bool accepted;
        bool asksLists;
    } cases[] = {{0, true, true},    {520, true, true},  {603, true, true},
                 {604, true, false}, {622, true, false}, {623, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Both documents are changed because each section takes the version from its own document.
        for (SoilModel* model : {static_cast<SoilModel*>(&slab), static_cast<SoilModel*>(&column)})
            model->doc.m_nDataVersion = c.version;
        // Cleared in each round, so a bit found below was set by this call and is not left from an
        // older version.
        int flags = 0;
        EXPECT_EQ(section->GetAdministrator()->GetFileFormatFlags(section, flags), c.accepted);
        EXPECT_EQ((flags & GT_FILE_ASK_LISTS) != 0, c.asksLists);
        const bool listsInFile = c.version >= 604;
        EXPECT_EQ(section->IsMemberInFile(list(section, ST_LIST_CRACK_SECTIONS)), listsInFile);
        EXPECT_EQ(section->IsMemberInFile(list(section, CM_LIST_CRACK_RESULTS)), listsInFile);
        EXPECT_EQ(columnSection->IsMemberInFile(list(columnSection, CP_LIST_CRACK_RESULTS)), listsInFile);
        // Lists that are older than the crack lists count as present in every version, so the
        // limit at 604 must not affect them.
        EXPECT_TRUE(section->IsMemberInFile(list(section, ST_LIST_CAPACITY_SECTIONS)));
        EXPECT_TRUE(section->IsMemberInFile(list(section, CM_LIST_GIVEN_BOTTOM)));
        EXPECT_TRUE(columnSection->IsMemberInFile(list(columnSection, CP_LIST_CAPACITY_RESULTS)));
    }

    // A section as a file of data version 603 holds it (no lists 136 and
    // 276) reads to the end, the lists there and empty. (Without its
    // geometry, which would be written with it.)
    slab.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    section->PutRecordPtr(nullptr, TV_GEOMETRY);
    std::vector<CQvRecordList*> missing = {list(section, ST_LIST_CRACK_SECTIONS), list(section, CM_LIST_CRACK_RESULTS)};
    // Serialize writes the child lists it finds, so the two are taken out. Ownership is given up
    // first, because the lists are put back later and must not go with the removal.
    for (CQvRecordList* taken : missing) {
        taken->SetOwned(false);
        section->RemoveChildList(taken);
    }
    CMemFile store;
    {
        CArchive ar(&store, CArchive::store);
        // The document is given to the archive before Serialize, on the reading side too, so that
        // records can reach it.
        ar.m_pDocument = &slab.doc;
        section->Serialize(ar);
        // Closing writes out what the archive still buffers; only then does the memory file hold
        // the whole section.
        ar.Close();
    }
    // The lists go back in their old order, and the section owns them again, so they are deleted
    // with it.
    for (CQvRecordList* taken : missing) {
        section->AddChildList(taken);
        taken->SetOwned(true);
    }
    std::vector<BYTE> bytes = store.Detach();
    {
        // Set before reading, since the bytes carry no crack lists. Under the newer version the
        // reader would expect them and take the bytes that follow for their content.
        slab.doc.m_nDataVersion = 603;
        CBDekkeTverr read;
        read.SetDocument(&slab.doc);
        // Marks the reading as the opening of a document for as long as this block lasts.
        CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &slab.doc;
        read.Serialize(ar);
        // No bytes left over means that reader and writer agreed on which lists were there; a list
        // skipped or read too much would shift the rest.
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
        // The two constants are cast to int so that the braced list has a single element type.
        for (const int typeId : {int(ST_LIST_CRACK_SECTIONS), int(CM_LIST_CRACK_RESULTS)}) {
            ASSERT_NE(*read.GetChildList(typeId), nullptr);
            EXPECT_EQ((*read.GetChildList(typeId))->GetCount(), 0);
        }
    }
    // The document goes back to the program's version before the model is destroyed.
    slab.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}
