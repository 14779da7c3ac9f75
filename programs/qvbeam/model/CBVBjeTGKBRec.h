// The beam section of arbitrary shape (kind 7) of the beam design program: its minimum
// reinforcement in the program's classes, its copy from a section of
// another kind, its clipboard form, its project-tree place and its
// printout.
#pragma once

#include "concrete/members/CBVBjeTGQvRec.h"
#include "programs/qvbeam/model/BeamSectionKinds.h"
#include "programs/qvbeam/model/BeamSectionRec.h"
#include "programs/qvbeam/model/CBVBjeTGKBInfo.h"

class CBVBjeTGKBRec : public BeamSectionRec<CBVBjeTGQvRec, CBVBjeTGKBInfo, kArbitrarySectionKind> {
    DECLARE_SERIAL(CBVBjeTGKBRec)
public:
    CBVBjeTGKBRec() = default;

    // The clipboard rows of the layout, then those of the corners.
    void WriteClipboard(CArchive& ar) override;
    void ReadClipboard(CArchive& ar) override;

protected:
    void PrintCorners(CVrkPrintFile& file) override;
};
