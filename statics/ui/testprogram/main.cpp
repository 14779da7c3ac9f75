// The statics test program: the statics user interface on a screen.
#include "platform/app/AppMessageLoop.h"
#include "statics/ui/testprogram/CStatikkTestApp.h"

CStatikkTestApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
