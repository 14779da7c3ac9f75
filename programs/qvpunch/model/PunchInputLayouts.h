// The layouts of the punching program's input: the material, the geometry
// of the load area and the plate, the openings, the loads, the tension
// reinforcement of each direction, the punching reinforcement data and the
// print contents. Each binds its columns to the record fields it shows
// when it is given the run record as its main source; the same layouts
// serve the forms, the printed tables and the clipboard.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

// The material as row 0, from the section material of the first material
// (the first record of list 242 of the section geometry): column 20 its
// field 1 (EcL); the other columns the fields of the material it points to
// (field 3): 0-5 fields 3-8, 6 field 27, 7 field 11, 8 field 12, 9-19
// fields 15-25, 21-23 fields 28-30.
enum BMatGjenColumn : int {
    MG_COL_GAMMA_C = 0,
    MG_COL_GAMMA_S = 1,
    MG_COL_C_CLASS = 2,
    MG_COL_DENSITY = 3,
    MG_COL_FSK = 4,
    MG_COL_FSKB = 5,
    MG_COL_TOLERANCE = 6,
    MG_COL_ENVIRONMENT = 7,
    MG_COL_CORROSION = 8,
    MG_COL_ECK = 9,
    MG_COL_ECN = 10,
    MG_COL_EPS_CN = 11,
    MG_COL_EPS_C0 = 12,
    MG_COL_EPS_CU = 13,
    MG_COL_FTK = 14,
    MG_COL_FTN = 15,
    MG_COL_FCN = 16,
    MG_COL_B_CLASS = 17,
    MG_COL_ECL = 20,
    MG_COL_SIXTH_EDITION = 21,
    MG_COL_EXPOSURE = 22,
    MG_COL_DESIGN_LIFE = 23
};

class CBMatGjenInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBMatGjenInfo)
public:
    void SetMainSource(CQvDataSource* root) override;
    // The material the section material points to.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
};

// The geometry of the load area and the plate as row 0 of the plate model
// object: 0-3 the fields 0-3 of the load area's shape (shape, h, b, d), 4
// the slab thickness of the section geometry, 5-8 the edges considered
// (X1, X2, Z1, Z2) and 9-12 their distances.
enum StatGjenPlateColumn : int {
    PG_COL_SHAPE = 0,
    PG_COL_H = 1,
    PG_COL_B = 2,
    PG_COL_D = 3,
    PG_COL_T = 4,
    PG_COL_HAS_X1 = 5,
    PG_COL_X1 = 9
};

class CStatGjenPlateInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CStatGjenPlateInfo)
public:
    void SetMainSource(CQvDataSource* root) override;
    // The shape of the load area.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
};

// The openings (list 312), one row each: columns 0-5 the fields 0-5 of the
// row's shape (shape, hu, bu, du, Xu, Zu).
class CbGjenUtsparInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CbGjenUtsparInfo)
public:
    void SetMainSource(CQvDataSource* root) override;
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
    // A fresh rectangle bound to the document, for a row still to come.
    CQvRecord* CreateRowRecord(int column) override;
    // The sizes that do not apply to the row's shape: h and b of a circle,
    // d of a rectangle; a row past the last counts as a circle.
    int IsCellLocked(int column, int row) override;
};

// The loads of the load area (list 315): columns 0-3 the fields N, Mx, Mz
// and p.
class CTGjenSnittInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CTGjenSnittInfo)
public:
    void SetMainSource(CQvDataSource* root) override;
};

// The tension bar groups of one direction (kind 0 X, 3 Z): column 0 the
// diameter, 1 the cover, 2 the spacing and 5 the smallest spacing. The
// columns are bound once; a later call only shows another direction.
class CBTArmSGjenInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBTArmSGjenInfo)
public:
    void SetSource(int kind, CQvDataSource* root);
    using CQvSpreadInfo::SetSource;
};

// The punching reinforcement data of the material as row 0: column 0 the
// diameter, 1 the angle, 2 the type.
class CGjenSkjArmInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CGjenSkjArmInfo)
public:
    void SetMainSource(CQvDataSource* root) override;
};

// The print contents as row 0: columns 0-9 its fields 0-9.
class CGjenUtsInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CGjenUtsInfo)
public:
    void SetMainSource(CQvDataSource* root) override;
};
