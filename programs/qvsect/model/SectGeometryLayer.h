// What the section program adds to the concrete library's section
// geometries: the geometry's layout for copy, paste and print, its place in
// the project tree, and the values it takes over when it replaces a
// geometry of another kind. Each geometry record of the program is its
// library record with this layer on top.
#pragma once

#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/WinTypes.h"

#include <vector>

class CQvChangeView;
class CQvSpreadInfo;
class CSectGeometryInfo;
class CVrkPrintFile;

// The shared work of the layer.
namespace SectGeometry {

// How many fields in declaration order a geometry takes over from one of
// another kind: 12 between a rectangular beam and a T-beam, else 10; all of
// them from one of its own class.
int FieldsTakenOver(const CQvRecord& target, const CQvRecord& source);
void TakeOverFields(CBetTGQvRec& target, CQvRecord* source);
// The section values and the strips anew, as after a change the user made.
void Recompute(CBetTGQvRec& geometry);
// The run record of the geometry's document, as the layouts' root.
CQvDataSource* RootOf(const CQvRecord& geometry);
// A new tree entry: the view, the graphic view (or frame) with its flags,
// and the clipboard format.
void SetUpChangeView(CQvChangeView& view, const char* viewName, const char* graphicName, DWORD graphicFlags,
                     const char* format);
// The block "Geometri" with a row per column of the layout.
void PrintBlock(CVrkPrintFile& file, CSectGeometryInfo& layout);
COleDataSource* Copy(const char* format, const std::vector<CQvSpreadInfo*>& layouts);
QvPasteResult Paste(CQvDataSource& source, const COleDataObject& data, const char* format,
                    const std::vector<CQvSpreadInfo*>& layouts);

} // namespace SectGeometry

// What the report asks of the geometry of every kind.
class ISectGeometryPrint {
public:
    virtual ~ISectGeometryPrint() = default;
    // The block "Geometri" of the report.
    virtual void PrintGeometry(CVrkPrintFile& file) = 0;
};

template <class Base, class Layout>
class SectGeometryLayer : public Base, public ISectGeometryPrint {
public:
    // The clipboard format of the kind and the view of its table.
    virtual const char* GetFormatName() const = 0;
    virtual const char* GetViewName() const = 0;
    // The graphic view of the entry and its flags.
    virtual const char* GetGraphicViewName() const { return "CBDekkTGB1GrafView"; }
    virtual DWORD GetGraphicViewFlags() const { return 0; }

    void PrintGeometry(CVrkPrintFile& file) override
    {
        Layout layout;
        layout.SetMainSource(SectGeometry::RootOf(*this));
        SectGeometry::PrintBlock(file, layout);
    }

    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    COleDataSource* CopyToClipboard() override
    {
        Layout layout;
        layout.SetMainSource(SectGeometry::RootOf(*this));
        return SectGeometry::Copy(GetFormatName(), {&layout});
    }
    void PasteFromClipboard(COleDataObject* data) override
    {
        if (data)
            Paste(*data);
    }
    virtual QvPasteResult Paste(const COleDataObject& data)
    {
        Layout layout;
        layout.SetMainSource(SectGeometry::RootOf(*this));
        return SectGeometry::Paste(*this, data, GetFormatName(), {&layout});
    }

    CQvChangeView* GetChangeView(int index, bool lookupOnly) override
    {
        const bool existed = this->GetChangeViewCount() > index && Base::GetChangeView(index, true) != nullptr;
        CQvChangeView* view = Base::GetChangeView(index, lookupOnly);
        if (view && !existed && !lookupOnly)
            SectGeometry::SetUpChangeView(*view, GetViewName(), GetGraphicViewName(), GetGraphicViewFlags(),
                                          GetFormatName());
        return view;
    }

    // The values of a geometry of another kind that this one replaces,
    // then the library's part (the long-term records), then the section
    // anew.
    void CopyFrom(CQvRecord* other) override
    {
        SectGeometry::TakeOverFields(*this, other);
        Base::CopyFrom(other);
        SectGeometry::Recompute(*this);
    }
};
