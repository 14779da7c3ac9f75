// The source that the precompiled headers of the test programs are made
// with; it holds nothing of its own.
