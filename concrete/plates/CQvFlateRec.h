// An area in a plate (a load area or an opening): one shape record in its
// list 156, made through the owner's record factory (a circle for kind 1,
// otherwise a rectangle); a new area gets one rectangle.
#pragma once

#include "statics/model/CQvElemData.h"

class CQvGeoFlate;

class CQvFlateRec : public CQvElemData {
    DECLARE_SERIAL(CQvFlateRec)
public:
    CQvFlateRec() = default;

    // The first record of list 156; null without one.
    CQvGeoFlate* GetShape() const;
    // The shape's answers; the origin, 0 and no gap without a shape.
    void GetPosition(double& x, double& z) const;
    double GetSideLength(int side, int sizeKind) const;
    int GetShapeKind() const;
    double Gap(const CQvFlateRec& other) const;
    // The shape becomes of the kind (a kind change through the list), then
    // a rectangle takes width a and length b, a circle diameter a, and
    // both the centre (x, z).
    void SetShape(int kind, double a, double b, double x, double z);

    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    CQvRecordList* m_shapes = nullptr; // 156
};
