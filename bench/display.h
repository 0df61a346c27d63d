#pragma once

#include <QByteArray>
#include <QRect>

#include <xcb/xcb.h>

#include <memory>

/// A direct line to the X server: starting a tool for each look would take longer than what we measure.
class Display {
public:
    Display();

    QRect area() const;
    QByteArray pixels(const QRect& area) const;
    void pressButton(QPoint point) const;
    void releaseButton() const;

private:
    void fake(int event, int detail, QPoint point = {}) const;

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    const xcb_screen_t* screen_;
};
