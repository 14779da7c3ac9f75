/*
 * Holds a footing problem: its dimensions, the records its lists are made of, and the check of the
 * input before a calculation. The factories choose a record class by list and kind, and
 * ResetMembers builds the members in a fixed order, as the column and the plate are later fetched
 * by index. CheckInput stops at an invalid geometry, then checks the loads, and last compares the
 * covers of the crossing X and Z bars, where it changes the general data if the user agrees. File
 * reading, view and clipboard are adapted to the footing's own lists and layout.
 */
#include "programs/qvsoil/model/CGFundProblem.h"

#include "concrete/members/CBDekStav.h"
#include "concrete/members/CBToveisTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBRSoyTGQvRec.h"
#include "concrete/plates/CBSSoyStav.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/MessageBox.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/QvProgram.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CBTArmSkGeoRec.h"
#include "programs/qvsoil/model/CGFundProblemInfo.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CGFundProblem, CGeotekModelProblem, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGFundProblem)

namespace {

constexpr UINT IDS_GF_MEMBER_BASE = 3154; // + member: "Venstre del" ... "Gjennomlokk."
constexpr float kMinThickness = 100.0f;

constexpr WORD kLimited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER |
                          QV_FIELD_HAS_USER_UPPER;

// The lower value serves both as the field's own limit and as the user's, while the upper one is
// set as a user limit only.
QvFieldOptions<float> Length(float initial, float lower, float upper)
{
    return {.flags = kLimited, .format = "%.0f", .initial = initial, .lower = lower, .userLower = lower,
            .userUpper = upper};
}

} // namespace

double FootingGeometry::ColumnArea() const
{
    // The factor is pi / 4, so a diameter of 300 gives about 70686 and a 300 by 300 column 90000.
    // The first operand is made double so that the product is not formed in float.
    return Circular() ? double(d) * d * 0.7853981633974483 : double(b) * l;
}

void CGFundProblem::DefineFields(CQvDataExchange& dx)
{
    CGeotekModelProblem::DefineFields(dx);
    DefineFloatField(dx, m_width, FD_WIDTH, Length(1000.0f, 60.0f, 10000.0f));
    DefineFloatField(dx, m_length, FD_LENGTH, Length(1000.0f, 60.0f, 10000.0f));
    DefineFloatField(dx, m_columnX, FD_COLUMN_X, Length(500.0f, 30.0f, 10000.0f));
    DefineFloatField(dx, m_columnZ, FD_COLUMN_Z, Length(500.0f, 30.0f, 10000.0f));
    DefineIntField(dx, m_columnKind, FD_COLUMN_KIND, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0});
    DefineFloatField(dx, m_columnWidth, FD_COLUMN_WIDTH, Length(300.0f, 60.0f, 1000.0f));
    DefineFloatField(dx, m_columnLength, FD_COLUMN_LENGTH, Length(300.0f, 60.0f, 1000.0f));
    DefineFloatField(dx, m_columnDiameter, FD_COLUMN_DIAMETER, Length(300.0f, 60.0f, 1000.0f));
    DefineFloatField(dx, m_bucklingLength, FD_BUCKLING_LENGTH, Length(0.0f, 0.0f, 10000.0f));
    DefineFloatField(dx, m_depth, FD_DEPTH, Length(1000.0f, 0.0f, 10000.0f));
    // The level may be negative, so Length does not fit: this field has no lower limit of its own,
    // only the user's limits on both sides.
    DefineFloatField(dx, m_waterLevel, FD_WATER_LEVEL,
                     {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER,
                      .format = "%.0f", .initial = 0.0f, .userLower = -10000.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_thickness, FD_THICKNESS, Length(500.0f, 60.0f, 1000.0f));
}

FootingGeometry CGFundProblem::GetGeometry() const
{
    // The values are matched by position, so their order here must follow the members of
    // FootingGeometry.
    return {m_width,          m_length,         m_columnX, m_columnZ, m_columnKind, m_columnWidth,
            m_columnLength,   m_columnDiameter, m_bucklingLength, m_depth, m_waterLevel, m_thickness};
}

