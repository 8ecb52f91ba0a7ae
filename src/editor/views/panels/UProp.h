// The base of the property panels: one page of the side panel, bound to the movie, a group or one item.
//
// Every panel follows the same rules, which live here once: while a panel loads its controls their change events do
// nothing; a drag is one undo step, pushed when the mouse goes down, and every other change pushes its own; a hover
// preview changes the item live and pushes nothing; and every change ends with a broadcast that repaints.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <variant>

#include "controls/base/UControl.h"
#include "foundation/bus/UPropTypes.h"
#include "foundation/bus/UUtilsBroadcast.h"
#include "platform/base/UObserver.h"

class TVAngle;
class TVButton;
class TVColorButton;
class TVColorSelector;
class TVComboBox;
class TVConfirmation;
class TVLabel;
class TVMedia;
class TVMovie;
class TVToggleSwitch;
class TVTrackBar;

/// What a panel can be bound to.
using TPropObject = std::variant<std::monostate, TVMovie*, TVMedia*>;

/// Who records the undo step of a change.
enum class TStep {
    /// The panel, before it applies the change.
    Panel,
    /// The bound item while `ItemRecordsSteps()` says so, as a text under edit does; else the panel.
    UnlessItemRecords,
};

/// Puts back exactly what a preview changed.
using TRestore = std::function<void()>;
/// Takes what a preview may change, for values that reading cannot give back whole, as a text of mixed fonts.
using TKeep = std::function<TRestore()>;

class TProp : public TControl {
public:
    ~TProp() override;

    const QString& PropCaption() const { return FPropCaption; }
    TPropPage PropPage() const { return FPropPage; }

    /// Binds the panel and loads its controls. Nothing when it is bound to `object` already; `monostate` unbinds.
    /// An object of a kind that the panel does not edit unbinds it too.
    void SetParams(const TPropObject& object);
    bool IsBound() const { return Bound(); }

protected:
    /// `monitor`: the panel hears the bus for as long as it lives, and `MessageListener` gets what it hears while
    /// bound.
    TProp(const QString& name, TPropPage page, const QString& caption, bool monitor = false);

    /// Takes `object` when the panel edits that kind of object, else clears the binding. True when it took it.
    virtual bool Accept(const TPropObject& object) = 0;
    virtual bool Bound() const = 0;
    /// Reads every control from the bound object. Runs under the loading guard.
    virtual void Load() = 0;
    virtual void MessageListener(const TVSender&, TVMessage) {}
    /// Whether the bound item records the undo steps of the bindings made with `TStep::UnlessItemRecords` itself.
    virtual bool ItemRecordsSteps() const { return false; }

    /// While true, the change events of the controls do nothing.
    bool Loading() const { return FLoading; }
    /// Runs `load` under the loading guard, which nests.
    void Loaded(const std::function<void()>& load);
    /// Loads the whole panel again.
    void Reload() {
        Loaded([this] { Load(); });
    }

    /// Sends `message` with the panel as its sender.
    void Announce(TVMessage message = messageUpdateSurface);

    // The bindings. `apply` changes the bound object and is only called while the panel is bound and not loading.
    // Each pushes its undo step as the rules say, applies, and then announces `message`.

    /// One undo step when the mouse goes down, then each position live.
    void Bind(TVTrackBar& control, std::function<void(int position)> apply, TVMessage message = messageUpdateSurface);
    void Bind(TVAngle& control, std::function<void(int angle)> apply, TVMessage message = messageUpdateSurface);
    /// An edit that the label accepted, as an integer.
    void Bind(TVLabel& control, std::function<void(int value)> apply, TVMessage message = messageUpdateSurface);
    void Bind(TVToggleSwitch& control, std::function<void(bool checked)> apply,
              TVMessage message = messageUpdateSurface, TStep step = TStep::Panel);
    void Bind(TVButton& control, std::function<void()> apply, TVMessage message = messageUpdateSurface,
              TStep step = TStep::Panel);
    /// A hovered colour is applied without a step; the choice first puts back the colour of before the preview.
    void Bind(TVColorButton& control, std::function<TColor()> read, std::function<void(TColor color)> apply,
              TVMessage message = messageUpdateSurface, TStep step = TStep::Panel);
    /// As above, where what the preview changed is put back by what `keep` gives.
    void Bind(TVColorButton& control, TKeep keep, std::function<void(TColor color)> apply,
              TVMessage message = messageUpdateSurface, TStep step = TStep::Panel);
    /// As the colour button, for the swatches of a colour selector.
    void Bind(TVColorSelector& control, std::function<TColor()> read, std::function<void(TColor color)> apply,
              TVMessage message = messageUpdateSurface);
    /// As the colour button, for the rows of a combo box.
    void Bind(TVComboBox& control, std::function<int()> read, std::function<void(int index)> apply,
              TVMessage message = messageUpdateSurface, TStep step = TStep::Panel);
    void Bind(TVComboBox& control, TKeep keep, std::function<void(int index)> apply,
              TVMessage message = messageUpdateSurface, TStep step = TStep::Panel);
    /// "Apply to all": one step, then `apply`, the check mark, and a repaint.
    void BindApplyToAll(TVButton& control, TVConfirmation& confirmation, std::function<void()> apply);

    /// One undo step, when the panel is bound and not loading; none when `step` leaves it to the item and the item
    /// records it. False when the change must not happen. For handlers that the bindings above do not cover.
    bool Push(TStep step = TStep::Panel);

private:
    /// As `Push`, at the press of a thumb: the movie is marked modified only once the value moves.
    void PushBeforeDrag();

    /// A preview of a hovered value that the choice or the end of the hover undoes.
    struct TPreview;
    /// `current` is the control's own value, to which it skims back when the preview ends.
    template <class T>
    void BindPreview(TEvent<T>& skim, TEvent<T>& select, std::function<T()> current, TKeep keep,
                     std::function<void(T)> apply, TVMessage message, TStep step);
    /// What puts back the value that `read` gives now.
    template <class T>
    static TKeep KeepValue(std::function<T()> read, std::function<void(T)> apply);

    QString FPropCaption;
    TPropPage FPropPage;
    /// What `SetParams` was given last, to know it again.
    TPropObject FObject;
    /// Counts the bindings and loads, so that a preview never outlives the values it was taken from.
    int FGeneration = 0;
    bool FLoading = false;
    std::unique_ptr<TVSubscription> FSubscription;
};

/// A panel that edits one kind of item. The binding turns null when the item dies. `TBase` is `TProp` or a base of
/// panels that share their controls.
template <class TItem, class TBase = TProp>
class TPropOf : public TBase {
protected:
    using TBase::TBase;

    TItem* Item() const { return FItem; }

    bool Accept(const TPropObject& object) override {
        const auto* media = std::get_if<TVMedia*>(&object);
        FItem = media ? dynamic_cast<TItem*>(*media) : nullptr;
        return FItem;
    }
    bool Bound() const override { return FItem; }
    /// Whether the bus speaks of the bound item.
    bool IsItem(const TVSender& sender) const { return FItem && sender.Media() == FItem.Get(); }

private:
    TObserver<TItem> FItem;
};

/// A panel of the movie, which lives as long as the program.
class TPropOfMovie : public TProp {
protected:
    using TProp::TProp;

    TVMovie* Movie() const { return FMovie; }

    bool Accept(const TPropObject& object) override;
    bool Bound() const override { return FMovie; }

private:
    TVMovie* FMovie = nullptr;
};
