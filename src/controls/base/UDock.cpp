#include "controls/base/UDock.h"

#include <QChildEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/base/UScope.h"

namespace {

struct TDocked {
    QPointer<QWidget> Widget;
    TAlign Align;
    QMargins Margins;

    QSize OuterSize() const { return Widget->size().grownBy(Margins); }
};

/// Cuts the child's share, margins included, off `room`.
QRect TakeRoom(QRect& room, const TDocked& child) {
    const int width = child.OuterSize().width();
    const int height = child.OuterSize().height();
    QRect share = room;
    switch (child.Align) {
        case TAlign::Top:
            share.setHeight(height);
            room.adjust(0, height, 0, 0);
            break;
        case TAlign::Bottom:
            room.adjust(0, 0, 0, -height);
            share.setTop(room.y() + room.height());
            break;
        case TAlign::Left:
            share.setWidth(width);
            room.adjust(width, 0, 0, 0);
            break;
        case TAlign::Right:
            room.adjust(0, 0, -width, 0);
            share.setLeft(room.x() + room.width());
            break;
        case TAlign::Client: break;
    }
    return share;
}

/// Lives as a child object of the widget that it lays out.
class TDockLayout : public QObject {
public:
    explicit TDockLayout(QWidget& parent) : QObject(&parent), FParent(parent) { parent.installEventFilter(this); }

    static TDockLayout* Of(const QWidget& parent) {
        for (QObject* child : parent.children()) {
            if (auto* layout = dynamic_cast<TDockLayout*>(child)) return layout;
        }
        return nullptr;
    }

    void Add(const TDocked& child) {
        const auto known = std::ranges::find(FChildren, child.Widget, &TDocked::Widget);
        (known == FChildren.end() ? FChildren.emplace_back() : *known) = child;
        child.Widget->installEventFilter(this);
        Arrange();
    }

    void Arrange() {
        FIsStale = true;
        if (FIsArranging) return;
        const TScopedValue arranging(FIsArranging, true);
        // A child may answer its new width with a new height, which moves the others once more.
        for (int pass = 0; pass < kMaxPasses && std::exchange(FIsStale, false); ++pass) PlaceChildren();
    }

    int StackedHeight() const {
        int height = 0;
        for (const TDocked& child : Shown()) {
            if (child.Align == TAlign::Top || child.Align == TAlign::Bottom) height += child.OuterSize().height();
        }
        return height;
    }

private:
    static constexpr int kMaxPasses = 3;

    std::vector<TDocked> Shown() const {
        std::vector<TDocked> shown = FChildren;
        std::erase_if(shown, [](const TDocked& child) { return !child.Widget || child.Widget->isHidden(); });
        std::ranges::stable_sort(shown, {}, &TDocked::Align);
        return shown;
    }

    void PlaceChildren() {
        QRect room = FParent.rect().marginsRemoved(FParent.contentsMargins());
        for (const TDocked& child : Shown()) {
            const QRect bounds = TakeRoom(room, child).marginsRemoved(child.Margins);
            const QSize oldSize = child.Widget->size();
            child.Widget->setGeometry({bounds.topLeft(), bounds.size().expandedTo({0, 0})});
            if (!child.Widget->isVisible() && child.Widget->size() != oldSize) Realign(*child.Widget);
        }
    }

    void Remove(QObject* child) {
        const auto isGone = [&](const TDocked& docked) { return !docked.Widget || docked.Widget.data() == child; };
        if (std::erase_if(FChildren, isGone) == 0) return;
        child->removeEventFilter(this);
        Arrange();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Resize:
            case QEvent::ContentsRectChange:
            case QEvent::ShowToParent:
            case QEvent::HideToParent: Arrange(); break;
            case QEvent::ChildRemoved:
                if (watched == &FParent) Remove(static_cast<QChildEvent*>(event)->child());
                break;
            default: break;
        }
        return false;
    }

    QWidget& FParent;
    std::vector<TDocked> FChildren;
    bool FIsArranging = false;
    bool FIsStale = false;
};

}  // namespace

void Dock(QWidget& child, TAlign align, const QMargins& margins) {
    QWidget& parent = *child.parentWidget();
    // A widget that joins a parent already on screen starts hidden, though nobody hid it.
    if (parent.isVisible() && !child.testAttribute(Qt::WA_WState_ExplicitShowHide)) child.show();
    TDockLayout* layout = TDockLayout::Of(parent);
    if (!layout) layout = new TDockLayout(parent);
    layout->Add({&child, align, margins});
}

void Realign(QWidget& parent) {
    if (TDockLayout* layout = TDockLayout::Of(parent)) layout->Arrange();
}

int DockedHeight(const QWidget& parent) {
    const TDockLayout* layout = TDockLayout::Of(parent);
    return parent.contentsMargins().top() + (layout ? layout->StackedHeight() : 0) + parent.contentsMargins().bottom();
}