bool CGFundProblem::IsGeometryValid() const
{
    const FootingGeometry g = GetGeometry();
    // Half the column is taken off the distance to each of the four edges, and none may become
    // negative; a column flush with an edge still passes. With a width of 1000, the column at 500
    // and 300 wide, 500 - 150 = 350 remains on both sides. The thickness must reach 100 although
    // its field accepts 60.
    return g.bx - g.b1() / 2.0f >= 0.0f && g.B - g.bx - g.b1() / 2.0f >= 0.0f && g.bz - g.l1() / 2.0f >= 0.0f &&
           g.L - g.bz - g.l1() / 2.0f >= 0.0f && g.t >= kMinThickness;
}

int CGFundProblem::GetCalcState() const
{
    return IsGeometryValid() ? 1 : 0;
}

CGJordUnderRec* CGFundProblem::GetFoundationSoil() const
{
    // GetChildList is not const, hence the cast, though nothing is changed here. It gives the
    // place where the list pointer is kept, which is why its answer is dereferenced, here and in
    // the functions below.
    const CQvRecordList* soils = *const_cast<CGFundProblem*>(this)->GetChildList(GT_LIST_FOUNDATION_SOIL);
    return soils ? dynamic_cast<CGJordUnderRec*>(soils->GetAt(0)) : nullptr;
}

CStavQvElem* CGFundProblem::GetColumn() const
{
    return GetMember(FD_MEMBER_COLUMN);
}

CBPlate* CGFundProblem::GetPunchingPlate() const
{
    return dynamic_cast<CBPlate*>(GetMember(FD_MEMBER_PLATE));
}

CQvRecord* CGFundProblem::GetFirstGeometry() const
{
    // With four members or fewer there is no geometry to give, and the column is not asked for its
    // first station.
    if (!m_members || m_members->GetCount() <= 4)
        return nullptr;
    const CQvTverrElem* section = GetColumn() ? GetColumn()->GetStation(0) : nullptr;
    return section ? section->GetRecordPtr(TV_GEOMETRY) : nullptr;
}

CQvRecordList* CGFundProblem::GetColumnBarList(int kind) const
{
    // Only kind 3 selects the second list; every other kind gets the first.
    return *const_cast<CGFundProblem*>(this)->GetChildList(kind == 3 ? GT_LIST_COLUMN_BARS_2 : GT_LIST_COLUMN_BARS);
}

CQvRecordList* CGFundProblem::GetPunchingList(int sectionKind, int flag) const
{
    // The section kind gives the direction and the flag the layout: kind 0 leads to list 1055 with
    // the flag and to the summary list without, kind 3 to 1056 and 1054. Any other kind leaves the
    // type 0 and gives null.
    int typeId = 0;
    if (sectionKind == 0)
        typeId = flag ? int(GT_LIST_PUNCHING_1055) : int(CP_LIST_PUNCHING_SUMMARY);
    else if (sectionKind == 3)
        typeId = flag ? GT_LIST_PUNCHING_1056 : GT_LIST_PUNCHING_1054;
    return typeId ? *const_cast<CGFundProblem*>(this)->GetChildList(typeId) : nullptr;
}

CString CGFundProblem::GetMemberName(int index) const
{
    // The index is added to a string id, so one outside the members would fetch an unrelated text.
    if (index < FD_MEMBER_LEFT || index > FD_MEMBER_PLATE)
        return CString();
    return LoadStringText(IDS_GF_MEMBER_BASE + static_cast<UINT>(index));
}

// Lists and records.

std::vector<int> CGFundProblem::GetOwnListTypes() const
{
    return {GT_LIST_BOTTOM_X,    GT_LIST_TOP_X,           GT_LIST_BOTTOM_Z,     GT_LIST_TOP_Z,
            GT_LIST_COLUMN_BARS, GT_LIST_COLUMN_BARS_2,   GT_LIST_FOUNDATION_SOIL, GT_LIST_COLUMN_CAPACITY,
            GT_LIST_PUNCHING,    CP_LIST_PUNCHING_SUMMARY, GT_LIST_PUNCHING_1054, int(GT_LIST_PUNCHING_1055),
            GT_LIST_PUNCHING_1056};
}

