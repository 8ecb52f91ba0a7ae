// Finding a file again whose path was stored by a system that separates with backslashes and ignores case.
#pragma once

#include <QString>

/// `path` itself when it exists. Else the existing path that it names with "\" as "/" and in any case, or, when there
/// is none, `path` again.
QString FindStoredPath(const QString& path);
