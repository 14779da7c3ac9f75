// The reinforcement and result views of walls, footings and strips: every
// view's template, help text, sketch and grids with their columns, heads,
// widths and cell kinds in one table; then what the views do: the first
// column by model, the splice form by column shape, the punching form by
// the tree's list and shear type, the general data's choices, and a bar
// group typed into a grid.
#include "SoilViewProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/ui/CBTArmSkGeoView.h"
#include "programs/qvsoil/ui/CGeoBasGrafView.h"
#include "programs/qvsoil/ui/CGGenArmView.h"
#include "programs/qvsoil/ui/CGMinArmView.h"
#include "programs/qvsoil/ui/CGStabilResultView.h"
#include "programs/qvsoil/ui/CGeoResultView.h"
#include "programs/qvsoil/ui/CLArmSGeoView.h"
#include "programs/qvsoil/ui/CSArmSGeoView.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

// The control id of the measuring grid, which is a child of the main frame and not of a view.
constexpr int kProbeId = 4321;

// Combinations: a result per combination, no lines added or removed.
enum class Kind { Result, Combinations, Punching, Bars, Splice, Minimum };

// What one grid column must say. Its place in the vector gives the column number: entry 0 is grid
// column 1. The help is compared with the column's string resource and the head with the cell in
// row 0.
struct Column {
    const char* help;
    const char* head; // two lines joined by a new line
};

// One grid of a view. The kind decides which cell types, header sizes and options the table test
// expects, so a grid put under the wrong kind fails on those and not on its columns.
struct Grid {
    int id;
    Kind kind;
    std::vector<Column> columns;
};

// One view opened on one model. The same view class may stand in several cases, since the model
// can change the sketch and the first column while the class and template stay the same.
struct ViewCase {
    const char* name;
    CRuntimeClass* view;
    int model;
    UINT templateId;
    UINT help;
    const char* sketch; // the class of the drawing description; null for none
    std::vector<Grid> grids;
};

// The eight columns of a bar grid. The help texts are the same for every direction; the three
// position heads carry the axis and come from the caller, for example Y1, Y2 and Y3 for the stem
// of a wall.
std::vector<Column> BarColumns(const char* one, const char* two, const char* three)
{
    return {{"Diameter for jern", "Ø (mm)"},
            {"Senteravstand for jern", "cc (mm)"},
            {"Overdekning for jern", "c (mm)"},
            {"Startpunkt for armeringen", one},
            {"Sluttpunkt for armeringen", two},
            {"Armeringslengde", three},
            {"Forankringsfaktor i startpunkt", "F1"},
            {"Forankringsfaktor i sluttpunkt", "F2"}};
}

// The bar columns of a footing, where a group also has an extent across its own direction. With
// width true the bars run along X and the added columns are along Z; with false the axes change
// places.
std::vector<Column> FootingBarColumns(bool width)
{
    std::vector<Column> columns = BarColumns(width ? "X1 (mm)" : "Z1 (mm)", width ? "X2 (mm)" : "Z2 (mm)",
                                             width ? "X3 (mm)" : "Z3 (mm)");
    // Position 6 lies after the bar length and before the two anchorage factors. The eight columns
    // become ten, and for the width direction the heads from column 4 on read X1, X2, X3, Z1, Z2,
    // F1, F2.
    columns.insert(columns.begin() + 6, {{"Startpunkt tvers armeringen", width ? "Z1 (mm)" : "X1 (mm)"},
                                         {"Sluttpunkt tvers armeringen", width ? "Z2 (mm)" : "X2 (mm)"}});
    return columns;
}

// The second column is a number of bars here and a spacing in the other bar grids. Both are whole
// numbers but have different upper limits, which is why splices have a kind of their own.
const std::vector<Column> kSplice = {
    {"Diameter for jern", "Ø (mm)"}, {"Antall jern", "n (stk)"}, {"Overdekning for jern", "c (mm)"}};

// Eleven columns, of which the first depends on the model: a wall names the part, a strip the
// direction of the reinforcement. The others are the same for both.
std::vector<Column> CapacityColumns(Column first)
{
    return {first,
            {"Avstand til snitt", "Snitt"},
            {"Største moment i snittet", "M+(kNm/m)"},
            {"Minste moment i snittet", "M-(kNm/m)"},
            {"Største skjærkraft i snittet", "T(kN/m)"},
            {"Største redusert skjærkraft i snittet", "Tred(kN/m)"},
            {"Utnyttelsesgrad for strekk i UK", "Uu"},
            {"Armeringsareal i UK", "Au(mm2/m)"},
            {"Utnyttelsesgrad for strekk i OK", "Uo"},
            {"Armeringsareal i OK", "Ao(mm2/m)"},
            {"Utnyttelsesgrad for skjærkrafter", "Us"}};
}

// Built like the capacity columns, with the caller's first column before ten fixed ones. The
// numbers of these columns are used again by the test of the shown values, such as column 8 for
// the cover ratio, so a column moved here must be moved there too.
std::vector<Column> CrackColumns(Column first)
{
    return {first,
            {"Avstand til snitt", "Snitt"},
            {"Moment fra permanent last", "Mg (kN)"},
            {"Moment fra variabel last", "Mp (kN)"},
            {"Karakteristisk rissavstand", "srk (mm)"},
            {"Karakteristisk rissvidde (15.6.2)", "w0k (mm)"},
            {"Beregningsmessig rissvidde (15.2.4)", "w1k (mm)"},
            {"Forhold nødvendig/virkelig overdekning.", "c1/c2"},
            {"Tillatt rissvidde", "wd (mm)"},
            {"Utnyttelsesgrad", "wk/wd"},
            {"Svinntøyning", "Eps.cs"}};
}

// The first column for walls, where a row belongs to the wall or its base.
const Column kWallPart = {"Mur resp. såle", "Del"};
// The first column for footings and strips, where a row belongs to a reinforcement direction.
const Column kDirection = {"Armeringsretning. X= Bredderetn, Z= Lengderetn", "Retning"};

// The direction here is the axis a moment turns about, with a third choice for the resultant, so
// the help text differs from the one in kDirection although the head is the same.
const std::vector<Column> kColumnResults = {
    {"Moment om akse. X= Bredderetn, Z= Lengderetn, X + Z= Resultanten av Mx og Mz", "Retning"},
    {"Moment fra permanent last", "Mg(kNm)"},
    {"Moment fra variabel last", "Mp(kNm)"},
    {"Normalkraft fra permanent last", "Ng(kN)"},
    {"Normalkraft fra variabel last", "Np(kN)"},
    {"Moment fra minste eksentrisitet", "Me(kNm)"},
    {"Tilleggsmoment", "Mt(kNm)"},
    {"Utnyttelsesgrad", "Us"}};

// A wall has one column more than a footing, the distance to the section. The areas are per metre,
// and each diameter and spacing pair stands before the area it belongs to.
const std::vector<Column> kMinimumWall = {
    {"Mur resp. såle", "Del"},
    {"Avstand til snittet fra overkant såle", "Snitt"},
    {"Diameter for armering i bakkant mur resp underkant såle", "ØU(mm)"},
    {"Senteravstand for armering i bakkant mur resp underkant såle", "ccU(mm)"},
    {"Minste areal for armering i bakkant mur resp underkant såle", "AsU(mm2/m)"},
    {"Diameter for armering i forkant mur resp overkant såle", "ØO(mm)"},
    {"Senteravstand for armering i forkant mur resp overkant såle", "ccO(mm)"},
    {"Minste areal for armering i forkant mur resp overkant såle", "AsO(mm2/m)"}};

