// The resources of the section program's windows, registered once: the
// templates of the calculation dialogs (124 to 126) and of the print
// contents (128), the window class of the marks of valid results, the
// pictures of the print-contents tree and the model's texts.
#pragma once

void RegisterSectUi();
