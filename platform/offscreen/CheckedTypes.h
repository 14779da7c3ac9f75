// The undefined-behaviour checker keeps the classes it found behind the
// objects it checked in a cache of 128 slots, by a hash of the object's
// virtual table address; each check branches on whether the cache holds its
// class, and a fuzzer counts those branches as code an input reached. Left
// filled, the cache makes an input take other branches after other inputs
// than alone, and the fuzzer keeps finding them as new code: a fuzz target
// empties it before each input.
#pragma once

// Empties the cache; nothing where the checker is not built in.
void ForgetCheckedTypes();
