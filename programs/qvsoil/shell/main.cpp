// Qvsoil: retaining walls, rectangular footings and strip footings.
#include "platform/app/AppMessageLoop.h"
#include "programs/qvsoil/shell/CQvSoilApp.h"

CQvSoilApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