CQvRecord* CGFundProblem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The column's and the plate's section geometries by the kind asked.
    if (list && list == m_geometries) {
        // Geometries of other kinds, and children of other lists, are left to the base class.
        switch (kind) {
        case CP_KIND_RECT_COLUMN:
            return new CBRSoyTGQvRec;
        case CP_KIND_ROUND_COLUMN:
            return new CBSSoyTGQvRec;
        case CP_KIND_PLATE:
            return new CBToveisTGQvRec;
        default:
            break;
        }
    }
    return CGeotekModelProblem::CreateChild(list, kind, fieldId);
}

CQvRecord* CGFundProblem::CreateModelChild(int typeId, int kind)
{
    switch (typeId) {
    case ST_LIST_SPANS:
        if (kind == CP_KIND_RECT_COLUMN)
            return new CBRSoyStav;
        if (kind == CP_KIND_ROUND_COLUMN)
            return new CBSSoyStav;
        if (kind == CP_KIND_PLATE)
            return new CBPlate;
        // Any kind but the column's two and the plate's gives this member, among them the 0 that
        // ResetMembers asks for.
        return new CBDekStav;
    case ST_LIST_NODES:
        return new CKnuteOpplGeo2Elem;
    case ST_LIST_LOAD_CASES:
        return new CLastFundRec;
    case GT_LIST_CALCULATED_CASES:
        return new CBerLastFundRec;
    case GT_LIST_STABILITY:
    case GT_LIST_BEARING:
    case GT_LIST_STABILITY_CHECKS:
        return new CStabilToveisRec;
    case GT_LIST_BOTTOM_X:
    case GT_LIST_TOP_X:
    case GT_LIST_BOTTOM_Z:
    case GT_LIST_TOP_Z:
        return new CLArmFGeoRec;
    case GT_LIST_COLUMN_BARS:
    case GT_LIST_COLUMN_BARS_2:
        return new CSArmSGeoRec;
    case GT_LIST_COLUMN_CAPACITY:
        return new CGeoKapSResult;
    // This list has a record class of its own; the four punching lists after it share another.
    case GT_LIST_PUNCHING:
        return new CBTArmSkGeoRec;
    case CP_LIST_PUNCHING_SUMMARY:
    case GT_LIST_PUNCHING_1054:
    case GT_LIST_PUNCHING_1055:
    case GT_LIST_PUNCHING_1056:
        return new CBTArmSkGjRec;
    default:
        return CGeotekModelProblem::CreateModelChild(typeId, kind);
    }
}

bool CGFundProblem::ResetMembers(int count)
{
    if (!m_members)
        return false;
    // The old members are removed first, so a failure further down leaves the list partly filled
    // and is told only by the answer.
    m_members->RemoveAll();
    bool ok = true;
    const auto add = [&](int kind) {
        CQvRecord* member = CreateChild(m_members, kind, -1);
        // The earlier result is tested last, so a member is still added after another has failed,
        // while one failure keeps the answer false.
        ok = member && m_members->AddTail(member) != nullptr && ok;
    };
    // The order is fixed: plain members first, the column next to last, the plate last. A count of
    // 6 gives four plain members, then column and plate; a count below 2 still gives those two.
    for (int i = 0; i < count - 2; ++i)
        add(0);
    add(m_columnKind == 0 ? CP_KIND_RECT_COLUMN : CP_KIND_ROUND_COLUMN);
    add(CP_KIND_PLATE);
    return ok;
}

// Files and the clipboard.

int CGFundProblem::GetFileFormatFlags(int& flags)
{
    const int answer = CGeotekModelProblem::GetFileFormatFlags(flags);
    // The flag is added only when the base class has given an answer, and it belongs with
    // IsMemberInFile, which says what the older files lack.
    if (answer && GetFileDataVersion() <= GT_VERSION_604)
        flags |= GT_FILE_ASK_LISTS;
    return answer;
}

