/*
 * Adds the concrete design's branches to the print tree that the base class builds. FillTree lets
 * the base fill in its items, stops there for a statics model, and otherwise points both layouts
 * at the run before hanging new items on the tree root. An item is tied to data through a record
 * and a field number: AddContentsItem and AddSpanItems ask a layout for that pair, while the
 * section items name their record directly. The layouts must therefore have their source before an
 * Add method runs.
 */
#include "programs/qvbeam/ui/CBetBjeUtsDial.h"

#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjeUtsRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CDimFeltValgRec.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CBetBjeUtsDial, CStaBjeUtsDial)

namespace {

// The first of an item's two pictures (the selected one is two further on).
constexpr int kCapacityImage = 3;
constexpr int kQuantitiesImage = 6;
constexpr int kSectionImage = 54;
constexpr int kReinforcementImage = 63;
constexpr int kOverviewImage = 69;
constexpr int kUtilisationImage = 72;
constexpr int kMomentImage = 75;
constexpr int kShearImage = 78;
constexpr int kCrackImage = 81;
constexpr int kUnmetImage = 84;

CString SpanText(const char* format, int index)
{
    // The format must hold one int conversion. The index counts from 0 and the text from 1, so
    // index 0 with "Moment felt %i" gives "Moment felt 1". A text over 63 characters is cut, and
    // the return copies the buffer into a CString before it goes out of scope.
    char text[64];
    std::snprintf(text, sizeof text, format, index + 1);
    return text;
}

} // namespace

CBetBjeUtsDial::~CBetBjeUtsDial()
{
    // The layouts are members and are destroyed after this body, so they release their sources
    // here while both are still whole.
    m_contentsLayout.SetSource(nullptr);
    m_spanLayout.SetSource(nullptr);
}

BOOL CBetBjeUtsDial::OnInitDialog()
{
    // The program's pictures when it has them, else the statics' own.
    m_images.DeleteImageList();
    // An image list must be empty before Create, so both are deleted first. The base call comes
    // last and finds the new pictures in place.
    m_states.DeleteImageList();
    m_images.Create(IDB_QB_PRINT_TREE_IMAGES, QB_PRINT_IMAGE_SIZE, QB_PRINT_IMAGE_GROWTH, QB_PRINT_IMAGE_MASK);
    m_states.Create(IDB_QB_PRINT_CHECK_IMAGES, QB_PRINT_IMAGE_SIZE, QB_PRINT_IMAGE_GROWTH, QB_PRINT_IMAGE_MASK);
    return CStaBjeUtsDial::OnInitDialog();
}

void CBetBjeUtsDial::FillTree()
{
    // The base goes first because the root and the combinations item looked up below are among the
    // items it makes.
    CStaBjeUtsDial::FillTree();
    CStatBjelkQvRec* run = GetStatBjelkRec();
    auto* contents = dynamic_cast<CBetBjeUtsRec*>(GetContents());
    if (!run || !contents || run->GetModelKind() == QB_MODEL_STATICS)
        return;
    const HTREEITEM root = m_tree.GetRootItem();
    // Found by its displayed text, so the two spellings must stay equal. If it is not found, the
    // reinforcement items go last under the root instead.
    const HTREEITEM combinations = root ? FindItem(root, "Utskrift Kombinasjoner") : nullptr;
    if (!root)
        return;
    m_contentsLayout.SetMainSource(run);
    m_spanLayout.SetMainSource(run);
    AddReinforcementItems(contents, root, combinations ? combinations : TVI_LAST);
    AddCapacityItems(root);
}

// The position given by after applies to the text item alone; the drawings item goes under it, and
// the sections under the drawings. Without a beam or a section list the loop does not run, and the
// drawings item stays without children.
void CBetBjeUtsDial::AddReinforcementItems(CBetBjeUtsRec* contents, HTREEITEM root, HTREEITEM after)
{
    const HTREEITEM text =
        AddContentsItem(root, "Armering tekst.", kReinforcementImage, BU_REINFORCEMENT_TEXT, PU_SET_SMALL, after);
    const HTREEITEM drawings =
        AddContentsItem(text, "Armering grafisk", kReinforcementImage, BU_REINFORCEMENT_DRAWINGS, PU_SET_SMALL);
    CBetBjelkeQvRec* beam = CBetBjelkeQvRec::Of(contents);
    CArmSnittList* sections = beam ? beam->GetDrawnSections() : nullptr;
    for (int i = 0; sections && i < sections->GetCount(); ++i) {
        CQvRecord* section = sections->GetAt(i);
        AddItem(drawings, "Snitt " + section->GetString(AS_NAME), kSectionImage, section, AS_DRAWN, PU_SET_FULL);
    }
    m_tree.Expand(text, TVE_EXPAND);
}

