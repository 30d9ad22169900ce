#pragma once

#include <QObject>
#include <functional>

// Runs one event handler. An error raised inside it is shown in the error box and the
// handler stops there; nothing crosses Qt's event loop. Returns false when it failed.
bool runGuarded(const std::function<void()>& handler);

// QObject::connect for the program's handlers: the handler runs through runGuarded.
// The handler may take fewer arguments than the signal carries, as with Qt's connect.
template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Args...)) {
  return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
    runGuarded([&] { (receiver->*handler)(args...); });
  });
}
