// What reaches calderix-calc that it did not ask for: an output that fails at its last flush, a
// batch that cannot be read on, lines without end, control characters, and inputs that are no
// nozzle.
#include "CalcCliSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <sstream>
#include <system_error>

namespace {

// Takes every byte into its buffer and fails when asked to pass them on, as a disk that is full
// by the time the stream's buffer is flushed at the end.
class FullAtFlush : public std::streambuf
{
protected:
    int overflow(int) override { return traits_type::eof(); }
    int sync() override { return -1; }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

struct UnwrittenCase
{
    const char *name;
    std::vector<std::string> args;
    std::string batch = {};
    friend void PrintTo(const UnwrittenCase &c, std::ostream *os) { *os << c.name; }
};

class OutputNeverWritten
    : public CalcCli
    , public testing::WithParamInterface<UnwrittenCase>
{};

TEST_P(OutputNeverWritten, SaysSoAndExitsOne)
{
    std::vector<std::string> args = GetParam().args;
    std::vector<char *> argv = Argv(args);
    std::istringstream in(GetParam().batch);
    FullAtFlush full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(RunCalc(static_cast<int>(argv.size()), argv.data(), in, out, err), 1);
    EXPECT_EQ(err.str(), "calderix-calc: the output cannot be written\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputNeverWritten,
    testing::Values(
        UnwrittenCase{"oneCase",
                      {"state", "--units", "si", "--pressure", "1", "--temperature", "300"}},
        UnwrittenCase{"batch", {"table", "--units", "si", "--batch", "-"}, "temperature\n100\n"},
        UnwrittenCase{"help", {"--help"}}, UnwrittenCase{"version", {"--version"}}),
    [](const auto &info) { return info.param.name; });

// Serves its text, then fails as a read of a device does (EIO), or of a folder (EISDIR).
class FailingAfter : public std::streambuf
{
public:
    FailingAfter(std::string text, int error)
        : m_text(std::move(text))
        , m_error(error)
    {
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    }

protected:
    int underflow() override
    {
        throw std::ios_base::failure("read", std::error_code(m_error, std::system_category()));
    }

private:
    std::string m_text;
    int m_error;
};

CalcRun CalcOn(std::vector<std::string> args, std::streambuf &batch)
{
    std::vector<char *> argv = Argv(args);
    std::istream in(&batch);
    std::ostringstream out, err;
    const int status = RunCalc(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

const std::vector<std::string> TableCsvBatch
    = {"table", "--units", "si", "--batch", "-", "--format", "csv"};

// The cases read before the failure are written; the run ends with the reason.
TEST_F(CalcCli, AReadErrorEndsTheBatchKeepingItsCases)
{
    FailingAfter batch("temperature\n100\n50\n", EIO);
    const CalcRun r = CalcOn(TableCsvBatch, batch);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Records(r.out).size(), 3u) << r.out;
    EXPECT_EQ(r.err, "calderix-calc: cannot read the batch from standard input: Input/output "
                     "error\n");
}

TEST_F(CalcCli, AFolderAsStandardInputIsAReadError)
{
    FailingAfter batch("", EISDIR);
    const CalcRun r = CalcOn(TableCsvBatch, batch);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "calderix-calc: cannot read the batch from standard input: Is a directory\n");
}

// Hands out a line of the same byte without end, never all of it at once.
class EndlessLine : public std::streambuf
{
public:
    explicit EndlessLine(std::string start, char byte)
        : m_start(std::move(start))
        , m_block(4096, byte)
    {
        setg(m_start.data(), m_start.data(), m_start.data() + m_start.size());
    }

protected:
    int underflow() override
    {
        setg(m_block.data(), m_block.data(), m_block.data() + m_block.size());
        return traits_type::to_int_type(m_block[0]);
    }

private:
    std::string m_start, m_block;
};

// A header without end cannot be used: the run stops at once rather than read on forever.
TEST_F(CalcCli, AnEndlessHeaderIsAUsageError)
{
    EndlessLine batch("", '\0');
    const CalcRun r = CalcOn(TableCsvBatch, batch);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("calderix-calc: line 1: the line is longer than 1048576 bytes\n", 0), 0u)
        << r.err.substr(0, 200);
}

struct CutCase
{
    const char *name;
    std::string batch;
    std::vector<std::string> rows; // a piece of each row after the header
    friend void PrintTo(const CutCase &c, std::ostream *os) { *os << c.name; }
};

class CutLines
    : public CalcCli
    , public testing::WithParamInterface<CutCase>
{};

// A line past the bounds is its own error, named by its number; the lines after it are read.
TEST_P(CutLines, AreErrorsAndTheBatchGoesOn)
{
    const CalcRun r = Calc(TableCsvBatch, GetParam().batch);
    EXPECT_EQ(r.status, 1) << r.err;
    const auto records = Records(r.out);
    ASSERT_EQ(records.size(), GetParam().rows.size() + 1);
    for (std::size_t i = 0; i < GetParam().rows.size(); ++i)
        EXPECT_NE(r.out.find(GetParam().rows[i]), std::string::npos) << GetParam().rows[i];
}

const std::string Megabyte(std::size_t(1) << 20, '1');

INSTANTIATE_TEST_SUITE_P(
    Cases, CutLines,
    testing::Values(
        CutCase{"longLineThenAGoodOne",
                "temperature\n" + Megabyte + "1\n100\n",
                {"error,line 2: the line is longer than 1048576 bytes,", "table,si,100,,done,"}},
        CutCase{"longLineWithoutEnd",
                "temperature\n100\n" + Megabyte + Megabyte,
                {"table,si,100,,done,", "error,line 3: the line is longer than 1048576 bytes,"}},
        // A line end inside quotes is no line end: the skip follows them as the reader does.
        CutCase{"longQuotedCellHoldingALineEnd",
                "temperature\n\"" + Megabyte + "\n\"\n50\n",
                {"error,line 2: the line is longer than 1048576 bytes,", "table,si,50,,done,"}},
        CutCase{"lineOfOnlyCommas",
                "temperature\n" + std::string(5000, ',') + "\n100\n",
                {"error,line 2: the line has more than 1000 cells,", "table,si,100,,done,"}},
        // Exactly at the bound is still a line, read and calculated.
        CutCase{"lineOfExactlyTheMostBytes", "temperature\n" + Megabyte + "\n", {",message,"}}),
    [](const auto &info) { return info.param.name; });

std::string AsText(const std::string &batch)
{
    return Calc({"table", "--units", "si", "--batch", "-"}, batch).out;
}

// An escape sequence in a batch reaches a terminal as text, never as a command to it.
TEST_F(CalcCli, TextOutputEscapesControlCharacters)
{
    const std::string out
        = AsText("temperature,units\n\x1b[2J100,si\n100,\x1b]0;x\x07\n\"1\r\n\x7f\xc2\x9b\",si\n");
    EXPECT_EQ(out.find_first_of("\x1b\x07\r\x7f"), std::string::npos) << out;
    EXPECT_EQ(out.find("\xc2\x9b"), std::string::npos);
    EXPECT_NE(out.find("table (S.I.): --temperature \\u001b[2J100\n"), std::string::npos) << out;
    EXPECT_NE(out.find("table (\\u001b]0;x\\u0007): --temperature 100\n"), std::string::npos);
    EXPECT_NE(out.find("  error: '\\u001b[2J100' is not a valid floating point value"),
              std::string::npos);
    EXPECT_NE(out.find("--temperature 1\\r\\n\\u007f\\u009b\n"), std::string::npos);
}

// The value of a dryness is what its text says: never past 1, in any model.
TEST_F(CalcCli, DrynessValuesStayWithinOne)
{
    for (const char *model : {"table", "if97"}) {
        const CalcRun r = Calc(With(Convergent1MPa, {"--model", model, "--sweep",
                                                     "superheat=0:300:31", "--format", "json"}));
        ASSERT_EQ(r.status, 0) << r.err;
        int dry = 0;
        for (const std::string &line : Lines(r.out)) {
            const nlohmann::json j = nlohmann::json::parse(line);
            for (const auto &q : j.at("results"))
                if (q.at("id").get<std::string>().find("dryness") != std::string::npos) {
                    EXPECT_LE(q.at("value").get<double>(), 1) << model << ' ' << line;
                    dry += q.at("text") == "1";
                }
        }
        EXPECT_GT(dry, 0) << model;
    }
}

TEST_F(CalcCli, NonPositiveThroatDiameterIsAMessage)
{
    for (const char *tool : {"convergent", "con-div"})
        for (const char *diameter : {"-10", "0"}) {
            std::vector<std::string> args = Convergent1MPa;
            args[0] = tool;
            args[10] = diameter;
            if (std::string(tool) == "con-div")
                args = With(args, {"--efficiency", "90"});
            const CalcRun r = Calc(With(args, {"--format", "json"}));
            EXPECT_EQ(r.status, 1);
            EXPECT_NE(r.out.find("\"outcome\":\"message\",\"messages\":[{\"caption\":\"Message\","
                                 "\"text\":\"Throat diameter must be greater than zero\"}],"
                                 "\"error\":null,\"choked\":null,\"results\":[]}"),
                      std::string::npos)
                << tool << ' ' << diameter << ' ' << r.out;
        }
}

} // namespace
