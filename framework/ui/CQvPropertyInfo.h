// The settings object that the pages of one property sheet share: it
// holds the object the settings come from (a document) and the sheet, and
// loads the settings from that object and stores them back.
#pragma once

#include "platform/base/CObject.h"

class CQvPropertySheet;

class CQvPropertyInfo : public CObject {
    DECLARE_DYNAMIC(CQvPropertyInfo)
public:
    CQvPropertyInfo() = default;
    ~CQvPropertyInfo() override = default;

    // Remembers the sheet and, when the load mode is not 0, loads.
    virtual void Attach(CQvPropertySheet* sheet, int loadMode);
    // From the source object; nothing here.
    virtual int Load() { return 0; }
    // Back into the source object; nothing here.
    virtual int Store() { return 0; }

    void SetSource(CObject* source) { m_pSource = source; }
    CObject* GetSource() const { return m_pSource; }
    CQvPropertySheet* GetSheet() const { return m_pSheet; }

protected:
    CObject* m_pSource = nullptr;       // not owned
    CQvPropertySheet* m_pSheet = nullptr; // not owned
};
