// QvPunch: the punching shear program of the suite.
#include "platform/app/AppMessageLoop.h"
#include "programs/qvpunch/shell/CQvPunchApp.h"

CQvPunchApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
