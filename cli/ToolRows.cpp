/*
 * Builds the command line's tool table and the checks and help text taken from it. Each row names
 * its input options, how many of them a case must give, a calculate function reading a CaseInputs,
 * its result ids, and its optional choices, pairs and alternatives. A CaseInputs is Reset to a
 * row, filled by the caller, checked with InputProblem and then passed to the row's calculate. Has
 * and Text find inputs by name through InputIndex.
 */
#include "ToolRows.h"

#include "calc/Tools.h"
#include "steam/StmData.h"

#include <algorithm>
#include <optional>

namespace {

// The option names come in table order, which is also the order of the inputs, hints and CSV
// columns.
template<typename Inputs>
std::vector<const char *> Options(const Inputs &inputs)
{
    std::vector<const char *> names;
    for (const auto &input : inputs)
        names.push_back(input.option);
    return names;
}

// The windows' tooltip hints, so that --help gives the units the windows give.
template<typename Inputs>
std::vector<InputHint> Hints(const Inputs &inputs)
{
    std::vector<InputHint> hints;
    for (const auto &input : inputs)
        hints.push_back(input.hint);
    return hints;
}

std::vector<const char *> Ids(ResultTable results)
{
    std::vector<const char *> ids;
    for (const ResultField &field : results)
        ids.push_back(field.id);
    return ids;
}

// The nozzles' steam: the table's by default, or IAPWS-IF97.
const Choice ModelChoice{.name = "model", .words = {"table", "if97"}};

// The nozzle rows have a single choice, the model, so index 0 is it. Any word but "if97" gives the
// table model.
SteamModel ModelOf(const CaseInputs &in)
{
    return std::string_view(in.Chosen(0)) == "if97" ? SteamModel::If97 : SteamModel::Table;
}

// A tool's field texts as the case gives them.
template<typename Fields, std::size_t N>
Fields FieldsOf(const ToolInput<Fields> (&inputs)[N], const CaseInputs &in)
{
    // Each input's member pointer receives the case's text, "" when the input was not given.
    Fields fields;
    for (const ToolInput<Fields> &input : inputs)
        fields.*input.field = in.Text(input.option);
    return fields;
}

// Every known value of the pairs, in the order they first appear.
std::vector<const char *> StateOptions()
{
    // An option shared by several pairs is listed once, at its first appearance.
    std::vector<const char *> names;
    for (const KnownPairRow &row : KnownPairs)
        for (const KnownInput &input : {row.first, row.second})
            if (std::none_of(names.begin(), names.end(), [&](const char *name) {
                    return std::string_view(name) == input.option;
                }))
                names.push_back(input.option);
    return names;
}

std::vector<InputHint> StateHints()
{
    // The same dedup as StateOptions, so hints[i] belongs to inputs[i].
    std::vector<const char *> names;
    std::vector<InputHint> hints;
    for (const KnownPairRow &row : KnownPairs)
        for (const KnownInput &input : {row.first, row.second})
            if (std::none_of(names.begin(), names.end(), [&](const char *name) {
                    return std::string_view(name) == input.option;
                })) {
                names.push_back(input.option);
                hints.push_back(input.hint);
            }
    return hints;
}

std::vector<std::array<const char *, 2>> StatePairs()
{
    std::vector<std::array<const char *, 2>> pairs;
    for (const KnownPairRow &row : KnownPairs)
        pairs.push_back({row.first.option, row.second.option});
    return pairs;
}

std::optional<KnownPair> PairOf(const CaseInputs &in)
{
    // The first pair whose two options are both given wins. nullopt if none is.
    for (const KnownPairRow &row : KnownPairs)
        if (in.Has(row.first.option) && in.Has(row.second.option))
            return row.pair;
    return std::nullopt;
}

const std::vector<ToolRow> Rows = {
    {.name = "table",
     .inputs = Options(SteamTableKeys),
     .given = Given::OneOf,
     .calculate =
         [](UnitSystem system, std::string_view separator, const CaseInputs &in) {
             // InputProblem has ensured exactly one key: the pressure if given, otherwise the
             // temperature.
             const TableKey key = in.Has(KeyOf(TableKey::Pressure).option) ? TableKey::Pressure
                                                                           : TableKey::Temperature;
             return SteamTableQuery(system, key, separator, in.Text(KeyOf(key).option));
         },
     .results = Ids(SteamTableResults),
     .hints = Hints(SteamTableKeys)},
    {.name = "convergent",
     .inputs = Options(ConvergentInputs),
     .given = Given::All,
     .calculate =
         [](UnitSystem system, std::string_view separator, const CaseInputs &in) {
             return ConvergentNozzle(system, separator, FieldsOf(NozzleInputs, in), ChartWanted::No,
                                     ModelOf(in));
         },
     .results = Ids(ConvergentResults),
     .choices = {ModelChoice},
     .hints = Hints(ConvergentInputs)},
    {.name = "con-div",
     .inputs = Options(ConvergentDivergentInputs),
     .given = Given::All,
     .calculate =
         [](UnitSystem system, std::string_view separator, const CaseInputs &in) {
             return ConvergentDivergentNozzle(system, separator, FieldsOf(NozzleInputs, in),
                                              ChartWanted::No, ModelOf(in));
         },
     .results = Ids(ConvergentDivergentResults),
     .choices = {ModelChoice},
     .hints = Hints(ConvergentDivergentInputs)},
    {.name = "state",
     .inputs = StateOptions(),
     .given = Given::Pair,
     .calculate =
         [](UnitSystem system, std::string_view separator, const CaseInputs &in) {
             const KnownPairRow &row = PairRow(*PairOf(in)); // InputProblem let only pairs by
             return SteamProperties(system, row.pair, separator, in.Text(row.first.option),
                                    in.Text(row.second.option));
         },
     .results = Ids(PropertyResults),
     .pairs = StatePairs(),
     .readsTable = false,
     .hints = StateHints()},
    {.name = "pipe",
     .inputs = Options(PipeInputs),
     .given = Given::AllAndOneOf,
     .calculate =
         [](UnitSystem system, std::string_view separator, const CaseInputs &in) {
             // The pipe asks for the down pressure when that input is given, otherwise for the
             // mass flow.
             const PipeAsk ask = in.Has(GivenInput(PipeAsk::DownPressure).option)
                                     ? PipeAsk::DownPressure
                                     : PipeAsk::MassFlow;
             return PipeFlow(system, ask, separator, FieldsOf(PipeInputs, in), ChartWanted::No);
         },
     .results = Ids(PipeResults),
     .readsTable = false,
     .alternatives
     = {GivenInput(PipeAsk::MassFlow).option, GivenInput(PipeAsk::DownPressure).option},
     .hints = Hints(PipeInputs)},
};

bool IsAlternative(const ToolRow &row, const char *name)
{
    return std::any_of(row.alternatives.begin(), row.alternatives.end(),
                       [name](const char *other) { return std::string_view(other) == name; });
}

// The joint goes between names. For alternatives a, b with joint ", " the text is "--a, --b".
std::string Alternatives(const ToolRow &row, const char *joint, const char *value = "")
{
    std::string text;
    for (const char *name : row.alternatives)
        text += (text.empty() ? "--" : joint + std::string("--")) + name + value;
    return text;
}

std::string PairsText(const ToolRow &row, const char *joint, const char *value)
{
    std::string text;
    for (const auto &[first, second] : row.pairs)
        text += (text.empty() ? "" : joint) + std::string("--") + first + value + " --" + second
                + value;
    return text;
}

bool IsAPair(const ToolRow &row, const CaseInputs &in)
{
    // A row without pairs accepts any two inputs.
    return row.pairs.empty()
           || std::any_of(row.pairs.begin(), row.pairs.end(),
                          [&in](const auto &pair) { return in.Has(pair[0]) && in.Has(pair[1]); });
}

std::string Options(const ToolRow &row, const char *joint, const char *value = "")
{
    std::string text;
    // Alternatives are left out and shown separately by Alternatives.
    for (const char *name : row.inputs)
        if (!IsAlternative(row, name))
            text += (text.empty() ? "--" : joint + std::string("--")) + name + value;
    return text;
}

} // namespace

