// Choosing the exporter for the format that a movie's settings select.
#pragma once

#include <memory>

#include "editor/export/engine/UVExporter.h"

/// Whether MP4 goes through the MP4 sink: it works on this system and takes the size that the movie is exported at.
bool CanExportWithMF(TVMovie& movie);

/// The exporter of the movie's selected format over its whole root group, writing the movie's default output. A
/// still is taken at `stillTime`, in the root's time. Throws `EError` for a format index that names no format, and
/// `EFileError` when a page template cannot be read.
std::unique_ptr<TVExporter> CreateExporter(TVMovie& movie, float stillTime);
