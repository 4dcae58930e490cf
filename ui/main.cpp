/*
 * Information options end the run before any QApplication exists; the font warm-up spans the
 * application's life and is waited for last.
 */
#include "CommandLine.h"
#include "FontWarmUp.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = AnswerInformationOptions(argc, argv))
        return *status;
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.fillDatabase();
    const int status = RunCalderix();
    fonts.wait();
    return status;
}