void CaseInputs::Reset(const ToolRow &row)
{
    tool = &row;
    // All per-case state is sized to the row and cleared, so nothing from an earlier case
    // survives.
    text.assign(row.inputs.size(), std::string());
    given.assign(row.inputs.size(), 0);
    chosen.assign(row.choices.size(), std::string());
}

const char *CaseInputs::Chosen(std::size_t choice) const
{
    const Choice &c = tool->choices[choice];
    // The returned pointer is into the choice's word list. A word that is empty or unknown gives
    // the first word.
    for (const char *word : c.words)
        if (chosen[choice] == word)
            return word;
    return c.words.front();
}

bool CaseInputs::Has(std::string_view name) const
{
    const int i = InputIndex(*tool, name);
    return i >= 0 && given[i];
}

const std::string &CaseInputs::Text(std::string_view name) const
{
    // A static empty string, so the returned reference stays valid after the call.
    static const std::string none;
    const int i = InputIndex(*tool, name);
    return i >= 0 && given[i] ? text[i] : none;
}

const std::vector<ToolRow> &ToolRows()
{
    return Rows;
}

const ToolRow *FindTool(std::string_view name)
{
    for (const ToolRow &row : Rows)
        if (name == row.name)
            return &row;
    return nullptr;
}

int InputIndex(const ToolRow &row, std::string_view name)
{
    for (std::size_t i = 0; i < row.inputs.size(); ++i)
        if (name == row.inputs[i])
            return static_cast<int>(i);
    return -1;
}

