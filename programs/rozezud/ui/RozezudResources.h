// rozezud's resources: its texts, menus, keys and dialog templates, kept as
// data beside the program and registered once at start.
#pragma once

// Registers the program's own texts (titles, the document type, the status
// bar): the program's start-up list calls it.
void RegisterRozezudTexts();

// Registers the menus, keys, dialog templates and icons (once).
void RegisterRozezudResources();
// The dialog templates (part of the resources above).
void RegisterRozezudDialogs();
