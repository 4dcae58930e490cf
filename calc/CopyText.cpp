/*
 * Builds a calculation's copy: a title, then a row for each input as typed, a flow row when the
 * choke verdict is set, and a row for each shown result.
 */
#include "CopyText.h"

const char *SystemName(UnitSystem system)
{
    return system == UnitSystem::SI ? "S.I." : "Imperial";
}

const char *FlowText(bool choked)
{
    return choked ? "CHOKED FLOW" : "UNCHOKED FLOW";
}

CopyTable CopyOf(std::string_view tool, UnitSystem system, std::string_view model,
                 const std::vector<CopyInput> &inputs, const ToolResult &result)
{
    CopyTable copy;
    ((copy.title = tool) += ", ") += SystemName(system);
    if (!model.empty())
        (copy.title += ", ") += model;
    for (const CopyInput &in : inputs)
        copy.rows.push_back(
            {in.caption, in.text, UnitText(in.quantity, system, in.form), std::nullopt});
    if (result.choked)
        copy.rows.push_back({"Flow", FlowText(*result.choked), "", std::nullopt});
    for (const ShownQuantity &q : result.shown)
        copy.rows.push_back({q.caption, q.text, q.unit, q.value});
    return copy;
}
