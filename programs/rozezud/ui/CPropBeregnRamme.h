// The frame corner's calculation page (tab "Beregning", the first): the
// design standard, NS 3473 1999 or BBK 94. Choosing the other standard
// resets the material to that standard's C35 (K35) and "B500C" ("K500").
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

class CPropBeregnRamme : public CInputPage {
    DECLARE_DYNCREATE(CPropBeregnRamme)
public:
    CPropBeregnRamme();

    // Binds the page and shows the document at once: the page is the first
    // tab and already has its window.
    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    BOOL OnSetActive() override;

protected:
    void OnNs3473();
    void OnBbk94();
    void OnCrackCheck();
    // Switches to the standard (true NS 3473) and resets the material to it.
    void ChooseStandard(bool ns3473);

    bool m_bShown = false;
    int m_bCrackCheck = 0;
    int m_bNS3473 = 1;
    int m_bBBK94 = 0;

    DECLARE_MESSAGE_MAP()
};
