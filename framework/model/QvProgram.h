// What the model asks of the running program: the version of the documents
// it writes, the initials of its user, the colours of its drawings and of
// report cells. The application registers itself when it is made; without
// one, the framework's own version, no initials, black drawings and the
// framework's colours of report cells.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

// The data version of the documents the framework writes.
constexpr int QV_PROGRAM_VERSION = 622;

class IQvProgram {
public:
    virtual ~IQvProgram() = default;
    virtual int GetProgramVersion() const = 0;
    virtual CString GetUserInitials() const = 0;
    // The background of the cells of printed tables, and that of a value
    // above 1 (a utilisation beyond capacity).
    virtual COLORREF GetReportCellColor() const { return RGB(255, 255, 255); }
    virtual COLORREF GetReportHighlightColor() const { return RGB(255, 127, 255); }
    // The program's colour of a kind of drawn thing (outline, dimension,
    // text, bars and so on, numbered by the drawings that ask).
    virtual COLORREF GetDrawingColor(int kind) const
    {
        (void)kind;
        return 0;
    }
};

// Registers the running program (null: none); answers the one it replaces.
IQvProgram* SetQvProgram(IQvProgram* program);
IQvProgram* GetQvProgram();
int QvProgramVersion();
CString QvUserInitials();
COLORREF QvReportCellColor();
COLORREF QvReportHighlightColor();
COLORREF QvDrawingColor(int kind);
