// The zip package, which carries a project and its media files to another computer.
#pragma once

#include <QString>
#include <functional>

#include "platform/document/UDocument.h"

/// Packs the document that `saveProject` makes, and every file whose path it stores through the path macros.
/// Throws `EError`.
void SavePackage(const QString& fileName, const std::function<TDocument()>& saveProject);

/// Unpacks into a fresh folder below "Unzipped" beside the package, and gives the project file in it. Throws `EError`.
QString UnpackPackage(const QString& fileName);
