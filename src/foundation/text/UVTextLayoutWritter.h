// Writes a formatted text as the document that projects and library items hold.
#pragma once

#include "platform/document/UDocument.h"

class TTextLayout;

class TVTextLayoutWritter {
public:
    /// The text, its paragraph settings, and an array of runs for each property that has any.
    static TDocument SaveToDocument(const TTextLayout& layout);
};
