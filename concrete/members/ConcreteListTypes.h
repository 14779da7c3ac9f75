// Record-type ids of the concrete member library's lists of a bar.
#pragma once

enum ConcreteListType : int {
    CM_LIST_STIRRUP_DATA = 301,     // beam bar: stirrup data
    CM_LIST_BOTTOM_BAR_DATA = 302,  // slab-beam bar: longitudinal bar data, bottom face
    CM_LIST_TOP_BAR_DATA = 303,     // slab-beam bar: longitudinal bar data, top face
    CM_LIST_FLANGE_BAR_DATA = 304,  // T-beam bar: flange bar data
    CM_LIST_FLANGES = 333           // concrete bar: flange record
};
