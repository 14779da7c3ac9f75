// The form templates of the beam program's views, in dialog units of
// "MS Sans Serif" 8. Controls that only one edition of the concrete
// standard uses share a row with those of the other, since the view never
// shows both.

#include "concrete/ui/ConcreteMaterialTemplate.h"
#include "framework/ui/CListOrItemView.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/BeamReportDrawers.h"
#include "programs/qvbeam/ui/BeamTableSketches.h"
#include "programs/qvbeam/ui/BeamTreeImages.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CArmSnittListView.h"
#include "programs/qvbeam/ui/CArmSnittView.h"
#include "programs/qvbeam/ui/CBDekkAlfaView.h"
#include "programs/qvbeam/ui/CBRBjeAlfaView.h"
#include "programs/qvbeam/ui/CBTBjeAlfaView.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvbeam/ui/CBVilkAlfaView.h"
#include "programs/qvbeam/ui/CBeamReport.h"
#include "programs/qvbeam/ui/CBetBjeUtsDial.h"
#include "programs/qvbeam/ui/CBetMat2View.h"
#include "programs/qvbeam/ui/CBetMatBasView.h"
#include "programs/qvbeam/ui/CFeilDialogTrelk.h"
#include "programs/qvbeam/ui/CGeomGraphView.h"
#include "programs/qvbeam/ui/CKGenArmKBView.h"
#include "programs/qvbeam/ui/CKLArmBKBView.h"
#include "programs/qvbeam/ui/CKLArmSKBView.h"
#include "programs/qvbeam/ui/CKMengdeBjeView.h"
#include "programs/qvbeam/ui/CMinArBjeKBView.h"
#include "programs/qvbeam/ui/CMinMangelKBView.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsUiResources.h"

#include <iterator>

