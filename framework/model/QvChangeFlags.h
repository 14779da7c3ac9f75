// The flags that travel with a field change or a list change, from the
// caller through the record's validation hooks to the change notification.
#pragma once

#include "platform/base/WinTypes.h"

// Type bit that a setter adds for the record's OnChanged.
constexpr UINT QV_CHANGE_BYTE = 0x01;
constexpr UINT QV_CHANGE_BOOL = 0x02;
constexpr UINT QV_CHANGE_INT = 0x04;
constexpr UINT QV_CHANGE_LONG = 0x08;
constexpr UINT QV_CHANGE_FLOAT = 0x10;
constexpr UINT QV_CHANGE_DOUBLE = 0x20;
constexpr UINT QV_CHANGE_STRING = 0x40;
constexpr UINT QV_CHANGE_TIME = 0x80;
constexpr UINT QV_CHANGE_PTR = 0x100;
constexpr UINT QV_CHANGE_TYPE_MASK = 0x1FF;

constexpr UINT QV_CHANGE_VALIDATE = 0x800;   // ask OnChanged before storing
constexpr UINT QV_CHANGE_POST_HOOK = 0x1000; // ask OnChanged after storing
constexpr UINT QV_CHANGE_ECHO = 0x2000;      // negate a field shown negated; echo the change to the sender first
constexpr UINT QV_CHANGE_MORE_FOLLOW = 0x400000;     // further removals (or values) of the same batch follow
constexpr UINT QV_CHANGE_CHILD_INSERTED = 0x800000;  // a record was inserted into a child list
constexpr UINT QV_CHANGE_CHILD_REMOVED = 0x1000000;  // a record was removed from a child list
constexpr UINT QV_CHANGE_FROM_CHILD = 0x2000000;     // a parent record is asked on behalf of a child
constexpr UINT QV_CHANGE_PASTED = 0x8000000;         // the value comes from a paste
constexpr UINT QV_CHANGE_UNDO = 0x10000000;          // the change is an undo or redo step
