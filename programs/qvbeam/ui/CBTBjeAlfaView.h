// The form of a T-beam section (kind 6): its name, the height h, the
// flange's thickness t, the web's width b, the flange's widths left (bfv)
// and right (bfh) of the web, the notional size h0 and whether new spans
// take it.
#pragma once

#include "platform/base/CString.h"
#include "programs/qvbeam/model/CBTBjeTGKBInfo.h"
#include "programs/qvbeam/model/CBTBjeTGKBRec.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamSectionView.h"

class CBTBjeAlfaView : public BeamSectionView<CBTBjeTGKBInfo, CBTBjeTGKBRec, CTrelkTegneInfoTBGeom> {
    DECLARE_DYNCREATE(CBTBjeAlfaView)
public:
    CBTBjeAlfaView();
    explicit CBTBjeAlfaView(LPCTSTR text);

    const CString& GetText() const { return m_text; }

protected:
    CString m_text;
};
