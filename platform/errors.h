#pragma once

#include <QString>
#include <stdexcept>

// Errors that the program's handlers may raise: each carries the German message that
// the error box shows.
class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// Text that is no number where a number was asked for.
class ConversionError : public PlatformError {
 public:
  using PlatformError::PlatformError;
  static ConversionError notAFloat(const QString& text);
  static ConversionError notAnInteger(const QString& text);
};

// Division by zero and invalid operations of floating-point arithmetic.
class FloatError : public PlatformError {
 public:
  using PlatformError::PlatformError;
  static FloatError divisionByZero();
  static FloatError invalidOperation();
};
