// A page of a framework property sheet: its controls are bound like a
// dialog's when its window is made, it exchanges its members with the
// shared settings object when it becomes active (load, show) and when it
// is left (take, validate, store), and it keeps its controls' enabled
// states up to date.
#pragma once

#include "framework/ui/CQvFormData.h"
#include "platform/dialog/CPropertyPage.h"

class CQvPropertyInfo;
class CTegneInfo;

class CQvPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CQvPropertyPage)
public:
    explicit CQvPropertyPage(UINT templateId);
    ~CQvPropertyPage() override;

    void SetInfo(CQvPropertyInfo* info) { m_pInfo = info; }
    CQvPropertyInfo* GetInfo() const { return m_pInfo; }
    CQvFormData& GetFormData() { return m_formData; }

    // The page's hooks.
    // The drawing description of the page for the help pane; none here.
    virtual void ShowDrawingInfo(int controlId) { (void)controlId; }
    // From the settings object into the members.
    virtual void LoadPage() {}
    // From the members into the settings object.
    virtual void StorePage() {}
    // Formats and limits of the controls.
    virtual void PrepareControls() {}
    virtual void UpdateControlStates() {}
    // The members taken from the controls are valid; FALSE keeps the page.
    virtual BOOL ValidatePage() { return TRUE; }

    // Binds the controls, prepares them and shows the members.
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // A click on a box changes the enabled states.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Loads, shows and updates the states again (after the settings
    // object changed under the page).
    void ReloadPage();
    // Takes, validates and stores this page's values; FALSE when they are
    // not valid.
    BOOL TakePage();

protected:
    // The form's answers to its bound controls (CQvFormData) after the
    // message maps.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDestroy();
    // The framework messages of the bound controls, as a dialog answers them.
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    LRESULT OnSubclassControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);

    CQvFormData m_formData;
    CQvPropertyInfo* m_pInfo = nullptr; // the sheet's

    DECLARE_MESSAGE_MAP()
};
