#include "recorder/window/URegionForm.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/values/UVLabel.h"
#include "platform/base/UAttempt.h"
#include "recorder/window/URegionFrames.h"
#include "resources/UGlyphs.h"

namespace recorder {
namespace {

constexpr TColor kPanelColor = 0x313131;
constexpr QPoint kPanelPlace{8, 8};
constexpr int kPanelPadding = 4;
constexpr int kButtonSide = 28;
constexpr int kSizeButtonWidth = 84;
// Video keeps its colour for squares of two by two pixels.
constexpr int kSizeDivFactor = 2;

TVButton& AddPanelButton(QWidget& panel, const QString& name, QChar glyph, const QString& hint) {
    auto& button = *new TVButton(&panel, name);
    button.SetCaption(glyph);
    button.SetHint(hint);
    button.SetFont(TControlFont::Icons(16, kWhite));
    button.SetHoverFontColor(kWhite);
    button.SetHoverContrast(30);
    button.resize(kButtonSide, kButtonSide);
    Dock(button, TAlign::Left);
    return button;
}

TVFormButton& AddPanelFormButton(QWidget& panel, const QString& name, const QString& hint, int width) {
    auto& button = *new TVFormButton(&panel, name);
    button.SetHint(hint);
    button.SetHoverFontColor(kWhite);
    button.FormPlace = placeBelow;
    button.FormPosition = positionLeft;
    button.resize(width, kButtonSide);
    Dock(button, TAlign::Left);
    return button;
}

int RoundUp(int value) {
    return value % kSizeDivFactor == 0 ? value : value + kSizeDivFactor - value % kSizeDivFactor;
}

// A scale that splits pixels can leave the area one pixel odd; the video takes the even part.
QRect EvenPart(QRect pixels) {
    pixels.setSize(
        {pixels.width() / kSizeDivFactor * kSizeDivFactor, pixels.height() / kSizeDivFactor * kSizeDivFactor});
    return pixels;
}

}  // namespace

TRegionForm::TRegionForm() : TControl(nullptr, "RegionForm") {
    // A tool window of its own, so it does not follow the main window when that is minimised.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle("Region");
    SetColor(kRed);
    AddPanel();
    setMinimumSize(MinimumSize());
    setBaseSize(0, 0);
    const int increment = std::max(1, static_cast<int>(kSizeDivFactor / devicePixelRatioF()));
    setSizeIncrement(increment, increment);
    const QSize size = ToNearestLogicalPixels(QRect({}, kDefaultCaptureSize), *screen()).size();
    resize(EvenOnScreen(size).grownBy(Border()));
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
    UpdateRegion();
    UpdateSizeCaption();
    UpdateLockCaption();
}

void TRegionForm::AddPanel() {
    Panel = new TControl(this, "Panel");
    Panel->SetColor(kPanelColor);
    Panel->SetPadding(kPanelPadding);
    Panel->OnMouseDown = [this](const QMouseEvent& event) {
        if (event.button() == Qt::LeftButton) StartMove();
    };

    lbMove = new TVLabel(Panel, "lbMove");
    lbMove->SetAutoSize(false);
    lbMove->SetCaption(kGlyphMove);
    lbMove->SetHint("Move");
    lbMove->SetFont(TControlFont::Icons(16, kWhite));
    lbMove->SetAlignment(Qt::AlignHCenter);
    lbMove->SetLayout(Qt::AlignVCenter);
    lbMove->SetLineVisible(false);
    lbMove->setCursor(Qt::SizeAllCursor);
    lbMove->resize(kButtonSide, kButtonSide);
    lbMove->OnMouseDown = Panel->OnMouseDown;
    Dock(*lbMove, TAlign::Left);

    btnLock = &AddPanelButton(*Panel, "btnLock", kGlyphUnlocked, "Lock");
    btnLock->OnClick = [this] { SetLocked(!FLocked); };

    fbtnSize = &AddPanelFormButton(*Panel, "fbtnSize", "Size", kSizeButtonWidth);
    fbtnSize->SetFont({.Size = 10, .Color = kWhite});
    fbtnSize->OnDropDown = [this](TVForm& form) {
        TRegionSizeFrame::Execute(form).SetParams(
            CaptureDeviceRect(), [this](int width, int height) { return SetCaptureSize(width, height); },
            [this](const QRect& rect) { return SetCaptureBoundsRect(rect); });
    };

    btnWindows = &AddPanelFormButton(*Panel, "btnWindows", "Snap To", kButtonSide);
    btnWindows->SetCaption(kGlyphWindow);
    btnWindows->SetFont(TControlFont::Icons(16, kWhite));
    btnWindows->OnDropDown = [this](TVForm& form) {
        TRegionWindowsFrame::Execute(form, [this](TWindowId window) { FitToWindow(window); });
    };

    btnFullScreen = &AddPanelButton(*Panel, "btnFullScreen", kGlyphFullScreen, "Full screen");
    btnFullScreen->OnClick = [this] { FullScreen(); };

    Panel->move(kPanelPlace);
    Panel->resize(2 * kPanelPadding + 4 * kButtonSide + kSizeButtonWidth, 2 * kPanelPadding + kButtonSide);
}

QSize TRegionForm::MinimumSize() const {
    const QSize panel(2 * Panel->x() + Panel->width(), 2 * Panel->y() + Panel->height());
    return EvenOnScreen(panel.shrunkBy(Border())).grownBy(Border());
}

const TWindowPlace* TRegionForm::Place() const {
    // Only an X server places windows, and only those that show.
    if (!isVisible() || QGuiApplication::platformName() != "xcb") return nullptr;
    const auto window = static_cast<TWindowId>(winId());
    if (!FPlace || FPlace->Window() != window) {
        FPlace.reset();
        QString error;
        Attempt(error, [&] { FPlace.emplace(window); });
    }
    return FPlace ? &*FPlace : nullptr;
}

std::pair<QRect, std::optional<QRect>> TRegionForm::PlacedCaptureRect() const {
    const QRect window = ToDevicePixels(geometry(), *screen());
    const QRect inside = ToDevicePixels(CaptureRect(), *screen());
    const TWindowPlace* place = Place();
    const std::optional<QRect> placed = place ? place->Rect() : std::nullopt;
    if (!placed) return {EvenPart(inside), std::nullopt};
    // The border is as wide in the screen's pixels as Qt draws it, wherever the window stands.
    const QMargins border(inside.left() - window.left(), inside.top() - window.top(), window.right() - inside.right(),
                          window.bottom() - inside.bottom());
    return {EvenPart(placed->marginsRemoved(border)), placed};
}

QRect TRegionForm::CaptureDeviceRect() const {
    return PlacedCaptureRect().first;
}

TCaptureArea TRegionForm::CaptureArea() const {
    const auto [rect, placed] = PlacedCaptureRect();
    if (!placed) return {rect, {}};
    // What lies off the screen would only be black.
    return {EvenPart(rect & Place()->Screen()), {Place()->Window(), placed->topLeft()}};
}

bool TRegionForm::AdjustSize(int& width, int& height) {
    const int oldWidth = std::exchange(width, RoundUp(width));
    const int oldHeight = std::exchange(height, RoundUp(height));
    return oldWidth == width && oldHeight == height;
}

QSize TRegionForm::EvenOnScreen(QSize size) const {
    // Any size is even in pixels at a scale of two; at other scales the size in pixels is rounded up to even.
    const double ratio = devicePixelRatioF();
    int width = static_cast<int>(std::lround(size.width() * ratio));
    int height = static_cast<int>(std::lround(size.height() * ratio));
    if (AdjustSize(width, height)) return size;
    return size.expandedTo({static_cast<int>(std::ceil(width / ratio)), static_cast<int>(std::ceil(height / ratio))});
}

QRect TRegionForm::SetCaptureSize(int width, int height) {
    return SetCaptureBoundsRect({CaptureDeviceRect().topLeft(), QSize(width, height)});
}

QRect TRegionForm::SetCaptureBoundsRect(const QRect& rect) {
    SetLogicalBounds(ToNearestLogicalPixels(rect, ScreenNearDevicePixel(rect.topLeft())));
    return CaptureDeviceRect();
}

QRect TRegionForm::SetLogicalBounds(const QRect& rect) {
    const QSize size = EvenOnScreen(rect.size().expandedTo(minimumSize().shrunkBy(Border())));
    const QRect bounds = QRect(rect.topLeft(), size).marginsAdded(Border());
    setGeometry(bounds);
    // The area is where the window manager puts the window, which may not be where it was asked to.
    if (const TWindowPlace* place = Place()) place->Settle(ToDevicePixels(bounds, *screen()));
    UpdateRegion();
    UpdateSizeCaption();
    return CaptureRect();
}

void TRegionForm::SetRecording(bool recording) {
    FRecording = recording;
    Panel->setVisible(!recording);
    UpdateRegion();
    // The first picture is taken at once, and must not show the panel or the grips.
    if (isVisible()) SyncWindowRequests();
}

void TRegionForm::SetLocked(bool locked) {
    FLocked = locked;
    SetColor(locked ? kBlack : kRed);
    UpdateRegion();
    UpdateLockCaption();
}

void TRegionForm::FullScreen() {
    const QPoint corner = ScreenRect(*btnFullScreen).topLeft();
    const QScreen* monitor = QGuiApplication::screenAt(corner);
    if (!monitor) monitor = QGuiApplication::primaryScreen();
    if (FLocked) {
        SetLogicalBounds({QPoint(0, 0), CaptureRect().size()});
        return;
    }
    // The work area as this window can cover it, so that the second press is known as one.
    QRect target = monitor->availableGeometry();
    const QRect covered = ToDevicePixels(QRect(target.topLeft(), EvenOnScreen(target.size())), *monitor);
    if (CaptureDeviceRect() == EvenPart(covered)) target = monitor->geometry();
    SetLogicalBounds(target);
}

void TRegionForm::FitToWindow(TWindowId window) {
    QString error;
    Attempt(error, [&] {
        const TDesktopWindows windows;
        windows.Activate(window);
        if (FLocked) {
            MoveWindowToArea(windows, window);
            return;
        }
        const std::optional<QRect> bounds = windows.FrameBounds(window);
        if (!bounds) return;
        int width = bounds->width();
        int height = bounds->height();
        AdjustSize(width, height);
        // Where the area cannot take the window's bounds as they are, the window takes the area's.
        if (SetCaptureBoundsRect({bounds->topLeft(), QSize(width, height)}) != *bounds) {
            MoveWindowToArea(windows, window);
        }
    });
}

void TRegionForm::MoveWindowToArea(const TDesktopWindows& windows, TWindowId window) const {
    windows.SetFrameBounds(window, CaptureDeviceRect());
}

std::optional<Qt::Edges> TRegionForm::HitTest(QPoint point) const {
    if (FRecording || FLocked) return std::nullopt;
    const int x = point.x();
    const int y = point.y();
    const int w = width();
    const int h = height();
    // Later rules win, so the corners take precedence over the edges.
    Qt::Edges edges;
    if (x <= kBorder) edges = Qt::LeftEdge;
    if (y <= kBorder) edges = Qt::TopEdge;
    if (x <= kGrip && y <= kGrip) edges = Qt::TopEdge | Qt::LeftEdge;
    if (x >= w - kBorder) edges = Qt::RightEdge;
    if (y >= h - kBorder) edges = Qt::BottomEdge;
    if (x >= w - kGrip && y >= h - kGrip) edges = Qt::BottomEdge | Qt::RightEdge;
    if (x >= w - kGrip && y <= kGrip) edges = Qt::TopEdge | Qt::RightEdge;
    if (x <= kGrip && y >= h - kGrip) edges = Qt::BottomEdge | Qt::LeftEdge;
    return edges;
}

QRegion TRegionForm::FrameRegion() const {
    QRegion region = QRegion(rect()) - QRegion(rect().marginsRemoved(Border()));
    if (Panel->isVisibleTo(this)) {
        region += Panel->geometry();
        if (!FLocked) {
            const int w = width();
            const int h = height();
            region += QRect(w - kGrip, h - kGrip, kGrip, kGrip);
            region += QRect(w - kGrip, 0, kGrip, kGrip);
            region += QRect(0, h - kGrip, kGrip, kGrip);
        }
    }
    return region;
}

void TRegionForm::UpdateRegion() {
    setMask(FrameRegion());
}

void TRegionForm::UpdateSizeCaption() {
    const QSize size = CaptureDeviceRect().size();
    fbtnSize->SetCaption(QString("%1 x %2").arg(size.width()).arg(size.height()));
}

void TRegionForm::UpdateLockCaption() {
    btnLock->SetCaption(FLocked ? kGlyphLocked : kGlyphUnlocked);
}

void TRegionForm::StartMove() {
    if (QWindow* window = windowHandle()) window->startSystemMove();
}

void TRegionForm::MouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    const std::optional<Qt::Edges> edges = HitTest(event.position().toPoint());
    if (!edges || !windowHandle()) return;
    if (*edges) {
        windowHandle()->startSystemResize(*edges);
    } else {
        windowHandle()->startSystemMove();
    }
}

void TRegionForm::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    // A window manager that ignores the size steps still gets an even capture size.
    const QSize area = size().shrunkBy(Border());
    if (const QSize even = EvenOnScreen(area); even != area) resize(even.grownBy(Border()));
    UpdateRegion();
    UpdateSizeCaption();
}

}  // namespace recorder
