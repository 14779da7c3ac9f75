// What the four section geometries of the beam design program (slab,
// rectangular beam, T-beam and arbitrary beam) share: their change rules,
// the copy from a geometry of another kind, the clipboard form of one
// section, its project-tree place and its printout.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <initializer_list>

class CArchive;
class CBetTGQvRec;
class COleDataObject;
class COleDataSource;
class CQvChangeView;
class CQvRecord;
class CQvRecordList;
class CVrkPrintFile;
enum class BeamFormat;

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

// The copy from another geometry: its first count fields in declaration
// order, each reported; its minimum lists of the types, each record in
// the class this geometry makes for the list (a list either lacks is left
// alone).
void CopySectionFields(CBetTGQvRec& target, CQvRecord* source, int count);
void CopyMinimumLists(CBetTGQvRec& target, CQvRecord* source, std::initializer_list<int> typeIds);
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

// The project-tree place of a section: its upper view, its format, its
// lower window and its image.
void SetupSectionView(CQvChangeView* view, LPCSTR upperClass, BeamFormat format, LPCSTR lowerClass, DWORD lowerFlags,
                      int image);

// The printout of a section as the print options choose (field 1 its
// values, field 2 its drawing): the line with its kind and name, the
// values the writer adds, and the drawing as one figure.
void PrintSection(CBetTGQvRec& geometry, CVrkPrintFile& file, UINT kindText, const std::function<void()>& values);
