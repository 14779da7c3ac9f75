// The reinforcement lists in the printout and on the clipboard.
#include "programs/qvsoil/model/ReinforcementLists.h"

#include "framework/model/CQvTableInfo.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/ReinforcementLayouts.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <vector>

namespace {

// A printed column: the layout column, its explanation and its heading.
struct PrintColumn {
    // The initialisers are positional: layout column, explanation, heading. Swapping the last two
    // would still compile, since both are UINT string ids.
    int column;
    UINT text;
    UINT heading;
};

// The headings of the start, end and length of a list's groups and of
// their lateral extent.
struct Axes {
    // Start, end and length in this order; TensionColumns picks them by index 0, 1 and 2.
    UINT along[3];
    UINT across[2];
};

constexpr Axes kAlongX = {{IDS_GT_HEAD_X1, IDS_GT_HEAD_X2, IDS_GT_HEAD_X3}, {IDS_GT_HEAD_Z1, IDS_GT_HEAD_Z2}};
constexpr Axes kAlongY = {{IDS_GT_HEAD_Y1, IDS_GT_HEAD_Y2, IDS_GT_HEAD_Y3}, {IDS_GT_HEAD_Z1, IDS_GT_HEAD_Z2}};
constexpr Axes kAlongZ = {{IDS_GT_HEAD_Z1, IDS_GT_HEAD_Z2, IDS_GT_HEAD_Z3}, {IDS_GT_HEAD_X1, IDS_GT_HEAD_X2}};

// Any type that is neither a stem nor a Z list falls through to X, the base lists among them. The
// result refers to a constant of the namespace, so callers may keep the reference. For
// GT_LIST_TOP_Z the headings are Z1, Z2 and Z3 along the groups and X1 and X2 across them.
const Axes& AxesOf(int listType)
{
    if (listType == GT_LIST_STEM_BACK || listType == GT_LIST_STEM_FRONT)
        return kAlongY;
    if (listType == GT_LIST_BOTTOM_Z || listType == GT_LIST_TOP_Z)
        return kAlongZ;
    return kAlongX;
}

// The title of a list type; the given one for another.
UINT TitleOf(int listType, UINT given)
{
    switch (listType) {
    case GT_LIST_BOTTOM_X:
        return IDS_GT_TITLE_BOTTOM_X;
    case GT_LIST_TOP_X:
        return IDS_GT_TITLE_TOP_X;
    case GT_LIST_BOTTOM_Z:
        return IDS_GT_TITLE_BOTTOM_Z;
    case GT_LIST_TOP_Z:
        return IDS_GT_TITLE_TOP_Z;
    case GT_LIST_BASE_BOTTOM:
        return IDS_GT_TITLE_BASE_BOTTOM;
    case GT_LIST_BASE_TOP:
        return IDS_GT_TITLE_BASE_TOP;
    case GT_LIST_STEM_BACK:
        return IDS_GT_TITLE_STEM_BACK;
    case GT_LIST_STEM_FRONT:
        return IDS_GT_TITLE_STEM_FRONT;
    default:
        return given;
    }
}

// One table of the layout's rows with the columns; a table numbered under
// its title when a title was given, else without explanations. Its title is
// a section of the reinforcement chapter, one level below it, so that the
// numbering skips no level ("1.1", not "1.0.1").
void PrintTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, bool titleGiven,
                const std::vector<PrintColumn>& columns)
{
    constexpr int kSectionLevel = 1;
    // The title and titleGiven are independent: a list type with a title of its own, printed with
    // titleId 0, still passes that title here but loses the explanations.
    const int table = file.AddTable(&layout, title, kSectionLevel, 0, 0, 0,
                                    titleGiven ? TABLE_NUMBERED_TITLE : TABLE_NUMBERED_TITLE | TABLE_NO_EXPLANATIONS);
    for (const PrintColumn& column : columns)
        file.AddTableColumn(table, column.column, column.text, column.heading, 0, 0, 0, 0, 0);
    // The layout is unbound and loses its source only after the tables are written, because the
    // table added above refers to it.
    file.WriteTables();
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
}

