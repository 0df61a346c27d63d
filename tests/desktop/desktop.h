#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

// The X11 desktop, seen and worked from outside with its ordinary tools. Windows are known by their titles.

namespace zuvi::desktop {

/// The titles of the windows that the manager knows, the lowest first.
QStringList stack();
QString active();
bool isMaximised(const QString& title);
bool isMinimised(const QString& title);

/// The inside of a window's frame, on the screen.
QRect geometry(const QString& title);
QImage look(const QString& title);

/// Such as "16 x 16".
QStringList iconSizes(const QString& title);

void click(const QString& title, QPoint point, int times = 1);
void type(const QStringList& keys);

/// Keeps a key down long enough for some twenty repeats.
void hold(const QString& key);

// What the title bar does.
void place(const QString& title, const QRect& frame);
void setMaximised(const QString& title, bool maximised);
void minimise(const QString& title);
void activate(const QString& title);
void close(const QString& title);

/// Takes away the second screen of `scripts/on-desktop --projector`.
void unplugProjector();

} // namespace zuvi::desktop
