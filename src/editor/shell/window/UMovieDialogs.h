// The file dialogs of the main window. Each gives nothing when the user cancels.
#pragma once

#include <QStringList>

QString ChooseMovieToOpen();

/// Starts at the movie's own name. The result ends in ".qpx" or ".qpx-zip", and the user has agreed to replace it.
QString ChooseMovieToSave(const QString& currentFileName);

QStringList ChooseFilesToImport();

bool IsPackageFile(const QString& fileName);
