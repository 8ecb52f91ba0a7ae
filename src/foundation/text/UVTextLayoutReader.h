// Reads a formatted text from the document that projects and library items hold.
#pragma once

#include "platform/document/UDocument.h"

class TTextLayout;

class TVTextLayoutReader {
public:
    /// The layout keeps its size and its default format. Runs are clipped to the text and invalid values ignored.
    /// Throws `EDocumentError`, with the layout untouched, for a missing paragraph setting or a value of a wrong type.
    static void LoadFromDocument(const TDocument& doc, TTextLayout& layout);
};
