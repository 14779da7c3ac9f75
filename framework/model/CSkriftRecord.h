// The print font of one text kind of a report (company name, headings,
// table headings, data, explanations ...): a logical font with its point
// size in tenths and its colour. Every run record holds one per text kind,
// in the order of the kinds; the report writer and the page setup address
// them by that order.
#pragma once

#include "framework/model/CQvRecord.h"
#include "platform/base/GdiTypes.h"

// Field ids of a print font.
enum SkriftField : int {
    SK_HEIGHT = 0,            // int: character height of the logical font
    SK_WIDTH = 1,             // int
    SK_ESCAPEMENT = 2,        // int
    SK_ORIENTATION = 3,       // int
    SK_WEIGHT = 4,            // int: 400 normal, 700 bold
    SK_ITALIC = 5,            // byte
    SK_UNDERLINE = 6,         // byte
    SK_STRIKE_OUT = 7,        // byte
    SK_CHAR_SET = 8,          // byte
    SK_OUT_PRECISION = 9,     // byte
    SK_CLIP_PRECISION = 10,   // byte
    SK_QUALITY = 11,          // byte
    SK_PITCH_AND_FAMILY = 12, // byte
    SK_FACE_NAME = 13,        // string
    SK_POINT_SIZE = 14,       // int: tenths of a point; the printed height follows from it
    SK_COLOR = 15             // long: text colour
};

class CSkriftRecord : public CQvRecord {
    DECLARE_SERIAL(CSkriftRecord)
    DECLARE_FIELD_MAP()
public:
    CSkriftRecord() = default;

    void DefineFields(CQvDataExchange& dx) override;

    // The font, its size and colour, read and written directly: no undo
    // item and no notice (the page setup marks the document itself). The
    // face name comes back cut to 31 characters.
    void GetFontSpec(LOGFONT& font, int& pointSize, LONG& color) const;
    void SetFontSpec(const LOGFONT& font, int pointSize, LONG color);

private:
    int m_height = 0;
    int m_width = 0;
    int m_escapement = 0;
    int m_orientation = 0;
    int m_weight = 0;
    BYTE m_italic = 0;
    BYTE m_underline = 0;
    BYTE m_strikeOut = 0;
    BYTE m_charSet = 0;
    BYTE m_outPrecision = 0;
    BYTE m_clipPrecision = 0;
    BYTE m_quality = 0;
    BYTE m_pitchAndFamily = 0;
    CString m_faceName;
    int m_pointSize = 0;
    LONG m_color = 0;
};