int ChoiceIndex(const ToolRow &row, std::string_view name)
{
    for (std::size_t i = 0; i < row.choices.size(); ++i)
        if (name == row.choices[i].name)
            return static_cast<int>(i);
    return -1;
}

std::string ChoiceProblem(const Choice &choice, const std::string &word)
{
    std::string words;
    // Returns at the first match. Otherwise it builds "a, b or c", with " or " before the last
    // word: for table and if97 that is "table or if97".
    for (const char *w : choice.words) {
        if (word == w)
            return {};
        words += (words.empty() ? "" : w == choice.words.back() ? " or " : ", ") + std::string(w);
    }
    return std::string(choice.name) + " must be " + words + ", not '" + word + "'";
}

std::string InputProblem(const CaseInputs &in)
{
    const ToolRow &row = *in.tool;
    // Choice words are checked before the inputs are counted.
    for (std::size_t i = 0; i < row.choices.size(); ++i)
        if (!in.chosen[i].empty())
            if (std::string problem = ChoiceProblem(row.choices[i], in.chosen[i]); !problem.empty())
                return problem;
    // Counts the inputs given, as given holds only 0 or 1.
    const auto count = std::count(in.given.begin(), in.given.end(), 1);
    switch (row.given) {
    case Given::All:
        for (std::size_t i = 0; i < row.inputs.size(); ++i)
            if (!in.given[i])
                return "missing --" + std::string(row.inputs[i]);
        return {};
    case Given::OneOf:
        return count == 1 ? std::string() : "give one of " + Options(row, ", ");
    case Given::Pair:
        if (count == 2 && IsAPair(row, in))
            return {};
        if (count == 2)
            return "give one of the pairs " + PairsText(row, ", ", "");
        return "give two of " + Options(row, ", ");
    // A missing required input is reported before any count of the alternatives.
    case Given::AllAndOneOf: {
        std::ptrdiff_t chosen = 0;
        for (std::size_t i = 0; i < row.inputs.size(); ++i)
            if (IsAlternative(row, row.inputs[i]))
                chosen += in.given[i];
            else if (!in.given[i])
                return "missing --" + std::string(row.inputs[i]);
        return chosen == 1 ? std::string() : "give one of " + Alternatives(row, ", ");
    }
    }
    return {};
}

std::string InputsUsage(const ToolRow &row)
{
    std::string choices;
    // The choices are only added to the Given::All form.
    for (const Choice &choice : row.choices) {
        choices += std::string(" [--") + choice.name + ' ';
        for (const char *word : choice.words)
            choices += (word == choice.words.front() ? "" : "|") + std::string(word);
        choices += ']';
    }
    switch (row.given) {
    case Given::All:
        return Options(row, " ", " X") + choices;
    case Given::OneOf:
        return "(" + Options(row, " | ", " X") + ")";
    case Given::Pair:
        if (!row.pairs.empty())
            return "(" + PairsText(row, " | ", " X") + ")";
        return "(two of " + Options(row, ", ", " X") + ")";
    case Given::AllAndOneOf:
        return Options(row, " ", " X") + " (" + Alternatives(row, " | ", " X") + ")";
    }
    return {};
}
