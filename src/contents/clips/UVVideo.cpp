#include "contents/clips/UVVideo.h"

TVVideo::TVVideo() {
    FType = mediaVideo;
    FPages = {propActionContent, propVisualContentFxs, propVideoContentAudio};
}
