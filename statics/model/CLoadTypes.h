// The load types of the beam statics and the load of a type.
#pragma once

class CEnkLastQvRec;

enum LoadType : int {
    LT_UNIFORM = 0,  // "Jevn last"
    LT_POINT = 1,    // "Punktlast"
    LT_MOMENT = 2,   // "Momentlast"
    LT_TRAPEZOID = 3 // "Trapeslast"
};

// A new load of the type; a uniform load for any other type.
CEnkLastQvRec* CreateLoadOfType(int type);
