#include "model/movie/UVEnvironmentVariables.h"

#include <QFileInfo>
#include <vector>

#include "foundation/settings/UVApp.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UFiles.h"
#include "platform/base/UProcessWide.h"
#include "platform/base/UStoredPath.h"

namespace {

struct TMacro {
    QString Folder;
    QString Name;
};

/// The depot comes first, so that its files keep their macros in a movie that is saved above it.
std::vector<TMacro> MacrosOf(const TVEnvironmentVariables& variables) {
    std::vector<TMacro> macros = {{VApp().DirLibrary(), "%lib%"}, {VApp().DirTools(), "%tools%"}};
    const QString root = variables.Macros == TPathMacros::All ? variables.RootKey() : QString();
    if (!root.isEmpty()) macros.push_back({root, variables.RootValue()});
    return macros;
}

}  // namespace

TVEnvironmentVariables& VEnvironmentVariables() {
    return ProcessWide<TVEnvironmentVariables>(TTeardown::Media);
}

QString TVEnvironmentVariables::RootKey() const {
    const QFileInfo movie(VMovie().Filename());
    return movie.isFile() ? WithTrailingSlash(movie.path()) : QString();
}

QString TVEnvironmentVariables::ReplaceSave(QString path) const {
    if (Macros == TPathMacros::None) return path;

    OnCustomReplaceSave(path);
    for (const auto& [folder, name] : MacrosOf(*this)) {
        if (path.startsWith(folder)) return name + path.mid(folder.size());
    }
    return path;
}

QString TVEnvironmentVariables::ReplaceOpen(QString path) const {
    if (Macros == TPathMacros::None) return path;

    OnCustomReplaceOpen(path);
    for (const auto& [folder, name] : MacrosOf(*this)) {
        if (path.startsWith(name, Qt::CaseInsensitive)) return FindStoredPath(folder + path.mid(name.size()));
    }
    return FindStoredPath(path);
}
