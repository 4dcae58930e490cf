/*
 * The constructor saves the current message service, pinned table and chosen file, then installs
 * its own service. The destructor restores all three.
 */
#include "SettingsScope.h"

#include "StmData.h"
#include "TableLocation.h"

CoreSettingsScope::CoreSettingsScope(MessageBoxService service)
    : m_service(CurrentMessageService())
    , m_pinned(TStmData::PinnedTable())
    , m_tableFile(TableFileChosen() ? FindTable() : std::filesystem::path()) // the chosen file
{
    SetMessageService(std::move(service));
}

CoreSettingsScope::~CoreSettingsScope()
{
    TStmData::RestorePin(std::move(m_pinned));
    SetTableFile(m_tableFile);
    SetMessageService(std::move(m_service));
}

MessageBoxService SilentMessages()
{
    return [](const std::string &, const std::string &) {
    };
}
