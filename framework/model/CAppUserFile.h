// The settings of the running program for the current user: the cancel mode
// of the calculation, the store of the print spool, window placements,
// colours, recent files and the user's own limits of fields. They live in
// the application profile.
#pragma once

#include "framework/model/CUserIniFile.h"

struct WINDOWPLACEMENT;

class CAppUserFile : public CUserIniFile {
    DECLARE_DYNAMIC(CAppUserFile)

public:
    CAppUserFile();
    ~CAppUserFile() override;

    // One file path for every object of the class.
    void SetFileName(LPCTSTR path) override;
    LPCTSTR GetFileName() const override;

    // [Oppsett] "AvbrytBeregning": 0 no progress dialog, 1 a dialog without
    // Cancel, 2 or more a dialog with Cancel (1 when missing).
    int GetCancelMode() const;
    bool SetCancelMode(int mode);

    // [Oppsett] "Mellomfil": the store mode of the print spool, and for
    // mode 2 a size (0..65535; 0 otherwise).
    int GetIntermediateFileMode(int& size) const;
    static int ParseIntermediateFileMode(LPCTSTR text, int& size);

    // The main window's placement, [Oppsett] "Vindu". Reading answers false
    // (and changes nothing) unless all eleven numbers are there.
    bool ReadMainWindowPlacement(WINDOWPLACEMENT& placement) const;
    bool WriteMainWindowPlacement(const WINDOWPLACEMENT& placement);
    // Window index (0-based) of a window kind: section "Oppsett" + kind, key
    // "Vindu" + (index + 1).
    bool ReadWindowPlacement(int kind, int index, WINDOWPLACEMENT& placement) const;
    bool WriteWindowPlacement(int kind, int index, const WINDOWPLACEMENT& placement);

    static CString MakeSetupSectionName(int kind);
    static CString MakeWindowKeyName(int index);
    // Eleven numbers: length, flags, show command, minimised x and y,
    // maximised x and y, normal left, top, right and bottom.
    static CString FormatWindowPlacement(const WINDOWPLACEMENT& placement);
    // Commas, semicolons and blanks separate the numbers.
    static bool ParseWindowPlacement(LPCTSTR text, WINDOWPLACEMENT& placement);

    // Colour index (0-based) of the program: [Oppsett] "Farge" + (index + 1).
    COLORREF ReadColor(int index, COLORREF defaultColor) const;
    bool WriteColor(int index, COLORREF color);

    // Recent file index (0 to 3): [SisteFiler] "Fil" + (index + 1).
    CString ReadRecentFile(int index) const;
    bool WriteRecentFile(int index, LPCTSTR path);

    // The user's limits of one field of a record class, in the text form of
    // the field's column info: [Grenser:<class>] "Felt<id>", at most 100
    // characters; empty when none.
    CString ReadFieldLimits(LPCTSTR className, int fieldId) const;
    bool WriteFieldLimits(LPCTSTR className, int fieldId, LPCTSTR text);
    static constexpr int MAX_LIMITS_LENGTH = 100;
};

// The spool-store setting of the running program, as the print file reads it.
int GetIntermediateFileMode(int& size);
