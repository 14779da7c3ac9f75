// Settings kept in the application's own profile, below the program's
// registry key.
#pragma once

#include "framework/model/CQvIniFile.h"

class CUserIniFile : public CQvIniFile {
    DECLARE_DYNAMIC(CUserIniFile)

public:
    CUserIniFile();
};