bool CGFundProblem::IsMemberInFile(CObject* member) const
{
    // Files from before version 605 do not hold these four lists, so they are answered as absent.
    // Other members, and a null one, are judged by the base class.
    if (member && GetFileDataVersion() < GT_VERSION_605) {
        auto* self = const_cast<CGFundProblem*>(this);
        for (const int typeId : {int(CP_LIST_PUNCHING_SUMMARY), int(GT_LIST_PUNCHING_1054), int(GT_LIST_PUNCHING_1055),
                                 int(GT_LIST_PUNCHING_1056)}) {
            // The lists are told apart by address, so the member must be this problem's own list
            // object.
            if (member == *self->GetChildList(typeId))
                return false;
        }
    }
    return CGeotekModelProblem::IsMemberInFile(member);
}

CQvChangeView* CGFundProblem::GetChangeView(int index, bool lookupOnly)
{
    // Whether the view exists must be asked before the next call, which may make it. Only a view
    // made by this call is set up, so an existing one keeps its classes and does not get the
    // clipboard format added again.
    const bool made = !lookupOnly && index == 0 && !CGeotekModelProblem::GetChangeView(index, true);
    CQvChangeView* view = CGeotekModelProblem::GetChangeView(index, lookupOnly);
    if (!view || !made)
        return view;
    view->SetViewClass(QvViewClass("CGFundamentProblemView"), view->GetFlags());
    view->AddClipboardFormat(QvClipboardFormat(GT_CLIP_GEOMETRY_FOOTING));
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), view->GetViewFlags());
    return view;
}

COleDataSource* CGFundProblem::CopyToClipboard()
{
    CGFundProblemInfo layout;
    // The layout works on the root record, not on this problem, so it must be given that source
    // before any rows are copied.
    layout.SetMainSource(GetRootRecord());
    return QvCopyLayoutRows(GT_CLIP_GEOMETRY_FOOTING, {&layout});
}

void CGFundProblem::PasteFromClipboard(COleDataObject* data)
{
    CQvDataSource* root = GetRootRecord();
    if (!data || !root)
        return;
    CGFundProblemInfo layout;
    layout.SetMainSource(root);
    // The format is the one used by CopyToClipboard and registered with the view; all three must
    // stay the same for copied rows to be accepted.
    QvPasteLayoutRows(*root, *data, GT_CLIP_GEOMETRY_FOOTING, {&layout});
}

// The input check before a calculation.

namespace {

// One layer of bars as seen from the face it lies at: the bar diameter and the cover outside it,
// in mm.
struct Layer {
    float diameter;
    float cover;
};

// Two layers agree when the one nearer the face lies wholly outside the
// other (0.2 mm of play).
bool LayersAgree(Layer x, Layer z)
{
    // With covers of 50 for x and 35 for z, z bars of 12 end at 47 and agree, while bars of 16 end
    // at 51, beyond 50.2, and do not. Equal covers agree only if the z diameter is practically 0.
    if (x.cover >= z.cover)
        return z.cover + z.diameter <= x.cover + 0.2f;
    return x.cover + x.diameter <= z.cover + 0.2f;
}

Layer DataLayer(const CKGenArmQvRec* data, bool bottom)
{
    // A layer of zeros ends at the face itself and so agrees with any layer of cover 0 or more;
    // missing data therefore raises no conflict.
    if (!data)
        return {0.0f, 0.0f};
    return {data->GetFloat(bottom ? GA_BOTTOM_DIAMETER : GA_TOP_DIAMETER),
            data->GetFloat(bottom ? GA_BOTTOM_COVER : GA_TOP_COVER)};
}

Layer FirstBarLayer(CQvRecordList* list)
{
    // Only the first group of the list is compared, with its diameter in field 0 and its cover in
    // field 2; an empty list gives zeros.
    const CQvRecord* bar = list ? list->GetAt(0) : nullptr;
    return bar ? Layer{bar->GetFloat(0), bar->GetFloat(2)} : Layer{0.0f, 0.0f};
}

} // namespace

