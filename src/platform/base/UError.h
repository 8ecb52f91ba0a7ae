// The exception whose text is meant for the user.
#pragma once

#include <QString>
#include <stdexcept>

class EError : public std::runtime_error {
public:
    explicit EError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The text to show for any exception.
inline QString MessageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}
