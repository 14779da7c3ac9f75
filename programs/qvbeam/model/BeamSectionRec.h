// The section geometry record of the beam design program, over its record
// class of the concrete library (Geometry), the layout of its values
// (Layout) and what sets its kind apart (Kind): the clipboard rows and the
// printout of the layout, the project-tree place, the copy and paste of
// one section, the minimum lists in the program's classes, the change
// rules and the copy from a section of another kind. It adds no
// field and no class to the document file: what is stored is the derived
// record's own class and its geometry's fields.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamSections.h"
#include "programs/qvbeam/model/BeamViews.h"

class CArchive;
class COleDataObject;
class COleDataSource;

template <class Geometry, class Layout, const BeamSectionKind& Kind>
class BeamSectionRec : public Geometry, public IBeamSection {
public:
    // The clipboard rows of the section's layout.
    void WriteClipboard(CArchive& ar) override
    {
        Layout layout;
        layout.BindSection(this, true);
        layout.CopyRows(ar);
        layout.SetSource(nullptr);
    }
    void ReadClipboard(CArchive& ar) override
    {
        Layout layout;
        layout.BindSection(this, true);
        PasteLayoutRowsOver(layout, ar);
    }
    void Print(CVrkPrintFile& file) override
    {
        PrintSection(*this, file, Kind.kindText, [&] {
            PrintCorners(file);
            Layout layout;
            layout.BindSection(this, false);
            PrintSectionValues(file, &layout, Kind.values);
            layout.SetSource(nullptr);
        });
    }

    CQvChangeView* GetChangeView(int index, bool lookupOnly) override
    {
        CQvChangeView* view = Geometry::GetChangeView(index, lookupOnly);
        if (view && !lookupOnly)
            SetupSectionView(view, Kind);
        return view;
    }
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    CObject* CreateTreeNode(CQvChangeView*) override { return CreateBeamTreeNode("CVrkListItemNode"); }
    COleDataSource* CopyToClipboard() override { return CopySectionToClipboard(*this, *this, Kind.format); }
    // A section in the data goes to the end of the geometry list.
    QvPasteResult Paste(const COleDataObject& data)
    {
        return PasteSectionIntoList(this->GetOwnerList(), data, Kind.format);
    }
    void PasteFromClipboard(COleDataObject* data) override
    {
        if (data)
            Paste(*data);
    }
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override
    {
        if (CQvRecord* minimum = CreateSectionMinimum(Kind, this->GetChildListType(list)))
            return minimum;
        return Geometry::CreateChild(list, kind, fieldId);
    }
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override
    {
        bool handled = false;
        const bool answer = HandleSectionChange(*this, value, flags, fieldId, handled);
        return handled ? answer : Geometry::OnChanged(value, flags, sender, fieldId);
    }
    void CopyFrom(CQvRecord* other) override
    {
        CopySectionFields(*this, other, Kind);
        CopyMinimumLists(*this, other, Kind.minimums);
        Geometry::CopyFrom(other);
        RaiseSectionChange(*this);
    }

protected:
    // What the printout shows before the values; nothing but for a
    // section drawn by its corners.
    virtual void PrintCorners(CVrkPrintFile&) {}
};