bool CGFundProblem::CoversAgree(bool bottom) const
{
    const CBMatGeotRec* material = GetMaterial();
    // Without a material there is nothing to compare, which counts as agreement.
    if (!material)
        return true;
    // The data records of the two bottom lists hold the values of both faces, so they are also the
    // ones read for the top.
    return LayersAgree(DataLayer(material->GetReinforcementDataForList(GT_LIST_BOTTOM_X), bottom),
                       DataLayer(material->GetReinforcementDataForList(GT_LIST_BOTTOM_Z), bottom));
}

void CGFundProblem::MoveCovers()
{
    const CBMatGeotRec* material = GetMaterial();
    CKGenArmQvRec* x = material ? material->GetReinforcementDataForList(GT_LIST_BOTTOM_X) : nullptr;
    CKGenArmQvRec* z = material ? material->GetReinforcementDataForList(GT_LIST_BOTTOM_Z) : nullptr;
    if (!x || !z)
        return;
    // The direction of the smaller plan dimension goes inside the other.
    CKGenArmQvRec* outer = m_width >= m_length ? x : z;
    // With equal plan dimensions x stays the outer layer, as both tests use the same comparison.
    CKGenArmQvRec* inner = m_width >= m_length ? z : x;
    // The inner bars get the cover at which the outer ones end: a cover of 35 and a diameter of 12
    // give 47, which LayersAgree then accepts. Both faces are moved, even if only one was in
    // conflict.
    const float bottom = outer->GetFloat(GA_BOTTOM_COVER) + outer->GetFloat(GA_BOTTOM_DIAMETER);
    const float top = outer->GetFloat(GA_TOP_COVER) + outer->GetFloat(GA_TOP_DIAMETER);
    inner->SetFloat(bottom, QV_CHANGE_VALIDATE, nullptr, GA_BOTTOM_COVER);
    inner->SetFloat(top, QV_CHANGE_VALIDATE, nullptr, GA_TOP_COVER);
}

bool CGFundProblem::GivenCoversAgree() const
{
    auto* self = const_cast<CGFundProblem*>(this);
    // Unlike CoversAgree this compares the bars actually laid, so each face has its own pair of
    // lists, and both pairs must agree.
    return LayersAgree(FirstBarLayer(*self->GetChildList(GT_LIST_BOTTOM_X)),
                       FirstBarLayer(*self->GetChildList(GT_LIST_BOTTOM_Z))) &&
           LayersAgree(FirstBarLayer(*self->GetChildList(GT_LIST_TOP_X)),
                       FirstBarLayer(*self->GetChildList(GT_LIST_TOP_Z)));
}

bool CGFundProblem::CheckInput()
{
    // This is the one fault that ends the check at once; the message about the ground and those
    // about the covers do not change the answer.
    if (!IsGeometryValid()) {
        ShowError(IDS_GF_COLUMN_OUTSIDE);
        return false;
    }
    // A depth smaller than the thickness puts the top of the footing above the ground; the user is
    // told and the check goes on.
    if (m_depth < m_thickness)
        TellUser(IDS_GF_TOP_ABOVE_GROUND, MB_OK | MB_ICONEXCLAMATION);
    // The result is kept and returned at the end, so the covers are still checked when the loads
    // are not in order.
    const bool loads = CheckLoadInput(false);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekBerRec* options = run ? run->GetOptions() : nullptr;
    // Without options it is not known which reinforcement will be used, so the covers are not
    // compared.
    if (!options)
        return loads;
    if (options->GetInt(GB_REINFORCEMENT) != 0) {
        // The question is put only on a conflict in either face, and a No leaves the covers as
        // they are.
        if ((!CoversAgree(true) || !CoversAgree(false)) &&
            AskUser(IDS_GF_COVER_CONFLICT, MB_YESNO | MB_ICONQUESTION) == IDYES)
            MoveCovers();
    } else if (options->GetInt(GB_CAPACITY) != 0 && !GivenCoversAgree()) {
        // Laid bars are not moved for the user, who is only told of the conflict.
        TellUser(IDS_GF_GIVEN_COVER_CONFLICT, MB_OK | MB_ICONEXCLAMATION);
    }
    return loads;
}