// Footings and strips share this table, as they share the view class; the two cases differ in
// model and sketch.
const std::vector<Column> kMinimumFooting = {
    {"Armeringsretning. X= Bredderetn, Z= Lengderetn", "Retning"},
    {"Diameter for armering i underkant fundament", "ØU(mm)"},
    {"Senteravstand for armering i underkant fundament", "ccU(mm)"},
    {"Minste areal for armering i underkant fundament", "AsU(mm2/m)"},
    {"Diameter for armering i overkant fundament", "ØO(mm)"},
    {"Senteravstand for armering i overkant fundament", "ccO(mm)"},
    {"Minste areal for armering i overkant fundament", "AsO(mm2/m)"}};

// Most heads here hold a line break between symbol and unit. The header row of the punching grids
// is therefore expected at 21 points instead of 12.5.
const std::vector<Column> kPunchingCommon = {
    {"Diameter for jern", "Ø (mm)"},
    {"Helningsvinkel for skjærarmeringen", "alfa\n(grader)"},
    {"Zavudaens skjærkraftskapasitet med skjærarmering", "Fvcd1\n(kN/m)"},
    {"Zavudaens skjærkraftkapasitet pr lengdeenhet uten skjærarmering", "Fvcd0\n(kN/m)"},
    {"Trykkbruddkapasitet", "Fvccd\n(kN/m)"},
    {"Utnyttelsegrad for skjær (trykkbrudd)", "Ust"},
    {"Største strekkarmering som kan legges inn", "AslMax\n(mm2/m)"},
    {"Mulig skjærkapasitet med maksimal strekkarmering", "FvcdMax\n(kN/m)"}};

// The trailing space in the first head is part of the expected text, as the heads are compared
// character by character. The help of the third column changes with the shear type, so this table
// holds for a footing just opened and no other state.
const std::vector<Column> kPunchingSections = {
    {"Betegnelse for snittet", "Snitt "},
    {"Avstand til snitt fra fra senter lastflate", "Avst\n(mm)"},
    {"Antall jern per side", "n\n(stk)"}, // a new footing: bent-up bars
    {"Nødvendig areal for skjærarmeringen", "Asv\n(mm2/side)"},
    {"Skjærkraft pr lengdeenhet", "Vf\n(kN/m)"},
    {"Utnyttelsesgrad for skjær (strekkbrudd)", "Uss"},
    {"Effektiv bruddlinje på denne side", "Leff\n(mm)"}, // a length in mm
    {"Nødvendig skjærarmering per lengdeenhet", "Asv1\n(mm2/m)"},
    {"Strekkarmering i snittet", "Asl\n(mm2/m)"}};

// Both directions are covered, so overturning moments come in pairs about Z and X. The wall's
// table below has the moments about Z alone.
const std::vector<Column> kFootingStability = {{"Kombinasjon", "Komb"},
                                               {"Effektiv fundamentbredde", "B0(mm)"},
                                               {"Effektiv fundamentlengde", "L0(mm)"},
                                               {"Vertikalt grunntrykk", "qv(kN/m2)"},
                                               {"Utnyttelse mot velting", "Sm"},
                                               {"Utnyttelse mot velting om X-aksen", "SmX"},
                                               {"Veltende moment om Z-aksen", "MvZ (kNm)"},
                                               {"Stabiliserende moment om Z-aksen", "MsZ (kNm)"},
                                               {"Veltende moment om X-aksen", "MvX (kNm)"},
                                               {"Stabiliserende moment om X-aksen", "MsX (kNm)"}};

// A footing has one bearing resistance for each direction, where the wall's table has a single
// one.
const std::vector<Column> kFootingBearing = {{"Kombinasjon", "Komb"},
                                             {"Effektiv fundamentbredde", "B0(mm)"},
                                             {"Effektiv fundamentlengde", "L0(mm)"},
                                             {"Eksentrisitet i X-retning", "EksX (mm)"},
                                             {"Eksentrisitet i Z-retning", "EksZ (mm)"},
                                             {"Vertikalt grunntrykk", "qv(kN/m2)"},
                                             {"Dimensjonerende bæreevne i bredderetningen", "Svb(kN/m2)"},
                                             {"Dimensjonerende bæreevne i lengderetningen", "Svl(kN/m2)"},
                                             {"Utnyttelse mot grunnbrudd", "Sg"},
                                             {"Utnyttelse mot glidning", "Sh"}};

// Not on rock: without the anchor force.
const std::vector<Column> kWallStability = {{"Kombinasjon", "Komb"},
                                            {"Effektiv fundamentbredde", "B0(mm)"},
                                            {"Vertikalt grunntrykk", "qv(kN/m2)"},
                                            {"Utnyttelse mot velting", "Sm"},
                                            {"Veltende moment om Z-aksen", "MvZ (kNm)"},
                                            {"Stabiliserende moment om Z-aksen", "MsZ (kNm)"}};

// The wall's version of the bearing table: no effective length, no eccentricity along Z and one
// resistance. Strips use it too, through the same view class.
const std::vector<Column> kWallBearing = {{"Kombinasjon", "Komb"},
                                          {"Effektiv fundamentbredde", "B0(mm)"},
                                          {"Eksentrisitet i X-retning", "EksX (mm)"},
                                          {"Vertikalt grunntrykk", "qv(kN/m2)"},
                                          {"Dimensjonerende bæreevne", "Sv(kN/m2)"},
                                          {"Utnyttelse mot grunnbrudd", "Sg"},
                                          {"Utnyttelse mot glidning", "Sh"}};

