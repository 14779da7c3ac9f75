// The table layouts of the reinforcement of walls and footings: the
// tension-bar groups of a list (CLArmSGeoInfo; CLArmFGeoInfo with the
// lateral extent of the footing's groups), the column splice bars of a
// kind (CSArmSGeoInfo), and the general reinforcement data of a model
// (CGeoGenArmInfo and one layout per model), each column bound to a field
// of the data record of a part. Tables, the printout and the clipboard see
// the reinforcement through them.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

#include <vector>

// The columns of a tension-bar layout.
enum LArmSGeoColumn : int {
    LAC_DIAMETER = 0,
    LAC_COVER = 2,
    LAC_SPACING = 3,
    LAC_START = 4,
    LAC_END = 5,
    LAC_LENGTH = 6,
    LAC_START_FACTOR = 7,
    LAC_END_FACTOR = 8,
    LAC_MARKER = 9,
    LAC_LATERAL_START = 10, // CLArmFGeoInfo
    LAC_LATERAL_END = 11
};

// The columns of a splice-bar layout.
enum SArmSGeoColumn : int { SA_DIAMETER_COLUMN = 0, SA_COUNT_COLUMN = 1, SA_COVER_COLUMN = 2 };

// The tension bars of the run's list of the type: columns 0, 2, 3 and 4 to
// 9 show the fields of the same numbers.
class CLArmSGeoInfo : public CQvSpreadInfo {
public:
    explicit CLArmSGeoInfo(int listType) : m_listType(listType) {}

    int GetListType() const { return m_listType; }
    void SetMainSource(CQvDataSource* root) override;

protected:
    virtual void BindColumns();

private:
    int m_listType;
};

// With the lateral extent: columns 10 and 11 show fields 11 and 12.
class CLArmFGeoInfo : public CLArmSGeoInfo {
public:
    explicit CLArmFGeoInfo(int listType) : CLArmSGeoInfo(listType) {}

protected:
    void BindColumns() override;
};

// The column splice bars of the kind (1 or 3): columns 0 to 2 show fields
// 0 to 2.
class CSArmSGeoInfo : public CQvSpreadInfo {
public:
    explicit CSArmSGeoInfo(int kind) : m_kind(kind) {}

    void SetMainSource(CQvDataSource* root) override;

private:
    int m_kind;
};

// The general reinforcement data of the run's model: the run's material
// as the main source, each column a field of the data record of a list
// type.
class CGeoGenArmInfo : public CQvSpreadInfo {
public:
    struct Column {
        int listType;
        int fieldId;
    };

    void SetMainSource(CQvDataSource* root) override;
    // The layout of the model; null for none.
    static CGeoGenArmInfo* Create(int model);

protected:
    virtual std::vector<Column> GetColumns() const { return {}; }
};

// The retaining wall: base slab 1047 and stem 1049, each bottom diameter,
// bottom cover, top diameter, top cover.
class CGeoGenArmStoInfo : public CGeoGenArmInfo {
protected:
    std::vector<Column> GetColumns() const override;
};

// The rectangular footing: both directions, the column bars, the shear
// bars and their angles and kinds.
class CGeoGenArmFunInfo : public CGeoGenArmInfo {
protected:
    std::vector<Column> GetColumns() const override;
};

// The strip footing.
class CGeoGenArmStriInfo : public CGeoGenArmInfo {
protected:
    std::vector<Column> GetColumns() const override;
};
