// QvBeam: the design of continuous concrete beams and slabs.
#include "platform/app/AppMessageLoop.h"
#include "programs/qvbeam/shell/CQvBeamApp.h"

CQvBeamApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