// Three tests run through this table: the check of templates and grids, the change view test and
// the pictures. A new view added here is covered by all of them. The name goes into the picture's
// file name, so two cases with the same name would write the same picture. A case without grids
// still has its template, help and sketch checked. The table is built anew at each call.
std::vector<ViewCase> ViewCases()
{
    return {
        {"wall general", RUNTIME_CLASS(CGStotArmView), GT_MODEL_WALL, 206, 3354, "CGStotteTegneInfoStar", {}},
        {"footing general", RUNTIME_CLASS(CGFundArmView), GT_MODEL_FOOTING, 207, 3354, "CGFundamTegneInfoStar", {}},
        {"strip general", RUNTIME_CLASS(CGStriArmView), GT_MODEL_STRIP, 208, 3354, "CGStripeTegneInfoStar", {}},
        {"wall stem bars", RUNTIME_CLASS(CLArmSGeoStotMurView), GT_MODEL_WALL, 209, 3355, "CGStotteTegneInfoStar",
         {{2008, Kind::Bars, BarColumns("Y1 (mm)", "Y2 (mm)", "Y3 (mm)")},
          {2010, Kind::Bars, BarColumns("Y1 (mm)", "Y2 (mm)", "Y3 (mm)")}}},
        {"wall base bars", RUNTIME_CLASS(CLArmSGeoStotSalView), GT_MODEL_WALL, 238, 3355, "CGStotteTegneInfoStar",
         {{2004, Kind::Bars, BarColumns("X1 (mm)", "X2 (mm)", "X3 (mm)")},
          {2006, Kind::Bars, BarColumns("X1 (mm)", "X2 (mm)", "X3 (mm)")}}},
        {"strip bars", RUNTIME_CLASS(CLArmSGeoStriView), GT_MODEL_STRIP, 213, 3355, "CGStripeTegneInfoStar",
         {{2004, Kind::Bars, BarColumns("X1 (mm)", "X2 (mm)", "X3 (mm)")},
          {2006, Kind::Bars, BarColumns("X1 (mm)", "X2 (mm)", "X3 (mm)")}}},
        {"footing width bars", RUNTIME_CLASS(CLArmSGeoFundBreView), GT_MODEL_FOOTING, 211, 3357,
         "CGFundamTegneInfoStar",
         {{2173, Kind::Bars, FootingBarColumns(true)}, {2175, Kind::Bars, FootingBarColumns(true)}}},
        {"footing length bars", RUNTIME_CLASS(CLArmSGeoFundLenView), GT_MODEL_FOOTING, 237, 3357,
         "CGFundamTegneInfoStar",
         {{2170, Kind::Bars, FootingBarColumns(false)}, {2171, Kind::Bars, FootingBarColumns(false)}}},
        {"splice bars", RUNTIME_CLASS(CSArmSGeoView), GT_MODEL_FOOTING, 215, 3356, "CGFundamTegneInfoStar",
         {{2172, Kind::Splice, kSplice}, {2174, Kind::Splice, kSplice}}},
        {"wall minimum", RUNTIME_CLASS(CGMinArmStotteView), GT_MODEL_WALL, 221, 3358, nullptr,
         {{2180, Kind::Minimum, kMinimumWall}}},
        {"footing minimum", RUNTIME_CLASS(CGMinArmFundamView), GT_MODEL_FOOTING, 223, 3358, "CGFundamTegneInfoStar",
         {{2181, Kind::Minimum, kMinimumFooting}}},
        {"strip minimum", RUNTIME_CLASS(CGMinArmFundamView), GT_MODEL_STRIP, 223, 3358, "CGStripeTegneInfoStar",
         {{2181, Kind::Minimum, kMinimumFooting}}},
        {"wall capacity", RUNTIME_CLASS(CGeoKapBDResultView), GT_MODEL_WALL, 225, 3364, "CGStotteTegneInfoKapas",
         {{2182, Kind::Result, CapacityColumns(kWallPart)}}},
        {"strip capacity", RUNTIME_CLASS(CGeoKapBDResultView), GT_MODEL_STRIP, 225, 3364, "CGStripeTegneInfoKapas",
         {{2182, Kind::Result, CapacityColumns(kDirection)}}},
        {"footing cracks", RUNTIME_CLASS(CGeoRisBDResultView), GT_MODEL_FOOTING, 268, 3380, "CGFundamTegneInfoKapas",
         {{2231, Kind::Result, CrackColumns(kDirection)}}},
        {"wall cracks", RUNTIME_CLASS(CGeoRisBDResultView), GT_MODEL_WALL, 268, 3380, "CGStotteTegneInfoKapas",
         {{2231, Kind::Result, CrackColumns(kWallPart)}}},
        {"column", RUNTIME_CLASS(CGeoKapSResultView), GT_MODEL_FOOTING, 219, 3365, "CGFundamTegneInfoKapas",
         {{2178, Kind::Result, kColumnResults}}},
        {"punching", RUNTIME_CLASS(CBTArmSkGeoView), GT_MODEL_FOOTING, 229, 3366, "CTegneInfo",
         {{2185, Kind::Punching, kPunchingCommon}, {2184, Kind::Punching, kPunchingSections}}},
        {"footing stability", RUNTIME_CLASS(CGStabilFundamView), GT_MODEL_FOOTING, 204, 3363,
         "CGFundamTegneInfoGrunn", {{2157, Kind::Combinations, kFootingStability}}},
        {"footing bearing", RUNTIME_CLASS(CGGrunnbrFundamView), GT_MODEL_FOOTING, 265, 3379,
         "CGFundamTegneInfoGrunn", {{2226, Kind::Combinations, kFootingBearing}}},
        {"wall stability", RUNTIME_CLASS(CGStabilStotteView), GT_MODEL_WALL, 202, 3363, "CGStotteTegneInfoGrunn",
         {{2158, Kind::Combinations, kWallStability}}},
        {"strip stability", RUNTIME_CLASS(CGStabilStotteView), GT_MODEL_STRIP, 202, 3363, "CGStripeTegneInfoGrunn",
         {{2158, Kind::Combinations, kWallStability}}},
        {"wall bearing", RUNTIME_CLASS(CGGrunnbrStotteView), GT_MODEL_WALL, 264, 3379, "CGStotteTegneInfoGrunn",
         {{2225, Kind::Combinations, kWallBearing}}},
        {"strip bearing", RUNTIME_CLASS(CGGrunnbrStotteView), GT_MODEL_STRIP, 264, 3379, "CGStripeTegneInfoGrunn",
         {{2225, Kind::Combinations, kWallBearing}}},
    };
}

class MemberViews : public ::testing::Test {
protected:
    // Finds a grid through the form's own event targets and not through the window's children. The
    // result is null when the window is no form view or when the target under the id is no grid,
    // so the callers assert on it before use.
    CSpreadControl* GridOf(CWnd& form, int id)
    {
        auto* view = dynamic_cast<CQvFormView*>(&form);
        return view ? dynamic_cast<CSpreadControl*>(view->GetFormData().FindEventTarget(id)) : nullptr;
    }

    // The pixels of a column of the width (characters) and of a header row of
    // the height (points) in a grid of the views' font.
    int PixelWidth(double characters)
    {
        // The pixels are measured on a real grid instead of being calculated, so the result has
        // the same rounding as the grids it is compared with. Row 0 is the header row, whose cell
        // has the width of its column.
        CSpreadControl* probe = MakeProbe();
        CRect cell;
        probe->SetColWidth(1, characters);
        probe->GetCellRect(1, 0, cell);
        probe->DestroyWindow();
        return cell.Width();
    }
    int PixelHeight(double points)
    {
        // As for the width, but the height is set on row 0, the row that is measured. The probe is
        // destroyed before the return; the rectangle is a copy and stays valid.
        CSpreadControl* probe = MakeProbe();
        CRect cell;
        probe->SetRowHeight(0, points);
        probe->GetCellRect(1, 0, cell);
        probe->DestroyWindow();
        return cell.Height();
    }

    // Makes the grid both measuring functions use. Its parent is the main frame, because the table
    // test measures before it has opened a view.
    CSpreadControl* MakeProbe()
    {
        auto* probe = new CSpreadControl;
        // EXPECT and not ASSERT: the fatal form returns without a value and can't be used in a
        // function that returns a pointer.
        EXPECT_TRUE(probe->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 200), m_program.MainFrame(), kProbeId));
        probe->SetMaxCols(1);
        probe->SetMaxRows(2);
        // The font comes before the caller's sizes, since a width given in characters depends on
        // it. With another font than the views' the measured pixels would be no yardstick for
        // their columns.
        probe->SetSheetFont("MS Sans Serif", 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
        return probe;
    }

    // The grid answers for its current cell, so the cell is moved to the column, read, and moved
    // back. Without the way back a check would change the state that the next step, or the grid
    // itself, works on. Row 1 stands for the whole column.
    static long CellType(CSpreadControl& grid, long column)
    {
        const long oldColumn = grid.GetCol();
        const long oldRow = grid.GetRow();
        grid.SetCol(column);
        grid.SetRow(1);
        const long type = grid.GetCellType();
        grid.SetCol(oldColumn);
        grid.SetRow(oldRow);
        return type;
    }

    // The same move, read and return for a property given by number, such as the limits of an
    // integer cell or whether a combo box takes typed text.
    static long ColumnProperty(CSpreadControl& grid, long column, int property)
    {
        const long oldColumn = grid.GetCol();
        const long oldRow = grid.GetRow();
        grid.SetCol(column);
        grid.SetRow(1);
        const long value = grid.GetLongProperty(property);
        grid.SetCol(oldColumn);
        grid.SetRow(oldRow);
        return value;
    }

    // Reads the choices of a combo box cell in their order. The caller compares whole vectors, so
    // a missing, added or moved choice makes the check fail.
    static std::vector<std::string> ComboList(CSpreadControl& grid, long column)
    {
        const long oldColumn = grid.GetCol();
        const long oldRow = grid.GetRow();
        grid.SetCol(column);
        grid.SetRow(1);
        std::vector<std::string> items;
        const long count = grid.GetLongProperty(SSP_COMBOCOUNT);
        for (long i = 0; i < count; ++i) {
            // The item text has no index of its own: it belongs to the item chosen by this
            // property, which must be set before each read.
            grid.SetLongProperty(SSP_COMBOLISTINDEX, i);
            items.emplace_back(grid.GetStringProperty(SSP_COMBOITEMTEXT).c_str());
        }
        grid.SetCol(oldColumn);
        grid.SetRow(oldRow);
        return items;
    }

    static std::string Help(CSpreadControl& grid, int column)
    {
        // Grid columns count from 1 and the column data from 0, so column 1 reads entry 0. A
        // column without data or without a positive help id gives an empty string, which then
        // fails against the expected text instead of reading through null.
        const CSpreadControlColData* data = grid.GetColData(column - 1);
        return data && data->m_nHelpId > 0 ? std::string(LoadStringText(static_cast<UINT>(data->m_nHelpId)).c_str())
                                           : std::string();
    }

    // Each test has its own program, as the test framework makes a new fixture object for every
    // test. Tests that go through several cases close the documents between them.
    SoilViewProgram m_program;
};

