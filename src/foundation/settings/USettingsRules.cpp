#include "foundation/settings/USettingsRules.h"

#include <QtDebug>

#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"

bool ReadSettingsFile(const QString& fileName, const std::function<void(const TDocument&)>& read) {
    if (!FileExists(fileName)) return false;
    try {
        read(LoadJsonFile(fileName));
        return true;
    } catch (const EError& error) {
        qWarning().noquote() << "Ignoring the settings in" << fileName << "-" << MessageOf(error);
        return false;
    }
}

void SaveSettingsAtExit(const std::function<void()>& save) noexcept {
    try {
        save();
    } catch (const std::exception& error) {
        qWarning().noquote() << "The settings were not saved." << MessageOf(error);
    }
}

QString PresentDevice(const QString& stored, const QStringList& devices) {
    return !stored.isEmpty() && devices.contains(stored, Qt::CaseInsensitive) ? stored : devices.value(0);
}
