// The dialog templates of the punching program's forms (102, 103, 107,
// 108, 110, 200) and dialogs (111 to 114), in dialog units of
// "MS Sans Serif" 8.
#pragma once

// Registers them (the resources register them once).
void RegisterPunchDialogTemplates();
