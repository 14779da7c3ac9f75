// The status texts of the section program's model in the main frame's
// status bar: the program registers it when it starts.
#pragma once

#include "programs/qvsect/model/SectStatus.h"

class CSectStatusBar : public ISectStatus {
public:
    // Through the application's status bar, repainted at once.
    void ShowStatus(UINT textId) override;
};

// Registers the status bar of the program (once).
void RegisterSectStatusBar();
