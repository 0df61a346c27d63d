#pragma once

#include <QString>

#include <stdexcept>

namespace zuvi {

/// An operation that could not be done. Its message is in Russian, because the pupil gets to read it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace zuvi
