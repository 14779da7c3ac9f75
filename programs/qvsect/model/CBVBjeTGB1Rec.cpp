/*
 * Gives the arbitrary beam its view names and its own printing, copying and pasting, which have to
 * handle a corner list besides the plain fields. Printing, copying and pasting each build
 * short-lived layout objects and bind them to the root data source of the geometry, so the layouts
 * hold no values to keep in step. The file-format questions go through the shared beam helpers.
 */
#include "programs/qvsect/model/CBVBjeTGB1Rec.h"

#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPrintHelpers.h"
#include "programs/qvsect/model/SectBeamFiles.h"
#include "programs/qvsect/model/SectStrings.h"

IMPLEMENT_SERIAL(CBVBjeTGB1Rec, CBVBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The texts of the corner table and of the block.
constexpr UINT kCorner = 1152;
constexpr UINT kZ = 1154;
constexpr UINT kZHead = 1156;
constexpr UINT kY = 1158;
constexpr UINT kYHead = 1160;
constexpr UINT kNotionalSize = 1132;
constexpr UINT kShearWidth = 1184;

// The frame of the arbitrary beam and the options of its graphic window.
constexpr DWORD kFrameOptions = 0x3F;

} // namespace

const char* CBVBjeTGB1Rec::GetFormatName() const
{
    return "VRKS Ruvoze Geometri Vilk Bjelke";
}

const char* CBVBjeTGB1Rec::GetViewName() const
{
    return "CBVBjeTGB1View";
}

const char* CBVBjeTGB1Rec::GetGraphicViewName() const
{
    return "CBVBjeTGB1GrafFrame";
}

DWORD CBVBjeTGB1Rec::GetGraphicViewFlags() const
{
    return kFrameOptions;
}

void CBVBjeTGB1Rec::PrintGeometry(CVrkPrintFile& file)
{
    CQvDataSource* root = SectGeometry::RootOf(*this);
    CBTGPunkterB1Info corners;
    corners.SetMainSource(root);
    // Column 0 of the corner layout is z and column 1 is y, each with its own text and heading.
    QvPrintRecordTable(file, corners, IDS_QS_GEOMETRY, kCorner, {{0, kZ, kZHead}, {1, kY, kYHead}});
    CBVBjeTGB1Info layout;
    layout.SetMainSource(root);
    // One text id supplies both the symbol and the unit of a row.
    const SectTextRow h0{kNotionalSize};
    const SectTextRow bw{kShearWidth};
    QvPrintRecordBlock(file, layout, 0,
                       {{0, h0.id, h0.Symbol(), h0.Unit()}, {1, bw.id, bw.Symbol(), bw.Unit()}});
}

COleDataSource* CBVBjeTGB1Rec::CopyToClipboard()
{
    CQvDataSource* root = SectGeometry::RootOf(*this);
    CBVBjeTGB1Info fields;
    fields.SetMainSource(root);
    CBTGPunkterB1Info corners;
    corners.SetMainSource(root);
    // Paste passes the same format name and the same two layouts in the same order, so a change
    // here belongs there too.
    return SectGeometry::Copy(GetFormatName(), {&fields, &corners});
}

QvPasteResult CBVBjeTGB1Rec::Paste(const COleDataObject& data)
{
    CQvDataSource* root = SectGeometry::RootOf(*this);
    CBVBjeTGB1Info fields;
    fields.SetMainSource(root);
    CBTGPunkterB1Info corners;
    corners.SetMainSource(root);
    return SectGeometry::Paste(*this, data, GetFormatName(), {&fields, &corners});
}

int CBVBjeTGB1Rec::GetFileFormatFlags(int& flags)
{
    return BeamFileFormatFlags(*this, flags, [this](int& f) { return CBVBjeTGQvRec::GetFileFormatFlags(f); });
}

bool CBVBjeTGB1Rec::IsMemberInFile(CObject* member) const
{
    // The base class is asked only about a list that the beam test has let through.
    return IsBeamListInFile(*this, member) && CBVBjeTGQvRec::IsMemberInFile(member);
}
