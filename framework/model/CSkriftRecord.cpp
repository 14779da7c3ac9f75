/*
 * Holds a font description as record fields and converts it to and from a LOGFONT. DefineFields
 * ties each member to its field id, while GetFontSpec and SetFontSpec copy the same members
 * directly. Point size and colour have no place in a LOGFONT and travel as separate arguments.
 */
#include "framework/model/CSkriftRecord.h"

#include <cstring>

// 510 is the schema number; VERSIONABLE_SCHEMA lets objects stored under a different number reach
// the reading code instead of being refused.
IMPLEMENT_SERIAL(CSkriftRecord, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CSkriftRecord)

void CSkriftRecord::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // A font change does not touch any result.
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineIntField(dx, m_height, SK_HEIGHT);
    DefineIntField(dx, m_width, SK_WIDTH);
    DefineIntField(dx, m_escapement, SK_ESCAPEMENT);
    DefineIntField(dx, m_orientation, SK_ORIENTATION);
    DefineIntField(dx, m_weight, SK_WEIGHT);
    DefineByteField(dx, m_italic, SK_ITALIC);
    DefineByteField(dx, m_underline, SK_UNDERLINE);
    DefineByteField(dx, m_strikeOut, SK_STRIKE_OUT);
    DefineByteField(dx, m_charSet, SK_CHAR_SET);
    DefineByteField(dx, m_outPrecision, SK_OUT_PRECISION);
    DefineByteField(dx, m_clipPrecision, SK_CLIP_PRECISION);
    DefineByteField(dx, m_quality, SK_QUALITY);
    DefineByteField(dx, m_pitchAndFamily, SK_PITCH_AND_FAMILY);
    DefineStringField(dx, m_faceName, SK_FACE_NAME);
    DefineIntField(dx, m_pointSize, SK_POINT_SIZE);
    DefineLongField(dx, m_color, SK_COLOR);
}

void CSkriftRecord::GetFontSpec(LOGFONT& font, int& pointSize, LONG& color) const
{
    font.lfHeight = m_height;
    font.lfWidth = m_width;
    font.lfEscapement = m_escapement;
    font.lfOrientation = m_orientation;
    font.lfWeight = m_weight;
    font.lfItalic = m_italic;
    font.lfUnderline = m_underline;
    font.lfStrikeOut = m_strikeOut;
    font.lfCharSet = m_charSet;
    font.lfOutPrecision = m_outPrecision;
    font.lfClipPrecision = m_clipPrecision;
    font.lfQuality = m_quality;
    font.lfPitchAndFamily = m_pitchAndFamily;
    // Clearing first guarantees a terminator, as strncpy adds none when the name has 31 characters
    // or more. A name of 40 characters gives 31, with a zero in the last of the 32 bytes.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::strncpy(font.lfFaceName, m_faceName.c_str(), LF_FACESIZE - 1);
    // In tenths of a point, so 105 means 10.5. It is kept apart from lfHeight, and neither is
    // computed from the other here.
    pointSize = m_pointSize;
    color = m_color;
}

// A face name that fills all 32 bytes without a terminator is kept whole; GetFontSpec then returns
// its first 31 characters.
void CSkriftRecord::SetFontSpec(const LOGFONT& font, int pointSize, LONG color)
{
    m_height = font.lfHeight;
    m_width = font.lfWidth;
    m_escapement = font.lfEscapement;
    m_orientation = font.lfOrientation;
    m_weight = font.lfWeight;
    m_italic = font.lfItalic;
    m_underline = font.lfUnderline;
    m_strikeOut = font.lfStrikeOut;
    m_charSet = font.lfCharSet;
    m_outPrecision = font.lfOutPrecision;
    m_clipPrecision = font.lfClipPrecision;
    m_quality = font.lfQuality;
    m_pitchAndFamily = font.lfPitchAndFamily;
    // The face name ends at its terminator, or at the end of its buffer.
    m_faceName = CString(font.lfFaceName, static_cast<int>(strnlen(font.lfFaceName, LF_FACESIZE)));
    m_pointSize = pointSize;
    m_color = color;
}
