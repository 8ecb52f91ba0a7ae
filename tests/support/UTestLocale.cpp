#include "support/UTestLocale.h"

#include <QFileInfo>
#include <QLocale>
#include <clocale>
#include <stdexcept>

#include "support/UTestProcess.h"
#include "support/UTestSupport.h"

TDecimalCommaLocale::TDecimalCommaLocale() : FOldNumeric(std::setlocale(LC_NUMERIC, nullptr)) {
    const QString locale = ScratchPath("locales/de_DE.ISO-8859-1");
    RunTool("localedef", {"-i", "de_DE", "-f", "ISO-8859-1", locale});
    qputenv("LOCPATH", QFileInfo(locale).path().toUtf8());
    if (!std::setlocale(LC_NUMERIC, "de_DE.ISO-8859-1") || *std::localeconv()->decimal_point != ',')
        throw std::runtime_error("The German locale is missing.");
    QLocale::setDefault(QLocale::German);
}

TDecimalCommaLocale::~TDecimalCommaLocale() {
    std::setlocale(LC_NUMERIC, FOldNumeric.c_str());
    QLocale::setDefault(QLocale::system());
    qunsetenv("LOCPATH");
}
