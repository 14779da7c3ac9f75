// The program's start: a program's main is
//
//     CMyApp theApp;
//     int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
//
// which makes the Qt application, runs InitInstance, the message loop and
// ExitInstance of the one application object, and answers the exit code.
#pragma once

#include <memory>

int AfxWinMain(int argc, char** argv);

// Handles one round of pending events: a posted message waiting, or what
// the event loop has pending (a repaint, a click on a progress dialog).
// Answers whether anything was handled. The application installs it as the
// pump of long calculations (MessagePump.h).
bool PumpOneRoundOfMessages();

// Gives the platform's base the desktop's services once the program has a
// screen: message boxes on the screen and the desktop's clipboard.
void InstallDesktopServices();

// The toolkit's application for a program of its own that does not run
// AfxWinMain (a benchmark, a fuzz target), for as long as the object lives,
// with the desktop's services installed.
class CToolkitApplication {
public:
    CToolkitApplication(int& argc, char** argv);
    ~CToolkitApplication();
    CToolkitApplication(const CToolkitApplication&) = delete;
    CToolkitApplication& operator=(const CToolkitApplication&) = delete;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};