// The vector's order is the print order. Without the lateral extent there are eight columns; with
// it there are ten, the lateral start and end standing between the length and the two factors.
std::vector<PrintColumn> TensionColumns(int listType, bool lateral)
{
    const Axes& axes = AxesOf(listType);
    std::vector<PrintColumn> columns = {{LAC_DIAMETER, IDS_GT_TEXT_DIAMETER, IDS_GT_HEAD_DIAMETER},
                                        {LAC_SPACING, IDS_GT_TEXT_SPACING, IDS_GT_HEAD_SPACING},
                                        {LAC_COVER, IDS_GT_TEXT_COVER, IDS_GT_HEAD_COVER},
                                        {LAC_START, IDS_GT_TEXT_START, axes.along[0]},
                                        {LAC_END, IDS_GT_TEXT_END, axes.along[1]},
                                        {LAC_LENGTH, IDS_GT_TEXT_LENGTH, axes.along[2]}};
    if (lateral) {
        columns.push_back({LAC_LATERAL_START, IDS_GT_TEXT_LATERAL_START, axes.across[0]});
        columns.push_back({LAC_LATERAL_END, IDS_GT_TEXT_LATERAL_END, axes.across[1]});
    }
    columns.push_back({LAC_START_FACTOR, IDS_GT_TEXT_START_FACTOR, IDS_GT_HEAD_START_FACTOR});
    columns.push_back({LAC_END_FACTOR, IDS_GT_TEXT_END_FACTOR, IDS_GT_HEAD_END_FACTOR});
    return columns;
}

} // namespace

// The printout.

bool CLArmSGeoListe::Print(CVrkPrintFile& file, UINT titleId)
{
    const int listType = GetListType();
    CLArmSGeoInfo layout(listType);
    layout.SetMainSource(GetRootRecord());
    // titleId serves twice: as the title for a list type that TitleOf does not know and, by being
    // non-zero, as the request for explanations.
    PrintTable(file, layout, TitleOf(listType, titleId), titleId != 0, TensionColumns(listType, false));
    return true;
}

bool CLArmFGeoListe::Print(CVrkPrintFile& file, UINT titleId)
{
    const int listType = GetListType();
    CLArmFGeoInfo layout(listType);
    layout.SetMainSource(GetRootRecord());
    PrintTable(file, layout, TitleOf(listType, titleId), titleId != 0, TensionColumns(listType, true));
    return true;
}

bool CSArmSGeoListe::Print(CVrkPrintFile& file, int kind, bool withTitle)
{
    CSArmSGeoInfo layout(kind);
    layout.SetMainSource(GetRootRecord());
    // Every kind other than 1 and 3 takes the round column's title, so a new kind needs its own
    // branch here.
    const UINT title = kind == 1 ? IDS_GT_TITLE_COLUMN_SIDES : kind == 3 ? IDS_GT_TITLE_COLUMN_ENDS
                                                                         : IDS_GT_TITLE_ROUND_COLUMN;
    PrintTable(file, layout, withTitle ? title : 0, withTitle,
               {{SA_DIAMETER_COLUMN, IDS_GT_TEXT_DIAMETER, IDS_GT_HEAD_DIAMETER},
                {SA_COUNT_COLUMN, IDS_GT_TEXT_COUNT, IDS_GT_HEAD_COUNT},
                {SA_COVER_COLUMN, IDS_GT_TEXT_COVER, IDS_GT_HEAD_COVER}});
    return true;
}

// The clipboard.

int CLArmSGeoListe::FirstOfPair() const
{
    // With the pair 1047 and 1048, the even 1048 gives 1047 and the odd 1047 gives itself. Type 0,
    // of a list outside a problem, gives -1, which matches no case in PairFormat and so ends in a
    // null format.
    const int listType = GetListType();
    // The bottom (back-face) lists have the odd ids.
    return listType % 2 == 0 ? listType - 1 : listType;
}

const char* CLArmSGeoListe::PairFormat() const
{
    const int model = CQvGeotekKjor::ModelOf(this);
    switch (FirstOfPair()) {
    case GT_LIST_BASE_BOTTOM:
        return GT_CLIP_BARS_BASE;
    case GT_LIST_STEM_BACK:
        return GT_CLIP_BARS_STEM;
    case GT_LIST_BOTTOM_X:
        // The list type alone does not settle the format of the X pair, so the model decides;
        // every model but the footing gets the strip format.
        return model == GT_MODEL_FOOTING ? GT_CLIP_BARS_FOOTING_WIDTH : GT_CLIP_BARS_STRIP;
    case GT_LIST_BOTTOM_Z:
        // Outside the footing the Z pair has no format, so copying returns null and pasting does
        // nothing.
        return model == GT_MODEL_FOOTING ? GT_CLIP_BARS_FOOTING_LENGTH : nullptr;
    default:
        return nullptr;
    }
}

