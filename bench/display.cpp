/*
 * Talks to the X server over one connection: pixels() copies a part of the root window, and the
 * button methods send mouse events through fake().
 */
#include "display.h"

#include <xcb/xtest.h>

#include <cstdlib>

Display::Display() : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect)
{
    if (xcb_connection_has_error(connection_.get()))
        qFatal("no display");
    // The first screen of the display. The record belongs to the connection, so screen_ is valid
    // only as long as connection_.
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data;
}

QRect Display::area() const
{
    return {0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
}

QByteArray Display::pixels(const QRect& area) const
{
    const xcb_get_image_cookie_t request = xcb_get_image(
        connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root, static_cast<int16_t>(area.x()),
        static_cast<int16_t>(area.y()), area.width(), area.height(), ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection_.get(), request, nullptr), std::free);
    // A null image means that the request failed, for instance because the area reaches beyond the
    // screen.
    if (!image)
        qFatal("the screen can't be read");
    return {reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
            xcb_get_image_data_length(image.get())};
}

void Display::pressButton(QPoint point) const
{
    fake(XCB_MOTION_NOTIFY, 0, point);
    fake(XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1);
}

void Display::releaseButton() const
{
    fake(XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1);
}

void Display::fake(int event, int detail, QPoint point) const
{
    xcb_test_fake_input(connection_.get(), event, detail, XCB_CURRENT_TIME, screen_->root,
                        static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()), 0);
    // Without the flush a press could wait in the output buffer while the caller sleeps.
    xcb_flush(connection_.get());
}
