// The minimum reinforcement of walls and footings: the diameters that the
// minimum records take from the bars laid in a face, or from the part's
// general data while none are laid, and the table of the minimum of the
// section geometries.
#include "MemberModel.h"

#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmDeBjeRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CMinArmDekRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBSSoyStav.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CBTMinArmPlateRec.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CMinArmInfo.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the general data that the material keeps for one reinforcement list. The tests write
// their diameters straight into this record, and the minimum falls back on them while the list is
// empty.
CKGenArmQvRec* DataOf(SoilModel& model, int listType)
{
    return model.Problem()->GetMaterial()->GetReinforcementDataForList(listType);
}

// Only field 0, the diameter, is set, so the helper serves face bars, punching reinforcement and
// stirrups alike. The list itself creates the group.
CQvRecord* AddBars(CQvRecordList* list, float diameter)
{
    CQvRecord* group = list->GetRecordAt(list->AddTail(nullptr));
    group->PutFloat(diameter, 0);
    return group;
}

} // namespace

TEST(Minimum, TheGeometrysMinimumTakesTheFirstLaidGroupOfThePartsFace)
{
    // The name of the part decides which pair of lists counts. "Mur" and "Vegg" share those of the
    // stem, while the base and the strips have their own.
    const struct {
        int model;
        const char* part;
        int bottomList, topList;
    } cases[] = {{GT_MODEL_WALL, "Mur", GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT},
                 {GT_MODEL_WALL, "Vegg", GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT},
                 {GT_MODEL_WALL, "Såle", GT_LIST_BASE_BOTTOM, GT_LIST_BASE_TOP},
                 {GT_MODEL_STRIP, "X", GT_LIST_BOTTOM_X, GT_LIST_TOP_X},
                 {GT_MODEL_FOOTING, "Z", GT_LIST_BOTTOM_Z, GT_LIST_TOP_Z}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // A new model for each part, so no bars or data carry over from the round before.
        SoilModel model(c.model);
        auto* geometry = static_cast<CBDekkGeoGeoRec*>(model.Problem()->GetGeometries()->GetAt(0));
        geometry->PutString(c.part, 0);
        DataOf(model, c.bottomList)->PutFloat(12.0f, GA_BOTTOM_DIAMETER);
        // The diameter of the top face is also written to the data of the bottom list: one record
        // serves both faces.
        DataOf(model, c.bottomList)->PutFloat(10.0f, GA_TOP_DIAMETER);
        // Fetched once and read after each computation, which must therefore update this record
        // and not replace it.
        CMinArmDekRec* minimum = geometry->GetSlabMinimum();
        ASSERT_NE(minimum, nullptr);
        ASSERT_EQ(geometry->ComputeMinimumReinforcement(0), 1);
        EXPECT_EQ(minimum->GetFloat(MD_BOTTOM_DIAMETER), 12.0f);
        EXPECT_EQ(minimum->GetFloat(MD_TOP_DIAMETER), 10.0f);
        // Kept for the end of the round, where the same diameter has to give the same spacing
        // again.
        const float bottomSpacing = minimum->GetFloat(MD_BOTTOM_SPACING);
        EXPECT_GT(minimum->GetFloat(MD_BOTTOM_AREA), 0.0f);
        EXPECT_GT(bottomSpacing, 0.0f);
        // A group of 16 laid in the bottom (back) face, then one of 20 in
        // the top (front) face: the next computation takes them.
        AddBars(model.List(c.bottomList), 16.0f);
        // A second, thicker group that must not count: the 16 expected below shows that the first
        // group is taken, not the largest or the last.
        AddBars(model.List(c.bottomList), 25.0f);
        geometry->ComputeMinimumReinforcement(0);
        EXPECT_EQ(minimum->GetFloat(MD_BOTTOM_DIAMETER), 16.0f);
        // Bars in the bottom face leave the top face on its general data, 10.
        EXPECT_EQ(minimum->GetFloat(MD_TOP_DIAMETER), 10.0f);
        AddBars(model.List(c.topList), 20.0f);
        geometry->ComputeMinimumReinforcement(0);
        EXPECT_EQ(minimum->GetFloat(MD_TOP_DIAMETER), 20.0f);
        // The data again once the groups are gone.
        model.List(c.bottomList)->RemoveAll();
        geometry->ComputeMinimumReinforcement(0);
        EXPECT_EQ(minimum->GetFloat(MD_BOTTOM_DIAMETER), 12.0f);
        // Equal to the first spacing, so nothing of the 16 mm group has stayed in the record.
        EXPECT_EQ(minimum->GetFloat(MD_BOTTOM_SPACING), bottomSpacing);
    }
}

