#include "TableLocation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

} // namespace

std::vector<fs::path> TableFolders()
{
    std::vector<fs::path> folders{fs::path(".")};
    const fs::path exe = ExecutableFolder();
    if (!exe.empty())
        folders.push_back(exe.parent_path() / "share" / "calderix");
    folders.push_back(CALDERIX_DATA_DIR);
    if (!exe.empty())
        folders.push_back(exe);
    return folders;
}

namespace {
fs::path &ChosenFile()
{
    static fs::path file;
    return file;
}
} // namespace

void SetTableFile(const fs::path &file)
{
    ChosenFile() = file;
}

bool TableFileChosen()
{
    return !ChosenFile().empty();
}

fs::path FindTable()
{
    if (!ChosenFile().empty())
        return ChosenFile();
    for (const fs::path &folder : TableFolders()) {
        std::error_code error;
        // Any kind of file counts as found: one that is not a table is reported as such.
        if (fs::exists(folder / TableFileName, error))
            return folder == "." ? fs::path(TableFileName) : folder / TableFileName;
    }
    return {};
}

std::FILE *OpenTableFile(const std::string &path, std::size_t *size)
{
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info = {};
    std::FILE *file = nullptr;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    if (size)
        *size = static_cast<std::size_t>(info.st_size);
    return file;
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
