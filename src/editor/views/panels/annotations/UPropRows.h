// The panels built as one column of rows: section titles, colour, opacity and thickness rows bound to a fill or an
// outline, the choice between fill and stroke with the groups that fold away, and the "Apply to all" row.
//
// Each row loads itself with the panel, so a panel is the list of its rows and nothing else.
#pragma once

#include <QStringList>
#include <vector>

#include "contents/annotations/UAnnotations.h"
#include "editor/views/panels/UProp.h"

class TControl;
class TVColorSelector;
struct TVFill;
struct TVFillOutline;
struct TVOutline;

/// Reaches a field of the bound item. Called only while the panel is bound.
template <class T>
using TField = std::function<T&()>;

/// A track bar's range, for a value that is stored as its position over `Scale`.
struct TTrack {
    QString Name;
    QString Caption;
    int Min = 0;
    int Max = 100;
    std::vector<int> Snaps;
    /// 100 for a share shown in percent, 1 for pixels.
    float Scale = 100;
    QString Unit = QStringLiteral("%");
};

class TPropRows : public TProp {
protected:
    TPropRows(const QString& name, TPropPage page, const QString& caption);

    // Each adds its row at the bottom of `parent`, which is the panel or one of its groups.

    void AddSection(const QString& title);
    /// Rows that fold away: `SetExpanded` shows them or leaves one pixel of them.
    TControl& AddGroup(const QString& name);
    TVColorButton& AddColor(QWidget& parent, const QString& name, const QString& caption, TField<TColor> color);
    TVTrackBar& AddTrackBar(QWidget& parent, const TTrack& track, std::function<float()> read,
                            std::function<void(float value)> apply);
    TVTrackBar& AddTrackBar(QWidget& parent, const TTrack& track, TField<float> field);
    /// A hovered row is previewed when `preview` is on.
    TVComboBox& AddComboBox(QWidget& parent, const QString& name, const QStringList& items, std::function<int()> read,
                            std::function<void(int index)> apply, bool preview = true);
    /// `chosen` follows each choice of the user's, once it is applied.
    void AfterChoice(TVComboBox& combo, std::function<void()> chosen);
    TVColorSelector& AddColorSelector(QWidget& parent, const QString& name, std::vector<TColor> colors,
                                      TField<TColor> color);
    /// A colour and its opacity.
    void AddFill(QWidget& parent, const QString& caption, TField<TVFill> fill, const QString& colorName,
                 const QString& opacityName);
    /// "Stroke": a colour, a thickness of up to `maxSize` pixels, and an opacity. `resized` follows a new thickness.
    void AddOutline(QWidget& parent, TField<TVOutline> outline, int maxSize, std::vector<int> sizeSnaps,
                    std::function<void()> resized = {});
    /// "Fill and stroke", "Just fill" or "Just stroke", and the two groups, which show only what the choice uses.
    void AddFillOutline(TField<TVFillOutline> paint);
    void AddApplyToAll(const QString& caption, std::function<void()> apply);
    /// Runs on every load, after the rows above it.
    void OnLoad(std::function<void()> load) { FLoads.push_back(std::move(load)); }

    void SetExpanded(TControl& group, bool expanded);

private:
    void Load() final;
    /// The panel is as high as its rows.
    void Fit();

    std::vector<std::function<void()>> FLoads;
};

/// A panel of one kind of annotation.
template <class TItem>
class TPropAnnotation : public TPropOf<TItem, TPropRows> {
protected:
    using TPropOf<TItem, TPropRows>::TPropOf;
    using TPropOf<TItem, TPropRows>::Item;

    /// A field of the bound item.
    template <class T>
    TField<T> Field(T TItem::*member) const {
        return [this, member]() -> T& { return Item()->*member; };
    }
    /// The bound item as one of its bases.
    template <class T>
    TField<T> As() const {
        return [this]() -> T& { return *Item(); };
    }

    /// Gives the style of the bound item to every other item of its kind in the movie.
    void AddApplyToAll(const QString& caption) {
        TPropRows::AddApplyToAll(caption, [this] { Item()->ApplyToAll(kApplyAnnotationStyle, applyToMovie); });
    }
};
