// The application object of a framework program with the commands that
// concern documents: File Open (whose dialog lists the documents of every
// module) and the main window's caption.
#pragma once

#include "framework/core/CQvWinApp.h"

class CVrkWinApp : public CQvWinApp {
    DECLARE_DYNAMIC(CVrkWinApp)
public:
    CVrkWinApp(int moduleId, int normId, int flags) : CQvWinApp(moduleId, normId, flags) {}

    bool IsOpenCommandRunning() const override { return m_bOpenRunning != 0; }
    // The main window's caption becomes the program's title.
    virtual void UpdateMainCaption(int unused = 0);

    // File Open: the file dialog and the opening of the chosen file.
    void OnFileOpenCommand();

protected:
    int m_bOpenRunning = 0;

    DECLARE_MESSAGE_MAP()
};
