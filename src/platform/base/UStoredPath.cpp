#include "platform/base/UStoredPath.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

/// Several folders can match one name, and the file may be in any of them.
std::optional<QString> FindBelow(const QString& folder, const QStringList& names) {
    if (names.isEmpty()) return folder;

    const auto descend = [&](const QString& name) { return FindBelow(folder + '/' + name, names.mid(1)); };
    const QString& wanted = names.front();
    if (QFileInfo::exists(folder + '/' + wanted)) {
        if (auto found = descend(wanted)) return found;
    }
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(folder + '/').entryList(everything, QDir::Name)) {
        if (name == wanted || name.compare(wanted, Qt::CaseInsensitive) != 0) continue;
        if (auto found = descend(name)) return found;
    }
    return std::nullopt;
}

}  // namespace

QString FindStoredPath(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;

    const QString slashed = QDir::cleanPath(QString(path).replace('\\', '/'));
    if (!slashed.startsWith('/')) return path;
    return FindBelow({}, slashed.split('/', Qt::SkipEmptyParts)).value_or(path);
}
