#pragma once

// A result a tool writes, as every front end names it: the id the windows and the command line
// key on, the caption of a window's row, a copy and a report, and the quantity whose unit it has.
// Each tool keeps its results in a table indexed by an enum of its own.

#include "units/Quantities.h"

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

struct ResultField
{
    const char *id;
    const char *caption;
    Quantity quantity;
};

template<typename Result>
struct ResultRow
{
    Result result;
    ResultField field;
};

// The fields of rows written in the order of their enum; a row out of place stops the build
// (the throw makes the constant expression fail).
template<typename Result, std::size_t N>
constexpr std::array<ResultField, N> InEnumOrder(const ResultRow<Result> (&rows)[N])
{
    std::array<ResultField, N> fields{};
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].result) != i)
            throw std::logic_error("result rows out of the order of their enum");
        fields[i] = rows[i].field;
    }
    return fields;
}

using ResultTable = std::span<const ResultField>;

// What an input takes in each unit system, as its tooltip says after its caption.
struct InputHint
{
    const char *si;
    const char *imperial;
};

// An input of a tool whose texts as typed are kept in Fields.
template<typename Fields>
struct ToolInput
{
    const char *option;  // the command line's name, "up-pressure"
    const char *caption; // the window's, a copy's and a tooltip's, "Upstream pressure"
    Quantity quantity;
    std::string Fields::*field;
    InputHint hint;
};
