#pragma once

#include <QPoint>
#include <QRect>

// Positions for assistive technology in the screen's own pixels.
//
// Qt counts positions in device-independent pixels. Its bridge to assistive technology on
// Windows turns them into the screen's pixels, its AT-SPI bridge on Linux does not: on a
// screen at 150 % a magnifier or Orca's mouse review would be pointed at two thirds of
// every place. Where that bridge is at work and a screen shows more device pixels than
// pixels, every accessible object is therefore reported through one that gives its
// rectangle in the screen's pixels and takes points in them (see platform/README.md).

// Installs it once: on by itself on X11 while a screen has a device pixel ratio other than
// 1; `always` turns it on for any platform (tests on the offscreen platform).
void installScreenPixels(bool always = false);

// A position in device-independent pixels in the screen's pixels, and back.
QRect toScreenPixels(const QRect& rect);
QPoint fromScreenPixels(const QPoint& point);
