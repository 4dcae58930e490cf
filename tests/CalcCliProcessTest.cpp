// calderix-calc as a shell runs it, where only a whole process shows the fault: an output that
// is full or closed when the stream's buffer is flushed at exit, a batch that is a folder or a
// device, and input without line ends under a memory limit.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ProcessCase
{
    const char *name;
    // A shell line; $CALC is the program, $DIR an empty folder of the test's own, and what goes
    // to $OUT is read back. Exit 77 says the system cannot do what the line needs.
    const char *line;
    int status;
    const char *err; // how standard error begins
    const char *out = "";
    bool limitsMemory = false;
    friend void PrintTo(const ProcessCase &c, std::ostream *os) { *os << c.name; }
};

std::string Contents(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Quoted(const std::string &text)
{
    std::string out = "'";
    for (const char ch : text)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

class CalcProcess : public testing::TestWithParam<ProcessCase>
{};

TEST_P(CalcProcess, StatusAndMessage)
{
    const ProcessCase &c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (c.limitsMemory)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    const auto root = std::filesystem::temp_directory_path()
                      / ("calderix-process-" + std::to_string(::getpid()) + "-" + c.name);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "dir");
    const std::string command = "CALC=" + Quoted(CALDERIX_CALC)
                                + " DIR=" + Quoted((root / "dir").string())
                                + " OUT=" + Quoted((root / "out").string()) + " sh -c "
                                + Quoted(c.line) + " 2>" + Quoted((root / "err").string());
    const int wait = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(wait)) << command;
    const std::string err = Contents(root / "err");
    const std::string out = Contents(root / "out");
    std::filesystem::remove_all(root);
    if (WEXITSTATUS(wait) == 77)
        GTEST_SKIP() << "not possible here: " << err;
    EXPECT_EQ(WEXITSTATUS(wait), c.status) << err;
    EXPECT_EQ(err.rfind(c.err, 0), 0u) << err.substr(0, 300);
    EXPECT_NE(out.find(c.out), std::string::npos) << out.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcProcess,
    testing::Values(
        ProcessCase{"outputToDevFull",
                    "\"$CALC\" state --units si --pressure 1 --temperature 300 >/dev/full", 1,
                    "calderix-calc: the output cannot be written\n"},
        ProcessCase{"outputClosed", "\"$CALC\" state --units si --pressure 1 --temperature 300 >&-",
                    1, "calderix-calc: the output cannot be written\n"},
        // A disk that is already full takes nothing: the one case would leave an empty file. A
        // system that allows no namespace of our own (a chroot, a container) cannot mount one.
        ProcessCase{"outputToAFullDisk",
                    "unshare --user --map-root-user --mount true 2>/dev/null || exit 77; "
                    "unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=8k "
                    "tmpfs \"$DIR\" || exit 77; cat /dev/zero >\"$DIR/filler\" 2>/dev/null; exec "
                    "\"$CALC\" state --units si --pressure 1 --temperature 300 >\"$DIR/out\"' || "
                    "exit $?",
                    1, "calderix-calc: the output cannot be written\n"},
        ProcessCase{"batchIsAFolder", "\"$CALC\" state --units si --batch \"$DIR\" --format json",
                    2, "calderix-calc: cannot read the batch file "},
        ProcessCase{"batchFromAFolder",
                    "\"$CALC\" state --units si --batch - --format json <\"$DIR\"", 1,
                    "calderix-calc: cannot read the batch from standard input: Is a directory\n"},
        ProcessCase{"batchReadFails", "\"$CALC\" state --units si --batch /proc/self/mem", 1,
                    "calderix-calc: cannot read the batch file /proc/self/mem: Input/output "
                    "error\n"},
        ProcessCase{"tableReadFails",
                    "\"$CALC\" table --units si --temperature 100 --table /proc/self/mem", 1,
                    "Message: The steam table file /proc/self/mem cannot be read: Input/output "
                    "error.\n"},
        ProcessCase{"batchWithoutLineEnds",
                    "ulimit -v 200000; \"$CALC\" state --units si --batch /dev/zero", 2,
                    "calderix-calc: line 1: the line is longer than 1048576 bytes\n", "", true},
        // 300 MB of one line, and 30 MB of empty cells, in 200 MB of address space.
        ProcessCase{"endlessLineInBoundedMemory",
                    "ulimit -v 200000; { echo temperature; head -c 300000000 /dev/zero | tr '\\0' "
                    "1; } | \"$CALC\" table --units si --batch - --format csv >\"$OUT\"",
                    1, "", "error,line 2: the line is longer than 1048576 bytes,", true},
        ProcessCase{"emptyCellsInBoundedMemory",
                    "ulimit -v 200000; { echo temperature; head -c 30000000 /dev/zero | tr '\\0' "
                    ",; echo; echo 100; } | \"$CALC\" table --units si --batch - --format csv "
                    ">\"$OUT\"",
                    1, "", "error,line 2: the line is longer than 1048576 bytes,", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
