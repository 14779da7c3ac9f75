// The section program's geometry of an arbitrary beam (kind 7): the
// corners of the polygon (list 221, z and y), the effective thickness h0
// and the web width bw of the shear check. Its clipboard copy carries the
// two fields and the corners; its table view has a graphic frame of its
// own.
#pragma once

#include "concrete/members/CBVBjeTGQvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

class CBVBjeTGB1Rec : public SectGeometryLayer<CBVBjeTGQvRec, CBVBjeTGB1Info> {
    DECLARE_SERIAL(CBVBjeTGB1Rec)
public:
    CBVBjeTGB1Rec() = default;

    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    const char* GetGraphicViewName() const override;
    DWORD GetGraphicViewFlags() const override;

    // The table of the corners, then the block of h0 and bw.
    void PrintGeometry(CVrkPrintFile& file) override;
    COleDataSource* CopyToClipboard() override;
    QvPasteResult Paste(const COleDataObject& data) override;

    // Files before data version 613 hold neither minimum list (291,
    // 292): they are asked list by list.
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;
};
