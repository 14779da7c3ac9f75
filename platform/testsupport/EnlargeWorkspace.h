// The main window made large, the workspace (the active document window,
// a frame of splitters with the tree on the left) maximised in it and its
// tree column of the width given, for tests that look at or click into the
// panes at a user's size.
#pragma once

#include "platform/testsupport/ProgramTest.h"

template <class MainFrame, class Workspace>
void EnlargeWorkspace(MainFrame& mainFrame, Workspace& workspace, int width, int height, int treeWidth)
{
    mainFrame.MoveWindow(0, 0, width, height);
    workspace.MDIMaximize();
    PumpMessages();
    workspace.GetOuterSplitter().SetColumnInfo(0, treeWidth, 10);
    workspace.GetOuterSplitter().RecalcLayout();
    PumpMessages();
}