namespace {

using namespace DialogItems;

constexpr short kTop = 7;

constexpr short X(short group, short offset)
{
    return static_cast<short>(group + offset);
}
// Gives both the height of a group box and, with margins added, that of its form, so a new row
// must change the count in both places. The sum is an int, hence the cast back to short.
constexpr short GroupHeight(int rows)
{
    return static_cast<short>(kFirstRow + rows * kRow + 4);
}

constexpr DialogItemTemplate NavigationPlace()
{
    return BarPlace(IDC_QV_NAVIGATION_PLACE);
}

// 204 and 205: a section; the name, the measures with their unit, the
// standard mark.
constexpr short kSectionLabel = 7;
// The columns of a section row fit between each other: the label ends at 7 + 24 = 31, a number
// field runs from 34 to 94 and its unit starts at 98. The name field has no unit and runs on to
// 154, inside the form's width of 170.
constexpr short kSectionValue = 34;
constexpr short kSectionUnit = 98;
constexpr short kSectionTop = 24;

// Rows are counted from 0 and lie 17 units apart: row 0 is at 24, row 1 at 41 and row 4 at 92. The
// forms' heights, 94 for four rows and 111 for five, follow the same step, so an added row needs
// 17 more units there too.
constexpr short SectionY(int row)
{
    return static_cast<short>(kSectionTop + row * 17);
}

// The order of the items matters: the dialog manager sends a label's access key to the next
// control that can take the focus, so each label must stand right before its field. The order is
// also that of the Tab key.
const DialogItemTemplate kSlabSectionItems[] = {
    NavigationPlace(),
    Label(IDC_STATIC, "i&d:", kSectionLabel, SectionY(0), 24),
    EditBox(IDC_QB_SECTION_NAME, kSectionValue, SectionY(0), 120, kEditHeight, kTextStyle),
    Label(IDC_STATIC, "&t:", kSectionLabel, SectionY(1), 24),
    Edit(IDC_QB_SLAB_THICKNESS, kSectionValue, SectionY(1), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(1), 20),
    Label(IDC_STATIC, "&h0:", kSectionLabel, SectionY(2), 24),
    Edit(IDC_QB_NOTIONAL_SIZE, kSectionValue, SectionY(2), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(2), 20),
    Check(IDC_QB_SECTION_STANDARD, "Bruk som standard", kSectionValue, SectionY(3), 120),
};

// The access key of the last measure is the 0 and not the h as in the slab's form, since h already
// leads to the beam's height. Two labels with the same key would make the key step between their
// fields.
const DialogItemTemplate kRectangleSectionItems[] = {
    NavigationPlace(),
    Label(IDC_STATIC, "i&d:", kSectionLabel, SectionY(0), 24),
    EditBox(IDC_QB_SECTION_NAME, kSectionValue, SectionY(0), 120, kEditHeight, kTextStyle),
    Label(IDC_STATIC, "&h:", kSectionLabel, SectionY(1), 24),
    Edit(IDC_QB_BEAM_HEIGHT, kSectionValue, SectionY(1), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(1), 20),
    Label(IDC_STATIC, "&b:", kSectionLabel, SectionY(2), 24),
    Edit(IDC_QB_BEAM_WIDTH, kSectionValue, SectionY(2), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(2), 20),
    Label(IDC_STATIC, "h&0:", kSectionLabel, SectionY(3), 24),
    Edit(IDC_QB_NOTIONAL_SIZE, kSectionValue, SectionY(3), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(3), 20),
    Check(IDC_QB_SECTION_STANDARD, "Bruk som standard", kSectionValue, SectionY(4), 120),
};

// 329: the material, with the beam program's wording and its reduction of
// support moments; the long-term values of the sections to the right.
const ConcreteMaterialRow kBeamMaterialRows[] = {{IDC_QB_REDUCTION, "Red. av støttemoment:"}};
const ConcreteMaterialTexts kMaterialTexts{.gammaC = "GammaC:",
                                           .gammaS = "GammaS:",
                                           .tolerance = "Toleranse:",
                                           .humidity = "Relativ fuktighet RH:",
                                           .age = "Alder ved pålasting t0:",
                                           .ecn = "Bjelkens E-modul Ecn:",
                                           .crackLoad = "Rissdel:",
                                           .ownRows = kBeamMaterialRows};
// The grid starts where the shared material template ends, so it moves along if that template
// grows wider. The form's width in RegisterBeamUiResources is reckoned from the same two
// constants.
constexpr short kGrid = ConcreteMaterialTemplate::Right();
constexpr short kGridWidth = 132;
const DialogItemTemplate kSectionMaterialItems[] = {
    Label(IDC_STATIC, "Langtidsverdier per tverrsnitt:", kGrid, kTop, kGridWidth),
    Grid(IDC_QB_SECTION_MATERIAL_GRID, "MaxCols=3 MaxRows=1", kGrid, static_cast<short>(kTop + 12), kGridWidth, 150),
};

// 323 and 324: the quantities, read-only.
constexpr short kQuantityLabel = 7;
// The label ends at 47, the value runs from 50 to 100 and the unit from 104 to 124, which stays
// inside the group box that ends at 4 + 128 = 132.
constexpr short kQuantityValue = 50;
constexpr short kQuantityUnit = 104;

// This and the two helpers after it take the same row number and place it with the same RowY call,
// which keeps the label, value and unit of a quantity on one line.
constexpr DialogItemTemplate QuantityLabel(const char* text, int row)
{
    return Label(IDC_STATIC, text, kQuantityLabel, RowY(kTop, row), 40);
}
constexpr DialogItemTemplate QuantityValue(int id, int row)
{
    return Shown(id, kQuantityValue, RowY(kTop, row), 50);
}
constexpr DialogItemTemplate QuantityUnit(const char* text, int row)
{
    return Label(IDC_STATIC, text, kQuantityUnit, RowY(kTop, row), 20);
}

// A beam's concrete is split in two volumes with a control each. The row numbers run from 0
// without a gap, and the 4 given to GroupHeight must equal the number of rows.
const DialogItemTemplate kBeamQuantityItems[] = {
    Group("Mengder", 4, kTop, 128, GroupHeight(4)),
    QuantityLabel("BvolumS:", 0), QuantityValue(IDC_QB_WEB_VOLUME, 0),     QuantityUnit("m3", 0),
    QuantityLabel("BvolumF:", 1), QuantityValue(IDC_QB_FLANGE_VOLUME, 1),  QuantityUnit("m3", 1),
    QuantityLabel("Harmer:", 2),  QuantityValue(IDC_QB_BAR_WEIGHT, 2),     QuantityUnit("kg", 2),
    QuantityLabel("Barmer:", 3),  QuantityValue(IDC_QB_STIRRUP_WEIGHT, 3), QuantityUnit("kg", 3),
};

// A slab has a single volume with its own control id. The two weights use the same ids as in the
// beam's form though they stand one row higher, so code that fills them by id works for both
// forms.
const DialogItemTemplate kSlabQuantityItems[] = {
    Group("Mengder", 4, kTop, 128, GroupHeight(3)),
    QuantityLabel("Bvolum:", 0), QuantityValue(IDC_QB_VOLUME, 0),         QuantityUnit("m3", 0),
    QuantityLabel("Harmer:", 1), QuantityValue(IDC_QB_BAR_WEIGHT, 1),     QuantityUnit("kg", 1),
    QuantityLabel("Barmer:", 2), QuantityValue(IDC_QB_STIRRUP_WEIGHT, 2), QuantityUnit("kg", 2),
};

// 309: the stirrups.
const DialogItemTemplate kStirrupItems[] = {
    Grid(IDC_QB_STIRRUP_GRID, "MaxCols=7 MaxRows=1", 4, 4, 300, 150),
};

// A help text starts with a tab and its title, then an empty line and the body; a new one should
// keep that pattern to look like the others.
const StringTableEntry kViewTexts[] = {
    // The status panes of the section editor.
    {ID_QV_COOR_X_LABEL, "Z-koord:"},
    {ID_QV_COOR_X_VALUE, "000000"},
    {ID_QV_COOR_Y_LABEL, "Y-koord:"},
    {ID_QV_COOR_Y_VALUE, "000000"},
    {IDS_QB_HELP_MATERIAL, "\tMaterialdata\n\nSpesifikk tyngde blir benyttet ved beregning av egenvekt."},
    {IDS_QB_HELP_SECTION, "\tTverrsnittsgeometri\n\nHer velger du navn og definerer tverrsnittet."},
    {IDS_QB_HELP_STIRRUPS, "\tBøylearmering\n\nHer gir du inn bøylearmeringen i de forskjellige feltene. Hvis "
                           "noen avsnitt overlapper eller mangler prøver programmet å korrigere dette."},
};

} // namespace

