#pragma once

// The command line's tools, a row each: the inputs a case gives, the calculation, and the ids of
// what it writes. Options, batch columns, checks, the CSV header and the help all come from the
// rows, so a tool is added by adding its row.

#include "calc/ResultField.h"
#include "calc/ToolResult.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct ToolRow;

// How many of a tool's inputs a case gives.
enum class Given {
    All,         // every one
    OneOf,       // exactly one (the steam table: a temperature or a pressure)
    Pair,        // exactly two (a state fixed by two properties)
    AllAndOneOf, // every one but the alternatives, and exactly one of them (the pipe: what is
                 // asked)
};

// An option that takes one of a few words, the first when a case leaves it out. Unlike an
// input it is never swept, and the output always names the word in effect.
struct Choice
{
    const char *name;
    std::vector<const char *> words;
};

// A case's input texts in the order of its tool's inputs; given[i] false: not given.
struct CaseInputs
{
    const ToolRow *tool = nullptr;
    std::vector<std::string> text;
    std::vector<char> given;         // not vector<bool>: read once per input per case
    std::vector<std::string> chosen; // the word of each of the tool's choices; "" when not given

    void Reset(const ToolRow &row);
    bool Has(std::string_view name) const;
    const std::string &Text(std::string_view name) const; // "" when not given
    const char *Chosen(std::size_t choice) const;         // the word in effect
};

struct ToolRow
{
    const char *name;
    std::vector<const char *> inputs; // option names without "--", in the order written out
    Given given;
    ToolResult (*calculate)(UnitSystem system, std::string_view separator, const CaseInputs &in);
    std::vector<const char *> results; // the ids of what the tool writes, in its order
    // For Given::Pair, the pairs that fix a case; empty: any two.
    std::vector<std::array<const char *, 2>> pairs = {};
    bool readsTable = true; // false: the tool computes its steam and needs no table file
    std::vector<Choice> choices = {};
    std::vector<const char *> alternatives = {}; // for Given::AllAndOneOf, the last inputs
    std::vector<InputHint> hints = {};           // each input's unit and range, as inputs
};

const std::vector<ToolRow> &ToolRows();
const ToolRow *FindTool(std::string_view name);

// The input's index in the row; -1 when the tool has no such input.
int InputIndex(const ToolRow &row, std::string_view name);
int ChoiceIndex(const ToolRow &row, std::string_view name); // -1 when there is none

// Why the word cannot be the choice ("model must be table or if97, not 'x'"); "" when it can.
std::string ChoiceProblem(const Choice &choice, const std::string &word);

// What a case lacks or has too much of, as a usage error; "" when it gives what the row needs.
std::string InputProblem(const CaseInputs &in);

// The row's inputs as the help shows them: "--a X --b X", "(--a X | --b X)", ...
std::string InputsUsage(const ToolRow &row);
