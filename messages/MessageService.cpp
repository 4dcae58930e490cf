#include "messages/MessageService.h"

#include <cstdio>
#include <utility>

namespace {
MessageBoxService &Service()
{
    static MessageBoxService service;
    return service;
}
} // namespace

void SetMessageService(MessageBoxService service)
{
    Service() = std::move(service);
}

void ShowMessage(const std::string &text, const std::string &caption)
{
    if (Service())
        Service()(text, caption);
    else
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}