// The bar diameters in mm as the lists show them. Grids and dialog fields are compared with this
// one list, order included.
const std::vector<std::string> kDiameters = {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"};

} // namespace

TEST_F(MemberViews, EveryViewWithItsTemplateHelpSketchAndGrids)
{
    // All sizes are measured once, before the first view opens, and serve every case.
    const int width = PixelWidth(8.17);
    const int headerWidth = PixelWidth(4.09);
    const int height = PixelHeight(12.5);
    const int punchingHeight = PixelHeight(21.0);
    // The checks of the row headers below need a gap between the two widths, and the header
    // heights must differ to tell the punching grids apart. If the measuring gave equal values,
    // those checks would prove nothing, so the test stops here.
    ASSERT_GT(width, headerWidth);
    ASSERT_GT(punchingHeight, height);
    for (const ViewCase& c : ViewCases()) {
        SCOPED_TRACE(c.name);
        CVrkAlfaFormView* view = m_program.Open(c.view, c.model);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsKindOf(c.view));
        EXPECT_EQ(view->m_nIDTemplate, c.templateId);
        EXPECT_EQ(view->GetDrawingTitleId(), static_cast<int>(c.help));
        // A null name means that the view must have no drawing description at all; it does not
        // mean that the sketch is left unchecked.
        if (c.sketch) {
            ASSERT_NE(view->GetDrawingInfo(), nullptr);
            EXPECT_STREQ(view->GetDrawingInfo()->GetRuntimeClass()->m_lpszClassName, c.sketch);
        } else {
            EXPECT_EQ(view->GetDrawingInfo(), nullptr);
        }
        // Taking the change view away is accepted by every view in the table, the punching form
        // among them. The grids are examined in that state.
        EXPECT_EQ(view->SetChangeView(nullptr), 1);
        for (const Grid& g : c.grids) {
            SCOPED_TRACE(g.id);
            CSpreadControl* grid = GridOf(*view, g.id);
            ASSERT_NE(grid, nullptr);
            EXPECT_TRUE(grid->IsBound());
            EXPECT_TRUE(view->GetFormData().HasFlag(0x80));
            // Bar and splice grids are typed into and share their cell types: a list, then a whole
            // number, then plain edit cells. The other kinds show results in static text.
            const bool bars = g.kind == Kind::Bars || g.kind == Kind::Splice;
            for (std::size_t i = 0; i < g.columns.size(); ++i) {
                // The vector counts from 0 and the grid from 1, with column 0 kept for the row
                // headers: entry 0 is checked against column 1.
                const int column = static_cast<int>(i) + 1;
                SCOPED_TRACE(column);
                EXPECT_EQ(Help(*grid, column), g.columns[i].help);
                EXPECT_EQ(std::string(grid->GetCellText(column, 0).c_str()), g.columns[i].head);
                // Every column 8.17 characters wide, wider where its head
                // needs it.
                CRect cell;
                // The grid may give no rectangle for a column, and then the width goes unchecked;
                // its texts and cell type are still compared. The width is a lower limit because a
                // long head widens its column.
                if (grid->GetCellRect(column, 0, cell)) {
                    EXPECT_GE(cell.Width(), width);
                }
                const long type = CellType(*grid, column);
                if (!bars) {
                    EXPECT_EQ(type, SS_CELL_STATICTEXT);
                }
                else if (column == 1) {
                    EXPECT_EQ(type, SS_CELL_COMBOBOX);
                }
                else if (column == 2) {
                    EXPECT_EQ(type, SS_CELL_INTEGER);
                }
                else
                    EXPECT_EQ(type, SS_CELL_EDIT);
            }
            // Every heading shows whole.
            EXPECT_EQ(TestGridHeadingsCut(grid->m_hWnd), std::vector<std::string>{});
            // The header row 12.5 points high (21 in the punching grids);
            // the header column of the bar grids 4.09 characters wide.
            CRect head;
            // Column 1 must give a rectangle, unlike the later columns, as the height of the
            // header row is read from it.
            ASSERT_TRUE(grid->GetCellRect(1, 0, head));
            EXPECT_EQ(head.Height(), g.kind == Kind::Punching ? punchingHeight : height);
            CRect rowHead;
            // Cell (0, 1) is the row header beside the first row. A bar grid must have such a row
            // even without bars, while a result grid may have none.
            if (!grid->GetCellRect(0, 1, rowHead)) {
                EXPECT_FALSE(bars); // a result grid without rows
            } else if (bars) {
                // The narrow row header of a bar grid must lie between the two measured widths: at
                // least 4.09 characters but less than an ordinary column. In the other grids it is
                // as wide as an ordinary column or wider.
                EXPECT_LT(rowHead.Width(), width);
                EXPECT_GE(rowHead.Width(), headerWidth);
            } else {
                EXPECT_GE(rowHead.Width(), width);
            }
            // The option is expected for results, punching, bars and splices, and must be off for
            // minimum reinforcement and combinations. It doesn't follow whether the cells can be
            // typed into: capacity results have static cells and still carry it.
            EXPECT_EQ(grid->TestOption(QV_GRID_LINE_EDITING), g.kind != Kind::Minimum && g.kind != Kind::Combinations);
            if (g.kind == Kind::Combinations) {
                // One column per result field, the combination's twice as
                // wide; a click shows the row's result in the figure.
                EXPECT_EQ(grid->GetMaxCols(), static_cast<long>(g.columns.size()));
                CRect first;
                ASSERT_TRUE(grid->GetCellRect(1, 0, first));
                // 16.34 is twice 8.17. It is measured as one width and not doubled in pixels, so
                // that rounding can't make a difference of a pixel.
                EXPECT_GE(first.Width(), PixelWidth(16.34));
                EXPECT_TRUE(grid->TestOption(QV_GRID_SHOW_CLICKED));
            }
            if (bars) {
                EXPECT_EQ(ComboList(*grid, 1), kDiameters);
                EXPECT_EQ(ColumnProperty(*grid, 1, SSP_COMBOEDITABLE), 1);
                EXPECT_EQ(ColumnProperty(*grid, 2, SSP_INTEGERMIN), 0);
                // The second column is a count for splices, at most 200, and a spacing in mm for
                // the other bars, at most 2000. Zero is allowed in both.
                EXPECT_EQ(ColumnProperty(*grid, 2, SSP_INTEGERMAX), g.kind == Kind::Splice ? 200 : 2000);
            }
        }
        // Closes the case's document, so that the next view is opened on a problem of its own.
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}

namespace {

// Handles waiting events in several rounds, so that events raised while one round is handled get
// their turn in a later one. Tests call it after a change and before they read what the form
// shows.
void Process()
{
    for (int i = 0; i < 5; ++i)
        ProcessTestEvents();
}

} // namespace

