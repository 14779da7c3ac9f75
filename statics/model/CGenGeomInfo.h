// The layout of one section geometry: column i shows field i (0 to 8: the
// name, the kind, the area, the second moment of area, the standard mark
// and the values of the concrete geometries). Given the run record, it
// shows the first general geometry (kind 0); the views bind it to the
// geometry they show.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CQvRecord;
class CTGeomQvRec;

class CGenGeomInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CGenGeomInfo)
public:
    CGenGeomInfo() = default;

    // The first geometry of kind 0 in the run record's geometry list; null
    // when there is none (or no run record).
    static CQvRecord* FindFirstKind0Geometry(CQvDataSource* run);

    // Shows the geometry; the columns are bound the first time.
    void BindRecord(CQvRecord* geometry);
    // Given the run record: shows its first geometry of kind 0, the run
    // record (or, given nothing, the main source) being the owner.
    void SetMainSource(CQvDataSource* source) override;
    // Shows the geometry of the owner (nothing for no geometry): the first
    // time, while the layout has no columns, the owner becomes the main
    // source and columns 0 to 8 show fields 0 to 8.
    virtual void BindGeometry(CQvDataSource* owner, CQvRecord* geometry);
    // The geometry at the index of the owner's geometry list.
    virtual void BindRecordAt(CQvDataSource* owner, int index);
    // As BindGeometry, with columns 0 to 7.
    virtual void BindGeomRecord(CQvDataSource* owner, CTGeomQvRec* geometry);

private:
    void Bind(CQvDataSource* owner, CQvRecord* geometry, int columns);
};
