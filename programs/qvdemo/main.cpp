// QvDemo: a small framework program.
#include "platform/app/AppMessageLoop.h"
#include "programs/qvdemo/CDemoApp.h"

CDemoApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
