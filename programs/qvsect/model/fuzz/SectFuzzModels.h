// The section models the fuzz targets of the section program start from:
// each element kind as the user types it, its geometry, bar groups,
// stirrups, a capacity and a crack section.
#pragma once

#include "framework/model/testmodel/CalculationScope.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <utility>

namespace SectFuzzModels {

// The document target writes one seed for each entry and the paste target builds its models from
// the same array, so a kind left out here gets neither.
constexpr int kKinds[] = {SK_SLAB,        SK_RECT_BEAM,    SK_T_BEAM,       SK_ARBITRARY_BEAM,
                          SK_RECT_COLUMN, SK_ROUND_COLUMN, SK_DOUBLE_WALL, SK_SINGLE_WALL};

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// Answers null for a missing list or a failed append; with Type ignoring a null record, a kind
// that lacks a list is passed over without a check at each call.
inline CQvRecord* Append(CQvRecordList* list)
{
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    return pos ? list->GetRecordAt(pos) : nullptr;
}

inline void Type(CQvRecord* record, int fieldId, float value)
{
    if (record)
        record->SetFloat(value, kTyped, nullptr, fieldId);
}

// What the user types into a new model of the kind.
inline void TypeModel(CZavudaa1QvRec* run, int kind)
{
    // The kind must be the one the run was set up with by SetUpModel, since the lists and the
    // geometry's class are taken to match it.
    const auto list = [run](int typeId) { return run->GetSectionList(typeId); };
    const auto typeGroup = [&](int typeId, float diameter, float count, float cover) {
        CQvRecord* group = Append(list(typeId));
        if (!group)
            return;
        Type(group, BA_DIAMETER, diameter);
        // The same argument is a centre distance for kinds that count by spacing and a number of
        // bars for the others: 150 is stored as a spacing, 4.0 becomes 4 bars.
        if (CountsBySpacing(kind))
            Type(group, BA_SPACING, count);
        else
            group->SetInt(static_cast<int>(count), kTyped, nullptr, BA_BARS);
        Type(group, BA_COVER, cover);
    };
    CQvRecord* geometry = run->GetGeometry();
    if (kind == SK_ARBITRARY_BEAM) {
        auto* polygon = static_cast<CBVBjeTGQvRec*>(geometry);
        // The corners run round a rectangle of 300 by 500, without repeating the first one at the
        // end; the width typed afterwards agrees with their extent in z.
        for (const auto& [z, y] : {std::pair{0.0f, 0.0f}, {300.0f, 0.0f}, {300.0f, 500.0f}, {0.0f, 500.0f}}) {
            CQvRecord* corner = Append(polygon->GetPoints());
            Type(corner, PT_Z, z);
            Type(corner, PT_Y, y);
        }
        Type(geometry, VT_WIDTH, 300.0f);
    } else {
        Type(geometry, 10, kind == SK_SLAB ? 220.0f : kind == SK_SINGLE_WALL ? 250.0f : 320.0f);
    }
    if (HasStirrups(kind)) {
        CQvRecordList* stirrups = list(CM_LIST_GIVEN_STIRRUPS);
        // Edits the row at index 0 instead of appending one, unlike the bar groups; without a list
        // nothing is typed.
        CQvRecord* stirrup = stirrups ? stirrups->GetAt(0) : nullptr;
        Type(stirrup, BQ_DIAMETER, 12.0f);
        Type(stirrup, BQ_COVER, 30.0f);
        Type(stirrup, BQ_SPACING, 200.0f);
    }
    if (kind == SK_ROUND_COLUMN) {
        typeGroup(CP_LIST_GIVEN_BARS, 20.0f, 8.0f, 45.0f);
    } else {
        // Two groups with different diameters and covers go into the same list, so a calculation
        // meets more than one layer: 4 Ø20 at cover 50 and 2 Ø16 at cover 70 in a rectangular
        // beam, Ø20 at 150 and Ø16 at 300 where spacing counts.
        typeGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, CountsBySpacing(kind) ? 150.0f : 4.0f, 50.0f);
        typeGroup(CM_LIST_GIVEN_BOTTOM, 16.0f, CountsBySpacing(kind) ? 300.0f : 2.0f, 70.0f);
        if (kind != SK_SINGLE_WALL)
            typeGroup(CM_LIST_GIVEN_TOP, 16.0f, CountsBySpacing(kind) ? 200.0f : 2.0f, 48.0f);
    }
    if (kind == SK_T_BEAM)
        typeGroup(CM_LIST_GIVEN_FLANGE, 10.0f, 6.0f, 35.0f);
    CQvRecord* capacity = Append(list(ST_LIST_CAPACITY_SECTIONS));
    Type(capacity, 3, 85.0f);
    // Columns and walls take the negative value in field 4, the other kinds in field 7; field 3 is
    // filled for all of them.
    Type(capacity, IsColumnKind(kind) || IsWallKind(kind) ? 4 : 7, -120.0f);
    CQvRecord* crack = Append(list(ST_LIST_CRACK_SECTIONS));
    Type(crack, 3, 40.0f);
    Type(run->GetMember(), SB_LENGTH, 3200.0f);
    Type(run->GetMaterial(), BM_B_CLASS, 45.0f);
}

// The calculation as the program's calculation command runs it: the steps
// the options choose, nothing recorded for undo. The bits of the steps
// that completed.
inline int Calculate(CZavudaa1QvRec* run)
{
    // Must be constructed before the run and live until it returns. The messages are dropped with
    // this call, so callers learn the outcome from the bits alone.
    CCalculationScope calculating(run->GetDocument());
    CCalcMessages messages;
    return run->RunCalculation(messages);
}

} // namespace SectFuzzModels
