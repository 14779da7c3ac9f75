// What the four section geometries of the beam design program (slab,
// rectangular beam, T-beam and arbitrary beam) share: their change rules,
// the copy from a geometry of another kind, the clipboard form of one
// section, its project-tree place and its printout.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <span>

class CArchive;
class CBetTGQvRec;
class COleDataObject;
class COleDataSource;
class CQvChangeView;
class CQvRecord;
class CQvRecordList;
class CQvSpreadInfo;
class CVrkPrintFile;
enum class BeamFormat;

// A value in a section's printout: its layout column, its name and its
// symbol, in mm.
struct BeamSectionValue {
    int column;
    UINT name;
    UINT symbol;
};

// A minimum list of a section and the record the program makes for it.
struct BeamSectionMinimum {
    int listType;
    CQvRecord* (*make)();
};

// What sets one kind of section apart from the others.
struct BeamSectionKind {
    UINT kindText;     // the kind in the printout's name line
    BeamFormat format; // the clipboard format of one section
    // The project-tree place: its upper view, its lower window with its
    // flags, and its image.
    LPCSTR upperView;
    LPCSTR lowerView;
    DWORD lowerFlags;
    int image;
    std::span<const BeamSectionValue> values;     // printed in this order
    std::span<const BeamSectionMinimum> minimums; // copied in this order
    // The kind whose fields 10 and 11 (a beam's width and height) a copy
    // takes along too; -1 for none.
    int twinKind;
};

// The clipboard rows and the printout of a section geometry.
class IBeamSection {
public:
    virtual ~IBeamSection() = default;
    // The rows of the section's clipboard layout.
    virtual void WriteClipboard(CArchive& ar) = 0;
    virtual void ReadClipboard(CArchive& ar) = 0;
    // The section as the geometry printout asks: its name, its values and
    // its drawing.
    virtual void Print(CVrkPrintFile& file) = 0;
};

// The change rules of the program's geometries: a geometry marked as the
// standard one takes the mark from every other; a calculated new area
// makes the self-weight loads of its spans again. Answers true with
// handled set for these; otherwise handled is clear and the geometry's own
// rules answer.
bool HandleSectionChange(CBetTGQvRec& geometry, const void* value, UINT flags, int fieldId, bool& handled);

// The copy from another geometry: its first fields in declaration order
// (10, or 12 from the kind's twin), each reported; its minimum lists of
// the kind, each record in the class this geometry makes for the list (a
// list either lacks is left alone).
void CopySectionFields(CBetTGQvRec& target, CQvRecord* source, const BeamSectionKind& kind);
void CopyMinimumLists(CBetTGQvRec& target, CQvRecord* source, std::span<const BeamSectionMinimum> minimums);
// A new record of the kind's minimum list of the type; null for a list
// of another type.
CQvRecord* CreateSectionMinimum(const BeamSectionKind& kind, int listType);
// The geometry's own change rules for every field, as after a user's
// change.
void RaiseSectionChange(CBetTGQvRec& geometry);

// One section for the clipboard: its kind (an int32), then its rows.
COleDataSource* CopySectionToClipboard(CBetTGQvRec& geometry, IBeamSection& section, BeamFormat format);
// A section in the data of the format goes to the end of the geometry
// list as a new section of its kind; the section at hand is never
// overwritten. A payload of another kind or one that cannot be read to
// its end changes nothing.
QvPasteResult PasteSectionIntoList(CQvRecordList* geometries, const COleDataObject& data, BeamFormat format);
// The kind of the section of a one-section format; -1 for another format.
int KindOfSectionFormat(BeamFormat format);

// The project-tree place of a section of the kind: its upper view, its
// format, its lower window and its image.
void SetupSectionView(CQvChangeView* view, const BeamSectionKind& kind);

// The printout of a section as the print options choose (field 1 its
// values, field 2 its drawing): the line with its kind and name, the
// values the writer adds, and the drawing as one figure.
void PrintSection(CBetTGQvRec& geometry, CVrkPrintFile& file, UINT kindText, const std::function<void()>& values);
// The values of the section the layout shows, as one numbered group.
void PrintSectionValues(CVrkPrintFile& file, CQvSpreadInfo* layout, std::span<const BeamSectionValue> values);
