#include "editor/views/panels/UProp.h"

#include <optional>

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

namespace {

// The side panel's own grey.
constexpr TColor kPanelColor = 16250871;

}  // namespace

template <class T>
struct TProp::TPreview {
    std::optional<T> Before;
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

bool TProp::Push() {
    if (FLoading || !Bound()) return false;
    VHistory().Push();
    return true;
}

void TProp::Bind(TVTrackBar& control, std::function<void(int)> apply, TVMessage message) {
    control.OnMouseDown = [this](const QMouseEvent&) { Push(); };
    control.OnChange = [this, &control, apply = std::move(apply), message] {
        if (FLoading || !Bound()) return;
        apply(control.Position());
        Announce(message);
    };
}

void TProp::Bind(TVAngle& control, std::function<void(int)> apply, TVMessage message) {
    control.OnMouseDown = [this](const QMouseEvent&) { Push(); };
    control.OnChange = [this, &control, apply = std::move(apply), message] {
        if (FLoading || !Bound()) return;
        apply(control.Value());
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

void TProp::Bind(TVToggleSwitch& control, std::function<void(bool)> apply, TVMessage message) {
    control.OnClick = [this, &control, apply = std::move(apply), message] {
        if (!Push()) return;
        apply(control.Checked());
        Announce(message);
    };
}

void TProp::Bind(TVButton& control, std::function<void()> apply, TVMessage message) {
    control.OnClick = [this, apply = std::move(apply), message] {
        if (!Push()) return;
        apply();
        Announce(message);
    };
}

template <class T>
void TProp::BindPreview(TEvent<T>& skim, TEvent<T>& select, std::function<T()> read, std::function<void(T)> apply,
                        TVMessage message) {
    const auto preview = std::make_shared<TPreview<T>>();
    // The value of before the preview, while one is shown.
    const auto before = [this, preview]() -> std::optional<T>& {
        if (preview->Generation != FGeneration) preview->Before.reset();
        return preview->Before;
    };
    skim = [this, before, preview, read, apply, message](T value) {
        if (FLoading || !Bound()) return;
        auto& original = before();
        if (!original) {
            original = read();
            preview->Generation = FGeneration;
        }
        apply(value);
        // Skimming back to the value of before ends the preview.
        if (value == *original) original.reset();
        Announce(message);
    };
    select = [this, before, apply, message](T value) {
        if (FLoading || !Bound()) return;
        // The step must hold the value of before the preview, so that undo brings it back.
        if (auto& original = before()) {
            apply(*std::exchange(original, std::nullopt));
        }
        Push();
        apply(value);
        Announce(message);
    };
}

void TProp::Bind(TVColorButton& control, std::function<TColor()> read, std::function<void(TColor)> apply,
                 TVMessage message) {
    BindPreview(control.OnSkim, control.OnSelect, std::move(read), std::move(apply), message);
}

void TProp::Bind(TVColorSelector& control, std::function<TColor()> read, std::function<void(TColor)> apply,
                 TVMessage message) {
    BindPreview(control.OnSkim, control.OnSelect, std::move(read), std::move(apply), message);
}

void TProp::Bind(TVComboBox& control, std::function<int()> read, std::function<void(int)> apply, TVMessage message) {
    BindPreview(control.OnSkim, control.OnSelect, std::move(read), std::move(apply), message);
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
