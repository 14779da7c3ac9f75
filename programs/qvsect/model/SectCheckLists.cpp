/*
 * Gives the check and result lists of a section their printing, clipboard and tree entry. The work
 * sits in CSectCheckList, which asks its subclass for a layout, a format name, view names and
 * texts; a null layout or format name switches the matching service off. A new layout is built and
 * bound to the run record for each print, copy or paste, so it holds no state between calls.
 * GetKeptCalcState answers with the bits of the steps that stay valid after an edit, and a step
 * missing from that mask loses its results.
 */
#include "programs/qvsect/model/SectCheckLists.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectMinimumRecords.h"
#include "programs/qvsect/model/SectResultLayouts.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"

IMPLEMENT_DYNAMIC(CSectCheckList, CQvRecordList)
IMPLEMENT_SERIAL(CTKapBDB1SnittList, CSectCheckList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTKapSB1SnittList, CSectCheckList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTKapVB1SnittList, CTKapSB1SnittList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTRisBDB1SnittList, CSectCheckList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CTRisSB1SnittList, CSectCheckList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmB1List, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBStiB1ResultList, CSectCheckList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The bit of the run record's own state, and the steps that come first.
constexpr int kBefore = 0x01 | QS_CALC_MINIMUM | QS_CALC_REQUIRED;

// Copy, paste and the tree entry must agree on these texts, so each is read through GetFormatName.
// The wall list inherits the column's capacity name and so shares its format.
constexpr const char* kSlabBeamCapacity = "VRKS Ruvoze Kapasitet Dekke/Bjelke";
constexpr const char* kColumnCapacity = "VRKS Ruvoze Kapasitet Soyle";
constexpr const char* kSlabBeamCrack = "VRKS Ruvoze Riss Dekke/Bjelke";
constexpr const char* kColumnCrack = "VRKS Ruvoze Riss Soyle";
constexpr const char* kColumnGraphic = "CBNMGrafB1ResView";

// The layout of the list bound to the model of its document.
std::unique_ptr<CSectResultInfo> BoundLayout(const CSectCheckList& list, bool inputsOnly)
{
    // The caller owns the layout, and null means the list has no table. Printing passes false for
    // inputsOnly to get the results as well; copy and paste pass true.
    std::unique_ptr<CSectResultInfo> layout = list.CreateLayout();
    if (layout)
        layout->Bind(CZavudaa1QvRec::Of(&list), inputsOnly);
    return layout;
}

} // namespace

// What every list of checks and results does.

void CSectCheckList::Print(CVrkPrintFile& file)
{
    if (std::unique_ptr<CSectResultInfo> layout = BoundLayout(*this, false))
        PrintResultTable(file, *layout, GetTitle(), GetRowHead());
}

COleDataSource* CSectCheckList::CopyToClipboard()
{
    std::unique_ptr<CSectResultInfo> layout = BoundLayout(*this, true);
    // A list may have a layout and still no format name, as the stiffnesses do: it prints, but
    // copying gives null and pasting gives kNoData.
    if (!GetFormatName() || !layout)
        return nullptr;
    return QvCopyLayoutRows(GetFormatName(), {layout.get()});
}

// Drops the answer of Paste; a caller that must know how the paste went calls Paste directly.
void CSectCheckList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

QvPasteResult CSectCheckList::Paste(const COleDataObject& data)
{
    // Must be bound the same way as in CopyToClipboard, or the pasted columns would not match the
    // copied ones.
    std::unique_ptr<CSectResultInfo> layout = BoundLayout(*this, true);
    if (!GetFormatName() || !layout)
        return QvPasteResult::kNoData;
    return QvPasteLayoutRows(*this, data, GetFormatName(), {layout.get()});
}

CQvChangeView* CSectCheckList::GetChangeView(int index, bool lookupOnly)
{
    // The first callback fetches the entry from the base class, the second fills it in. The names
    // come from virtual calls, so a subclass changes its entry by overriding the names alone.
    return QvChangeViewSetUpOnce(
        *this, index, lookupOnly, [this](int i, bool only) { return CQvRecordList::GetChangeView(i, only); },
        [this](CQvChangeView& view) {
            view.SetViewClass(QvViewClass(GetViewName()), 0);
            view.SetGraphicView(QvViewClass(GetGraphicViewName()), 0);
            if (GetFormatName())
                view.AddClipboardFormat(QvClipboardFormat(GetFormatName()));
        });
}

// Capacity sections.

int CTKapBDB1SnittList::GetKeptCalcState(int) const
{
    // Leaves out the capacity and the torsion bits, because the torsion table is printed from
    // these same sections. The field is ignored: an edit of any field has the same effect.
    return kBefore | QS_CALC_CRACK;
}

std::unique_ptr<CSectResultInfo> CTKapBDB1SnittList::CreateLayout() const
{
    return std::make_unique<CTKapBB1SnittInfo>();
}

const char* CTKapBDB1SnittList::GetFormatName() const
{
    return kSlabBeamCapacity;
}

const char* CTKapBDB1SnittList::GetViewName() const
{
    return "CBKapBDB1ResView";
}

