// A property sheet of the framework: its pages bind their controls like
// dialogs and share one settings object, which the sheet owns with the
// pages it made.
#pragma once

#include "platform/dialog/CPropertySheet.h"

#include <memory>
#include <vector>

class CQvPropertyInfo;
class CQvPropertyPage;

class CQvPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CQvPropertySheet)
public:
    // The sheet owns the settings object.
    CQvPropertySheet(UINT captionId, CQvPropertyInfo* info, CWnd* pParentWnd = nullptr);
    ~CQvPropertySheet() override;

    // Hands the object the settings come from to the settings object.
    void SetInfoSource(CObject* source);
    // Attaches the settings object with the load mode (loading when it is
    // not 0); the sheets of programs then add their pages.
    virtual void CreatePages(int loadMode);
    // Asks the settings object to store.
    virtual void StoreSettings();
    // Adds a page the sheet owns, and hands it the settings object.
    virtual void AddPage(CQvPropertyPage* page);

    CQvPropertyInfo* GetInfo() const { return m_info.get(); }
    int GetLoadMode() const { return m_loadMode; }

private:
    std::unique_ptr<CQvPropertyInfo> m_info;
    std::vector<std::unique_ptr<CQvPropertyPage>> m_ownPages;
    int m_loadMode = 0;
};
