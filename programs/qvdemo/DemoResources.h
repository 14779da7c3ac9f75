// The resources of QvDemo: its menus, keys and icons, and the ids of its
// texts (their table: DemoStringTables.h).
#pragma once

#include "platform/base/WinTypes.h"

// Registers them (once; later calls do nothing).
void RegisterDemoResources();

// The module of QvDemo's documents (extension ".qvz").
constexpr int DEMO_MODULE_ID = 35;

constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT IDR_DEMOTYPE = 3;
constexpr UINT IDS_DEMO_REGISTRY_KEY = 1866;
constexpr UINT IDS_DEMO_CALC_FAILED = 5173;
constexpr UINT IDS_DEMO_NO_SPAN = 5174;
constexpr UINT IDS_DEMO_LOADS = 5175;
constexpr UINT IDS_DEMO_RESULTS = 5176;
constexpr UINT IDS_DEMO_NOT_CALCULATED = 5177;
constexpr UINT IDS_DEMO_POSITION_OFF_BEAM = 5178; // %s: the span, mm
constexpr UINT IDS_DEMO_LOAD_OFF_BEAM = 5179;     // %s: the load's name, its position and the span, mm
constexpr UINT IDS_DEMO_LOAD_NOT_A_NUMBER = 5180; // %s: the load's name