TEST_F(MemberViews, TheGeneralDataOfferTheBarDiametersAndTheFootingsShearTypes)
{
    CVrkAlfaFormView* footing = m_program.Open(RUNTIME_CLASS(CGFundArmView), GT_MODEL_FOOTING);
    ASSERT_NE(footing, nullptr);
    // The style check masks with CBS_DROPDOWNLIST, whose value 3 covers both type bits, and
    // expects CBS_DROPDOWN, which is 2. A list without typing would give 3 and fail, and a simple
    // combo box would give 1; testing the single bit alone would let the pure list through.
    for (const int id : {IDC_GA_D_BOTTOM_LENGTH, IDC_GA_D_TOP_WIDTH, IDC_GA_D_COLUMN, IDC_GA_D_SHEAR_WIDTH}) {
        EXPECT_EQ(ComboItems(*footing, id), kDiameters) << id;
        // The diameters take typed text besides.
        EXPECT_EQ(footing->GetDlgItem(id)->GetStyle() & CBS_DROPDOWNLIST, static_cast<DWORD>(CBS_DROPDOWN)) << id;
    }
    // The order counts as well as the words: stirrups stand first and bent-up bars second, in line
    // with the stored values 0 and 1 that the test of the count column sets.
    for (const int id : {IDC_GA_TYPE_WIDTH, IDC_GA_TYPE_LENGTH})
        EXPECT_EQ(ComboItems(*footing, id), (std::vector<std::string>{"Bøyler", "Oppbøyde jern"})) << id;
    // Labels and units from the texts after each control's help.
    EXPECT_EQ(ControlText(*footing, IDC_GA_D_BOTTOM_LENGTH + 2), "ØUL");
    // The label lies two ids after its field and the unit three. New ids put in between would move
    // the texts away from these places.
    EXPECT_EQ(ControlText(*footing, IDC_GA_ANGLE_WIDTH + 3), "grader");
    EXPECT_TRUE(TextsThatDoNotFit(*footing).empty());
    SaveViewPicture(*footing, "Generelle armeringsdata fundament.png");
    // The footing's document goes before the wall is opened, and the pointer to its view must not
    // be used after this.
    m_program.m_app.CloseAllDocuments(FALSE);

    CVrkAlfaFormView* wall = m_program.Open(RUNTIME_CLASS(CGStotArmView), GT_MODEL_WALL);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(ControlText(*wall, IDC_GA_WALL_D_BASE_BOTTOM + 2), "ØUS");
    EXPECT_EQ(ControlText(*wall, IDC_GA_WALL_D_BASE_BOTTOM + 3), "mm");
    // The field's control id is at the same time the id of its help string, so renumbering the
    // control alone would part the field from its help.
    EXPECT_EQ(std::string(LoadStringText(IDC_GA_WALL_D_BASE_BOTTOM).c_str()), "Diameter for jern i UK såle");
    EXPECT_EQ(ComboItems(*wall, IDC_GA_WALL_D_STEM_FRONT), kDiameters);
    EXPECT_TRUE(TextsThatDoNotFit(*wall).empty());
    SaveViewPicture(*wall, "Generelle armeringsdata støttemur.png");
    m_program.m_app.CloseAllDocuments(FALSE);

    CVrkAlfaFormView* strip = m_program.Open(RUNTIME_CLASS(CGStriArmView), GT_MODEL_STRIP);
    ASSERT_NE(strip, nullptr);
    // The strip's form is checked for its layout alone: the lists and labels are tested on the
    // footing and the wall.
    EXPECT_TRUE(TextsThatDoNotFit(*strip).empty());
    SaveViewPicture(*strip, "Generelle armeringsdata stripefundament.png");
}

// Each field of the footing's general data shows its help text on the
// status line when it gets the focus.
TEST_F(MemberViews, TheFootingsGeneralDataShowTheirHelpOnTheStatusLine)
{
    // The pairs cover both directions and both faces, and their texts differ in a single word in
    // many places. Comparing each text in full catches two fields that have changed places.
    const struct {
        int id;
        const char* help;
    } fields[] = {
        {IDC_GA_D_BOTTOM_LENGTH, "Diameter for jern i UK lengderetningen"},
        {IDC_GA_D_TOP_LENGTH, "Diameter for jern i OK lengderetningen"},
        {IDC_GA_D_BOTTOM_WIDTH, "Diameter for jern i UK bredderetningen"},
        {IDC_GA_D_TOP_WIDTH, "Diameter for jern i OK bredderetningen"},
        {IDC_GA_D_SHEAR_LENGTH, "Diameter for skjærarmeringen i lengderetningen"},
        {IDC_GA_D_SHEAR_WIDTH, "Diameter for skjærarmeringen i bredderetningen"},
        {IDC_GA_D_COLUMN, "Diameter for søylearmeringen"},
        {IDC_GA_C_BOTTOM_LENGTH, "Overdekning for jern i UK lengderetningen"},
        {IDC_GA_C_TOP_LENGTH, "Overdekning for jern i OK lengderetningen"},
        {IDC_GA_C_BOTTOM_WIDTH, "Overdekning for jern i UK bredderetningen"},
        {IDC_GA_C_TOP_WIDTH, "Overdekning for jern i OK bredderetningen"},
        {IDC_GA_C_COLUMN, "Overdekning for søylearmeringen"},
        {IDC_GA_ANGLE_LENGTH, "Hellningsvinkel for skjærarmeringen i lengderetningen"},
        {IDC_GA_ANGLE_WIDTH, "Hellningsvinkel for skjærarmeringen i bredderetningen"},
        {IDC_GA_TYPE_LENGTH, "Type skjærarmering i lengderetningen"},
        {IDC_GA_TYPE_WIDTH, "Type skjærarmering i bredderetningen"},
    };
    CVrkAlfaFormView* footing = m_program.Open(RUNTIME_CLASS(CGFundArmView), GT_MODEL_FOOTING);
    ASSERT_NE(footing, nullptr);
    for (const auto& field : fields) {
        CWnd* control = footing->GetDlgItem(field.id);
        ASSERT_NE(control, nullptr) << field.id;
        // The help is expected as an effect of the focus change, so the focus is really moved and
        // the events are handled before the status line is read. Each id occurs once in the table,
        // so the focus goes to a new field at every step.
        control->SetFocus();
        ProcessTestEvents();
        EXPECT_EQ(std::string(m_program.MainFrame()->GetStatusBar().GetPaneText(0).c_str()), field.help)
            << field.id;
    }
}

