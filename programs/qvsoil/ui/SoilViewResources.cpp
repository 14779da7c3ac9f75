// The dialog templates of the soil and material views, in dialog units of
// "MS Sans Serif" 8. Controls that only one soil kind or one edition of the
// concrete standard uses share a row with those of the other, since a view
// never shows both.
#include "programs/qvsoil/ui/SoilViewResources.h"

#include "concrete/ui/ConcreteMaterialTemplate.h"

#include "programs/qvsoil/ui/CBMatGeotView.h"
#include "programs/qvsoil/ui/CGJordStotteView.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

using namespace DialogItems;

// A soil group: labels 104 wide, the value 36 wide after them, its unit.
constexpr short kSoilLabel = 7;
constexpr short kSoilLabelWidth = 104;
// Offsets count from the group's left edge: the label ends at 7 + 104 = 111, the value covers 113
// to 149 and the unit 153 to 179. That leaves 7 free before the group's right edge at 186, so a
// wider column must take its space from a neighbour.
constexpr short kSoilValue = 113;
constexpr short kSoilValueWidth = 36;
constexpr short kSoilUnit = 153;
constexpr short kSoilUnitWidth = 26;
constexpr short kSoilGroupWidth = 186;
// The heights of both forms are derived from this value, so a change here moves the bottom edge of
// the wall form and of the footing form together.
constexpr short kSoilGroupHeight = 112;
// The list of soil kinds has no unit after it, so it runs on from 113 to 179, where the unit
// column ends.
constexpr short kSoilKindWidth = 66;
constexpr short kTop = 7;

// The sum of two shorts is an int, hence the cast back. X(kUnder, kSoilValue) is 200 + 113 = 313,
// the value column of the right-hand group.
constexpr short X(short group, short offset)
{
    return static_cast<short>(group + offset);
}

