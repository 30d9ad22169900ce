#pragma once

#include <QString>

// Results of modal windows and message boxes.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// The two kinds of message box the program uses: the information box with a single "OK"
// button, and the confirmation box with "Ja" and "Nein".
enum class MessageKind { Information, Confirmation };

// Shows a message box with the platform's German title and buttons; returns mrOk for an
// information box, mrYes or mrNo for the button pressed in a confirmation, and mrCancel for
// a confirmation closed without an answer (Escape, the close box): neither "Ja" nor "Nein".
int messageBox(const QString& text, MessageKind kind);

// The default error box for an error raised inside a handler.
void showErrorBox(const QString& message);

// The title a message box of this kind carries ("Information", "Bestätigen").
QString messageTitle(MessageKind kind);
