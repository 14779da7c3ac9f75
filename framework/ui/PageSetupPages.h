// The pages of the page setup that are option boxes and texts only:
// "Første side", "Siste side", "Topptekst" and "Bunntekst".
#pragma once

#include "framework/ui/CUtskriftPropPage.h"

class CForsteSidePage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CForsteSidePage)
public:
    CForsteSidePage();
};

class CSisteSidePage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CSisteSidePage)
public:
    CSisteSidePage();
};

class CToppTekstPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CToppTekstPage)
public:
    CToppTekstPage();
};

class CBunnTekstPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CBunnTekstPage)
public:
    CBunnTekstPage();
};
