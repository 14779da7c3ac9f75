// The settings of the page setup: the report format of one document, as
// its run record keeps it, copied in when the sheet opens and written back
// on OK; it also reads and writes the standard format and templates
// (project settings stores), which carry no document headings.
#pragma once

#include "framework/ui/CQvPropertyInfo.h"
#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

#include <vector>

class CKjoringRecord;
class CProjectIniFile;

// One print font: the logical font, its size in tenths of a point and its colour.
struct QvFontChoice {
    LOGFONT font{};
    int pointSize = 0;
    COLORREF color = 0;
};

class CQvSideOppsettInfo : public CQvPropertyInfo {
    DECLARE_DYNAMIC(CQvSideOppsettInfo)
public:
    // Every value from the document's run record.
    int Load() override;
    // Every value back into the run record (fonts and blank lines as far as
    // both lists reach); the document is marked modified.
    int Store() override;
    // The values a project settings store holds (the document headings
    // stay as they are).
    void ReadSettings(const CProjectIniFile& store);
    void WriteSettings(CProjectIniFile& store) const;
    // Sets or clears option bits.
    void SetFlag(LONG bits, bool on);
    bool HasFlag(LONG bits) const { return (m_flags & bits) != 0; }

    // The run record of the source document; null without one.
    CKjoringRecord* GetRunRecord() const;

    LONG m_flags = 0;
    float m_topMargin = 0;
    float m_bottomMargin = 0;
    float m_leftMargin = 0;
    float m_rightMargin = 0;
    float m_penWidth = 0;
    int m_firstPageNumber = 1;
    CString m_pageNumberPrefix;
    CString m_firstPageProject;  // several lines
    CString m_firstPageDocument; // several lines; the document's own
    CString m_signature;
    CString m_lastPageText;      // several lines
    CString m_headerProject;
    CString m_headerDocument;    // the document's own
    CString m_footer;
    std::vector<QvFontChoice> m_fonts;
    std::vector<WORD> m_blanks;
};
