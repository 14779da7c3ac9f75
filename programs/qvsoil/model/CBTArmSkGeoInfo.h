// The layouts of the footing's punching results of one direction (kind 0
// the width direction X, 3 the length direction Z): per control section
// (CBTArmSkGeoInfo, list 325 or 1054) and the direction's common data
// (CBTArmSkGeoFellInfo, list 1055 or 1056). The root record is the main
// source; a new direction binds the layout again.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

#include <span>

class CBTArmSkGeoInfo : public CQvSpreadInfo {
public:
    // The direction of the lists (0 X, 3 Z).
    void SetDirection(int kind);
    int GetDirection() const { return m_kind; }
    void SetMainSource(CQvDataSource* source) override;

protected:
    // The footing list's variant: 0 per section, 1 common.
    virtual int Variant() const { return 0; }
    // The fields of the layout's columns in order.
    virtual std::span<const int> Fields() const;

private:
    void Bind();

    int m_kind = 0;
};

class CBTArmSkGeoFellInfo : public CBTArmSkGeoInfo {
protected:
    int Variant() const override { return 1; }
    std::span<const int> Fields() const override;
};
