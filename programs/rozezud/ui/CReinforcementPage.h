// The base of the two reinforcement pages: the lists of the primary and
// secondary bar diameters and the cover of the primary bars, shown from and
// stored into the document's reinforcement options.
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

#include "platform/dialog/CComboBox.h"

struct CArmOptions;

class CReinforcementPage : public CInputPage {
    DECLARE_DYNAMIC(CReinforcementPage)
public:
    explicit CReinforcementPage(UINT nIDTemplate);

    void SetDocument(CInputDoc* pDoc) override;
    BOOL OnSetActive() override;

    CComboBox m_cbSecondary;
    CComboBox m_cbPrimary;
    CString m_strPrimary;
    CString m_strSecondary;
    CString m_strCover;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Shows the options in the fields (the page is active and bound).
    virtual void ShowOptions(const CArmOptions& options);
    // What else follows a newly chosen primary diameter, before the results
    // are reset and the document told; nothing here.
    virtual void OnPrimaryDiameter(int diameter);
    // Stores the diameter chosen in the list into the options' field and
    // its text into the buffer; 0, storing nothing, when the choice is no
    // bar diameter or the page has no record.
    int TakeDiameter(const CComboBox& combo, int CArmOptions::*field, CString& buffer);
    void OnPrimaryChosen();
    void OnSecondaryChosen();
    void OnChangeCover();

    CArmOptions* m_pOptions = nullptr;

    DECLARE_MESSAGE_MAP()
};
