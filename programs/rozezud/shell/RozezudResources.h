// rozezud's resources: its texts, menus, keys and dialog templates, kept as
// data beside the program and registered once at start.
#pragma once

void RegisterRozezudResources();
// The dialog templates (part of the resources above).
void RegisterRozezudDialogs();
