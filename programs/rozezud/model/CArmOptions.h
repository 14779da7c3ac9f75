// The reinforcement options of a rozezud document: how the primary bars of a
// corbel are anchored, the bar diameters and the cover.
#pragma once

struct CArmOptions {
    int AnchorageType = 2;     // 1 loop, 2 hook, 3 end plate, 4 S-shaped hoops
    int PrimaryDiameter = 12;  // mm
    int SecondaryDiameter = 10; // mm
    double Cover = 25.0;       // cover of the primary bars, mm
};
