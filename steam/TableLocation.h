#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr char TableFileName[] = "BINPSTM.BIN";

// Where the table is looked for, in this order: the working folder (a table there wins), the
// executable's own folder (where a build tree keeps a copy of the source's table, never
// installed), and the installed data folder (share/calderix under the executable's prefix, then
// the folder set at build time). Found once per process: none of them moves while it runs, and
// the working folder is named ".", so a change of it still counts.
const std::vector<std::filesystem::path> &TableFolders();

// Replaces those folders for the rest of the process: tests search only their own folders, so
// that no table installed on the machine takes part.
void SetTableFolders(std::vector<std::filesystem::path> folders);

// The table file the search settles on, opened for reading. fd is its descriptor, whatever kind
// of file it is (the reader asks only when a read is not a whole table), or -1 when the file
// settled on would not open (path names it) or no folder has one (path empty). path is relative
// to the working folder when it lies there.
struct OpenedTable
{
    int fd = -1;
    std::string path;
};
OpenedTable OpenTable();

// The table in the first of those folders that has one, named relative to the working folder
// when it lies there; empty when no folder has it.
std::filesystem::path FindTable();

// A table file named by the user (the command line's --table), used instead of the search.
// An empty path goes back to the search.
void SetTableFile(const std::filesystem::path &file);
bool TableFileChosen();

// A table path as found, made absolute against the working folder of now; asked for only where
// the path is shown or kept, so that a calculation spares the look-up.
std::string AbsoluteTablePath(const std::string &path);

// The folders, absolute and without repeats, for telling the user where we looked.
std::string SearchedFolders();
