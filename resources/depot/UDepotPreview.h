// Sheets that show the tool items as a movie shows them, for a person to look over after a change.
#pragma once

#include <QString>

/// Reads each item back as the media library does and paints it twice over a mock screen: at rest and halfway
/// through its draw-in. Writes one sheet per tool folder into `previewDir`. Throws on an item that does not open.
void SavePreviews(const QString& toolsDir, const QString& previewDir);
