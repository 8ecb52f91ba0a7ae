// The pages of the annotations that carry text: the title, the callout and the pop-up.
#pragma once

#include "editor/views/panels/annotations/UPropRows.h"

class TVCallout;
class TVPopup;
class TVTitle;

/// The box, and the bars whose sides the style chooses.
class TPropTitle final : public TPropAnnotation<TVTitle> {
public:
    TPropTitle();
    ~TPropTitle() override;
};

/// The colour of box, line and mark, and the mark's shape and size.
class TPropCallout final : public TPropAnnotation<TVCallout> {
public:
    TPropCallout();
    ~TPropCallout() override;
};

class TPropPopup final : public TPropAnnotation<TVPopup> {
public:
    TPropPopup();
    ~TPropPopup() override;
};
