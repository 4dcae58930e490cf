#pragma once

// The core's settings that outlive a run (the message service, the pinned table, the chosen table
// file) are put back as the scope found them when it ends: a side run (the chart's other steam
// model, the command line run in a process of its own caller, a tool's own main) leaves no trace.

#include "messages/MessageService.h"

#include <filesystem>
#include <memory>

struct LoadedTable;

class CoreSettingsScope
{
public:
    // service shows the messages while the scope lives.
    explicit CoreSettingsScope(MessageBoxService service);
    ~CoreSettingsScope();
    CoreSettingsScope(const CoreSettingsScope &) = delete;
    CoreSettingsScope &operator=(const CoreSettingsScope &) = delete;

private:
    MessageBoxService m_service;
    std::shared_ptr<const LoadedTable> m_pinned;
    std::filesystem::path m_tableFile; // empty: the search
};

// Shows nothing: for a run whose messages no one is there to read.
MessageBoxService SilentMessages();
