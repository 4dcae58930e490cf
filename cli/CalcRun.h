#pragma once

// calderix-calc: the program's calculations from a shell, one case or a batch, with the same
// reading of numbers, the same messages and the same results as the windows. Returns the exit
// status.

#include <iosfwd>

// flushEachCase: out is flushed after every case, for a reader that watches it (main decides).
int RunCalc(int argc, char *argv[], std::istream &in, std::ostream &out, std::ostream &err,
            bool flushEachCase = false);