// 200: the soils of the retaining wall, the backfill to the left and the
// soil under the base to the right.
constexpr short kBack = 7;
// The left group ends at 7 + 186 = 193, which leaves a gap of 7 between the two groups.
constexpr short kUnder = 200;
// Some controls lie on top of each other: in row 3 of both groups the friction and the undrained
// shear strength, in row 1 of the right group the weight and the safety factor. The view has to
// hide one of each pair. Labels and units that come and go with their edit therefore have ids of
// their own, while those with the shared IDC_STATIC cannot be picked out and stay in view.
const DialogItemTemplate kWallItems[] = {
    Group("Materiale bak muren", kBack, kTop, kSoilGroupWidth, kSoilGroupHeight),
    Label(IDC_STATIC, "Materiale:", X(kBack, kSoilLabel), RowY(kTop, 0), kSoilLabelWidth),
    List(IDC_BACKFILL_KIND, X(kBack, kSoilValue), RowY(kTop, 0), kSoilKindWidth),
    Label(IDC_STATIC, "Egenvekt:", X(kBack, kSoilLabel), RowY(kTop, 1), kSoilLabelWidth),
    Edit(IDC_BACKFILL_WEIGHT, X(kBack, kSoilValue), RowY(kTop, 1), kSoilValueWidth),
    Label(IDC_STATIC, "kN/m3", X(kBack, kSoilUnit), RowY(kTop, 1), kSoilUnitWidth),
    Label(IDC_STATIC, "Materialkoeffisient:", X(kBack, kSoilLabel), RowY(kTop, 2), kSoilLabelWidth),
    Edit(IDC_BACKFILL_FACTOR, X(kBack, kSoilValue), RowY(kTop, 2), kSoilValueWidth),
    Label(IDC_BACKFILL_FRICTION_LABEL, "Friksjon tg(fi):", X(kBack, kSoilLabel), RowY(kTop, 3), kSoilLabelWidth),
    Edit(IDC_BACKFILL_FRICTION, X(kBack, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_BACKFILL_SHEAR_LABEL, "Udrenert skjærfasthet:", X(kBack, kSoilLabel), RowY(kTop, 3),
          kSoilLabelWidth),
    Edit(IDC_BACKFILL_SHEAR, X(kBack, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_BACKFILL_SHEAR_UNIT, "kN/m2", X(kBack, kSoilUnit), RowY(kTop, 3), kSoilUnitWidth),
    Label(IDC_BACKFILL_ROUGHNESS_LABEL, "Ruhet mot muren:", X(kBack, kSoilLabel), RowY(kTop, 4), kSoilLabelWidth),
    Edit(IDC_BACKFILL_ROUGHNESS, X(kBack, kSoilValue), RowY(kTop, 4), kSoilValueWidth),
    Check(IDC_BACKFILL_PASSIVE, "Passivt jordtrykk foran muren", X(kBack, kSoilLabel), RowY(kTop, 5), 170),

    Group("Materiale under sålen", kUnder, kTop, kSoilGroupWidth, kSoilGroupHeight),
    Label(IDC_STATIC, "Materiale:", X(kUnder, kSoilLabel), RowY(kTop, 0), kSoilLabelWidth),
    List(IDC_UNDER_KIND, X(kUnder, kSoilValue), RowY(kTop, 0), kSoilKindWidth),
    Label(IDC_UNDER_WEIGHT_LABEL, "Egenvekt:", X(kUnder, kSoilLabel), RowY(kTop, 1), kSoilLabelWidth),
    Edit(IDC_UNDER_WEIGHT, X(kUnder, kSoilValue), RowY(kTop, 1), kSoilValueWidth),
    Label(IDC_UNDER_WEIGHT_UNIT, "kN/m3", X(kUnder, kSoilUnit), RowY(kTop, 1), kSoilUnitWidth),
    Label(IDC_UNDER_SAFETY_LABEL, "Sikkerhetsfaktor mot velting:", X(kUnder, kSoilLabel), RowY(kTop, 1),
          kSoilLabelWidth),
    Edit(IDC_UNDER_SAFETY, X(kUnder, kSoilValue), RowY(kTop, 1), kSoilValueWidth),
    Label(IDC_UNDER_FACTOR_LABEL, "Materialkoeffisient:", X(kUnder, kSoilLabel), RowY(kTop, 2), kSoilLabelWidth),
    Edit(IDC_UNDER_FACTOR, X(kUnder, kSoilValue), RowY(kTop, 2), kSoilValueWidth),
    Label(IDC_UNDER_FRICTION_LABEL, "Friksjon tg(fi):", X(kUnder, kSoilLabel), RowY(kTop, 3), kSoilLabelWidth),
    Edit(IDC_UNDER_FRICTION, X(kUnder, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_UNDER_SHEAR_LABEL, "Udrenert skjærfasthet:", X(kUnder, kSoilLabel), RowY(kTop, 3), kSoilLabelWidth),
    Edit(IDC_UNDER_SHEAR, X(kUnder, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_UNDER_SHEAR_UNIT, "kN/m2", X(kUnder, kSoilUnit), RowY(kTop, 3), kSoilUnitWidth),
    Label(IDC_UNDER_ATTRACTION_LABEL, "Attraksjon:", X(kUnder, kSoilLabel), RowY(kTop, 4), kSoilLabelWidth),
    Edit(IDC_UNDER_ATTRACTION, X(kUnder, kSoilValue), RowY(kTop, 4), kSoilValueWidth),
    Label(IDC_UNDER_ATTRACTION_UNIT, "kN/m2", X(kUnder, kSoilUnit), RowY(kTop, 4), kSoilUnitWidth),
    Label(IDC_UNDER_ROUGHNESS_LABEL, "Største mobiliserte ruhet:", X(kUnder, kSoilLabel), RowY(kTop, 5),
          kSoilLabelWidth),
    Edit(IDC_UNDER_ROUGHNESS, X(kUnder, kSoilValue), RowY(kTop, 5), kSoilValueWidth),
};

// 201: the soil under a footing.
constexpr short kFooting = 7;
// Row 3 is shared by friction and undrained shear strength as in the wall's groups. Row 1 holds
// only the weight, for there is no safety factor here, so its label and unit need no ids of their
// own.
const DialogItemTemplate kFootingItems[] = {
    Group("Materiale under fundamentet", kFooting, kTop, kSoilGroupWidth, kSoilGroupHeight - kRow),
    Label(IDC_STATIC, "Materiale:", X(kFooting, kSoilLabel), RowY(kTop, 0), kSoilLabelWidth),
    List(IDC_FOOTING_KIND, X(kFooting, kSoilValue), RowY(kTop, 0), kSoilKindWidth),
    Label(IDC_STATIC, "Egenvekt:", X(kFooting, kSoilLabel), RowY(kTop, 1), kSoilLabelWidth),
    Edit(IDC_FOOTING_WEIGHT, X(kFooting, kSoilValue), RowY(kTop, 1), kSoilValueWidth),
    Label(IDC_STATIC, "kN/m3", X(kFooting, kSoilUnit), RowY(kTop, 1), kSoilUnitWidth),
    Label(IDC_STATIC, "Materialkoeffisient:", X(kFooting, kSoilLabel), RowY(kTop, 2), kSoilLabelWidth),
    Edit(IDC_FOOTING_FACTOR, X(kFooting, kSoilValue), RowY(kTop, 2), kSoilValueWidth),
    Label(IDC_FOOTING_FRICTION_LABEL, "Friksjon tg(fi):", X(kFooting, kSoilLabel), RowY(kTop, 3), kSoilLabelWidth),
    Edit(IDC_FOOTING_FRICTION, X(kFooting, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_FOOTING_SHEAR_LABEL, "Udrenert skjærfasthet:", X(kFooting, kSoilLabel), RowY(kTop, 3),
          kSoilLabelWidth),
    Edit(IDC_FOOTING_SHEAR, X(kFooting, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_FOOTING_SHEAR_UNIT, "kN/m2", X(kFooting, kSoilUnit), RowY(kTop, 3), kSoilUnitWidth),
    Label(IDC_FOOTING_ATTRACTION_LABEL, "Attraksjon:", X(kFooting, kSoilLabel), RowY(kTop, 4), kSoilLabelWidth),
    Edit(IDC_FOOTING_ATTRACTION, X(kFooting, kSoilValue), RowY(kTop, 4), kSoilValueWidth),
    Label(IDC_FOOTING_ATTRACTION_UNIT, "kN/m2", X(kFooting, kSoilUnit), RowY(kTop, 4), kSoilUnitWidth),
    Label(IDC_FOOTING_ROUGHNESS_LABEL, "Største mobiliserte ruhet:", X(kFooting, kSoilLabel), RowY(kTop, 5),
          kSoilLabelWidth),
    Edit(IDC_FOOTING_ROUGHNESS, X(kFooting, kSoilValue), RowY(kTop, 5), kSoilValueWidth),
};

// 200 + 186 + 7 = 393: the right-hand group and a margin as wide as the one at the left.
constexpr short kWallWidth = kUnder + kSoilGroupWidth + 7;
// 7 + 112 + 7 = 126: the group with equal margins above and below.
constexpr short kSoilHeight = kTop + kSoilGroupHeight + 7;

const DialogTemplate kWallForm = Form(kWallWidth, kSoilHeight, kWallItems);
// One group with its two margins makes the width 7 + 186 + 7 = 200.
const DialogTemplate kFootingForm = Form(kFooting + kSoilGroupWidth + 7, kSoilHeight - kRow, kFootingItems);

// 102: the concrete material, with the soil program's wording.
const ConcreteMaterialTexts kMaterialTexts{.gammaC = "Materialfaktor zavuda:",
                                           .gammaS = "Materialfaktor stål:",
                                           .tolerance = "Toleranse vertikalt:",
                                           .humidity = "Relativ fuktighet:",
                                           .age = "Alder ved pålastning:",
                                           .ecn = "E-modul Ecn:",
                                           .crackLoad = "Risslastkoeffisient:"};

// Both texts have the same shape: a tab and a heading, an empty line, then the body.
const StringTableEntry kViewTexts[] = {
    {IDS_GT_MATERIAL_HELP, "\tMaterialdata\n\nDu kan skrive over beregnete materialdata, men programmet beregner dem "
                           "påny hvis du endrer forutsetningene."},
    {IDS_GT_SOIL_HELP, "\tMaterialdata for jord\n\nValg av materialparametre forutsetter at du kjenner disse. "
                       "Programmets defaultverdier er oftest langt på sikre siden."},
};

} // namespace

// There is no guard against a second call here, unlike in RegisterSoilViewResources: each call
// hands the table to the registry again, so it belongs in the start-up list once.
void RegisterSoilViewTexts()
{
    CStringTableRegistry::RegisterProgram(kViewTexts);
}

void RegisterSoilViewResources()
{
    // The initialiser of a local static runs on the first call only; later calls find it done and
    // register nothing. Should the lambda throw, the static stays uninitialised and the next call
    // tries again.
    static const bool registered = [] {
        RegisterDialogResource(IDD_SOIL_WALL, kWallForm);
        RegisterDialogResource(IDD_SOIL_FOOTING, kFootingForm);
        // The material's template is put together at run time from the soil program's form and
        // wording, while the other two are constants. The builder is static so that it, and
        // whatever it stores, outlives this lambda just as the constant forms do.
        static ConcreteMaterialTemplate material(SoilMaterialForm(), kMaterialTexts);
        RegisterDialogResource(IDD_MATERIAL, material.Build());
        // The model finds the views by name: each class is looked up by its
        // name here, which keeps it in every program that registers the
        // resources (a class named only by name is left out of the program).
        for (const CRuntimeClass* view : {RUNTIME_CLASS(CGJordStotteView), RUNTIME_CLASS(CGJordFundView),
                                          RUNTIME_CLASS(CBMat2GeotView)})
            (void)CRuntimeClass::FromName(view->m_lpszClassName);
        // The value itself means nothing; it only gives the static something to be initialised
        // with.
        return true;
    }();
    (void)registered;
}

// Only the visibility changes: a hidden edit keeps its text and can still be read. A view that
// swaps two overlapping controls calls this twice. On rock, for instance, the factor and its label
// go with show false, and the safety factor and its label with show true.
void ShowFormControls(CWnd& form, std::span<const int> ids, bool show)
{
    for (const int id : ids) {
        // An id the form does not have is skipped, so one list can serve forms that hold only some
        // of its controls. An empty list changes nothing.
        if (CWnd* control = form.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}
