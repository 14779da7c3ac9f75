// rozezud's own icons, drawn: the program's, a corbel on its column with
// its tie and its load, and its documents', a page with the corbel. The
// windows show them and the desktop's entry and file type name them.
#pragma once

// Registers them under the main frame's and the document template's ids
// (part of the resources).
void RegisterRozezudIcons();