// RegisterBeamUiResources does not call this, so a program that registers only the templates is
// left without these texts.
void RegisterBeamViewTexts()
{
    CStringTableRegistry::RegisterProgram(kViewTexts);
}

// Each BeamSectionView calls this from its constructor, so it must be cheap to repeat and must not
// depend on which view is opened first.
void RegisterBeamUiResources()
{
    // The first call runs the whole list and later ones skip it. Nothing called from inside may
    // call RegisterBeamUiResources again, since entering a static's initialiser a second time
    // while it still runs is undefined in C++.
    static const bool registered = [] {
        // The statics come first because a later registration has to replace one of theirs; moved
        // below the beam's report, they would put their own report back.
        RegisterStaticsUi();
        RegisterStaticsTableResources();
        RegisterStaticsGraphicWindows();
        // The beam's report replaces the statics report the statics
        // resources registered.
        CBeamReport::Register();
        RegisterBeamReportFigures();
        RegisterBeamFormResources();
        RegisterReinforcementUiResources();
        RegisterArmGrafResources();
        RegisterSectionMarkResources();
        RegisterBeamTreeImages();
        CFeilDialogTrelk::RegisterPresenter();
        // Static like the item arrays above, so the templates stay alive after this function
        // returns. In the quantity forms the 7 added to the height repeats the top margin below
        // the group box; the row count must match the one in the item list.
        static const DialogTemplate forms[] = {
            Form(170, 94, kSlabSectionItems),
            Form(170, 111, kRectangleSectionItems),
            Form(140, kTop + GroupHeight(4) + 7, kBeamQuantityItems),
            Form(140, kTop + GroupHeight(3) + 7, kSlabQuantityItems),
            Form(310, 158, kStirrupItems),
        };
        // Pairs with the forms by index, so the two lists must keep the same order.
        const UINT ids[] = {IDD_QB_SLAB_SECTION,    IDD_QB_RECTANGLE_SECTION, IDD_QB_QUANTITIES_BEAM,
                            IDD_QB_QUANTITIES_SLAB, IDD_QB_STIRRUPS};
        // Catches a form added without its id or the reverse, but not two entries that have
        // changed places: that compiles and shows the wrong form.
        static_assert(std::size(ids) == std::size(forms));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            RegisterDialogResource(ids[i], forms[i]);
        // The builder is static as well, so whatever it holds for the finished template lives as
        // long as the registered resource.
        static ConcreteMaterialTemplate material(BeamMaterialForm(), kMaterialTexts);
        // The beam's own grid is added to the shared items, and the form is widened to the grid's
        // right edge plus a margin of 7.
        RegisterDialogResource(IDD_QB_MATERIAL, material.Build(kSectionMaterialItems, kGrid + kGridWidth + 7));
        // The model finds the views by name: reading each class's name here
        // keeps it in every program that registers the resources (a loop
        // that only names them is dropped by an optimising compiler, and
        // the classes with it).
        for (const CRuntimeClass* view :
             {RUNTIME_CLASS(CBDekkAlfaView), RUNTIME_CLASS(CBRBjeAlfaView), RUNTIME_CLASS(CBetMat2View),
              RUNTIME_CLASS(CKMengdeBjeView), RUNTIME_CLASS(CKMengdeDekView), RUNTIME_CLASS(CKLArmBKBView),
              RUNTIME_CLASS(CGeomGraphView), RUNTIME_CLASS(CArmGrafFrame), RUNTIME_CLASS(CBTBjeAlfaView),
              RUNTIME_CLASS(CBVilkAlfaView), RUNTIME_CLASS(CKLArmSKBboView), RUNTIME_CLASS(CKLArmSKBbuView),
              RUNTIME_CLASS(CKLArmSKBdoView), RUNTIME_CLASS(CKLArmSKBduView), RUNTIME_CLASS(CKLArmSKBflView),
              RUNTIME_CLASS(CKGenArmKBView), RUNTIME_CLASS(CKGenArmBjeKBView), RUNTIME_CLASS(CMinArBjeKBView),
              RUNTIME_CLASS(CMinArDekKBView), RUNTIME_CLASS(CMinArBoyKBView), RUNTIME_CLASS(CMinMangelKBView),
              RUNTIME_CLASS(CBetBjeUtsDial),
              RUNTIME_CLASS(CArmSnittView), RUNTIME_CLASS(CArmSnittListView), RUNTIME_CLASS(CArmSnittListViewNy),
              RUNTIME_CLASS(CBVBjeTGB1GrafFrame), RUNTIME_CLASS(CBVBjeTGB1GrafView)})
            (void)CRuntimeClass::FromName(view->m_lpszClassName);
        // The value carries no result; it only gives the static something to be initialised with,
        // so that the list runs once.
        return true;
    }();
    (void)registered;
}
