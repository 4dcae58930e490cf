#include "TableLocation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

// The folders and the table's name in each, made once: a calculation reads the file afresh but
// needs no new strings to find it.
struct Search
{
    std::vector<fs::path> folders;
    std::vector<std::string> files;
};

Search MakeSearch(std::vector<fs::path> folders)
{
    Search search{std::move(folders), {}};
    for (const fs::path &folder : search.folders)
        search.files.push_back(folder == "." ? std::string(TableFileName)
                                             : (folder / TableFileName).string());
    return search;
}

std::vector<fs::path> DefaultFolders()
{
    std::vector<fs::path> list{fs::path(".")};
    const fs::path exe = ExecutableFolder();
    if (!exe.empty()) {
        list.push_back(exe);
        list.push_back(exe.parent_path() / "share" / "calderix");
    }
    list.push_back(CALDERIX_DATA_DIR);
    return list;
}

Search &TheSearch()
{
    static Search search = MakeSearch(DefaultFolders());
    return search;
}

fs::path &ChosenFile()
{
    static fs::path file;
    return file;
}

// O_NONBLOCK lets a FIFO open at once; it is left set, as it changes nothing in reading the
// regular file that alone is kept.
int OpenForReading(const char *path)
{
    return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Whether a file that would not open is there all the same (and so ends the search, to be
// reported): only an error that says it is missing lets the search go on.
bool ThereButUnopened(const std::string &path)
{
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

const std::vector<fs::path> &TableFolders()
{
    return TheSearch().folders;
}

void SetTableFolders(std::vector<fs::path> folders)
{
    TheSearch() = MakeSearch(std::move(folders));
}

void SetTableFile(const fs::path &file)
{
    ChosenFile() = file;
}

bool TableFileChosen()
{
    return !ChosenFile().empty();
}

OpenedTable OpenTable()
{
    OpenedTable table;
    if (TableFileChosen()) {
        table.path = ChosenFile().string();
        table.fd = OpenForReading(table.path.c_str());
        return table;
    }
    // Opening is the test of being there (no look first): a table in the working folder costs
    // one open. Any kind of file counts as found: one that is not a table is reported as such.
    for (const std::string &file : TheSearch().files) {
        const int fd = OpenForReading(file.c_str());
        if (fd < 0 && !ThereButUnopened(file))
            continue;
        table.path = file;
        table.fd = fd;
        break;
    }
    return table;
}

fs::path FindTable()
{
    OpenedTable table = OpenTable();
    if (table.fd >= 0)
        ::close(table.fd);
    return table.path;
}

std::string AbsoluteTablePath(const std::string &path)
{
    if (path.empty() || path.front() == '/')
        return path;
    // As std::filesystem::absolute joins them, without taking the path apart; nothing when the
    // working folder has no name any more.
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd))
        return {};
    std::string file = cwd;
    if (file.back() != '/')
        file += '/';
    return file += path;
}

std::string SearchedFolders()
{
    std::vector<fs::path> shown;
    for (const fs::path &folder : TableFolders()) {
        std::error_code error;
        fs::path absolute = fs::weakly_canonical(fs::absolute(folder, error), error);
        if (absolute.empty())
            absolute = folder;
        if (std::find(shown.begin(), shown.end(), absolute) == shown.end())
            shown.push_back(absolute);
    }
    std::string text;
    for (const fs::path &folder : shown)
        text += (text.empty() ? "" : ", ") + folder.string();
    return text;
}
