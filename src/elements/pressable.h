#pragma once

#include <QKeyEvent>
#include <QList>
#include <QWidget>

namespace zuvi {

/// One of the toolkit's buttons, made to answer anywhere in its rectangle, and to each of its keys once,
/// as the key goes down.
template <class Button>
class Pressable : public Button {
public:
    Pressable(QList<int> keys, QWidget* parent) : Button(parent), keys_(std::move(keys)) {}

private:
    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!keys_.contains(event->key()))
            Button::keyPressEvent(event);
        else if (!isRepeat(*event))
            this->click();
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (keys_.contains(event->key()))
            releasedAt_ = event->timestamp();
        else
            Button::keyReleaseEvent(event);
    }

    /// X11 sends a repeat as a release and a press with the same time. The toolkit marks the pair only
    /// if both have arrived when it looks, which is often not so.
    bool isRepeat(const QKeyEvent& press) const
    {
        return press.isAutoRepeat() || (releasedAt_ != 0 && press.timestamp() == releasedAt_);
    }

    QList<int> keys_;
    quint64 releasedAt_ = 0;
};

} // namespace zuvi
