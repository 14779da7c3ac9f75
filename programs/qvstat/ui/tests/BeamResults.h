// Every result the tables of a calculated beam show, named by where it
// stands, to compare two calculations of what should be the same beam.
#pragma once

#include <string>
#include <vector>

class CStatBjelkQvRec;

struct Value {
    std::string where;
    float value;
};

// The section forces of every station for every load case, the envelopes,
// the span displacements and the support forces with their envelopes.
std::vector<Value> AllResults(CStatBjelkQvRec* run);
// The same results, each within a hair of the other (and more than a few).
void ExpectSameResults(const std::vector<Value>& actual, const std::vector<Value>& expected);
