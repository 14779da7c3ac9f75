// Where the regional settings come from: the values of the [Intl] section of
// the system profile, by key. The program reads the section of WIN.INI in the
// suite's Windows directory; tests give their own values.
#pragma once

#include "platform/base/CString.h"

#include <map>
#include <string>

class CQvIntlSource {
public:
    virtual ~CQvIntlSource() = default;
    // The text of the key, at most maxLength characters; the default when the
    // key is missing.
    virtual CString GetText(LPCTSTR key, LPCTSTR defaultText, int maxLength) const = 0;
    // The number of the key (its leading digits); the default when missing.
    virtual int GetInt(LPCTSTR key, int defaultValue) const = 0;
};

// The [Intl] section of WIN.INI in the Windows directory. A text the file
// does not hold is that of a Norwegian system (decimal comma, blank between
// thousands, dates "dd.MM.yyyy" and "d. MMMM yyyy").
class CQvProfileIntlSource : public CQvIntlSource {
public:
    CString GetText(LPCTSTR key, LPCTSTR defaultText, int maxLength) const override;
    int GetInt(LPCTSTR key, int defaultValue) const override;
};

// Values given one by one; every other key takes its default.
class CQvFixedIntlSource : public CQvIntlSource {
public:
    void Set(LPCTSTR key, LPCTSTR value) { m_values[key] = value; }
    CString GetText(LPCTSTR key, LPCTSTR defaultText, int maxLength) const override;
    int GetInt(LPCTSTR key, int defaultValue) const override;

private:
    std::map<std::string, std::string> m_values;
};
