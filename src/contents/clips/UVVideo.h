// The clip of a plain video file.
#pragma once

#include "contents/clips/UVVideoContent.h"

class TVVideo final : public TVVideoContent {
public:
    TVVideo();

    QString DefaultTitle() const override { return "Video"; }
};
