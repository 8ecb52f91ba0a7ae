// The base of the settings pop-ups that edit one record of an item in place, as a cursor effect or an effect: the
// panels' bindings, with a "Reset" button, and a form that closes when the item dies.
#pragma once

#include <functional>
#include <vector>

#include "controls/buttons/UVButton.h"
#include "controls/colors/UVColorButton.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVAngle.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UProp.h"
#include "editor/views/panels/UPropParts.h"
#include "platform/base/UNumbers.h"

template <class TItem, class TRecord>
class TPropFrame : public TPropOf<TItem> {
protected:
    /// The record inside the item.
    using TFind = std::function<TRecord&(TItem&)>;

    static constexpr int kBarWidth = 17;
    static constexpr int kRight = 16;

    /// `bar`: a dark bar runs down the left edge. `reset` puts the record back to its defaults.
    TPropFrame(TVForm& form, const QString& name, QSize size, TFind find, std::function<void(TRecord&)> reset, bool bar)
        : TPropOf<TItem>(name, propNone, {}, true),
          btReset(new TVButton(this, "btReset")),
          FForm(form),
          FFind(std::move(find)),
          FLeft(bar ? kBarWidth + 13 : 16) {
        this->setParent(&form);
        this->SetColor(form.Color());
        this->resize(size);
        if (bar) {
            auto* pnlBar = new TControl(this, "pnlBar");
            pnlBar->SetColor(6316128);
            pnlBar->setGeometry(0, 0, kBarWidth, size.height());
        }
        btReset->SetCaption("Reset");
        btReset->SetColor(15395562);
        btReset->setGeometry(FLeft + (size.width() - FLeft - kRight - 96) / 2, size.height() - 28 - 16, 96, 28);
        this->Bind(*btReset, [this, reset = std::move(reset)] {
            reset(Record());
            Refresh();
            this->Reload();
        });
        SizeFormTo(form, size);
    }

    TRecord& Record() const { return FFind(*this->Item()); }
    /// Where the controls begin, right of the bar.
    int Left() const { return FLeft; }
    int ControlWidth() const { return this->width() - FLeft - kRight; }

    /// What the item must do after a change of the record, as drop the pictures that it made from it.
    std::function<void(TItem&)> OnRefresh;
    void Refresh() const {
        if (OnRefresh && this->Item()) OnRefresh(*this->Item());
    }

    /// The field in units of the track bar: 100 for a part of 1 shown in per cent.
    template <class TField>
    void BindField(TVTrackBar& control, TField TRecord::*field, float scale = 1) {
        Loaders.push_back([this, &control, field, scale] {
            control.SetPosition(Round(static_cast<float>(Record().*field) * scale));
        });
        this->Bind(control, [this, field, scale](int position) {
            Record().*field = static_cast<TField>(static_cast<float>(position) / scale);
            Refresh();
        });
    }
    void BindField(TVColorButton& control, TColor TRecord::*field) {
        Loaders.push_back([this, &control, field] { control.SetSelectedColor(Record().*field); });
        this->Bind(
            control, [this, field] { return Record().*field; },
            [this, field](TColor color) {
                Record().*field = color;
                Refresh();
            });
    }
    /// A dial and, beside it, the degrees as a number that can be typed over. The dial keeps them within one turn.
    void BindAngle(float TRecord::*field, int top) {
        AddCaption(*this, "Angle", {FLeft, top + 12});
        auto* aglAngle = new TVAngle(this, "aglAngle");
        aglAngle->setGeometry(this->width() - kRight - 42, top, 42, 42);
        aglAngle->SetBorderColor(kBlack);
        aglAngle->SetHandColor(kRed);
        auto* lbAngle = new TVLabel(this, "lbAngle");
        lbAngle->SetUnitType("°");
        lbAngle->Min = 0;
        lbAngle->Max = 360;
        lbAngle->SetEditable(true);
        lbAngle->NumbersOnly = true;
        lbAngle->SetAutoSize(true);
        lbAngle->move(FLeft + 60, top + 12);
        Loaders.push_back([this, aglAngle, lbAngle, field] {
            lbAngle->SetCaption(QString::number(Record().*field));
            aglAngle->SetValue(Round(Record().*field));
        });
        this->Bind(*aglAngle, [this, lbAngle, field](int angle) {
            lbAngle->SetCaption(QString::number(angle));
            Record().*field = static_cast<float>(angle);
            Refresh();
        });
        this->Bind(*lbAngle, [this, aglAngle, field](int angle) {
            aglAngle->SetValue(angle);
            Record().*field = static_cast<float>(aglAngle->Value());
            Refresh();
        });
    }

    /// Also loads, with the fields, whatever the frame shows beyond them.
    std::vector<std::function<void()>> Loaders;

    TVColorButton& AddColorButton(const QString& name, const QString& caption, int top) {
        AddCaption(*this, caption, {FLeft, top + 6});
        auto* button = new TVColorButton(this, name);
        button->setGeometry(this->width() - kRight - 64, top, 64, 26);
        StyleColorButton(*button, caption);
        return *button;
    }
    TVTrackBar& AddTrackBar(const QString& name, const QString& caption, TTrackRange range, int top) {
        range.Position = range.Min;
        return ::AddTrackBar(*this, name, caption, range, {FLeft, top}, ControlWidth());
    }

    void Load() override {
        for (const auto& load : Loaders) load();
    }

    TVButton* btReset;

private:
    void MessageListener(const TVSender& sender, TVMessage message) override {
        if (message == messageMediaDestroy && this->IsItem(sender)) {
            this->SetParams({});
            FForm.ForceClose();
        }
    }

    TVForm& FForm;
    TFind FFind;
    int FLeft;
};