void CBetBjeUtsDial::AddCapacityItems(HTREEITEM root)
{
    // Items with a null record and PU_SET_NONE are headings that carry no cell of their own.
    const HTREEITEM capacity = AddItem(root, "Kapasitetskontroll", kCapacityImage, nullptr, 0, PU_SET_NONE);
    const HTREEITEM overview = AddItem(capacity, "Armeringsoversikt.", kOverviewImage, nullptr, 0, PU_SET_NONE);
    AddSpanItems(overview, "Nødv. armering felt %i", kOverviewImage, DV_REQUIRED, PU_SET_FULL);
    AddContentsItem(capacity, "Minimumsarmering.", kReinforcementImage, BU_MINIMUM, PU_SET_FULL);
    AddContentsItem(capacity, "Minimumsarmering ikke oppfylt.", kUnmetImage, BU_MINIMUM_UNMET, PU_SET_SMALL);
    const HTREEITEM spans =
        AddContentsItem(capacity, "Kapasitetsutnyttelser feltvis", kUtilisationImage, BU_SPAN_UTILISATIONS, PU_SET_SMALL);
    const HTREEITEM sections =
        AddItem(spans, "Kapasitetsutnyttelser snittvis", kUtilisationImage, nullptr, 0, PU_SET_NONE);
    AddSpanItems(sections, "Samendrag felt %i", kUtilisationImage, DV_SUMMARY, PU_SET_FULL);
    struct Check {
        const char* group;
        const char* curves;
        int curveField;
        const char* spanFormat;
        int spanField;
        int image;
    };
    // One row makes a heading, its curves item and its span items. The curve field goes to the
    // contents layout and the span field to the span layout, so the two numbers are not
    // interchangeable.
    const Check checks[] = {
        {"Momentutnyttelser", "Kurver for momentutnyttelser", BU_MOMENT_CURVES, "Moment felt %i", DV_MOMENT,
         kMomentImage},
        {"Skjærutnyttelser", "Kurver for skjærutnyttelser", BU_SHEAR_CURVES, "Skjær felt %i", DV_SHEAR, kShearImage},
        {"Rissutnyttelser", "Kurver for rissutnyttelser", BU_CRACK_CURVES, "Riss felt %i", DV_CRACKS, kCrackImage},
    };
    for (const Check& check : checks) {
        const HTREEITEM group = AddItem(spans, check.group, check.image, nullptr, 0, PU_SET_NONE);
        AddContentsItem(group, check.curves, check.image, check.curveField, PU_SET_SMALL);
        AddSpanItems(group, check.spanFormat, check.image, check.spanField, PU_SET_HUGE);
    }
    AddContentsItem(capacity, "Mengder.", kQuantitiesImage, BU_QUANTITIES, PU_SET_SMALL);
    m_tree.Expand(capacity, TVE_EXPAND);
    m_tree.Expand(spans, TVE_EXPAND);
}

HTREEITEM CBetBjeUtsDial::AddContentsItem(HTREEITEM parent, const char* text, int image, int field, int set,
                                          HTREEITEM after)
{
    // The contents layout counts its columns from BU_KEPT_18, so a field two above it is column 2
    // of row 0. GetCellRecord returns the record and sets cellField to the field within it.
    int cellField = -1;
    CQvRecord* record = m_contentsLayout.GetCellRecord(field - BU_KEPT_18, 0, cellField);
    return AddItem(parent, text, image, record, cellField, set, after);
}

void CBetBjeUtsDial::AddSpanItems(HTREEITEM parent, const char* format, int image, int field, int set)
{
    // No span count is read: the rows run until the layout has no record for one. With three
    // spans, rows 0 to 2 give items 1 to 3 and row 3 ends the loop. Here the field is the column
    // itself, with no offset.
    for (int row = 0;; ++row) {
        int cellField = -1;
        CQvRecord* choice = m_spanLayout.GetCellRecord(field, row, cellField);
        if (!choice)
            return;
        AddItem(parent, SpanText(format, row), image, choice, cellField, set);
    }
}
