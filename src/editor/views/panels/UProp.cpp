#include "editor/views/panels/UProp.h"

#include <utility>

#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/colors/UVColorButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/values/UVAngle.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/pickers/UVColorSelector.h"
#include "editor/views/popups/UVConfirmation.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"

namespace {

// The side panel's own grey.
constexpr TColor kPanelColor = 16250871;

}  // namespace

struct TProp::TPreview {
    /// Set while a preview is shown.
    TRestore Restore;
    int Generation = 0;
};

TProp::TProp(const QString& name, TPropPage page, const QString& caption, bool monitor)
    : TControl(nullptr, name), FPropCaption(caption), FPropPage(page) {
    SetColor(kPanelColor);
    if (monitor)
        FSubscription = std::make_unique<TVSubscription>([this](const TVSender& sender, TVMessage message) {
            if (Bound()) MessageListener(sender, message);
        });
}

TProp::~TProp() = default;

void TProp::SetParams(const TPropObject& object) {
    if (Bound() && object == FObject) return;
    FObject = object;
    ++FGeneration;
    if (Accept(object)) Reload();
}

void TProp::Loaded(const std::function<void()>& load) {
    const bool wasLoading = std::exchange(FLoading, true);
    ++FGeneration;
    load();
    FLoading = wasLoading;
}

void TProp::Announce(TVMessage message) {
    Broadcast(static_cast<QObject*>(this), message);
}

bool TProp::Push(TStep step) {
    if (FLoading || !Bound()) return false;
    if (step == TStep::Panel || !ItemRecordsSteps()) VHistory().Push();
    return true;
}

// A press on a thumb that lets go where it took hold changes nothing, so the movie stays as saved.
void TProp::PushBeforeDrag() {
    if (FLoading || !Bound()) return;
    VHistory().PushBeforeDrag();
}

void TProp::Bind(TVTrackBar& control, std::function<void(int)> apply, TVMessage message) {
    control.OnMouseDown = [this](const QMouseEvent&) { PushBeforeDrag(); };
    control.OnChange = [this, &control, apply = std::move(apply), message] {
        if (FLoading || !Bound()) return;
        apply(control.Position());
        VMovie().SetModified();
        Announce(message);
    };
}

void TProp::Bind(TVAngle& control, std::function<void(int)> apply, TVMessage message) {
    control.OnMouseDown = [this](const QMouseEvent&) { PushBeforeDrag(); };
    control.OnChange = [this, &control, apply = std::move(apply), message] {
        if (FLoading || !Bound()) return;
        apply(control.Value());
        VMovie().SetModified();
        Announce(message);
    };
}

void TProp::Bind(TVLabel& control, std::function<void(int)> apply, TVMessage message) {
    control.OnEdit = [this, &control, apply = std::move(apply), message] {
        if (!Push()) return;
        apply(control.Caption().toInt());
        Announce(message);
    };
}

void TProp::Bind(TVToggleSwitch& control, std::function<void(bool)> apply, TVMessage message, TStep step) {
    control.OnClick = [this, &control, apply = std::move(apply), message, step] {
        if (!Push(step)) return;
        apply(control.Checked());
        Announce(message);
    };
}

void TProp::Bind(TVButton& control, std::function<void()> apply, TVMessage message, TStep step) {
    control.OnClick = [this, apply = std::move(apply), message, step] {
        if (!Push(step)) return;
        apply();
        Announce(message);
    };
}

template <class T>
TKeep TProp::KeepValue(std::function<T()> read, std::function<void(T)> apply) {
    return [read = std::move(read), apply = std::move(apply)]() -> TRestore {
        return [apply, value = read()] { apply(value); };
    };
}

template <class T>
void TProp::BindPreview(TEvent<T>& skim, TEvent<T>& select, std::function<T()> current, TKeep keep,
                        std::function<void(T)> apply, TVMessage message, TStep step) {
    const auto preview = std::make_shared<TPreview>();
    // What puts back the state of before the preview, while one is shown.
    const auto restore = [this, preview]() -> TRestore& {
        if (preview->Generation != FGeneration) preview->Restore = nullptr;
        return preview->Restore;
    };
    skim = [this, restore, preview, current, keep, apply, message](T value) {
        if (FLoading || !Bound()) return;
        auto& back = restore();
        // Skimming back to the control's own value ends the preview, and leaves the item as it was.
        if (value == current()) {
            if (back) std::exchange(back, nullptr)();
        } else {
            if (!back) {
                back = keep();
                preview->Generation = FGeneration;
            }
            apply(value);
        }
        Announce(message);
    };
    select = [this, restore, apply, message, step](T value) {
        if (FLoading || !Bound()) return;
        // The step must hold the state of before the preview, so that undo brings it back.
        if (auto& back = restore()) std::exchange(back, nullptr)();
        if (!Push(step)) return;
        apply(value);
        Announce(message);
    };
}

void TProp::Bind(TVColorButton& control, std::function<TColor()> read, std::function<void(TColor)> apply,
                 TVMessage message, TStep step) {
    TKeep keep = KeepValue(std::move(read), apply);
    Bind(control, std::move(keep), std::move(apply), message, step);
}

void TProp::Bind(TVColorButton& control, TKeep keep, std::function<void(TColor)> apply, TVMessage message, TStep step) {
    BindPreview<TColor>(
        control.OnSkim, control.OnSelect, [&control] { return control.SelectedColor(); }, std::move(keep),
        std::move(apply), message, step);
}

void TProp::Bind(TVComboBox& control, std::function<int()> read, std::function<void(int)> apply, TVMessage message,
                 TStep step) {
    TKeep keep = KeepValue(std::move(read), apply);
    Bind(control, std::move(keep), std::move(apply), message, step);
}

void TProp::Bind(TVComboBox& control, TKeep keep, std::function<void(int)> apply, TVMessage message, TStep step) {
    BindPreview<int>(
        control.OnSkim, control.OnSelect, [&control] { return control.ItemIndex(); }, std::move(keep), std::move(apply),
        message, step);
}

void TProp::Bind(TVColorSelector& control, std::function<TColor()> read, std::function<void(TColor)> apply,
                 TVMessage message) {
    TKeep keep = KeepValue(std::move(read), apply);
    BindPreview<TColor>(
        control.OnSkim, control.OnSelect, [&control] { return control.SelectedColor(); }, std::move(keep),
        std::move(apply), message, TStep::Panel);
}

void TProp::BindApplyToAll(TVButton& control, TVConfirmation& confirmation, std::function<void()> apply) {
    control.OnClick = [this, &confirmation, apply = std::move(apply)] {
        if (!Push()) return;
        apply();
        confirmation.Confirm();
        Announce(messageUpdateSurface);
    };
}

bool TPropOfMovie::Accept(const TPropObject& object) {
    const auto* movie = std::get_if<TVMovie*>(&object);
    FMovie = movie ? *movie : nullptr;
    return FMovie;
}