// The type is a parameter rather than the list's own, because copy and paste build the layouts of
// both lists of the pair from whichever list was asked. Both layouts draw on the same root record.
std::unique_ptr<CQvSpreadInfo> CLArmSGeoListe::CreateLayout(int listType) const
{
    auto layout = std::make_unique<CLArmSGeoInfo>(listType);
    layout->SetMainSource(GetRootRecord());
    return layout;
}

// Copy and paste are inherited from CLArmSGeoListe; this override is what makes them work with the
// footing's layout.
std::unique_ptr<CQvSpreadInfo> CLArmFGeoListe::CreateLayout(int listType) const
{
    auto layout = std::make_unique<CLArmFGeoInfo>(listType);
    layout->SetMainSource(GetRootRecord());
    return layout;
}

COleDataSource* CLArmSGeoListe::CopyToClipboard()
{
    const char* format = PairFormat();
    if (!format)
        return nullptr;
    const int first = FirstOfPair();
    const std::unique_ptr<CQvSpreadInfo> bottom = CreateLayout(first);
    // first is the odd id of the pair, so its partner is the next number, as 1048 follows 1047.
    const std::unique_ptr<CQvSpreadInfo> top = CreateLayout(first + 1);
    return QvCopyLayoutRows(format, {bottom.get(), top.get()});
}

void CLArmSGeoListe::PasteFromClipboard(COleDataObject* data)
{
    const char* format = PairFormat();
    CQvDataSource* root = GetRootRecord();
    // root and data are dereferenced in the paste call below, so a missing one must end the paste
    // here, as must a list without a pair format.
    if (!format || !data || !root)
        return;
    const int first = FirstOfPair();
    const std::unique_ptr<CQvSpreadInfo> bottom = CreateLayout(first);
    const std::unique_ptr<CQvSpreadInfo> top = CreateLayout(first + 1);
    // The layouts are passed in the same order as in CopyToClipboard, bottom before top; a change
    // to one call must be made in the other.
    QvPasteLayoutRows(*root, *data, format, {bottom.get(), top.get()});
}

COleDataSource* CSArmSGeoListe::CopyToClipboard()
{
    // The kinds are the ones Print takes. The pair is fixed, so no list type or model is looked up
    // here, unlike for the tension bars.
    CSArmSGeoInfo sides(1);
    CSArmSGeoInfo ends(3);
    sides.SetMainSource(GetRootRecord());
    ends.SetMainSource(GetRootRecord());
    return QvCopyLayoutRows(GT_CLIP_COLUMN_BARS, {&sides, &ends});
}

void CSArmSGeoListe::PasteFromClipboard(COleDataObject* data)
{
    CQvDataSource* root = GetRootRecord();
    if (!data || !root)
        return;
    CSArmSGeoInfo sides(1);
    CSArmSGeoInfo ends(3);
    sides.SetMainSource(root);
    ends.SetMainSource(root);
    QvPasteLayoutRows(*root, *data, GT_CLIP_COLUMN_BARS, {&sides, &ends});
}

namespace {

const char* GeneralFormat(int model)
{
    switch (model) {
    case GT_MODEL_WALL:
        return GT_CLIP_GENERAL_WALL;
    case GT_MODEL_FOOTING:
        return GT_CLIP_GENERAL_FOOTING;
    case GT_MODEL_STRIP:
        return GT_CLIP_GENERAL_STRIP;
    default:
        return nullptr;
    }
}

} // namespace

COleDataSource* CGeoGenArmListe::CopyToClipboard()
{
    const int model = CQvGeotekKjor::ModelOf(this);
    const std::unique_ptr<CGeoGenArmInfo> layout(CGeoGenArmInfo::Create(model));
    if (!layout)
        return nullptr;
    layout->SetMainSource(GetRootRecord());
    return QvCopyLayoutRows(GeneralFormat(model), {layout.get()});
}

void CGeoGenArmListe::PasteFromClipboard(COleDataObject* data)
{
    const int model = CQvGeotekKjor::ModelOf(this);
    const std::unique_ptr<CGeoGenArmInfo> layout(CGeoGenArmInfo::Create(model));
    CQvDataSource* root = GetRootRecord();
    if (!layout || !data || !root)
        return;
    // The source is set only once the layout and the root are known to exist.
    layout->SetMainSource(root);
    QvPasteLayoutRows(*root, *data, GeneralFormat(model), {layout.get()});
}
