// For programs of their own that draw (benchmarks, fuzz targets): the
// application of the back end on the offscreen screen, with the offscreen
// environment's folders, for as long as the object lives.
#pragma once

#include "platform/app/AppMessageLoop.h"

#include <memory>

class COffscreenScreen {
public:
    COffscreenScreen(int& argc, char** argv);
    ~COffscreenScreen();
    COffscreenScreen(const COffscreenScreen&) = delete;
    COffscreenScreen& operator=(const COffscreenScreen&) = delete;

private:
    std::unique_ptr<CToolkitApplication> m_application;
};
