// Gives an item a fill and an outline that are stored, copied and applied to all with it.
#pragma once

#include "contents/annotations/UAnnotations.h"
#include "contents/annotations/paint/UVFillOutlineMode.h"

template <class TBase>
class TVPaintedContent : public TBase, public TVFillOutline {
public:
    TVFillOutline& Paint() { return *this; }
    const TVFillOutline& Paint() const { return *this; }

    void Open(const TDocument& doc, bool loadResources) override {
        TBase::Open(doc, loadResources);
        OpenPaint(doc);
    }

    TDocument Save() const final {
        TDocument doc = TBase::Save();
        SaveForm(doc);
        SavePaint(doc);
        return doc;
    }

    void Assign(const TVMedia& source) override {
        if (const auto* painted = dynamic_cast<const TVPaintedContent*>(&source)) Paint() = painted->Paint();
        TBase::Assign(source);
    }

    void ApplyFrom(const TVMedia& source, int verb) final {
        TBase::ApplyFrom(source, verb);
        if (const auto* painted = StyleSource<TVPaintedContent>(source, verb)) Paint() = painted->Paint();
    }

protected:
    explicit TVPaintedContent(const TVFillOutline& paint) : TVFillOutline(paint) {}

    /// Adds the keys of the kind's own, which stand before those of the paint.
    virtual void SaveForm(TDocument& /*doc*/) const {}
};