UINT CTKapBDB1SnittList::GetTitle() const
{
    return IDS_QS_CAPACITY;
}

UINT CTKapBDB1SnittList::GetRowHead() const
{
    return IDS_QS_CASE_ROW;
}

void CTKapBDB1SnittList::PrintTorsion(CVrkPrintFile& file)
{
    // CreateLayout gives the capacity table, so the torsion layout is made here and has to be
    // bound before it is printed.
    CTTorBDB1SnittInfo layout;
    layout.Bind(CZavudaa1QvRec::Of(this), false);
    PrintResultTable(file, layout, IDS_QS_TORSION, IDS_QS_CASE_ROW);
}

int CTKapSB1SnittList::GetKeptCalcState(int) const
{
    // Leaves out the capacity step, so a changed section force does not cost a new N-M diagram or
    // new stiffnesses.
    return kBefore | QS_CALC_CRACK | QS_CALC_NM | QS_CALC_STIFFNESS;
}

std::unique_ptr<CSectResultInfo> CTKapSB1SnittList::CreateLayout() const
{
    return std::make_unique<CTKapSB1SnittInfo>();
}

const char* CTKapSB1SnittList::GetFormatName() const
{
    return kColumnCapacity;
}

const char* CTKapSB1SnittList::GetViewName() const
{
    return "CBKapSB1ResView";
}

UINT CTKapSB1SnittList::GetTitle() const
{
    return IDS_QS_CAPACITY;
}

UINT CTKapSB1SnittList::GetRowHead() const
{
    return IDS_QS_CASE_ROW;
}

int CTKapVB1SnittList::GetKeptCalcState(int) const
{
    // Unlike the column list it derives from, this one does not keep the N-M and stiffness bits.
    // Format name, title and row head are inherited.
    return kBefore | QS_CALC_CRACK;
}

std::unique_ptr<CSectResultInfo> CTKapVB1SnittList::CreateLayout() const
{
    return std::make_unique<CTKapVB1SnittInfo>();
}

const char* CTKapVB1SnittList::GetViewName() const
{
    return "CBKapVB1ResView";
}

// Crack sections.

int CTRisBDB1SnittList::GetKeptCalcState(int) const
{
    // The counterpart of the capacity list: the crack bit is left out, while capacity and torsion
    // stay.
    return kBefore | QS_CALC_CAPACITY | QS_CALC_TORSION;
}

std::unique_ptr<CSectResultInfo> CTRisBDB1SnittList::CreateLayout() const
{
    return std::make_unique<CTRisBDB1SnittInfo>();
}

const char* CTRisBDB1SnittList::GetFormatName() const
{
    return kSlabBeamCrack;
}

const char* CTRisBDB1SnittList::GetViewName() const
{
    return "CBRisBDB1ResView";
}

UINT CTRisBDB1SnittList::GetTitle() const
{
    return IDS_QS_CRACK;
}

UINT CTRisBDB1SnittList::GetRowHead() const
{
    return IDS_QS_CASE_ROW;
}

int CTRisSB1SnittList::GetKeptCalcState(int) const
{
    // Torsion is not in this mask, as the torsion option belongs to beam kinds; the N-M and
    // stiffness steps take its place.
    return kBefore | QS_CALC_CAPACITY | QS_CALC_NM | QS_CALC_STIFFNESS;
}

std::unique_ptr<CSectResultInfo> CTRisSB1SnittList::CreateLayout() const
{
    return std::make_unique<CTRisSB1SnittInfo>();
}

const char* CTRisSB1SnittList::GetFormatName() const
{
    return kColumnCrack;
}

const char* CTRisSB1SnittList::GetViewName() const
{
    return "CBRisSB1ResView";
}

UINT CTRisSB1SnittList::GetTitle() const
{
    return IDS_QS_CRACK;
}

UINT CTRisSB1SnittList::GetRowHead() const
{
    return IDS_QS_CASE_ROW;
}

// The minimum.

CQvRecord* CBTMinArmB1List::CreateRecord(int, int)
{
    // Both arguments are ignored. The record's class follows the element kind of the run record,
    // so that kind must be set before the list makes its first record.
    return CreateSectMinimumRecord(CZavudaa1QvRec::KindOf(this));
}

// The stiffnesses.

int CBStiB1ResultList::GetCalcStateVirtual() const
{
    // Masks out the other steps, so the answer is nonzero only when the stiffness bit is set, even
    // if capacity or crack results are valid.
    return GetCalcState() & QS_CALC_STIFFNESS;
}

std::unique_ptr<CSectResultInfo> CBStiB1ResultList::CreateLayout() const
{
    return std::make_unique<CBStiB1ResultInfo>();
}

const char* CBStiB1ResultList::GetViewName() const
{
    return "CBStivB1ResView";
}

const char* CBStiB1ResultList::GetGraphicViewName() const
{
    // Replaces the default reinforcement view, which the other subclasses of CSectCheckList keep.
    return kColumnGraphic;
}

UINT CBStiB1ResultList::GetTitle() const
{
    return IDS_QS_STIFFNESS;
}
