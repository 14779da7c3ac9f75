// One column of a grid host: the help text of its status line and tool
// tip, the layout column it shows, whether it is a choice column (with or
// without a map of its values to texts) and whether typed characters are
// checked, and the edit type and limits its cells take.
#pragma once

#include "framework/ui/CQvEditData.h"
#include "platform/base/CObject.h"

class CQvStringMap;

// Column flags.
constexpr WORD QV_GRIDCOL_HAS_MAP = 0x01;
constexpr WORD QV_GRIDCOL_CHOICE = 0x02;
constexpr WORD QV_GRIDCOL_NO_CHAR_CHECK = 0x04;

class CSpreadControlColData : public CObject {
    DECLARE_DYNAMIC(CSpreadControlColData)
public:
    CSpreadControlColData() = default;
    ~CSpreadControlColData() override;
    CSpreadControlColData(const CSpreadControlColData&) = delete;
    CSpreadControlColData& operator=(const CSpreadControlColData&) = delete;

    bool IsBound() const { return m_nLayoutColumn >= 0; }
    bool IsChoice() const { return (m_wFlags & QV_GRIDCOL_CHOICE) != 0; }
    // The map of the choice texts, made when first asked for.
    CQvStringMap& StringMap();

    int m_nHelpId = -1;
    int m_nLayoutColumn = -1;
    WORD m_wFlags = 0;
    CQvEditData m_editData;
    CQvStringMap* m_pStringMap = nullptr; // owned
};
