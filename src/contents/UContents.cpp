#include "contents/UContents.h"

#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/shapes/UVCircleSpotlight.h"
#include "contents/annotations/shapes/UVFocus.h"
#include "contents/annotations/shapes/UVProgressBar.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/shapes/UVStep.h"
#include "contents/annotations/strokes/UVArrow.h"
#include "contents/annotations/strokes/UVLine.h"
#include "contents/annotations/strokes/UVSketch.h"
#include "contents/annotations/text/UVCallout.h"
#include "contents/annotations/text/UVPopup.h"
#include "contents/annotations/text/UVTitle.h"
#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"

void RegisterContents() {
    TVMedia::RegisterClass(mediaScreen, TVMedia::Make<TVScreen>);
    TVMedia::RegisterClass(mediaVideo, TVMedia::Make<TVVideo>);
    TVMedia::RegisterClass(mediaAudio, TVMedia::Make<TVAudio>);
    TVMedia::RegisterClass(mediaImage, TVMedia::Make<TVImage>);
    TVMedia::RegisterClass(mediaText, TVMedia::Make<TVText>);
    TVMedia::RegisterClass(mediaTitle, TVMedia::Make<TVTitle>);
    TVMedia::RegisterClass(mediaCallout, TVMedia::Make<TVCallout>);
    TVMedia::RegisterClass(mediaPopup, TVMedia::Make<TVPopup>);
    TVMedia::RegisterClass(mediaLine, TVMedia::Make<TVLine>);
    TVMedia::RegisterClass(mediaArrow, TVMedia::Make<TVArrow>);
    TVMedia::RegisterClass(mediaCircle, TVMedia::Make<TVCircle>);
    TVMedia::RegisterClass(mediaCircleFocus, TVMedia::Make<TVCircleFocus>);
    TVMedia::RegisterClass(mediaRectangle, TVMedia::Make<TVRectangle>);
    TVMedia::RegisterClass(mediaRectangleFocus, TVMedia::Make<TVRectangleFocus>);
    TVMedia::RegisterClass(mediaSketch, TVMedia::Make<TVSketch>);
    TVMedia::RegisterClass(mediaProgressBar, TVMedia::Make<TVProgressBar>);
    TVMedia::RegisterClass(mediaStep, TVMedia::Make<TVStep>);
    TVMedia::RegisterClass(mediaCircleSpotlight, TVMedia::Make<TVCircleSpotlight>);
}
