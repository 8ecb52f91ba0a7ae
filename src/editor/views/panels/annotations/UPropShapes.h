// The pages of the drawn annotations: strokes, shapes, the two focus shapes, the progress bar, the step and the
// spotlight.
#pragma once

#include "editor/views/panels/annotations/UPropRows.h"

class TVArrow;
class TVCircle;
class TVCircleFocus;
class TVCircleSpotlight;
class TVLine;
class TVProgressBar;
class TVRectangle;
class TVRectangleFocus;
class TVSketch;
class TVStep;

class TPropLine final : public TPropAnnotation<TVLine> {
public:
    TPropLine();
    ~TPropLine() override;
};

class TPropArrow final : public TPropAnnotation<TVArrow> {
public:
    TPropArrow();
    ~TPropArrow() override;
};

class TPropCircle final : public TPropAnnotation<TVCircle> {
public:
    TPropCircle();
    ~TPropCircle() override;
};

/// How dark the picture turns around the hole.
class TPropCircleFocus final : public TPropAnnotation<TVCircleFocus> {
public:
    TPropCircleFocus();
    ~TPropCircleFocus() override;
};

class TPropRectangle final : public TPropAnnotation<TVRectangle> {
public:
    TPropRectangle();
    ~TPropRectangle() override;
};

class TPropRectangleFocus final : public TPropAnnotation<TVRectangleFocus> {
public:
    TPropRectangleFocus();
    ~TPropRectangleFocus() override;
};

class TPropSketch final : public TPropAnnotation<TVSketch> {
public:
    TPropSketch();
    ~TPropSketch() override;
};

/// The colours of the part that has passed and of the rest.
class TPropProgressBar final : public TPropAnnotation<TVProgressBar> {
public:
    TPropProgressBar();
    ~TPropProgressBar() override;
};

/// The disc's colour, from a few that tell steps apart at a glance. Its white rim is not offered.
class TPropStep final : public TPropAnnotation<TVStep> {
public:
    TPropStep();
    ~TPropStep() override;
};

/// A spotlight has nothing to set; the page only holds it.
class TPropCircleSpotlight final : public TPropAnnotation<TVCircleSpotlight> {
public:
    TPropCircleSpotlight();
    ~TPropCircleSpotlight() override;
};
