#include "model/packages/UVPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "media/resources/UUtilsFile.h"
#include "model/movie/UVEnvironmentVariables.h"
#include "model/packages/UZipArchive.h"
#include "platform/base/UFiles.h"
#include "platform/base/UScope.h"
#include "platform/document/UJson.h"

namespace {

/// Gives each media file a name of its own at the top of the archive.
class TZipMap {
public:
    /// The entry name of the file. Its cursor track goes beside it under the same base name, where a clip looks for it.
    QString AddZipFile(const QString& path) {
        if (FNameOf.contains(path)) return FNameOf[path];

        const QString track = FileExists(CursorsFileName(path)) ? CursorsFileName(path) : QString();
        const QString name = FreeName(path, track);
        FNameOf[path] = name;
        AddEntry(name, path);
        if (!track.isEmpty()) AddEntry(CursorsFileName(name), track);
        return name;
    }

    const std::vector<TZipEntry>& Entries() const { return FEntries; }

private:
    QString FreeName(const QString& path, const QString& track) const {
        static const QRegularExpression separator(R"([/\\:])");
        const QString plain = path.mid(path.lastIndexOf(separator) + 1).toLower();
        const QString extension = LowerExtension(plain);
        for (int n = 1;; ++n) {
            const QString name =
                n == 1 ? plain : plain.chopped(extension.size()) + '-' + QString::number(n) + extension;
            // Files of one folder that differ only in their extension share their track.
            const bool trackFits = track.isEmpty() || FPathOf.value(CursorsFileName(name), track) == track;
            if (trackFits && !FPathOf.contains(name)) return name;
        }
    }

    void AddEntry(const QString& name, const QString& path) {
        if (FPathOf.contains(name)) return;
        FPathOf[name] = path;
        FEntries.push_back({name, path});
    }

    std::vector<TZipEntry> FEntries;
    QHash<QString, QString> FNameOf;
    QHash<QString, QString> FPathOf;
};

QString FreshFolderFor(const QFileInfo& package) {
    const QString base = WithTrailingSlash(package.absolutePath()) + "Unzipped/";
    const QString name = package.completeBaseName();
    const auto isFresh = [&base](const QString& folder) {
        return !QStringList{"", ".", ".."}.contains(folder) && !QFileInfo::exists(base + folder);
    };
    QString folder = name.trimmed();
    for (int n = 2; !isFresh(folder); ++n) folder = name + '-' + QString::number(n);
    return base + folder + '/';
}

}  // namespace

void SavePackage(const QString& fileName, const std::function<TDocument()>& saveProject) {
    TZipMap zipMap;
    const TScopedValue hook(VEnvironmentVariables().OnCustomReplaceSave, [&zipMap](QString& path) {
        if (!path.isEmpty()) path = TVEnvironmentVariables::RootValue() + zipMap.AddZipFile(path);
    });
    std::vector<TZipEntry> entries = {{QFileInfo(fileName).completeBaseName() + ".qpx", ToJson(saveProject())}};
    entries.insert(entries.end(), zipMap.Entries().begin(), zipMap.Entries().end());
    WriteZipArchive(fileName, entries);
}

QString UnpackPackage(const QString& fileName) {
    const QString folder = FreshFolderFor(QFileInfo(fileName));
    const QString unzipped = QFileInfo(QDir::cleanPath(folder)).path();
    const bool madeUnzipped = !QFileInfo::exists(unzipped);
    try {
        ExtractZipArchive(fileName, folder);
    } catch (...) {
        // A package that cannot be unpacked leaves nothing behind, also not the folder of all unpacked ones.
        if (madeUnzipped) QDir().rmdir(unzipped);
        throw;
    }

    const QStringList projects = QDir(folder).entryList({"*.qpx"}, QDir::Files | QDir::Hidden);
    if (projects.size() != 1) {
        throw EZipError(QString("The package \"%1\" does not hold exactly one project file.").arg(fileName));
    }
    return folder + projects.front();
}
