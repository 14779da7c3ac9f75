// For programs of their own that draw (benchmarks, fuzz targets): the
// application of the back end on the offscreen screen, with the offscreen
// environment's folders, for as long as the object lives.
#pragma once

#include <memory>

class COffscreenScreen {
public:
    COffscreenScreen(int& argc, char** argv);
    ~COffscreenScreen();
    COffscreenScreen(const COffscreenScreen&) = delete;
    COffscreenScreen& operator=(const COffscreenScreen&) = delete;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};
