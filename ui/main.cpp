#include "CommandLine.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = AnswerInformationOptions(argc, argv))
        return *status;
    QApplication app(argc, argv);
    return RunCalderix();
}
