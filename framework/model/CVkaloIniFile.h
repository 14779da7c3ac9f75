// The company and user data that reports print in their heading, the
// network user variable and the logo switch of the printing: the current
// user's registry key "Software\KLN\VKALO".
#pragma once

#include "framework/model/CQvIniFile.h"

class CVkaloIniFile : public CQvIniFile {
    DECLARE_DYNAMIC(CVkaloIniFile)

public:
    CVkaloIniFile();
    ~CVkaloIniFile() override;

    // One file path for every object of the class.
    void SetFileName(LPCTSTR path) override;
    LPCTSTR GetFileName() const override;

    // Section "Bruker"; every value is empty when missing.
    CString GetUserName() const;      // "Navn": company or user name
    CString GetAddress1() const;      // "Adresse1"
    CString GetAddress2() const;      // "Adresse2"
    CString GetPostalPlace() const;   // "Poststed"
    CString GetPhone() const;         // "Telefon"
    CString GetFax() const;           // "Telefaks"
    bool SetUserName(LPCTSTR text);
    bool SetAddress1(LPCTSTR text);
    bool SetAddress2(LPCTSTR text);
    bool SetPostalPlace(LPCTSTR text);
    bool SetPhone(LPCTSTR text);
    bool SetFax(LPCTSTR text);

    // [Nett] "Uservar": the name of an environment variable that holds the
    // user's name; empty when none.
    CString GetUserVariable() const;
    // [Utskrift] "VkaloLogo": whether reports print the logo (0 when missing).
    int GetLogoSwitch() const;

private:
    CString ReadUserValue(LPCTSTR key) const;
};
