// QvSect: the checks of single reinforced-zavuda cross-sections.
#include "platform/app/AppMessageLoop.h"
#include "programs/qvsect/shell/CQvSectApp.h"

CQvSectApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
