#pragma once

// How the cases of a run are written: a text table, CSV rows under one header, or a JSON object
// a line. Every CSV row has every header cell, and JSON is always valid UTF-8.

#include "CaseStream.h"
#include "Options.h"

#include <ostream>
#include <string>

class Report
{
public:
    // flushEachCase: each case reaches the output as soon as it is written (a terminal or a pipe
    // is watching); otherwise the stream's buffer decides.
    Report(std::ostream &out, const Options &options, bool flushEachCase);

    void Header(); // the CSV header; nothing for the other formats
    void Write(const Case &c, const ToolResult &result);

private:
    void Text(const Case &c, const ToolResult &result);
    void CsvRow(const Case &c, const ToolResult &result);
    void Json(const Case &c, const ToolResult &result);

    std::ostream &m_out;
    const Options &m_options;
    bool m_flush;
    std::string m_line; // the row being written, its storage reused
};

// done, message, error or failed: a case that did not run is an error; one that showed a message
// other than a note stopped with it (Verdict, ToolResult.h).
const char *OutcomeName(const Case &c, const ToolResult &result);
