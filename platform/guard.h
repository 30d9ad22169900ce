#pragma once

#include <QObject>
#include <functional>

#include <type_traits>

// Runs one event handler. An error raised inside it is shown in the error box and the
// handler stops there; nothing crosses Qt's event loop. Returns false when it failed.
// A handler that runs inside another one (a text set by a handler fires a change
// handler) is guarded on its own: its error is shown and the outer handler goes on.
bool runGuarded(const std::function<void()>& handler);

// How many guarded handlers have failed so far in this run; a button compares it before
// and after its click handlers to learn whether one of them failed.
int failedHandlers();

// QObject::connect for the program's handlers: the handler runs through runGuarded.
// The handler may take fewer arguments than the signal carries, as with Qt's connect,
// and may be a member of a base class of the receiver.
template <typename Sender, typename Signal, typename Receiver, typename Owner, typename... Args>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Owner::*handler)(Args...)) {
  static_assert(std::is_base_of_v<Owner, Receiver>, "the handler must belong to the receiver");
  return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
    runGuarded([&] { (receiver->*handler)(args...); });
  });
}