TEST_F(MemberViews, ACircularColumnShowsOnlyItsLabelAndTheFirstGrid)
{
    // The two cases name the same five controls and divide them differently. Each control is
    // thereby checked in both shapes, and one that stays visible or hidden regardless of the shape
    // fails in one of them.
    const struct {
        int shape;
        std::vector<int> shown;
        std::vector<int> hidden;
        const char* picture;
    } cases[] = {
        {0, {IDC_GEO_SPLICE_SIDES, IDC_GEO_SPLICE_ENDS, IDC_GEO_GRID_SPLICE_FIRST, IDC_GEO_GRID_SPLICE_SECOND},
         {IDC_GEO_SPLICE_ROUND}, "Armering i søylen rektangulær.png"},
        {1, {IDC_GEO_SPLICE_ROUND, IDC_GEO_GRID_SPLICE_FIRST},
         {IDC_GEO_SPLICE_SIDES, IDC_GEO_SPLICE_ENDS, IDC_GEO_GRID_SPLICE_SECOND}, "Armering i søylen sirkulær.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        // A new document for each shape, so the second case starts from a footing just made and
        // not from what the first one left behind.
        CVrkAlfaFormView* view = m_program.Open(RUNTIME_CLASS(CSArmSGeoView), GT_MODEL_FOOTING);
        ASSERT_NE(view, nullptr);
        // The shape is set on the problem, not through a control of this form. The view is already
        // open by then and doesn't have to follow the change by itself.
        m_program.Run()->GetProblem()->SetInt(c.shape, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr,
                                              FD_COLUMN_KIND);
        // The form reads the shape at its initial update.
        view->OnInitialUpdate();
        Process();
        for (const int id : c.shown)
            EXPECT_TRUE(ShowsControl(*view, id)) << id;
        for (const int id : c.hidden)
            EXPECT_FALSE(ShowsControl(*view, id)) << id;
        // The label's text is read in both cases, also for the rectangular column, where the label
        // is hidden but keeps its text.
        EXPECT_EQ(ControlText(*view, IDC_GEO_SPLICE_ROUND), "Armering i sirkulær søyle");
        SaveViewPicture(*view, c.picture);
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}

// The project tree tells the form shown for an item the index of the item's
// change view in its source, and the form's navigation asks it back: the
// form keeps it, whatever change view and reload come after. Every view but
// the punching form (which takes its direction from the change view's list)
// accepts any change view, with or without a record.
TEST_F(MemberViews, EveryViewAcceptsEveryChangeViewAndAnswersTheIndexItsFormKeeps)
{
    for (const ViewCase& c : ViewCases()) {
        SCOPED_TRACE(c.name);
        CVrkAlfaFormView* view = m_program.Open(c.view, c.model);
        ASSERT_NE(view, nullptr);
        // No tree item has shown it yet.
        EXPECT_EQ(view->GetChangeViewIndex(), -1);
        CQvGeotekKjor* run = m_program.Run();
        CGeotekProblem* problem = run->GetProblem();
        ASSERT_NE(problem, nullptr);
        // The punching form is left out of the check of the answer alone. Its index must be kept
        // like that of the other views.
        const bool punching = c.view == RUNTIME_CLASS(CBTArmSkGeoView);
        // The sources range from no source at all through the run and the problem to lists of
        // different kinds. Many of them have nothing to do with the view being tested, which is
        // the point: a form must not depend on the source being its own.
        CQvDataSource* const sources[] = {nullptr,
                                          run,
                                          problem,
                                          run->GetGeneralReinforcementList(),
                                          run->GetTensionReinforcementList(true),
                                          problem->GetLoadCases(),
                                          problem->GetCombinations()};
        for (const int index : {0, 1, 2, 5}) {
            SCOPED_TRACE(index);
            // Set once and followed by all seven sources, so a change view that resets the index
            // is caught at the source that did it. The step from one index to the next also shows
            // that a new value replaces the old one.
            view->SetChangeViewIndex(index);
            for (CQvDataSource* source : sources) {
                const int answer = view->SetChangeView(source);
                if (!punching) {
                    EXPECT_EQ(answer, 1);
                }
                EXPECT_EQ(view->GetChangeViewIndex(), index);
            }
            // SendMessage returns when the reload has been handled; the events after it take care
            // of what the reload may have left waiting.
            view->SendMessage(WM_QV_RELOAD, 0, 0);
            Process();
            EXPECT_EQ(view->GetChangeViewIndex(), index);
            // The index is held against the form data as well as the view, since the two could
            // drift apart in a reload.
            EXPECT_EQ(view->GetFormData().GetDescriptorIndex(), index);
        }
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}

TEST_F(MemberViews, TheTreesListChoosesThePunchingDirection)
{
    auto* view = dynamic_cast<CBTArmSkGeoView*>(m_program.Open(RUNTIME_CLASS(CBTArmSkGeoView), GT_MODEL_FOOTING));
    ASSERT_NE(view, nullptr);
    CQvGeotekKjor* run = m_program.Run();
    EXPECT_EQ(ControlText(*view, IDC_GEO_PUNCHING_DIRECTION), "Gjennomlokking X-retn.");
    // The first argument of GetFootingList chooses the direction, 0 for X and 3 for Z. The second
    // chooses the table, 0 for the sections and 1 for the common values. Both layouts must change
    // together when the direction does.
    EXPECT_EQ(view->GetSectionLayout().GetSource(), run->GetFootingList(0, 0));
    EXPECT_EQ(view->GetCommonLayout().GetSource(), run->GetFootingList(0, 1));
    // A section row in each direction.
    run->GetFootingList(0, 0)->AddTail(nullptr);
    // Two rows for Z against one for X. With equal numbers the record counts below could not tell
    // which list the grid shows.
    run->GetFootingList(3, 0)->AddTail(nullptr);
    run->GetFootingList(3, 0)->AddTail(nullptr);

    // The change view is the Z direction's section list, as if its item had been chosen in the
    // tree. One list is enough: the form finds the common values of the same direction itself,
    // which the layouts show.
    EXPECT_EQ(view->SetChangeView(run->GetFootingList(3, 0)), 1);
    Process();
    EXPECT_EQ(ControlText(*view, IDC_GEO_PUNCHING_DIRECTION), "Gjennomlokking Z-retn.");
    EXPECT_EQ(view->GetSectionLayout().GetSource(), run->GetFootingList(3, 0));
    EXPECT_EQ(view->GetCommonLayout().GetSource(), run->GetFootingList(3, 1));
    CSpreadControl* sections = GridOf(*view, IDC_GEO_GRID_PUNCHING_SECTIONS);
    ASSERT_NE(sections, nullptr);
    // The title alone could change while the grid kept its old rows; two records prove that the
    // grid has been filled from the Z list.
    EXPECT_EQ(sections->GetRecordCount(), 2);
    // Any other list: the width direction again.
    view->SetChangeView(run->GetFootingList(0, 1));
    Process();
    EXPECT_EQ(ControlText(*view, IDC_GEO_PUNCHING_DIRECTION), "Gjennomlokking X-retn.");
    EXPECT_EQ(sections->GetRecordCount(), 1);
}

TEST_F(MemberViews, TheCountColumnNamesStirrupsOnlyWhenTheWidthDirectionChoosesThem)
{
    // Type 0 stands for stirrups and 1 for bent-up bars. The second case gives the text a new
    // footing has, so the first one is needed to show that the help really follows the type.
    const struct {
        int type;
        const char* help;
    } cases[] = {{0, "Antall bøyler per side."}, {1, "Antall jern per side"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* view = dynamic_cast<CBTArmSkGeoView*>(m_program.Open(RUNTIME_CLASS(CBTArmSkGeoView), GT_MODEL_FOOTING));
        ASSERT_NE(view, nullptr);
        CQvGeotekKjor* run = m_program.Run();
        // The type is written through the same kind of cell access as the general data have, bound
        // to the run, and not straight into a record.
        CGeoGenArmFunInfo general;
        general.SetMainSource(run);
        general.SetIntCell(c.type, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, 14, 0);
        // Starts at a value that is neither type, and reads back what was stored. If the type had
        // been refused, the test stops here instead of blaming the view for the wrong help text.
        int stored = -1;
        ASSERT_TRUE(general.GetIntCell(stored, 14, 0));
        ASSERT_EQ(stored, c.type);
        // The type must be stored before this call: the view is given its list afterwards, and the
        // help text is read once that has been worked through.
        view->SetChangeView(run->GetFootingList(0, 0));
        Process();
        CSpreadControl* sections = GridOf(*view, IDC_GEO_GRID_PUNCHING_SECTIONS);
        ASSERT_NE(sections, nullptr);
        // Column 3 is the count column of the section grid. Its head stays out of this test; the
        // help text is what varies.
        EXPECT_EQ(Help(*sections, 3), c.help);
        // The layout lets go of the document's records before they go.
        general.ReleaseAll();
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}

TEST_F(MemberViews, AGroupTypedIntoATensionGridIsOneUndoStepAndAValueOutsideTheLimitsAsks)
{
    CVrkAlfaFormView* view = m_program.Open(RUNTIME_CLASS(CLArmSGeoStriView), GT_MODEL_STRIP);
    ASSERT_NE(view, nullptr);
    CSpreadControl* grid = GridOf(*view, IDC_GEO_GRID_BASE_UPPER);
    ASSERT_NE(grid, nullptr);
    CQvRecordList* bars = m_program.Run()->GetTensionReinforcementList(true);
    ASSERT_NE(bars, nullptr);
    // The count serves twice: grid rows start at 1, so before + 1 is the empty row after the last
    // group, and records start at 0, so the new group has index before. With no groups, typing
    // goes into row 1 and the record is number 0.
    const int before = bars->GetCount();
    CQvUndoList* undo = m_program.Document()->GetUndoList();
    // Steps are counted from here, so whatever the opening of the view put on the list doesn't
    // matter.
    const int steps = undo->GetUndoCount();
    TypeIntoCell(*grid, 1, before + 1, "16");
    ASSERT_EQ(bars->GetCount(), before + 1);
    CQvRecord* group = bars->GetAt(before);
    EXPECT_FLOAT_EQ(group->GetFloat(0), 16.0f);
    // Typing in the empty row both adds a group and sets its diameter. The two must share one
    // step, or a single undo would leave a group behind.
    EXPECT_EQ(undo->GetUndoCount(), steps + 1);
    // One undo has to take away the whole group, not just the typed value.
    undo->Undo();
    Process();
    EXPECT_EQ(bars->GetCount(), before);

    // A spacing beyond the limits: the question, and nothing changes.
    TypeIntoCell(*grid, 1, before + 1, "12");
    ASSERT_EQ(bars->GetCount(), before + 1);
    group = bars->GetAt(before);
    // The spacing is in field 3 of the record but in column 2 of the grid; the two numberings do
    // not run together.
    const float spacing = group->GetFloat(3);
    const int stepsNow = undo->GetUndoCount();
    // Clears earlier questions, so that the first one listed below comes from the typing that
    // follows. The answer must be in place beforehand, as the question comes up while the cell is
    // being typed into.
    TestResponder().Reset();
    TestResponder().Answer(IDNO);
    // 5000 lies above the 2000 that the spacing column allows.
    TypeIntoCell(*grid, 2, before + 1, "5000");
    ASSERT_FALSE(TestResponder().Shown().empty());
    // rfind with start 0 can match only at the beginning, so a result of 0 means that the text
    // starts with these words. The limits that come after them are not compared.
    EXPECT_EQ(std::string(TestResponder().Shown()[0].text.c_str()).rfind("Grensene for gyldige verdier er", 0), 0u)
        << TestResponder().Shown()[0].text.c_str();
    // Answering no must leave the old spacing, and the unchanged step count shows that the refused
    // value wasn't written and taken back.
    EXPECT_FLOAT_EQ(group->GetFloat(3), spacing);
    EXPECT_EQ(undo->GetUndoCount(), stepsNow);
    // The responder is shared beyond this test, so the prepared answer is cleared and can't reply
    // to a question in a later one.
    TestResponder().Reset();
}

namespace {

// Two rows in the list the grid shows: names "X" and "Z" (parts "Mur" and
// "Såle" for the wall), numbers by field and row (ratios above 1 among
// them), and no value ("****") in field 3 of the second row.
void FillRows(CQvRecordList* list, bool wall, bool result)
{
    // Callers pass the result of a cast straight in, so a grid whose source is no record list
    // gives null and is simply left without rows.
    if (!list)
        return;
    for (int row = 0; row < 2; ++row) {
        const POSITION at = list->AddTail(nullptr);
        CQvRecord* record = at ? list->GetRecordAt(at) : nullptr;
        if (!record)
            continue;
        for (int field = 0; field <= 16; ++field) {
            // The result tables keep N and mm: a thousand times the value
            // shown in kN and kNm.
            const float shown = 0.1f * static_cast<float>(field) + 0.45f + 0.5f * static_cast<float>(row);
            // Example for field 2 in the second row: 0.2 + 0.45 + 0.5 is 1.15, stored as 1150 in a
            // result table. Elsewhere the value is 10 * 2 + 2, or 22, the same in both rows.
            const float value = result ? 1000.0f * shown : 10.0f * static_cast<float>(field) + 2.0f;
            // The field's own type decides which setter is used, so one loop fills records of
            // different layouts. Types other than text, whole number and float keep what the new
            // record gave them.
            switch (record->GetFieldType(field)) {
            case QV_TYPE_STRING:
                record->PutString(wall ? (row ? "Såle" : "Mur") : (row ? "Z" : "X"), field);
                break;
            case QV_TYPE_INT:
                // Whole numbers are 4 in the first row and 5 in the second.
                record->PutInt(row + 4, field);
                break;
            case QV_TYPE_FLOAT:
                // FLT_MAX marks a value that is missing. It is put in one cell, so the picture
                // shows both the mark and ordinary numbers in the same column.
                record->PutFloat(row == 1 && field == 3 ? FLT_MAX : value, field);
                break;
            default:
                break;
            }
        }
    }
}

} // namespace

TEST_F(MemberViews, PicturesOfTheFormsOfACalculatedWallFootingAndStrip)
{
    for (const ViewCase& c : ViewCases()) {
        SCOPED_TRACE(c.name);
        CVrkAlfaFormView* view = m_program.Open(c.view, c.model);
        ASSERT_NE(view, nullptr);
        // The rows go into the list each grid is bound to, found through the grid itself. The
        // table then needs no list type for its cases, and a view without grids goes straight on
        // to the picture.
        for (const Grid& g : c.grids) {
            CSpreadControl* grid = GridOf(*view, g.id);
            ASSERT_NE(grid, nullptr);
            // Walls get part names instead of directions. Results and punching get the values a
            // thousand times larger; bars, splices, minimum reinforcement and combinations get the
            // small ones.
            FillRows(dynamic_cast<CQvRecordList*>(grid->GetSpreadInfo()->GetSource()), c.model == GT_MODEL_WALL,
                     g.kind == Kind::Result || g.kind == Kind::Punching);
        }
        // Every step calculated, set as a calculation sets it: after its
        // results are in the lists (a row added to a result list lowers the
        // state to what the list keeps).
        m_program.Document()->SetCalcState(0x1ff);
        // As after a calculation: the form opened on the results.
        view->OnInitialUpdate();
        Process();
        // The texts are measured with the forms filled, after the events have been handled.
        EXPECT_TRUE(TextsThatDoNotFit(*view).empty());
        SaveViewPicture(*view, (std::string("Armering og resultater ") + c.name + ".png").c_str());
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}

namespace {

// One value followed from record to cell. Field and column are given separately because they don't
// match by a fixed step: the cover ratio is field 10 in column 8, and shrinkage field 9 in column
// 11.
struct ShownValue {
    const char* name;
    CRuntimeClass* view;
    int model;
    int gridId;
    int field;      // the record field the value is stored in
    long column;    // the grid column that shows it
    const char* shown;
    const char* hidden; // the text while the step is not calculated
};

} // namespace

// The result grids show the values their records hold, in the field's
// format, once the step that made them is calculated; 0 before.
TEST_F(MemberViews, TheResultGridsShowTheValuesOfTheirRecords)
{
    // The one stored number, 21.5, shows each column's format: "21,5" with one decimal, "22"
    // rounded to none and "21,50" with two, all with a decimal comma. The strip's moment also
    // changes sign. The text before calculation is zero in the same format, so "0,0", "0" and
    // "0,00".
    const ShownValue cases[] = {
        {"wall capacity, shear", RUNTIME_CLASS(CGeoKapBDResultView), GT_MODEL_WALL, 2182, 3, 5, "21,5", "0,0"},
        {"strip capacity, moment shown negated", RUNTIME_CLASS(CGeoKapBDResultView), GT_MODEL_STRIP, 2182, 2, 3,
         "-21,5", "0,0"},
        {"footing cracks, allowed width", RUNTIME_CLASS(CGeoRisBDResultView), GT_MODEL_FOOTING, 2231, 8, 9, "21,5", "0,0"},
        {"wall cracks, spacing", RUNTIME_CLASS(CGeoRisBDResultView), GT_MODEL_WALL, 2231, 4, 5, "22", "0"},
        {"wall cracks, cover ratio", RUNTIME_CLASS(CGeoRisBDResultView), GT_MODEL_WALL, 2231, 10, 8, "21,50", "0,00"},
        {"wall cracks, shrinkage", RUNTIME_CLASS(CGeoRisBDResultView), GT_MODEL_WALL, 2231, 9, 11, "21,50", "0,00"},
        {"column, permanent moment", RUNTIME_CLASS(CGeoKapSResultView), GT_MODEL_FOOTING, 2178, 2, 2, "21,5", "0,0"},
    };
    for (const ShownValue& c : cases) {
        SCOPED_TRACE(c.name);
        CVrkAlfaFormView* view = m_program.Open(c.view, c.model);
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = GridOf(*view, c.gridId);
        ASSERT_NE(grid, nullptr);
        // The list comes from the grid's own binding, so the row is sure to land where the grid
        // reads.
        auto* list = dynamic_cast<CQvRecordList*>(grid->GetSpreadInfo()->GetSource());
        ASSERT_NE(list, nullptr);
        const POSITION at = list->AddTail(nullptr);
        CQvRecord* record = at ? list->GetRecordAt(at) : nullptr;
        ASSERT_NE(record, nullptr);
        // A single field is written; the case then reads the one column that should show it.
        record->PutFloat(21.5f, c.field);
        // The calculation's bits once its results are in the lists.
        m_program.Document()->SetCalcState(0x1ff);
        view->OnInitialUpdate();
        Process();
        EXPECT_EQ(std::string(grid->GetCellText(c.column, 1).c_str()), c.shown);
        // The record still holds 21.5 at this point. Only the state is lowered, so the zero that
        // follows comes from the state and not from a missing value.
        m_program.Document()->SetCalcState(GT_STATE_STATICS);
        // The form is set up again after each change of state, before the cell is read.
        view->OnInitialUpdate();
        Process();
        EXPECT_EQ(std::string(grid->GetCellText(c.column, 1).c_str()), c.hidden);
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}

TEST_F(MemberViews, TheWallsStabilityViewShowsTheAnchorForceOnlyOnRock)
{
    CVrkAlfaFormView* view = m_program.Open(RUNTIME_CLASS(CGStabilStotteView), GT_MODEL_WALL);
    ASSERT_NE(view, nullptr);
    CSpreadControl* grid = GridOf(*view, IDC_GEO_GRID_STABILITY_WALL);
    ASSERT_NE(grid, nullptr);
    // A new wall is not on rock, so this is the table without the anchor force, the same six
    // columns as in kWallStability.
    EXPECT_EQ(grid->GetMaxCols(), 6);
    // The view keeps a column list beside the grid. Both must have the same number of columns, or
    // one would describe columns the other lacks.
    EXPECT_EQ(static_cast<const CGStabilStotteView*>(view)->GetColumns().size(), 6u);
    // The foundation soil is reached through the wall's own problem class, so the general pointer
    // is cast and checked first.
    auto* wall = dynamic_cast<CGStotteProblem*>(m_program.Run()->GetProblem());
    ASSERT_NE(wall, nullptr);
    CQvRecord* soil = wall->GetFoundationSoil();
    ASSERT_NE(soil, nullptr);
    // The setter's result is asserted: if the kind were refused, the missing seventh column would
    // look like a fault of the view.
    ASSERT_TRUE(soil->SetInt(GJ_ROCK, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, GJ_KIND));
    // The columns are counted again after a new initial update, which lets the open view take in
    // the changed ground. The grid pointer from before is still used.
    view->OnInitialUpdate();
    EXPECT_EQ(grid->GetMaxCols(), 7);
    EXPECT_EQ(std::string(grid->GetCellText(7, 0).c_str()), "Qb(kN)");
    EXPECT_EQ(Help(*grid, 7), "Nødvendig boltekraft");
    m_program.m_app.CloseAllDocuments(FALSE);
}

// The tree asks a list for its change view to learn which form and which figure to open. The test
// compares both classes, for stability, bearing, column and punching lists, with the ones the
// views are built for.
TEST_F(MemberViews, TheResultListsNameTheirViewsAndFigures)
{
    // A list type on a model together with the two classes it must name. Stability checks are a
    // list type of their own but lead to the same view and figure as the stability results.
    struct Case {
        const char* name;
        int model;
        int listType;
        CRuntimeClass* view;
        CRuntimeClass* figure;
    };
    const Case cases[] = {
        {"wall stability", GT_MODEL_WALL, GT_LIST_STABILITY, RUNTIME_CLASS(CGStabilStotteView),
         RUNTIME_CLASS(CGeotekStabilResultGrafView)},
        {"wall stability checks", GT_MODEL_WALL, GT_LIST_STABILITY_CHECKS, RUNTIME_CLASS(CGStabilStotteView),
         RUNTIME_CLASS(CGeotekStabilResultGrafView)},
        {"wall bearing", GT_MODEL_WALL, GT_LIST_BEARING, RUNTIME_CLASS(CGGrunnbrStotteView),
         RUNTIME_CLASS(CGeotekStabilResultGrafView)},
        {"strip stability", GT_MODEL_STRIP, GT_LIST_STABILITY, RUNTIME_CLASS(CGStabilStotteView),
         RUNTIME_CLASS(CGeotekStabilResultGrafView)},
        {"strip bearing", GT_MODEL_STRIP, GT_LIST_BEARING, RUNTIME_CLASS(CGGrunnbrStotteView),
         RUNTIME_CLASS(CGeotekStabilResultGrafView)},
        {"footing stability", GT_MODEL_FOOTING, GT_LIST_STABILITY, RUNTIME_CLASS(CGStabilFundamView),
         RUNTIME_CLASS(CGeotekStabilResultGrafView)},
        {"footing bearing", GT_MODEL_FOOTING, GT_LIST_BEARING, RUNTIME_CLASS(CGGrunnbrFundamView),
         RUNTIME_CLASS(CGeotekStabilResultGrafView)},
        {"footing column", GT_MODEL_FOOTING, GT_LIST_COLUMN_CAPACITY, RUNTIME_CLASS(CGeoKapSResultView),
         RUNTIME_CLASS(CGeotekGrafView)},
        {"footing punching", GT_MODEL_FOOTING, GT_LIST_PUNCHING, RUNTIME_CLASS(CBTArmSkGeoView),
         RUNTIME_CLASS(CGeotekGjennomGrafView)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is opened for the sake of its model's problem, whose lists are examined;
        // nothing is read from the view itself.
        ASSERT_NE(m_program.Open(c.view, c.model), nullptr);
        // The call gives the address of the place where the problem keeps the list, so both the
        // address and the list in it can be null. The check tests them in that order before the
        // list is used.
        CQvRecordList** slot = m_program.Run()->GetProblem()->GetChildList(c.listType);
        ASSERT_TRUE(slot && *slot);
        CQvRecordList* list = *slot;
        // Stability and bearing lists are recognised by their figure class, which the column and
        // punching cases do not have. A new case with this figure is then expected to follow the
        // rule for index 1 as well.
        const bool combinations = c.figure == RUNTIME_CLASS(CGeotekStabilResultGrafView);
        for (const int index : {0, 1}) {
            CQvChangeView* place = list->GetChangeView(index, false);
            ASSERT_NE(place, nullptr);
            // The combinations' results at index 1 are the node above all
            // results: flag 2 and no table of their own.
            const bool node = combinations && index == 1;
            // At index 1 the combination lists must name no view and no figure. The column and
            // punching lists name the same classes at both indexes.
            EXPECT_EQ(place->GetViewClass(), node ? nullptr : c.view) << index;
            EXPECT_EQ(place->GetGraphicViewClass(), node ? nullptr : c.figure) << index;
            // Compared as a yes or no with the node, so the flag must also be absent wherever a
            // table is shown.
            EXPECT_EQ((place->GetFlags() & 2) != 0, node) << index;
            // The punching view has the extra flag 2.
            EXPECT_EQ((place->GetExtraFlags() & 2) != 0, c.view == RUNTIME_CLASS(CBTArmSkGeoView)) << index;
        }
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}
