#include "CalcRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

namespace {

// Someone may be watching the cases arrive: a terminal, or a pipe into another program. A file
// is read when it is whole, so its writes are left to the buffer.
bool OutputIsWatched()
{
    struct stat info = {};
    return ::isatty(STDOUT_FILENO)
           || (::fstat(STDOUT_FILENO, &info) == 0 && S_ISFIFO(info.st_mode));
}

} // namespace

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    return RunCalc(argc, argv, std::cin, std::cout, std::cerr, OutputIsWatched());
}
