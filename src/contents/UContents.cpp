#include "contents/UContents.h"

#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"

void RegisterContents() {
    TVMedia::RegisterClass(mediaScreen, TVMedia::Make<TVScreen>);
    TVMedia::RegisterClass(mediaVideo, TVMedia::Make<TVVideo>);
    TVMedia::RegisterClass(mediaAudio, TVMedia::Make<TVAudio>);
    TVMedia::RegisterClass(mediaImage, TVMedia::Make<TVImage>);
}
