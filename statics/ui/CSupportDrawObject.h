// The pieces of the supports of the beam figure: a symbol of the support's
// type at the support's position (the underside of the beam), in the
// colour of its slot. A rubber band takes them and they move along the
// beam; they have no handle.
#pragma once

#include "framework/graphics/CQvDrawObject.h"

class CSupportFigObj;

class CSupportDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CSupportDrawObject)
public:
    // Selectable by a rubber band, movable to the left and the right.
    static constexpr DWORD kFlags = 0x1300;

    // The piece of a support type at (x, y) with the symbol factor f; null
    // for a type without symbol ("Fjær").
    static CSupportDrawObject* Create(int type, float x, float y, float f);

    CSupportDrawObject(float x, float y, float width, float height, int colorSlot);

    // The symbol with a brush of the slot's colour and the surface's pen.
    void OnDraw(CQvDrawing* surface) override;
    // The support record at the support's index.
    CQvRecord* GetSourceRecord() override;
    // Along the beam only (the support's position).
    void MoveBy(const CQvSize& modelSize) override;
    // Supports of every type are of one kind: they are selected together.
    const CRuntimeClass* GetObjectClass() const override { return RUNTIME_CLASS(CSupportDrawObject); }

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    int GetColorSlot() const { return m_colorSlot; }

protected:
    virtual void DrawSymbol(CQvDrawing* surface) = 0;
    CSupportFigObj* GetSupport() const;
    // Whether a span lies to the left and to the right of the support.
    bool HasSpanLeft() const;
    bool HasSpanRight() const;
    bool IsFirstSupport() const;

    float m_x;
    float m_y;
    float m_width;
    float m_height;
    int m_colorSlot;
};

// "Utkrager": nothing visible, but its outline is the support's hit area.
class CNoSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CNoSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;

protected:
    void DrawSymbol(CQvDrawing* surface) override;
};

// "Fri": a filled triangle under the support.
class CSimpleSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CSimpleSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;

protected:
    void DrawSymbol(CQvDrawing* surface) override;
};

// "Innspent": a wall line with five hatch strokes on its outer side.
class CFixedSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CFixedSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;

protected:
    void DrawSymbol(CQvDrawing* surface) override;
};

// The columns under and over the beam.
class CColumnSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CColumnSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;

protected:
    // The column below, its top following the beam's underside: a at the
    // right of the axis, b at the left.
    void DrawColumnBelow(CQvDrawing* surface, float a, float b);
    // The column above from the beam's top: c the height of the beam at the
    // left, d at the right; a missing side takes the other side's value
    // times the share given.
    void DrawColumnAbove(CQvDrawing* surface, float share);
};

// "Søyle under".
class CColumnUSupportDrawObject : public CColumnSupportDrawObject {
    DECLARE_DYNAMIC(CColumnUSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;

protected:
    void DrawSymbol(CQvDrawing* surface) override;
};

// "Søyle over".
class CColumnOSupportDrawObject : public CColumnSupportDrawObject {
    DECLARE_DYNAMIC(CColumnOSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;

protected:
    void DrawSymbol(CQvDrawing* surface) override;
};

// "Søyle under/over".
class CColumnOUSupportDrawObject : public CColumnSupportDrawObject {
    DECLARE_DYNAMIC(CColumnOUSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;

protected:
    void DrawSymbol(CQvDrawing* surface) override;
};
