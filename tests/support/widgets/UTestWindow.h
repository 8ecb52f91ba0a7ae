// A fixture with one white window on screen, for the controls under test.
#pragma once

#include "controls/base/UControl.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestInput.h"

class TWindowTest : public testing::Test {
protected:
    TWindowTest() {
        window.SetColor(kWhite);
        window.resize(600, 400);
        ShowWindow(window);
    }

    /// A new, shown child of the window.
    template <class T>
    T& Add(QPoint position = {20, 20}) {
        T& control = *new T(&window);
        control.move(position);
        control.show();
        return control;
    }

    TControl window;
};

/// The colour that the widget shows at that point.
inline TColor ColorAt(QWidget& widget, QPoint point) {
    const QImage image = widget.grab().toImage();
    const QPoint pixel = point * image.devicePixelRatio();
    return ColorAt(image, pixel.x(), pixel.y());
}

/// A handler that adds up how often its event fires.
inline auto CountInto(int& count) {
    return [&count] { ++count; };
}

/// A handler that keeps what its event reports.
template <class T>
auto RecordInto(std::vector<T>& values) {
    return [&values](const T& value) { values.push_back(value); };
}