TEST(Minimum, ADesignSectionsMinimumTakesTheFirstGroupOfItsFace)
{
    // A slab section of the stem.
    MemberModel slab(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    CQvRecord* stem = slab.Problem()->GetGeometries()->GetAt(0);
    stem->PutString("Mur", 0);
    DataOf(slab, GT_LIST_STEM_BACK)->PutFloat(12.0f, GA_BOTTOM_DIAMETER);
    DataOf(slab, GT_LIST_STEM_BACK)->PutFloat(10.0f, GA_TOP_DIAMETER);
    // The cast also checks that the model creates a section of the concrete kind, which the
    // minimum below needs.
    auto* section = dynamic_cast<CZavudaTverr*>(slab.AddSection(500.0f, stem));
    ASSERT_NE(section, nullptr);
    // Groups laid before the data change keep their diameters.
    section->ComputeMinReinforcement(0);
    CQvRecord* minimum = section->GetMinReinforcement();
    EXPECT_EQ(minimum->GetFloat(SM_BOTTOM_DIAMETER), 12.0f);
    EXPECT_EQ(minimum->GetFloat(SM_TOP_DIAMETER), 10.0f);
    AddBars(*section->GetChildList(CM_LIST_GIVEN_BOTTOM), 20.0f);
    // The group laid in the bottom face takes that diameter from 12 to 20. The top face has no
    // group and stays at 10.
    section->ComputeMinReinforcement(0);
    EXPECT_EQ(minimum->GetFloat(SM_BOTTOM_DIAMETER), 20.0f);
    EXPECT_EQ(minimum->GetFloat(SM_TOP_DIAMETER), 10.0f);

    // The punching plate: the faces from the part's bars, the stirrups
    // from its punching reinforcement, else from the bottom data.
    MemberModel plate(GT_MODEL_FOOTING, {0, 0, 0}, {0, 0, 0}, 6, 6, new CBPlate);
    CQvRecord* strip = plate.Problem()->GetGeometries()->GetAt(0);
    // The name "X" ties the section to the data of the X strip, which is filled next.
    strip->PutString("X", 0);
    CKGenArmQvRec* width = DataOf(plate, GT_LIST_BOTTOM_X);
    width->PutFloat(16.0f, GA_BOTTOM_DIAMETER);
    width->PutFloat(12.0f, GA_TOP_DIAMETER);
    // The stirrup diameter sits in the same record as those of the faces, so all three fallbacks
    // of the plate come from the bottom data.
    width->PutFloat(8.0f, GA_STIRRUP_DIAMETER);
    auto* plateSection = dynamic_cast<CBPlateTverr*>(plate.AddSection(0.0f, strip));
    ASSERT_NE(plateSection, nullptr);
    // The class is compared by its run-time name, to make sure the section holds this particular
    // kind of minimum record.
    ASSERT_EQ(std::string(plateSection->GetMinReinforcement()->GetRuntimeClass()->m_lpszClassName),
              "CBTMinArmPlateGeoRec");
    // All three lists are emptied first, as a group already in one of them would be taken before
    // the general data.
    plateSection->GetBarList(true)->RemoveAll();
    plateSection->GetBarList(false)->RemoveAll();
    plateSection->GetPunchingList()->RemoveAll();
    plateSection->ComputeMinReinforcement(0);
    CQvRecord* plateMinimum = plateSection->GetMinReinforcement();
    EXPECT_EQ(plateMinimum->GetFloat(SM_BOTTOM_DIAMETER), 16.0f);
    EXPECT_EQ(plateMinimum->GetFloat(SM_TOP_DIAMETER), 12.0f);
    EXPECT_EQ(plateMinimum->GetFloat(PM_STIRRUP_DIAMETER), 8.0f);
    // The argument false selects the top face: its diameter goes from 12 to 20, while the bottom
    // face, still without a group, keeps 16.
    AddBars(plateSection->GetBarList(false), 20.0f);
    AddBars(plateSection->GetPunchingList(), 10.0f);
    plateSection->ComputeMinReinforcement(0);
    EXPECT_EQ(plateMinimum->GetFloat(SM_BOTTOM_DIAMETER), 16.0f);
    EXPECT_EQ(plateMinimum->GetFloat(SM_TOP_DIAMETER), 20.0f);
    EXPECT_EQ(plateMinimum->GetFloat(PM_STIRRUP_DIAMETER), 10.0f);

    // The columns: the first side, the second side and the stirrups, from
    // the column bars' data while none are laid.
    for (const bool circular : {false, true}) {
        SCOPED_TRACE(circular);
        // The cast to the common base gives both branches of the conditional one type, which the
        // two unrelated pointer types would not have.
        MemberModel column(GT_MODEL_FOOTING, {0, 0, 0}, {0, 1000, 0}, 6, 0,
                           circular ? static_cast<CStavQvElem*>(new CBSSoyStav) : new CBRSoyStav);
        CKGenArmQvRec* data = DataOf(column, GT_LIST_COLUMN_BARS);
        data->PutFloat(16.0f, GA_BOTTOM_DIAMETER);
        data->PutFloat(14.0f, GA_TOP_DIAMETER);
        data->PutFloat(8.0f, GA_STIRRUP_DIAMETER);
        // With no geometry passed, AddSection uses the first one of the model.
        auto* columnSection = dynamic_cast<CZavudaTverr*>(column.AddSection(0.0f));
        ASSERT_NE(columnSection, nullptr);
        // (A column section starts with a stirrup record: it is laid.)
        columnSection->GetStirrupList()->RemoveAll();
        columnSection->ComputeMinReinforcement(0);
        CQvRecord* record = columnSection->GetMinReinforcement();
        EXPECT_EQ(record->GetFloat(CM_MIN_DIAMETER), 16.0f);
        // The second side is checked for the rectangular column only. The circular one is tested
        // on its first bar list and its stirrups.
        if (!circular) {
            EXPECT_EQ(record->GetFloat(CM_MIN_DIAMETER_1), 14.0f);
        }
        EXPECT_EQ(record->GetFloat(CM_MIN_STIRRUP_DIAMETER), 8.0f);
        // Here true selects the first side and false the second, and each list must change its own
        // diameter: 16 to 25 and 14 to 20.
        AddBars(columnSection->GetBarList(true), 25.0f);
        if (!circular)
            AddBars(columnSection->GetBarList(false), 20.0f);
        AddBars(columnSection->GetStirrupList(), 10.0f);
        columnSection->ComputeMinReinforcement(0);
        // Read through the record fetched before the bars were laid, so the second computation has
        // to write into the same one.
        EXPECT_EQ(record->GetFloat(CM_MIN_DIAMETER), 25.0f);
        if (!circular) {
            EXPECT_EQ(record->GetFloat(CM_MIN_DIAMETER_1), 20.0f);
        }
        EXPECT_EQ(record->GetFloat(CM_MIN_STIRRUP_DIAMETER), 10.0f);
    }
}

TEST(Minimum, TheTableOfTheGeometriesMinimum)
{
    SoilModel model(GT_MODEL_WALL);
    CQvRecordList* geometries = model.Problem()->GetGeometries();
    auto* base = static_cast<CBDekkGeoGeoRec*>(geometries->GetAt(0));
    base->PutString("Såle", 0);
    // Appended after the geometry the model starts with, so the stem becomes row 1 and the base
    // stays row 0.
    auto* stem = static_cast<CBDekkGeoGeoRec*>(model.Append(ST_LIST_SECTION_GEOMETRIES));
    stem->PutString("Mur", 0);
    stem->PutFloat(1250.0f, DG_LEVEL);
    for (int i = 0; i < 2; ++i) {
        CMinArmDekRec* minimum = static_cast<CBDekkGeoGeoRec*>(geometries->GetAt(i))->GetSlabMinimum();
        // Each row and field gets a number of its own: field 2 of row 1 holds 100 + 2 + 1 = 103.
        // The + 1 keeps the very first value from being 0, which an unfilled cell might show too.
        // The ids must be consecutive for the loop to reach all six.
        for (int fieldId = MD_BOTTOM_AREA; fieldId <= MD_TOP_DIAMETER; ++fieldId)
            minimum->PutFloat(static_cast<float>(100 * i + fieldId + 1), fieldId);
    }
    CMinArmInfo layout;
    // The layout is given the whole run and has to find the list of geometries in it by itself.
    layout.SetMainSource(model.run);
    EXPECT_EQ(layout.GetSource(), geometries);
    CString text;
    ASSERT_TRUE(layout.GetStringCell(text, MAC_PART, 1));
    EXPECT_EQ(text, "Mur");
    float value = 0.0f;
    // The level is read from the geometry itself, unlike the later columns, which come from its
    // minimum record.
    ASSERT_TRUE(layout.GetFloatCell(value, MAC_LEVEL, 1));
    EXPECT_EQ(value, 1250.0f);
    // Columns 2 to 7: diameter, spacing and area of the bottom face, then
    // of the top face (fields 2, 1, 0, 5, 4, 3 of the minimum record).
    const int fields[] = {MD_BOTTOM_DIAMETER, MD_BOTTOM_SPACING, MD_BOTTOM_AREA,
                          MD_TOP_DIAMETER,    MD_TOP_SPACING,    MD_TOP_AREA};
    for (int row = 0; row < 2; ++row) {
        for (int column = MAC_BOTTOM_DIAMETER; column <= MAC_TOP_AREA; ++column) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
            ASSERT_TRUE(layout.GetFloatCell(value, column, row));
            // The columns run in another order than the fields. Column 2 of row 1 shows field 2
            // and so 103, while column 4 shows field 0 and so 101. A swapped pair of columns or
            // rows would give a wrong number.
            EXPECT_EQ(value, static_cast<float>(100 * row + fields[column - MAC_BOTTOM_DIAMETER] + 1));
        }
    }
}
