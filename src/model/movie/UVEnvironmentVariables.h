// The macros in stored media paths, which let a project or the program move without losing its files.
#pragma once

#include <QString>

#include "platform/base/UEvent.h"

/// Which folders a macro may stand for.
enum class TPathMacros {
    All,
    /// Not the movie's folder: for files that serve any movie.
    DepotOnly,
    /// Paths pass both ways untouched: for documents that stay in memory while the movie may be renamed.
    None,
};

class TVEnvironmentVariables {
public:
    using TOnCustomReplace = TEvent<QString&>;

    /// The folder of the movie's file, ending in "/". Empty while that file does not exist.
    QString RootKey() const;
    static QString RootValue() { return "%root%"; }

    /// From a real path to its stored form.
    QString ReplaceSave(QString path) const;
    /// From a stored path to the real one, also when it was stored with backslashes or in another case.
    QString ReplaceOpen(QString path) const;

    // Change these through a `TScopedValue`. The hooks see the path before the macros do.
    TPathMacros Macros = TPathMacros::All;
    TOnCustomReplace OnCustomReplaceSave;
    TOnCustomReplace OnCustomReplaceOpen;
};

TVEnvironmentVariables& VEnvironmentVariables();
