#pragma once

#include <filesystem>
#include <string>
#include <vector>

inline constexpr char TableFileName[] = "BINPSTM.BIN";

// Where the table is looked for, in this order: the working folder (a table there wins), the
// installed data folder (share/calderix under the executable's prefix, then the folder set at
// build time), and the executable's own folder.
std::vector<std::filesystem::path> TableFolders();

// The table in the first of those folders that has one, named relative to the working folder
// when it lies there; empty when no folder has it.
std::filesystem::path FindTable();

// A table file named by the user (the command line's --table), used instead of the search.
void SetTableFile(const std::filesystem::path &file);

// The folders, absolute and without repeats, for telling the user where we looked.
std::string SearchedFolders();
