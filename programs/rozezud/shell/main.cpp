// rozezud: the design of reinforced-concrete corbels and frame corners.
#include "platform/app/AppMessageLoop.h"
#include "programs/rozezud/shell/CRozezudApp.h"

CRozezudApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
