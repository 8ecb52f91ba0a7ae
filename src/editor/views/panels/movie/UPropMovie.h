// The panels that belong to no single item: the canvas of the movie, its background audio, and several items at once.
#pragma once

#include "editor/views/panels/UProp.h"

class TVButton;
class TVColorSelector;
class TVFormButton;
class TVGroup;
class TVLabel;

/// "Tools": what can be done with several items at once.
class TPropMultiselection : public TPropOf<TVGroup> {
public:
    TPropMultiselection();

private:
    void Load() override {}

    TVButton* btnGroup;
};

/// "Size + Color": the canvas, which undo does not change. Edits mark the movie modified instead.
class TPropMovieSizeColor : public TPropOfMovie {
public:
    TPropMovieSizeColor();

private:
    void Load() override;
    void MessageListener(const TVSender& sender, TVMessage message) override;
    void SetSize(int width, int height);
    void Resized();

    TVLabel* lbWidth;
    TVLabel* lbHeight;
    TVLabel* lbSizeDescription;
    TVButton* btnFitCanvas;
    TVFormButton* btnPreset;
    TVColorSelector* clsColor;
};

/// "Audio" of the movie: a page that no item lists yet.
class TPropMovieAudio : public TPropOfMovie {
public:
    TPropMovieAudio();

private:
    void Load() override {}
};
