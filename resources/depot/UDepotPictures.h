// The pictures of the depot's media library, drawn in code.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

struct TLibraryPicture {
    QString Name;
    std::function<QImage()> Draw;
};

/// Backgrounds as large as the movie, 1280 x 720.
std::vector<TLibraryPicture> Backgrounds();
/// Small marks on a transparent ground, to lay over a recording.
std::vector<TLibraryPicture> Badges();
