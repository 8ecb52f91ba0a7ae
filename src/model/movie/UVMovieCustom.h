// The size to export a movie at in place of the size of its canvas.
#pragma once

#include "platform/document/UDocument.h"

struct TVMovieCustom {
    bool Enabled = false;
    int Width = 0;
    int Height = 0;

    void Init(int width, int height) { *this = {false, width, height}; }
    void Open(const TDocument& doc);
    TDocument Save() const;
};
