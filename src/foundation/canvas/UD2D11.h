// The drawing device of a program. Drawing runs on the CPU, so every machine has one.
#pragma once

#include <memory>

class TDeviceContext;

/// Holds nothing that changes, so any thread may use it.
class TD2D11 {
public:
    /// The desktop scales the screen, so layouts see this resolution everywhere.
    static constexpr int kDpi = 96;

    bool Supported() const { return true; }
    float DpiX() const { return kDpi; }
    float DpiY() const { return kDpi; }

    /// A context without a target.
    std::unique_ptr<TDeviceContext> CreateDeviceContext() const;
};

const TD2D11& D2D11();
